#pragma once
// A slowly turning coloured cloud (one of three cloud pictures, picked with the
// seeded generator when the instance is built); its opacity rises to the peak
// at half its lifetime and falls back to 0 at the end.
#include "objects/ParticleBase.h"

class SmokeColorParticle : public ParticleBase {
public:
    SmokeColorParticle(double x, double y, double lifetime, uint32_t colour, double scale, double peakAlpha);
    static std::shared_ptr<SmokeColorParticle> Get(double x, double y, double lifetime, uint32_t colour, double scale,
                                                   double peakAlpha);
    void UpdateParams(double x, double y, double lifetime, uint32_t colour, double scale, double peakAlpha);
    void Update(double dt) override;
    void Destroy() override;

    double maxAlpha = 1;
    double maxTime = 0;
    double LiveTime = 0;
    double rotationDir = 0;

    static ParticleCache<SmokeColorParticle> cache;

private:
    static std::string cloudTexture();
};
