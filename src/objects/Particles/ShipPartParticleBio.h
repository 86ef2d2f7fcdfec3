#pragma once
// A small organic fragment thrown off a hit or destroyed organic ship: drifts,
// keeps full opacity for its lifetime, then fades out in a third of a second.
#include <limits>

#include "objects/ParticleBase.h"

class ShipPartParticleBio : public ParticleBase {
public:
    ShipPartParticleBio(const std::string& textureName, GameObject* parent, double lifetime);
    static std::shared_ptr<ShipPartParticleBio> Get(const std::string& textureName, GameObject* parent,
                                                    double lifetime);
    void UpdateParams(GameObject* parent, double lifetime);
    void Update(double dt) override;
    void Destroy() override;

    double _direction = std::numeric_limits<double>::quiet_NaN();
    double _speed = std::numeric_limits<double>::quiet_NaN();
    double maxTime = 2;
    double LiveTime = 0;

    static ParticleCache<ShipPartParticleBio> cache;
};
