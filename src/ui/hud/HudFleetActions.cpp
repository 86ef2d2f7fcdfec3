/*
 * Runs the three combat-device buttons: each fetches the live player ship, fills a readiness row
 * for its module category and acts only if ui.ModuleReady accepts it. The rows carry callbacks for
 * what the category alone cannot tell, such as remaining stock, chaff already in the air or the
 * hangar's charge bookkeeping. The fighter action also gets its module back through such a
 * callback, so the readiness call has to come before the hangar is used.
 */
#include "ui/hud/HudFleetActions.h"

#include <algorithm>
#include <cstdint>

#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "data/ButtonNames.h"
#include "ui/ModuleReadiness.h"
#include "ui/RoundMenu.h"
#include "data/TextColor.h"
#include "ui/HudSupport.h"
#include "ui/inGameUI.h"
#include "universe/Managers/ShipsManager.h"

namespace {

void fleetCloseMenu(inGameUI& ui) {
    if (ui.externalMenu) ui.externalMenu->Hide();
}

// SlaveShips holds weak references, so a fighter that no longer exists fails to lock and is
// skipped, as is one marked killMe. One living fighter is enough to turn the button into a recall.
bool fleetFightersOut(const Ship& ship) {
    for (const auto& w : ship.SlaveShips) {
        auto s = w.lock();
        if (s && !s->killMe) return true;
    }
    return false;
}

} // namespace

bool HudFleetActions::Handle(inGameUI& ui, const std::string& name) {
    if (name == ButtonNames::BUTTON_ACTION_FIGHTERS) Fighters(ui);
    else if (name == ButtonNames::BUTTON_ACTION_MISSILE_DEF) MissileDefence(ui);
    else if (name == ButtonNames::BUTTON_ACTION_CHAFF_LAUNCHER) Chaff(ui);
    else return false;
    return true;
}

void HudFleetActions::Fighters(inGameUI& ui) {
    Ship* ship = HudSupport::LivePlayer();
    if (ship && ship->modules) {
        Module* hangar = nullptr;
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::FighterHangar;
        row.threshold = 0.7;
        row.kind = "noHeatsink";
        // The hangar keeps all its charges in the reserve, capped at the entry's full load.
        row.extraSteps = [&hangar](Ship& s, int32_t slot) {
            // Runs as part of the readiness test and hands the module found in the slot to the
            // outer hangar pointer. That pointer is captured by reference, so the row must not be
            // used after Fighters returns.
            Module* m = s.modules ? s.modules->at(slot) : nullptr;
            if (!m) return;
            hangar = m;
            if (m->ammo > 0) {
                // Added in 64 bits because two large 32-bit counts could overflow. With 3 loaded,
                // 4 in reserve and a fullAmmo of 6, the reserve becomes 7, the loaded count 0, and
                // the cap below brings the reserve to 6.
                const int64_t sum = static_cast<int64_t>(m->totalAmmo) + m->ammo;
                m->totalAmmo = static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
                m->ammo = 0;
            }
            if (m->Type() && m->totalAmmo > m->Type()->fullAmmo) m->totalAmmo = m->Type()->fullAmmo;
        };
        // The hangar test covers a passing verdict for which the step above found no module.
        if (ui.ModuleReady(*ship, row) && hangar) {
            // Recall is tested before stock, so fighters can be called back even when the reserve
            // is empty.
            if (fleetFightersOut(*ship)) {
                ui.AddMessage(HudSupport::Text("fHangarReturn"), 2, &TextColor::Blue, "fHangar");
                ship->ReturnFightersToMasterShip();
            } else if (hangar->totalAmmo < 1) {
                ui.AddMessage(HudSupport::Text("fHangarNoAvailable"), 2, &TextColor::Red, "fHangar");
            } else {
                ui.AddMessage(HudSupport::Text("fHangarDeploy"), 2, &TextColor::Blue, "fHangar");
                ship->SendFighters();
            }
        }
    }
    fleetCloseMenu(ui);
}

void HudFleetActions::MissileDefence(inGameUI& ui) {
    Ship* ship = HudSupport::LivePlayer();
    if (ship && ship->info && ship->modules) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::DefenceTurret;
        row.threshold = 0.7;
        row.kind = "noMissDef";
        row.noAmmo = [](Ship& s) { return !s.info || s.info->turretCount < 1; };
        if (ui.ModuleReady(*ship, row)) ship->MissileDefenceActivated = !ship->MissileDefenceActivated;
    }
    fleetCloseMenu(ui);
}

void HudFleetActions::Chaff(inGameUI& ui) {
    Ship* ship = HudSupport::LivePlayer();
    if (ship && ship->info && ship->modules) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::ChaffLauncher;
        row.threshold = 0.7;
        row.kind = "noChaff";
        // A ship without info counts as having no chaff, so the callback never reads through a
        // null pointer.
        row.noAmmo = [](Ship& s) { return !s.info || s.info->chaffCount < 1; };
        // The activation time doubles as the flag for chaff in use; the launch below makes it
        // positive by storing the current time.
        row.already = [](Ship& s) { return s.ChaffActivatedTime > 0; };
        if (ui.ModuleReady(*ship, row)) {
            ship->ChaffActivatedTime = ShipsManager::currentTime;
            ship->info->ActivateExternal(&ModuleSubType::ChaffLauncher);
        }
    }
    fleetCloseMenu(ui);
}
