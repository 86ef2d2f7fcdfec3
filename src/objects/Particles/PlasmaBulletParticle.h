#pragma once
// A plasma bolt: a spinning, pulsing ball that leaves flashes behind it; on a
// hit it stops, drops its target and swells while it fades out.
#include "objects/Particles/StraightBulletParticle.h"

class PlasmaBulletParticle : public StraightBulletParticle {
public:
    PlasmaBulletParticle(const std::string& textureName, GameObject* firer, GameObject* target, double speed,
                         double damage, double shiftX, double scaleKoef, double spread, bool fixedAngle, double lead,
                         ParticleWorld& world);
    static std::shared_ptr<PlasmaBulletParticle> Get(const std::string& textureName, GameObject* firer,
                                                     GameObject* target, double speed, double damage, double shiftX,
                                                     double scaleKoef, double spread, bool fixedAngle, double lead,
                                                     ParticleWorld& world);
    void UpdateParams(GameObject* firer, GameObject* target, double speed, double damage, double shiftX,
                      double scaleKoef, double spread, bool fixedAngle, double lead);
    void Update(double dt) override;
    void Destroy() override;

    bool _fixedAngle = false;
    double scaleKoef = 1;
    bool killProcess = false;
    double impactTimer = 0;

    static ParticleCache<PlasmaBulletParticle> cache;
};
