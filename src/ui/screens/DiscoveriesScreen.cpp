/*
 * Ties the five buttons of one ship-menu page to navigation: buildPage pairs each button name with
 * a lambda, and each lambda calls a handler that does nothing but go to a fixed screen id. The
 * page keeps no state of its own, so a new destination needs only a pair and a handler.
 */
#include "ui/screens/DiscoveriesScreen.h"

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/GameMenu.h"

using namespace engine;

DiscoveriesScreen::DiscoveriesScreen() : ShipMenuPage("MenuDiscoveries") { setHeaderForm(HeaderForm::Title); }

DiscoveriesScreen::~DiscoveriesScreen() = default;

void DiscoveriesScreen::buildPage() {
    useButtonList({
        {"MenuStars", [this] { starsButton_triggeredHandler(); }},
        {"MenuPlanets", [this] { planetsButton_triggeredHandler(); }},
        {"MenuBiological", [this] { backButton_triggeredHandler(); }},
        {"MenuAnomalies", [this] { backButton_triggeredHandler(); }},
        {"MenuReturn", [this] { backButton_triggeredHandler(); }},
    });
}

void DiscoveriesScreen::starsButton_triggeredHandler() { go(GameMenu::SCREEN_STARS_ID); }

void DiscoveriesScreen::planetsButton_triggeredHandler() { go(GameMenu::SCREEN_PLANETS_ID); }

void DiscoveriesScreen::backButton_triggeredHandler() { go(GameMenu::SCREEN_MAIN_ID); }
