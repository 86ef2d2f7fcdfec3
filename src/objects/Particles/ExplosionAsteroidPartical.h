#pragma once
// A burst at an asteroid: waits out its delay, plays an explosion sound and
// throws sparks once, grows to full size, puffs smoke the first frame past nine
// tenths of it (highest particle setting only) and fades out over one second.
#include "objects/Particles/ExplosionBasePartical.h"

class ExplosionAsteroidPartical : public ExplosionBasePartical {
public:
    ExplosionAsteroidPartical(const std::string& textureName, GameObject* obj, double direction, double delay,
                              ParticleWorld& world);
    static std::shared_ptr<ExplosionAsteroidPartical> Get(const std::string& textureName, GameObject* obj,
                                                          double direction, double delay, ParticleWorld& world);
    void UpdateParams(GameObject* obj, double direction, double delay);
    void Update(double dt) override;
    void Destroy() override;

    bool soundPlayed = false;
    double prevScale = 0;

    static ParticleCache<ExplosionAsteroidPartical> cache;
};
