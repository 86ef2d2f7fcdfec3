/*
 * A stationary flash that is placed once and then changes only in opacity. Get and Destroy recycle
 * instances through the pool, and UpdateParams gives each use a fresh rotation and size so that
 * repeated hits do not look alike.
 */
#include "objects/Particles/ImpactParticle.h"

#include <cmath>

#include "engine/display/Image.h"

ParticleCache<ImpactParticle> ImpactParticle::cache{"ImpactParticle"};

ImpactParticle::ImpactParticle(const std::string& textureName, double x, double y, double imgAlpha, double baseScale,
                               double lifetime)
    : ParticleBase(textureName, x, y) {
    imgPivotCentre();
    _img->setTouchable(false);
    UpdateParams(x, y, imgAlpha, baseScale, lifetime);
}

std::shared_ptr<ImpactParticle> ImpactParticle::Get(const std::string& textureName, double x, double y,
                                                    double imgAlpha, double baseScale, double lifetime) {
    auto p = popFromPool<ImpactParticle>(cache);
    if (!p) return std::make_shared<ImpactParticle>(textureName, x, y, imgAlpha, baseScale, lifetime);
    p->UpdateParams(x, y, imgAlpha, baseScale, lifetime);
    p->killMe = false;
    return p;
}

void ImpactParticle::UpdateParams(double x, double y, double imgAlpha, double baseScale, double lifetime) {
    _img->setRotation(rnd() * 2 * M_PI);
    // Starts invisible, because the curve in Update rises from nothing and a full first frame
    // would show as a blink.
    setAlpha(0);
    LiveTime = 0;
    _img->setAlpha(imgAlpha);
    imgScale(rnd() * 0.3 + baseScale);
    _img->setBlendMode(engine::BlendMode::Add);
    setPosition(x, y);
    maxTime = lifetime;
}

void ImpactParticle::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    // The sprite's opacity peaks at 1, at 0.15 seconds for a lifetime of 0.3; the image's own
    // alpha sets how bright that peak looks.
    setAlpha(triangle(1, LiveTime, maxTime));
    if (!(LiveTime <= maxTime)) killMe = true;
}

void ImpactParticle::Destroy() { returnToPool<ImpactParticle>(cache); }
