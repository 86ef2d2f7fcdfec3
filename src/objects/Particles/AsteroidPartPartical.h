#pragma once
// A fragment of a blown-apart asteroid: drifts away from the centre, keeps full
// opacity for its lifetime, then fades out in a third of a second. Built
// instances cycle through the eight fragment sprites in turn.
#include <cstdint>
#include <limits>

#include "objects/ParticleBase.h"

class AsteroidPartPartical : public ParticleBase {
public:
    AsteroidPartPartical(double x, double y, double lifetime, double offset, uint32_t colour);
    static std::shared_ptr<AsteroidPartPartical> Get(double x, double y, double lifetime, double offset,
                                                     uint32_t colour);
    void UpdateParams(double x, double y, double lifetime, double offset, uint32_t colour);
    void Update(double dt) override;
    void Destroy() override;

    double _direction = std::numeric_limits<double>::quiet_NaN();
    double _speed = std::numeric_limits<double>::quiet_NaN();
    double maxTime = 2;
    double LiveTime = 0;

    static int32_t textureIndex;
    static ParticleCache<AsteroidPartPartical> cache;
};
