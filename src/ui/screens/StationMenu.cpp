/*
 * Builds the port's root page, whose three buttons lead to the market, to the ship services or out
 * of the port. buildPage makes the buttons from a table of labels and member functions, then
 * publishes the page through _instance, which the destructor withdraws.
 */
#include "ui/screens/StationMenu.h"

#include <memory>

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "base/Platform.h"
#include "ui/MarketMenu.h"
#include "ui/screens/PortScreen.h"

using namespace engine;

StationMenu::StationMenu() : ScreenFrame("StationPanelName") { setHeaderForm(HeaderForm::Empty); }

// Cleared only if it still points here, so a page that has registered itself since keeps its
// place.
StationMenu::~StationMenu() {
    if (_instance == this) _instance = nullptr;
}

void StationMenu::marketButton_triggeredHandler() { go(MarketMenu::SCREEN_MARKET_SHOP_ID); }

void StationMenu::shipShopButton_triggeredHandler() { go(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID); }

void StationMenu::backButton_triggeredHandler() { PortScreen::HidePort(); }

void StationMenu::buildPage() {
    useEdgePaddings();
    setPaddingTop(Platform::_SHIFT_TOP);
    usePageBackground();
    useMiddleColumnLayout();

    addItem(CreateHeader(title(), nullptr, 1));
    // "Market" and "Ships" are shown as written, whatever the language.
    const std::pair<const char*, void (StationMenu::*)()> buttons[] = {
        {"Market", &StationMenu::marketButton_triggeredHandler},
        {"Ships", &StationMenu::shipShopButton_triggeredHandler},
        {nullptr, &StationMenu::backButton_triggeredHandler},
    };
    for (const auto& [label, handler] : buttons) {
        auto b = std::make_shared<Button>();
        // A null label stands for the translated close text; the other two are used literally.
        b->setLabel(label ? std::string(label) : Text("MenuClose"));
        // A local copy for the lambda to capture by value, since the table is gone by the time a
        // button is pressed.
        auto fn = handler;
        b->addEventListener(EventType::TRIGGERED, this, [this, fn](Event&) { (this->*fn)(); });
        addItem(b);
    }
    // Set last, so the page can be found through _instance only once its buttons exist.
    _instance = this;
}
