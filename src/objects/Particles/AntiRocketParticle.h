#pragma once
// The interceptor a ship's missile defence throws at an incoming missile: it
// closes 1.5 of the remaining gap per second, blows the missile up within 45
// pixels and gives up after 1.5 s.
#include "objects/ParticleBase.h"

class RocketParticle;

class AntiRocketParticle : public ParticleBase {
public:
    AntiRocketParticle(const std::string& textureName, GameObject* ship, RocketParticle* missile, ParticleWorld& world);
    static std::shared_ptr<AntiRocketParticle> Get(const std::string& textureName, GameObject* ship,
                                                   RocketParticle* missile, ParticleWorld& world);
    void UpdateParams(GameObject* ship, RocketParticle* missile);
    void Update(double dt) override;
    void Destroy() override;

    double maxTimeAlive = 1.5;
    double timeAlive = 0;
    std::weak_ptr<GameObject> _parent;
    // The missile; seen as gone once it is freed or launched again.
    ParticleRef<RocketParticle> _target;

    static ParticleCache<AntiRocketParticle> cache;
};
