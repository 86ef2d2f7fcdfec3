/*
 * Get and UpdateParams prepare the flash, and Update places it again from the ship's current
 * position and rotation on each frame. The ship is held weakly, so if it goes away the flash
 * finishes its fade where it last was.
 */
#include "objects/Particles/GunFireParticle.h"

#include <cmath>

#include "engine/display/Image.h"

ParticleCache<GunFireParticle> GunFireParticle::cache{"GunFireParticle"};

GunFireParticle::GunFireParticle(const std::string& textureName, GameObject* ship, double shiftX, double shiftY,
                                 double baseScale, double imgAlpha, double lifetime)
    : ParticleBase(textureName, ship ? ship->x() : 0, ship ? ship->y() : 0) {
    imgPivotCentre();
    _img->setTouchable(false);
    setTouchable(false);
    // UpdateParams takes imgAlpha before baseScale, the reverse of the constructor and Get. All
    // are doubles, so a swap would compile without complaint.
    UpdateParams(ship, shiftX, shiftY, imgAlpha, baseScale, lifetime);
}

std::shared_ptr<GunFireParticle> GunFireParticle::Get(const std::string& textureName, GameObject* ship, double shiftX,
                                                      double shiftY, double baseScale, double imgAlpha,
                                                      double lifetime) {
    auto p = popFromPool<GunFireParticle>(cache);
    if (!p) return std::make_shared<GunFireParticle>(textureName, ship, shiftX, shiftY, baseScale, imgAlpha, lifetime);
    p->UpdateParams(ship, shiftX, shiftY, imgAlpha, baseScale, lifetime);
    p->killMe = false;
    return p;
}

void GunFireParticle::UpdateParams(GameObject* ship, double shiftX, double shiftY, double imgAlpha, double baseScale,
                                   double lifetime) {
    setAlpha(1);
    LiveTime = 0;
    // This sets the peak brightness on the image, while Update fades the sprite around it from 1
    // to 0; the two multiply.
    _img->setAlpha(imgAlpha);
    imgScale(baseScale + 0.3 * rnd());
    _img->setBlendMode(engine::BlendMode::Add);
    maxTime = lifetime;
    _ship = weakOf(ship);
    _xShift = shiftX;
    _yShift = shiftY;
}

void GunFireParticle::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    if (auto s = _ship.lock()) {
        double r = s->rotation();
        _img->setRotation(r);
        // The offset runs along the ship's facing: 20 at a rotation of a quarter turn puts the
        // flash 20 further along Y.
        setPosition(s->x() + _xShift * std::cos(r), s->y() + _xShift * std::sin(r));
    }
    // A lifetime of 0 is over at once rather than dividing by it.
    setAlpha(maxTime > 0 ? 1 - LiveTime / maxTime : 0);
    // Written as a negation so that a lifetime that is not a number ends the flash too.
    if (!(LiveTime <= maxTime)) killMe = true;
}

void GunFireParticle::Destroy() {
    _ship.reset();
    returnToPool<GunFireParticle>(cache);
}
