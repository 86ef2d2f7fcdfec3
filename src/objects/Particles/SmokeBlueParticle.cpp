/*
 * Drifts a trail puff by its speed on each update and ages it until its opacity runs out. Get
 * takes an instance from the pool or builds one, and both ways run UpdateParams, which restarts
 * the clock at alpha 0. The scale and the random image alpha are set in the constructor alone, so
 * a reused puff keeps them.
 */
#include "objects/Particles/SmokeBlueParticle.h"

#include "engine/display/Image.h"

ParticleCache<SmokeBlueParticle> SmokeBlueParticle::cache{"SmokeBlueParticle"};

SmokeBlueParticle::SmokeBlueParticle(const std::string& textureName, double x, double y, double rotation,
                                     double lifetime)
    : ParticleBase(textureName, x, y) {
    imgPivotCentre();
    imgScale(0.3);
    _img->setAlpha(rnd() * 0.7 + 0.3);
    UpdateParams(x, y, rotation, lifetime);
}

std::shared_ptr<SmokeBlueParticle> SmokeBlueParticle::Get(const std::string& textureName, double x, double y,
                                                          double rotation, double lifetime) {
    auto p = popFromPool<SmokeBlueParticle>(cache);
    if (!p) return std::make_shared<SmokeBlueParticle>(textureName, x, y, rotation, lifetime);
    p->UpdateParams(x, y, rotation, lifetime);
    p->killMe = false;
    return p;
}

void SmokeBlueParticle::UpdateParams(double x, double y, double rotation, double lifetime) {
    _img->setRotation(rotation);
    setAlpha(0);
    LiveTime = 0;
    setPosition(x, y);
    maxTime = lifetime;
}

void SmokeBlueParticle::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    setX(this->x() + speedX);
    setY(this->y() + speedY);
    if (LiveTime <= maxTime) {
        // Lifts a puff left at alpha 0 to about 0.3; one whose alpha was set to 1 is not touched.
        if (alpha() < 0.3) setAlpha(alpha() + dt);
    } else {
        setAlpha(alpha() - (maxTime == 0 ? 3 * dt : dt));
    }
    // Tested after the fade step, because a new puff starts at 0 and would otherwise end at once.
    if (alpha() <= 0) killMe = true;
}

void SmokeBlueParticle::Destroy() { returnToPool<SmokeBlueParticle>(cache); }
