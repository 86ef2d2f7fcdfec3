#pragma once
// A chaff spark: drifts off with its source's velocity plus a random push,
// flickers, fades in fast and holds two seconds before fading out.
#include "objects/ParticleBase.h"

class SparkStarParticle : public ParticleBase {
public:
    SparkStarParticle(const std::string& textureName, double x, double y, GameObject* source);
    static std::shared_ptr<SparkStarParticle> Get(const std::string& textureName, double x, double y,
                                                  GameObject* source);
    void UpdateParams(double x, double y, GameObject* source);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 2;
    double LiveTime = 0;

    static ParticleCache<SparkStarParticle> cache;
};
