/*
 * Hosts the settings pages in one navigator, built from the page table and the factories given to
 * the constructor. Reaching the stage triggers initializeNow, and initialize then creates the
 * navigator, so changes to screenFactories must come before that.
 */
#include "ui/SettingsMenu.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/ui/StackScreenNavigator.h"
#include "ui/MenuHostBuilder.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;

// The table is built on the first call and shared by later ones.
const std::vector<MenuPage>& SettingsMenu::pages() {
    static const std::vector<MenuPage> list = {
        {SCREEN_SETTINGS_ID, {SCREEN_SETTINGS_COMBO_ID, SCREEN_MANUAL_SAVES_ID}},
        {SCREEN_SETTINGS_COMBO_ID, {SCREEN_SETTINGS_ID, SCREEN_MANUAL_SAVES_ID, SCREEN_GAMEPAD_ID}},
        {SCREEN_MANUAL_SAVES_ID, {SCREEN_SETTINGS_ID, SCREEN_SETTINGS_COMBO_ID}},
        {SCREEN_GAMEPAD_ID, {SCREEN_SETTINGS_COMBO_ID}},
    };
    return list;
}

SettingsMenu::SettingsMenu(MenuScreenFactories pageFactories) : screenFactories(std::move(pageFactories)) {
    // The one theme of the game styles this host and everything in it.
    MetalWorksMobileTheme::shared();
    setBackgroundSkin(std::make_shared<Quad>(100, 30, 0x333D45));
    _instance = this;
    addEventListener(EventType::ADDED_TO_STAGE, this, [this](Event&) { initializeNow(); });
}

SettingsMenu::~SettingsMenu() {
    // Cleared only by the host it points to, so freeing an older host leaves a newer one
    // registered.
    if (_instance == this) _instance = nullptr;
}

void SettingsMenu::initialize() {
    LayoutGroup::initialize();
    auto navigator = MenuHostBuilder::buildNavigator(pages(), screenFactories, SCREEN_SETTINGS_ID, 0);
    _navigator = addChild(navigator);
    MenuHostBuilder::keepFitted(*this, *_navigator);
}
