#include "ui/screens/DiscoveriesScreen.h"

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/GameMenu.h"

using namespace engine;

DiscoveriesScreen::DiscoveriesScreen() : ShipMenuPage("MenuDiscoveries") { setHeaderForm(HeaderForm::Hidden); }

DiscoveriesScreen::~DiscoveriesScreen() = default;

void DiscoveriesScreen::buildPage() {
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    layout->gap = 10;
    layout->setPadding(30);
    setLayout(layout);
    const struct {
        const char* key;
        void (DiscoveriesScreen::*handler)();
    } entries[] = {
        {"MenuStars", &DiscoveriesScreen::starsButton_triggeredHandler},
        {"MenuPlanets", &DiscoveriesScreen::planetsButton_triggeredHandler},
        {"MenuBiological", &DiscoveriesScreen::backButton_triggeredHandler},
        {"MenuAnomalies", &DiscoveriesScreen::backButton_triggeredHandler},
        {"MenuReturn", &DiscoveriesScreen::backButton_triggeredHandler},
    };
    for (const auto& e : entries) {
        auto button = std::make_shared<Button>();
        button->setLabel(Text(e.key));
        button->setHorizontalAlign(HorizontalAlign::LEFT);
        auto handler = e.handler;
        button->addEventListener(EventType::TRIGGERED, this, [this, handler](Event&) { (this->*handler)(); });
        addItem(button);
    }
}

void DiscoveriesScreen::starsButton_triggeredHandler() { go(GameMenu::SCREEN_STARS_ID); }

void DiscoveriesScreen::planetsButton_triggeredHandler() { go(GameMenu::SCREEN_PLANETS_ID); }

void DiscoveriesScreen::backButton_triggeredHandler() { go(GameMenu::SCREEN_MAIN_ID); }
