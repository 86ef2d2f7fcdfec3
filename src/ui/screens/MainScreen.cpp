/*
 * Gives the ship menu's root page four entries: three pass a page id to go(), while the close
 * entry hides the whole GameMenu and leaves the page where it is.
 */
#include "ui/screens/MainScreen.h"

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/GameMenu.h"

using namespace engine;

MainScreen::MainScreen() : ShipMenuPage("SystemPanelName") { setHeaderForm(HeaderForm::Title); }

MainScreen::~MainScreen() {
    // A newer page may have taken _instance already, so an older page being destroyed must not
    // clear a pointer that is no longer its own.
    if (_instance == this) _instance = nullptr;
}

void MainScreen::buildPage() {
    useEdgePaddings();
    useButtonList({
        {"MenuDiscoveries", [this] { discoveriesButton_triggeredHandler(); }},
        {"MenuStatistic", [this] { statisticButton_triggeredHandler(); }},
        {"MenuSettings", [this] { settingsButton_triggeredHandler(); }},
        {"MenuClose", [this] { backButton_triggeredHandler(); }},
    });
    _instance = this;
}

void MainScreen::discoveriesButton_triggeredHandler() { go(GameMenu::SCREEN_DISCOVERIES_ID); }

void MainScreen::statisticButton_triggeredHandler() { go(GameMenu::SCREEN_STATISTICS_ID); }

void MainScreen::settingsButton_triggeredHandler() { go(GameMenu::SCREEN_Settings_ID); }

void MainScreen::backButton_triggeredHandler() {
    if (GameMenu::_instance) GameMenu::_instance->setVisible(false);
}
