#pragma once
// A torpedo's blast: waits out its delay, plays an explosion sound once, grows
// quickly to full size and fades out over one second from nine tenths of it.
// Pure effect: it damages nothing.
#include "objects/Particles/ExplosionBasePartical.h"

class ExplosionTorpedoPartical : public ExplosionBasePartical {
public:
    ExplosionTorpedoPartical(const std::string& textureName, GameObject* obj, double direction, double delay,
                             ParticleWorld& world);
    static std::shared_ptr<ExplosionTorpedoPartical> Get(const std::string& textureName, GameObject* obj,
                                                         double direction, double delay, ParticleWorld& world);
    void UpdateParams(GameObject* obj, double direction, double delay);
    void Update(double dt) override;
    void Destroy() override;

    double scalePart1Max = 1;
    double scalePart2Max = 1;
    double scalePart3Max = 1;
    bool soundPlayed = false;
    double prevScale = 0;

    static ParticleCache<ExplosionTorpedoPartical> cache;
};
