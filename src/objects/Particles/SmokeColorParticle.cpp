/*
 * Shows a tinted cloud whose opacity is computed afresh from its age on each update, not
 * accumulated. Get and the constructor both go through UpdateParams, which redraws angle, tint,
 * scale and turning direction for the new life. The picture and the image's own alpha are chosen
 * at construction and survive reuse.
 */
#include "objects/Particles/SmokeColorParticle.h"

#include <cmath>

#include "engine/display/Image.h"
#include "base/Rndm.h"

ParticleCache<SmokeColorParticle> SmokeColorParticle::cache{"SmokeColorParticle"};

std::string SmokeColorParticle::cloudTexture() { return "cloud" + std::to_string(Rndm::integer(1, 4)); }

SmokeColorParticle::SmokeColorParticle(double x, double y, double lifetime, uint32_t colour, double scale,
                                       double peakAlpha)
    : ParticleBase(cloudTexture(), x, y) {
    imgPivotCentre();
    _img->setAlpha(rnd() * 0.7 + 0.3);
    _img->setTouchable(false);
    UpdateParams(x, y, lifetime, colour, scale, peakAlpha);
}

std::shared_ptr<SmokeColorParticle> SmokeColorParticle::Get(double x, double y, double lifetime, uint32_t colour,
                                                            double scale, double peakAlpha) {
    auto p = popFromPool<SmokeColorParticle>(cache);
    if (!p) return std::make_shared<SmokeColorParticle>(x, y, lifetime, colour, scale, peakAlpha);
    p->UpdateParams(x, y, lifetime, colour, scale, peakAlpha);
    p->killMe = false;
    return p;
}

void SmokeColorParticle::UpdateParams(double x, double y, double lifetime, uint32_t colour, double scale,
                                      double peakAlpha) {
    maxAlpha = peakAlpha;
    // Turns the image inside the particle; Update turns the particle itself, so the two angles add
    // up.
    _img->setRotation(rnd() * 2 * M_PI);
    setAlpha(0);
    LiveTime = 0;
    imgTint(colour);
    setPosition(x, y);
    imgScale(scale);
    maxTime = lifetime;
    rotationDir = rnd() >= 0.5 ? 0.1 : -0.1;
}

void SmokeColorParticle::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    setRotation(rotation() + rotationDir * dt);
    setX(this->x() + speedX);
    setY(this->y() + speedY);
    // With a lifetime of 6 and a peak of 1, the opacity is 0.5 at 1.5 s, 1 at 3 s and 0.5 again at
    // 4.5 s. LiveTime has to advance first, since age 0 gives opacity 0 and would end the cloud.
    setAlpha(triangle(maxAlpha, LiveTime, maxTime));
    if (alpha() <= 0) killMe = true;
}

void SmokeColorParticle::Destroy() { returnToPool<SmokeColorParticle>(cache); }
