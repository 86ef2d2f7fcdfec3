/*
 * Particles are pooled and fly in a straight line at constant speed, with an opacity worked out
 * from their age. Neither Get nor UpdateParams takes a position, so placing the particle is left
 * to the caller.
 */
#include "objects/Particles/GateParticle.h"

#include <cmath>
#include <limits>

#include "engine/display/Image.h"

ParticleCache<GateParticle> GateParticle::cache{"GateParticle"};

GateParticle::GateParticle(const std::string& textureName, double speed, double direction)
    : ParticleBase(textureName, 0, 0),
      _direction(std::numeric_limits<double>::quiet_NaN()),
      _speed(std::numeric_limits<double>::quiet_NaN()) {
    imgPivotCentre();
    UpdateParams(speed, direction);
}

std::shared_ptr<GateParticle> GateParticle::Get(const std::string& textureName, double speed, double direction) {
    auto p = popFromPool<GateParticle>(cache);
    if (!p) return std::make_shared<GateParticle>(textureName, speed, direction);
    p->UpdateParams(speed, direction);
    p->killMe = false;
    return p;
}

void GateParticle::UpdateParams(double speed, double direction) {
    _direction = direction;
    _speed = speed;
    LiveTime = 0;
    _img->setRotation(direction);
    imgScale(rnd() * 0.5 + 0.5);
    // Zero asks for a speed tied to size, so the scale must be set first: 0.8 gives 120 units per
    // second.
    if (_speed == 0) _speed = _img->scaleX() * 150;
}

void GateParticle::Update(double dt) {
    if (killMe) return;
    setX(x() + _speed * std::cos(_direction + M_PI / 2) * dt);
    setY(y() + _speed * std::sin(_direction + M_PI / 2) * dt);
    LiveTime += dt;
    // Distance in time from mid-life: with a maxTime of 1.5, an age of 0.375 gives 0.375 and half
    // of maxAlpha, while 0.75 gives 0 and the full value.
    middleTime = std::fabs(LiveTime - maxTime * 0.5);
    setAlpha(maxAlpha * (1 - middleTime / (maxTime * 0.5)));
    if (LiveTime > maxTime) killMe = true;
}

void GateParticle::Destroy() { returnToPool<GateParticle>(cache); }
