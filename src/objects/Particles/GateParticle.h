#pragma once
// A particle of a jump gate's stream: flies at right angles to the gate's
// rotation and peaks in opacity half way through its life.
#include "objects/ParticleBase.h"

class GateParticle : public ParticleBase {
public:
    GateParticle(const std::string& textureName, double speed, double direction);
    static std::shared_ptr<GateParticle> Get(const std::string& textureName, double speed, double direction);
    void UpdateParams(double speed, double direction);
    void Update(double dt) override;
    void Destroy() override;

    double _direction;
    double _speed;
    double distToTarget = 0;
    double distToTargetPrev = 0;
    double maxTime = 1.5;
    double LiveTime = 0;
    double middleTime = 0;
    double maxAlpha = 0.7;

    static ParticleCache<GateParticle> cache;
};
