/*
 * Shows a still image that fades evenly to nothing. Get refills a pooled bolt or makes a new one,
 * Update ages it until killMe is set, and Destroy returns it to the pool.
 */
#include "objects/Particles/LightingParticle.h"

#include "engine/display/Image.h"

ParticleCache<LightingParticle> LightingParticle::cache{"LightingParticle"};

LightingParticle::LightingParticle(const std::string& textureName, double x, double y, double rotation, double scale)
    : ParticleBase(textureName, x, y) {
    imgPivot(imgWidth() * 0.5, imgHeight());
    _img->setTouchable(false);
    UpdateParams(x, y, rotation, scale);
}

std::shared_ptr<LightingParticle> LightingParticle::Get(const std::string& textureName, double x, double y,
                                                        double rotation, double scale) {
    auto p = popFromPool<LightingParticle>(cache);
    if (!p) return std::make_shared<LightingParticle>(textureName, x, y, rotation, scale);
    p->UpdateParams(x, y, rotation, scale);
    p->setAlpha(1);
    p->killMe = false;
    p->setVisible(true);
    // Both killMe and LiveTime must be reset before Update(0), which returns at once on a dead
    // bolt and works out the opacity from the age.
    p->LiveTime = 0;
    p->Update(0);
    return p;
}

void LightingParticle::UpdateParams(double x, double y, double rotation, double scale) {
    _img->setRotation(rotation);
    imgScale(scale);
    setAlpha(1);
    setPosition(x, y);
}

void LightingParticle::Update(double dt) {
    if (killMe) return;
    // Tests the age from before this step, so the bolt gets one more update after its time has
    // passed.
    if (LiveTime > maxTime) killMe = true;
    LiveTime += dt;
    // With 0.25 of 0.5 seconds gone, the opacity is 0.5.
    setAlpha(1 - LiveTime / maxTime);
}

void LightingParticle::Destroy() { returnToPool<LightingParticle>(cache); }
