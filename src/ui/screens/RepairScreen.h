#pragma once
// The docked service page: the prices of a full repair, of the missing
// ammunition and of a full tank with the player's credits and a button for
// each; the ship's paint (four sliders and a palette, applied at once to the
// ship and its escort); drones bought as cargo; and the worn modules, each
// repaired alone by a tap. Opening the page cools the ship. A button whose
// press would change nothing looks idle (dimmed) and still takes the press;
// when no drone can be bought at all, a line under the drones says why.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/screens/DockRules.h"
#include "ui/screens/DockScreen.h"

namespace engine {
class Button;
class NumericStepper;
class Slider;
}
class ColumnsLayout;
class MenuBackgroundWithImage;
class ShipPaintBrush;

class RepairScreen : public DockScreen {
public:
    RepairScreen();
    ~RepairScreen() override;

    std::vector<int32_t> slotsAvaibleForRepair;
    std::vector<engine::Button*> repairRows;
    engine::Label *RepairContent = nullptr, *SuppliesContent = nullptr, *FuelContent = nullptr,
                  *BalanceContent = nullptr, *DronesContentLabel = nullptr, *DronesNoteLabel = nullptr;
    engine::Button *RepairAllButton = nullptr, *SupplyButton = nullptr, *FuelButton = nullptr, *BuyDronesBtn = nullptr;
    engine::NumericStepper* BuyDroneStepper = nullptr;
    DockRules::Stepper stepper;
    engine::Slider *slider_red = nullptr, *slider_green = nullptr, *slider_blue = nullptr, *slider_alpha = nullptr;
    ShipPaintBrush* ColorBrushImg = nullptr;

    int32_t CalcTotalCost() const;
    void UpdateLabels();
    void RepairOne(size_t row);
    void AllButton_triggeredHandler();
    int32_t CalculateSupplyCost(bool full);
    void SupplyButton_triggeredHandler();
    void FuelButton_triggeredHandler();
    void BuyDronesBtn_triggeredHandler();
    void onDroneStepperChange();
    void UpdateOnStepperChange();
    // The drone button's look and the line saying why none can be bought.
    void UpdateDroneLook();
    void setShipColor();
    void PickColor(ShipPaintBrush& swatch);
    void closeButton_triggeredHandler();
    void dispose() override;

    // What the module in `slot` adds to the full repair (hull formula, x3, minimum).
    static int32_t RepairShareOf(int32_t slot);
    // The price of repairing the module in `slot` alone, from its row.
    static int32_t RowRepairPriceOf(int32_t slot);

protected:
    void buildPage() override;

private:
    void buildPrices();
    void buildPaint();
    void buildDrones();
    void buildRepairList();
    std::string rowText(size_t row) const;
    std::vector<ColumnsLayout*> grids_;
    std::vector<engine::DisplayObject*> items_;
    bool building_ = false;
};
