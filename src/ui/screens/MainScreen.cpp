#include "ui/screens/MainScreen.h"

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/GameMenu.h"

using namespace engine;

MainScreen::MainScreen() : ShipMenuPage("SystemPanelName") { setHeaderForm(HeaderForm::Hidden); }

MainScreen::~MainScreen() {
    if (_instance == this) _instance = nullptr;
}

void MainScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    layout->gap = 10;
    layout->setPadding(30);
    setLayout(layout);
    const struct {
        const char* key;
        void (MainScreen::*handler)();
    } entries[] = {
        {"MenuDiscoveries", &MainScreen::discoveriesButton_triggeredHandler},
        {"MenuStatistic", &MainScreen::statisticButton_triggeredHandler},
        {"MenuSettings", &MainScreen::settingsButton_triggeredHandler},
        {"MenuClose", &MainScreen::backButton_triggeredHandler},
    };
    for (const auto& e : entries) {
        auto button = std::make_shared<Button>();
        button->setLabel(Text(e.key));
        button->setHorizontalAlign(HorizontalAlign::LEFT);
        auto handler = e.handler;
        button->addEventListener(EventType::TRIGGERED, this, [this, handler](Event&) { (this->*handler)(); });
        addItem(button);
    }
    _instance = this;
}

void MainScreen::discoveriesButton_triggeredHandler() { go(GameMenu::SCREEN_DISCOVERIES_ID); }

void MainScreen::statisticButton_triggeredHandler() { go(GameMenu::SCREEN_STATISTICS_ID); }

void MainScreen::settingsButton_triggeredHandler() { go(GameMenu::SCREEN_Settings_ID); }

void MainScreen::backButton_triggeredHandler() {
    if (GameMenu::_instance) GameMenu::_instance->setVisible(false);
}
