/*
 * Hosts the ship menu's pages in one navigator, built from a fixed table of which page leads to
 * which. The constructor sets only the theme, background and instance pointer; the navigator waits
 * for the stage, so navigator() is null until then.
 */
#include "ui/GameMenu.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/ui/StackScreenNavigator.h"
#include "ui/MenuHostBuilder.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;

const std::vector<MenuPage>& GameMenu::pages() {
    // Built on the first call and shared by later ones. A page can push just the ids in its own
    // row: SCREEN_STARS_ID leads to SCREEN_DISCOVERIES_ID, and from there to SCREEN_MAIN_ID.
    static const std::vector<MenuPage> list = {
        {SCREEN_MAIN_ID, {SCREEN_DISCOVERIES_ID, SCREEN_CARGO_ID, SCREEN_OBJECTs_ID, SCREEN_MODULES_ID, SCREEN_SHIP_MISSIONS_ID, SCREEN_PLANET_INFO_ID, SCREEN_REPAIR_MODULE_ID, SCREEN_INFO_ID, SCREEN_FLEET_ID}},
        {SCREEN_PLANET_INFO_ID, {SCREEN_MAIN_ID}},
        {SCREEN_REPAIR_MODULE_ID, {SCREEN_MAIN_ID}},
        {SCREEN_FLEET_ID, {SCREEN_MAIN_ID}},
        {SCREEN_DISCOVERIES_ID, {SCREEN_MAIN_ID, SCREEN_STARS_ID, SCREEN_PLANETS_ID}},
        {SCREEN_STARS_ID, {SCREEN_DISCOVERIES_ID}},
        {SCREEN_PLANETS_ID, {SCREEN_DISCOVERIES_ID}},
        {SCREEN_CARGO_ID, {SCREEN_MAIN_ID}},
        {SCREEN_OBJECTs_ID, {SCREEN_MAIN_ID}},
        {SCREEN_MODULES_ID, {SCREEN_MAIN_ID}},
        {SCREEN_SHIP_MISSIONS_ID, {SCREEN_MAIN_ID}},
        {SCREEN_INFO_ID, {SCREEN_MAIN_ID, SCREEN_DISCOVERIES_PLANETS_ID, SCREEN_RATING_BATTLES_ID}},
        {SCREEN_DISCOVERIES_PLANETS_ID, {SCREEN_INFO_ID}},
        {SCREEN_RATING_BATTLES_ID, {SCREEN_INFO_ID, SCREEN_MAIN_ID}},
    };
    return list;
}

GameMenu::GameMenu(MenuScreenFactories pageFactories) : screenFactories(std::move(pageFactories)) {
    // The one theme of the game styles this host and everything in it.
    MetalWorksMobileTheme::shared();
    setBackgroundSkin(std::make_shared<Quad>(100, 30, 0x333D45));
    _instance = this;
    addEventListener(EventType::ADDED_TO_STAGE, this, [this](Event&) { initializeNow(); });
}

GameMenu::~GameMenu() {
    // A newer host may have taken _instance already; clearing it unconditionally would lose that
    // one.
    if (_instance == this) _instance = nullptr;
}

void GameMenu::initialize() {
    Screen::initialize();
    auto navigator = MenuHostBuilder::buildNavigator(pages(), screenFactories, SCREEN_MAIN_ID, 0);
    // The host's child list takes the navigator; _navigator is a plain pointer to it and owns
    // nothing.
    _navigator = addChild(navigator);
    MenuHostBuilder::keepFitted(*this, *_navigator);
}
