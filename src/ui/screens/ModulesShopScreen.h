#pragma once
// The module shop's first page: the flown ship's totals (hull, shields, jump
// range, mass, speed) and every slot, grouped by slot class, with its module
// or as a free slot. Choosing a slot hands its size range, class and category
// restriction to the module offer and opens it; the scroll position survives
// the trip there and back.
#include <string>
#include <vector>

#include "ui/screens/DockScreen.h"

class ColumnsLayout;
class ModulePanel;
class StationPurposeType;

class ModulesShopScreen : public DockScreen {
public:
    // Purpose and name of the docked station, as the HUD handed them to the
    // port's host when docking.
    static const StationPurposeType* StationPurpose();
    static const std::string& StationName();
    static inline double verticalScrollPositionSaved = 0;

    ModulesShopScreen();
    ~ModulesShopScreen() override;

    std::vector<ModulePanel*> panels;
    std::vector<ColumnsLayout*> modulePanelsLayouts;

    void onSlotSelected(int32_t slot);
    void closeButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;

private:
    void addTotals();
    std::vector<engine::Label*> headings_;
};
