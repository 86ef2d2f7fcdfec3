/*
 * Shows a short flash that fades in at full size and then shrinks until it ends itself. Get reuses
 * a pooled instance or builds one, UpdateParams sets size, opacity and place, and Update runs the
 * two phases, told apart by opacity alone.
 */
#include "objects/Particles/WarpPartical.h"

#include <limits>

#include "engine/display/Image.h"
#include "objects/Particles/ParticleWorld.h"

ParticleCache<WarpPartical> WarpPartical::cache{"WarpPartical"};

WarpPartical::WarpPartical(const std::string& textureName, GameObject* obj, double direction, ParticleWorld& world)
    : ParticleBase(textureName, obj ? obj->x() : 0, obj ? obj->y() : 0),
      _direction(std::numeric_limits<double>::quiet_NaN()) {
    world_ = &world;
    imgPivotCentre();
    setTouchable(false);
    _img->setTouchable(false);
    thisBaseHalfWidth = _img->pivotX();
    UpdateParams(obj, direction);
}

std::shared_ptr<WarpPartical> WarpPartical::Get(const std::string& textureName, GameObject* obj, double direction,
                                                ParticleWorld& world) {
    auto p = popFromPool<WarpPartical>(cache);
    if (!p) return std::make_shared<WarpPartical>(textureName, obj, direction, world);
    // UpdateParams reads world_, so it is set first. A reused flash keeps the image it was built
    // with, as textureName counts only for a new one.
    p->world_ = &world;
    p->UpdateParams(obj, direction);
    p->killMe = false;
    return p;
}

void WarpPartical::UpdateParams(GameObject* obj, double direction) {
    _parent = weakOf(obj);
    _direction = direction;
    auto& world = *world_;
    double k = 2;
    // A ship without a radius gets the size of any other object rather than an infinite one.
    if (world.isShip(obj) && world.shipRadius(obj) > 0) k = thisBaseHalfWidth / world.shipRadius(obj) / 1.5;
    setScaleX(k);
    setScaleY(k);
    setAlpha(0);
    if (obj) setPosition(obj->x(), obj->y());
}

void WarpPartical::Update(double dt) {
    if (killMe) return;
    if (alpha() < 1) {
        setAlpha(alpha() + 5 * dt);
    } else {
        // The scale shrinks at 15 times its own value per second, so a frame of 1/60 s leaves
        // three quarters of it. A frame longer than 1/15 s takes it below zero, which the test
        // below also ends.
        setScaleX(scaleX() + scaleX() * -30 * 0.5 * dt);
        setScaleY(scaleX());
    }
    if (scaleX() <= 0.01) killMe = true;
}

void WarpPartical::Destroy() {
    _parent.reset();
    returnToPool<WarpPartical>(cache);
}
