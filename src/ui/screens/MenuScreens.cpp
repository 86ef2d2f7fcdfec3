/*
 * Maps page ids to factories that build the pages, one table for each menu host, and builds the
 * hosts from those tables. A table entry holds a closure, so a page comes into being when a host
 * calls its factory, not when the table is filled. The closures carry the screen fits, the save
 * store and the lighting callback to the pages that take them. For the in-game hosts the tables
 * pass through a second wrapper that reserves the top band, while the title menu gets its table as
 * it is. Both host builders return finished objects and keep no state of their own.
 */
#include "ui/screens/MenuScreens.h"

#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>

#include "base/ScreenFit.h"
#include "ui/BoardPlace.h"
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
#include "ui/screens/ScreenFrame.h"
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
// A page, handed the list its parts keep their screen fits in.
template <typename T> std::shared_ptr<engine::DisplayObject> menuScreensPage(std::shared_ptr<T> page,
                                                                            const MenuScreens::Fits& fits) {
    // The test is settled at compile time, so a page type that does not derive from ScreenFrame
    // needs no useScreenFits to compile. The list is handed over after construction, so a page
    // constructor cannot count on having it.
    if constexpr (std::is_base_of_v<ScreenFrame, T>) page->useScreenFits(fits);
    // The pointer is moved out here, so nothing may touch the page after this line.
    return std::static_pointer_cast<engine::DisplayObject>(std::move(page));
}
// Returns a factory without making a page, and two calls of that factory give two separate pages.
// T needs a constructor without arguments.
template <typename T> MenuScreenFactory menuScreensMake(const MenuScreens::Fits& fits) {
    // The fits are captured by value: the factory shares ownership of the list and may outlive the
    // caller's reference. A null list is passed on unchanged.
    return [fits] { return menuScreensPage(std::make_shared<T>(), fits); };
}
// A save page, made with where the games are kept.
template <typename T> MenuScreenFactory menuScreensSaves(const MenuScreens::Fits& fits, const std::shared_ptr<SaveStore>& saves) {
    // Shares ownership of the store too, so the factory can run long after the table was built. T
    // must be constructible from the shared pointer.
    return [fits, saves] { return menuScreensPage(std::make_shared<T>(saves), fits); };
}
// Stands apart from the templates because this page's constructor takes a callback. The title menu
// and the in-game settings host both get the page through here, so a change shows in both.
MenuScreenFactory menuScreensSettings(const MenuScreens::Fits& fits, const std::function<void()>& lightingOn) {
    // The callback is copied into the closure, so whatever it captures must stay valid for as long
    // as a host may still make this page.
    return [fits, lightingOn] { return menuScreensPage(std::make_shared<SettingsComboScreen>(lightingOn), fits); };
}
} // namespace

// Run this before mission offers are first sent, since an offer event dispatched earlier finds no
// keeper listening.
void MenuScreens::install() {
    // The market list's lines and the mission board's offers live past their pages.
    MarketScreen::KeepLines();
    // A repeated call does no harm here: the keeper removes its old listener before it adds the
    // new one.
    MissionsScreen::KeepOffers();
}

// These pages do not get the top band that makeMenuHosts adds to the in-game ones.
// SettingsComboScreen and GamePadScreen also serve the in-game settings host, under that host's
// own ids, so both must work with and without the band.
MenuScreenFactories MenuScreens::titlePages(const Fits& fits, const std::function<void()>& lightingOn,
                                            const std::shared_ptr<SaveStore>& saves) {
    return {
        {MainMenu::MAIN_SCREEN_ID, menuScreensMake<MainMenuScreen>(fits)},
        {MainMenu::LOAD_SLOTS_SCREEN_ID, menuScreensSaves<SaveSlotsScreen>(fits, saves)},
        {MainMenu::SETTINGS_SCREEN_ID, menuScreensSettings(fits, lightingOn)},
        {MainMenu::SCREEN_GAMEPAD_ID, menuScreensMake<GamePadScreen>(fits)},
        {MainMenu::CREDITS_SCREEN_ID, menuScreensMake<CreditsScreen>(fits)},
        {MainMenu::MODS_SCREEN_ID, menuScreensMake<ModsScreen>(fits)},
        {MainMenu::LOADING_SCREEN_ID, menuScreensMake<LoadingScreen>(fits)},
    };
}

// Two ids lead to different settings pages, and just the combo page is given the lighting
// callback. The save page here is SaveInGameScreen, whereas the title menu uses SaveSlotsScreen on
// the same store.
MenuScreenFactories MenuScreens::settingsPages(const Fits& fits, const std::function<void()>& lightingOn,
                                               const std::shared_ptr<SaveStore>& saves) {
    return {
        {SettingsMenu::SCREEN_SETTINGS_ID, menuScreensMake<SettingsScreen>(fits)},
        {SettingsMenu::SCREEN_SETTINGS_COMBO_ID, menuScreensSettings(fits, lightingOn)},
        {SettingsMenu::SCREEN_MANUAL_SAVES_ID, menuScreensSaves<SaveInGameScreen>(fits, saves)},
        {SettingsMenu::SCREEN_GAMEPAD_ID, menuScreensMake<GamePadScreen>(fits)},
    };
}

// Pages of this table move between each other by these ids: the mission result page, for instance,
// returns to SCREEN_MISSIONS_ID. An entry that is dropped therefore also affects the pages that
// lead to it.
MenuScreenFactories MenuScreens::portPages(const Fits& fits) {
    return {
        {MarketMenu::SCREEN_STATION_ID, menuScreensMake<StationMenu>(fits)},
        {MarketMenu::SCREEN_MARKET_SHOP_ID, menuScreensMake<MarketScreen>(fits)},
        {MarketMenu::SCREEN_BUY_SELL_ID, menuScreensMake<BuySellScreen>(fits)},
        {MarketMenu::SCREEN_MISSIONS_ID, menuScreensMake<MissionsScreen>(fits)},
        {MarketMenu::SCREEN_MISSION_RESULT_ID, menuScreensMake<MissionResultScreen>(fits)},
        {MarketMenu::SCREEN_PAYMENTS_ID, menuScreensMake<FinesBountiesPort>(fits)},
        {MarketMenu::SCREEN_RESCUE_SERVICE_ID, menuScreensMake<RescueAndBlackMarketScreen>(fits)},
        {MarketMenu::SCREEN_DISCOVERIES_ID, menuScreensMake<DiscoveriesPortMenu>(fits)},
        {MarketMenu::SCREEN_BAR_ID, menuScreensMake<BarScreen>(fits)},
        {MarketMenu::SCREEN_OWNSTATION_ID, menuScreensMake<OwnStationScreen>(fits)},
        {MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID, menuScreensMake<ShipsModulesGarage>(fits)},
        {MarketMenu::SCREEN_MODULES_SHOP_ID, menuScreensMake<ModulesShopScreen>(fits)},
        {MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID, menuScreensMake<ModulesAvailableScreen>(fits)},
        {MarketMenu::SCREEN_MODULES_SHOP_BUY_ID, menuScreensMake<BuySellModuleScreen>(fits)},
        {MarketMenu::SCREEN_MODULES_MODULE_INFO_ID, menuScreensMake<ModuleInfoScreen>(fits)},
        {MarketMenu::SCREEN_MODULES_STORAGE_AVAILABLE_ID, menuScreensMake<ModulesStorageScreen>(fits)},
        {MarketMenu::SCREEN_SHIP_SHOP_ID, menuScreensMake<ShipShopScreen>(fits)},
        {MarketMenu::SCREEN_SHIP_SHOP_OVERVIEW_ID, menuScreensMake<ShipShopDetailsScreen>(fits)},
        {MarketMenu::SCREEN_GARAGE_ID, menuScreensMake<GarageScreen>(fits)},
        {MarketMenu::SCREEN_ENGINEER_ID, menuScreensMake<EngineerScreen>(fits)},
        {MarketMenu::SCREEN_REPAIR_ID, menuScreensMake<RepairScreen>(fits)},
    };
}

// The discoveries id here opens DiscoveriesScreen, while the port's id of the same name opens
// DiscoveriesPortMenu. Ids belong to their host and are not interchangeable between tables.
MenuScreenFactories MenuScreens::shipPages(const Fits& fits) {
    return {
        {GameMenu::SCREEN_MAIN_ID, menuScreensMake<MainScreen>(fits)},
        {GameMenu::SCREEN_CARGO_ID, menuScreensMake<CargoScreen>(fits)},
        {GameMenu::SCREEN_OBJECTs_ID, menuScreensMake<SystemObjectsScreen>(fits)},
        {GameMenu::SCREEN_MODULES_ID, menuScreensMake<ModulesScreen>(fits)},
        {GameMenu::SCREEN_REPAIR_MODULE_ID, menuScreensMake<RepairModuleScreen>(fits)},
        {GameMenu::SCREEN_FLEET_ID, menuScreensMake<FleetScreen>(fits)},
        {GameMenu::SCREEN_SHIP_MISSIONS_ID, menuScreensMake<MissionsShipScreen>(fits)},
        {GameMenu::SCREEN_INFO_ID, menuScreensMake<ShipInfoScreen>(fits)},
        {GameMenu::SCREEN_RATING_BATTLES_ID, menuScreensMake<RatingBattlesScreen>(fits)},
        {GameMenu::SCREEN_DISCOVERIES_ID, menuScreensMake<DiscoveriesScreen>(fits)},
        {GameMenu::SCREEN_STARS_ID, menuScreensMake<StarsScreen>(fits)},
        {GameMenu::SCREEN_PLANETS_ID, menuScreensMake<PlanetsScreen>(fits)},
        {GameMenu::SCREEN_DISCOVERIES_PLANETS_ID, menuScreensMake<StarPlanetDiscovery>(fits)},
        {GameMenu::SCREEN_PLANET_INFO_ID, menuScreensMake<PlanetInfoScreen>(fits)},
    };
}

// All three pages take nothing but the fits, so the plain factory is enough.
MenuScreenFactories MenuScreens::mapPages(const Fits& fits) {
    return {
        {MapMenu::MAP_MAIN_SCREEN_ID, menuScreensMake<MAP_Screen>(fits)},
        {MapMenu::FILTER_SCREEN_ID, menuScreensMake<MAP_FILTER_SCREEN>(fits)},
        {MapMenu::BOOKMARKS_SCREEN_ID, menuScreensMake<MAP_BookmarksScreen>(fits)},
    };
}

// A page added here needs no further step for the top band, because makeMenuHosts wraps the whole
// table.
MenuScreenFactories MenuScreens::helpPages(const Fits& fits) {
    return {
        {HelpMenu::SCREEN_HELP_HEADERS_ID, menuScreensMake<Tutorial2Screen>(fits)},
        {HelpMenu::SCREEN_ACHIVES_ID, menuScreensMake<LeadersAndAchivsScreen>(fits)},
        {HelpMenu::SCREEN_GAME_SERVICES_ID, menuScreensMake<GameServicesScreen>(fits)},
    };
}

// The order of the returned list is the stacking order, so a host moved within it changes which
// one lies on top: settings first at the bottom, the map last at the top.
std::vector<std::shared_ptr<engine::DisplayObject>> MenuScreens::makeMenuHosts(const Fits& fits,
                                                                             const std::function<void()>& lightingOn,
                                                                             const std::shared_ptr<SaveStore>& saves) {
    // Every page in the game keeps the dialog board's band at its top.
    auto inGame = [](MenuScreenFactories pages) {
        // Binding by reference makes the assignment below replace the factory inside the table. An
        // empty factory is left empty, because a wrapper around it would test as set and then fail
        // when called. The old factory is moved into the closure before the assignment overwrites
        // it.
        for (auto& [id, make] : pages)
            if (make)
                make = [make = std::move(make)] {
                    // The band is set after the page is built and before the host receives it. A
                    // null page, or one that is no ScreenFrame, makes the cast give null and goes
                    // through untouched.
                    auto page = make();
                    if (auto* frame = dynamic_cast<ScreenFrame*>(page.get())) frame->keepTopBand(BoardPlace::PAGE_BAND);
                    return page;
                };
        return pages;
    };
    // The tables are temporaries made for this call, so changing the factories in place affects no
    // other host and no later call.
    return {std::make_shared<SettingsMenu>(inGame(settingsPages(fits, lightingOn, saves))),
            std::make_shared<HelpMenu>(inGame(helpPages(fits))), std::make_shared<GameMenu>(inGame(shipPages(fits))),
            std::make_shared<MarketMenu>(inGame(portPages(fits))), std::make_shared<MapMenu>(inGame(mapPages(fits)))};
}

std::shared_ptr<engine::DisplayObject> MenuScreens::makeTitleMenu(const Fits& fits, const std::function<void()>& lightingOn,
                                                                  const std::shared_ptr<SaveStore>& saves) {
    // The menu must be made before the exit handler below is registered. Exit handlers and
    // destructors of statics run in reverse order, so statics completed while the menu is being
    // made are still alive when the theme is released. The function-local static registers the
    // handler once, however many title menus are made.
    auto menu = std::make_shared<MainMenu>(titlePages(fits, lightingOn, saves));
    // The menu put the theme in force; it goes before the statics it
    // refers to, however the program ends.
    static const bool themeReleasedAtExit = std::atexit([] { MetalWorksMobileTheme::releaseShared(); }) == 0;
    (void)themeReleasedAtExit;
    return menu;
}
