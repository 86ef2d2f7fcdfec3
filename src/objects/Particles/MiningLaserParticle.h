#pragma once
// The visible beam of a mining laser, from a point on the ship to a target
// point, with a glow at its tip. It lives half a second and deals no damage.
#include <memory>
#include <string>

#include "objects/ParticleBase.h"

namespace engine {
class Image;
}

class MiningLaserParticle : public ParticleBase {
public:
    // n1..n6: target x, target y, damage, a fourth value, emitter offset, a sixth value
    // (damage, the fourth and the sixth have no effect).
    MiningLaserParticle(const std::string& textureName, GameObject* parent, double n1, double n2, double n3,
                        double n4, double n5, double n6);

    static std::shared_ptr<MiningLaserParticle> Get(const std::string& textureName, GameObject* parent, double n1,
                                                    double n2, double n3, double n4, double n5, double n6);
    void UpdateParams(GameObject* parent, double targetX, double targetY, double damage, double n4, double shift,
                      double n6);
    void Update(double dt) override;
    void Destroy() override;

    std::weak_ptr<GameObject> _parent;
    double _targetX = 0;
    double _targetY = 0;
    double _shiftX = 0;
    double maxTime = 0.5;
    double LiveTime = 0;
    double baseImgHeight = 0;
    engine::Image* impactImage = nullptr;

    static ParticleCache<MiningLaserParticle> cache;
};
