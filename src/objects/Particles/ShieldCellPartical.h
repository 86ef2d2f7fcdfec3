#pragma once
// The glow around a whole ship when a shield cell bank restores its shield:
// rises towards full opacity while the image eases to the ship's size, then
// falls at 3 per second while it eases to 0.85 of that size. It rides with the
// ship and turns with it.
#include <cstdint>
#include <memory>

#include "objects/ParticleBase.h"

class ShieldCellPartical : public ParticleBase {
public:
    ShieldCellPartical(const std::string& textureName, GameObject* parent, ParticleServices& services);
    static std::shared_ptr<ShieldCellPartical> Get(const std::string& textureName, GameObject* parent,
                                                   ParticleServices& services);
    void UpdateParams(GameObject* parent);
    void Update(double dt) override;
    void Destroy() override;

    // The ship the glow surrounds; held until the glow has faded.
    std::shared_ptr<GameObject> _parent;
    double maxScale = 1;
    int32_t stg = 0;    // 0 rising, 1 falling

    static ParticleCache<ShieldCellPartical> cache;
};
