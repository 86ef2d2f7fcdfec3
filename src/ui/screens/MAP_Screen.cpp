/*
 * Makes a map menu page with a back button and no items, and publishes it through _instance.
 */
#include "ui/screens/MAP_Screen.h"

#include "ui/keyboard/SoftKeyboard.h"

MAP_Screen::MAP_Screen() : ShipMenuPage() {
    setTitle("Map Menu");
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
    _instance = this;
}

MAP_Screen::~MAP_Screen() {
    // A page made later may have taken _instance over.
    if (_instance == this) _instance = nullptr;
}

void MAP_Screen::buildPage() {
    useEdgePaddings();
    useColumnLayout(10, 10);
}

void MAP_Screen::backButton_triggeredHandler() {
    if (SoftKeyboardNow()) SoftKeyboardNow()->setVisible(false);
    PlayButton();
    hideMapMenu();
}
