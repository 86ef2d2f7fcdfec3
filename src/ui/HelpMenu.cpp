/*
 * Runs a chain of three pages, headers, achievements and game services, in a navigator made when
 * the host reaches the stage.
 */
#include "ui/HelpMenu.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/ui/StackScreenNavigator.h"
#include "ui/MenuHostBuilder.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;

const std::vector<MenuPage>& HelpMenu::pages() {
    // The middle page links both ways, so going from SCREEN_GAME_SERVICES_ID to the headers takes
    // two steps through SCREEN_ACHIVES_ID.
    static const std::vector<MenuPage> list = {
        {SCREEN_HELP_HEADERS_ID, {SCREEN_ACHIVES_ID}},
        {SCREEN_ACHIVES_ID, {SCREEN_HELP_HEADERS_ID, SCREEN_GAME_SERVICES_ID}},
        {SCREEN_GAME_SERVICES_ID, {SCREEN_ACHIVES_ID}},
    };
    return list;
}

HelpMenu::HelpMenu(MenuScreenFactories pageFactories) : screenFactories(std::move(pageFactories)) {
    // The one theme of the game styles this host and everything in it.
    MetalWorksMobileTheme::shared();
    setBackgroundSkin(std::make_shared<Quad>(100, 30, 0x333D45));
    _instance = this;
    addEventListener(EventType::ADDED_TO_STAGE, this, [this](Event&) { initializeNow(); });
}

HelpMenu::~HelpMenu() {
    // Clears the pointer only if it still names this host, since a replacement may be constructed
    // before this one is destroyed.
    if (_instance == this) _instance = nullptr;
}

void HelpMenu::initialize() {
    LayoutGroup::initialize();
    auto navigator = MenuHostBuilder::buildNavigator(pages(), screenFactories, SCREEN_HELP_HEADERS_ID, 0);
    _navigator = addChild(navigator);
    MenuHostBuilder::keepFitted(*this, *_navigator);
}
