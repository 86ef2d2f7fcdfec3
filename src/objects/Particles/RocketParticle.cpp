/*
 * Runs homing missiles and torpedoes from salvo delay to impact. UpdateParams draws the aim error
 * once per launch, and that draw settles the hit radius, the damage and whether the shot can land
 * at all. Update waits out the delay, tests the distance to the target, may wake its missile
 * defence, then steers, moves and smokes. Firer and target are held weakly, so either may vanish
 * in flight, which ends the missile. Destroy drops both references and pools the object.
 */
#include "objects/Particles/RocketParticle.h"
#include "engine/MathConstants.h"

#include <cmath>
#include <limits>

#include "engine/display/Image.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleWorld.h"
#include "base/screen.h"
#include "system/MathE.h"

ParticleCache<RocketParticle> RocketParticle::cache{"RocketParticle"};

namespace {
}

RocketParticle::RocketParticle(const std::string& textureName, GameObject* firer, GameObject* target, double speed,
                               double damage, double widthKoef, bool sinDirection, double aimError,
                               int32_t salvoPlace, bool isTorpedo, ParticleWorld& world)
    : ParticleBase(textureName, firer ? firer->x() : 0, firer ? firer->y() : 0),
      _damage(kNaN), _direction(kNaN), _speedMax(kNaN), _speed(kNaN) {
    world_ = &world;
    imgPivotCentre();
    imgScale(0.5);
    UpdateParams(firer, target, speed, damage, widthKoef, sinDirection, aimError, salvoPlace, isTorpedo);
}

std::shared_ptr<RocketParticle> RocketParticle::Get(const std::string& textureName, GameObject* firer,
                                                    GameObject* target, double speed, double damage, double widthKoef,
                                                    bool sinDirection, double aimError, int32_t salvoPlace,
                                                    bool isTorpedo, ParticleWorld& world) {
    auto p = popFromPool<RocketParticle>(cache);
    if (!p)
        return std::make_shared<RocketParticle>(textureName, firer, target, speed, damage, widthKoef, sinDirection,
                                                aimError, salvoPlace, isTorpedo, world);
    p->world_ = &world;
    if (firer) p->setPosition(firer->x(), firer->y());
    p->UpdateParams(firer, target, speed, damage, widthKoef, sinDirection, aimError, salvoPlace, isTorpedo);
    p->_speedMax = speed;
    p->_speed = speed / 5;
    p->killMe = false;
    p->timeDone = 0;
    p->distanceDone = 0;
    return p;
}

void RocketParticle::UpdateParams(GameObject* firer, GameObject* target, double speed, double damage,
                                  double widthKoef, bool sinDirection, double aimError, int32_t salvoPlace,
                                  bool isTorpedo) {
    _parent = weakOf(firer);
    _target = weakOf(target);
    _isTorpedo = isTorpedo;
    _aimError = aimError;
    // With an aim error of 20 and a draw of 0.25 the shot is 5 off: the damage factor is 1 - 5 /
    // 20 = 0.75, and a ship of radius 50 gets a hit radius of 45, stored squared as 2025.
    _aimErrorSelected = rnd() * aimError;
    _aimDamageKoef = 1 - _aimErrorSelected / aimError;  // not a number with no aim error; then unused
    _damage = damage;
    _speedMax = speed;
    _widthKoef = widthKoef;
    sinDir = sinDirection;
    _speed = speed / 5;
    timeAlive = 22.5;
    _img->setScaleX(widthKoef * 0.5);
    _img->setScaleY(widthKoef * 0.5);
    _img->setRotation(0);
    maxDistanceLs = isTorpedo ? 1200 : 500;
    needInit = true;
    // Each place in the salvo adds a tenth of a second: place 3 leaves after 0.3 s.
    timeBeforeRun = salvoPlace * 0.1;
    timeDone = 0;
    checkedDefenceSystem = false;
    missed = false;
    auto& world = *world_;
    if (world.isShip(target)) {
        double r = world.shipRadius(target) - _aimErrorSelected;
        collisionRadius = r * r;
    } else {
        collisionRadius = 2025;
    }
}

// Only ships can be hit. No aim error lands for certain, a positive one needs a damage factor
// above 0.5, and a negative one misses. The answer stays the same for the whole flight, so a
// missile lingering inside the radius cannot turn a miss into a hit.
bool RocketParticle::hitLanded(GameObject* target) const {
    if (!world_->isShip(target)) return false;
    return _aimError == 0 || (_aimError > 0 && _aimDamageKoef > 0.5);
}

void RocketParticle::hit(GameObject* t) {
    auto& world = *world_;
    double damage = _aimError > 0 ? _damage * _aimDamageKoef : _damage;
    world.AddDamage(t, damage, &DamageType::Explosion, _parent.lock().get());
    if (world.shieldUp(t)) {
        // Opposite to the heading, which is the side the missile came from.
        world.AddShipShieldDamagePart(t, _direction + M_PI);
    } else if (!world.smokeOnLowHull(t)) {
        world.AddShipPartBio(t, 3, 2);
    } else {
        world.AddTempShipPart(t, 3, 2);
    }
    if (_isTorpedo) world.AddTorpedoExplosionEffect(this, 0, _widthKoef);
    else world.AddExplosion(this, _direction, 0);
    killMe = true;
}

void RocketParticle::steer(GameObject* t) {
    // CalcAngle takes both x values first, then both y values.
    double toTarget = MathE::CalcAngle(x(), t->x(), y(), t->y());
    if (missed) {
        // A missile that missed before it ever steered still needs a heading to fly on.
        if (std::isnan(_direction)) _direction = toTarget;
        return;
    }
    if (_isTorpedo) {
        if (needInit) {
            auto firer = _parent.lock();
            double r = firer ? firer->rotation() : 0;
            // A torpedo leaves 12 to 30 degrees off the firer's nose, with sinDir choosing the
            // side, and curves in from there.
            if (sinDir) _direction = r - M_PI / 2 - M_PI / 6 + rnd() * M_PI / 10;
            else _direction = r - M_PI / 2 + M_PI / 6 - rnd() * M_PI / 10;
            needInit = false;
        }
        double s = MathE::TwoAnglesSign(_img->rotation() - M_PI / 2, toTarget);
        // The step is 0.017 radians per update, not per second: a quarter turn takes about 92
        // updates.
        _direction += s < 0 ? -torpedoRotationSpeed : torpedoRotationSpeed;
    } else {
        double w = sinDir ? -0.5 : 0.5;
        // The missile swings up to half a radian either side of the line to the target, once in
        // about 1.05 s; sinDir mirrors the swing.
        _direction = toTarget + w * std::sin(6 * timeAlive);
        needInit = false;
    }
    _img->setRotation(_direction + M_PI / 2);
}

void RocketParticle::Update(double dt) {
    if (killMe) return;
    auto firer = _parent.lock();
    // While waiting, the missile rides hidden on its firer, and neither its age nor its distance
    // grows.
    if (timeBeforeRun > 0) {
        timeBeforeRun -= dt;
        if (firer) setPosition(firer->x(), firer->y());
        _img->setVisible(false);
        return;
    }
    _img->setVisible(true);
    auto& world = *world_;
    auto t = _target.lock();
    if (t && t->rendered) {
        // Whole square pixels, truncated in double precision: a 32-bit wrap would
        // turn a far target into a hit.
        double d2 = std::trunc((x() - t->x()) * (x() - t->x()) + (y() - t->y()) * (y() - t->y()));
        if (d2 < collisionRadius) {
            if (hitLanded(t.get())) hit(t.get());
            else missed = true;
        } else if (!checkedDefenceSystem && d2 <= 62499 && world.isShip(t.get())) {
            if (world.ActivateMissileDefence(t.get())) world.AddDefenceParticle(t.get(), this);
            checkedDefenceSystem = true;
        }
    }
    t = _target.lock();  // the defence may have taken the target away
    if (!firer || !t || t->killMe) {
        killMe = true;
        return;
    }
    // Starts at a fifth of top speed and gains 0.6 of it per second: for a top of 300, from 60 at
    // 180 a second, full speed comes after about 1.3 s.
    if (_speed < _speedMax) _speed += _speedMax * dt * 0.6;
    timeAlive += dt;
    steer(t.get());
    setX(x() + _speed * std::cos(_direction) * dt);
    setY(y() + _speed * std::sin(_direction) * dt);
    timeDone += dt;
    distanceDone += _speed * dt;
    if (distanceDone / screen::systemScale > maxDistanceLs || timeDone > maxTime) killMe = true;
    smokeTime += dt;
    if (smokeTime > 0.05 && visible()) {
        // Keeps a remainder below 0.03 s: 0.07 becomes 7 mod 3 = 1, so 0.01.
        smokeTime = std::fmod(smokeTime * 100, 3) / 100;
        if (_isTorpedo) {
            if (world.particlesQuality() >= 2) world.AddBlueSmoke(this, _img->rotation(), 0);
        } else {
            world.AddSmoke(this);
        }
    }
}

void RocketParticle::Destroy() {
    _target.reset();
    _parent.reset();
    returnToPool<RocketParticle>(cache);
}
