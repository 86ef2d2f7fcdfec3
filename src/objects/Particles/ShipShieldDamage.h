#pragma once
// The flash on the side of a ship's shield that a shot struck: drawn the ship's
// radius from its centre in the direction the shot came from, fully opaque
// when taken, fading at 6 per second while it rides with its ship.
#include <cstdint>
#include <memory>

#include "objects/ParticleBase.h"

class ShipShieldDamage : public ParticleBase {
public:
    ShipShieldDamage(const std::string& textureName, GameObject* parent, double angle, ParticleServices& services);
    static std::shared_ptr<ShipShieldDamage> Get(const std::string& textureName, GameObject* parent, double angle,
                                                 ParticleServices& services);
    void UpdateParams(GameObject* parent, double angle);
    void Update(double dt) override;
    void Destroy() override;

    // The ship the flash sits on; held until the flash has faded, so the flash
    // keeps following it even once the ship has been destroyed.
    std::shared_ptr<GameObject> _parent;
    int32_t maxTime = 0;
    double LiveTime = 0;

    static ParticleCache<ShipShieldDamage> cache;
};
