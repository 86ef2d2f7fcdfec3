#pragma once
// The flash of a destroyed ship or an exploding mine: a growing main image,
// up to three flame rays, a sound, and (at the full particle level) a ring of
// smoke puffs once the flash passes 0.9 of its size. It can start after a delay.
#include <memory>
#include <string>

#include "objects/ParticleBase.h"

namespace engine {
class Image;
}

class ExplosionPartical : public ParticleBase {
public:
    ExplosionPartical(const std::string& textureName, GameObject* parent, double direction, double delay,
                      ParticleWorld& world);

    static std::shared_ptr<ExplosionPartical> Get(const std::string& textureName, GameObject* parent,
                                                  double direction, double delay, ParticleWorld& world);
    // The direction has no effect on the explosion.
    void UpdateParams(GameObject* parent, double direction, double delay);
    void Update(double dt) override;
    void Destroy() override;

    std::weak_ptr<GameObject> _parent;
    engine::Image* _subPart1 = nullptr;
    engine::Image* _subPart2 = nullptr;
    engine::Image* _subPart3 = nullptr;
    double _delay = 0;
    double scalePart1Max = 1;
    double scalePart2Max = 1;
    double scalePart3Max = 1;
    bool soundPlayed = false;
    // The main image's scale of the previous frame; kept across uses.
    double prevScale = 0;

    static ParticleCache<ExplosionPartical> cache;
};
