#pragma once
// A small grey puff of asteroid dust or ship smoke; drifts at the measured frame rate.
#include "objects/ParticleBase.h"

class SmokeSimpleParticle : public ParticleBase {
public:
    SmokeSimpleParticle(const std::string& textureName, double x, double y);
    static std::shared_ptr<SmokeSimpleParticle> Get(const std::string& textureName, double x, double y);
    void UpdateParams(double x, double y);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 0.3;
    double LiveTime = 0;

    static ParticleCache<SmokeSimpleParticle> cache;
};
