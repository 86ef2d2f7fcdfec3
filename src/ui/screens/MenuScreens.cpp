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
// A save page, made with where the games are kept.
template <typename T> MenuScreenFactory menuScreensSaves(const std::shared_ptr<SaveStore>& saves) {
    return [saves] { return std::static_pointer_cast<engine::DisplayObject>(std::make_shared<T>(saves)); };
}
MenuScreenFactory menuScreensSettings(const std::function<void()>& lightingOn) {
    return [lightingOn] { return std::static_pointer_cast<engine::DisplayObject>(std::make_shared<SettingsComboScreen>(lightingOn)); };
}
} // namespace

void MenuScreens::install() {
    // The market list's lines and the mission board's offers live past their pages.
    MarketScreen::KeepLines();
    MissionsScreen::KeepOffers();
}

MenuScreenFactories MenuScreens::titlePages(const std::function<void()>& lightingOn,
                                            const std::shared_ptr<SaveStore>& saves) {
    return {
        {MainMenu::MAIN_SCREEN_ID, menuScreensMake<MainMenuScreen>()},
        {MainMenu::LOAD_SLOTS_SCREEN_ID, menuScreensSaves<SaveSlotsScreen>(saves)},
        {MainMenu::SETTINGS_SCREEN_ID, menuScreensSettings(lightingOn)},
        {MainMenu::SCREEN_GAMEPAD_ID, menuScreensMake<GamePadScreen>()},
        {MainMenu::CREDITS_SCREEN_ID, menuScreensMake<CreditsScreen>()},
        {MainMenu::MODS_SCREEN_ID, menuScreensMake<ModsScreen>()},
        {MainMenu::LOADING_SCREEN_ID, menuScreensMake<LoadingScreen>()},
    };
}

MenuScreenFactories MenuScreens::settingsPages(const std::function<void()>& lightingOn,
                                               const std::shared_ptr<SaveStore>& saves) {
    return {
        {SettingsMenu::SCREEN_SETTINGS_ID, menuScreensMake<SettingsScreen>()},
        {SettingsMenu::SCREEN_SETTINGS_COMBO_ID, menuScreensSettings(lightingOn)},
        {SettingsMenu::SCREEN_MANUAL_SAVES_ID, menuScreensSaves<SaveInGameScreen>(saves)},
        {SettingsMenu::SCREEN_GAMEPAD_ID, menuScreensMake<GamePadScreen>()},
    };
}

MenuScreenFactories MenuScreens::portPages() {
    return {
        {MarketMenu::SCREEN_STATION_ID, menuScreensMake<StationMenu>()},
        {MarketMenu::SCREEN_MARKET_SHOP_ID, menuScreensMake<MarketScreen>()},
        {MarketMenu::SCREEN_BUY_SELL_ID, menuScreensMake<BuySellScreen>()},
        {MarketMenu::SCREEN_MISSIONS_ID, menuScreensMake<MissionsScreen>()},
        {MarketMenu::SCREEN_MISSION_RESULT_ID, menuScreensMake<MissionResultScreen>()},
        {MarketMenu::SCREEN_PAYMENTS_ID, menuScreensMake<FinesBountiesPort>()},
        {MarketMenu::SCREEN_RESCUE_SERVICE_ID, menuScreensMake<RescueAndBlackMarketScreen>()},
        {MarketMenu::SCREEN_DISCOVERIES_ID, menuScreensMake<DiscoveriesPortMenu>()},
        {MarketMenu::SCREEN_BAR_ID, menuScreensMake<BarScreen>()},
        {MarketMenu::SCREEN_OWNSTATION_ID, menuScreensMake<OwnStationScreen>()},
        {MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID, menuScreensMake<ShipsModulesGarage>()},
        {MarketMenu::SCREEN_MODULES_SHOP_ID, menuScreensMake<ModulesShopScreen>()},
        {MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID, menuScreensMake<ModulesAvailableScreen>()},
        {MarketMenu::SCREEN_MODULES_SHOP_BUY_ID, menuScreensMake<BuySellModuleScreen>()},
        {MarketMenu::SCREEN_MODULES_MODULE_INFO_ID, menuScreensMake<ModuleInfoScreen>()},
        {MarketMenu::SCREEN_MODULES_STORAGE_AVAILABLE_ID, menuScreensMake<ModulesStorageScreen>()},
        {MarketMenu::SCREEN_SHIP_SHOP_ID, menuScreensMake<ShipShopScreen>()},
        {MarketMenu::SCREEN_SHIP_SHOP_OVERVIEW_ID, menuScreensMake<ShipShopDetailsScreen>()},
        {MarketMenu::SCREEN_GARAGE_ID, menuScreensMake<GarageScreen>()},
        {MarketMenu::SCREEN_ENGINEER_ID, menuScreensMake<EngineerScreen>()},
        {MarketMenu::SCREEN_REPAIR_ID, menuScreensMake<RepairScreen>()},
    };
}

MenuScreenFactories MenuScreens::shipPages() {
    return {
        {GameMenu::SCREEN_MAIN_ID, menuScreensMake<MainScreen>()},
        {GameMenu::SCREEN_CARGO_ID, menuScreensMake<CargoScreen>()},
        {GameMenu::SCREEN_OBJECTs_ID, menuScreensMake<SystemObjectsScreen>()},
        {GameMenu::SCREEN_MODULES_ID, menuScreensMake<ModulesScreen>()},
        {GameMenu::SCREEN_REPAIR_MODULE_ID, menuScreensMake<RepairModuleScreen>()},
        {GameMenu::SCREEN_FLEET_ID, menuScreensMake<FleetScreen>()},
        {GameMenu::SCREEN_SHIP_MISSIONS_ID, menuScreensMake<MissionsShipScreen>()},
        {GameMenu::SCREEN_INFO_ID, menuScreensMake<ShipInfoScreen>()},
        {GameMenu::SCREEN_RATING_BATTLES_ID, menuScreensMake<RatingBattlesScreen>()},
        {GameMenu::SCREEN_DISCOVERIES_ID, menuScreensMake<DiscoveriesScreen>()},
        {GameMenu::SCREEN_STARS_ID, menuScreensMake<StarsScreen>()},
        {GameMenu::SCREEN_PLANETS_ID, menuScreensMake<PlanetsScreen>()},
        {GameMenu::SCREEN_DISCOVERIES_PLANETS_ID, menuScreensMake<StarPlanetDiscovery>()},
        {GameMenu::SCREEN_PLANET_INFO_ID, menuScreensMake<PlanetInfoScreen>()},
    };
}

MenuScreenFactories MenuScreens::mapPages() {
    return {
        {MapMenu::MAP_MAIN_SCREEN_ID, menuScreensMake<MAP_Screen>()},
        {MapMenu::FILTER_SCREEN_ID, menuScreensMake<MAP_FILTER_SCREEN>()},
        {MapMenu::BOOKMARKS_SCREEN_ID, menuScreensMake<MAP_BookmarksScreen>()},
    };
}

MenuScreenFactories MenuScreens::helpPages() {
    return {
        {HelpMenu::SCREEN_HELP_HEADERS_ID, menuScreensMake<Tutorial2Screen>()},
        {HelpMenu::SCREEN_ACHIVES_ID, menuScreensMake<LeadersAndAchivsScreen>()},
        {HelpMenu::SCREEN_GAME_SERVICES_ID, menuScreensMake<GameServicesScreen>()},
    };
}

std::vector<std::shared_ptr<engine::DisplayObject>> MenuScreens::makeMenuHosts(const std::function<void()>& lightingOn,
                                                                              const std::shared_ptr<SaveStore>& saves) {
    return {std::make_shared<SettingsMenu>(settingsPages(lightingOn, saves)), std::make_shared<HelpMenu>(helpPages()),
            std::make_shared<GameMenu>(shipPages()), std::make_shared<MarketMenu>(portPages()),
            std::make_shared<MapMenu>(mapPages())};
}

std::shared_ptr<engine::DisplayObject> MenuScreens::makeTitleMenu(const std::function<void()>& lightingOn,
                                                                  const std::shared_ptr<SaveStore>& saves) {
    auto menu = std::make_shared<MainMenu>(titlePages(lightingOn, saves));
    // The menu put the theme in force; it goes before the statics it
    // refers to, however the program ends.
    static const bool themeReleasedAtExit = std::atexit([] { MetalWorksMobileTheme::releaseShared(); }) == 0;
    (void)themeReleasedAtExit;
    return menu;
}
