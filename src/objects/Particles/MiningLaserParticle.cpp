/*
 * Stretches an image from an emitter on a ship to a fixed point, with a little random shake.
 * UpdateParams stores the target and offset, and Update works out the beam's start anew from the
 * ship's current place and heading, so the beam follows the ship while its far end stays put. Only
 * a weak reference to the ship is kept.
 */
#include "objects/Particles/MiningLaserParticle.h"

#include <cmath>
#include <numbers>

#include "engine/display/Image.h"
#include "system/MathE.h"

ParticleCache<MiningLaserParticle> MiningLaserParticle::cache("MiningLaserParticle");

MiningLaserParticle::MiningLaserParticle(const std::string& textureName, GameObject* parent, double n1, double n2,
                                         double n3, double n4, double n5, double n6)
    : ParticleBase(textureName, parent ? parent->x() : 0, parent ? parent->y() : 0, 0, 0) {
    maxTime = 0.5;
    auto impact = std::make_shared<engine::Image>(FindTexture("weaponMiningLaserBeamPart"));
    impact->setPivotX(impact->width() / 2);
    impact->setPivotY(impact->height() / 2);
    impactImage = addChild(impact);
    // Taken before any stretching, since Update divides the wanted length by this height.
    baseImgHeight = imgHeight();
    // The pivot at the middle of the bottom edge puts the beam's start on the emitter and lets it
    // grow along negative y.
    imgPivot(imgWidth() / 2, imgHeight());
    UpdateParams(parent, n1, n2, n3, n4, n5, n6);
}

std::shared_ptr<MiningLaserParticle> MiningLaserParticle::Get(const std::string& textureName, GameObject* parent,
                                                              double n1, double n2, double n3, double n4, double n5,
                                                              double n6) {
    auto p = popFromPool<MiningLaserParticle>(cache);
    if (!p) return std::make_shared<MiningLaserParticle>(textureName, parent, n1, n2, n3, n4, n5, n6);
    p->UpdateParams(parent, n1, n2, n3, n4, n5, n6);
    p->setAlpha(1);
    p->killMe = false;
    p->setVisible(true);
    p->LiveTime = 0;
    // A reused beam is placed in the frame it is taken.
    p->Update(0);
    return p;
}

void MiningLaserParticle::UpdateParams(GameObject* parent, double targetX, double targetY, double /*damage*/,
                                       double /*n4*/, double shift, double /*n6*/) {
    _parent = weakOf(parent);
    _targetX = targetX;
    _targetY = targetY;
    _shiftX = shift;
    if (_img) _img->setScaleX(0.3);
    if (impactImage) impactImage->setScale(0.5 + 0.5 * rnd());
}

void MiningLaserParticle::Update(double dt) {
    if (killMe) return;
    auto parent = _parent.lock();
    // The beam also ends when its ship is no longer rendered, not just when it is gone.
    if (!parent || !parent->rendered) {
        killMe = true;
        return;
    }
    LiveTime += dt;
    if (LiveTime > maxTime) killMe = true;
    const double pr = parent->rotation();
    // The emitter lies along the ship's heading: at x 100, rotation 0 and offset 20 it is at x
    // 120.
    const double ex = parent->x() + _shiftX * std::cos(pr);
    const double ey = parent->y() + _shiftX * std::sin(pr);
    // CalcAngle takes both x values before both y values. The quarter turn is needed because the
    // unrotated image points up, and the rest shakes the beam by about a hundredth of a radian.
    setRotation(MathE::CalcAngle(ex, _targetX, ey, _targetY) + std::numbers::pi / 2 - 0.01 + 0.02 * rnd());
    setPosition(ex, ey);
    const double dx = _targetX - ex;
    const double dy = _targetY - ey;
    // The length flickers too: a distance of 300 and a roll of 0.4 give 298, which on an image 50
    // high is a scale of 5.96.
    const double len = std::sqrt(dx * dx + dy * dy) - 5 * rnd();
    // A beam image without height cannot be stretched (no infinite scale).
    if (_img && baseImgHeight > 0) _img->setScaleY(len / baseImgHeight);
    if (impactImage) impactImage->setY(-len);
}

void MiningLaserParticle::Destroy() {
    _parent.reset();
    returnToPool<MiningLaserParticle>(cache);
}
