#pragma once
// Synchronous event dispatch. Listeners are keyed by (type, owner): adding the
// same owner's listener for a type twice is a no-op, and an owner removes its
// listeners by the same key. Listeners run in registration order; a listener
// removed during a dispatch is not called afterwards, one added during a
// dispatch first hears the next event.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    void addEventListener(const std::string& type, const void* owner, Listener listener);
    void removeEventListener(const std::string& type, const void* owner);
    // Removes every listener of one owner (of every type), or of one type.
    void removeListenersOf(const void* owner);
    void removeEventListeners(const std::string& type = {});
    bool hasEventListener(const std::string& type) const;
    bool hasEventListener(const std::string& type, const void* owner) const;

    // Delivers the event here and, when it bubbles, to each bubbleParent() in turn.
    void dispatchEvent(Event& event);
    void dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {});
    // Delivers the event here and, when it bubbles, to the given dispatchers in
    // turn instead of the bubble parents (a touch's chain, recorded when it began).
    // The caller keeps the chain alive for the dispatch.
    void dispatchEventThrough(Event& event, const std::vector<EventDispatcher*>& chain);

    // One dispatcher's events, each type as it is dispatched, handed to an observer
    // (a scripted run's trace of the game bus). One at a time; an empty observer ends it.
    static void traceDispatches(const EventDispatcher* target, std::function<void(const std::string&)> observer);
    // One dispatcher whose events are timed into the frame report while it is on
    // (the game bus); null: none.
    static void timeDispatches(const EventDispatcher* target) { timed_ = target; }

protected:
    // The next dispatcher a bubbling event reaches (display objects: the parent).
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    // A share of this dispatcher's ownership when it is shared (display objects),
    // held while a bubbling event travels its chain, so a listener that frees
    // an object of the chain (a page rebuilt by its own button) frees it after.
    virtual std::shared_ptr<const void> holdWhileDispatching() const { return nullptr; }
    // Delivers to this dispatcher's own listeners only; true when stopped immediately.
    bool invokeListeners(Event& event);

private:
    struct Entry {
        const void* owner;
        Listener fn;
        bool active = true;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;
    std::unordered_map<std::string, EntryList> listeners_;

    struct Trace {
        const EventDispatcher* target = nullptr;
        std::function<void(const std::string&)> observer;
    };
    static Trace trace_;
    static inline const EventDispatcher* timed_ = nullptr;
};

} // namespace engine
