#pragma once
// The additive flash where a bullet or beam hits: peaks at half its lifetime.
#include "objects/ParticleBase.h"

class ImpactParticle : public ParticleBase {
public:
    ImpactParticle(const std::string& textureName, double x, double y, double imgAlpha, double baseScale,
                   double lifetime);
    static std::shared_ptr<ImpactParticle> Get(const std::string& textureName, double x, double y, double imgAlpha,
                                               double baseScale, double lifetime);
    void UpdateParams(double x, double y, double imgAlpha, double baseScale, double lifetime);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 0.3;
    double LiveTime = 0;

    static ParticleCache<ImpactParticle> cache;
};
