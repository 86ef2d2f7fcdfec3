/*
 * Sets up an almost empty menu page whose close button hides the whole settings menu, and
 * publishes the live page through _instance.
 */
#include "ui/screens/SettingsScreen.h"

#include "engine/ui/VerticalLayout.h"
#include "ui/SettingsMenu.h"

SettingsScreen::SettingsScreen() : ScreenFrame("SettingsHeader") {
    setHeaderForm(HeaderForm::Close, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
    _instance = this;
}

SettingsScreen::~SettingsScreen() {
    // Another page may have taken over _instance since this one was built; clearing it unchecked
    // would lose that page.
    if (_instance == this) _instance = nullptr;
}

void SettingsScreen::buildPage() {
    useEdgePaddings(false);
    auto layout = std::make_shared<engine::VerticalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    layout->verticalAlign = engine::VerticalAlign::JUSTIFY;
    layout->gap = 10;
    layout->paddingTop = 10;
    setLayout(layout);
}

void SettingsScreen::closeButton_triggeredHandler() {
    if (SettingsMenu::_instance) SettingsMenu::_instance->setVisible(false);
}
