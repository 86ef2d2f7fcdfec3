/*
 * Shows the player's escorts and lets them be serviced, regrouped, dismissed or given a combat
 * mode. DrawPanels rebuilds the rows and summary from FleetManager::fleet, and is run by the frame
 * timer, by fleet changes and after actions that alter the fleet or its state. A tapped row
 * arrives as a fleet index; onSlotSelected turns it into a weak reference and a quoted price,
 * which the dialog callbacks use later. Since the fleet can change while a dialog is open, those
 * callbacks look the escort up again before acting. An escort counts as present in this system
 * when its shipLink can be locked.
 */
#include "ui/screens/FleetScreen.h"

#include <algorithm>
#include <any>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/events/Event.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/VerticalLayout.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipHelper.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipMercMode.h"
#include "system/ShipType.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "system/Ranks/CombatRanks.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/StringSupport.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/ShipFleetPanel.h"
#include "ui/elements/Tools.h"
#include "ui/screens/RepairPrices.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ShipsManager.h"

using namespace engine;

namespace {
// One entry of the mode picker: header is the text shown, value is the type name by which
// onModeChange finds the mode again.
struct ModeItem {
    std::string header;
    std::string value;
};
} // namespace

FleetScreen::FleetScreen() : ShipMenuPage("FleetHeader") {
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
    // Seconds between the timed redraws; the enter-frame listener asks the clock on each frame
    // whether a redraw is due.
    clock.interval = 3;
}

FleetScreen::~FleetScreen() = default;

void FleetScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 2;
    layout->paddingTop = 2;
    setLayout(layout);
    addEventListener(EventType::ENTER_FRAME, this, [this](Event&) {
        if (clock.step(Clock::getTimer())) DrawPanels();
    });
    const bool landscape = Landscape();
    addItem(CreateLayoutContent({Text("FleetScrSize"), Text("FleetScrReward"), Text("FleetScrPower"),
                                 Text("FleetScrRepair")},
                                true, InterfaceTexture("bg_tab_bg"), 1, 0xFFFFD270, landscape ? 11 : 9));
    // Taken before the row is added, so it is the index of that row's first label, whatever number
    // the header row made.
    const size_t first = labels.size();
    addItem(CreateLayoutContent({"-", "-", "-", "-"}, false, nullptr, 1, 0xFFFFFFFF, 9));
    FleetScrSizeLBL = labels[first];
    FleetScrRewardLBL = labels[first + 1];
    FleetScrPowerLBL = labels[first + 2];
    FleetScrRepairLBL = labels[first + 3];
    columnLayout = addItem(std::make_shared<ColumnsLayout>(Columns(), "justify", "justify"));

    auto buttons = Tools::CreateColumnLayout(2, true, true, "left");
    auto repair = std::make_shared<Button>();
    repair->setLabel(Text("FleetAllRepair"));
    RepairAllButton = buttons->addChild(repair);
    RepairAllButton->addEventListener(EventType::TRIGGERED, this, [this](Event&) { repairAllTrigger(); });
    auto regroup = std::make_shared<Button>();
    regroup->setLabel(Text("FleetActionRegroup"));
    RegroupButton = buttons->addChild(regroup);
    RegroupButton->addEventListener(EventType::TRIGGERED, this, [this](Event&) { regroupTrigger(); });
    layouts.push_back(addItem(buttons));

    auto modeRow = Tools::CreateColumnLayout(2, true, true, "left");
    auto picker = std::make_shared<PickerList>();
    picker->setLabelFunction([](const std::any& a) {
        // The pointer form of any_cast gives null for another type instead of throwing, and such
        // an item is shown as empty text.
        const auto* item = std::any_cast<ModeItem>(&a);
        return item ? item->header : std::string();
    });
    std::vector<std::any> items;
    // A mode without a translated name falls back to its type name, so no entry is left blank.
    for (const ShipMercMode* mode : ShipMercMode::Enum)
        if (mode) items.emplace_back(ModeItem{mode->Name().value_or(mode->_typeName), mode->_typeName});
    picker->setDataProvider(std::make_shared<ArrayCollection>(items));
    comboBoxMode = modeRow->addChild(picker);
    Save* save = GameSave();
    // The saved mode is used directly as a list index, while onModeChange stores the mode's id.
    // The two agree only while ids run from 0 in the order of the Enum, with no null entries
    // between. The listener is added after this line, so restoring the choice does not count as a
    // change by the player.
    comboBoxMode->setSelectedIndex(save && save->_extra ? static_cast<int>(save->_extra->fleetMode) : 0);
    comboBoxMode->addEventListener(EventType::CHANGE, this, [this](Event&) { onModeChange(); });
    layouts.push_back(addItem(modeRow));

    DrawPanels();
    listen(Events::SHIP_FLEET_SELECTED, [this](Event& e) {
        if (const int32_t* i = e.dataAs<int32_t>()) onSlotSelected(*i);
    });
    listen(Events::FLEET_CHANGED, [this](Event&) { DrawPanels(); });
    // Opens the gate in onModeChange, which ignores changes until the page is complete.
    inited = true;
}

// Rows are thrown away and made anew, not updated, so no pointer to a ShipFleetPanel may be kept
// across this call. FleetPanels holds plain pointers, while the column layout shares ownership of
// the rows.
void FleetScreen::DrawPanels() {
    for (ShipFleetPanel* row : FleetPanels)
        if (row) row->Destroy();
    FleetPanels.clear();
    const int64_t price = CalcRepairAll();
    int64_t power = 0;
    const auto& fleet = FleetManager::fleet;
    for (size_t i = 0; i < fleet.size(); ++i) {
        if (!fleet[i]) continue;
        // The row is given its index in the fleet, not its place among the rows; the two differ
        // when the fleet has an empty entry before it.
        auto row = std::make_shared<ShipFleetPanel>(static_cast<int32_t>(i), *fleet[i]);
        FleetPanels.push_back(row.get());
        // Even fleet indices go to the first column and odd ones to the second.
        if (columnLayout) columnLayout->addChildToColumn(row, static_cast<int>(i % 2));
        power += fleet[i]->damage;
    }
    Save* save = GameSave();
    const CombatRanks* rank = CombatRanks::GetRank(save && save->_progress ? save->_progress->battleProgress : 0);
    if (FleetScrSizeLBL)
        FleetScrSizeLBL->setText(std::to_string(fleet.size()) + Text("FleetReadyRepairOf") +
                                 std::to_string(rank ? rank->_maxFleetSize : 0));
    // The share is a fraction, turned into a percentage here: 0.25 is shown as "25 %".
    if (FleetScrRewardLBL)
        FleetScrRewardLBL->setText(std::to_string(engine::toUint32(FleetManager::GetFleetReward() * 100)) + " %");
    if (FleetScrPowerLBL) FleetScrPowerLBL->setText(std::to_string(power) + " " + Text("Unit_dps"));
    // The cast to unsigned relies on the price not being negative; a negative one would show as an
    // enormous figure.
    if (FleetScrRepairLBL) FleetScrRepairLBL->setText(StringSupport::PriceAddDotsUnsigned(static_cast<uint64_t>(price), " CR"));
    // Regroup calls back the escorts flying in this system, and the service
    // repairs and refills what they lack: with none here, or with nothing to
    // pay for, each looks idle (it still takes the press, and does nothing).
    const bool anyHere = std::any_of(fleet.begin(), fleet.end(), [](const auto& f) { return f && f->shipLink.lock(); });
    if (RegroupButton) RegroupButton->setAlpha(anyHere ? 1 : 0.3);
    if (RepairAllButton) RepairAllButton->setAlpha(price > 0 ? 1 : 0.3);
}

int64_t FleetScreen::CalcRepairAll() { return RepairPrices::FleetTotal(FleetManager::fleet, RepairPrices::EscortPrice); }

// Services the escorts that have a live ship beside a station and charges for each one separately.
// Escorts farther off are passed over and cost nothing.
void FleetScreen::RepairAll() {
    CargoData* hold = Hold();
    for (const auto& f : FleetManager::fleet) {
        auto ship = f ? f->shipLink.lock() : nullptr;
        if (!ship || !ship->info || !ShipHelper::CheckShipNearStation(ship.get())) continue;
        // The price must be read before the repair, since it depends on what the ship still lacks;
        // read afterwards, it would no longer reflect the work done.
        const int64_t price = RepairPrices::EscortPrice(*ship);
        ShipHelper::RepairShip(ship.get());
        ShipHelper::CalculateResupplyCost(ship.get(), true);
        ship->info->RecalcAmmo();
        if (hold) hold->AddBalance(-price);
    }
}

void FleetScreen::repairAllTrigger() {
    const int64_t price = CalcRepairAll();
    CargoData* hold = Hold();
    // The balance has to cover the whole fleet's price, though RepairAll charges only for ships
    // near a station. With escorts owing 300 and 200 and only the first in reach, the player must
    // be able to pay 500 but is charged 300.
    if (!hold || !hold->CanPay(price)) {
        PlaySound(EffectsSound::error);
        ShowAlert("NotEnoughCreditsWarning", "NotEnoughCreditsHeader", {"MissionCompletedGetAnswer"});
    } else if (price > 0 && !AnyDueEscortNearStation()) {
        // Escorts are serviced only beside a station: with every escort that
        // owes something out in space, nothing would be done, so the player
        // is told why rather than hearing the service's sound.
        PlaySound(EffectsSound::error);
        ShowAlert("FleetRepairAllFarQ", "FleetRepairFarH", {"FleetCancel"});
    } else {
        RepairAll();
        PlaySound(EffectsSound::ammoLoad);
    }
    // Run on each outcome, so the total, the balance-dependent work done and the buttons' faded
    // look are brought up to date at once.
    DrawPanels();
}

// Uses the same tests as RepairAll, plus a price above zero, so a true result means that RepairAll
// has at least one paid job to do.
bool FleetScreen::AnyDueEscortNearStation() {
    for (const auto& f : FleetManager::fleet) {
        auto ship = f ? f->shipLink.lock() : nullptr;
        if (!ship || !ship->info || RepairPrices::EscortPrice(*ship) <= 0) continue;
        if (ShipHelper::CheckShipNearStation(ship.get())) return true;
    }
    return false;
}

// Calls back each escort with a live ship by making the player its target and switching its attack
// mode off; the others have no ship to command and are skipped.
void FleetScreen::regroupTrigger() {
    Ship* player = PlayerShip();
    for (const auto& f : FleetManager::fleet) {
        auto ship = f ? f->shipLink.lock() : nullptr;
        if (!ship) continue;
        ship->setTarget(player);
        ship->AttackMode = false;
    }
}

void FleetScreen::onModeChange() {
    if (!comboBoxMode || !inited) return;
    const std::any* selected = comboBoxMode->selectedItem();
    const auto* item = selected ? std::any_cast<ModeItem>(selected) : nullptr;
    Save* save = GameSave();
    if (!item || !save || !save->_extra) return;
    for (const ShipMercMode* mode : ShipMercMode::Enum) {
        // Matched on the type name, since the header may be a translated text.
        if (mode && item->value == mode->_typeName) {
            save->_extra->fleetMode = static_cast<uint32_t>(mode->id);
            return;
        }
    }
}

// Finds the escort by identity, not by a remembered index. If the escort chosen at index 2 is
// still there after the one at index 0 has left, this returns 1.
int32_t FleetScreen::selectedPosition() const {
    auto chosen = selectedShip.lock();
    if (!chosen) return -1;
    const auto& fleet = FleetManager::fleet;
    for (size_t i = 0; i < fleet.size(); ++i)
        if (fleet[i] == chosen) return static_cast<int32_t>(i);
    return -1;
}

void FleetScreen::askDismissal() {
    PlaySound(EffectsSound::error);
    AskPage("FleetQ_KickQ", "FleetQ_KickH", {"FleetKickYes", "FleetKickNo"},
            [this](const std::string* chosen) { shipKickAction_closeHandler(chosen); });
}

// The index comes from an event, so it is checked against the fleet as it is now; one out of range
// or pointing at an empty entry is ignored.
void FleetScreen::onSlotSelected(int32_t index) {
    const auto& fleet = FleetManager::fleet;
    if (index < 0 || static_cast<size_t>(index) >= fleet.size() || !fleet[static_cast<size_t>(index)]) return;
    auto f = fleet[static_cast<size_t>(index)];
    // Held weakly, so the screen does not keep alive an escort that has left the fleet.
    selectedShip = f;
    auto ship = f->shipLink.lock();
    if (!ship) {
        askDismissal();
        return;
    }
    PlaySound(EffectsSound::infoSound);
    // The price quoted in the dialog is kept and charged later as it stands. If 1200 is shown and
    // the ship is damaged further before the answer, the charge is still 1200.
    selectedRepairCost = RepairPrices::EscortPrice(*ship);
    const std::string message = Text("FleetQuestion") + "\n" + Text("FleetSelectedPilot") + f->Name + "[" +
                                (f->shipType ? f->shipType->Name().value_or("") : std::string()) + "]\n" +
                                Text("FleetSelectedRepair") +
                                StringSupport::PriceAddDotsUnsigned(static_cast<uint64_t>(selectedRepairCost), "CR");
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, "FleetQuestH", {"FleetRepair", "FleetKickOut", "FleetCancel"},
                  [self, this](const std::string* chosen) {
                      // The weak pointer is tested first: once the screen is gone, calling
                      // isDisposed through this would touch freed memory.
                      if (self.expired() || isDisposed()) return;
                      shipAction_closeHandler(chosen);
                  });
}

// The answer arrives as the button's displayed text, so it is compared with translated strings.
// Null, or the cancel text, ends here without any change.
void FleetScreen::shipAction_closeHandler(const std::string* chosen) {
    if (!chosen) return;
    if (*chosen == Text("FleetKickOut")) {
        askDismissal();
        return;
    }
    if (*chosen != Text("FleetRepair")) return;
    // This check also protects the next line: a position of 0 or more means the fleet still owns
    // the escort, so locking selectedShip cannot give null.
    if (selectedPosition() < 0) return;
    auto ship = selectedShip.lock()->shipLink.lock();
    if (!ship || !ship->info) return;
    CargoData* hold = Hold();
    if (!hold || !hold->CanPay(selectedRepairCost)) {
        PlaySound(EffectsSound::error);
        ShowAlert("NotEnoughCreditsWarning", "NotEnoughCreditsHeader", {"MissionCompletedGetAnswer"});
    } else if (ShipHelper::CheckShipNearStation(ship.get())) {
        ShipHelper::RepairShip(ship.get());
        ShipHelper::CalculateResupplyCost(ship.get(), true);
        ship->info->RecalcAmmo();
        PlaySound(EffectsSound::ammoLoad);
        hold->AddBalance(-selectedRepairCost);
        DrawPanels();
    } else {
        PlaySound(EffectsSound::error);
        ShowAlert("FleetRepairFarQ", "FleetRepairFarH", {"FleetCancel"});
    }
}

void FleetScreen::shipKickAction_closeHandler(const std::string* chosen) {
    if (chosen && *chosen == Text("FleetKickYes")) {
        const int32_t i = selectedPosition();
        if (i < 0) return;
        // The ship is reached through its fleet entry, so this must come before the removal. It
        // stays in the world as a trader with no target; an escort that is away has no ship to
        // change and is simply removed.
        if (auto ship = FleetManager::fleet[static_cast<size_t>(i)]->shipLink.lock()) {
            ship->behaivor = &NPCType::Trader;
            ship->setTarget(nullptr);
        }
        FleetManager::RemoveShipFromFleet(i);
        DrawPanels();
    }
    // Reached when the player declines as well as after a dismissal, but not when the escort had
    // already left the fleet.
    PlaySound(EffectsSound::btn_click);
}

void FleetScreen::closeButton_triggeredHandler() {
    PlayButton();
    closeShipMenu();
}

void FleetScreen::dispose() {
    if (isDisposed()) return;
    if (comboBoxMode) comboBoxMode->removeEventListener(EventType::CHANGE, this);
    comboBoxMode = nullptr;
    // Stops the timed redraw before the rows and their layout are taken down.
    removeEventListener(EventType::ENTER_FRAME, this);
    selectedShip.reset();
    // Destroyed before the column layout that holds them, while the plain pointers are still
    // valid.
    for (ShipFleetPanel* row : FleetPanels)
        if (row) row->Destroy();
    FleetPanels.clear();
    FleetScrSizeLBL = FleetScrRewardLBL = FleetScrPowerLBL = FleetScrRepairLBL = nullptr;
    RepairAllButton = RegroupButton = nullptr;
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    ShipMenuPage::dispose();
}
