#pragma once
// A puff of a torpedo, drone or engine trail: opaque for its lifetime (its
// callers set alpha 1), then fading out in one second (a third with lifetime 0).
#include "objects/ParticleBase.h"

class SmokeBlueParticle : public ParticleBase {
public:
    SmokeBlueParticle(const std::string& textureName, double x, double y, double rotation, double lifetime);
    static std::shared_ptr<SmokeBlueParticle> Get(const std::string& textureName, double x, double y,
                                                  double rotation, double lifetime);
    void UpdateParams(double x, double y, double rotation, double lifetime);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 0;
    double LiveTime = 0;

    static ParticleCache<SmokeBlueParticle> cache;
};
