/*
 * Hosts the map pages in a single navigator. Construction sets the look and waits for the stage;
 * reaching it runs initialize, which turns the page table and the factories into a navigator and
 * keeps that fitted to the screen.
 */
#include "ui/MapMenu.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/ui/StackScreenNavigator.h"
#include "ui/MenuHostBuilder.h"

using namespace engine;

const std::vector<MenuPage>& MapMenu::pages() {
    static const std::vector<MenuPage> list = {
        {MAP_MAIN_SCREEN_ID, {BOOKMARKS_SCREEN_ID, FILTER_SCREEN_ID}},
        {FILTER_SCREEN_ID, {BOOKMARKS_SCREEN_ID, MAP_MAIN_SCREEN_ID}},
        {BOOKMARKS_SCREEN_ID, {MAP_MAIN_SCREEN_ID, FILTER_SCREEN_ID}},
    };
    return list;
}

MapMenu::MapMenu(MenuScreenFactories pageFactories) : screenFactories(std::move(pageFactories)) {
    setBackgroundSkin(std::make_shared<Quad>(100, 30, 0x333D45));
    setAlpha(0.9);
    _instance = this;
    addEventListener(EventType::ADDED_TO_STAGE, this, [this](Event&) { initializeNow(); });
}

MapMenu::~MapMenu() {
    // A newer host may already have taken the pointer, and then it must stay.
    if (_instance == this) _instance = nullptr;
}

void MapMenu::initialize() {
    LayoutGroup::initialize();
    auto navigator = MenuHostBuilder::buildNavigator(pages(), screenFactories, MAP_MAIN_SCREEN_ID, 0);
    _navigator = addChild(navigator);
    MenuHostBuilder::keepFitted(*this, *_navigator);
}
