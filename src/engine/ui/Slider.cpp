/*
 * Turns touches into a stepped value and draws that value as a thumb over two track halves.
 * onTouch() converts the touch point through valueAt() and passes the result to setValue(), which
 * snaps, clamps, invalidates and reports the change; draw() then places the children from the
 * stored value. The children are made on first need, and only one touch is followed at a time.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/TouchEvent.h"
#include "engine/ui/Button.h"

namespace engine {

Slider::Slider() = default;
Slider::~Slider() = default;

void Slider::initialize() {
    addEventListener(EventType::TOUCH, this, [this](Event& e) { onTouch(e); });
}

void Slider::ensureChildren() {
    // Has to run before the buttons are made, because they take their style names at creation. The
    // order of creation is also the drawing order: the thumb comes last and lies on top.
    initializeNow();
    if (thumb_) return;
    // Made after styling, so the track style names the theme picked apply.
    auto mk = [this](const std::string& style) {
        auto b = std::make_shared<Button>();
        b->setStyleName(style);
        b->setTouchable(false);   // the slider itself handles the touches
        return addChild(b);
    };
    minTrack_ = mk(minTrackStyle_);
    maxTrack_ = mk(maxTrackStyle_);
    thumb_ = mk(DEFAULT_CHILD_STYLE_NAME_THUMB);
}

void Slider::setValue(double v) {
    // Sorted bounds allow a minimum above the maximum, which std::clamp would not accept.
    double lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (v != v) v = lo;
    // Steps count from the minimum, and clamping follows snapping, so the maximum can be reached
    // off the grid: with 0 to 10 and step 3, 10 gives 9, but 11 snaps to 12 and is clamped to 10.
    if (step_ > 0) v = min_ + std::round((v - min_) / step_) * step_;
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    invalidate(INVALIDATION_FLAG_DATA);
    // Sent after the value is stored, and not at all when snapping leads back to the same value.
    dispatchEventWith(EventType::CHANGE);
}

// Needs the thumb to exist. The thumb's travel is the slider's length less the thumb's: at width
// 200 with a thumb of 20, a touch at 100 with grab offset 10 gives 90 / 180, half the range.
double Slider::valueAt(double gx, double gy) {
    Point p = globalToLocal({gx, gy});
    bool h = direction_ == Direction::HORIZONTAL;
    double thumbSize = h ? thumb_->actualWidth() : thumb_->actualHeight();
    double track = (h ? actualWidth() : actualHeight()) - thumbSize;
    if (track <= 0) return min_;
    double pos = (h ? p.x : p.y) - grabOffset_;
    double ratio = std::clamp(pos / track, 0.0, 1.0);
    if (!h) ratio = 1 - ratio;   // vertical sliders grow upwards
    return min_ + ratio * (max_ - min_);
}

void Slider::onTouch(Event& e) {
    auto* te = dynamic_cast<TouchEvent*>(&e);
    if (!te || !isEnabled() || !thumb_) return;
    if (touchId_ < 0) {
        const Touch* t = te->getTouch(this, TouchPhase::Began);
        if (!t) return;
        touchId_ = t->id;
        claimTouch(t->id, this);   // no scroller drags this touch away
        Point p = globalToLocal({t->globalX, t->globalY});
        bool h = direction_ == Direction::HORIZONTAL;
        double tp = h ? thumb_->x() : thumb_->y(), ts = h ? thumb_->actualWidth() : thumb_->actualHeight();
        double local = h ? p.x : p.y;
        // On the thumb: keep the grab point; on the track: centre the thumb there.
        grabOffset_ = (local >= tp && local < tp + ts) ? local - tp : ts / 2;
        thumb_->invalidate(INVALIDATION_FLAG_STATE);
        setValue(valueAt(t->globalX, t->globalY));
        return;
    }
    const Touch* t = te->getTouch(this, nullptr, touchId_);
    if (!t) return;
    if (t->phase == TouchPhase::Moved) {
        setValue(valueAt(t->globalX, t->globalY));
    } else if (t->phase == TouchPhase::Ended) {
        releaseTouch(touchId_, this);
        // Cleared before the last setValue(), so a change listener already sees isDragging() as
        // false.
        touchId_ = -1;
        setValue(valueAt(t->globalX, t->globalY));
    }
}

void Slider::draw() {
    ensureChildren();
    bool h = direction_ == Direction::HORIZONTAL;
    thumb_->validate();
    minTrack_->validate();
    double tw = thumb_->actualWidth(), th = thumb_->actualHeight();
    // Both halves use the minimum track's thickness.
    double trackThick = std::max(h ? minTrack_->actualHeight() : minTrack_->actualWidth(), 1.0);
    saveMeasurements(h ? std::max(tw * 4, 100.0) : std::max(tw, trackThick), h ? std::max(th, trackThick) : std::max(th * 4, 100.0));
    double range = max_ - min_;
    // An empty range would divide by zero; the thumb then rests at the minimum end.
    double ratio = range != 0 ? (value_ - min_) / range : 0;
    if (h) {
        // A whole point, within the track at either end.
        double x = std::clamp(std::round((actualWidth() - tw) * ratio), 0.0, std::floor(std::max(0.0, actualWidth() - tw)));
        thumb_->setPosition(x, (actualHeight() - th) / 2);
        // The halves meet under the thumb's centre, so the seam is covered.
        double mid = x + tw / 2;
        minTrack_->setSize(std::max(1.0, mid), trackThick);
        minTrack_->setPosition(0, (actualHeight() - trackThick) / 2);
        maxTrack_->setSize(std::max(1.0, actualWidth() - mid), trackThick);
        maxTrack_->setPosition(mid, (actualHeight() - trackThick) / 2);
    } else {
        // Inverted to match valueAt(): the maximum is at the top, so the maximum track takes the
        // upper part.
        double y = std::clamp(std::round((actualHeight() - th) * (1 - ratio)), 0.0, std::floor(std::max(0.0, actualHeight() - th)));
        thumb_->setPosition((actualWidth() - tw) / 2, y);
        double mid = y + th / 2;
        maxTrack_->setSize(trackThick, std::max(1.0, mid));
        maxTrack_->setPosition((actualWidth() - trackThick) / 2, 0);
        minTrack_->setSize(trackThick, std::max(1.0, actualHeight() - mid));
        minTrack_->setPosition((actualWidth() - trackThick) / 2, mid);
    }
}

} // namespace engine
