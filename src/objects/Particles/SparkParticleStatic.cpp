/*
 * Runs a drifting, flickering spark and supplies the step that moves, turns, stretches and fades
 * it. Get and the constructor share UpdateParams, which gives each life a new angle, drift and
 * start size. The step is static and works on any ParticleBase, so another spark class can use it
 * with its own clock and fade rate.
 */
#include "objects/Particles/SparkParticleStatic.h"

#include <cmath>

#include "engine/display/Image.h"
#include "base/screen.h"

ParticleCache<SparkParticleStatic> SparkParticleStatic::cache{"SparkParticleStatic"};

SparkParticleStatic::SparkParticleStatic(const std::string& textureName, uint32_t colour, GameObject* target,
                                         double x, double y)
    : ParticleBase(textureName, x, y) {
    imgPivotCentre();
    UpdateParams(colour, target, x, y);
}

std::shared_ptr<SparkParticleStatic> SparkParticleStatic::Get(const std::string& textureName, uint32_t colour,
                                                              GameObject* target, double x, double y) {
    auto p = popFromPool<SparkParticleStatic>(cache);
    if (!p) return std::make_shared<SparkParticleStatic>(textureName, colour, target, x, y);
    p->UpdateParams(colour, target, x, y);
    p->killMe = false;
    return p;
}

void SparkParticleStatic::UpdateParams(uint32_t colour, GameObject* t, double x, double y) {
    _img->setRotation(rnd() * 2 * M_PI);
    setAlpha(0);
    LiveTime = 0;
    setScale(0.1);
    setPosition(x, y);
    imgTint(colour);
    _img->setTouchable(false);
    setRotation(rnd() * 2 * M_PI);
    target = weakOf(t);
    // Drift per frame, between -0.5 and 0.5 on each axis.
    speedX = rnd() - 0.5;
    speedY = rnd() - 0.5;
}

// The caller's age counter comes in by reference and is advanced here, so callers must not add dt
// themselves.
void SparkParticleStatic::flickerStep(ParticleBase& p, double dt, double& liveTime, double maxTime, double fadeIn) {
    p.setX(p.x() + p.speedX * dt * screen::calc_fps);
    p.setY(p.y() + p.speedY * dt * screen::calc_fps);
    liveTime += dt;
    if (p.scale() < 0.6) p.setScale(p.scale() + 3 * dt);
    // A new random width on each step makes the flicker.
    p.setScaleX(rnd() * p.scale() + 0.2);
    p.setRotation(p.rotation() + 3 * dt);
    if (liveTime <= maxTime) {
        // At a fadeIn of 2.5 full opacity takes 0.4 s; at 6 it takes about 0.17 s.
        if (p.alpha() < 1) p.setAlpha(p.alpha() + fadeIn * dt);
    } else {
        p.setAlpha(p.alpha() - dt);
    }
    // Opacity starts at 0, so this test must follow the fade-in; a step with dt 0 on a fresh spark
    // would end it.
    if (p.alpha() <= 0) p.killMe = true;
}

void SparkParticleStatic::Update(double dt) {
    if (killMe) return;
    flickerStep(*this, dt, LiveTime, maxTime, 2.5);
}

void SparkParticleStatic::Destroy() {
    target.reset();
    returnToPool<SparkParticleStatic>(cache);
}
