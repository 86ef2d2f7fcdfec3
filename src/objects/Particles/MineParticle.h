#pragma once
// A space mine dropped by a ship (the layer). It drifts off with the layer's
// velocity plus a push, slows, spins, and from its third second on checks once
// a second for ships the layer counts as hostile; any within three system units
// take the mine's damage and the mine explodes. It also goes after 900 s, when
// its layer is not a ship, or when the layer is 500 system units away. The red
// light blinks on every check without a hit.
#include <memory>

#include "objects/ParticleBase.h"

namespace engine {
class Image;
}
class NPCType;
class Ship;
class ShipsWorld;

class MineParticle : public ParticleBase {
public:
    MineParticle(GameObject* parent, double damage, ParticleWorld& world);

    static std::shared_ptr<MineParticle> Get(GameObject* parent, double damage, ParticleWorld& world);
    void UpdateParams(GameObject* parent, double damage);
    // The push of a freshly dropped mine (speed per frame at 60 fps, direction in radians).
    void SetSpeed(double speed, double direction);
    void Update(double dt) override;
    void Destroy() override;

    // Whether a mine of a layer with this behaviour hits a candidate with that
    // behaviour; `engaged` tells whether the candidate and the layer fight each other.
    static bool IsHostile(const NPCType* layer, const NPCType* candidate, bool engaged);
    // Whether candidate and layer are engaged with each other.
    static bool IsEngaged(const Ship& layer, const Ship& candidate);

    std::weak_ptr<GameObject> _parent;
    double _damage = 1;
    double maxTimeAlive = 900;
    double timeAlive = 0;
    double tickTimer = 0;
    double rotationSpeed = 0;
    double direction = 0;
    engine::Image* blinkImage = nullptr;
    ShipsWorld* shipMan = nullptr;

    static ParticleCache<MineParticle> cache;

private:
    void endLife();
};
