#pragma once
// The grappling hook: shoots out from the mount to the target's centre, reaches
// it at mid-life and is pulled back by the end of its half second. It never
// misses; its hit (damage and sound) comes in its first update.
#include "objects/Particles/BeamParticle.h"

class HookParticle : public BeamParticle {
public:
    // Numbers after firer and target: damage, (unused), mount offset, (unused).
    HookParticle(const std::string& textureName, GameObject* firer, GameObject* target, double damage,
                 double unused1, double shiftX, double unused2, ParticleServices& services);
    static std::shared_ptr<HookParticle> Get(const std::string& textureName, GameObject* firer, GameObject* target,
                                             double damage, double unused1, double shiftX, double unused2,
                                             ParticleServices& services);
    void UpdateParams(GameObject* firer, GameObject* target, double damage, double unused1, double shiftX,
                      double unused2);
    void Update(double dt) override;
    void Destroy() override;

    static ParticleCache<HookParticle> cache;
};
