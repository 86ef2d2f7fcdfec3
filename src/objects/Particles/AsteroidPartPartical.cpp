/*
 * Scatters asteroid fragments around a point and lets them drift in a straight line until they
 * fade. Get or the constructor places the fragment first, then UpdateParams draws its random
 * speed, heading and turn and shifts it from that place. Update moves it and, once its lifetime is
 * over, lowers the opacity until killMe is set.
 */
#include "objects/Particles/AsteroidPartPartical.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Convert.h"
#include "engine/display/Image.h"

ParticleCache<AsteroidPartPartical> AsteroidPartPartical::cache{"AsteroidPartPartical"};
int32_t AsteroidPartPartical::textureIndex = 0;

namespace {
std::string nextSprite() {
    int32_t i = AsteroidPartPartical::textureIndex % 8;
    // After the counter wraps below zero the remainder is negative: -3 becomes 5, which picks
    // asterBreakPart6.
    if (i < 0) i += 8;
    AsteroidPartPartical::textureIndex = engine::wrapAdd(AsteroidPartPartical::textureIndex, 1);
    return "asterBreakPart" + std::to_string(i + 1);
}
// A lifetime of 0 (or less) would give an endless speed: such fragments move at
// the pace of the class's default lifetime of 2 s.
double speedDivisor(double lifetime) { return (lifetime > 0) ? lifetime : 2.0; }
} // namespace

AsteroidPartPartical::AsteroidPartPartical(double x, double y, double lifetime, double offset, uint32_t colour)
    : ParticleBase(nextSprite(), x, y, 0, 0) {
    imgScale(1);
    imgPivot(0, 0);
    if (_img) _img->setTouchable(false);
    setTouchable(false);
    UpdateParams(x, y, lifetime, offset, colour);
}

std::shared_ptr<AsteroidPartPartical> AsteroidPartPartical::Get(double x, double y, double lifetime, double offset,
                                                                uint32_t colour) {
    auto p = popFromPool<AsteroidPartPartical>(cache);
    if (!p) return std::make_shared<AsteroidPartPartical>(x, y, lifetime, offset, colour);
    p->setPosition(x, y);
    p->_direction = 0;
    p->UpdateParams(x, y, lifetime, offset, colour);
    // UpdateParams leaves age and opacity alone, so they are restored here; a faded fragment comes
    // back with no opacity left.
    p->LiveTime = 0;
    p->setAlpha(1);
    p->killMe = false;
    return p;
}

void AsteroidPartPartical::UpdateParams(double, double, double lifetime, double offset, uint32_t colour) {
    // A lifetime of 2 gives 24 to 54 pixels per second, and a longer one a slower drift.
    _speed = (rnd() + 0.8) * 60 / speedDivisor(lifetime);
    _direction = rnd() * 2 * std::numbers::pi;
    double rot = rnd() * 2 * std::numbers::pi;
    if (_img) {
        _img->setRotation(rot);
        _img->setColor(colour & 0xFFFFFFu);
        rot = _img->rotation();
    }
    maxTime = lifetime;
    // The shift is relative to the current position, so the position must be set before this call.
    // Its angle is the image's turn, drawn separately from _direction.
    setX(x() + std::sin(rot) * offset);
    setY(y() + std::cos(rot) * offset);
}

void AsteroidPartPartical::Update(double dt) {
    if (killMe) return;
    setX(x() + _speed * std::cos(_direction) * dt);
    setY(y() + _speed * std::sin(_direction) * dt);
    LiveTime += dt;
    // With dt 0.1 opacity falls from 1 to 0.7, 0.4 and 0.1, and the fourth step ends the life.
    if (LiveTime > maxTime) setAlpha(alpha() - 3 * dt);
    if (alpha() <= 0) killMe = true;
}

void AsteroidPartPartical::Destroy() { returnToPool<AsteroidPartPartical>(cache); }
