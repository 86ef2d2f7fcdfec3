/*
 * Builds screens from registered factories, shows one at a time and fades between two. Pushing and
 * popping both go through show(), which wires the new screen's events, moves the old one to the
 * leaving slot and starts the fade or skips it. Either way finishTransition() ends the change and
 * lets go of the old screen. The history holds ids and is managed by the callers of show(), not by
 * show() itself.
 */
#include "engine/ui/StackScreenNavigator.h"

#include "engine/anim/Juggler.h"
#include "engine/anim/Tween.h"
#include "engine/Log.h"
#include "engine/display/Stage.h"
#include "engine/ui/IScreen.h"

namespace engine {

StackScreenNavigator::StackScreenNavigator() = default;
StackScreenNavigator::~StackScreenNavigator() {
    // Screens someone else still holds must not call back into a freed navigator.
    for (auto* s : {active_.get(), leaving_.get()})
        if (s) s->removeListenersOf(this);
}

void StackScreenNavigator::addScreen(const std::string& id, StackScreenNavigatorItem item) {
    // Replaces an earlier registration; a screen already built keeps the events it was wired with.
    items_[id] = std::move(item);
}

void StackScreenNavigator::removeScreen(const std::string& id) { items_.erase(id); }

void StackScreenNavigator::setRootScreenID(const std::string& id) {
    rootID_ = id;
    // Emptied first, so that the new root becomes entry 0, the one the trimming in pushScreen()
    // spares.
    history_.clear();
    pushScreen(id, false);
}

bool StackScreenNavigator::pushScreen(const std::string& id, bool animate, const std::any& handOver) {
    if (!show(id, animate, handOver)) return false;
    // Added only after show() succeeds, so an unknown id leaves no entry. Listeners of the
    // transition start therefore still see the history without the new id.
    history_.push_back(id);
    // Hosts whose pages push their parents again would grow the history with
    // every move: past the limit the oldest entries above the root go.
    if (history_.size() > HISTORY_LIMIT) history_.erase(history_.begin() + 1, history_.end() - HISTORY_LIMIT + 1);
    return true;
}

bool StackScreenNavigator::popScreen(bool animate) {
    // The root is never popped.
    if (history_.size() < 2) return false;
    history_.pop_back();
    return show(history_.back(), animate, {});
}

void StackScreenNavigator::popToRootScreen(bool animate) {
    if (history_.empty()) return;
    std::string root = history_.front();
    history_.resize(1);
    // Builds a new root instance even when the root is already showing.
    show(root, animate, {});
}

void StackScreenNavigator::sizeScreen(DisplayObject* s) {
    // An explicit size wins, then the stage's, then the navigator's own; a screen is left as it is
    // unless both sides come out positive.
    double w = needsWidth() ? (stage() ? stage()->stageWidth() : actualWidth()) : explicitWidth();
    double h = needsHeight() ? (stage() ? stage()->stageHeight() : actualHeight()) : explicitHeight();
    if (w > 0 && h > 0) sizeObject(s, w, h);
}

bool StackScreenNavigator::show(const std::string& id, bool animate, const std::any& handOver) {
    auto it = items_.find(id);
    if (it == items_.end() || !it->second.factory) {
        Log::error("screen navigator: no screen registered as \"" + id + "\"");
        return false;
    }
    // Ends a running fade first, which empties the leaving slot before it is filled again. An
    // unknown id returns above and leaves the fade running.
    if (transitioning_) finishTransition();
    auto screen = it->second.factory();
    if (!screen) {
        Log::error("screen navigator: the factory of \"" + id + "\" made nothing");
        return false;
    }
    // Id, owner and handed-over data are set before the screen joins the display list.
    if (auto* s = dynamic_cast<IScreen*>(screen.get())) {
        s->setScreenID(id);
        s->setOwner(this);
        s->takeHandOver(handOver);
    }
    // The screen navigates by dispatching the registered events on itself.
    std::weak_ptr<FeathersControl> self = weak();
    StackScreenNavigator* raw = this;
    // A navigator not held by a shared pointer has an expired weak pointer from the start; the
    // flag tells that case from one that has been freed. For a shared navigator, the lock in the
    // listeners also keeps it alive until the push or pop returns.
    const bool shared = !self.expired();
    for (const auto& pe : it->second.pushEvents) {
        std::string target = pe.second;
        screen->addEventListener(pe.first, this, [self, shared, raw, target](Event& e) {
            auto keep = self.lock();
            if ((shared && !keep) || raw->isDisposed()) return;
            raw->pushScreen(target, true, e.data());
        });
    }
    for (const auto& ev : it->second.popEvents) {
        screen->addEventListener(ev, this, [self, shared, raw](Event&) {
            auto keep = self.lock();
            if ((shared && !keep) || raw->isDisposed()) return;
            raw->popScreen();
        });
    }
    leaving_ = active_;
    // Only the active page navigates: the one fading out is not listened to any more.
    if (leaving_) leaving_->removeListenersOf(this);
    // The new screen is already active and sized when the start event goes out.
    active_ = screen;
    activeID_ = id;
    sizeScreen(screen.get());
    addChild(screen);
    dispatchEventWith(TRANSITION_START);
    // The first screen has nothing to fade from, so it appears at once; the complete event is
    // still sent.
    if (!animate || !leaving_ || transitionDuration <= 0) {
        finishTransition();
        return true;
    }
    transitioning_ = true;
    screen->setAlpha(0);
    Juggler& j = juggler();
    TweenOptions in;
    in.onComplete = [self, raw, screenW = std::weak_ptr<DisplayObject>(screen)]() {
        // The navigator or the screen may be gone by now.
        auto keep = self.lock();
        auto s = screenW.lock();
        // The comparison with the active screen stops the end of an older fade from finishing a
        // newer one.
        if (!keep || raw->isDisposed() || !s || s != raw->active_) return;
        raw->finishTransition();
    };
    j.tween(screen.get(), transitionDuration, {{"alpha", 1.0}}, in);
    // Needs no callback of its own: both fades last equally long, and the incoming one finishes
    // the transition.
    j.tween(leaving_.get(), transitionDuration, {{"alpha", 0.0}});
    return true;
}

void StackScreenNavigator::finishTransition() {
    bool was = transitioning_;
    transitioning_ = false;
    if (active_) {
        // Removed before the alpha is set, or a tween still running would overwrite it.
        juggler().removeTweens(static_cast<TweenTarget*>(active_.get()));
        active_->setAlpha(1);
    }
    if (leaving_) {
        // Moved to a local, so the leaving slot is empty before any further call is made.
        auto old = std::move(leaving_);
        leaving_.reset();
        juggler().removeTweens(static_cast<TweenTarget*>(old.get()));
        old->removeListenersOf(this);
        if (auto* s = dynamic_cast<IScreen*>(old.get())) s->setOwner(nullptr);
        if (old->parent() == this) removeChild(old.get(), false);
        // A push from a tap on the old screen is still being dispatched through
        // it: it is disposed and freed with the next frame.
        releaseLater(std::move(old), true);
    }
    (void)was;
    // Sent last, when the flag and both slots are settled and a listener may start the next move.
    dispatchEventWith(TRANSITION_COMPLETE);
}

void StackScreenNavigator::draw() {
    double w = needsWidth() ? (stage() ? stage()->stageWidth() : 0) : explicitWidth();
    double h = needsHeight() ? (stage() ? stage()->stageHeight() : 0) : explicitHeight();
    saveMeasurements(w, h);
    if (active_) sizeScreen(active_.get());
    // During a fade both screens follow a change of size.
    if (leaving_) sizeScreen(leaving_.get());
}

void StackScreenNavigator::dispose() {
    if (isDisposed()) return;
    // Tweens, listeners and owner links go before the base dispose, so neither screen can call
    // back into a disposed navigator. The references are dropped after it, which keeps both
    // screens alive until then.
    for (auto* s : {active_.get(), leaving_.get()}) {
        if (!s) continue;
        juggler().removeTweens(static_cast<TweenTarget*>(s));
        s->removeListenersOf(this);
        if (auto* is = dynamic_cast<IScreen*>(s)) is->setOwner(nullptr);
    }
    transitioning_ = false;
    FeathersControl::dispose();
    active_.reset();
    leaving_.reset();
}

} // namespace engine
