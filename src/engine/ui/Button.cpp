/*
 * Turns touches into button states and draws the skin, icon and label that suit the state. onTouch
 * follows one finger by its id, and changeState records the state and marks the button for
 * redrawing. draw then picks the skin and text format, measures the content, saves the size and
 * places the parts inside it. A release inside the button and an activation by focus both end in
 * trigger, which sends the TRIGGERED event.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/ui/Label.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

Button::Button() {
    fontStyles_.horizontalAlign = Align::Left;
    fontStyles_.verticalAlign = Align::Top;
    fontStyles_.color = 0xFFFFFF;
    setIsFocusEnabled(true);
}
Button::~Button() = default;

void Button::initialize() {
    // The 1 by 1 size is only a start; draw gives the field its text, format and box.
    auto tf = std::make_shared<TextField>(1, 1, label_, fontStyles_);
    // Touches are meant for the button itself, not for the label lying on it.
    tf->setTouchable(false);
    tf->setWordWrap(false);
    field_ = addChild(tf);
    addEventListener(EventType::TOUCH, this, [this](Event& e) { onTouch(e); });
}

void Button::setLabel(std::string l) {
    if (l == label_) return;
    label_ = std::move(l);
    invalidate(INVALIDATION_FLAG_DATA);
}

void Button::setDefaultSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("defaultSkin") || skin == defaultSkin_) return;
    // The default skin is taken off the display only if it is the one showing; a state skin on
    // screen stays until the next draw.
    if (currentSkin_ == defaultSkin_.get()) {
        if (currentSkin_) removeChild(currentSkin_, false);
        currentSkin_ = nullptr;
    }
    SkinHelper::release(defaultSkin_);
    defaultSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setSkinForState(const std::string& state, std::shared_ptr<DisplayObject> skin) {
    // Looking up a new state creates an empty slot. A null skin leaves the slot empty, and draw
    // then falls back to the default skin.
    auto& slot = stateSkins_[state];
    if (slot == skin) return;
    // currentSkin_ is a raw pointer, so it must be cleared before the slot gives up the object it
    // points to.
    if (currentSkin_ == slot.get() && currentSkin_) { removeChild(currentSkin_, false); currentSkin_ = nullptr; }
    SkinHelper::release(slot);
    slot = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setDefaultIcon(std::shared_ptr<DisplayObject> icon) {
    if (!canSetStyle("defaultIcon") || icon == icon_) return;
    SkinHelper::release(icon_);
    icon_ = std::move(icon);
    if (icon_) {
        icon_->setTouchable(false);
        addChild(icon_);
    }
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Button::setFontStyles(const TextFormat& f) { if (canSetStyle("fontStyles")) { fontStyles_ = f; invalidate(INVALIDATION_FLAG_STYLES); } }
void Button::setDisabledFontStyles(const TextFormat& f) { if (canSetStyle("disabledFontStyles")) { disabledFontStyles_ = f; invalidate(INVALIDATION_FLAG_STYLES); } }
void Button::setFontStylesForState(const std::string& s, const TextFormat& f) { stateFontStyles_[s] = f; invalidate(INVALIDATION_FLAG_STYLES); }
void Button::setPaddingTop(double p) { if (canSetStyle("paddingTop")) { padTop_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Button::setPaddingRight(double p) { if (canSetStyle("paddingRight")) { padRight_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Button::setPaddingBottom(double p) { if (canSetStyle("paddingBottom")) { padBottom_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Button::setPaddingLeft(double p) { if (canSetStyle("paddingLeft")) { padLeft_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Button::setGap(double g) { if (canSetStyle("gap")) { gap_ = g; invalidate(INVALIDATION_FLAG_STYLES); } }
void Button::setIconPosition(RelativePosition p) { if (canSetStyle("iconPosition")) { iconPosition_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Button::setHorizontalAlign(HorizontalAlign a) { if (canSetStyle("horizontalAlign")) { horizontalAlign_ = a; invalidate(INVALIDATION_FLAG_STYLES); } }

void Button::setIsEnabled(bool e) {
    // Enabling a button that is already enabled keeps it as it is: a button
    // held down stays down while its owner redraws.
    const bool was = isEnabled() && state_ != ButtonState::DISABLED;
    FeathersControl::setIsEnabled(e);
    if (e == was) return;
    // changeState reads isEnabled, so the base class has to hold the new value by now; otherwise
    // enabling would end in DISABLED again.
    changeState(e ? ButtonState::UP : ButtonState::DISABLED);
    // Forgets the finger held on the button, so its release after disabling does not trigger
    // anything.
    if (!e) touchId_ = -1;
}

void Button::changeState(const std::string& state) {
    // While the button is disabled, whatever state is asked for becomes DISABLED.
    std::string s = isEnabled() ? state : ButtonState::DISABLED;
    if (s == state_) return;
    state_ = s;
    invalidate(INVALIDATION_FLAG_STATE);
}

// A format set for the exact state comes first, then the disabled format, then the general one.
const TextFormat& Button::formatForState() {
    auto it = stateFontStyles_.find(state_);
    if (it != stateFontStyles_.end()) return it->second;
    if (!isEnabled() && disabledFontStyles_) return *disabledFontStyles_;
    return fontStyles_;
}

bool Button::touchInside(double gx, double gy) {
    Point p = globalToLocal({gx, gy});
    if (hitsTouchArea(p)) return true;
    Stage* s = stage();
    if (!s) return false;
    // A point outside the touch area still counts when the object the stage finds there is the
    // button or one of its descendants.
    DisplayObject* hit = s->hitTest(Point(gx, gy));
    for (DisplayObject* o = hit; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void Button::onTouch(Event& e) {
    auto* te = dynamic_cast<TouchEvent*>(&e);
    if (!te || !isEnabled()) { if (!isEnabled()) touchId_ = -1; return; }
    // While a finger is held, only its own touch is looked at; other fingers and hovering change
    // nothing.
    if (touchId_ >= 0) {
        const Touch* t = te->getTouch(this, nullptr, touchId_);
        if (!t) return;
        DisplayObject* claimer = touchClaimer(touchId_);
        // Another object, such as a scrolling parent, may claim the touch. The button then goes
        // up, and the release does not trigger it.
        bool lost = claimer && claimer != this;
        if (t->phase == TouchPhase::Began) {
            // The same finger begins again: the touch held here ended unseen.
            changeState(ButtonState::DOWN);
        } else if (t->phase == TouchPhase::Moved) {
            changeState(!lost && touchInside(t->globalX, t->globalY) ? ButtonState::DOWN : ButtonState::UP);
        } else if (t->phase == TouchPhase::Ended) {
            // The finger is forgotten before the listeners run, so the button is ready for a new
            // touch whatever they do.
            touchId_ = -1;
            bool inside = !lost && touchInside(t->globalX, t->globalY);
            changeState(ButtonState::UP);
            if (inside) {
                auto keep = weak_from_this().lock();   // a listener may dispose us
                trigger();
            }
        }
        return;
    }
    if (const Touch* t = te->getTouch(this, TouchPhase::Began)) {
        touchId_ = t->id;
        changeState(ButtonState::DOWN);
        return;
    }
    // An event with no hovering touch on the button ends the hover; other states are left alone.
    if (te->getTouch(this, TouchPhase::Hover)) changeState(ButtonState::HOVER);
    else if (state_ == ButtonState::HOVER) changeState(ButtonState::UP);
}

void Button::trigger() { dispatchEventWith(EventType::TRIGGERED); }

// Triggers without passing through the DOWN state; false tells the caller that the button was
// disabled.
bool Button::activateFromFocus() {
    if (!isEnabled()) return false;
    trigger();
    return true;
}

void Button::draw() {
    // Skin for the state.
    std::shared_ptr<DisplayObject> skin = defaultSkin_;
    if (isSelected()) {
        // A selected button without a skin for this combined name uses the default skin, not the
        // skin of the plain state.
        auto it = stateSkins_.find(state_ + "AndSelected");
        if (it != stateSkins_.end() && it->second) skin = it->second;
    } else {
        auto it = stateSkins_.find(state_);
        if (it != stateSkins_.end() && it->second) skin = it->second;
    }
    // show needs the skin still on display as well as the new one, so currentSkin_ is updated only
    // afterwards.
    SkinHelper::show(*this, currentSkin_, skin, 0);
    currentSkin_ = skin.get();
    SkinHelper::setState(currentSkin_, state_, isSelected());
    // An icon with state textures follows the button too.
    SkinHelper::setState(icon_.get(), state_, isSelected());
    if (auto* s = dynamic_cast<ImageSkin*>(currentSkin_)) {
        // The larger value is kept, so a skin can raise the minimum touch size but a later,
        // smaller one does not lower it.
        setMinTouchWidth(std::max(minTouchWidth(), s->minTouchWidth));
        setMinTouchHeight(std::max(minTouchHeight(), s->minTouchHeight));
    }

    const TextFormat& f = formatForState();
    // An empty label takes no room.
    const bool showLabel = hasLabel_ && !label_.empty();
    auto text = !showLabel ? std::pair<double, double>(0, 0) : Label::measureText(label_, f, -1);
    double iconW = icon_ ? icon_->width() : 0, iconH = icon_ ? icon_->height() : 0;
    bool horizontal = iconPosition_ == RelativePosition::LEFT || iconPosition_ == RelativePosition::RIGHT;
    const bool farGap = std::isinf(gap_) && icon_ && showLabel;
    // The gap counts only between an icon and a visible label. An infinite gap means pushing them
    // to opposite edges, so the finite minGap_ is used for measuring.
    double g = (icon_ && showLabel) ? (farGap ? minGap_ : gap_) : 0;
    double contentW = horizontal ? iconW + g + text.first : std::max(iconW, text.first);
    double contentH = horizontal ? std::max(iconH, text.second) : iconH + g + text.second;
    double skinW = SkinHelper::naturalWidth(currentSkin_), skinH = SkinHelper::naturalHeight(currentSkin_);
    // An icon of 20, a gap of 5 and a text of 60 make 85; paddings of 10 on each side give 105,
    // but a skin naturally 120 wide makes it 120.
    saveMeasurements(std::max(contentW + padLeft_ + padRight_, skinW), std::max(contentH + padTop_ + padBottom_, skinH));

    if (currentSkin_) {
        currentSkin_->setPosition(0, 0);
        SkinHelper::setSize(currentSkin_, actualWidth(), actualHeight());
    }
    // A button narrower than its content with its paddings: the paddings give
    // way, evenly, before the label is cut.
    double padL = padLeft_, padR = padRight_;
    // With content 85 and paddings of 10, an actual width of 95 is 10 short, so keep is 0.5 and
    // each padding shrinks to 5. At a width of 75 it is 30 short: the paddings drop to 0 and the
    // label is cut from 60 to 50. The sum is tested first because it is the divisor.
    const double over = contentW - (actualWidth() - padL - padR);
    if (over > 0 && padL + padR > 0) {
        const double keep = std::max(0.0, 1 - over / (padL + padR));
        padL *= keep;
        padR *= keep;
    }
    double innerW = actualWidth() - padL - padR, innerH = actualHeight() - padTop_ - padBottom_;
    double textW = std::min(text.first, std::max(0.0, horizontal ? innerW - iconW - g : innerW));
    field_->setText(label_);
    field_->setFormat(f);
    field_->setAutoSize(TextFieldAutoSize::None);
    // The box stays at least 1 by 1 even when the label is empty or has no room left.
    field_->setBoxSize(std::max(1.0, textW), std::max(1.0, text.second));
    // (the field is hidden when there is no label)
    field_->setVisible(showLabel);
    double blockW = horizontal ? iconW + g + textW : std::max(iconW, textW);
    double x0 = padL;
    if (horizontalAlign_ == HorizontalAlign::CENTER) x0 += (innerW - blockW) / 2;
    else if (horizontalAlign_ == HorizontalAlign::RIGHT) x0 += innerW - blockW;
    // Used when icon and label are stacked: the two are centred together as one block between the
    // top and bottom paddings.
    double y0 = padTop_ + (innerH - contentH) / 2;
    if (horizontal) {
        bool iconFirst = iconPosition_ == RelativePosition::LEFT;
        double ix = iconFirst ? x0 : x0 + textW + g;
        double tx = iconFirst ? x0 + iconW + g : x0;
        // Replaces the aligned positions. In a button 200 wide with paddings of 10, a left icon
        // sits at 10 and a text of 60 starts at 130.
        if (farGap) {
            // Icon at its edge, label at the other.
            ix = iconFirst ? padL : actualWidth() - padR - iconW;
            tx = iconFirst ? actualWidth() - padR - textW : padL;
        }
        if (icon_) icon_->setPosition(ix, padTop_ + (innerH - iconH) / 2);
        field_->setPosition(tx, padTop_ + (innerH - text.second) / 2);
    } else {
        bool iconFirst = iconPosition_ == RelativePosition::TOP;
        if (icon_) icon_->setPosition(x0 + (blockW - iconW) / 2, iconFirst ? y0 : y0 + text.second + g);
        field_->setPosition(x0 + (blockW - textW) / 2, iconFirst ? y0 + iconH + g : y0);
    }
}

void Button::dispose() {
    if (isDisposed()) return;
    // The raw pointer is dropped first; the skins and the icon are released only after the base
    // class has finished its own disposal.
    currentSkin_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(defaultSkin_);
    for (auto& kv : stateSkins_) SkinHelper::release(kv.second);
    SkinHelper::release(icon_);
}

} // namespace engine
