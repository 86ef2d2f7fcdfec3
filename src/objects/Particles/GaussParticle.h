#pragma once
// The gauss beam: aimed, measured and fired once in its first update, then it
// stays where it was drawn and fades out over its half-second life, whatever
// firer and target do. Misses like the laser; a hit adds a green impact flash.
#include "objects/Particles/BeamParticle.h"

class GaussParticle : public BeamParticle {
public:
    // Numbers after firer and target: damage, (unused), mount offset, (unused),
    // aim error in pixels, range factor.
    GaussParticle(const std::string& textureName, GameObject* firer, GameObject* target, double damage,
                  double unused1, double shiftX, double unused2, double aimError, double distanceDecrKoef,
                  ParticleServices& services);
    static std::shared_ptr<GaussParticle> Get(const std::string& textureName, GameObject* firer, GameObject* target,
                                              double damage, double unused1, double shiftX, double unused2,
                                              double aimError, double distanceDecrKoef, ParticleServices& services);
    void UpdateParams(GameObject* firer, GameObject* target, double damage, double unused1, double shiftX,
                      double unused2, double aimError, double distanceDecrKoef);
    void Update(double dt) override;
    void Destroy() override;

    static constexpr uint32_t impactColor = 0xFFB1D971;
    static ParticleCache<GaussParticle> cache;
};
