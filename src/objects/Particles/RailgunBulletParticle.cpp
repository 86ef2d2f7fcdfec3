/*
 * Flies a pooled railgun slug and lays its trail as separate particles. Get or the constructor
 * launches it through UpdateParams; each Update then tests for a hit, moves the slug with flyOn
 * and asks the world for as many trail segments as the distance flown now calls for. The segments
 * are counted from the launch point, not from the last frame's position, so their spacing does not
 * depend on the frame rate.
 */
#include "objects/Particles/RailgunBulletParticle.h"

#include <cmath>

#include "engine/MathConstants.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleWorld.h"
#include "objects/Particles/RailgunTailParticial.h"

ParticleCache<RailgunBulletParticle> RailgunBulletParticle::cache{"RailgunBulletParticle"};

RailgunBulletParticle::RailgunBulletParticle(const std::string& textureName, GameObject* firer, GameObject* target,
                                             double speed, double damage, double shiftX, double shiftY,
                                             double widthKoef, double spread, double lead, ParticleWorld& world)
    : StraightBulletParticle(textureName, firer) {
    world_ = &world;
    UpdateParams(firer, target, speed, damage, shiftX, shiftY, widthKoef, spread, lead);
}

std::shared_ptr<RailgunBulletParticle> RailgunBulletParticle::Get(const std::string& textureName, GameObject* firer,
                                                                  GameObject* target, double speed, double damage,
                                                                  double shiftX, double shiftY, double widthKoef,
                                                                  double spread, double lead, ParticleWorld& world) {
    auto p = popFromPool<RailgunBulletParticle>(cache);
    if (!p)
        return std::make_shared<RailgunBulletParticle>(textureName, firer, target, speed, damage, shiftX, shiftY,
                                                       widthKoef, spread, lead, world);
    p->world_ = &world;
    p->UpdateParams(firer, target, speed, damage, shiftX, shiftY, widthKoef, spread, lead);
    p->rearm();
    // UpdateParams leaves this alone, so a reused slug needs it cleared here: a leftover 600 would
    // hold back the new trail until the slug had flown that far.
    p->distanceTailDone = 0;
    return p;
}

void RailgunBulletParticle::UpdateParams(GameObject* firer, GameObject* target, double speed, double damage,
                                         double shiftX, double shiftY, double widthKoef, double spread, double lead) {
    widthK = widthKoef;
    _aimError = spread;
    launch(firer, target, speed, damage, shiftX, shiftY, widthKoef, spread, lead, true, "RailgunBulletParticle");
    orientImage();
}

void RailgunBulletParticle::Update(double dt) {
    if (killMe) return;
    auto& world = *world_;
    if (auto t = liveTarget(); t && withinHit(distSq(x(), y(), t.get()), t.get())) {
        strike(t.get(), &DamageType::ThermoKinetic);
        world.AddImpact(x(), y(), 0xFFAAAAAAu, 0.7, _widthKoef, 0.7);
        shieldFlashOrSound(t.get());
        // There is no return here: the rest of the update still runs, so the trail is laid in the
        // frame of the hit too.
        killMe = true;
    }
    if (distanceDone == 0) {
        startX = x();
        startY = y();
    }
    // The range check in flyOn only marks the slug; the trail is still laid up to where it ended.
    flyOn(dt);
    double h = RailgunTailParticial::img_height;
    if (h > 0) {
        // A segment is laid once the slug is more than h / 6 past its start. With h = 60 and 140
        // flown, segments go down at 0, 60 and 120; at 180 the test fails. A spacing of 0 would
        // never end the loop, hence the check above.
        while ((distanceDone - distanceTailDone + h / 3) / h > 0.5) {
            world.AddRailgunTail(startX + distanceTailDone * std::cos(_direction),
                                 startY + distanceTailDone * std::sin(_direction), _direction + M_PI / 2, widthK);
            distanceTailDone += h;
        }
    }
}

void RailgunBulletParticle::Destroy() {
    dropRefs();
    returnToPool<RailgunBulletParticle>(cache);
}
