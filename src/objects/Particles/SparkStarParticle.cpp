/*
 * Launches a spark with a share of its source's motion and leaves the whole animation to
 * SparkParticleStatic::flickerStep. UpdateParams prepares new and pooled sparks alike, while image
 * size and pivot are set at construction and kept on reuse.
 */
#include "objects/Particles/SparkStarParticle.h"

#include <cmath>

#include "engine/display/Image.h"
#include "objects/Particles/SparkParticleStatic.h"

ParticleCache<SparkStarParticle> SparkStarParticle::cache{"SparkStarParticle"};

SparkStarParticle::SparkStarParticle(const std::string& textureName, double x, double y, GameObject* source)
    : ParticleBase(textureName, x, y) {
    // The pivot lies off centre, so the picture swings round the spark's position as it turns.
    imgPivot(imgWidth() / 1.5, imgHeight() / 1.5);
    imgScale(rnd() * 0.2 + 0.4);
    _img->setTouchable(false);
    UpdateParams(x, y, source);
}

std::shared_ptr<SparkStarParticle> SparkStarParticle::Get(const std::string& textureName, double x, double y,
                                                          GameObject* source) {
    auto p = popFromPool<SparkStarParticle>(cache);
    if (!p) return std::make_shared<SparkStarParticle>(textureName, x, y, source);
    p->UpdateParams(x, y, source);
    p->killMe = false;
    return p;
}

void SparkStarParticle::UpdateParams(double x, double y, GameObject* source) {
    _img->setRotation(rnd() * 2 * M_PI);
    setAlpha(0);
    LiveTime = 0;
    setScale(0.1);
    setPosition(x, y);
    setRotation(rnd() * 2 * M_PI);
    setTouchable(false);
    // The source's velocity is read once, so later turns of the source do not bend the path. The
    // push lies between -1 and 1 per frame on each axis; without a source it is the whole
    // velocity.
    speedX = (source ? source->speedX : 0) + 2 * rnd() - 1;
    speedY = (source ? source->speedY : 0) + 2 * rnd() - 1;
}

void SparkStarParticle::Update(double dt) {
    if (killMe) return;
    SparkParticleStatic::flickerStep(*this, dt, LiveTime, maxTime, 6);
}

void SparkStarParticle::Destroy() { returnToPool<SparkStarParticle>(cache); }
