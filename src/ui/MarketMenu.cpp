/*
 * Hosts the station pages in a single navigator that opens on the station page. The table in
 * pages() decides which page can lead to which, and the factories given to the constructor decide
 * how each is made. The constructor only prepares the host; the navigator is built in initialize,
 * once the host is on the stage. The newest host is also reachable through a static pointer, which
 * the constructor sets and the destructor clears.
 */
#include "ui/MarketMenu.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/ui/StackScreenNavigator.h"
#include "ui/MenuHostBuilder.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;

const std::vector<MenuPage>& MarketMenu::pages() {
    // A page can only push the ids in its own row: SCREEN_MISSION_RESULT_ID lists just
    // SCREEN_MISSIONS_ID, so returning to the station takes two pushes. Each target needs a row of
    // its own, because buildNavigator registers only the pages listed here.
    static const std::vector<MenuPage> list = {
        {SCREEN_STATION_ID, {SCREEN_MARKET_SHOP_ID, SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_REPAIR_ID, SCREEN_DISCOVERIES_ID, SCREEN_BAR_ID, SCREEN_MISSIONS_ID, SCREEN_PAYMENTS_ID, SCREEN_OWNSTATION_ID}},
        {SCREEN_SHIP_MODULES_GARAGE_ID, {SCREEN_STATION_ID, SCREEN_SHIP_SHOP_ID, SCREEN_MODULES_SHOP_ID, SCREEN_GARAGE_ID, SCREEN_ENGINEER_ID, SCREEN_RESCUE_SERVICE_ID}},
        {SCREEN_MISSIONS_ID, {SCREEN_STATION_ID, SCREEN_MISSION_RESULT_ID}},
        {SCREEN_MISSION_RESULT_ID, {SCREEN_MISSIONS_ID}},
        {SCREEN_OWNSTATION_ID, {SCREEN_STATION_ID}},
        {SCREEN_MARKET_SHOP_ID, {SCREEN_BUY_SELL_ID, SCREEN_STATION_ID}},
        {SCREEN_BUY_SELL_ID, {SCREEN_MARKET_SHOP_ID, SCREEN_STATION_ID}},
        {SCREEN_SHIP_SHOP_ID, {SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID, SCREEN_SHIP_SHOP_OVERVIEW_ID}},
        {SCREEN_SHIP_SHOP_OVERVIEW_ID, {SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID, SCREEN_SHIP_SHOP_ID}},
        {SCREEN_GARAGE_ID, {SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID}},
        {SCREEN_ENGINEER_ID, {SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID}},
        {SCREEN_MODULES_SHOP_ID, {SCREEN_STATION_ID, SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_MODULES_SHOP_AVAILABLE_ID}},
        {SCREEN_MODULES_SHOP_AVAILABLE_ID, {SCREEN_MODULES_SHOP_ID, SCREEN_MODULES_SHOP_BUY_ID, SCREEN_MODULES_STORAGE_AVAILABLE_ID, SCREEN_MODULES_MODULE_INFO_ID}},
        {SCREEN_MODULES_STORAGE_AVAILABLE_ID, {SCREEN_MODULES_SHOP_AVAILABLE_ID, SCREEN_MODULES_SHOP_ID}},
        {SCREEN_MODULES_SHOP_BUY_ID, {SCREEN_MODULES_SHOP_AVAILABLE_ID, SCREEN_MODULES_SHOP_ID}},
        {SCREEN_MODULES_MODULE_INFO_ID, {SCREEN_MODULES_SHOP_AVAILABLE_ID}},
        {SCREEN_REPAIR_ID, {SCREEN_STATION_ID}},
        {SCREEN_DISCOVERIES_ID, {SCREEN_STATION_ID}},
        {SCREEN_BAR_ID, {SCREEN_STATION_ID}},
        {SCREEN_RESCUE_SERVICE_ID, {SCREEN_SHIP_MODULES_GARAGE_ID, SCREEN_STATION_ID}},
        {SCREEN_PAYMENTS_ID, {SCREEN_STATION_ID}},
    };
    return list;
}

MarketMenu::MarketMenu(MenuScreenFactories pageFactories) : screenFactories(std::move(pageFactories)) {
    // The one theme of the game styles this host and everything in it.
    MetalWorksMobileTheme::shared();
    setBackgroundSkin(std::make_shared<Quad>(100, 30, 0x333D45));
    _instance = this;
    addEventListener(EventType::ADDED_TO_STAGE, this, [this](Event&) { initializeNow(); });
}

MarketMenu::~MarketMenu() {
    // Without this, portHandOver() could point into a freed host; a newer host's pointer is left
    // alone.
    if (_instance == this) _instance = nullptr;
}

void MarketMenu::initialize() {
    LayoutGroup::initialize();
    // The factories are copied here, so later changes to screenFactories do not reach this
    // navigator.
    auto navigator = MenuHostBuilder::buildNavigator(pages(), screenFactories, SCREEN_STATION_ID, 0);
    _navigator = addChild(navigator);
    MenuHostBuilder::keepFitted(*this, *_navigator);
}
