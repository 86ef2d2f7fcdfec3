/*
 * Shows a titled page with a close button and a note in place of a missing screen. The title is
 * worked out once in the constructor; the button and the note are added in initialize. The button
 * hides the whole menu host through closeHost.
 */
#include "ui/PlaceholderScreen.h"

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Header.h"
#include "engine/ui/Label.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/VerticalLayout.h"
#include "base/lang.h"

using namespace engine;

PlaceholderScreen::PlaceholderScreen(const std::string& pageId) { setTitle(TitleOf(pageId)); }

std::string PlaceholderScreen::TitleOf(const std::string& pageId) {
    auto it = lang::dic.find("PageTitle_" + pageId);
    if (it != lang::dic.end() && !it->second.empty()) return it->second;
    std::string words = pageId;
    // Only a leading SCREEN_ is cut, so MAP_MAIN_SCREEN_ID loses just its _ID and reads "Map main
    // screen".
    if (words.rfind("SCREEN_", 0) == 0) words.erase(0, 7);
    if (words.size() > 3 && words.compare(words.size() - 3, 3, "_ID") == 0) words.erase(words.size() - 3);
    for (size_t i = 0; i < words.size(); ++i) {
        char& c = words[i];
        if (c == '_') c = ' ';
        else if (i > 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return words;
}

void PlaceholderScreen::initialize() {
    PanelScreen::initialize();
    if (Header* h = header()) {
        // It leaves the menu: a plain button at the right.
        auto close = std::make_shared<Button>();
        close->setLabel(lang::textOr("MenuClose", "Close"));
        close->addEventListener(EventType::TRIGGERED, this, [this](Event&) { closeHost(); });
        h->setRightItems({close});
    }
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::CENTER;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    setLayout(layout);
    auto note = std::make_shared<Label>();
    note->setStyleName(Label::ALTERNATE_STYLE_NAME_DETAIL);
    note->setText(lang::textOr("PageNotBuilt", "This page is not available yet."));
    addItem(note);
}

// Climbs to the nearest navigator and hides its parent. Nothing is removed or freed, so the host
// can be made visible again; outside a navigator the call does nothing.
void PlaceholderScreen::closeHost() {
    for (DisplayObject* p = parent(); p; p = p->parent()) {
        if (dynamic_cast<StackScreenNavigator*>(p)) {
            if (p->parent()) p->parent()->setVisible(false);
            return;
        }
    }
}
