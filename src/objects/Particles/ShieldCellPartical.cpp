/*
 * Draws a glow over its parent in two phases, a quick rise and a slower fall that ends with killMe
 * set. Get hands out a pooled or new instance, UpdateParams restarts the phases, Update advances
 * them and Destroy puts the glow back in the cache. services_ has to be set before UpdateParams
 * runs, because that method dereferences it.
 */
#include "objects/Particles/ShieldCellPartical.h"

#include "engine/display/Image.h"
#include "objects/Particles/ParticleServices.h"

ParticleCache<ShieldCellPartical> ShieldCellPartical::cache{"ShieldCellPartical"};

ShieldCellPartical::ShieldCellPartical(const std::string& textureName, GameObject* parent, ParticleServices& services)
    : ParticleBase(textureName, parent ? parent->x() : 0.0, parent ? parent->y() : 0.0, 0, 0) {
    services_ = &services;
    maxScale = 1;
    imgPivotCentre();
    if (_img) _img->setTouchable(false);
    setTouchable(false);
    UpdateParams(parent);
}

std::shared_ptr<ShieldCellPartical> ShieldCellPartical::Get(const std::string& textureName, GameObject* parent,
                                                            ParticleServices& services) {
    auto p = popFromPool<ShieldCellPartical>(cache);
    if (!p) return std::make_shared<ShieldCellPartical>(textureName, parent, services);
    p->services_ = &services;
    p->setVisible(true);
    p->UpdateParams(parent);
    p->killMe = false;
    return p;
}

void ShieldCellPartical::UpdateParams(GameObject* parent) {
    _parent = ParticleBase::weakOf(parent).lock();
    auto& world = *services_;
    // A ship of radius 100 gives a maxScale of 2; a null parent, or one that is not a ship, gives
    // 1.
    maxScale = (parent && world.isShip(parent)) ? world.shipRadius(parent) / 50.0 : 1.0;
    setAlpha(0);
    if (parent) setPosition(parent->x(), parent->y());
    stg = 0;
}

void ShieldCellPartical::Update(double dt) {
    if (killMe) return;
    double s = _img ? _img->scale() : 1.0;
    if (stg == 0) {
        // Closes 30 * dt of the gap to 1: at dt = 1/60 alpha goes 0, 0.5, 0.75, 0.875, 0.94, 0.97,
        // so the fifth update passes 0.95 and starts the fall.
        setAlpha(alpha() + (1 - alpha()) * 30 * dt);
        if (_img) _img->setScale(s + 15 * (maxScale - s) * dt);
    } else if (stg == 1) {
        setAlpha(alpha() - 3 * dt);
        if (_img) _img->setScale(s + (0.85 * maxScale - s) * (60.0 / 9) * dt);
    }
    if (alpha() > 0.95) stg = 1;
    if (_parent) {
        setPosition(_parent->x(), _parent->y());
        setRotation(_parent->rotation());
    }
    if (alpha() <= 0) killMe = true;
}

void ShieldCellPartical::Destroy() {
    // Without this a glow waiting in the pool would keep its ship alive.
    _parent.reset();
    returnToPool<ShieldCellPartical>(cache);
}
