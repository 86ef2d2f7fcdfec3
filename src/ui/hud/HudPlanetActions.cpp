/*
 * Serves the planet menu: it turns the selected index into a body and then shows its sheet, starts
 * a scan or tries a landing. Scan and landing hide the menu first and then need a player ship and
 * a ready module, so a refusal also leaves the menu closed. Scanning is only started here, by an
 * event carrying the index; marking the body and paying for it are done in
 * HudScanning::OnPlanetScanCompleted. The scan state comes from HudScanning, which reads the save.
 */
#include "ui/hud/HudPlanetActions.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "base/globalSettings.h"
#include "system/Events.h"
#include "system/chances/PlanetConfig.h"
#include "system/modules/ModuleSubType.h"
#include "data/ButtonNames.h"
#include "ui/GameMenu.h"
#include "ui/ModuleReadiness.h"
#include "ui/RoundMenu.h"
#include "data/TextColor.h"
#include "ui/hud/HudScreens.h"
#include "ui/HudSupport.h"
#include "ui/hud/HudScanning.h"
#include "ui/inGameUI.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"


namespace {

// Gives null for a negative index, one past the list or an empty slot. The negative test must come
// first, because the cast to size_t would turn -1 into a huge number.
PlanetConfig* planetActionsSelected(inGameUI& ui) {
    if (ui.planetSelected < 0 || static_cast<size_t>(ui.planetSelected) >= ui.systemPlanets.size()) return nullptr;
    return ui.systemPlanets[static_cast<size_t>(ui.planetSelected)].get();
}

} // namespace

bool HudPlanetActions::Handle(inGameUI& ui, const std::string& name) {
    if (name == ButtonNames::BUTTON_SCREEN_PLANET_INFO) PlanetInfo(ui);
    else if (name == ButtonNames::BUTTON_ACTION_PLANET_SCAN) PlanetScan(ui);
    else if (name == ButtonNames::BUTTON_ACTION_PLANET_LANDING) PlanetLanding(ui);
    else return false;
    return true;
}

// With a discovery distance of 50, a body in a system 30 from Sol counts as scanned without any
// record. If the current point is unknown the distance is infinite and only the record decides.
bool HudPlanetActions::SelectedCountsAsScanned(inGameUI& ui) {
    return HudScanning::IsScanned(ui.systemScanDataId, ui.planetSelected) ||
           HudScanning::DistanceFromSol() < globalSettings::distFromSolToDiscover;
}

// Types are shared objects compared by address, and a null type is refused.
bool HudPlanetActions::CanLandOn(const PlanetType* type) {
    return type && (type == PlanetType::planetRocky || type == PlanetType::planetIcy ||
                    type == PlanetType::planetHighMetal || type == PlanetType::planetMetalRich);
}

void HudPlanetActions::PlanetInfo(inGameUI& ui) {
    HudScreens::ShowHost(HudScreens::Host::Game);
    PlanetConfig* body = planetActionsSelected(ui);
    if (!body) {
        engine::Log::warning("HUD: planet information without a selected body");
        return;
    }
    if (!HudScanning::HasEntry(ui.systemScanDataId)) {
        engine::Log::warning("HUD: planet information without the system's scan record");
        return;
    }
    if (GameMenu* menu = GameMenu::_instance) {
        // The menu's fields are filled before the page is opened, so the sheet finds this body and
        // not the previous one. The index is valid here because body was found with it.
        menu->planetInfoSeed = static_cast<int32_t>(body->seed);
        menu->planetInfoScanned = SelectedCountsAsScanned(ui);
        menu->planetInfoObject = ui.systemPlanets[static_cast<size_t>(ui.planetSelected)];
    }
    HudScreens::Open(HudScreens::Host::Game, GameMenu::SCREEN_MAIN_ID, GameMenu::SCREEN_PLANET_INFO_ID);
    if (ui.planetMenu) ui.planetMenu->Hide();
}

void HudPlanetActions::PlanetScan(inGameUI& ui) {
    if (ui.planetMenu) ui.planetMenu->Hide();
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship) return;
    PlanetConfig* body = planetActionsSelected(ui);
    if (!body) {
        engine::Log::warning("HUD: planet scan without a selected body");
        return;
    }
    // Without the system's scan record the body counts as scanned.
    bool scanned = !HudScanning::HasEntry(ui.systemScanDataId) || SelectedCountsAsScanned(ui);
    // These two bodies never count as scanned for this button, so they can be scanned again and
    // again while the scanner is ready.
    if (body->fullName == "Tetra" || body->fullName == "R CrA A2") scanned = false;
    ModuleReadiness::Row row;
    row.category = &ModuleSubType::PlanetScanner;
    row.threshold = 0.7;
    row.kind = "scanErr";
    if (!ui.ModuleReady(*ship, row)) return;
    if (scanned) {
        ui.AddMessage(HudSupport::Text("PlanetScanAlreadyDone"), 2, &TextColor::Red, "scanErr");
        // The same button signal that a completed scan sends, so whatever waits for a scan of this
        // body is also served when it was scanned earlier.
        HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_SCAN_PLANET_) + body->fullName);
        return;
    }
    engine::Bus::get().dispatchEventWith(Events::PLANET_START_SCAN, true, ui.planetSelected);
}

void HudPlanetActions::PlanetLanding(inGameUI& ui) {
    if (ui.planetMenu) ui.planetMenu->Hide();
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship) return;
    ModuleReadiness::Row row;
    row.category = &ModuleSubType::PlanetaryVehicle;
    row.threshold = 0.1;
    row.kind = "scanErr";
    if (!ui.ModuleReady(*ship, row)) return;
    PlanetConfig* body = planetActionsSelected(ui);
    bool landed = false;
    if (body && CanLandOn(body->type)) {
        // The link is optional, and its result decides whether the landing took place. No body, an
        // unsuitable type, a missing link and a false result all end in the one message below.
        if (ui.links.createPlanetUniverse) landed = ui.links.createPlanetUniverse(ui.planetSelected);
        else engine::Log::info("HUD: the planet-surface mode is not available");
    }
    if (!landed) ui.AddMessage(HudSupport::Text("LandingNotAllow"), 2, &TextColor::Red, "landErr");
}
