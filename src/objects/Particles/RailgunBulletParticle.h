/*
 * Adds trail bookkeeping to the inherited bullet flight. The launch point and the length of trail
 * already laid live in the slug itself, so Update can carry the trail on from frame to frame, and
 * the static cache holds the idle slugs that Get hands out again.
 */
#pragma once
// A railgun slug: flies like a cannon shell, hits with thermo-kinetic damage and
// lays trail segments along its path from the launch point.
#include "objects/Particles/StraightBulletParticle.h"

class RailgunBulletParticle : public StraightBulletParticle {
public:
    RailgunBulletParticle(const std::string& textureName, GameObject* firer, GameObject* target, double speed,
                          double damage, double shiftX, double shiftY, double widthKoef, double spread, double lead,
                          ParticleWorld& world);
    static std::shared_ptr<RailgunBulletParticle> Get(const std::string& textureName, GameObject* firer,
                                                      GameObject* target, double speed, double damage, double shiftX,
                                                      double shiftY, double widthKoef, double spread, double lead,
                                                      ParticleWorld& world);
    void UpdateParams(GameObject* firer, GameObject* target, double speed, double damage, double shiftX,
                      double shiftY, double widthKoef, double spread, double lead);
    void Update(double dt) override;
    void Destroy() override;

    // Path length already covered by trail, in the units of distanceDone; it grows by one segment
    // spacing at a time and must restart at 0 for each launch.
    double distanceTailDone = 0;
    double widthK = 1;
    double startX = 0;
    double startY = 0;
    double _aimError = 0;

    static ParticleCache<RailgunBulletParticle> cache;
};
