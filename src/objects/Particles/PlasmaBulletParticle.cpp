/*
 * Launches, flies and fades plasma bolts that are reused through a pool. Get takes an idle bolt or
 * builds one, and both ways run UpdateParams, which places the bolt beside the firer and settles
 * its heading, hit radius and range. Update then has two phases: in flight it tests for a hit,
 * pulses and sheds flashes; after a hit, killProcess switches it to the fade, which ends by
 * setting killMe. Destroy puts the bolt back in the pool.
 */
#include "objects/Particles/PlasmaBulletParticle.h"
#include "engine/MathConstants.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleWorld.h"
#include "sound/EffectsSound.h"

ParticleCache<PlasmaBulletParticle> PlasmaBulletParticle::cache{"PlasmaBulletParticle"};

PlasmaBulletParticle::PlasmaBulletParticle(const std::string& textureName, GameObject* firer, GameObject* target,
                                           double speed, double damage, double shiftX, double scaleK, double spread,
                                           bool fixedAngle, double lead, ParticleWorld& world)
    : StraightBulletParticle(textureName, firer) {
    world_ = &world;
    UpdateParams(firer, target, speed, damage, shiftX, scaleK, spread, fixedAngle, lead);
}

std::shared_ptr<PlasmaBulletParticle> PlasmaBulletParticle::Get(const std::string& textureName, GameObject* firer,
                                                                GameObject* target, double speed, double damage,
                                                                double shiftX, double scaleK, double spread,
                                                                bool fixedAngle, double lead, ParticleWorld& world) {
    auto p = popFromPool<PlasmaBulletParticle>(cache);
    if (!p)
        return std::make_shared<PlasmaBulletParticle>(textureName, firer, target, speed, damage, shiftX, scaleK,
                                                      spread, fixedAngle, lead, world);
    // The world goes in before UpdateParams, which dereferences world_ to ask about the target.
    p->world_ = &world;
    p->UpdateParams(firer, target, speed, damage, shiftX, scaleK, spread, fixedAngle, lead);
    p->rearm();
    return p;
}

void PlasmaBulletParticle::UpdateParams(GameObject* firer, GameObject* target, double speed, double damage,
                                        double shiftX, double scaleK, double spread, bool fixedAngle, double lead) {
    _parent = weakOf(firer);
    _target = weakOf(target);
    _speed = speed;
    _damage = damage;
    _shiftX = shiftX;
    _fixedAngle = fixedAngle;
    // Without both ends there is nothing to aim: the bolt gets no speed, a hit radius of 0 and a
    // negative range, and the null pointer is not followed.
    if (!firer || !target) {
        engine::Log::error("PlasmaBulletParticle: fired without a firer or a target");
        _direction = firer ? firer->rotation() - M_PI / 2 : 0;
        collisionRadius = 0;
        _speed = 0;
        maxDistanceLs = -1;
    } else {
        double r = firer->rotation();
        setPosition(firer->x() + shiftX * std::cos(r), firer->y() + shiftX * std::sin(r));
        _direction = aimHeading(firer, target, spread, lead, true);
        // A fixed angle replaces the aimed heading with the firer's nose: rotation 0 gives -pi/2,
        // towards smaller y.
        if (_fixedAngle) _direction = r - M_PI / 2;
        auto& world = *world_;
        if (world.isShip(target)) {
            double rad = world.shipRadius(target);
            // Squared pixels, to be held against distSq without a root: a ship radius of 40 gives
            // 1600 * 0.85 = 1360, a reach of about 37 pixels. Other targets get 900, which is 30
            // squared.
            collisionRadius = engine::toInt32(rad * rad * 0.85);
        } else {
            collisionRadius = 900;
        }
        maxDistanceLs = 45;
    }
    scaleKoef = scaleK;
    _img->setAlpha(1);
    killProcess = false;
}

void PlasmaBulletParticle::Update(double dt) {
    if (killMe) return;
    _img->setRotation(_img->rotation() + 0.6);
    auto& world = *world_;
    if (auto t = liveTarget(); t && withinHit(distSq(x(), y(), t.get()), t.get())) {
        strike(t.get(), &DamageType::Plasma);
        if (world.shieldUp(t.get())) world.PlaySound(t->x(), t->y(), EffectsSound::shields_impact);
        world.PlaySound(t->x(), t->y(), EffectsSound::plasmaHit);
        // With the target dropped, the fade frames have nothing left to strike, so the damage is
        // dealt once.
        _target.reset();
        killProcess = true;
    }
    if (killProcess) {
        // Alpha falls by 2 a second from 1, so the fade lasts about half a second.
        _img->setAlpha(_img->alpha() - 2 * dt);
        _img->setScale(_img->scaleX() + 2 * dt);
        if (!(_img->alpha() > 0)) killMe = true;
        return;
    }
    _img->setScale(scaleKoef + 0.1 * std::sin(_img->rotation() * 0.5));
    flyOn(dt);
    impactTimer += dt;
    if (impactTimer > 0.1) {
        // The remainder carries over, yet an update sheds one flash at most: 0.25 s on the timer
        // gives one flash and leaves 0.05.
        impactTimer = std::fmod(impactTimer, 0.1);
        double a = 0.3 + 0.5 * rnd();
        double b = 0.3 + 0.5 * rnd();
        world.AddImpact(x(), y(), 0xFF493C7Fu, a, b, 0.7);
    }
}

void PlasmaBulletParticle::Destroy() {
    dropRefs();
    returnToPool<PlasmaBulletParticle>(cache);
}
