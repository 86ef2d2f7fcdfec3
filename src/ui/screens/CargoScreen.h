#pragma once
// The cargo page of the ship menu, two tabs: the hold (how full it is, one
// row per kind of goods, jettisoning one kind or everything as floating cargo
// boxes, with the goods of a story delivery kept on board) and the craft
// materials in store. The content is drawn when the page opens, on a tab
// change and after a jettison. Jettison all looks idle (dimmed, still asking
// when pressed) while it would put nothing into space.
#include <cstdint>
#include <string>
#include <vector>

#include "system/Goods/MarketSource.h"
#include "ui/screens/ShipMenuPage.h"

namespace engine {
class Button;
class Label;
class LayoutGroup;
class ProgressBar;
class TabBar;
}
class CargoPanel;
class ColumnsLayout;
class MaterialPanel;

class CargoScreen : public ShipMenuPage {
public:
    // The tab shown: 0 cargo, 1 materials (kept between openings).
    static inline int32_t View = 0;
    // The cargo list shown, one line per row.
    static inline std::vector<MarketSource> data;

    CargoScreen();
    ~CargoScreen() override;

    engine::TabBar* TabControl = nullptr;
    int32_t cargoSelectedIndex = -1;
    // The goods of the row tapped last.
    std::string cargoSelectedName;
    std::vector<CargoPanel*> panelsCargo;
    std::vector<MaterialPanel*> materialPanels;
    ColumnsLayout* columnLayout = nullptr;
    engine::LayoutGroup* cargoLayout = nullptr;
    engine::LayoutGroup* cargoBarWithLabel = nullptr;
    engine::Label* CargoCountLabel = nullptr;
    engine::ProgressBar* CargoBar = nullptr;
    engine::Button* DropAllCargoBTN = nullptr;

    void backButton_triggeredHandler();
    void onTabChange();
    void Update();
    void SetData(bool rebuild);
    void onCargoSelected(int32_t index);
    void dropCargo_alert_closeHandler(const std::string* chosen);
    void DropAllCargoButton_triggeredHandler();
    void dropAllCargo_alert_closeHandler(const std::string* chosen);
    void Destroy();
    void dispose() override;

protected:
    void buildPage() override;

private:
    std::shared_ptr<ColumnsLayout> newColumns();
    std::string titleKey() const;
};
