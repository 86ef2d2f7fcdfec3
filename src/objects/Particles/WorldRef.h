#pragma once
// A reference kept across frames to another world object (a firer, a target, a
// cargo box, a followed ship). It is gone once the object has been freed, and
// for a pooled object also once the pool has handed it out for a new life, so a
// recycled instance is never mistaken for the one that was meant.
#include <cstdint>
#include <memory>

#include "objects/ParticleBase.h"

class WorldRef {
public:
    WorldRef() = default;
    explicit WorldRef(GameObject* obj) { set(obj); }

    void set(GameObject* obj) {
        ptr_ = ParticleBase::weakOf(obj);
        raw_ = obj;
        pooled_ = obj && obj->hasTag(GameObject::TagPooled);
        life_ = pooled_ ? static_cast<ParticleBase*>(obj)->lifeNumber : 0;
    }
    void reset() {
        ptr_.reset();
        raw_ = nullptr;
        life_ = 0;
        pooled_ = false;
    }
    // The object, or null when it is gone (or was never set).
    GameObject* get() const {
        auto p = ptr_.lock();
        if (!p) return nullptr;
        if (pooled_ && static_cast<ParticleBase*>(p.get())->lifeNumber != life_) return nullptr;
        return p.get();
    }
    // True when the held object is exactly `obj` (and still alive).
    bool is(const GameObject* obj) const { return obj && get() == obj; }
    // The pointer that was set, alive or not: only for identity comparisons.
    const GameObject* raw() const { return raw_; }

private:
    std::weak_ptr<GameObject> ptr_;
    const GameObject* raw_ = nullptr;
    uint32_t life_ = 0;
    bool pooled_ = false;
};
