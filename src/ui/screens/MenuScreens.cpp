#include "ui/screens/MenuScreens.h"

#include <cstdlib>
#include <memory>

#include "ui/MainMenu.h"
#include "ui/MarketMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/skin/MetalWorksMobileTheme.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "ui/MapMenu.h"
#include "ui/screens/BarScreen.h"
#include "ui/screens/BuySellModuleScreen.h"
#include "ui/screens/BuySellScreen.h"
#include "ui/screens/CargoScreen.h"
#include "ui/screens/CreditsScreen.h"
#include "ui/screens/DiscoveriesPortMenu.h"
#include "ui/screens/DiscoveriesScreen.h"
#include "ui/screens/EngineerScreen.h"
#include "ui/screens/FinesBountiesPort.h"
#include "ui/screens/FleetScreen.h"
#include "ui/screens/GarageScreen.h"
#include "ui/screens/ModuleInfoScreen.h"
#include "ui/screens/ModulesAvailableScreen.h"
#include "ui/screens/ModulesShopScreen.h"
#include "ui/screens/ModulesStorageScreen.h"
#include "ui/screens/RepairScreen.h"
#include "ui/screens/ShipShopDetailsScreen.h"
#include "ui/screens/ShipShopScreen.h"
#include "ui/screens/ShipsModulesGarage.h"
#include "ui/screens/GamePadScreen.h"
#include "ui/screens/GameServicesScreen.h"
#include "ui/screens/LeadersAndAchivsScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MAP_BookmarksScreen.h"
#include "ui/screens/MAP_FILTER_SCREEN.h"
#include "ui/screens/MAP_Screen.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/MainScreen.h"
#include "ui/screens/MarketScreen.h"
#include "ui/screens/MissionResultScreen.h"
#include "ui/screens/MissionsScreen.h"
#include "ui/screens/MissionsShipScreen.h"
#include "ui/screens/ModsScreen.h"
#include "ui/screens/ModulesScreen.h"
#include "ui/screens/OwnStationScreen.h"
#include "ui/screens/PlanetInfoScreen.h"
#include "ui/screens/RatingBattlesScreen.h"
#include "ui/screens/RepairModuleScreen.h"
#include "ui/screens/RescueAndBlackMarketScreen.h"
#include "ui/screens/SaveInGameScreen.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "ui/screens/SettingsComboScreen.h"
#include "ui/screens/SettingsScreen.h"
#include "ui/screens/ShipInfoScreen.h"
#include "ui/screens/StarPlanetDiscovery.h"
#include "ui/screens/StationMenu.h"
#include "ui/screens/SystemObjectsScreen.h"
#include "ui/screens/TileList.h"
#include "ui/screens/Tutorial2Screen.h"

namespace {
template <typename T> MenuScreenFactory menuScreensMake() {
    return [] { return std::static_pointer_cast<engine::DisplayObject>(std::make_shared<T>()); };
}
void menuScreensPut(MenuScreenFactories& f, const std::string& id, MenuScreenFactory make) {
    if (!f.count(id) || !f[id]) f[id] = std::move(make);
}
} // namespace

void MenuScreens::install() {
    auto& title = MainMenu::screenFactories;
    menuScreensPut(title, MainMenu::MAIN_SCREEN_ID, menuScreensMake<MainMenuScreen>());
    menuScreensPut(title, MainMenu::LOAD_SLOTS_SCREEN_ID, menuScreensMake<SaveSlotsScreen>());
    menuScreensPut(title, MainMenu::SETTINGS_SCREEN_ID, menuScreensMake<SettingsComboScreen>());
    menuScreensPut(title, MainMenu::SCREEN_GAMEPAD_ID, menuScreensMake<GamePadScreen>());
    menuScreensPut(title, MainMenu::CREDITS_SCREEN_ID, menuScreensMake<CreditsScreen>());
    menuScreensPut(title, MainMenu::MODS_SCREEN_ID, menuScreensMake<ModsScreen>());
    menuScreensPut(title, MainMenu::LOADING_SCREEN_ID, menuScreensMake<LoadingScreen>());
    auto& flight = SettingsMenu::screenFactories;
    menuScreensPut(flight, SettingsMenu::SCREEN_SETTINGS_ID, menuScreensMake<SettingsScreen>());
    menuScreensPut(flight, SettingsMenu::SCREEN_SETTINGS_COMBO_ID, menuScreensMake<SettingsComboScreen>());
    menuScreensPut(flight, SettingsMenu::SCREEN_MANUAL_SAVES_ID, menuScreensMake<SaveInGameScreen>());
    menuScreensPut(flight, SettingsMenu::SCREEN_GAMEPAD_ID, menuScreensMake<GamePadScreen>());
    auto& port = MarketMenu::screenFactories;
    MarketScreen::KeepLines();
    MissionsScreen::KeepOffers();
    menuScreensPut(port, MarketMenu::SCREEN_STATION_ID, menuScreensMake<StationMenu>());
    menuScreensPut(port, MarketMenu::SCREEN_MARKET_SHOP_ID, menuScreensMake<MarketScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_BUY_SELL_ID, menuScreensMake<BuySellScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_MISSIONS_ID, menuScreensMake<MissionsScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_MISSION_RESULT_ID, menuScreensMake<MissionResultScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_PAYMENTS_ID, menuScreensMake<FinesBountiesPort>());
    menuScreensPut(port, MarketMenu::SCREEN_RESCUE_SERVICE_ID, menuScreensMake<RescueAndBlackMarketScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_DISCOVERIES_ID, menuScreensMake<DiscoveriesPortMenu>());
    menuScreensPut(port, MarketMenu::SCREEN_BAR_ID, menuScreensMake<BarScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_OWNSTATION_ID, menuScreensMake<OwnStationScreen>());
    auto& ship = GameMenu::screenFactories;
    menuScreensPut(ship, GameMenu::SCREEN_MAIN_ID, menuScreensMake<MainScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_CARGO_ID, menuScreensMake<CargoScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_OBJECTs_ID, menuScreensMake<SystemObjectsScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_MODULES_ID, menuScreensMake<ModulesScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_REPAIR_MODULE_ID, menuScreensMake<RepairModuleScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_FLEET_ID, menuScreensMake<FleetScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_SHIP_MISSIONS_ID, menuScreensMake<MissionsShipScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_INFO_ID, menuScreensMake<ShipInfoScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_RATING_BATTLES_ID, menuScreensMake<RatingBattlesScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_DISCOVERIES_ID, menuScreensMake<DiscoveriesScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_STARS_ID, menuScreensMake<StarsScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_PLANETS_ID, menuScreensMake<PlanetsScreen>());
    menuScreensPut(ship, GameMenu::SCREEN_DISCOVERIES_PLANETS_ID, menuScreensMake<StarPlanetDiscovery>());
    menuScreensPut(ship, GameMenu::SCREEN_PLANET_INFO_ID, menuScreensMake<PlanetInfoScreen>());
    auto& map = MapMenu::screenFactories;
    menuScreensPut(map, MapMenu::MAP_MAIN_SCREEN_ID, menuScreensMake<MAP_Screen>());
    menuScreensPut(map, MapMenu::FILTER_SCREEN_ID, menuScreensMake<MAP_FILTER_SCREEN>());
    menuScreensPut(map, MapMenu::BOOKMARKS_SCREEN_ID, menuScreensMake<MAP_BookmarksScreen>());
    auto& help = HelpMenu::screenFactories;
    menuScreensPut(help, HelpMenu::SCREEN_HELP_HEADERS_ID, menuScreensMake<Tutorial2Screen>());
    menuScreensPut(help, HelpMenu::SCREEN_ACHIVES_ID, menuScreensMake<LeadersAndAchivsScreen>());
    menuScreensPut(help, HelpMenu::SCREEN_GAME_SERVICES_ID, menuScreensMake<GameServicesScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID, menuScreensMake<ShipsModulesGarage>());
    menuScreensPut(port, MarketMenu::SCREEN_MODULES_SHOP_ID, menuScreensMake<ModulesShopScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID, menuScreensMake<ModulesAvailableScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_MODULES_SHOP_BUY_ID, menuScreensMake<BuySellModuleScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_MODULES_MODULE_INFO_ID, menuScreensMake<ModuleInfoScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_MODULES_STORAGE_AVAILABLE_ID, menuScreensMake<ModulesStorageScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_SHIP_SHOP_ID, menuScreensMake<ShipShopScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_SHIP_SHOP_OVERVIEW_ID, menuScreensMake<ShipShopDetailsScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_GARAGE_ID, menuScreensMake<GarageScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_ENGINEER_ID, menuScreensMake<EngineerScreen>());
    menuScreensPut(port, MarketMenu::SCREEN_REPAIR_ID, menuScreensMake<RepairScreen>());
}

std::shared_ptr<engine::DisplayObject> MenuScreens::makeTitleMenu() {
    auto menu = std::make_shared<MainMenu>();
    // The menu put the theme in force; it goes before the statics it
    // refers to, however the program ends.
    static const bool themeReleasedAtExit = std::atexit([] { MetalWorksMobileTheme::releaseShared(); }) == 0;
    (void)themeReleasedAtExit;
    return menu;
}
