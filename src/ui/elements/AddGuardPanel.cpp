/*
 * Lists the player's ships whose station name matches the own station, then moves the picked
 * record into the guard lists. The constructor stores weak references in the order of the picker
 * values, the confirm handler turns the value back into a record before closing the toast, and
 * TakeOnGuard makes the change on the save. Success sends an event over the bus, while a full
 * guard list shows an alert.
 */
#include "ui/elements/AddGuardPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/Toast.h"
#include "system/ShipType.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "engine/ui/Label.h"
#include "ui/elements/PickerEntry.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

bool AddGuardPanel::isOpened = false;

void AddGuardPanel::setToast(engine::Toast* t) { toast_ = t ? t->weak() : std::weak_ptr<engine::FeathersControl>(); }
engine::Toast* AddGuardPanel::toast() const { return ToastOf(toast_); }

AddGuardPanel::AddGuardPanel() : OwnStationDialog("OwnStationGuardsH7") {
    isOpened = true;
    auto* row = AddRow();
    auto picker = MakePicker();
    auto list = std::make_shared<engine::ArrayCollection>();
    auto save = Save::current;
    if (save && save->_ownStation) {
        for (std::size_t i = 0; i < save->_ships.size(); ++i) {
            const auto& ship = save->_ships[i];
            if (!ship || ship->Station != save->_ownStation->_stationName) continue;
            const ShipType* type = ShipType::GetTypeByName(ship->Type);
            if (!type) {
                // One bad record does not hide the other ships.
                engine::Log::error("own station guards: a parked ship has an unknown hull type '" + ship->Type + "'");
                continue;
            }
            // The value is the position in listed_, not in the player's list, so it must be taken
            // before the push below. If ships 1 and 4 of five are parked here, they get 0 and 1.
            list->addItem(PickerEntry{type->Name().value_or(ship->Type), static_cast<int32_t>(listed_.size())});
            listed_.push_back(ship);
        }
    }
    picker->setDataProvider(list);
    comboBoxShips = row->addChild(picker);
    comboBoxShips->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(30));
    AddButtons(row, "OwnStationGuardsH1", "OwnStationGuardsH5", 30);
    if (listed_.empty()) {
        auto* note = AddRow();
        auto line = Tools::CreateLabel(Tools::Text("OwnStationGuardsNoShips"), 11, TextColorScreens::White->_color,
                                       false, true);
        line->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(100));
        noShipsLabel = note->addChild(line);
        labels.push_back(noShipsLabel);
        if (addButton) addButton->setAlpha(0.3);
    }
}

AddGuardPanel::~AddGuardPanel() = default;

void AddGuardPanel::cancelButton_triggeredHandler(engine::Event&) {
    CloseToast(toast_);
    Tools::PlayEffect(EffectsSound::menuClick);
}

bool AddGuardPanel::TakeOnGuard(Save& save, const std::shared_ptr<ShipData>& ship) {
    if (!save._ownStation || !ship) return false;
    OwnStationData& station = *save._ownStation;
    auto it = std::find(save._ships.begin(), save._ships.end(), ship);
    // With room for 3, two guards let a ship in and three refuse it. Both tests come before the
    // first change, so a refusal leaves the save as it was.
    if (it == save._ships.end() || station._guards.size() >= station.SS_maxGuards()) return false;
    // The three guard lists share one index, so each gets an entry. The ship is erased from the
    // player's list last, when the guards already hold a reference to it.
    station._guards.push_back(ship);
    station._guardsExp.push_back(0);
    station._guardsDamage.push_back(1);
    save._ships.erase(it);
    return true;
}

void AddGuardPanel::addButton_triggeredHandler(engine::Event&) {
    const std::any* item = comboBoxShips ? comboBoxShips->selectedItem() : nullptr;
    const PickerEntry* entry = item ? std::any_cast<PickerEntry>(item) : nullptr;
    std::shared_ptr<ShipData> ship;
    // Has to run before CloseToast, because dispose empties listed_. A record that no longer
    // exists locks to null and is caught below.
    if (entry && entry->value >= 0 && static_cast<std::size_t>(entry->value) < listed_.size())
        ship = listed_[static_cast<std::size_t>(entry->value)].lock();
    CloseToast(toast_);
    if (!entry) return;
    auto save = Save::current;
    if (!save || !save->_ownStation) return;
    if (!ship || std::find(save->_ships.begin(), save->_ships.end(), ship) == save->_ships.end()) {
        engine::Log::warning("own station guards: the chosen ship is no longer in the player's list");
        return;
    }
    // Station, ship and list membership were checked above, so a refusal here can only mean that
    // there is no room.
    if (TakeOnGuard(*save, ship)) {
        Tools::PlayEffect(EffectsSound::menuClick);
        engine::Bus::get().dispatchEventWith(Events::OWNSTATION_UPDATE_GUARDS, false);
    } else {
        Tools::PlayEffect(EffectsSound::error);
        Tools::ShowAlert(Tools::Text("OwnStationGuardsH8"), Tools::Text("OwnStationGuardsHeader"),
                         {Tools::TextOrKey("OkButton")});
    }
}

void AddGuardPanel::dispose() {
    // A second call does nothing. The references this class keeps are dropped before the base
    // class takes the rest down.
    if (isDisposed()) return;
    toast_.reset();
    noShipsLabel = nullptr;
    ReleaseControls(comboBoxShips);
    listed_.clear();
    OwnStationDialog::dispose();
    isOpened = false;
}
