/*
 * Shared start, restart and countdown steps for the blasts that derive from it. A subclass calls
 * bindBlast and then restartAt for each use, and asks stillDelayed before it animates anything.
 */
#include "objects/Particles/ExplosionBasePartical.h"

#include <limits>

#include "engine/display/Image.h"

ExplosionBasePartical::ExplosionBasePartical(const std::string& textureName, GameObject* obj)
    : ParticleBase(textureName, obj ? obj->x() : 0, obj ? obj->y() : 0),
      _direction(std::numeric_limits<double>::quiet_NaN()), _speed(std::numeric_limits<double>::quiet_NaN()) {}

void ExplosionBasePartical::bindBlast(GameObject* obj, double direction, double delay) {
    _parent = weakOf(obj);
    _direction = direction;
    _delay = delay;
    setChildIndex(_img, numChildren() - 1);
}

void ExplosionBasePartical::restartAt(const GameObject* obj, double alpha) {
    imgScale(0);
    if (obj) setPosition(obj->x(), obj->y());
    setAlpha(alpha);
    lifeTime = 0;
}

// The frame that uses up the delay already counts as running: 0.05 left and a dt of 0.1 give
// -0.05, so the result is false.
bool ExplosionBasePartical::stillDelayed(double dt) {
    _delay -= dt;
    return _delay > 0;
}

void ExplosionBasePartical::dropRefs() { _parent.reset(); }
