#include "ui/elements/OwnStationTradeRoute.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "data/GoodsType.h"
#include "system/Goods/TradeRouteInfo.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

OwnStationTradeRoute::OwnStationTradeRoute() {
    RowLook::UseRowLayout(*this, 3);
    auto* textCol = addChild(Tools::CreateRowLayout(2, 3, 3, "left", true));
    textCol->setTouchable(false);
    SystemNameHeader = textCol->addChild(Tools::CreateLabel("", 11, TextColorScreens::Blue->_color));
    InfoHeader = textCol->addChild(Tools::CreateLabel("", 10, TextColorScreens::Blue->_color));
    InfoHeader->setAlpha(0.8333333333333334);
    auto bg = Tools::CreateRowSkin("BG_ActiveMission", 0.3);
    imgBg = bg.get();
    setBackgroundSkin(bg);
}

OwnStationTradeRoute::~OwnStationTradeRoute() = default;

void OwnStationTradeRoute::Update(const TradeRouteInfo& route) {
    if (destroyed()) return;
    std::string goods = route.CargoType ? route.CargoType->Name() : std::string();
    if (route.demand == 1.2) goods += " " + Tools::Text("OwnStationLowDemand");
    else if (route.demand == 1.4) goods += " " + Tools::Text("OwnStationHighDemand");
    SystemNameHeader->setText(goods);
    InfoHeader->setText(route.SystemName + " [" + route.StationName + "] " + std::to_string(route.Destionation) + "ly");
}

void OwnStationTradeRoute::ClearFields() {
    beginTouchCoords.reset();
    imgBg = nullptr;
    SystemNameHeader = InfoHeader = nullptr;
}
