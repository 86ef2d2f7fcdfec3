#pragma once
// A spark flying from a point to a target (fuel scoop and the like): it keeps
// the direction taken at launch and is brightest between its two ends.
#include "objects/ParticleBase.h"

class SparkParticle : public ParticleBase {
public:
    SparkParticle(const std::string& textureName, uint32_t colour, GameObject* target, double x, double y);
    static std::shared_ptr<SparkParticle> Get(const std::string& textureName, uint32_t colour, GameObject* target,
                                              double x, double y);
    void UpdateParams(uint32_t colour, GameObject* target, double x, double y);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 1;
    double LiveTime = 0;
    std::weak_ptr<GameObject> target;
    double StartX = 0;
    double StartY = 0;
    double distMax = 0;

    static ParticleCache<SparkParticle> cache;

private:
    double lastTargetX_ = 0, lastTargetY_ = 0;
};
