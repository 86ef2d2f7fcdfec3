#pragma once
// The twin of ParticleBase for wreck parts drawn from the ship atlases: one
// main image found by name prefix in the sprite atlas, then the
// third ship atlas, else "SpaceStar". Same pool helpers and life counting.
#include <cstdint>
#include <memory>
#include <string>

#include "objects/GameObject.h"

namespace engine {
class Image;
class Texture;
}

class ParticleShipBase : public GameObject {
public:
    ParticleShipBase(const std::string& textureName, double x, double y, double imgX = 0, double imgY = 0);
    ~ParticleShipBase() override = default;

    // Full teardown: image disposed, _count lowered, then the GameObject teardown.
    // Effects, wreckage and loot are seen, never touched, whatever the renderer
    // makes of their touch flag: a tap on one reaches the planet, station or ship behind it.
    engine::DisplayObject* hitTest(const engine::Point&) override { return nullptr; }
    void Destroy() override;

    engine::Image* _img = nullptr;
    uint32_t lifeNumber = 0;
    // True while the instance waits in its pool.
    bool inPool = false;

    static int32_t _count;

    static std::shared_ptr<engine::Texture> FindTexture(const std::string& name);

protected:
    template <class C, class Pool> static std::shared_ptr<C> popFromPool(Pool& pool) {
        if (pool.empty()) return nullptr;
        std::shared_ptr<C> p = pool.back();
        pool.pop_back();
        p->inPool = false;
        p->setVisible(true);
        p->lifeNumber += 1;
        return p;
    }
    template <class C, class Pool> void returnToPool(Pool& pool) {
        if (inPool) return;  // a second Destroy must not put it in the pool twice
        inPool = true;
        pool.push_back(std::static_pointer_cast<C>(shared_from_this()));
        if (parent()) removeFromParent(false);
    }
};
