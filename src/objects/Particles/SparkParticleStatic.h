#pragma once
// A flickering spark at a boosting ship's engine: grows, turns, fades in, holds
// and fades out while drifting at the measured frame rate.
#include "objects/ParticleBase.h"

class SparkParticleStatic : public ParticleBase {
public:
    SparkParticleStatic(const std::string& textureName, uint32_t colour, GameObject* target, double x, double y);
    static std::shared_ptr<SparkParticleStatic> Get(const std::string& textureName, uint32_t colour,
                                                    GameObject* target, double x, double y);
    void UpdateParams(uint32_t colour, GameObject* target, double x, double y);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 1.5;
    double LiveTime = 0;
    std::weak_ptr<GameObject> target;

    static ParticleCache<SparkParticleStatic> cache;

    // The shared step of the flickering sparks: `fadeIn` per second up to 1
    // until maxTime, then 1 per second down.
    static void flickerStep(ParticleBase& p, double dt, double& liveTime, double maxTime, double fadeIn);
};
