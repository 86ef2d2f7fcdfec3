#pragma once
// A pulse-laser bolt: flies like a cannon shell, hits with thermal damage and
// shortens its image once when it first comes within twice its hit radius.
#include "objects/Particles/StraightBulletParticle.h"

class LaserBulletParticle : public StraightBulletParticle {
public:
    LaserBulletParticle(const std::string& textureName, GameObject* firer, GameObject* target, double speed,
                        double damage, double shiftX, double shiftY, double widthKoef, double spread, double lead,
                        ParticleWorld& world);
    static std::shared_ptr<LaserBulletParticle> Get(const std::string& textureName, GameObject* firer,
                                                    GameObject* target, double speed, double damage, double shiftX,
                                                    double shiftY, double widthKoef, double spread, double lead,
                                                    ParticleWorld& world);
    void UpdateParams(GameObject* firer, GameObject* target, double speed, double damage, double shiftX,
                      double shiftY, double widthKoef, double spread, double lead);
    void Update(double dt) override;
    void Destroy() override;

    double distToTarget = 0;
    double distToTargetPrev = 0;

    static ParticleCache<LaserBulletParticle> cache;
};
