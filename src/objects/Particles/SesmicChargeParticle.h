#pragma once
// The mining charge a seismic-charge launcher fires at asteroids. It flies
// straight, laying a rail-gun trail; on reaching a belt asteroid it sticks to
// the asteroid's near side and turns with it. Each charge carries a 40 s fuse
// of game time from its launch; when any fuse runs out, every stuck charge goes
// off together. An asteroid is blown apart only when its stuck charges surround
// it (at least three, pairwise at least 72 degrees apart): it scatters its
// materials as cargo boxes, leaves debris, smoke and a shock wave, shakes the
// camera, and may draw a pirate. A charge that goes off close to the player's
// ship damages it.
//
// `all` holds the charges stuck since the last detonation. It holds only live
// charges of the current star system: a charge leaves it when it is destroyed
// (returned to its pool), and a change of star system empties it.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "objects/ParticleBase.h"
#include "objects/Particles/WorldRef.h"

namespace engine {
class Image;
}

class SesmicChargeParticle : public ParticleBase {
public:
    SesmicChargeParticle(const std::string& textureName, GameObject* parent, GameObject* target, double speed,
                         double shiftX, double shiftY, ParticleServices& services);
    static std::shared_ptr<SesmicChargeParticle> Get(const std::string& textureName, GameObject* parent,
                                                     GameObject* target, double speed, double shiftX, double shiftY,
                                                     ParticleServices& services);
    void Update(double dt) override;
    void Destroy() override;
    // The asteroid's cover by its stuck charges: 0, 0.33, 0.66 or 1; recomputes
    // oldestPart. With showMessage the HUD and the story hear the percentage.
    virtual double CheckAsteroidDamageAngle(GameObject* asteroid, bool showMessage);
    // Sets off every stuck charge.
    virtual void Boom();
    virtual void UpdateParams(GameObject* parent, GameObject* target, double speed, double shiftX, double shiftY);

    // Sends pirates after the miner: the star-system events' procedure, which
    // mining with the charges and the miners' own spawns share, reached
    // through the services of the charge's world (no pirates come without a world's events).
    static void SpawnPirateToMiner(ParticleServices& services);

    engine::Image* _img2 = nullptr;     // the blinking "on" overlay
    WorldRef _target;                   // flying: what it was fired at; stuck: its asteroid
    double _direction = std::numeric_limits<double>::quiet_NaN();
    double _speed = std::numeric_limits<double>::quiet_NaN();
    int32_t maxDistanceLs = 45;
    double distanceDone = 0;
    double distanceTailDone = 0;
    double _shiftX = 0;
    double _shiftY = 0;
    double startX = 0;
    double startY = 0;
    uint32_t timeInstall = 0;
    double minDistToPlayer = 150;
    bool hitInTarget = false;
    double hitDist = 0;
    double hitAngel = 0;
    double startAngle = 0;
    int32_t prevBlinkTime = 0;

    static std::vector<std::shared_ptr<SesmicChargeParticle>> all;
    static ParticleCache<SesmicChargeParticle> cache;
    static ParticleRef<SesmicChargeParticle> oldestPart;

    // Empties `all` and forgets oldestPart (a change of star system; tests).
    static void ForgetStuck();

private:
    void BlowApart(GameObject* asteroid, SesmicChargeParticle& charge, GameObject* player);
    static void listenForSystemChange();
};
