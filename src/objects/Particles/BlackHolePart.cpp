/*
 * Plays a spiral whose position, colour and brightness are worked out anew from elapsed time in
 * every step, so only LiveTime carries the motion forward. Get takes a pooled part or builds one,
 * and both ways lead through UpdateParams, which sets the radii, lifetime and blend mode. Update
 * then runs the turn and the fade until it sets killMe, and Destroy hands the part back to the
 * pool.
 */
#include "objects/Particles/BlackHolePart.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "system/Gradientmaker.h"

ParticleCache<BlackHolePart> BlackHolePart::cache{"BlackHolePart"};
std::vector<uint32_t> BlackHolePart::gradient;

BlackHolePart::BlackHolePart(const std::string& textureName, double ignored, double startAngle, double centreX,
                             double centreY, double outerRadius, double innerRadius, bool additive)
    : ParticleBase(textureName, centreX, centreY) {
    imgScale(1);
    imgPivotCentre();
    _img->setTouchable(false);
    UpdateParams(ignored, startAngle, centreX, centreY, outerRadius, innerRadius, additive);
}

std::shared_ptr<BlackHolePart> BlackHolePart::Get(const std::string& textureName, double ignored, double startAngle,
                                                  double centreX, double centreY, double outerRadius,
                                                  double innerRadius, bool additive) {
    auto p = popFromPool<BlackHolePart>(cache);
    if (!p)
        return std::make_shared<BlackHolePart>(textureName, ignored, startAngle, centreX, centreY, outerRadius,
                                               innerRadius, additive);
    p->UpdateParams(ignored, startAngle, centreX, centreY, outerRadius, innerRadius, additive);
    // Update returns at once while killMe is set, so a reused part would stay frozen without this.
    p->killMe = false;
    p->setTouchable(false);
    return p;
}

void BlackHolePart::UpdateParams(double, double startAngle, double centreX, double centreY, double outerRadius,
                                 double innerRadius, bool additive) {
    setAlpha(0.000001);
    centerX = centreX;
    centerY = centreY;
    distMax = outerRadius;
    distMin = innerRadius;
    maxTime = 2 * rnd() + 4;
    distDelta = distMax - distMin;
    _img->setBlendMode(additive ? engine::BlendMode::Add : engine::BlendMode::Normal);
    maxAlpha = additive ? 0.9 : 0.7;
    StartAngle = startAngle;
    LiveTime = 0.01;
    if (gradient.empty()) gradient = Gradientmaker::MakeGradient({0xFFFFFFFFu, 0xFFFFA800u, 0xFFA30404u}, 100, 0);
}

void BlackHolePart::Update(double dt) {
    if (killMe) return;
    LiveTime += dt;
    // t falls from about 1 to 0 at maxTime. With maxTime 5 and LiveTime 2.5 it is 0.5: the part is
    // halfway between the radii, half a turn from StartAngle and at alpha 0.5. During the fade t
    // is negative, so the radius goes on shrinking past distMin.
    double t = 1 - LiveTime / maxTime;
    double r = distDelta * t + distMin;
    double theta = t * 2 * M_PI + StartAngle;
    setPosition(std::cos(theta) * r + centerX, std::sin(theta) * r + centerY);
    setRotation(theta);
    if (LiveTime <= maxTime) {
        setAlpha(1 - t);
        // The gradient is read from its end to its start: t near 1 gives an index near 99, and t =
        // 0 gives 0.
        uint32_t i = engine::toUint32(t * 99);
        if (i < gradient.size()) _img->setColor(gradient[i] & 0xFFFFFFu);
    } else {
        setAlpha(alpha() - dt);
    }
    if (LiveTime > maxTime + 1) killMe = true;
}

void BlackHolePart::Destroy() { returnToPool<BlackHolePart>(cache); }
