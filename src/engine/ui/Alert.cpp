/*
 * Builds a message box from a header, a label and a button group, and sizes it anew in each draw.
 * Setters keep their values in fields, so they work before initialize has made the parts;
 * afterwards the title, message, button data and text format are also passed straight on. A
 * button's TRIGGERED event becomes the close event, after which the alert removes and disposes
 * itself. The message label has one of two parents, the alert or a scroll container, and
 * scrollMessage moves it between them while draw is measuring.
 */
#include "engine/ui/Alert.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/display/Stage.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Header.h"
#include "engine/ui/LayoutTypes.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

Alert::Alert() = default;
Alert::~Alert() = default;

Alert* Alert::show(const std::string& message, const std::string& title, std::shared_ptr<ArrayCollection> buttons,
                   std::shared_ptr<DisplayObject> icon, bool isModal, bool isCentered) {
    auto a = std::make_shared<Alert>();
    a->setTitle(title);
    a->setMessage(message);
    a->setButtonsDataProvider(std::move(buttons));
    if (icon) a->setIcon(std::move(icon));
    return static_cast<Alert*>(PopUpManager::addPopUp(a, isModal, isCentered));
}

void Alert::initialize() {
    auto h = std::make_shared<Header>();
    h->setStyleName(DEFAULT_CHILD_STYLE_NAME_HEADER);
    h->setTitle(title_);
    header_ = addChild(h);
    auto m = std::make_shared<Label>();
    m->setStyleName(DEFAULT_CHILD_STYLE_NAME_MESSAGE);
    m->setWordWrap(true);
    m->setText(messageText_);
    message_ = addChild(m);
    if (fontStyles_) message_->setFontStyles(*fontStyles_);
    auto g = std::make_shared<ButtonGroup>();
    g->setStyleName(DEFAULT_CHILD_STYLE_NAME_BUTTON_GROUP);
    buttons_ = addChild(g);
    if (buttonData_) buttons_->setDataProvider(buttonData_);
    buttons_->addEventListener(EventType::TRIGGERED, this, [this](Event& e) {
        // A close listener may drop the last shared pointer to the alert; this one keeps the
        // object alive until the handler ends.
        auto keep = weak_from_this().lock();
        std::any item = e.data();
        dispatchEventWith(EVENT_CLOSE, false, item);
        // A listener that has disposed the alert leaves nothing to remove. Otherwise a pop-up
        // leaves through PopUpManager, and an alert added as an ordinary child leaves its parent.
        if (!isDisposed()) {
            if (PopUpManager::isPopUp(this)) PopUpManager::removePopUp(this, true);
            else removeFromParent(true);
        }
    });
}

bool Alert::pressButton(int index) {
    if (isDisposed() || !buttonData_) return false;
    const std::any* item = buttonData_->getItemAt(index);
    if (!item) return false;
    // buttons_ is null until initialize has run, and the listener that closes the alert is
    // attached there too.
    initializeNow();
    // A copy, because item points into the collection's vector and a close listener may change
    // that collection during the dispatch.
    const std::any chosen = *item;
    buttons_->dispatchEventWith(EventType::TRIGGERED, false, chosen);
    return true;
}

void Alert::setFontStyles(const TextFormat& f) {
    if (!canSetStyle("fontStyles")) return;
    fontStyles_ = f;
    if (message_) message_->setFontStyles(f);
}

void Alert::setTitle(std::string t) { title_ = std::move(t); if (header_) header_->setTitle(title_); }
void Alert::setMessage(std::string m) { messageText_ = std::move(m); if (message_) message_->setText(messageText_); }

void Alert::setButtonsDataProvider(std::shared_ptr<ArrayCollection> b) {
    buttonData_ = std::move(b);
    if (buttons_) buttons_->setDataProvider(buttonData_);
}

void Alert::setIcon(std::shared_ptr<DisplayObject> icon) {
    SkinHelper::release(icon_);
    icon_ = std::move(icon);
    if (icon_) { icon_->setTouchable(false); addChild(icon_); }
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Alert::setScrollBarFactory(std::function<std::shared_ptr<SimpleScrollBar>()> f) {
    if (!canSetStyle("scrollBarFactory")) return;
    barFactory_ = std::move(f);
    if (body_) body_->setScrollBarFactory(barFactory_);
}

void Alert::scrollMessage(bool on) {
    // draw calls this each time, so an unchanged answer must stop here: the message is already in
    // the right parent and cannot be taken out of the other one.
    if (on == scrolling_) return;
    scrolling_ = on;
    // The container is made for the first message that needs it, then kept and only hidden when a
    // later message fits.
    if (on && !body_) {
        auto b = std::make_shared<ScrollContainer>();
        b->setHorizontalScrollPolicy(ScrollPolicy::OFF);
        if (barFactory_) b->setScrollBarFactory(barFactory_);
        body_ = addChild(b);
    }
    // The message moves into the scrolled view, or back out of it.
    if (on) body_->addItem(removeChild(message_));
    else addChild(body_->viewPort()->removeChild(message_));
    body_->setVisible(on);
}

void Alert::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundSkin") || skin == backgroundSkin_) return;
    // currentBackground_ is a raw pointer to an object backgroundSkin_ owns, so it is cleared
    // before that owner lets go.
    if (currentBackground_) { removeChild(currentBackground_, false); currentBackground_ = nullptr; }
    SkinHelper::release(backgroundSkin_);
    backgroundSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Alert::draw() {
    SkinHelper::show(*this, currentBackground_, backgroundSkin_, 0);
    currentBackground_ = backgroundSkin_.get();
    const bool hasButtons = buttonData_ && buttonData_->length() > 0;
    // One rule for every alert: the box takes its preferred width, or more where
    // its title or its row of buttons needs it, with the padding on both sides,
    // and never more than the screen with a margin; the message wraps inside.
    double roomW = std::numeric_limits<double>::infinity(), roomH = roomW;
    // With padding 12 and outer padding 0 the margin is 24, so a stage 320 wide leaves 296. When
    // no stage size is known the room stays infinite and limits nothing.
    const double margin = 2 * std::max(padding_, outerPadding_);
    if (DisplayObject* space = parent() ? static_cast<DisplayObject*>(parent()) : static_cast<DisplayObject*>(stage())) {
        double sw = 0, sh = 0;
        if (stageSizeIn(*space, sw, sh)) {
            roomW = std::max(0.0, sw - margin);
            roomH = std::max(0.0, sh - margin);
        }
    }
    buttons_->setVisible(hasButtons);
    double rowW = 0;
    if (hasButtons) {
        // The buttons' own widths in one row.
        buttons_->setDirection(Direction::HORIZONTAL);
        buttons_->setHorizontalAlign(HorizontalAlign::CENTER);
        // The last draw fixed a width and may have left the group vertical. Both are reset, since
        // rowW must be the natural width of a single row.
        buttons_->setWidth(std::numeric_limits<double>::quiet_NaN());
        buttons_->validate();
        rowW = buttons_->actualWidth();
    }
    header_->setWidth(std::numeric_limits<double>::quiet_NaN());
    header_->validate();
    double w = explicitWidth();
    if (needsWidth()) {
        // With padding 12, a preferred width of 276, a button row of 300 and a title of 150, the
        // box becomes 324 wide. If only 296 fits, the row exceeds the inner 272 and the buttons
        // form a column.
        w = std::max({preferredWidth_, rowW + 2 * padding_, header_->actualWidth()});
        if (std::isfinite(maxWidth())) w = std::min(w, maxWidth());
    }
    w = std::min(w, roomW);
    // A row of buttons wider than the box stands as a column instead.
    if (hasButtons && rowW > w - 2 * padding_) buttons_->setDirection(Direction::VERTICAL);
    header_->setWidth(w);
    header_->validate();
    double iconW = icon_ ? icon_->width() + gap_ : 0;
    // The width is set before validating because wrapping decides the height that is read below.
    message_->setWidth(std::max(1.0, w - 2 * padding_ - iconW));
    message_->validate();
    buttons_->setWidth(w - 2 * padding_);
    buttons_->validate();
    double y = header_->actualHeight() + padding_;
    // The room the message has below the maximum height (the screen's, when lower).
    const double fixed = y + padding_ + (hasButtons ? buttons_->actualHeight() + paddingBottom() : 0);
    // With y at 52, padding 12, buttons 30 high and bottom padding 12, fixed is 106. A maximum
    // height of 300 then leaves 194 for the message, and a message of 250 scrolls. With no room
    // left at all, the message is not put into the scroller.
    const double room = std::min(maxHeight(), roomH) - fixed;
    scrollMessage(room > 0 && message_->actualHeight() > room);
    // An icon taller than the message sets the height of this middle part.
    double msgH = std::max(scrolling_ ? room : message_->actualHeight(), icon_ ? icon_->height() : 0.0);
    if (icon_) icon_->setPosition(padding_, y);
    if (scrolling_) {
        message_->setPosition(0, 0);
        body_->setSize(message_->actualWidth(), room);
        body_->setPosition(padding_ + iconW, y);
        body_->validate();
    } else {
        message_->setPosition(padding_ + iconW, y);
    }
    y += msgH + padding_;
    if (hasButtons) {
        buttons_->setPosition(padding_, y);
        y += buttons_->actualHeight() + paddingBottom();
    }
    // The measurements are saved before the background is sized, because it is stretched to the
    // resulting actual size, which an explicit size may change.
    saveMeasurements(w, y);
    header_->setPosition(0, 0);
    if (currentBackground_) {
        currentBackground_->setPosition(0, 0);
        SkinHelper::setSize(currentBackground_, actualWidth(), actualHeight());
    }
}

void Alert::dispose() {
    if (isDisposed()) return;
    currentBackground_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(backgroundSkin_);
    SkinHelper::release(icon_);
}

} // namespace engine
