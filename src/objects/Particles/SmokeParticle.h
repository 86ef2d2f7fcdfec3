#pragma once
// A puff of rocket or explosion smoke: turns about a point two thirds across
// its image, fades in and out, drifts by speedX/speedY per frame.
#include "objects/ParticleBase.h"

class SmokeParticle : public ParticleBase {
public:
    SmokeParticle(const std::string& textureName, double x, double y, double imgAlpha, double baseScale,
                  double lifetime);
    static std::shared_ptr<SmokeParticle> Get(const std::string& textureName, double x, double y, double imgAlpha,
                                              double baseScale, double lifetime);
    void UpdateParams(double x, double y, double imgAlpha, double baseScale, double lifetime);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 0.3;
    double LiveTime = 0;

    static ParticleCache<SmokeParticle> cache;
};
