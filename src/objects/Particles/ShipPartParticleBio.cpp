/*
 * Throws a fragment from its parent's position in a random direction, with no starting offset, and
 * fades it after its lifetime. The constructor and Get both rely on UpdateParams for the motion,
 * while the image's size is drawn once in the constructor. Update ends the flight through killMe,
 * and Destroy pools the fragment.
 */
#include "objects/Particles/ShipPartParticleBio.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"

ParticleCache<ShipPartParticleBio> ShipPartParticleBio::cache{"ShipPartParticleBio"};

ShipPartParticleBio::ShipPartParticleBio(const std::string& textureName, GameObject* parent, double lifetime)
    : ParticleBase(textureName, parent ? parent->x() : 0.0, parent ? parent->y() : 0.0, 0, 0) {
    imgPivot(0, 0);
    if (_img) {
        // The two scales are drawn separately, so the sprite is stretched unevenly: draws of 0.5
        // and 0 give 0.35 by 0.2.
        _img->setScaleX(rnd() * 0.3 + 0.2);
        _img->setScaleY(rnd() * 0.3 + 0.2);
        _img->setTouchable(false);
    }
    setTouchable(false);
    UpdateParams(parent, lifetime);
}

std::shared_ptr<ShipPartParticleBio> ShipPartParticleBio::Get(const std::string& textureName, GameObject* parent,
                                                              double lifetime) {
    auto p = popFromPool<ShipPartParticleBio>(cache);
    if (!p) return std::make_shared<ShipPartParticleBio>(textureName, parent, lifetime);
    if (parent) p->setPosition(parent->x(), parent->y());
    p->setVisible(true);
    p->UpdateParams(parent, lifetime);
    // UpdateParams does not reset these three. With killMe still set from the last flight, Update
    // would return at once and the fragment would hang still.
    p->LiveTime = 0;
    p->setAlpha(1);
    p->killMe = false;
    return p;
}

void ShipPartParticleBio::UpdateParams(GameObject*, double lifetime) {
    // Ship destruction asks for these with a lifetime of 0: they then move at
    // the pace of the default 2 s lifetime (not at an endless speed) and fade at once.
    _speed = (rnd() + 0.8) * 60 / ((lifetime > 0) ? lifetime : 2.0);
    _direction = rnd() * 2 * std::numbers::pi;
    double rot = rnd() * 2 * std::numbers::pi;
    if (_img) _img->setRotation(rot);
    // Stays 0 when the speed fell back to 2 s: with rnd() at 0.5 the fragment then covers about 13
    // units, 39 per second for the third of a second its fade lasts.
    maxTime = lifetime;
}

void ShipPartParticleBio::Update(double dt) {
    if (killMe) return;
    setX(x() + _speed * std::cos(_direction) * dt);
    setY(y() + _speed * std::sin(_direction) * dt);
    LiveTime += dt;
    if (LiveTime > maxTime) setAlpha(alpha() - 3 * dt);
    if (alpha() <= 0) killMe = true;
}

void ShipPartParticleBio::Destroy() { returnToPool<ShipPartParticleBio>(cache); }
