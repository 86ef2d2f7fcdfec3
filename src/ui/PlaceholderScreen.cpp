#include "ui/PlaceholderScreen.h"

#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;

PlaceholderScreen::PlaceholderScreen(const std::string& pageId) { setTitle(pageId); }

void PlaceholderScreen::initialize() {
    PanelScreen::initialize();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::CENTER;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    setLayout(layout);
    auto note = std::make_shared<Label>();
    note->setStyleName(Label::ALTERNATE_STYLE_NAME_DETAIL);
    note->setText("This page is not available yet.");
    addItem(note);
}
