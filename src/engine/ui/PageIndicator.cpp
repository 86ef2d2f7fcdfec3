/*
 * Draws a centred strip of dots and turns a finger's lift into a page choice. draw() makes the
 * number of dots match the page count, measures the strip and stores where the first dot stands;
 * indexAt() uses that place to turn a point into an index. Taps and outside callers both go
 * through setSelectedIndex(), which clamps and sends "change" only when the index moves.
 */
#include "engine/ui/PageIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "engine/input/TouchEvent.h"

namespace engine {

PageIndicator::PageIndicator() = default;
PageIndicator::~PageIndicator() = default;

void PageIndicator::initialize() {
    addEventListener(EventType::TOUCH, this, [this](Event& e) { onTouch(e); });
}

void PageIndicator::setDirection(Direction d) {
    if (d == direction_) return;
    direction_ = d;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void PageIndicator::setPageCount(int n) {
    n = std::max(1, n);
    if (n == pageCount_) return;
    pageCount_ = n;
    invalidate(INVALIDATION_FLAG_DATA);
    // Clamps the choice again under the new count: going from 5 pages to 3 with index 4 chosen
    // gives index 2 and sends "change".
    setSelectedIndex(selectedIndex_);
}

void PageIndicator::setSelectedIndex(int i) {
    i = std::clamp(i, 0, pageCount_ - 1);
    if (i == selectedIndex_) return;
    selectedIndex_ = i;
    invalidate(INVALIDATION_FLAG_SELECTED);
    dispatchEventWith(EventType::CHANGE);
}

int PageIndicator::indexAt(double localX, double localY) const {
    const double step = symbolSize + gap;
    if (!(step > 0)) return selectedIndex_;
    const bool across = direction_ == Direction::HORIZONTAL;
    const double along = across ? localX - firstX_ : localY - firstY_;
    // Each dot owns half a gap on either side: with size 6, gap 6 and the first dot at 6, x = 20
    // gives (14 + 3) / 12, so index 1.
    const int i = static_cast<int>(std::floor((along + gap / 2) / step));
    return std::clamp(i, 0, pageCount_ - 1);
}

DisplayObject* PageIndicator::hitTest(const Point& p) {
    if (!visible() || !touchable()) return nullptr;
    // The whole strip takes the touch, not only its dots.
    if (p.x >= 0 && p.y >= 0 && p.x < actualWidth() && p.y < actualHeight()) return this;
    return FeathersControl::hitTest(p);
}

void PageIndicator::onTouch(Event& e) {
    auto* te = dynamic_cast<TouchEvent*>(&e);
    if (!te || !isEnabled()) return;
    // One finger is followed at a time; others are ignored until it lifts.
    if (touchId_ < 0) {
        if (const Touch* t = te->getTouch(this, TouchPhase::Began)) touchId_ = t->id;
        return;
    }
    const Touch* t = te->getTouch(this, nullptr, touchId_);
    if (!t || t->phase != TouchPhase::Ended) return;
    // Freed before the test against the strip, so a lift outside still lets the next finger in.
    touchId_ = -1;
    const Point local = globalToLocal({t->globalX, t->globalY});
    // A finger lifted off the strip chooses nothing.
    if (local.x < 0 || local.y < 0 || local.x >= actualWidth() || local.y >= actualHeight()) return;
    setSelectedIndex(indexAt(local.x, local.y));
}

void PageIndicator::draw() {
    while (static_cast<int>(dots_.size()) < pageCount_) {
        auto dot = std::make_shared<Quad>(symbolSize, symbolSize, normalColor);
        dot->setTouchable(false);
        dots_.push_back(addChild(dot));
    }
    while (static_cast<int>(dots_.size()) > pageCount_) {
        removeChild(dots_.back(), true);
        dots_.pop_back();
    }
    const bool across = direction_ == Direction::HORIZONTAL;
    const double run = pageCount_ * symbolSize + (pageCount_ - 1) * gap;
    const double thick = symbolSize + 2 * padding;
    // Comes before the centring below, which reads the actual size. Three dots of size 6 with gap
    // 6 run 30 long, and padding 6 makes the strip 42 by 18.
    saveMeasurements(across ? run + 2 * padding : thick, across ? thick : run + 2 * padding);
    // The dots stand in the middle of the strip.
    firstX_ = across ? (actualWidth() - run) / 2 : (actualWidth() - symbolSize) / 2;
    firstY_ = across ? (actualHeight() - symbolSize) / 2 : (actualHeight() - run) / 2;
    for (int i = 0; i < pageCount_; ++i) {
        Quad* dot = dots_[static_cast<size_t>(i)];
        const bool chosen = i == selectedIndex_;
        dot->readjustSize(symbolSize, symbolSize);
        dot->setColor(chosen ? selectedColor : normalColor);
        dot->setAlpha(chosen ? selectedAlpha : normalAlpha);
        const double along = i * (symbolSize + gap);
        dot->setPosition(std::round(firstX_ + (across ? along : 0)), std::round(firstY_ + (across ? 0 : along)));
    }
}

} // namespace engine
