#pragma once
// The escort fleet: a four-figure summary (size against the rank's limit,
// reward share, firepower, price of servicing everyone), one row per escort,
// repair-all and regroup buttons and the fleet's combat mode. Tapping an
// escort with the player offers its repair or dismissal; one that is away can
// only be dismissed. The rows are redrawn every 3 seconds and on fleet changes;
// with them, Regroup looks idle while no escort flies in this system.
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

namespace engine {
class Button;
class Label;
class PickerList;
}
class ColumnsLayout;
class Fleet;
class ShipFleetPanel;

class FleetScreen : public ShipMenuPage {
public:
    FleetScreen();
    ~FleetScreen() override;

    std::vector<ShipFleetPanel*> FleetPanels;
    engine::PickerList* comboBoxMode = nullptr;
    ColumnsLayout* columnLayout = nullptr;
    std::weak_ptr<Fleet> selectedShip;
    int64_t selectedRepairCost = 0;
    engine::Label* FleetScrSizeLBL = nullptr;
    engine::Label* FleetScrRewardLBL = nullptr;
    engine::Label* FleetScrPowerLBL = nullptr;
    engine::Label* FleetScrRepairLBL = nullptr;
    engine::Button* RepairAllButton = nullptr;
    engine::Button* RegroupButton = nullptr;
    bool inited = false;
    Ticker clock;

    void DrawPanels();
    static int64_t CalcRepairAll();
    void RepairAll();
    // Whether an escort with something to repair or refill is beside a station,
    // where the fleet's service can reach it.
    static bool AnyDueEscortNearStation();
    void repairAllTrigger();
    void regroupTrigger();
    void onModeChange();
    void onSlotSelected(int32_t index);
    void shipAction_closeHandler(const std::string* chosen);
    void shipKickAction_closeHandler(const std::string* chosen);
    void closeButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;

private:
    // The fleet position of the chosen escort, or -1 when it left the fleet.
    int32_t selectedPosition() const;
    void askDismissal();
};
