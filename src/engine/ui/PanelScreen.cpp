/*
 * Adds a header to a scrolling container, reports the header's height as the top chrome and keeps
 * it in front of the body.
 */
#include "engine/ui/PanelScreen.h"

#include "engine/ui/Header.h"

namespace engine {

PanelScreen::PanelScreen() = default;
PanelScreen::~PanelScreen() = default;

void PanelScreen::initialize() {
    ScrollContainer::initialize();
    auto h = headerFactory_ ? headerFactory_() : std::make_shared<Header>();
    h->setStyleName(DEFAULT_CHILD_STYLE_NAME_HEADER);
    h->setTitle(title_);
    header_ = addChild(h);
}

Header* PanelScreen::header() {
    initializeNow();
    return header_;
}

void PanelScreen::setTitle(std::string t) {
    title_ = std::move(t);
    if (header_) header_->setTitle(title_);
}

double PanelScreen::chromeTop() {
    if (!header_) return 0;
    // An unset width is NaN, which never equals itself; the actual width is used then. The header
    // is validated at that width so that its height is current when read.
    header_->setWidth(explicitWidth() == explicitWidth() ? explicitWidth() : actualWidth());
    header_->validate();
    return header_->actualHeight();
}

void PanelScreen::layoutChrome() {
    if (!header_) return;
    header_->setWidth(actualWidth());
    header_->setPosition(0, 0);
    header_->validate();
    // Above the scrolled body.
    setChildIndex(header_, numChildren() - 1);
}

} // namespace engine
