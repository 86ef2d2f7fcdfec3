#pragma once
// One segment of a railgun slug's trail: flashes up and out in 0.3 s.
#include "objects/ParticleBase.h"

class RailgunTailParticial : public ParticleBase {
public:
    RailgunTailParticial(const std::string& textureName, double x, double y, double angle, double widthKoef);
    static std::shared_ptr<RailgunTailParticial> Get(const std::string& textureName, double x, double y,
                                                     double angle, double widthKoef);
    void UpdateParams(double x, double y, double angle, double widthKoef);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 0.3;
    double LiveTime = 0;
    double baseScale = 1;

    static ParticleCache<RailgunTailParticial> cache;
    // Spacing of the segments along the path, measured once from the first
    // segment's image; stays 1 while no segment with a picture was built.
    static double img_height;
};
