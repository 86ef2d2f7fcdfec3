/*
 * Draws a background and, over it, a fill whose length follows the value's place between the two
 * bounds. Setters store the new state and invalidate; draw() then picks the skins for the enabled
 * or disabled state, measures the bar and sizes the fill. The skins are owned by shared pointers,
 * while two raw pointers remember which of them are on the display list, so a setter must clear
 * the matching raw pointer before it lets a skin go.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/ui/SkinHelper.h"

namespace engine {

ProgressBar::ProgressBar() = default;
ProgressBar::~ProgressBar() = default;

void ProgressBar::setValue(double v) {
    // Only NaN differs from itself; it is turned into the minimum, since clamping would let it
    // through.
    if (v != v) v = min_;
    // std::clamp needs its bounds in order, so they are sorted here and a bar may run downwards,
    // say from 10 to 0.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;
    value_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
}

void ProgressBar::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundSkin") || skin == background_) return;
    // Detaches whichever background is in view, even the disabled one; the next draw() shows the
    // right one again.
    if (shownBackground_) { removeChild(shownBackground_, false); shownBackground_ = nullptr; }
    SkinHelper::release(background_);
    background_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void ProgressBar::setFillSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("fillSkin") || skin == fill_) return;
    if (shownFill_) { removeChild(shownFill_, false); shownFill_ = nullptr; }
    SkinHelper::release(fill_);
    fill_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void ProgressBar::setBackgroundDisabledSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundDisabledSkin") || skin == backgroundDisabled_) return;
    // Detached only if the disabled skin is the one in view, so an enabled bar keeps its
    // background.
    if (shownBackground_ && shownBackground_ == backgroundDisabled_.get()) { removeChild(shownBackground_, false); shownBackground_ = nullptr; }
    SkinHelper::release(backgroundDisabled_);
    backgroundDisabled_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void ProgressBar::setFillDisabledSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("fillDisabledSkin") || skin == fillDisabled_) return;
    if (shownFill_ && shownFill_ == fillDisabled_.get()) { removeChild(shownFill_, false); shownFill_ = nullptr; }
    SkinHelper::release(fillDisabled_);
    fillDisabled_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void ProgressBar::draw() {
    const bool off = !isEnabled();
    const auto& bg = off && backgroundDisabled_ ? backgroundDisabled_ : background_;
    const auto& fill = off && fillDisabled_ ? fillDisabled_ : fill_;
    SkinHelper::show(*this, shownBackground_, bg, 0);
    // Updated after show(), which needs the previously shown skin as its argument.
    shownBackground_ = bg.get();
    SkinHelper::show(*this, shownFill_, fill, -1);
    shownFill_ = fill.get();
    bool h = direction_ == Direction::HORIZONTAL;
    double bw = SkinHelper::naturalWidth(shownBackground_), bh = SkinHelper::naturalHeight(shownBackground_);
    // A bar without a larger background measures 100 by 8, or 8 by 100 when vertical.
    saveMeasurements(std::max(bw, h ? 100.0 : 8.0), std::max(bh, h ? 8.0 : 100.0));
    if (shownBackground_) SkinHelper::setSize(shownBackground_, actualWidth(), actualHeight());
    if (!shownFill_) return;
    double range = max_ - min_;
    // Equal bounds give 0 instead of a division by zero. From 20 to 60 a value of 30 gives 0.25;
    // from 10 down to 0 a value of 4 gives -6 / -10 = 0.6.
    double ratio = range != 0 ? (value_ - min_) / range : 0;
    double innerW = actualWidth() - 2 * padding_, innerH = actualHeight() - 2 * padding_;
    double fw = SkinHelper::naturalWidth(shownFill_), fh = SkinHelper::naturalHeight(shownFill_);
    if (h) {
        // The fill does not shrink below its natural width unless the room itself is narrower:
        // with 200 inside, a natural width of 20 and a ratio of 0.05, it is 20 wide, not 10.
        double w = std::max(std::min(fw, innerW), innerW * ratio);
        SkinHelper::setSize(shownFill_, w, innerH);
        shownFill_->setPosition(padding_, padding_);
    } else {
        double hh = std::max(std::min(fh, innerH), innerH * ratio);
        SkinHelper::setSize(shownFill_, innerW, hh);
        // A vertical fill grows from the bottom: with padding 2, 100 inside and a fill 30 high, y
        // is 72.
        shownFill_->setPosition(padding_, padding_ + innerH - hh);
    }
    // Needed because of the minimum length above, which would otherwise show a stub at zero.
    shownFill_->setVisible(ratio > 0);
}

void ProgressBar::dispose() {
    if (isDisposed()) return;
    // Cleared before the base class tears down the children, so no raw pointer outlives its skin.
    shownBackground_ = shownFill_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(background_);
    SkinHelper::release(fill_);
    SkinHelper::release(backgroundDisabled_);
    SkinHelper::release(fillDisabled_);
}

} // namespace engine
