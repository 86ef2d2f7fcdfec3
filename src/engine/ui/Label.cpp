/*
 * Measures a text, sizes the control around it with padding, and stretches an optional skin behind
 * it. Setters store and invalidate; draw() chooses the format and skin for the enabled or disabled
 * state, measures, then passes the result to the text field made in initialize(). measureText() is
 * static and needs no label.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/text/TextField.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

Label::Label() {
    fontStyles_.horizontalAlign = Align::Left;
    fontStyles_.verticalAlign = Align::Top;
    fontStyles_.color = 0xFFFFFF;
}
Label::~Label() = default;

void Label::initialize() {
    auto tf = std::make_shared<TextField>(1, 1, text_, fontStyles_);
    tf->setTouchable(textTouchable_);
    field_ = addChild(tf);
}

void Label::setTextTouchable(bool on) {
    // Kept as well as applied, so a value set before the field exists is used when initialize()
    // creates it.
    textTouchable_ = on;
    if (field_) field_->setTouchable(on);
}

void Label::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    invalidate(INVALIDATION_FLAG_DATA);
}

void Label::setFontStyles(const TextFormat& f) {
    if (!canSetStyle("fontStyles")) return;
    fontStyles_ = f;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setDisabledFontStyles(const TextFormat& f) {
    if (!canSetStyle("disabledFontStyles")) return;
    disabledFontStyles_ = f;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setWordWrap(bool w) {
    if (!canSetStyle("wordWrap")) return;
    wordWrap_ = w;
    invalidate(INVALIDATION_FLAG_STYLES);
}

void Label::setPaddingTop(double p) { if (canSetStyle("paddingTop")) { padTop_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Label::setPaddingRight(double p) { if (canSetStyle("paddingRight")) { padRight_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Label::setPaddingBottom(double p) { if (canSetStyle("paddingBottom")) { padBottom_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Label::setPaddingLeft(double p) { if (canSetStyle("paddingLeft")) { padLeft_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }

void Label::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundSkin")) return;
    // The plain pointer is dropped before its skin is released, but only if this is the skin on
    // show; the disabled skin may be showing instead.
    if (currentBackground_ == backgroundSkin_.get()) currentBackground_ = nullptr;
    SkinHelper::release(backgroundSkin_);
    backgroundSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void Label::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundDisabledSkin")) return;
    if (currentBackground_ == backgroundDisabledSkin_.get()) currentBackground_ = nullptr;
    SkinHelper::release(backgroundDisabledSkin_);
    backgroundDisabledSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

std::pair<double, double> Label::measureText(const std::string& text, const TextFormat& f, double maxWidth) {
    // An empty text is measured as a space, which keeps the height of a line, and its width is
    // then set to 0. An empty label therefore does not collapse vertically.
    auto [w, h] = TextField::measureBox(text.empty() ? std::string(" ") : text, f, maxWidth);
    if (text.empty()) w = 0;
    if (maxWidth > 0) w = std::min(w, maxWidth);
    return {w, h};
}

void Label::draw() {
    // Without a disabled skin, a disabled label keeps the normal one.
    auto next = (!isEnabled() && backgroundDisabledSkin_) ? backgroundDisabledSkin_ : backgroundSkin_;
    SkinHelper::show(*this, currentBackground_, next, 0);
    currentBackground_ = next.get();

    const TextFormat& f = (!isEnabled() && disabledFontStyles_) ? *disabledFontStyles_ : fontStyles_;
    double padH = padLeft_ + padRight_, padV = padTop_ + padBottom_;
    // Width the text may fill, used only when wrapping: an explicit width of 200 with 10 of
    // padding on each side leaves 180. With no explicit width the maximum width is the limit, and
    // -1 stands for no limit.
    double availW = needsWidth() ? (std::isfinite(maxWidth()) ? maxWidth() - padH : -1) : explicitWidth() - padH;
    std::pair<double, double> size;
    if (wordWrap_ && availW > 0) {
        auto one = measureText(text_, f, -1);
        // Text that fits on one line keeps that line's width; only longer text is measured again
        // with wrapping.
        size = one.first <= availW ? one : measureText(text_, f, availW);
    } else {
        size = measureText(text_, f, -1);
    }
    double bgW = SkinHelper::naturalWidth(currentBackground_), bgH = SkinHelper::naturalHeight(currentBackground_);
    // The skin's natural size acts as a minimum, so a short text does not shrink the label below
    // it.
    saveMeasurements(std::max(size.first + padH, bgW), std::max(size.second + padV, bgH));
    field_->setText(text_);
    field_->setFormat(f);
    field_->setWordWrap(wordWrap_);
    field_->setAutoSize(TextFieldAutoSize::None);
    // Uses the final size rather than the measured one, so the text box fills an explicitly sized
    // label. It is kept at 1 or more when padding takes up all the space.
    field_->setBoxSize(std::max(1.0, actualWidth() - padH), std::max(1.0, actualHeight() - padV));
    field_->setPosition(padLeft_, padTop_);
    if (currentBackground_) {
        currentBackground_->setPosition(0, 0);
        SkinHelper::setSize(currentBackground_, actualWidth(), actualHeight());
    }
}

void Label::dispose() {
    if (isDisposed()) return;
    // Cleared first, so it never points at a skin released below.
    currentBackground_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(backgroundSkin_);
    SkinHelper::release(backgroundDisabledSkin_);
}

} // namespace engine
