#pragma once
// The marker on a ship's travel destination. It follows the destination every
// frame and ends with its ship. Its pool is kept over a change of star system.
#include "objects/ParticleBase.h"

class WayPoint : public ParticleBase {
public:
    WayPoint(const std::string& textureName, GameObject* ship, ParticleWorld& world);
    static std::shared_ptr<WayPoint> Get(const std::string& textureName, GameObject* ship, ParticleWorld& world);
    void UpdateParams(GameObject* ship);
    void Update(double dt) override;
    void Destroy() override;

    std::weak_ptr<GameObject> _parent;

    static ParticleCache<WayPoint> cache;
};
