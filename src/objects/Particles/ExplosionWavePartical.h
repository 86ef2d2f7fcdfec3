#pragma once
// An expanding shock ring: after its delay it grows linearly, and once past
// full size fades out while still growing.
#include "objects/Particles/ExplosionBasePartical.h"

class ExplosionWavePartical : public ExplosionBasePartical {
public:
    ExplosionWavePartical(const std::string& textureName, GameObject* obj, double direction, double delay);
    static std::shared_ptr<ExplosionWavePartical> Get(const std::string& textureName, GameObject* obj,
                                                      double direction, double delay);
    void UpdateParams(GameObject* obj, double direction, double delay);
    void Update(double dt) override;
    void Destroy() override;

    static ParticleCache<ExplosionWavePartical> cache;
};
