#pragma once
// One puff of a neutron-star jet: it flies off, slows, stretches, fades in to
// its full opacity during its 1.2 s flight and then fades out.
#include <memory>
#include <string>

#include "objects/ParticleBase.h"

class NeutronPart : public ParticleBase {
public:
    NeutronPart(const std::string& textureName, double speed, double angle, double x, double y, bool additive);

    static std::shared_ptr<NeutronPart> Get(const std::string& textureName, double speed, double angle, double x,
                                            double y, bool additive);
    void UpdateParams(double speed, double angle, double x, double y, bool additive);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 1.2;
    double LiveTime = 0;
    double maxAlpha = 0.7;
    double speedXDecr = 0;
    double speedYDecr = 0;

    static ParticleCache<NeutronPart> cache;
};
