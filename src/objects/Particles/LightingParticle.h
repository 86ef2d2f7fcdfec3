#pragma once
// A lightning bolt hanging from the middle of its image's bottom edge; shown
// fully opaque and gone half a second later.
#include "objects/ParticleBase.h"

class LightingParticle : public ParticleBase {
public:
    LightingParticle(const std::string& textureName, double x, double y, double rotation, double scale);
    static std::shared_ptr<LightingParticle> Get(const std::string& textureName, double x, double y, double rotation,
                                                 double scale);
    void UpdateParams(double x, double y, double rotation, double scale);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 0.5;
    double LiveTime = 0;

    static ParticleCache<LightingParticle> cache;
};
