/*
 * Provides the steps from which a beam class builds its shot: binding both ends, aiming from the
 * mount, measuring the length, stretching the image and asking whether a shield takes the hit.
 * They share the bound ends, the measured radius and the rolled miss. measureBeamImage has to run
 * before stretch, and rollMiss before aimFrom and aimedLength, which read its offsets.
 */
#include "objects/Particles/BeamParticle.h"

#include <cmath>
#include <numbers>

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "objects/Particles/ParticleServices.h"
#include "sound/EffectsSound.h"
#include "system/MathE.h"

BeamParticle::BeamParticle(const std::string& textureName, GameObject* firer, ParticleServices& services)
    : ParticleBase(textureName, firer ? firer->x() : 0.0, firer ? firer->y() : 0.0, 0, 0) {
    services_ = &services;
}

void BeamParticle::measureBeamImage() {
    baseImgHeight = imgHeight();
    imgPivot(imgWidth() / 2, imgHeight());
}

void BeamParticle::mountPoint(const GameObject* firer, double shiftX, double& mx, double& my) {
    double rho = firer->rotation();
    // With rotation 0 a shift of 10 moves the mount 10 along x; after a quarter turn it moves it
    // 10 along y.
    mx = firer->x() + shiftX * std::cos(rho);
    my = firer->y() + shiftX * std::sin(rho);
}

int32_t BeamParticle::collisionRadiusFor(const GameObject* target) const {
    auto& world = *services_;
    if (target && world.isShip(target)) return world.shipRadius(target);
    return 45;
}

void BeamParticle::stretch(double length) {
    beamLength = length;
    // Without a measured image (no atlas) the beam is not drawn rather than
    // stretched without bound.
    if (_img) _img->setScaleY(baseImgHeight > 0 ? length / baseImgHeight : 0.0);
}

engine::Image* BeamParticle::makeImpactImage(const std::string& textureName) {
    auto tex = ParticleBase::FindSpriteTexture(textureName);
    auto img = std::make_shared<engine::Image>(tex);
    if (tex) {
        img->setPivotX(tex->width() / 2);
        img->setPivotY(tex->height() / 2);
    }
    img->setTouchable(false);
    return addChild(img);
}

void BeamParticle::dropRefs() {
    _target.reset();
    _parent.reset();
}

void BeamParticle::rearm() {
    setAlpha(1);
    damaged = false;
    killMe = false;
    setVisible(true);
    LiveTime = 0;
    // Runs the beam class's own Update with no time passing, so the beam is placed before it is
    // first drawn. It comes last because that update needs the cleared flags and the ends already
    // bound by UpdateParams.
    Update(0);
}

void BeamParticle::bindEnds(GameObject* firer, GameObject* target, double damage, double shiftX) {
    _parent.set(firer);
    _target.set(target);
    _damage = damage;
    _shiftX = shiftX;
}

void BeamParticle::bindAimed(GameObject* firer, GameObject* target, double damage, double shiftX, double aimError,
                             double distanceDecrKoef) {
    bindEnds(firer, target, damage, shiftX);
    _aimError = aimError;
    _distanceDecrKoef = distanceDecrKoef;
    if (_img) _img->setScaleX(0.3);
    // Measured once per shot; aimedLength uses this stored value in later frames.
    collisionRadius = collisionRadiusFor(target);
}

bool BeamParticle::liveEnds(GameObject*& firer, GameObject*& target) const {
    // Both outputs are written even when the result is false, so either may be null then.
    firer = _parent.get();
    target = _target.get();
    return firer && target && firer->rendered && target->rendered;
}

void BeamParticle::rollMiss() {
    if (_aimError == 0 || rnd() > 0.75) {
        missed = false;
        missedX = 0;
        missedY = 0;
    } else {
        missed = true;
        // An error of 40 gives an offset from -20 up to 20 on each axis.
        missedX = rnd() * _aimError - _aimError / 2;
        missedY = rnd() * _aimError - _aimError / 2;
    }
}

double BeamParticle::aimFrom(const GameObject* target, double mx, double my) {
    double ax = missed ? target->x() + missedX : target->x();
    double ay = missed ? target->y() + missedY : target->y();
    double phi = MathE::CalcAngle(mx, ax, my, ay);
    // The image runs along local -y, so a quarter turn is added: for phi 0 this turns -y onto +x,
    // give or take 0.01 radians. The returned phi is free of the wobble.
    setRotation(phi + std::numbers::pi / 2 - 0.01 + 0.02 * rnd());
    setPosition(mx, my);
    return phi;
}

double BeamParticle::aimedLength(const GameObject* target, double mx, double my) {
    auto& world = *services_;
    double len;
    if (world.isShip(target)) {
        // The offsets can be added without testing missed, because rollMiss sets them to 0 for a
        // hit.
        double dx = mx - (target->x() + missedX);
        double dy = my - (target->y() + missedY);
        double d = std::sqrt(dx * dx + dy * dy);
        // At distance 300 with radius 50 the beam is 250 long against a working shield and 275
        // without one.
        if (target->rendered && !target->killMe && !world.shieldBroken(target))
            len = d - collisionRadius;
        else
            len = d - collisionRadius / 2.0;
    } else {
        // Other targets are measured to their centre, with neither radius nor rolled offset.
        double dx = mx - target->x();
        double dy = my - target->y();
        len = std::sqrt(dx * dx + dy * dy);
    }
    len -= 5 * rnd();
    if (_distanceDecrKoef < 1) {
        len *= _distanceDecrKoef;
        // Only the flag changes here; the offsets stay, so a straight aim remains straight while
        // the beam falls short.
        missed = true;
    }
    return len;
}

bool BeamParticle::shieldTakesHit(GameObject* ship, double phi) {
    auto& world = *services_;
    // Both tests are needed: a shield with strength left still does not count while it is broken.
    if (world.shipShield(ship) > 0 && !world.shieldBroken(ship)) {
        world.AddShipShieldDamagePart(ship, phi + std::numbers::pi);
        return true;
    }
    world.PlaySound(ship->x(), ship->y(), EffectsSound::shields_impact);
    return false;
}
