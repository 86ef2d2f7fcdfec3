/*
 * Holds the shared mechanics of straight-flying shots: aiming, flight, hit test, damage and
 * clean-up. launch fixes heading, hit size and range once; after that flyOn moves the shot along
 * that heading without steering. The hit helpers take the target as an argument, and both ends of
 * the shot are weak references, so either object may vanish in flight. The world pointer must be
 * set before launch is called.
 */
#include "objects/Particles/StraightBulletParticle.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/display/Image.h"
#include "objects/Particles/ParticleWorld.h"
#include "base/screen.h"
#include "base/globalSettings2.h"
#include "sound/EffectsSound.h"
#include "system/MathE.h"

StraightBulletParticle::StraightBulletParticle(const std::string& textureName, GameObject* firer)
    : ParticleBase(textureName, firer ? firer->x() : 0, firer ? firer->y() : 0),
      _damage(kNaN), _direction(kNaN), _speed(kNaN) {
    imgPivotCentre();
}

void StraightBulletParticle::launchPoint(const GameObject* p, double shiftX, double shiftY, double& x, double& y) {
    double r = p->rotation();
    x = p->x() + shiftX * std::cos(r) + shiftY * std::sin(r);
    y = p->y() + shiftX * std::sin(r) + shiftY * std::cos(r);
}

double StraightBulletParticle::aimHeading(const GameObject* p, const GameObject* t, double spread, double lead,
                                          bool leadAllowed) {
    // Spread takes precedence over lead: the aim point is drawn from a square of side spread
    // centred on the target. Separate locals fix the order of the two draws.
    if (spread != 0) {
        double r1 = rnd();
        double r2 = rnd();
        return MathE::CalcAngle(p->x(), t->x() - spread / 2 + r1 * spread, p->y(), t->y() - spread / 2 + r2 * spread);
    }
    if (leadAllowed && t->speedX < globalSettings2::MaxSpeedFireCorrect &&
        t->speedY < globalSettings2::MaxSpeedFireCorrect)
        return MathE::CalcAngle(p->x(), t->x() + t->speedX * 60 * lead, p->y(), t->y() + t->speedY * 60 * lead);
    return MathE::CalcAngle(p->x(), t->x(), p->y(), t->y());
}

// Returns a squared radius, to be compared with distSq. A ship of radius 60 gives 3600, and with
// spread 2400, a reach of about 49.
int32_t StraightBulletParticle::hitRadius(const GameObject* t, double spread) const {
    auto& world = *world_;
    if (!world.isShip(t)) return 2025;
    double r = world.shipRadius(t);
    int32_t sq = engine::toInt32(r * r);
    if (spread > 0) sq = engine::toInt32(sq / 1.5);
    return sq;
}

double StraightBulletParticle::distSq(double x, double y, const GameObject* t) {
    double dx = x - t->x(), dy = y - t->y();
    return dx * dx + dy * dy;
}

bool StraightBulletParticle::launch(GameObject* firer, GameObject* target, double speed, double damage, double shiftX,
                                    double shiftY, double widthKoef, double spread, double lead, bool leadAllowed,
                                    const char* who) {
    _parent = weakOf(firer);
    _target = weakOf(target);
    _speed = speed;
    _damage = damage;
    _shiftX = shiftX;
    _shiftY = shiftY;
    _widthKoef = widthKoef;
    // The references and numbers are stored before this check, so even a failed shot has them. The
    // negative range makes the next flyOn end it, and a collision radius of 0 cannot be undercut
    // by a squared distance.
    if (!firer || !target) {
        // A shot needs both ends of its aim: without them it flies nowhere and ends.
        engine::Log::error(std::string(who) + ": fired without a firer or a target");
        _direction = firer ? firer->rotation() - M_PI / 2 : 0;
        collisionRadius = 0;
        _speed = 0;
        maxDistanceLs = -1;
        return false;
    }
    double x, y;
    launchPoint(firer, shiftX, shiftY, x, y);
    setPosition(x, y);
    // The heading is measured from the firer's own position, not from the shifted launch point, so
    // shots from different mounts can fly parallel.
    _direction = aimHeading(firer, target, spread, lead, leadAllowed);
    collisionRadius = hitRadius(target, spread);
    maxDistanceLs = 45;
    return true;
}

void StraightBulletParticle::orientImage() {
    _img->setRotation(_direction + M_PI / 2);
    _img->setScaleX(_widthKoef * 0.7);
    _img->setScaleY(_widthKoef * 1.2);
}

std::shared_ptr<GameObject> StraightBulletParticle::liveTarget() const {
    // The returned shared pointer keeps the target alive while the caller uses it; one that is
    // gone or not rendered counts as no target.
    auto t = _target.lock();
    if (t && t->rendered) return t;
    return nullptr;
}

bool StraightBulletParticle::withinHit(double d2, const GameObject* target) const {
    // Both sides of the comparison are squared, so no root is needed. Objects that are not ships
    // fail here at any distance.
    return d2 < collisionRadius && world_->isShip(target);
}

void StraightBulletParticle::strike(GameObject* target, const DamageType* kind) {
    // The firer may be gone by now; the damage is then dealt with a null source.
    world_->AddDamage(target, _damage, kind, _parent.lock().get());
}

void StraightBulletParticle::shieldFlashOrSound(GameObject* target) {
    auto& world = *world_;
    if (world.shieldUp(target))
        world.AddShipShieldDamagePart(target, _direction + M_PI);
    else
        world.PlaySound(target->x(), target->y(), EffectsSound::shields_impact);
}

void StraightBulletParticle::flyOn(double dt) {
    setX(x() + _speed * std::cos(_direction) * dt);
    setY(y() + _speed * std::sin(_direction) * dt);
    distanceDone += _speed * dt;
    // Written as a negated comparison because NaN fails every ordering test. At a system scale of
    // 1 and a speed of 90, a range of 45 is used up after half a second.
    if (!(distanceDone / screen::systemScale <= maxDistanceLs)) killMe = true;  // NaN too
}

void StraightBulletParticle::rearm() {
    killMe = false;
    // launch does not clear the distance, so a reused shot would otherwise start with its old
    // range used up.
    distanceDone = 0;
}

void StraightBulletParticle::dropRefs() {
    _parent.reset();
    _target.reset();
}
