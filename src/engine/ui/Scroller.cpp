/*
 * Shows a movable content sprite through a masked one and keeps the scroll position, its limits
 * and the bars in step. draw() lays out the items, derives the view size and limits from the
 * result and clamps the position. Touches, the wheel, page calls and tweens all end in the two
 * position setters, which move the content through applyScroll() and dispatch the scroll event.
 * Those setters do not clamp, so callers limit the value first, using limits that are current only
 * after validate().
 */
#include "engine/ui/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Juggler.h"
#include "engine/anim/Tween.h"
#include "engine/display/Quad.h"
#include "engine/input/TouchEvent.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/SkinHelper.h"

namespace engine {

Scroller::Scroller() = default;
Scroller::~Scroller() = default;

void Scroller::initialize() {
    clip_ = addChild(std::make_shared<Sprite>());
    // The content sits inside the clip, so it can move while the mask stays where it is.
    viewPort_ = clip_->addChild(std::make_shared<Sprite>());
    mask_ = std::make_shared<Quad>(1, 1, 0xFFFFFF);
    clip_->setMask(mask_);
    addEventListener(EventType::TOUCH, this, [this](Event& e) { onTouch(e); });
    addEventListener(EventType::MOUSE_WHEEL, this, [this](Event& e) { onWheel(e); });
    // Items added to or removed from the content change the layout.
    auto onChange = [this](Event& e) {
        auto* t = dynamic_cast<DisplayObject*>(e.target());
        // Lets through direct children of the content only, so bars, backgrounds and parts deep
        // inside an item do not cause a new layout.
        if (t && t->parent() == viewPort_) invalidate(INVALIDATION_FLAG_LAYOUT);
    };
    addEventListener(EventType::ADDED, this, onChange);
    addEventListener(EventType::REMOVED, this, onChange);
}

void Scroller::setLayout(std::shared_ptr<ILayout> l) {
    if (!canSetStyle("layout")) return;
    layout_ = std::move(l);
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void Scroller::setPaddingTop(double p) { if (canSetStyle("paddingTop")) { padTop_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Scroller::setPaddingRight(double p) { if (canSetStyle("paddingRight")) { padRight_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Scroller::setPaddingBottom(double p) { if (canSetStyle("paddingBottom")) { padBottom_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }
void Scroller::setPaddingLeft(double p) { if (canSetStyle("paddingLeft")) { padLeft_ = p; invalidate(INVALIDATION_FLAG_STYLES); } }

void Scroller::setBackgroundSkin(std::shared_ptr<DisplayObject> skin) {
    if (!canSetStyle("backgroundSkin") || skin == backgroundSkin_) return;
    if (currentBackground_) { removeChild(currentBackground_, false); currentBackground_ = nullptr; }
    SkinHelper::release(backgroundSkin_);
    backgroundSkin_ = std::move(skin);
    invalidate(INVALIDATION_FLAG_SKIN);
}

// An unchanged value returns early, without moving anything or dispatching the event.
void Scroller::setHorizontalScrollPosition(double v) {
    if (v == scrollX_) return;
    scrollX_ = v;
    applyScroll();
    dispatchEventWith(EVENT_SCROLL);
}

void Scroller::setVerticalScrollPosition(double v) {
    if (v == scrollY_) return;
    scrollY_ = v;
    applyScroll();
    dispatchEventWith(EVENT_SCROLL);
}

// The nearest page, so the index changes halfway: with a view 300 wide, a position of 460 gives
// 1.53 and so page 2.
int Scroller::horizontalPageIndex() const { return viewW_ > 0 ? int(std::lround(scrollX_ / viewW_)) : 0; }
int Scroller::verticalPageIndex() const { return viewH_ > 0 ? int(std::lround(scrollY_ / viewH_)) : 0; }

int Scroller::horizontalPageCount() {
    validate();
    // The small subtraction absorbs rounding error, so content a hair over three views long does
    // not count as four pages.
    return viewW_ > 0 ? std::max(1, int(std::ceil(contentW_ / viewW_ - 1e-9))) : 1;
}

int Scroller::verticalPageCount() {
    validate();
    return viewH_ > 0 ? std::max(1, int(std::ceil(contentH_ / viewH_ - 1e-9))) : 1;
}

void Scroller::scrollToPageIndex(int horizontalIndex, int verticalIndex, double duration) {
    validate();
    // An index past the end stops at the limit: with a view of 300 and content of 750 the limit is
    // 450, so page 2 leads to 450, not 600.
    scrollToPosition(std::clamp(horizontalIndex * viewW_, 0.0, maxScrollX_),
                     std::clamp(verticalIndex * viewH_, 0.0, maxScrollY_), duration);
}

void Scroller::scrollToPosition(double x, double y, double duration) {
    // An earlier scroll still running would fight the new one. Tweens are registered under this
    // object's address, which is how they are found here.
    juggler().removeTweens(static_cast<const void*>(this));
    if (duration <= 0) {
        setHorizontalScrollPosition(x);
        setVerticalScrollPosition(y);
        return;
    }
    auto tween = std::make_shared<Tween>(static_cast<const void*>(this), duration, Transitions::EASE_OUT);
    // The juggler may hold the tween longer than the scroller lives, so the callbacks take a weak
    // reference and do nothing once it is gone.
    std::weak_ptr<FeathersControl> self = weak();
    auto get = [self](bool horizontal) {
        return [self, horizontal]() {
            auto s = std::static_pointer_cast<Scroller>(self.lock());
            return s ? (horizontal ? s->scrollX_ : s->scrollY_) : 0.0;
        };
    };
    auto set = [self](bool horizontal) {
        return [self, horizontal](double v) {
            if (auto s = std::static_pointer_cast<Scroller>(self.lock()); s && !s->isDisposed())
                horizontal ? s->setHorizontalScrollPosition(v) : s->setVerticalScrollPosition(v);
        };
    };
    tween->animate(get(true), set(true), x);
    tween->animate(get(false), set(false), y);
    juggler().add(tween);
}

void Scroller::applyScroll() {
    if (!viewPort_) return;
    // The content moves against the scroll position and lands on whole units, while the position
    // itself keeps its fraction, so small steps are not lost.
    viewPort_->setPosition(-std::round(scrollX_), -std::round(scrollY_));
    if (vBar_) vBar_->setRange(0, maxScrollY_, scrollY_, viewH_);
    if (hBar_) hBar_->setRange(0, maxScrollX_, scrollX_, viewW_);
}

void Scroller::draw() {
    SkinHelper::show(*this, currentBackground_, backgroundSkin_, 0);
    currentBackground_ = backgroundSkin_.get();
    // Runs before the children are collected below, so that rows made here are laid out in the
    // same pass.
    refreshViewPortItems();
    double top = chromeTop(), bottom = chromeBottom();
    double padH = padLeft_ + padRight_, padV = padTop_ + padBottom_ + top + bottom;
    ViewPortBounds vb;
    // NAN stands for a size that is not fixed and has to come from the content.
    vb.explicitWidth = needsWidth() ? NAN : std::max(0.0, explicitWidth() - padH);
    vb.explicitHeight = needsHeight() ? NAN : std::max(0.0, explicitHeight() - padV);
    // A paging layout keeps the fixed height, which it needs as its page size.
    if (!needsHeight() && vPolicy_ != ScrollPolicy::OFF && (!layout_ || layout_->paging() == Direction::NONE)) {
        // Vertical scrolling: the content measures its own height.
        vb.minHeight = vb.explicitHeight;
        vb.explicitHeight = NAN;
    }
    if (std::isfinite(maxWidth())) vb.maxWidth = maxWidth() - padH;
    // Both bars are made together, once, so a check of the vertical one covers both further down.
    // A bar factory has to be set before the first draw that makes them.
    if (scrollBars_ && !vBar_) {
        auto bar = barFactory_ ? barFactory_() : std::make_shared<SimpleScrollBar>();
        bar->setDirection(Direction::VERTICAL);
        // Touches pass through the bars to the content; they only show the position.
        bar->setTouchable(false);
        vBar_ = addChild(bar);
        auto hb = barFactory_ ? barFactory_() : std::make_shared<SimpleScrollBar>();
        hb->setDirection(Direction::HORIZONTAL);
        hb->setTouchable(false);
        hBar_ = addChild(hb);
    }
    std::vector<DisplayObject*> items;
    for (const auto& c : viewPort_->children()) items.push_back(c.get());
    LayoutBoundsResult r;
    auto layOut = [&]() {
        // Starts from an empty result because this may run a second time with a narrower width.
        r = LayoutBoundsResult();
        if (layout_) {
            layout_->layout(items, vb, r);
            return;
        }
        double w = 0, h = 0;
        for (auto* it : items) {
            validateObject(it);
            w = std::max(w, it->x() + objectWidth(it));
            h = std::max(h, it->y() + objectHeight(it));
        }
        // The self-comparison is false only for NAN: with a fixed width the content is at least
        // that wide, otherwise it is as wide as its items reach.
        r.contentWidth = r.viewPortWidth = vb.explicitWidth == vb.explicitWidth ? std::max(w, vb.explicitWidth) : w;
        r.contentHeight = r.viewPortHeight = h;
    };
    layOut();
    // Content taller than the view scrolls: with the bar beside it, it is laid
    // out again clear of the bar's gutter.
    double gutter = 0;
    if (barBeside_ && vBar_ && vPolicy_ != ScrollPolicy::OFF && !needsHeight() && std::isfinite(vb.explicitWidth) &&
        std::max(r.contentHeight, r.viewPortHeight) > std::max(0.0, explicitHeight() - padV) + 0.5) {
        // The bar has to be measured before its width is used for the gutter.
        vBar_->validate();
        // The bar stands 2 points inside the right edge, over the right padding first.
        gutter = std::max(0.0, vBar_->actualWidth() + 2 - padRight_);
    }
    if (gutter > 0) {
        vb.explicitWidth = std::max(0.0, vb.explicitWidth - gutter);
        if (std::isfinite(vb.maxWidth)) vb.maxWidth = std::max(0.0, vb.maxWidth - gutter);
        layOut();
        // The gutter still belongs to the view, so it is added back before the control measures
        // itself.
        r.viewPortWidth += gutter;
    }
    contentW_ = r.contentWidth;
    contentH_ = std::max(r.contentHeight, r.viewPortHeight);
    double bgW = SkinHelper::naturalWidth(currentBackground_), bgH = SkinHelper::naturalHeight(currentBackground_);
    double measuredH = std::min(r.viewPortHeight + padV, maxHeight());
    saveMeasurements(std::max(r.viewPortWidth + padH, bgW), std::max(measuredH, bgH));
    // A view that snaps to pages stays on its page when its size changes.
    const int pageX = horizontalPageIndex(), pageY = verticalPageIndex();
    const bool keepPage = snapToPages_ && !dragging_ && viewW_ > 0 && viewH_ > 0;
    viewW_ = std::max(0.0, actualWidth() - padH);
    viewH_ = std::max(0.0, actualHeight() - padV);
    // A policy of OFF makes the limit 0, so the clamp below also returns that axis to the start.
    maxScrollX_ = hPolicy_ == ScrollPolicy::OFF ? 0 : std::max(0.0, contentW_ - viewW_);
    maxScrollY_ = vPolicy_ == ScrollPolicy::OFF ? 0 : std::max(0.0, contentH_ - viewH_);
    if (keepPage && (viewW_ != toldW_ || viewH_ != toldH_)) {
        scrollX_ = pageX * viewW_;
        scrollY_ = pageY * viewH_;
    }
    // Follows the page restore, as content that has shrunk may no longer reach that page.
    scrollX_ = std::clamp(scrollX_, 0.0, maxScrollX_);
    scrollY_ = std::clamp(scrollY_, 0.0, maxScrollY_);
    // A view whose extent changed tells "scroll" too, so what follows its
    // position (a page indicator) reads its pages again.
    const bool extentChanged = viewW_ != toldW_ || viewH_ != toldH_ || contentW_ != toldContentW_ ||
                               contentH_ != toldContentH_;
    toldW_ = viewW_;
    toldH_ = viewH_;
    toldContentW_ = contentW_;
    toldContentH_ = contentH_;

    if (currentBackground_) {
        currentBackground_->setPosition(0, 0);
        SkinHelper::setSize(currentBackground_, actualWidth(), actualHeight());
    }
    clip_->setPosition(padLeft_, padTop_ + top);
    // Kept at least 1 by 1 so that the mask does not collapse with an empty view.
    mask_->readjustSize(std::max(1.0, viewW_), std::max(1.0, viewH_));
    if (vBar_) {
        vBar_->setVisible(scrollBars_);
        vBar_->setHeight(viewH_ - 4);
        vBar_->validate();
        vBar_->setPosition(actualWidth() - vBar_->actualWidth() - 2, padTop_ + top + 2);
        hBar_->setVisible(scrollBars_);
        hBar_->setWidth(viewW_ - 4);
        hBar_->validate();
        hBar_->setPosition(padLeft_ + 2, padTop_ + top + viewH_ - hBar_->actualHeight() - 2);
    }
    layoutChrome();
    applyScroll();
    // Sent last, when limits, bars and content position are settled, so a listener reads the new
    // state.
    if (extentChanged) dispatchEventWith(EVENT_SCROLL);
}

// Follows one finger at a time: touchId_ holds its id, or -1 when none is held, and while one is
// held other fingers are ignored.
void Scroller::onTouch(Event& e) {
    auto* te = dynamic_cast<TouchEvent*>(&e);
    if (!te) return;
    if (touchId_ >= 0) {
        const Touch* t = te->getTouch(this, nullptr, touchId_);
        if (!t) return;
        if (t->phase == TouchPhase::Ended) {
            // Also when switched off meanwhile: a touch held here is always let go.
            endTouch(isEnabled());
            return;
        }
        if (t->phase != TouchPhase::Began) {
            if (t->phase == TouchPhase::Moved && isEnabled()) followTouch(*t);
            return;
        }
        // The same finger begins again: the touch held here ended unseen.
        endTouch(false);
    }
    if (!isEnabled()) return;
    if (const Touch* t = te->getTouch(this, TouchPhase::Began)) {
        touchId_ = t->id;
        dragging_ = false;
        startX_ = t->globalX;
        startY_ = t->globalY;
        startScrollX_ = scrollX_;
        startScrollY_ = scrollY_;
        // Putting a finger down stops a scroll that is still running.
        juggler().removeTweens(static_cast<const void*>(this));
    }
}

void Scroller::followTouch(const Touch& t) {
    double dx = t.globalX - startX_, dy = t.globalY - startY_;
    if (!dragging_) {
        bool canH = maxScrollX_ > 0 && std::abs(dx) >= MINIMUM_DRAG_DISTANCE;
        bool canV = maxScrollY_ > 0 && std::abs(dy) >= MINIMUM_DRAG_DISTANCE;
        DisplayObject* claimer = touchClaimer(touchId_);
        // Dragging starts only if no other object has claimed the touch, so of two nested
        // scrollers just one follows the finger.
        if ((canH || canV) && (!claimer || claimer == this)) {
            dragging_ = true;
            claimTouch(touchId_, this);
            // Measures from here on, so the view does not jump by the distance needed to start. A
            // finger down at 100 that starts the drag at 107 and moves on to 110 scrolls by 3, not
            // 10.
            startX_ = t.globalX;
            startY_ = t.globalY;
            dx = dy = 0;
        }
    }
    if (dragging_) {
        // Counted from the position at touch down, with the sign turned: a finger moving left
        // shows content further right.
        setHorizontalScrollPosition(std::clamp(startScrollX_ - dx, 0.0, maxScrollX_));
        setVerticalScrollPosition(std::clamp(startScrollY_ - dy, 0.0, maxScrollY_));
    }
}

void Scroller::onWheel(Event& e) {
    const auto* notches = e.dataAs<int32_t>();
    // The wheel is ignored while a finger is held, since both would set the position.
    if (!notches || *notches == 0 || !isEnabled() || touchId_ >= 0) return;
    validate();
    // The wheel moves the vertical axis whenever it can scroll, and the horizontal one only
    // otherwise.
    const bool vertical = maxScrollY_ > 0;
    if (!vertical && !(maxScrollX_ > 0)) return;   // nothing to scroll: the wheel goes on to what is behind
    const double view = vertical ? viewH_ : viewW_;
    // A view 400 high moves 50 a notch; one 160 high would move 20 and is raised to the minimum of
    // 24.
    const double step = snapToPages_ ? view : std::max(WHEEL_MIN_STEP, view * WHEEL_VIEW_SHARE);
    // A notch away from the player moves the view back toward the start.
    const double delta = -static_cast<double>(*notches) * step;
    juggler().removeTweens(static_cast<const void*>(this));
    if (vertical) setVerticalScrollPosition(std::clamp(scrollY_ + delta, 0.0, maxScrollY_));
    else setHorizontalScrollPosition(std::clamp(scrollX_ + delta, 0.0, maxScrollX_));
    // Stopped even when the view is already at its limit, so a scroller around this one does not
    // take over there.
    e.stopPropagation();
}

void Scroller::endTouch(bool settle) {
    // The id is saved and cleared first: settling may dispatch scroll events, and by then no touch
    // counts as held, yet the claim still has to be released by its id.
    const int id = touchId_;
    touchId_ = -1;
    if (dragging_ && settle) finishDrag();
    dragging_ = false;
    releaseTouch(id, this);
}

void Scroller::finishDrag() {
    if (!snapToPages_) return;
    // Rounds to the nearest page and then to the limit: with a view of 300 and a limit of 450, a
    // position of 460 cannot occur, but 450 rounds to page 2 at 600 and comes back to 450.
    double x = viewW_ > 0 ? std::clamp(std::round(scrollX_ / viewW_) * viewW_, 0.0, maxScrollX_) : scrollX_;
    double y = viewH_ > 0 ? std::clamp(std::round(scrollY_ / viewH_) * viewH_, 0.0, maxScrollY_) : scrollY_;
    scrollToPosition(x, y, pageThrowDuration_);
}

void Scroller::dispose() {
    if (isDisposed()) return;
    // Tweens and the touch claim refer to this object by address, so they go before it is torn
    // down.
    juggler().removeTweens(static_cast<const void*>(this));
    if (touchId_ >= 0) releaseTouch(touchId_, this);
    currentBackground_ = nullptr;
    FeathersControl::dispose();
    SkinHelper::release(backgroundSkin_);
}

} // namespace engine
