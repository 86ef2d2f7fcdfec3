#pragma once
// Base of the short-lived world objects (projectiles, beams, drones, debris,
// smoke, sparks, explosions): a GameObject carrying one main image, found by
// texture-name prefix in the game's vector atlases.
//
// Pooled classes on this base keep a static `cache` (a ParticleCache of their
// own type) and follow one contract:
//   static Get(textureName, ...)  pops the most recently returned instance
//                                 (last in, first out), makes it visible, calls
//                                 UpdateParams(...) and clears killMe; with an
//                                 empty pool it constructs a new one (whose
//                                 constructor ends by calling UpdateParams).
//   UpdateParams(...)             resets everything that changes during a life.
//   Update(dt)                    does nothing while killMe is set; sets killMe
//                                 at the end of life.
//   Destroy()                     drops references to other objects, pushes the
//                                 instance onto cache and takes it off its display
//                                 parent without disposal. It does not chain to
//                                 ParticleBase::Destroy: the image stays for the
//                                 next life and no count is lowered.
// A pooled instance counts its lives in `lifeNumber`; code that keeps one across
// frames stores the number with its weak pointer and treats a changed number as
// "gone" (see ParticleRef).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "objects/GameObject.h"

namespace engine {
class Image;
class Texture;
}
class ParticleServices;
class ParticleWorld;

class ParticleBase : public GameObject {
public:
    // Texture name (prefix), start position (truncated to whole numbers) and the
    // image's offset inside the object.
    ParticleBase(const std::string& textureName, double x, double y, double imgX = 0, double imgY = 0);
    ~ParticleBase() override = default;

    // Full teardown for classes without a pool: image disposed, _count lowered,
    // then the GameObject teardown.
    // Effects, wreckage and loot are seen, never touched, whatever the renderer
    // makes of their touch flag: a tap on one reaches the planet, station or ship behind it.
    engine::DisplayObject* hitTest(const engine::Point&) override { return nullptr; }
    void Destroy() override;

    // The main image; a child of this object, owned by it (null after Destroy).
    engine::Image* _img = nullptr;
    // Lives handed out by Get so far (0 for the first life); see ParticleRef.
    uint32_t lifeNumber = 0;
    // True while the instance waits in its pool.
    bool inPool = false;
    // What the particle asks of the world it lives in (ships, cargo, sounds, further
    // effects): handed by whoever takes it from its pool, kept for its life; null once
    // its world has ended while it waited in its pool (see ParticlePools::unlink). The beams,
    // drones and charges ask the services, the shots and explosions the world.
    ParticleServices* services_ = nullptr;
    ParticleWorld* world_ = nullptr;

    // Constructed ParticleBase objects not yet torn down by ParticleBase::Destroy.
    static int32_t _count;

    // First texture whose name begins with `name`: the game's sprite atlas, then
    // the stations atlas, then the anomalies atlas, else "SpaceStar" of the sprite
    // atlas. Null when no atlas is loaded (tests).
    static std::shared_ptr<engine::Texture> FindTexture(const std::string& name);
    // The same look-up in the sprite atlas only, no fallback (may be null).
    static std::shared_ptr<engine::Texture> FindSpriteTexture(const std::string& name);

    // Unscaled width and height of the main image's texture (0 without texture).
    double imgWidth() const;
    double imgHeight() const;
    // Image helpers: pivot, uniform scale, tint (low 24 bits of an ARGB colour).
    void imgPivot(double px, double py);
    void imgPivotCentre();
    void imgScale(double s);
    void imgTint(uint32_t argb);

    // Forgets the world this instance lived in (see ParticlePools::unlink).
    void unlinkWorld() {
        services_ = nullptr;
        world_ = nullptr;
    }

    // A weak reference to a world object (empty for null or an object not owned by a shared pointer).
    static std::weak_ptr<GameObject> weakOf(GameObject* obj);
    // The unseeded uniform draw in [0, 1) the effects use for their looks.
    static double rnd();
    // Rises from 0 at birth to `peak` at half the lifetime and back to 0 at its
    // end; a lifetime of 0 or less (or NaN) counts as already over (0).
    static double triangle(double peak, double liveTime, double maxTime);

protected:
    // Reuse branch of Get: pops the last instance of `pool` (or null when empty)
    // and makes it visible; the caller then runs UpdateParams and clears killMe.
    template <class C, class Pool> static std::shared_ptr<C> popFromPool(Pool& pool) {
        if (pool.empty()) return nullptr;
        std::shared_ptr<C> p = pool.back();
        pool.pop_back();
        p->inPool = false;
        p->setVisible(true);
        p->lifeNumber += 1;
        return p;
    }
    // The pooled Destroy's return: push onto `pool`, leave the display parent undisposed.
    template <class C, class Pool> void returnToPool(Pool& pool) {
        if (inPool) return;  // a second Destroy must not put it in the pool twice
        inPool = true;
        pool.push_back(std::static_pointer_cast<C>(shared_from_this()));
        if (parent()) removeFromParent(false);
    }
};

// The static pool of one pooled class: a vector of idle instances, named by its
// class; ParticlePools lists every one, so that a change of star system can
// empty them all at once.
template <class C> class ParticleCache {
public:
    explicit ParticleCache(const char* className) : name_(className) {}
    const char* name() const { return name_; }
    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    const std::shared_ptr<C>& back() const { return items_.back(); }
    const std::shared_ptr<C>& operator[](size_t i) const { return items_[i]; }
    void pop_back() { items_.pop_back(); }
    void push_back(std::shared_ptr<C> p) { items_.push_back(std::move(p)); }
    void clear() { items_.clear(); }
    // The idle instances forget the world they lived in.
    void unlink() {
        if constexpr (std::is_base_of_v<ParticleBase, C>)
            for (auto& p : items_) p->unlinkWorld();
    }
    // Moves entry i to the back, the others keeping their order.
    void moveToBack(size_t i) {
        const auto at = items_.begin() + static_cast<std::ptrdiff_t>(i);
        std::rotate(at, at + 1, items_.end());
    }

private:
    const char* name_;
    std::vector<std::shared_ptr<C>> items_;
};

// A reference to a pooled object across frames: gone once the object was
// freed or handed out again for a new life.
template <class C> struct ParticleRef {
    std::weak_ptr<C> ptr;
    uint32_t life = 0;
    ParticleRef() = default;
    ParticleRef(const std::shared_ptr<C>& p) : ptr(p), life(p ? p->lifeNumber : 0) {}  // NOLINT(implicit)
    std::shared_ptr<C> lock() const {
        auto p = ptr.lock();
        return (p && p->lifeNumber == life) ? p : nullptr;
    }
    void reset() { ptr.reset(); life = 0; }
};
