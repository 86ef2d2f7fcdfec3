#include "ui/screens/MenuScreens.h"

#include <cstdlib>
#include <memory>

#include "base/GameGlobals.h"
#include "ui/MainMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/skin/MetalWorksMobileTheme.h"
#include "ui/screens/CreditsScreen.h"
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
