/*
 * UpdateParams launches the bullet and turns its image, and Update then tests for a hit before
 * moving it on. A hit deals thermal damage, leaves an impact flash, triggers the shield effect or
 * sound and ends the bullet. Without a live target the test is skipped and the bullet just keeps
 * flying.
 */
#include "objects/Particles/LaserBulletParticle.h"

#include "engine/display/Image.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleWorld.h"

ParticleCache<LaserBulletParticle> LaserBulletParticle::cache{"LaserBulletParticle"};

LaserBulletParticle::LaserBulletParticle(const std::string& textureName, GameObject* firer, GameObject* target,
                                         double speed, double damage, double shiftX, double shiftY, double widthKoef,
                                         double spread, double lead, ParticleWorld& world)
    : StraightBulletParticle(textureName, firer) {
    world_ = &world;
    UpdateParams(firer, target, speed, damage, shiftX, shiftY, widthKoef, spread, lead);
}

std::shared_ptr<LaserBulletParticle> LaserBulletParticle::Get(const std::string& textureName, GameObject* firer,
                                                              GameObject* target, double speed, double damage,
                                                              double shiftX, double shiftY, double widthKoef,
                                                              double spread, double lead, ParticleWorld& world) {
    auto p = popFromPool<LaserBulletParticle>(cache);
    if (!p)
        return std::make_shared<LaserBulletParticle>(textureName, firer, target, speed, damage, shiftX, shiftY,
                                                     widthKoef, spread, lead, world);
    // Set on reuse as well, since Update dereferences world_ without a check.
    p->world_ = &world;
    p->UpdateParams(firer, target, speed, damage, shiftX, shiftY, widthKoef, spread, lead);
    p->rearm();
    return p;
}

void LaserBulletParticle::UpdateParams(GameObject* firer, GameObject* target, double speed, double damage,
                                       double shiftX, double shiftY, double widthKoef, double spread, double lead) {
    launch(firer, target, speed, damage, shiftX, shiftY, widthKoef, spread, lead, true, "LaserBulletParticle");
    orientImage();
    // A huge starting value makes the first measured distance count as an approach from far away,
    // whatever the bullet's last use left here.
    distToTargetPrev = 9999999999.0;
}

void LaserBulletParticle::Update(double dt) {
    if (killMe) return;
    auto& world = *world_;
    if (auto t = liveTarget()) {
        distToTarget = distSq(x(), y(), t.get());
        if (withinHit(distToTarget, t.get())) {
            strike(t.get(), &DamageType::Thermo);
            // The impact varies from hit to hit, and part of it follows the bullet's width: a
            // factor of 2 passes 1.2.
            double a = 0.2 + 0.3 * rnd();
            world.AddImpact(x(), y(), 0xFF9A7FE1u, a, 0.6 * _widthKoef, 0.7);
            shieldFlashOrSound(t.get());
            killMe = true;
        } else if (distToTarget >= collisionRadius && distToTarget <= 2.0 * collisionRadius &&
                   distToTargetPrev > 2.0 * collisionRadius) {
            // The image changes length once as the bullet enters the band between one and two
            // times collisionRadius. If that radius were 100, going from 230 to 150 triggers it,
            // but 150 to 120 does not, as the previous value was already inside.
            _img->setScaleY(_widthKoef * 0.6);
        }
        distToTargetPrev = distToTarget;
    }
    // Moving comes after the test, so a hit is judged at the position the last update left. This
    // also runs on the frame of the hit.
    flyOn(dt);
}

void LaserBulletParticle::Destroy() {
    // References are let go before pooling, so an idle bullet does not stay tied to its last firer
    // and target.
    dropRefs();
    returnToPool<LaserBulletParticle>(cache);
}
