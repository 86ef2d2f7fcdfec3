#include "ui/PlaceholderScreen.h"

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Header.h"
#include "engine/ui/Label.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/VerticalLayout.h"
#include "base/lang.h"

using namespace engine;

PlaceholderScreen::PlaceholderScreen(const std::string& pageId) { setTitle(pageId); }

void PlaceholderScreen::initialize() {
    PanelScreen::initialize();
    if (Header* h = header()) {
        auto close = std::make_shared<Button>();
        close->setStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON);
        close->setLabel(lang::textOr("MenuClose", "Close"));
        close->addEventListener(EventType::TRIGGERED, this, [this](Event&) { closeHost(); });
        h->setLeftItems({close});
    }
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::CENTER;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    setLayout(layout);
    auto note = std::make_shared<Label>();
    note->setStyleName(Label::ALTERNATE_STYLE_NAME_DETAIL);
    note->setText("This page is not available yet.");
    addItem(note);
}

void PlaceholderScreen::closeHost() {
    for (DisplayObject* p = parent(); p; p = p->parent()) {
        if (dynamic_cast<StackScreenNavigator*>(p)) {
            if (p->parent()) p->parent()->setVisible(false);
            return;
        }
    }
}
