/*
 * Moves a fragment in a straight line at constant speed while it spins, then lowers its alpha
 * until killMe is set. New fragments go through the ForSubclass constructor and pooled ones
 * through reuse; with a parent given, both start at its position and then call UpdateParams for
 * the random motion. Destroy returns the fragment to the cache.
 */
#include "objects/Particles/ShipPartBigParticle.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"

ParticleCache<ShipPartBigParticle> ShipPartBigParticle::cache{"ShipPartBigParticle"};

ShipPartBigParticle::ShipPartBigParticle(const std::string& textureName, GameObject* parent, double offset)
    : ShipPartBigParticle(ForSubclass{}, textureName, parent, offset) {}

// Neither this constructor nor reuse touches cache, so a derived class can combine them with a
// pool of its own.
ShipPartBigParticle::ShipPartBigParticle(ForSubclass, const std::string& textureName, GameObject* parent,
                                         double offset)
    : ParticleBase(textureName, parent ? parent->x() : 0.0, parent ? parent->y() : 0.0, 0, 0) {
    imgPivotCentre();
    if (_img) {
        double s = rnd() * 0.2 + 0.5;
        _img->setScaleX(s);
        _img->setScaleY(s);
        _img->setTouchable(false);
    }
    setTouchable(false);
    UpdateParams(parent, offset);
}

std::shared_ptr<ShipPartBigParticle> ShipPartBigParticle::Get(const std::string& textureName, GameObject* parent,
                                                              double offset) {
    auto p = popFromPool<ShipPartBigParticle>(cache);
    if (!p) return std::make_shared<ShipPartBigParticle>(textureName, parent, offset);
    p->reuse(parent, offset);
    return p;
}

void ShipPartBigParticle::reuse(GameObject* parent, double offset) {
    // This comes before UpdateParams, which adds its offset to the current position; otherwise the
    // fragment would start from where its last flight ended.
    if (parent) setPosition(parent->x(), parent->y());
    setVisible(true);
    UpdateParams(parent, offset);
    LiveTime = 0;
    setAlpha(1);
    killMe = false;
}

void ShipPartBigParticle::UpdateParams(GameObject*, double offset) {
    // With rnd() at 0.5 this is 0.8 * 7.5 = 6 units per second.
    _speed = (rnd() + 0.3) * 60 / 8;
    _direction = rnd() * 2 * std::numbers::pi;
    double rot = rnd() * 2 * std::numbers::pi;
    if (_img) {
        _img->setRotation(rot);
        rot = _img->rotation();
    }
    // Equals rnd() - 0.4, so the spin can go either way: a draw of 0.1 gives -0.3, one of 0.9
    // gives 0.5.
    rotationDir = rnd() + 0.2 - 0.6;
    setX(x() + std::sin(rot) * offset);
    setY(y() + std::cos(rot) * offset);
}

void ShipPartBigParticle::Update(double dt) {
    if (killMe) return;
    setX(x() + _speed * std::cos(_direction) * dt);
    setY(y() + _speed * std::sin(_direction) * dt);
    LiveTime += dt;
    setRotation(rotation() + rotationDir * dt);
    if (LiveTime > maxTime) setAlpha(alpha() - 3 * dt);
    if (alpha() <= 0) killMe = true;
}

void ShipPartBigParticle::Destroy() { returnToPool<ShipPartBigParticle>(cache); }
