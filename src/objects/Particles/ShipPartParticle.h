#pragma once
// A small hull fragment thrown off a hit or destroyed ship: it flies straight
// and fades out over a third of a second once its flight time is over.
#include <memory>
#include <string>

#include "objects/ParticleBase.h"

class ShipPartParticle : public ParticleBase {
public:
    ShipPartParticle(const std::string& textureName, GameObject* parent, double fadeDelay, double offset);

    static std::shared_ptr<ShipPartParticle> Get(const std::string& textureName, GameObject* parent, double fadeDelay,
                                                 double offset);
    void UpdateParams(GameObject* parent, double fadeDelay, double offset);
    void Update(double dt) override;
    void Destroy() override;

    std::weak_ptr<GameObject> _parent;
    double _direction = 0;
    double _speed = 0;
    double maxTime = 2;
    double LiveTime = 0;

    static ParticleCache<ShipPartParticle> cache;
};
