/*
 * Runs a shell from launch to impact on top of the shared straight-bullet base. UpdateParams has
 * the base aim the shell and then settles its final direction, and Update tests the one target,
 * plays the hit effects through the particle world and moves the shell on. Shells are pooled: Get
 * refreshes the world pointer and the launch data before it rearms a reused one. The world is held
 * by plain pointer, so it must outlive the shell.
 */
#include "objects/Particles/BulletParticle.h"

#include <cmath>

#include "engine/MathConstants.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleWorld.h"

ParticleCache<BulletParticle> BulletParticle::cache{"BulletParticle"};

BulletParticle::BulletParticle(const std::string& textureName, GameObject* firer, GameObject* target, double speed,
                               double damage, double shiftX, double shiftY, double widthKoef, double angleOffset,
                               double spread, double lead, ParticleWorld& world)
    : StraightBulletParticle(textureName, firer) {
    world_ = &world;
    UpdateParams(firer, target, speed, damage, shiftX, shiftY, widthKoef, angleOffset, spread, lead);
}

std::shared_ptr<BulletParticle> BulletParticle::Get(const std::string& textureName, GameObject* firer,
                                                    GameObject* target, double speed, double damage, double shiftX,
                                                    double shiftY, double widthKoef, double angleOffset,
                                                    double spread, double lead, ParticleWorld& world) {
    auto p = popFromPool<BulletParticle>(cache);
    if (!p)
        return std::make_shared<BulletParticle>(textureName, firer, target, speed, damage, shiftX, shiftY, widthKoef,
                                                angleOffset, spread, lead, world);
    p->world_ = &world;
    p->UpdateParams(firer, target, speed, damage, shiftX, shiftY, widthKoef, angleOffset, spread, lead);
    p->rearm();
    return p;
}

// The offset is added only when launch reports success, and it turns the aimed direction instead
// of replacing it. The image is oriented last so that it shows the turned direction.
void BulletParticle::UpdateParams(GameObject* firer, GameObject* target, double speed, double damage, double shiftX,
                                  double shiftY, double widthKoef, double angleOffset, double spread, double lead) {
    // The lead is only used without a fixed offset.
    if (launch(firer, target, speed, damage, shiftX, shiftY, widthKoef, spread, lead, angleOffset == 0,
               "BulletParticle"))
        _direction += angleOffset;
    orientImage();
}

void BulletParticle::Update(double dt) {
    if (killMe) return;
    auto& world = *world_;
    // The hit test comes before the move, so it uses the position reached in the previous update.
    if (auto t = liveTarget(); t && withinHit(distSq(x(), y(), t.get()), t.get())) {
        strike(t.get(), &DamageType::Kinetic);
        double a = 0.2 + 0.3 * rnd();
        world.AddImpact(x(), y(), 0xFFFFD583u, a, 0.6 * _widthKoef, 0.7);
        // The shield is looked at after strike, so the effect follows the state the hit has left
        // behind. The shield effect gets the flight direction plus half a turn, pointing back
        // along the shell's path.
        if (world.shieldUp(t.get())) {
            world.AddShipShieldDamagePart(t.get(), _direction + M_PI);
        } else if (rnd() > 0.5) {
            if (world.smokeOnLowHull(t.get())) world.AddTempShipPart(t.get(), 1, 2);
            else world.AddShipPartBio(t.get(), 1, 2);
        }
        killMe = true;
    }
    flyOn(dt);
}

void BulletParticle::Destroy() {
    // References are dropped before pooling, so an idle shell does not hold on to its firer or
    // target.
    dropRefs();
    returnToPool<BulletParticle>(cache);
}
