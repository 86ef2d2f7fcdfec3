/*
 * Keeps a list of listeners per event type and runs them synchronously, at the target first and
 * then along the bubble parents or a given chain. Entries are shared between these lists and the
 * snapshot a running dispatch walks, and the active flag is how a removal reaches that snapshot.
 * Code that drops an entry must therefore clear its flag too. The static trace and timing targets
 * are compared with the dispatcher as a dispatch begins.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/FrameReport.h"
#include "engine/Log.h"

namespace engine {

void Event::reportWrongType() const {
    Log::errorOnce("event '" + type_ + "' carries a payload of an unexpected type");
}

// When a listener destroys this dispatcher, the cleared flags stop the rest of the running
// snapshot, whose entries outlive the lists.
EventDispatcher::~EventDispatcher() {
    for (auto& [type, list] : listeners_)
        for (auto& e : list) e->active = false;
}

void EventDispatcher::addEventListener(const std::string& type, const void* owner, Listener listener) {
    if (!listener) return;
    auto& list = listeners_[type];
    // The first listener wins: a second one for the same type and owner is dropped, not swapped
    // in, so changing a callback takes a remove before the add.
    for (auto& e : list)
        if (e->owner == owner && e->active) return;
    list.push_back(std::make_shared<Entry>(Entry{owner, std::move(listener)}));
}

void EventDispatcher::removeEventListener(const std::string& type, const void* owner) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto& e : list)
        if (e->owner == owner) e->active = false;
    // Only the live list lets go here; a snapshot still shares the entry, so a listener that
    // removes itself does not destroy the function it is running in.
    list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return !e->active; }), list.end());
}

void EventDispatcher::removeListenersOf(const void* owner) {
    for (auto& [type, list] : listeners_) {
        for (auto& e : list)
            if (e->owner == owner) e->active = false;
        list.erase(std::remove_if(list.begin(), list.end(), [](auto& e) { return !e->active; }), list.end());
    }
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    if (type.empty()) {
        for (auto& [t, list] : listeners_)
            for (auto& e : list) e->active = false;
        listeners_.clear();
        return;
    }
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    for (auto& e : it->second) e->active = false;
    listeners_.erase(it);
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    if (listeners_.empty()) return false;   // most objects listen for nothing: no hashing for them
    auto it = listeners_.find(type);
    return it != listeners_.end() && !it->second.empty();
}

bool EventDispatcher::hasEventListener(const std::string& type, const void* owner) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    for (auto& e : it->second)
        if (e->owner == owner && e->active) return true;
    return false;
}

bool EventDispatcher::invokeListeners(Event& event) {
    auto it = listeners_.find(event.type());
    if (it == listeners_.end() || it->second.empty()) return false;
    // A snapshot: listeners added now wait for the next event; removed ones are skipped.
    EntryList snapshot = it->second;
    event.currentTarget_ = this;
    for (auto& e : snapshot) {
        if (!e->active) continue;
        e->fn(event);
        if (event.stopsImmediatePropagation()) return true;
    }
    // A plain stop lets the remaining listeners here run and ends only the climb; an immediate
    // stop has already left the loop.
    return event.stopsPropagation();
}

EventDispatcher::Trace EventDispatcher::trace_;

void EventDispatcher::traceDispatches(const EventDispatcher* target, std::function<void(const std::string&)> observer) {
    // Without an observer the target becomes null, which matches no dispatcher, so the empty
    // function is never called. The test must come before the move.
    trace_.target = observer ? target : nullptr;
    trace_.observer = std::move(observer);
}

namespace {

// Times one dispatch of the timed dispatcher into the frame report.
class TimedDispatch {
public:
    // The choice is made once, on entry: a null event_ means untimed, and the destructor goes by
    // that alone.
    TimedDispatch(bool timed, const Event& event)
        : event_(timed && FrameReport::on() ? &event : nullptr) {
        if (event_) start_ = FrameReport::sample();
    }
    ~TimedDispatch() {
        if (event_) FrameReport::addEvent(event_->type(), start_);
    }
    TimedDispatch(const TimedDispatch&) = delete;
    TimedDispatch& operator=(const TimedDispatch&) = delete;

private:
    const Event* event_;
    FrameReport::Sample start_;
};

} // namespace

void EventDispatcher::dispatchEvent(Event& event) {
    if (trace_.target == this) trace_.observer(event.type());
    // Declared before the chain and the held shares, so it is destroyed after them: the time
    // includes freeing what a listener let go.
    TimedDispatch timing(timed_ == this, event);
    event.target_ = this;
    // Flags left from an earlier dispatch would cut this one short when the same event object is
    // sent again.
    event.stopsPropagation_ = event.stopsImmediatePropagation_ = false;
    if (!event.bubbles()) {
        invokeListeners(event);
        return;
    }
    // The chain is collected first, so a listener that moves an object in the tree
    // does not change where this event goes.
    std::vector<EventDispatcher*> chain;
    std::vector<std::shared_ptr<const void>> held;
    for (EventDispatcher* d = this; d; d = d->bubbleParent()) {
        chain.push_back(d);
        if (auto h = d->holdWhileDispatching()) held.push_back(std::move(h));
    }
    for (EventDispatcher* d : chain) {
        if (d->invokeListeners(event)) break;
    }
}

void EventDispatcher::dispatchEventThrough(Event& event, const std::vector<EventDispatcher*>& chain) {
    if (trace_.target == this) trace_.observer(event.type());
    event.target_ = this;
    event.stopsPropagation_ = event.stopsImmediatePropagation_ = false;
    auto self = holdWhileDispatching();
    // The target runs first, so the chain need not contain it; null entries in the chain are
    // skipped.
    if (invokeListeners(event) || !event.bubbles()) return;
    for (EventDispatcher* d : chain)
        if (d && d->invokeListeners(event)) break;
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles, std::any data) {
    Event e(type, bubbles, std::move(data));
    dispatchEvent(e);
}

} // namespace engine
