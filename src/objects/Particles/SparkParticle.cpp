/*
 * Sends a spark in a straight line at a speed fixed at launch, with a flight time worked out from
 * the launch distance. UpdateParams computes course and duration for new and pooled sparks alike.
 * Update follows the target's position for the brightness alone; the course is not corrected.
 */
#include "objects/Particles/SparkParticle.h"

#include <cmath>

#include "engine/display/Image.h"
#include "base/screen.h"
#include "system/MathE.h"

ParticleCache<SparkParticle> SparkParticle::cache{"SparkParticle"};

SparkParticle::SparkParticle(const std::string& textureName, uint32_t colour, GameObject* target, double x, double y)
    : ParticleBase(textureName, x, y) {
    imgPivotCentre();
    UpdateParams(colour, target, x, y);
}

std::shared_ptr<SparkParticle> SparkParticle::Get(const std::string& textureName, uint32_t colour,
                                                  GameObject* target, double x, double y) {
    auto p = popFromPool<SparkParticle>(cache);
    if (!p) return std::make_shared<SparkParticle>(textureName, colour, target, x, y);
    p->UpdateParams(colour, target, x, y);
    p->killMe = false;
    return p;
}

void SparkParticle::UpdateParams(uint32_t colour, GameObject* t, double x, double y) {
    setAlpha(0);
    LiveTime = 0;
    StartX = x;
    StartY = y;
    setPosition(x, y);
    imgTint(colour);
    _img->setTouchable(false);
    target = weakOf(t);
    // Without a target the spark has nowhere to go and ends on its first update.
    double tx = t ? t->x() : x, ty = t ? t->y() : y;
    lastTargetX_ = tx;
    lastTargetY_ = ty;
    double theta = MathE::CalcAngle(x, tx, y, ty);
    double v = 15 * screen::systemScale;
    speedX = v * std::cos(theta);
    speedY = v * std::sin(theta);
    // Holds the squared distance, which Update compares with another squared distance; the root is
    // taken just for the flight time. At a system scale of 1, a target 150 away gives 150 / 15 =
    // 10 s.
    distMax = (tx - x) * (tx - x) + (ty - y) * (ty - y);
    // A zero system scale would make the flight endless: such a spark ends at once.
    maxTime = v > 0 ? std::sqrt(distMax) / v : 0;
}

void SparkParticle::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    setX(this->x() + speedX * dt);
    setY(this->y() + speedY * dt);
    // Once the target is gone, its last known position stands in for it.
    if (auto t = target.lock()) {
        lastTargetX_ = t->x();
        lastTargetY_ = t->y();
    }
    double dx = this->x() - lastTargetX_, dy = this->y() - lastTargetY_;
    // For a still target the ratio runs from 1 at launch to 0 on arrival, and the sine is 0 at
    // both ends. Because the ratio is squared, the peak comes at about 0.71 of the distance left.
    // A zero distance is caught before the division.
    setAlpha(distMax > 0 ? std::sin(M_PI * (dx * dx + dy * dy) / distMax) : 0);
    // The end is judged by time, since opacity is also near 0 just after launch.
    if (LiveTime > maxTime) {
        killMe = true;
        setAlpha(0);
    }
}

void SparkParticle::Destroy() {
    target.reset();
    returnToPool<SparkParticle>(cache);
}
