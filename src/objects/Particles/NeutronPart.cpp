/*
 * Moves one fading puff along a straight line. UpdateParams resets its age and derives velocity,
 * slowdown and rotation from speed and angle; Update moves it, stretches it and drives its
 * opacity. The puff dies by opacity rather than by age, so it outlives maxTime by the length of
 * the fade.
 */
#include "objects/Particles/NeutronPart.h"

#include <cmath>
#include <numbers>

#include "engine/rendering/BlendMode.h"
#include "engine/display/Image.h"

ParticleCache<NeutronPart> NeutronPart::cache("NeutronPart");

NeutronPart::NeutronPart(const std::string& textureName, double speed, double angle, double x, double y,
                         bool additive)
    : ParticleBase(textureName, x, y, 0, 0) {
    maxAlpha = 0.7;
    maxTime = 1.2;
    imgPivotCentre();
    if (_img) _img->setTouchable(false);
    UpdateParams(speed, angle, x, y, additive);
}

std::shared_ptr<NeutronPart> NeutronPart::Get(const std::string& textureName, double speed, double angle, double x,
                                              double y, bool additive) {
    auto p = popFromPool<NeutronPart>(cache);
    if (!p) return std::make_shared<NeutronPart>(textureName, speed, angle, x, y, additive);
    p->setTouchable(false);
    p->UpdateParams(speed, angle, x, y, additive);
    p->killMe = false;
    return p;
}

void NeutronPart::UpdateParams(double speed, double angle, double x, double y, bool additive) {
    // Starts just above zero because Update kills a puff whose opacity is zero or less, which a
    // first step with dt 0 would otherwise do.
    setAlpha(0.000001);
    LiveTime = 0;
    setPosition(x, y);
    if (_img) _img->setBlendMode(additive ? engine::BlendMode::Add : engine::BlendMode::Normal);
    maxAlpha = additive ? 0.9 : 0.7;
    speedX = std::cos(angle) * speed;
    speedY = std::sin(angle) * speed;
    setRotation(angle + std::numbers::pi / 2);
    // Sheds a quarter of the speed over maxTime: 100 drops by about 20.8 a second and is 75 after
    // 1.2 seconds. maxTime must not be zero here.
    speedXDecr = speedX / (4 * maxTime);
    speedYDecr = speedY / (4 * maxTime);
}

void NeutronPart::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    setX(x() + speedX * dt);
    setY(y() + speedY * dt);
    // The width doubles by maxTime and keeps growing during the fade.
    if (maxTime > 0) setScaleX(LiveTime / maxTime + 1);
    speedX -= speedXDecr * dt;
    speedY -= speedYDecr * dt;
    if (LiveTime > maxTime) {
        // Fading out is slower than fading in: 0.9 takes 2.25 seconds to vanish but only 0.3 to
        // build up.
        setAlpha(alpha() - 0.4 * dt);
    } else if (alpha() < maxAlpha) {
        setAlpha(alpha() + 3 * dt);
    }
    // Cuts off the overshoot of the last fade-in step.
    if (alpha() > maxAlpha) setAlpha(maxAlpha);
    if (alpha() <= 0) killMe = true;
}

void NeutronPart::Destroy() { returnToPool<NeutronPart>(cache); }
