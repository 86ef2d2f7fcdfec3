#pragma once
// The flash of a warp at an object: opaque within a fifth of a second, then
// shrinking away. Its size follows the ship's radius.
#include "objects/ParticleBase.h"

class WarpPartical : public ParticleBase {
public:
    WarpPartical(const std::string& textureName, GameObject* obj, double direction, ParticleWorld& world);
    static std::shared_ptr<WarpPartical> Get(const std::string& textureName, GameObject* obj, double direction,
                                             ParticleWorld& world);
    void UpdateParams(GameObject* obj, double direction);
    void Update(double dt) override;
    void Destroy() override;

    std::weak_ptr<GameObject> _parent;
    double _direction;
    double thisBaseHalfWidth = 1;

    static ParticleCache<WarpPartical> cache;
};
