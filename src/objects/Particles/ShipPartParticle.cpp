/*
 * Sends a fragment off at a random angle and fades it once LiveTime passes maxTime. Get takes one
 * from the pool or makes one, and UpdateParams gives it new motion. Update sets killMe when alpha
 * runs out, and Destroy gives the fragment back to the cache.
 */
#include "objects/Particles/ShipPartParticle.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"

ParticleCache<ShipPartParticle> ShipPartParticle::cache("ShipPartParticle");

ShipPartParticle::ShipPartParticle(const std::string& textureName, GameObject* parent, double fadeDelay,
                                   double offset)
    : ParticleBase(textureName, parent ? parent->x() : 0, parent ? parent->y() : 0, 0, 0) {
    maxTime = 2;
    // The fragment's size stays for the instance's whole life.
    if (_img) {
        _img->setScaleX(0.3 * rnd() + 0.2);
        _img->setScaleY(0.3 * rnd() + 0.2);
    }
    UpdateParams(parent, fadeDelay, offset);
}

std::shared_ptr<ShipPartParticle> ShipPartParticle::Get(const std::string& textureName, GameObject* parent,
                                                        double fadeDelay, double offset) {
    auto p = popFromPool<ShipPartParticle>(cache);
    if (!p) return std::make_shared<ShipPartParticle>(textureName, parent, fadeDelay, offset);
    // Has to precede UpdateParams, which shifts the fragment by offset from wherever it stands.
    if (parent) p->setPosition(parent->x(), parent->y());
    p->setVisible(true);
    p->UpdateParams(parent, fadeDelay, offset);
    p->LiveTime = 0;
    p->setAlpha(1);
    p->killMe = false;
    return p;
}

// A positive fadeDelay sets both the pace and the flight time, so the distance flown before the
// fade does not depend on it: with rnd() at 0.5, a delay of 2 gives 39 units per second and a
// delay of 4 gives 19.5, which is 78 units either way.
void ShipPartParticle::UpdateParams(GameObject* parent, double fadeDelay, double offset) {
    _parent = weakOf(parent);
    // A zero fade delay would give an infinite speed: such a fragment stands still.
    _speed = fadeDelay > 0 ? (rnd() + 0.8) * 60 / fadeDelay : 0;
    _direction = 2 * std::numbers::pi * rnd();
    const double turn = 2 * std::numbers::pi * rnd();
    if (_img) _img->setRotation(turn);
    maxTime = fadeDelay;
    const double r = _img ? _img->rotation() : turn;
    setX(x() + std::sin(r) * offset);
    setY(y() + std::cos(r) * offset);
}

void ShipPartParticle::Update(double dt) {
    if (killMe) return;
    setX(x() + _speed * std::cos(_direction) * dt);
    setY(y() + _speed * std::sin(_direction) * dt);
    LiveTime += dt;
    // With a fadeDelay of 0 this holds from the first update with a positive dt, so the fragment
    // fades on the spot.
    if (LiveTime > maxTime) setAlpha(alpha() - 3 * dt);
    if (alpha() <= 0) killMe = true;
}

void ShipPartParticle::Destroy() {
    _parent.reset();
    returnToPool<ShipPartParticle>(cache);
}
