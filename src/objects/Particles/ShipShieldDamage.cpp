/*
 * Shows a flash at the edge of its parent by shifting the pivot and rotating around the parent's
 * centre. UpdateParams sets that geometry once per hit; Update then copies only the parent's
 * position, so the flash keeps its angle when the ship turns. services_ must be set before
 * UpdateParams, which asks it for the ship's radius.
 */
#include "objects/Particles/ShipShieldDamage.h"

#include "engine/display/Image.h"
#include "objects/Particles/ParticleServices.h"

ParticleCache<ShipShieldDamage> ShipShieldDamage::cache{"ShipShieldDamage"};

ShipShieldDamage::ShipShieldDamage(const std::string& textureName, GameObject* parent, double angle,
                                   ParticleServices& services)
    : ParticleBase(textureName, parent ? parent->x() : 0.0, parent ? parent->y() : 0.0, 0, 0) {
    services_ = &services;
    if (_img) {
        _img->setScaleX(0.6);
        _img->setScaleY(0.6);
        _img->setPivotY(imgHeight() * 0.6 * 0.5);
        _img->setPivotX(imgWidth() * 0.6 * 0.5);
        _img->setTouchable(false);
    }
    setTouchable(false);
    UpdateParams(parent, angle);
}

std::shared_ptr<ShipShieldDamage> ShipShieldDamage::Get(const std::string& textureName, GameObject* parent,
                                                        double angle, ParticleServices& services) {
    auto p = popFromPool<ShipShieldDamage>(cache);
    if (!p) return std::make_shared<ShipShieldDamage>(textureName, parent, angle, services);
    p->services_ = &services;
    if (parent) p->setPosition(parent->x(), parent->y());
    p->setVisible(true);
    p->UpdateParams(parent, angle);
    p->setAlpha(1);
    p->killMe = false;
    p->LiveTime = 0;
    return p;
}

void ShipShieldDamage::UpdateParams(GameObject* parent, double angle) {
    _parent = ParticleBase::weakOf(parent).lock();
    auto& world = *services_;
    // A negative pivot pushes the picture outwards along the rotated x axis: with a radius of 40,
    // its origin lands 40 units to the right at angle 0 and 40 units along y at pi / 2.
    if (parent && world.isShip(parent))
        setPivotX(-world.shipRadius(parent));
    else
        setPivotX(width() - 35);
    setRotation(angle);
}

void ShipShieldDamage::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    if (_parent) setPosition(_parent->x(), _parent->y());
    // maxTime is 0, so the fade starts with the first update that has a positive dt and takes
    // about a sixth of a second.
    if (LiveTime > maxTime) setAlpha(alpha() - 6 * dt);
    if (alpha() <= 0) killMe = true;
}

void ShipShieldDamage::Destroy() {
    // The reference is a shared one, so a pooled flash that kept it would keep the ship alive too.
    _parent.reset();
    returnToPool<ShipShieldDamage>(cache);
}
