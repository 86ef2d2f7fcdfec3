#pragma once
// A cannon shell: aimed once at launch (with spread or lead, or turned by a
// fixed offset), then flies straight at constant speed, tests its one target
// every frame and ends on a hit or after 45 star-system units. Its hits throw
// off hull debris half of the time when no shield takes them.
#include "objects/Particles/StraightBulletParticle.h"

class BulletParticle : public StraightBulletParticle {
public:
    BulletParticle(const std::string& textureName, GameObject* firer, GameObject* target, double speed,
                   double damage, double shiftX, double shiftY, double widthKoef, double angleOffset, double spread,
                   double lead, ParticleWorld& world);
    static std::shared_ptr<BulletParticle> Get(const std::string& textureName, GameObject* firer, GameObject* target,
                                               double speed, double damage, double shiftX, double shiftY,
                                               double widthKoef, double angleOffset, double spread, double lead,
                                               ParticleWorld& world);
    void UpdateParams(GameObject* firer, GameObject* target, double speed, double damage, double shiftX,
                      double shiftY, double widthKoef, double angleOffset, double spread, double lead);
    void Update(double dt) override;
    void Destroy() override;

    static ParticleCache<BulletParticle> cache;
};
