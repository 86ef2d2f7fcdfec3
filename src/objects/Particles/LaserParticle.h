#pragma once
// The laser beam: drawn fresh from the firer's mount to the target in every
// frame of its half-second life. It can miss by aim error (a quarter of the
// shots with an aim error are on target) and by range (a range factor below 1
// shortens it and makes it miss). The one hit is dealt in the first update
// that measures at least 40 pixels.
#include "objects/Particles/BeamParticle.h"

class LaserParticle : public BeamParticle {
public:
    // Numbers after firer and target: damage, (unused), mount offset, (unused),
    // aim error in pixels, range factor.
    LaserParticle(const std::string& textureName, GameObject* firer, GameObject* target, double damage,
                  double unused1, double shiftX, double unused2, double aimError, double distanceDecrKoef,
                  ParticleServices& services);
    // A reused beam is placed, measured and has dealt its hit before it is returned.
    static std::shared_ptr<LaserParticle> Get(const std::string& textureName, GameObject* firer, GameObject* target,
                                              double damage, double unused1, double shiftX, double unused2,
                                              double aimError, double distanceDecrKoef, ParticleServices& services);
    void UpdateParams(GameObject* firer, GameObject* target, double damage, double unused1, double shiftX,
                      double unused2, double aimError, double distanceDecrKoef);
    void Update(double dt) override;
    void Destroy() override;

    engine::Image* impactImage = nullptr;

    static ParticleCache<LaserParticle> cache;
};
