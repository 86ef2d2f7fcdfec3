#pragma once
// The modules page of the ship menu, two tabs. Power: the power budget (used
// against available, and what priorities 1, 1-2 and 1-3 would need) and one
// row per switchable fitted module; a tap on its check box switches it by
// hand, a tap elsewhere steps its priority 1 -> 2 -> 3 -> 1, and the ship's
// power logic decides again after each change. Weapon groups: three grids
// (A, B, C) of the fitted weapons whose cells toggle membership; leaving the
// page after an edit puts the groups into effect.
#include <cstdint>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

namespace engine {
class Label;
class LayoutGroup;
class TabBar;
}
class ColumnsLayout;
class ModulesPanlelItem;
class WeaponInGroupPanel;

class ModulesScreen : public ShipMenuPage {
public:
    // The tab shown: 0 power, 1 weapon groups (kept between openings).
    static inline int32_t View = 0;

    ModulesScreen();
    ~ModulesScreen() override;

    engine::TabBar* TabControl = nullptr;
    std::vector<ModulesPanlelItem*> rows;
    engine::Label* PowerLabel = nullptr;
    engine::Label* PowerLabelReq1 = nullptr;
    engine::Label* PowerLabelReq2 = nullptr;
    engine::Label* PowerLabelReq3 = nullptr;

    int32_t groupColums = 3;
    std::vector<engine::Label*> labelsW;
    std::vector<engine::LayoutGroup*> layoutsW;
    ColumnsLayout* Group1 = nullptr;
    ColumnsLayout* Group2 = nullptr;
    ColumnsLayout* Group3 = nullptr;
    std::vector<WeaponInGroupPanel*> PanelsWeapons;
    bool weaponGroupsChanged = false;

    void Draw();
    void onTabChange();
    void InitPowerItems();
    void RefreshRows();
    void DestoryPowerItems();
    static int zort(const ModulesPanlelItem& a, const ModulesPanlelItem& b);
    void onModuleChecked(int32_t slot);
    void onModuleSelected(int32_t slot);
    void closeButton_triggeredHandler();

    void InitWeaponsItems();
    void RefreshRowsWeapons();
    void DestroyWeaponItems();
    void onWeaponModuleSelected();

    void dispose() override;

protected:
    void buildPage() override;
};
