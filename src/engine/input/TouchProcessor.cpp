#include "engine/input/TouchProcessor.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Stage.h"
#include "engine/input/TouchEvent.h"

namespace engine {

void TouchProcessor::enqueue(int id, TouchPhase phase, double x, double y) {
    queue_.push_back({id, phase, x, y});
}

Touch* TouchProcessor::find(int id) {
    for (auto& t : current_)
        if (t.id == id) return &t;
    return nullptr;
}

void TouchProcessor::forget(DisplayObject* object) {
    for (auto& t : current_)
        if (t.target == object) t.setTarget(nullptr);
}

void TouchProcessor::advanceTime(double seconds) {
    time_ += seconds;
    // Touches that ended last frame are gone; the rest are held still until they move.
    current_.erase(std::remove_if(current_.begin(), current_.end(),
                                  [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                   current_.end());
    for (auto& t : current_)
        if (t.phase == TouchPhase::Began || t.phase == TouchPhase::Moved) t.phase = TouchPhase::Stationary;
    // One batch per touch id change, so a began and an ended of the same finger
    // in one frame are both seen.
    while (!queue_.empty()) {
        std::vector<Queued> batch;
        std::vector<int> ids;
        size_t i = 0;
        for (; i < queue_.size(); ++i) {
            if (std::find(ids.begin(), ids.end(), queue_[i].id) != ids.end()) break;
            ids.push_back(queue_[i].id);
            batch.push_back(queue_[i]);
        }
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<long>(i));
        processBatch(batch);
    }
}

void TouchProcessor::processBatch(const std::vector<Queued>& batch) {
    for (const Queued& q : batch) {
        Touch* t = find(q.id);
        if (!t) {
            Touch n;
            n.id = q.id;
            n.globalX = n.previousGlobalX = q.x;
            n.globalY = n.previousGlobalY = q.y;
            current_.push_back(n);
            t = &current_.back();
        }
        t->previousGlobalX = t->globalX;
        t->previousGlobalY = t->globalY;
        t->globalX = q.x;
        t->globalY = q.y;
        t->phase = q.phase;
        t->timestamp = time_;
        // The target is found when a touch begins or hovers, then kept.
        if (q.phase == TouchPhase::Began || q.phase == TouchPhase::Hover || !t->target)
            t->setTarget(stage_ ? stage_->hitTest({q.x, q.y}) : nullptr);
        if (q.phase == TouchPhase::Began) {
            bool near = std::hypot(q.x - lastTapX_, q.y - lastTapY_) < 25;
            t->tapCount = (lastTapTime_ >= 0 && time_ - lastTapTime_ < 0.3 && near) ? lastTapCount_ + 1 : 1;
            lastTapTime_ = time_;
            lastTapX_ = q.x;
            lastTapY_ = q.y;
            lastTapCount_ = t->tapCount;
        }
    }
    // Each target hears about all touches once; targets found at the start so a
    // listener that removes an object does not change who gets the event.
    struct Delivery {
        std::shared_ptr<DisplayObject> target;
        std::vector<std::shared_ptr<DisplayObject>> held;
        std::vector<EventDispatcher*> chain;
    };
    std::vector<Delivery> deliveries;
    for (auto& t : current_) {
        auto sp = t.targetRef.lock();
        if (!sp && t.target && t.targetShared) {
            // Freed since: the touch belongs to the nearest of its parents still alive.
            t.target = nullptr;
            for (size_t i = 0; i < t.bubbleChain.size() && !sp; ++i) {
                sp = t.bubbleChain[i].lock();
                if (!sp) continue;
                t.target = sp.get();
                t.targetRef = sp;
                t.bubbleChain.erase(t.bubbleChain.begin(), t.bubbleChain.begin() + static_cast<long>(i) + 1);
            }
            if (!sp) t.setTarget(nullptr);
        }
        // Never shared, or nothing of it is left: the touch goes nowhere.
        if (!sp) continue;
        if (std::any_of(deliveries.begin(), deliveries.end(), [&](const Delivery& d) { return d.target == sp; }))
            continue;
        // The chain the touch began in, whether or not the target is still in it.
        Delivery d;
        d.target = sp;
        for (const auto& w : t.bubbleChain)
            if (auto p = w.lock()) {
                d.chain.push_back(p.get());
                d.held.push_back(std::move(p));
            }
        if (t.chainRoot) d.chain.push_back(t.chainRoot);
        deliveries.push_back(std::move(d));
    }
    for (auto& d : deliveries) {
        TouchEvent e(current_);
        d.target->dispatchEventThrough(e, d.chain);
    }
}

void TouchProcessor::cancelTouches() {
    for (auto& t : current_) t.phase = TouchPhase::Ended;
    std::vector<Queued> none;
    processBatch(none);
    current_.clear();
    queue_.clear();
}

} // namespace engine
