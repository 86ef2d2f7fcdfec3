#pragma once
// A muzzle flash that follows a ship for a moment. Nothing requests it at
// present; the class keeps its pool like the others.
#include "objects/ParticleBase.h"

class GunFireParticle : public ParticleBase {
public:
    GunFireParticle(const std::string& textureName, GameObject* ship, double shiftX, double shiftY,
                    double baseScale = 0.3, double imgAlpha = 0.5, double lifetime = 0.2);
    static std::shared_ptr<GunFireParticle> Get(const std::string& textureName, GameObject* ship, double shiftX,
                                                double shiftY, double baseScale = 0.3, double imgAlpha = 0.5,
                                                double lifetime = 0.2);
    void UpdateParams(GameObject* ship, double shiftX, double shiftY, double imgAlpha = 1, double baseScale = 1,
                      double lifetime = 0.3);
    void Update(double dt) override;
    void Destroy() override;

    double maxTime = 0.2;
    double LiveTime = 0;
    std::weak_ptr<GameObject> _ship;
    double _xShift = 0;
    double _yShift = 0;

    static ParticleCache<GunFireParticle> cache;
};
