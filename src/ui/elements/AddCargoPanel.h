#pragma once
// Puts goods from the player ship's hold into the own station's storage: pick
// a goods line, set an amount (at most what is aboard and what still fits),
// confirm. The amount is read before the toast closes and the limits are
// checked again at that moment. Sends OWNSTATION_UPDATE_CARGO after moving.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/elements/OwnStationDialog.h"

namespace engine {
class NumericStepper;
}
class CargoData;
class OwnStationData;
class ScreenFit;

class AddCargoPanel : public OwnStationDialog {
public:
    // `fits`: the list the count stepper keeps its fit to the screen's width in (the page's); none: fitted once.
    explicit AddCargoPanel(const std::shared_ptr<ScreenFit>& fits = nullptr);
    ~AddCargoPanel() override;

    static bool isOpened;
    // The toast this dialog is shown in (the page that opens it hands it over).
    void setToast(engine::Toast* t);
    engine::Toast* toast() const;

    engine::NumericStepper* SellBuyStepper = nullptr;
    engine::PickerList* comboBoxGoods = nullptr;
    double lastTimeStepperChange = 0;
    int32_t lastTimeStepperChangeStep = 0;

    void onCargoSelection(engine::Event& e);
    void UpdateStepperBorders();
    void onStepperChange(engine::Event& e);
    void UpdateOnStepperChange();
    void cancelButton_triggeredHandler(engine::Event& e) override;
    void addButton_triggeredHandler(engine::Event& e) override;
    void dispose() override;

    // The hold line of the picked goods, or -1 when nothing is picked.
    int SelectedLine() const;
    // The player ship's hold, or null when there is no ship.
    static CargoData* ShipCargo();
    static OwnStationData* Station();
    // Free storage of the station (never below 0).
    static int32_t FreeStorage(const OwnStationData& station);

private:
    std::weak_ptr<engine::FeathersControl> toast_;
    // The goods of each listed hold line, by line index: the hold may change
    // while the dialog is open, so goods are found again by name.
    std::vector<std::string> lineTypes_;
    std::string SelectedType() const;
};
