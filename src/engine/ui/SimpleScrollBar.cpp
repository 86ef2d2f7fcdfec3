/*
 * Draws a bar whose thumb is sized and placed from a range, a value and a page length. The setters
 * only store values and invalidate; draw() then finds or makes the thumb, measures the bar and
 * lays the thumb out. One pointer holds the thumb whether it was supplied or made here, so
 * replacing and disposing it follow the same path.
 */
#include "engine/ui/SimpleScrollBar.h"

#include <algorithm>

#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

void SimpleScrollBar::setRange(double minimum, double maximum, double value, double page) {
    min_ = minimum;
    max_ = maximum;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires: for 10 to 0 the value becomes 10.
    value_ = std::clamp(value, minimum, std::max(minimum, maximum));
    page_ = page;
    invalidate(INVALIDATION_FLAG_DATA);
}

void SimpleScrollBar::setThumbSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("thumbSkin")) return;
    // The slot may hold a thumb draw() made itself; it is released just like a supplied one.
    SkinHelper::release(thumb_);
    thumb_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

void SimpleScrollBar::draw() {
    bool vertical = direction_ == Direction::VERTICAL;
    if (!thumb_ && !thumbStyle_.empty()) {
        auto b = std::make_shared<Button>();
        b->setStyleName(thumbStyle_);
        b->setHasLabelTextRenderer(false);
        b->setIsFocusEnabled(false);  // the scroll bar is dragged, never tabbed to
        b->validate();
        thumb_ = b;
    }
    if (!thumb_) {
        auto q = std::make_shared<Quad>(thickness, thickness, 0xFFFFFF);
        q->setAlpha(0.5);
        thumb_ = q;
    }
    if (thumb_->parent() != this) addChild(thumb_);
    thumb_->setTouchable(false);
    // Across the bar: the thumb's own thickness (a styled thumb's skin), else the set one.
    double cross = thumbStyle_.empty() ? thickness
                                       : std::max(1.0, vertical ? objectWidth(thumb_.get()) : objectHeight(thumb_.get()));
    // Only the thickness follows from the thumb; along the bar 100 is offered as the default
    // length.
    saveMeasurements(vertical ? cross + padLeft_ + padRight_ : 100, vertical ? 100 : cross + padTop_ + padBottom_);
    double track = vertical ? actualHeight() - padTop_ - padBottom_ : actualWidth() - padLeft_ - padRight_;
    double range = max_ - min_;
    double minSize = thumbStyle_.empty() ? thickness * 2 : std::max(thickness * 2, cross * 2);
    // The range plus one page is the whole content length. With a track of 200, a range of 300 and
    // a page of 100 the thumb is 200 * 100 / 400 = 50 long, and a value halfway puts it at (200 -
    // 50) / 2 = 75.
    double size = range > 0 ? std::max(minSize, track * page_ / (range + page_)) : track;
    // On a very short track the minimum size gives way, so the thumb never outgrows the track and
    // its length never goes negative.
    size = std::min(size, std::max(0.0, track));
    double pos = range > 0 ? (track - size) * (value_ - min_) / range : 0;
    if (vertical) {
        SkinHelper::setSize(thumb_.get(), actualWidth() - padLeft_ - padRight_, size);
        thumb_->setPosition(padLeft_, padTop_ + pos);
    } else {
        SkinHelper::setSize(thumb_.get(), size, actualHeight() - padTop_ - padBottom_);
        thumb_->setPosition(padLeft_ + pos, padTop_);
    }
    setVisible(range > 0);
}

void SimpleScrollBar::dispose() {
    if (isDisposed()) return;
    FeathersControl::dispose();
    // Comes after the base dispose: if that has already disposed the thumb, release() just drops
    // the pointer.
    SkinHelper::release(thumb_);
}

} // namespace engine
