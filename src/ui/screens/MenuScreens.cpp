#include "ui/screens/MenuScreens.h"

#include <cstdlib>
#include <memory>

#include "base/GameGlobals.h"
#include "ui/MainMenu.h"
#include "ui/MarketMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/skin/MetalWorksMobileTheme.h"
#include "ui/screens/BuySellModuleScreen.h"
#include "ui/screens/CreditsScreen.h"
#include "ui/screens/EngineerScreen.h"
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
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/ModsScreen.h"
#include "ui/screens/SaveInGameScreen.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "ui/screens/SettingsComboScreen.h"
#include "ui/screens/SettingsScreen.h"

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
    if (!GameGlobals::makeTitleMenu)
        GameGlobals::makeTitleMenu = [] {
            auto menu = std::make_shared<MainMenu>();
            // The menu put the theme in force; it goes before the statics it
            // refers to, however the program ends.
            static const bool themeReleasedAtExit = std::atexit([] { MetalWorksMobileTheme::releaseShared(); }) == 0;
            (void)themeReleasedAtExit;
            return std::static_pointer_cast<engine::DisplayObject>(menu);
        };
}
