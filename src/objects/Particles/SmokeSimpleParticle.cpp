/*
 * Shows a grey puff that starts half visible, brightens briefly and then fades. Its size and shade
 * are drawn at construction and stay with the instance through the pool; UpdateParams resets just
 * opacity, age and position.
 */
#include "objects/Particles/SmokeSimpleParticle.h"

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "base/screen.h"

ParticleCache<SmokeSimpleParticle> SmokeSimpleParticle::cache{"SmokeSimpleParticle"};

SmokeSimpleParticle::SmokeSimpleParticle(const std::string& textureName, double x, double y)
    : ParticleBase(textureName, x, y) {
    imgPivotCentre();
    imgScale(rnd() * 0.3 + 0.5);
    // The multiplication copies one grey level into red, green and blue: 40 is 0x28 and becomes
    // 0x282828. The level stays below 144, so no byte carries into the next.
    uint32_t g = engine::toUint32(rnd() * 104 + 40);
    _img->setColor(g * 0x010101u);
    _img->setTouchable(false);
    UpdateParams(x, y);
}

std::shared_ptr<SmokeSimpleParticle> SmokeSimpleParticle::Get(const std::string& textureName, double x, double y) {
    auto p = popFromPool<SmokeSimpleParticle>(cache);
    if (!p) return std::make_shared<SmokeSimpleParticle>(textureName, x, y);
    p->UpdateParams(x, y);
    p->killMe = false;
    return p;
}

void SmokeSimpleParticle::UpdateParams(double x, double y) {
    setAlpha(0.5);
    LiveTime = 0;
    setPosition(x, y);
}

void SmokeSimpleParticle::Update(double dt) {
    if (killMe) return;
    // Speed is a distance per frame; dt * calc_fps is about 1 at a steady rate, and a longer frame
    // moves the puff further.
    setX(this->x() + speedX * dt * screen::calc_fps);
    setY(this->y() + speedY * dt * screen::calc_fps);
    LiveTime += dt;
    if (LiveTime <= maxTime) {
        if (alpha() < 0.7) setAlpha(alpha() + 5 * dt);
    } else {
        setAlpha(alpha() - dt);
    }
    if (alpha() <= 0) killMe = true;
}

void SmokeSimpleParticle::Destroy() { returnToPool<SmokeSimpleParticle>(cache); }
