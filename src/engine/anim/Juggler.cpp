#include "engine/anim/Juggler.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/anim/DelayedCall.h"
#include "engine/anim/TweenTarget.h"

namespace engine {
namespace {

const void* tweenKeyOf(const IAnimatable* object) {
    auto* t = dynamic_cast<const Tween*>(object);
    return t ? t->key() : nullptr;
}

} // namespace

Juggler::Juggler() = default;
Juggler::~Juggler() = default;

uint32_t Juggler::nextID() {
    ++lastID_;
    if (lastID_ == 0) ++lastID_;   // 0 means "none"
    return lastID_;
}

uint32_t Juggler::add(std::shared_ptr<IAnimatable> object) {
    if (!object) return 0;
    if (object.get() == this) {
        Log::errorOnce("Juggler: a juggler cannot be added to itself");
        return 0;
    }
    for (const Entry& e : objects_)
        if (e.object == object) return e.id;
    uint32_t id = nextID();
    objects_.push_back(Entry{std::move(object), id});
    return id;
}

bool Juggler::contains(const IAnimatable* object) const {
    if (!object) return false;
    return std::any_of(objects_.begin(), objects_.end(), [&](const Entry& e) { return e.object.get() == object; });
}

bool Juggler::containsID(uint32_t id) const {
    if (id == 0) return false;
    return std::any_of(objects_.begin(), objects_.end(), [&](const Entry& e) { return e.object && e.id == id; });
}

// During an advance a slot is only emptied (the advance is walking the list);
// the empty slots are swept when it ends.
void Juggler::drop(size_t index) {
    std::shared_ptr<IAnimatable> object = objects_[index].object;
    if (advancing_) {
        objects_[index].object.reset();
        objects_[index].id = 0;
    } else {
        objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (object) object->onRemovedFromJuggler();
}

void Juggler::dropWhere(const std::function<bool(const Entry&)>& match) {
    std::vector<std::shared_ptr<IAnimatable>> removed;
    for (Entry& e : objects_) {
        if (e.object && match(e)) {
            removed.push_back(std::move(e.object));
            e.id = 0;
        }
    }
    if (!advancing_) std::erase_if(objects_, [](const Entry& e) { return !e.object; });
    // Told after the list is consistent again: the hook may call back into the juggler.
    for (auto& object : removed) object->onRemovedFromJuggler();
}

uint32_t Juggler::remove(const IAnimatable* object) {
    if (!object) return 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].object.get() == object) {
            uint32_t id = objects_[i].id;
            drop(i);
            return id;
        }
    }
    return 0;
}

uint32_t Juggler::removeByID(uint32_t id) {
    if (id == 0) return 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i].object && objects_[i].id == id) {
            drop(i);
            return id;
        }
    }
    return 0;
}

void Juggler::removeTweens(const TweenTarget* target) {
    if (target) removeTweens(target->tweenIdentity());
}

void Juggler::removeTweens(const void* key) {
    if (!key) return;
    dropWhere([key](const Entry& e) { return tweenKeyOf(e.object.get()) == key; });
}

bool Juggler::containsTweens(const TweenTarget* target) const {
    return target && containsTweens(target->tweenIdentity());
}

bool Juggler::containsTweens(const void* key) const {
    if (!key) return false;
    return std::any_of(objects_.begin(), objects_.end(),
                       [key](const Entry& e) { return e.object && tweenKeyOf(e.object.get()) == key; });
}

uint32_t Juggler::tween(TweenTarget* target, double time, std::initializer_list<TweenProperty> properties,
                        const TweenOptions& options) {
    if (!target) {
        Log::errorOnce("Juggler: tween without a target; ignored");
        return 0;
    }
    auto t = std::make_shared<Tween>(target, time);
    t->applyOptions(options);
    t->animate(properties);
    return add(std::move(t));
}

uint32_t Juggler::delayCall(std::function<void()> call, double delay) {
    if (!call) {
        Log::errorOnce("Juggler: delayed call without a function; ignored");
        return 0;
    }
    return add(std::make_shared<DelayedCall>(std::move(call), delay));
}

uint32_t Juggler::repeatCall(std::function<void()> call, double interval, int32_t repeatCount) {
    if (!call) {
        Log::errorOnce("Juggler: repeated call without a function; ignored");
        return 0;
    }
    auto d = std::make_shared<DelayedCall>(std::move(call), interval);
    d->setRepeatCount(repeatCount);
    return add(std::move(d));
}

void Juggler::purge() {
    dropWhere([](const Entry&) { return true; });
}

void Juggler::setTimeScale(double scale) {
    if (!std::isfinite(scale) || scale < 0) {
        Log::errorOnce("Juggler: invalid time scale; kept");
        return;
    }
    timeScale_ = scale;
}

size_t Juggler::numObjects() const {
    return static_cast<size_t>(
        std::count_if(objects_.begin(), objects_.end(), [](const Entry& e) { return e.object != nullptr; }));
}

void Juggler::advanceTime(double seconds) {
    if (advancing_) {
        Log::errorOnce("Juggler: advanceTime called from inside its own advance; ignored");
        return;
    }
    if (!std::isfinite(seconds) || seconds < 0) return;
    const double time = seconds * timeScale_;
    elapsedTime_ += time;
    if (time == 0) return;   // paused (time scale 0) or an empty frame: nothing moves, nothing fires

    struct Guard {
        Juggler& j;
        ~Guard() {
            j.advancing_ = false;
            std::erase_if(j.objects_, [](const Entry& e) { return !e.object; });
        }
    } guard{*this};
    advancing_ = true;

    // Objects added from here on sit past `count` and wait for the next advance.
    const size_t count = objects_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!objects_[i].object) continue;
        std::shared_ptr<IAnimatable> object = objects_[i].object;   // alive through its own advance
        const uint32_t id = objects_[i].id;
        object->advanceTime(time);
        if (!object->isAnimationFinished()) continue;
        // Dropped only if it is still here under the same id (a callback may
        // have removed it, or removed and added it again).
        if (objects_[i].object == object && objects_[i].id == id) {
            objects_[i].object.reset();
            objects_[i].id = 0;
            if (auto next = object->nextAnimatable()) add(std::move(next));
        }
    }
}

} // namespace engine
