/*
 * Fills a picker with the hold's goods lines and lets a stepper choose the amount to move from the
 * ship's hold to the station's storage. Picking goods resets the stepper's maximum, quick stepping
 * makes its step grow, and confirming reads both controls, closes the toast, checks the limits
 * anew and then changes both stores. Ship and station are looked up afresh through static helpers
 * for each use, so no pointer to them is kept while the dialog is open.
 */
#include "ui/elements/AddCargoPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/Toast.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "ui/elements/PickerEntry.h"
#include "ui/elements/Tools.h"
#include "universe/Managers/ShipsManager.h"
#include "base/ScreenFit.h"

// Set by the constructor and cleared at the end of dispose, not by the destructor.
bool AddCargoPanel::isOpened = false;

// Held weakly, so the dialog does not keep its own toast alive.
void AddCargoPanel::setToast(engine::Toast* t) { toast_ = t ? t->weak() : std::weak_ptr<engine::FeathersControl>(); }
engine::Toast* AddCargoPanel::toast() const { return ToastOf(toast_); }

CargoData* AddCargoPanel::ShipCargo() {
    auto ship = ShipsManager::player_ship;
    return ship && ship->info ? ship->info->cargo.get() : nullptr;
}

OwnStationData* AddCargoPanel::Station() {
    auto save = Save::current;
    return save ? save->_ownStation.get() : nullptr;
}

int32_t AddCargoPanel::FreeStorage(const OwnStationData& station) {
    // Widened to 64 bits before subtracting, so an overfull store gives a negative number that can
    // be caught: room for 500 with 620 stored returns 0, not -120.
    int64_t free = static_cast<int64_t>(station.SS_maxStorage()) - station.GetStorageCargoTotalCount();
    return free < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(free, INT32_MAX));
}

AddCargoPanel::AddCargoPanel(const std::shared_ptr<ScreenFit>& fits) : OwnStationDialog("OwnStationCargoH13") {
    isOpened = true;
    auto* pickerRow = AddRow();
    auto picker = MakePicker();
    picker->addEventListener(engine::EventType::CHANGE, this, [this](engine::Event& e) { onCargoSelection(e); });
    auto list = std::make_shared<engine::ArrayCollection>();
    if (CargoData* cargo = ShipCargo()) {
        lineTypes_ = cargo->cargoType;
        for (std::size_t i = 0; i < cargo->cargoType.size(); ++i) {
            const GoodsType* g = GoodsType::getByName(cargo->cargoType[i]);
            if (!g) {
                // One bad line does not hide the others.
                engine::Log::error("own station cargo: the hold holds unknown goods '" + cargo->cargoType[i] + "'");
                continue;
            }
            list->addItem(PickerEntry{g->Name(), static_cast<int32_t>(i)});
        }
    }
    picker->setDataProvider(list);
    comboBoxGoods = pickerRow->addChild(picker);

    auto stepper = std::make_shared<engine::NumericStepper>();
    stepper->setMinimum(0);
    stepper->setMaximum(99);
    stepper->setValue(0);
    stepper->setStep(1);
    ScreenFit::keepIn(fits, stepper, [](auto& o, double W, double) { o.setWidth(W * 0.5); });
    stepper->addEventListener(engine::EventType::CHANGE, this, [this](engine::Event& e) { onStepperChange(e); });
    SellBuyStepper = pickerRow->addChild(stepper);
    comboBoxGoods->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(50));
    SellBuyStepper->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(50));
    // Needs both controls in place, as it returns at once while either is null.
    UpdateStepperBorders();

    AddButtons(AddRow(), "OwnStationGuardsH1", "OwnStationGuardsH5", 50);
}

AddCargoPanel::~AddCargoPanel() = default;

std::string AddCargoPanel::SelectedType() const {
    int line = SelectedLine();
    return line >= 0 && static_cast<std::size_t>(line) < lineTypes_.size() ? lineTypes_[static_cast<std::size_t>(line)]
                                                                            : std::string();
}

int AddCargoPanel::SelectedLine() const {
    const std::any* item = comboBoxGoods ? comboBoxGoods->selectedItem() : nullptr;
    // The pointer form of any_cast yields null for another type instead of throwing.
    const PickerEntry* entry = item ? std::any_cast<PickerEntry>(item) : nullptr;
    return entry ? entry->value : -1;
}

void AddCargoPanel::onCargoSelection(engine::Event&) { UpdateStepperBorders(); }

void AddCargoPanel::UpdateStepperBorders() {
    if (!comboBoxGoods || !SellBuyStepper) return;
    CargoData* cargo = ShipCargo();
    OwnStationData* station = Station();
    const std::string name = SelectedType();
    // Leaves the last maximum standing, which is at first the constructor's 99.
    if (!cargo || !station || name.empty()) return;
    int32_t aboard = std::max<int32_t>(cargo->GetCargoTypeCountByName(name), 0);
    // With 30 aboard and room for 12 the maximum is 12, and a stepper standing at 20 is pulled
    // back to 12.
    int32_t mx = std::min(aboard, FreeStorage(*station));
    SellBuyStepper->setMaximum(mx);
    if (SellBuyStepper->value() > mx) SellBuyStepper->setValue(mx);
}

void AddCargoPanel::onStepperChange(engine::Event&) {
    Tools::PlayEffect(EffectsSound::stepper);
    UpdateOnStepperChange();
}

void AddCargoPanel::UpdateOnStepperChange() {
    if (!SellBuyStepper) return;
    // The runtime clock (tests drive it by hand).
    const double now = engine::Clock::getTimer();
    if (now - lastTimeStepperChange < 100) {
        ++lastTimeStepperChangeStep;
        // Changes less than 100 apart on the clock form one run: counts 1 to 9 keep a step of 1,
        // 10 to 19 use 4, 20 to 29 use 7. A longer pause starts again at 1.
        SellBuyStepper->setStep(std::floor(lastTimeStepperChangeStep / 10.0) * 3 + 1);
    } else {
        lastTimeStepperChangeStep = 0;
        SellBuyStepper->setStep(1);
    }
    lastTimeStepperChange = now;
}

void AddCargoPanel::cancelButton_triggeredHandler(engine::Event&) {
    CloseToast(toast_);
    Tools::PlayEffect(EffectsSound::menuClick);
}

void AddCargoPanel::addButton_triggeredHandler(engine::Event&) {
    // Read the choice first: the dialog goes once its toast has closed.
    const std::string name = SelectedType();
    int32_t amount = SellBuyStepper ? engine::toInt32(SellBuyStepper->value()) : 0;
    CloseToast(toast_);
    if (name.empty()) return;
    CargoData* cargo = ShipCargo();
    OwnStationData* station = Station();
    if (!cargo || !station) return;
    // The hold or the storage may have changed since the stepper was set.
    const int32_t aboard = std::max<int32_t>(cargo->GetCargoTypeCountByName(name), 0);
    amount = std::min({amount, aboard, FreeStorage(*station)});
    if (amount > 0) {
        auto it = std::find(station->cargoType.begin(), station->cargoType.end(), name);
        if (it != station->cargoType.end()) {
            auto j = static_cast<std::size_t>(it - station->cargoType.begin());
            if (j < station->cargoCount.size()) station->cargoCount[j] += static_cast<uint32_t>(amount);
        } else {
            // The four lists run in parallel, so a new goods line adds one entry to each; the
            // index found in cargoType above is used on cargoCount.
            station->cargoForSell.push_back(0);
            station->cargoInfoReserved.push_back(0);
            station->cargoCount.push_back(static_cast<uint32_t>(amount));
            station->cargoType.push_back(name);
        }
        // The negative count takes the moved goods off the hold: moving 5 adds -5.
        cargo->AddCargoByName(name, -amount);
    }
    if (SellBuyStepper) SellBuyStepper->setValue(0);
    Tools::PlayEffect(EffectsSound::menuClick);
    // Sent for an amount of 0 as well, so the event alone does not prove that goods moved.
    engine::Bus::get().dispatchEventWith(Events::OWNSTATION_UPDATE_CARGO, false);
}

void AddCargoPanel::dispose() {
    if (isDisposed()) return;
    toast_.reset();
    // Listeners go first, so that taking the stepper down cannot call back into the dialog; with
    // the pointer null, a later UpdateStepperBorders returns at once.
    if (SellBuyStepper) {
        SellBuyStepper->removeEventListeners();
        if (SellBuyStepper->parent()) SellBuyStepper->parent()->removeChild(SellBuyStepper, true);
        SellBuyStepper = nullptr;
    }
    ReleaseControls(comboBoxGoods);
    OwnStationDialog::dispose();
    isOpened = false;
}
