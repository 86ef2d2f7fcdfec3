/*
 * Hosts the title pages in one stack navigator, built from the pages() table and the factories
 * given to the constructor. The navigator does not exist until the host is added to the stage,
 * when initializeNow() leads to initialize(). From then on each finished transition goes out on
 * the bus through onComplete().
 */
#include "ui/MainMenu.h"

#include "engine/display/Quad.h"
#include "engine/events/Event.h"
#include "engine/events/Bus.h"
#include "engine/ui/StackScreenNavigator.h"
#include "system/Events.h"
#include "ui/MenuHostBuilder.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;

const std::vector<MenuPage>& MainMenu::pages() {
    // Built on the first call and returned by reference after that; the loading page has an empty
    // list, so it pushes no other page.
    static const std::vector<MenuPage> list = {
        {MAIN_SCREEN_ID, {SETTINGS_SCREEN_ID, LOAD_SLOTS_SCREEN_ID, CREDITS_SCREEN_ID, MODS_SCREEN_ID}},
        {LOAD_SLOTS_SCREEN_ID, {MAIN_SCREEN_ID, LOADING_SCREEN_ID}},
        {MODS_SCREEN_ID, {MAIN_SCREEN_ID}},
        {SETTINGS_SCREEN_ID, {MAIN_SCREEN_ID, SCREEN_GAMEPAD_ID}},
        {SCREEN_GAMEPAD_ID, {SETTINGS_SCREEN_ID}},
        {CREDITS_SCREEN_ID, {MAIN_SCREEN_ID}},
        {LOADING_SCREEN_ID, {}},
    };
    return list;
}

MainMenu::MainMenu(MenuScreenFactories pageFactories) : screenFactories(std::move(pageFactories)) {
    // The one theme of the game styles this host and everything in it.
    MetalWorksMobileTheme::shared();
    setAlpha(0.9);
    _instance = this;
    addEventListener(EventType::ADDED_TO_STAGE, this, [this](Event&) { initializeNow(); });
}

MainMenu::~MainMenu() {
    // A newer host may have replaced this one in _instance, and its pointer must survive this
    // destructor.
    if (_instance == this) _instance = nullptr;
}

void MainMenu::initialize() {
    LayoutGroup::initialize();
    auto navigator = MenuHostBuilder::buildNavigator(pages(), screenFactories, MAIN_SCREEN_ID, StackScreenNavigator::DEFAULT_TRANSITION_DURATION);
    _navigator = addChild(navigator);
    MenuHostBuilder::keepFitted(*this, *_navigator);
    _navigator->addEventListener(StackScreenNavigator::TRANSITION_COMPLETE, this, [this](Event&) { onComplete(); });
}

void MainMenu::onComplete() { Bus::get().dispatchEventWith(Events::MENU_SWIPE_END, true); }
