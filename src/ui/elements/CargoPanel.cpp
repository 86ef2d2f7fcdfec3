/*
 * Shows a count column beside a name and market column, with the colours chosen by the goods'
 * market; the row's index is what a tap sends back.
 */
#include "ui/elements/CargoPanel.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "data/MarketType.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

CargoPanel::CargoPanel(int32_t index, const MarketSource& cargo) {
    _index = index;
    RowLook::UseRowLayout(*this, 3);
    auto countColumn = Tools::CreateRowLayout(1, 3, 10, "left", true);
    auto nameColumn = Tools::CreateRowLayout(2, 3, 3, "left", true);
    addChild(countColumn);
    addChild(nameColumn);

    const MarketType* market = cargo.goods ? cargo.goods->_market : nullptr;
    std::string bg = "BG_ActiveMission";
    uint32_t countColor = TextColorScreens::Green->_color, nameColor = TextColorScreens::Blue->_color;
    // Goods without a record or market look like the Other market. The types are compared by
    // address, so this relies on each market being one shared object.
    if (!market || market == &MarketType::Other) {
        bg = "BG_Purple";
        countColor = TextColorScreens::White->_color;
        nameColor = TextColorScreens::Purple->_color;
    } else if (market == &MarketType::NonLegal) {
        bg = "BG_Purple";
        countColor = TextColorScreens::White->_color;
        // Differs from the case above only in the red name and market line.
        nameColor = TextColorScreens::Red->_color;
    }
    CountHeader = countColumn->addChild(RowLook::MakeLabel(std::to_string(cargo.count), 16, countColor));
    NameHeader = nameColumn->addChild(RowLook::MakeLabel(cargo.name(), 12, nameColor));
    // Stays as an empty label when there is no market, so TypeHeader can be used without a null
    // test.
    TypeHeader = nameColumn->addChild(RowLook::MakeLabel(market ? market->Name() : std::string(), 10, nameColor));
    TypeHeader->setAlpha(1 / 1.4);
    RowLook::SetRowSkin(this, bg, 0.3);
}

CargoPanel::~CargoPanel() = default;

void CargoPanel::OnRowTap() { DispatchRowEvent(Events::CARGO_IN_SCREEN_SELECTED, _index); }

void CargoPanel::ClearFields() { CountHeader = NameHeader = TypeHeader = nullptr; }
