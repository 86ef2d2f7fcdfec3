/*
 * Fades a smoke puff in and out at the same rate while it drifts. A puff comes from Get, which
 * reuses a pooled one or builds it, and UpdateParams sets up each life, including a new random
 * angle and size. The requested opacity sits on the image, while Update fades the particle around
 * it.
 */
#include "objects/Particles/SmokeParticle.h"

#include <cmath>

#include "engine/display/Image.h"

ParticleCache<SmokeParticle> SmokeParticle::cache{"SmokeParticle"};

SmokeParticle::SmokeParticle(const std::string& textureName, double x, double y, double imgAlpha, double baseScale,
                             double lifetime)
    : ParticleBase(textureName, x, y) {
    imgPivot(imgWidth() / 1.5, imgHeight() / 1.5);
    _img->setTouchable(false);
    setTouchable(false);
    UpdateParams(x, y, imgAlpha, baseScale, lifetime);
}

std::shared_ptr<SmokeParticle> SmokeParticle::Get(const std::string& textureName, double x, double y, double imgAlpha,
                                                  double baseScale, double lifetime) {
    auto p = popFromPool<SmokeParticle>(cache);
    if (!p) return std::make_shared<SmokeParticle>(textureName, x, y, imgAlpha, baseScale, lifetime);
    p->UpdateParams(x, y, imgAlpha, baseScale, lifetime);
    p->killMe = false;
    return p;
}

void SmokeParticle::UpdateParams(double x, double y, double imgAlpha, double baseScale, double lifetime) {
    _img->setRotation(rnd() * 2 * M_PI);
    setAlpha(0);
    LiveTime = 0;
    _img->setAlpha(imgAlpha);
    // A baseScale of 0.4 gives a size between 0.4 and 1, the same on both axes.
    double s = rnd() * 0.6 + baseScale;
    _img->setScaleX(s);
    _img->setScaleY(s);
    setPosition(x, y);
    maxTime = lifetime;
}

void SmokeParticle::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    setX(this->x() + speedX);
    setY(this->y() + speedY);
    // Four per second means full opacity after 0.25 s. A lifetime of 0.1 turns the fade round at
    // about 0.4, and the puff is gone roughly 0.1 s later.
    if (LiveTime > maxTime) setAlpha(alpha() - 4 * dt);
    else if (alpha() < 1) setAlpha(alpha() + 4 * dt);
    if (alpha() <= 0) killMe = true;
}

void SmokeParticle::Destroy() { returnToPool<SmokeParticle>(cache); }
