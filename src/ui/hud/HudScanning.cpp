/*
 * Keeps the record of scanned and discovered bodies and pays for them. A system is addressed by
 * dataId, its position in the save's FreshData, and a body by its index in ui.systemPlanets; both
 * must refer to the same system. CheckMappedPlanets discovers bodies as the ship comes near, while
 * OnPlanetScanCompleted handles a finished scan, and each adds credits to the system's data value
 * instead of paying the player directly. The discovered flag on a body lasts as long as the loaded
 * body, while the save decides whether it was already paid.
 */
#include "ui/hud/HudScanning.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "data/Composition.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "base/screen.h"
#include "system/Save/GameServicesState.h"
#include "base/globalSettings.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/Achievement.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/Missions/DailyEvent.h"
#include "system/Missions/DailyTaskType.h"
#include "system/StringSupport.h"
#include "system/Tasks/ExpeditionEvent.h"
#include "system/Tasks/ExpeditionType.h"
#include "system/chances/PlanetConfig.h"
#include "data/ButtonNames.h"
#include "ui/Spectrum.h"
#include "data/TextColor.h"
#include "ui/HudSupport.h"
#include "ui/inGameUI.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

namespace {

// The one place that checks a dataId. Null means no save, no scan record, an index out of range or
// an empty slot, and the public methods treat that as nothing recorded.
VisitedStarSystem* scannerEntry(int32_t dataId) {
    const auto& save = Save::current;
    if (!save || !save->_scan || dataId < 0) return nullptr;
    auto& list = save->_scan->FreshData;
    if (static_cast<size_t>(dataId) >= list.size()) return nullptr;
    return list[static_cast<size_t>(dataId)].get();
}

void scannerAddValue(int32_t dataId, int64_t credits) {
    const auto& save = Save::current;
    if (!save || !save->_scan || dataId < 0 || credits <= 0) return;
    auto& values = save->_scan->FreshDataValue;
    if (static_cast<size_t>(dataId) >= values.size()) return;
    // Summed in 64 bits and held at the top of the unsigned 32-bit field: 4294967290 plus 100 is
    // stored as 4294967295 instead of wrapping round to a small number.
    const int64_t sum = static_cast<int64_t>(values[static_cast<size_t>(dataId)]) + credits;
    values[static_cast<size_t>(dataId)] = static_cast<uint32_t>(std::min<int64_t>(sum, UINT32_MAX));
}

void scannerUnlock(const Achievement* a) {
    if (!a) return;
    Universe* world = Universe::getInstance();
    // The world's hook takes precedence; the cloud service is called only when no hook is set, so
    // an unlock is never sent both ways.
    if (world && world->hooks().unlockAchievement) world->hooks().unlockAchievement(a);
    else if (GameServicesState::CloudAchives) GameServicesState::CloudAchives->Unlock(a);
}

bool scannerHasType(const std::vector<Composition>& list, const std::vector<const CompositionType*>& wanted) {
    for (const Composition& c : list)
        for (const CompositionType* w : wanted)
            if (c.type == w) return true;
    return false;
}

} // namespace

// Relies on the order of the type ids: every star type needs an id at or above the red dwarf's,
// and every other body one below it.
bool HudScanning::IsStar(const PlanetType& type) { return type._id >= PlanetType::StarM_RedDwarf->_id; }
// One degree narrower at each end than the discovery zone below. A type running from 273 to 300
// earns the life-zone price when discovered but the ordinary price when scanned.
bool HudScanning::InScanLifeZone(const PlanetType& t) { return t.tempFrom >= 274 && t.tempTo <= 352; }
bool HudScanning::InDiscoveryLifeZone(const PlanetType& t) { return t.tempFrom >= 273 && t.tempTo <= 353; }

double HudScanning::DistanceFromSol() {
    const std::shared_ptr<RoutePoint> p = Universe::galaxyCurrentPoint();
    // Infinity for an unknown position makes the system count as far away, so scans there are paid
    // and nothing is taken as scanned by distance.
    return p ? GalaxyCoords::distFromSol(p->secX, p->secY) : std::numeric_limits<double>::infinity();
}

bool HudScanning::HasEntry(int32_t dataId) { return scannerEntry(dataId) != nullptr; }

bool HudScanning::IsScanned(int32_t dataId, int32_t index) {
    const VisitedStarSystem* e = scannerEntry(dataId);
    if (!e || index < 0) return false;
    // One bit for each of the first 32 bodies: index 5 reads the bit worth 32.
    if (index < 32) return ((e->scanned >> index) & 1u) != 0;
    // Past the entry's 32 bits: the game's scan record keeps them while it is in play.
    const auto& more = Save::current->_scan->moreScanned;
    // Uses find so that a mere question adds no empty set to the map. The key is the systemId, not
    // the dataId. Save::current needs no test, because the entry was found through it.
    auto it = more.find(e->systemId);
    return it != more.end() && it->second.count(index) > 0;
}

bool HudScanning::IsDiscovered(int32_t dataId, int32_t index) {
    const VisitedStarSystem* e = scannerEntry(dataId);
    // Discoveries are kept by PlanetManager under the systemId; the entry only translates the
    // dataId.
    return e && PlanetManager::IsDiscoveredSaved(e->systemId, index);
}

void HudScanning::MarkScanned(int32_t dataId, int32_t index) {
    VisitedStarSystem* e = scannerEntry(dataId);
    if (!e || index < 0) return;
    // The unsigned 1 keeps the shift valid up to index 31. Setting a bit or inserting into the set
    // twice changes nothing, so repeated marking does no harm.
    if (index < 32) e->scanned |= 1u << index;
    else Save::current->_scan->moreScanned[e->systemId].insert(index);
}

void HudScanning::MarkDiscovered(int32_t dataId, int32_t index) {
    const VisitedStarSystem* e = scannerEntry(dataId);
    if (e) PlanetManager::MarkDiscovered(e->systemId, index);
}

void HudScanning::ScanRewarded(const std::string& typeName) {
    auto& bus = engine::Bus::get();
    bus.dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                          std::make_shared<DailyEvent>(&DailyTaskType::PlanetExplorer, 1, ""));
    // All three expedition kinds hear of every paid scan, whatever the body; the type name goes
    // along so the receivers can tell which ones it concerns.
    for (const ExpeditionType* kind :
         {&ExpeditionType::PlanetHunter, &ExpeditionType::StarHunter, &ExpeditionType::LifeSearcher})
        bus.dispatchEventWith(Events::EXPEDITION_TASK_EVENT, true, std::make_shared<ExpeditionEvent>(kind, 1, typeName));
}

void HudScanning::SearchPlanets(inGameUI& ui) {
    std::vector<std::shared_ptr<PlanetConfig>> found;
    for (const auto& p : ui.systemPlanets) {
        if (!p) continue;
        if (scannerHasType(p->_prop_Composition, ui.selectedComponents)) found.push_back(p);
        if (scannerHasType(p->_prop_Atmosphere, ui.selectedComponents)) found.push_back(p);
    }
    // The result is built apart and replaces the old list at the end; with no components selected
    // it becomes empty.
    ui.selectedPlanets = std::move(found);
}

void HudScanning::OnPlanetScanCompleted(inGameUI& ui, int32_t index) {
    // Marked before the body is looked up, so the save keeps the scan even if the HUD cannot name
    // the body and leaves below.
    MarkScanned(ui.systemScanDataId, index);
    if (index < 0 || static_cast<size_t>(index) >= ui.systemPlanets.size() || !ui.systemPlanets[index] ||
        !ui.systemPlanets[index]->type) {
        engine::Log::warning("HUD: a scan completed for a body the HUD does not know");
        return;
    }
    const PlanetConfig& p = *ui.systemPlanets[static_cast<size_t>(index)];
    const PlanetType& type = *p.type;
    int32_t reward = 0;
    // Nothing is paid within the discovery distance. The reward then stays 0, so the player sees
    // the completion message but no credits line, and no task events are sent.
    if (DistanceFromSol() > globalSettings::distFromSolToDiscover) {
        reward = InScanLifeZone(type) ? type.costLifeZone : type.costDisc;
        scannerAddValue(ui.systemScanDataId, reward);
    }
    HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_SCAN_PLANET_) + p.fullName);
    HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_SCAN_PLANET_TYPE_) + type._typeName);
    HudSupport::Play(EffectsSound::infoSound, 0);
    ui.AddMessage(HudSupport::Text("PlanetScanMessageCompleted"), 3, &TextColor::Blue, "scanCompleted");
    if (reward >= 1) {
        ui.AddMessage("+" + StringSupport::PriceAddDots(reward, " CR"), 4, &TextColor::Green, "scanMoney");
        ScanRewarded(type._typeName);
    }
}

void HudScanning::CheckMappedPlanets(inGameUI& ui) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship || ship->killMe || !ship->info) return;
    ui.mapped = 0;
    ui.total_to_map = static_cast<int32_t>(ui.systemPlanets.size());
    // A scale of zero would make the division below meaningless, so 1 stands in for it.
    const double scale = screen::systemScale != 0 ? screen::systemScale : 1;
    for (size_t i = 0; i < ui.systemPlanets.size(); ++i) {
        PlanetConfig* p = ui.systemPlanets[i].get();
        if (!p || !p->type) continue;
        const PlanetType& type = *p->type;
        if (&type == PlanetType::Asteroids) {
            // Asteroid bodies are not mapped one by one: eight bodies with one such entry give a
            // total of seven.
            ui.total_to_map -= 1;
            continue;
        }
        const double dx = ui.shipX - p->x_real;
        const double dy = ui.shipY - p->y_real;
        const double dist = std::sqrt(dx * dx + dy * dy);
        // Counted before the flag can be set further down, so a body found in this pass joins the
        // count on the next one.
        if (p->discovered) ui.mapped += 1;
        // Distance is compared in scaled units: 900 at a scale of 3 gives 300, within a scanner
        // distance of 400. Stars are in range from anywhere.
        const bool inRange = engine::toInt32(dist / scale) < ship->info->PlanetScannerDistance || IsStar(type);
        if (!inRange || p->discovered) continue;
        // Comes before the saved-discovery test, so an achievement is requested again when the
        // body is met on a later visit.
        if (&type == PlanetType::planetEarth) scannerUnlock(Achievement::AlmostLikeHome);
        if (&type == PlanetType::planetAmmonia) scannerUnlock(Achievement::ThereCouldBeLifeHere);
        p->discovered = true;
        engine::Bus::get().dispatchEventWith(Events::SYSTEM_OBJECT_DISCOVERED, true,
                                             p->shortName + " " + p->fullName + " " + type.Name());
        const int32_t idx = static_cast<int32_t>(i);
        // The discovered flag starts afresh with newly loaded bodies, so without this test each
        // return to the system would pay again.
        if (IsDiscovered(ui.systemScanDataId, idx)) continue;   // paid on an earlier visit
        MarkDiscovered(ui.systemScanDataId, idx);
        std::string text;
        if (InDiscoveryLifeZone(type)) {
            scannerAddValue(ui.systemScanDataId, type.costLifeZone);
            text = "+" + StringSupport::PriceAddDots(type.costLifeZone, " CR " + HudSupport::Text("HabitableZoneInfo"));
        } else {
            scannerAddValue(ui.systemScanDataId, type.costDisc);
            text = "+" + StringSupport::PriceAddDots(type.costDisc, " CR");
        }
        if (Save::current && Save::current->_extra && type.index >= 0)
            Save::current->_extra->SetPlanetDiscover(static_cast<uint32_t>(type.index));
        ui.AddMessage(text, 4, &TextColor::Green, "scanMoney");
    }
    Spectrum* sp = ui.spectrum;
    // While the panel is closed the _prev values stay untouched, so a change made meanwhile is
    // still noticed on the first pass after it opens.
    if (!sp || sp->spectrumY == static_cast<double>(screen::height)) return;
    const bool inBelt = PlanetManager::currentAsteroidBeltDistance < 1;
    const auto& belt = PlanetManager::currentAsteroidBelt;
    const bool changed = ui.mapped != ui.mapped_prev || ui.total_to_map != ui.total_to_map_prev ||
                         inBelt != ui.asteroidBeltVisible_prev ||
                         (belt && engine::toInt32(belt->orbitFrom) != ui.asteroidBeltOrbit_prev);
    if (!changed) return;
    sp->SettMapped(ui.mapped, ui.total_to_map);
    ui.mapped_prev = ui.mapped;
    ui.total_to_map_prev = ui.total_to_map;
    ui.asteroidBeltVisible_prev = inBelt;
    // Without a belt the last orbit is kept, so the loss of the belt shows up through inBelt
    // alone.
    if (belt) ui.asteroidBeltOrbit_prev = engine::toInt32(belt->orbitFrom);
}

// Records the star types of the system without any distance test or payment. A negative type index
// has no place in the extra data and is left out.
void HudScanning::SetStarsDiscovered(inGameUI& ui) {
    for (const auto& p : ui.systemPlanets) {
        if (!p || !p->type || !IsStar(*p->type)) continue;
        if (p->type == PlanetType::StarPreon) scannerUnlock(Achievement::ItExists);
        if (p->type == PlanetType::StarN_Quark) scannerUnlock(Achievement::AmazingStar);
        if (Save::current && Save::current->_extra && p->type->index >= 0)
            Save::current->_extra->SetStarDiscover(static_cast<uint32_t>(p->type->index));
    }
}

void HudScanning::ObjectDiscovered(inGameUI& ui, const std::string& text) {
    ui.AddMessage(HudSupport::Text("DiscoveredMessage") + text, 3, &TextColor::Blue, "");
    HudSupport::Play(EffectsSound::discovered, 0);
}
