/*
 * Takes in what happens in the world, stores it in inGameUI and refreshes the HUD parts that
 * depend on it. Position, system and station changes replace the stored state that the selection
 * handlers later index into. Those handlers first check that the ship may act, then record the
 * selection and arrange the menus. The gate repair runs over several handlers: StoryStepChanged
 * records what the quests wait for, onGatesSelected asks the question, and onDialogButtonEnd
 * charges for the repair and carries it out.
 */
#include "ui/hud/HudWorldHandlers.h"

#include <string>

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/Composition.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Stations/Gates.h"
#include "objects/Stations/StationBase.h"
#include "objects/Stations/StationOrbital.h"
#include "data/StationPurposeType.h"
#include "data/StationType.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Missions/DialogText.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/chances/PlanetConfig.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "ui/DropDownMenu.h"
#include "ui/MarketMenu.h"
#include "ui/RoundMenu.h"
#include "ui/Spectrum.h"
#include "data/TextColor.h"
#include "ui/hud/HudScreens.h"
#include "ui/HudSupport.h"
#include "ui/hud/HudTargetArrow.h"
#include "ui/hud/HudPlanetActions.h"
#include "ui/hud/HudScanning.h"
#include "ui/inGameUI.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"
#include "data/StoryStepNotice.h"

namespace {

void worldStationError(inGameUI& ui, const std::string& key) {
    ui.AddMessage(HudSupport::Text(key), 2, &TextColor::Red, "stationErr");
}

std::string worldSystemName() {
    Universe* u = Universe::getInstance();
    return u ? u->currSystemName : std::string();
}

// Types are compared by address, as each is one shared static object. A station that is not
// orbital, or has a type not listed, counts as Industrial.
const StationPurposeType* worldPurposeOf(const StationBase& st) {
    const auto* orb = dynamic_cast<const StationOrbital*>(&st);
    const StationType* t = orb ? orb->type : nullptr;
    if (t == &StationType::NovaStation || t == &StationType::FarmStation) return &StationPurposeType::TraderPost;
    if (t == &StationType::OrbitalDark) return &StationPurposeType::Military;
    if (t == &StationType::StationHighTech) return &StationPurposeType::HiTech;
    return &StationPurposeType::Industrial;
}

// Both are needed: at least one ZentarksDiamond in the cargo and the full price in the balance.
bool worldCanPayGate() {
    const auto& save = Save::current;
    if (!save || !save->_cargo) return false;
    return save->_cargo->GetCargoTypeCountByName(GoodsType::ZentarksDiamond->_typeName) >= 1 &&
           save->_cargo->balance >= HudWorldHandlers::kGateRepairPrice;
}

// True also proves that the save and its quests exist, which onGatesSelected relies on when it
// reads them without a test.
bool worldGateQuestKnown() {
    const auto& save = Save::current;
    return save && save->_quests && save->_quests->FindQuestIndex(HudWorldHandlers::kGateQuestId, LoadedQuests()) >= 0;
}

// options is a run of id=text; entries, as onGatesSelected builds it. The text goes out as a list
// of one dialog.
void worldShowDialog(const std::string& text, const std::string& options) {
    auto d = std::make_shared<DialogText>();
    d->character = &CharacterType::Assistant;
    d->Name = CharacterType::Assistant.Name();
    d->showTimeSec = 2;
    d->text = text;
    d->options = options;
    engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{d});
}

} // namespace

// The position is stored first, because the signal and the arrow both read it from ui.
void HudWorldHandlers::SHIP_PositionChanged(inGameUI& ui, double x, double y) {
    ui.shipX = x;
    ui.shipY = y;
    HudTargetArrow::CalcSignal(ui);
    HudTargetArrow::DrawArrow(ui);
}

void HudWorldHandlers::ShipInfoChanged(inGameUI& ui, const std::shared_ptr<ShipInfo>& info) {
    ui.shipInfo = info;
    // Menus for a body or station close once the ship moves faster than 0.08; DrawInfo runs either
    // way, even for a null info.
    if (info && info->Speed > 0.08) {
        HudSupport::Hide(ui.planetMenu);
        HudSupport::Hide(ui.portMenu);
        HudSupport::Hide(ui.ownStationMenu);
    }
    ui.DrawInfo();
}

void HudWorldHandlers::SystemChanged(inGameUI& ui, const std::vector<std::shared_ptr<PlanetConfig>>& planets) {
    ui.systemPlanets = planets;
    // One entry per body and material, from the ground and the atmosphere alike, so a material
    // found on three bodies is listed three times.
    std::vector<const CompositionType*> types;
    for (const auto& p : planets) {
        if (!p) continue;
        for (const Composition& c : p->_prop_Composition) types.push_back(c.type);
        for (const Composition& c : p->_prop_Atmosphere) types.push_back(c.type);
    }
    if (ui.spectrum) {
        ui.spectrum->SetSpectr(types);
        // Follows SetSpectr, so that the wave at the last picked position is looked up in the new
        // system's spectrum.
        ui.spectrum->FindAndSelectWave(ui.spectrum->lastX);
    }
    HudScanning::SetStarsDiscovered(ui);
}

void HudWorldHandlers::SystemIdChanged(inGameUI& ui, uint32_t id) {
    ui.systemSeed = id;
    if (Save::current && Save::current->_scan) ui.systemScanDataId = Save::current->_scan->GetDataId(id);
}

void HudWorldHandlers::StationsChanged(inGameUI& ui, const std::vector<std::shared_ptr<StationBase>>& stations) {
    // selected_stationID and the index given to onStationSelected are positions in this list.
    ui.systemStations = stations;
}

void HudWorldHandlers::ComponentsChanged(inGameUI& ui, const std::vector<const CompositionType*>& types) {
    ui.selectedComponents = types;
    HudScanning::SearchPlanets(ui);
}

void HudWorldHandlers::onPlanetSelected(inGameUI& ui, int32_t index) {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship) return;
    // A body can be picked only at rest; any speed above 0 gives the error line and leaves the
    // menus alone.
    if (ship->speed > 0) {
        worldStationError(ui, "WarpSpeedError");
        return;
    }
    if (index >= 0 && static_cast<size_t>(index) < ui.systemPlanets.size() && ui.systemPlanets[index]) {
        const PlanetConfig& p = *ui.systemPlanets[static_cast<size_t>(index)];
        // Both the full and the short name are sent, so a listener may wait for either.
        HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_CLICK_PLANET_) + p.fullName);
        HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_CLICK_PLANET_) + p.name);
    }
    // Stored before the menu is shown and without a range check, so whoever reads it has to test
    // it against systemPlanets.
    ui.planetSelected = index;
    if (ui.planetMenu) ui.planetMenu->ShowHide();
    ui.HideMenusBut(ui.planetMenu);
    // The landing is prepared only for a body whose type can be landed on, and only when the link
    // is set.
    if (index >= 0 && static_cast<size_t>(index) < ui.systemPlanets.size() && ui.systemPlanets[index] &&
        HudPlanetActions::CanLandOn(ui.systemPlanets[static_cast<size_t>(index)]->type) &&
        ui.links.prepareLanding)
        ui.links.prepareLanding();
}

void HudWorldHandlers::onStationSelected(inGameUI& ui, int32_t index) {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship) return;
    if (ship->speed > 0) return worldStationError(ui, "WarpSpeedError");
    if (ship->info) {
        // The entries are weak pointers: a ship that no longer exists has expired and does not
        // hold the player back. One live entry is enough to refuse.
        for (const auto& w : ship->info->MASS_LOCK)
            if (!w.expired()) return worldStationError(ui, "inBattleError");
    }
    for (const auto& w : ship->SlaveShips)
        if (!w.expired()) return worldStationError(ui, "FightersStationError");

    const std::string system = worldSystemName();
    const auto& save = Save::current;
    // A fine above 0 or a bounty of at least 1 in this system leads to the payments page instead
    // of the station menu. This comes before the index is checked or stored, so the former
    // selection stays.
    if (save && save->_progress &&
        (save->_progress->GetSystemFine(system) > 0 || save->_progress->GetSystemBounty(system) >= 1)) {
        HudScreens::Open(HudScreens::Host::Market, MarketMenu::SCREEN_STATION_ID, MarketMenu::SCREEN_PAYMENTS_ID);
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= ui.systemStations.size() || !ui.systemStations[index]) return;
    const StationBase& st = *ui.systemStations[static_cast<size_t>(index)];
    HudSupport::SendButton(ButtonNames::BUTTON_ACTION_SHOW_STATION_MENU);
    HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_CLICK_STATION_) + st.Name);
    // The own station is known by its name matching the one in the save.
    const bool own = save && save->_ownStation && st.Name == save->_ownStation->_stationName;
    if (own) HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_CLICK_STATION_) + "OWN");
    // Set before the menu opens, because the station actions look up the docked station by this
    // index.
    ui.selected_stationID = index;
    if (PortHandOver* port = MarketMenu::portHandOver()) {
        port->modulesShopPurpose = worldPurposeOf(st);
        port->modulesShopStation = st.Name;
    }
    if (own) {
        // The own station's menu opens only in the system the save gives for it. Having no current
        // map point counts as being elsewhere and ends in the error line.
        const RoutePoint* current = GalaxyMap::_instance ? GalaxyMap::_instance->PointCurrent.get() : nullptr;
        if (!current || save->_ownStation->_systemName != current->name)
            return worldStationError(ui, "OwnStationWarpHdr10");
        inGameUI::isOwnStationSelected = true;
        if (ui.ownStationMenu) ui.ownStationMenu->ShowHide();
        HudSupport::Hide(ui.portMenu);
    } else {
        // Written on both branches, because the station actions use this flag to decide whether to
        // refuse a facility; a value left from the last station would refuse the wrong ones.
        inGameUI::isOwnStationSelected = false;
        if (ui.portMenu) ui.portMenu->ShowHide();
        HudSupport::Hide(ui.ownStationMenu);
    }
    HudSupport::Hide(ui.planetMenu);
    HudSupport::Hide(ui.shipMenu);
    HudSupport::Hide(ui.externalMenu);
    HudSupport::Hide(ui.bottomMenu);
}

void HudWorldHandlers::onGatesSelected(inGameUI& ui, int32_t) {
    const std::shared_ptr<Gates> gate = Universe::systemGate();
    // A gate whose state is already on has nothing to ask about.
    if (!gate || gate->currState) return;
    bool questDone = false;
    const bool repairAwaited = GateRepairAwaited(ui);
    if (worldGateQuestKnown()) {
        auto q = Save::current->_quests->FindQuestSaveData(kGateQuestId);
        questDone = q && q->isCompleted;
    }
    HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_CLICK_STATION_) + worldSystemName());
    // The question is put only after the gate quest is completed, or while a story step waits for
    // this very repair.
    if (!questDone && !repairAwaited) return;
    std::string options = "199981=" + HudSupport::Text("GatesBrokenNo") + ";";
    // The refusal is always offered, the repair only to a player who can pay or whose repair is
    // awaited and so free.
    if (worldCanPayGate() || repairAwaited) options += "199982=" + HudSupport::Text("GatesBrokenYes") + ";";
    worldShowDialog(HudSupport::Text("GatesBrokenText"), options);
    if (Ship* ship = ShipsManager::player_ship.get()) ship->targetObject = gate;
}

void HudWorldHandlers::onDialogButtonEnd(inGameUI& ui, int32_t stepID, engine::Event* event) {
    if (stepID == kGateAnswerNo) {
        // The two gate answers are used up here so that later listeners do not handle them too;
        // any other step id passes on untouched.
        if (event) event->stopPropagation();
        return;
    }
    if (stepID != kGateAnswerYes) return;
    if (event) event->stopPropagation();
    // The repair the gate quest waits for is free; asked before the repair is
    // told, which moves the quest on.
    const bool repairAwaited = GateRepairAwaited(ui);
    HudSupport::SendButton(ButtonNames::BUTTON_ACTION_GATES_REPAIR);
    const auto& save = Save::current;
    if (!save || !save->_extra2 || !save->_cargo) return;
    // Tested again, since the cargo and balance may have changed after the dialog was built.
    if (!worldCanPayGate() && !repairAwaited) return;
    const std::shared_ptr<Gates> gate = Universe::systemGate();
    const std::string system = worldSystemName();
    // Find the gate's record first: no payment is taken for a gate the save does not know.
    bool first = false;
    // first tells which side of the record this system is, and so which flag is set and which
    // station is the other side.
    GatesInfo* rec = save->_extra2->GateAt(system, &first);
    if (!rec || !gate) return;
    if (!repairAwaited) {
        // The cast comes before the minus sign, so the price is negated as a signed 64-bit number
        // whatever its own type.
        save->_cargo->AddBalance(-static_cast<int64_t>(kGateRepairPrice));
        save->_cargo->AddCargoByName(GoodsType::ZentarksDiamond->_typeName, -1);
    }
    if (first) rec->repaired1 = true;
    else rec->repaired2 = true;
    // For example, on the first side with repaired2 still false, the gate is switched on with its
    // other side marked unrepaired, and the message ends with the name in station2.
    const bool otherRepaired = first ? rec->repaired2 : rec->repaired1;
    const std::string otherSide = first ? rec->station2 : rec->station1;
    gate->SetState(true, otherRepaired, otherSide);
    // Comes after the flag is set, so that the repair is part of what is saved.
    save->_extra2->SaveGatesData();
    HudSupport::Play(EffectsSound::repairOnStation, 0);
    worldShowDialog(otherRepaired ? HudSupport::Text("GatesReadyBothSides")
                                  : HudSupport::Text("GatesReadyOneSide") + otherSide,
                    "");
}

// Keeps one notice per managerID: a newer one takes the place of the old, so the list tells the
// latest step of each manager.
void HudWorldHandlers::StoryStepChanged(inGameUI& ui, const StoryStepNotice& notice) {
    for (StoryStepNotice& told : ui.storySteps)
        if (told.managerID == notice.managerID) {
            told = notice;
            return;
        }
    ui.storySteps.push_back(notice);
}

bool HudWorldHandlers::GateRepairAwaited(const inGameUI& ui) {
    // Without the gate quest in the save no repair is free, whatever the notices say.
    if (!worldGateQuestKnown()) return false;
    // Notices with a negative managerID are passed over; one that matches the quest and awaits the
    // repair button is enough.
    for (const StoryStepNotice& told : ui.storySteps)
        if (told.managerID >= 0 && told.questId == kGateQuestId && told.awaits(ButtonNames::BUTTON_ACTION_GATES_REPAIR))
            return true;
    return false;
}
