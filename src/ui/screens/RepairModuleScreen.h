#pragma once
// Field repair: with a repair module fitted the player makes repair parts
// from cargo (one Coltan and one Bouxite give 100 parts, up to the module's
// capacity) and picks a damaged module; the ship then repairs it step by step
// and the page shows each step. Choosing a row while a repair runs stops it;
// the close button always stops it.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
}

class RepairModuleScreen : public ShipMenuPage {
public:
    RepairModuleScreen();
    ~RepairModuleScreen() override;

    int32_t selectedModuleIndex = -1;
    // Per list position: the slot of the module shown and its value label.
    std::vector<int32_t> slotsAvaibleForRepair;
    std::vector<engine::Label*> AvaibleForRepairLabels;
    std::vector<engine::Button*> rowButtons;
    engine::Button* RefuelButton = nullptr;
    engine::Label* PartsLabel = nullptr;

    // The list position chosen (a tap on the row already chosen changes nothing).
    void onChangeEvent(int32_t position);
    void onTriggerEvent();
    void onModuleRepaired(int32_t slot);
    void RefuelButton_triggeredHandler();
    void closeButton_triggeredHandler();
    void dispose() override;

    // The slot of the fitted repair module, or -1.
    static int32_t RepairSlot();

protected:
    void buildPage() override;

private:
    void showParts();
};
