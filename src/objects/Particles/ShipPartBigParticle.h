#pragma once
// A big hull fragment of a destroyed ship: set off from the ship's centre,
// drifts and spins for 8 s, then fades out in a third of a second.
#include <cstdint>
#include <limits>

#include "objects/ParticleBase.h"

class ShipPartBigParticle : public ParticleBase {
public:
    ShipPartBigParticle(const std::string& textureName, GameObject* parent, double offset);
    static std::shared_ptr<ShipPartBigParticle> Get(const std::string& textureName, GameObject* parent,
                                                    double offset);
    void UpdateParams(GameObject* parent, double offset);
    void Update(double dt) override;
    void Destroy() override;

    double _direction = std::numeric_limits<double>::quiet_NaN();
    double _speed = std::numeric_limits<double>::quiet_NaN();
    int32_t maxTime = 8;
    double rotationDir = 0;
    double LiveTime = 0;

    static ParticleCache<ShipPartBigParticle> cache;

protected:
    // The same fragment for another pool (the angler's).
    struct ForSubclass {};
    ShipPartBigParticle(ForSubclass, const std::string& textureName, GameObject* parent, double offset);
    void reuse(GameObject* parent, double offset);
};
