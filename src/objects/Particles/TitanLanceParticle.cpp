/*
 * Runs one beam from launch to return. UpdateParams binds both ends and starts a sound loop,
 * Update pulses the beam, tests the target and draws the beam at the length found, and Destroy
 * hands the instance back to its pool. The loop is started and stopped by number, so PartId and
 * loopOn must stay in step with it. Update ends a beam by stopping the loop and setting killMe.
 */
#include "objects/Particles/TitanLanceParticle.h"

#include <cmath>
#include <numbers>

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleServices.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "system/MathE.h"

ParticleCache<TitanLanceParticle> TitanLanceParticle::cache{"TitanLanceParticle"};
int32_t TitanLanceParticle::PartId_global = 0;

TitanLanceParticle::TitanLanceParticle(const std::string& textureName, GameObject* firer, GameObject* target,
                                       double damage, double unused1, double shiftX, double widthKoef,
                                       ParticleServices& services)
    : BeamParticle(textureName, firer, services) {
    maxTime = 1.5;
    impactImage = makeImpactImage("weaponLaserBeamPartOrange");
    measureBeamImage();
    setTouchable(false);
    if (_img) _img->setTouchable(false);
    // Comes last because it scales impactImage and starts the sound through services_.
    UpdateParams(firer, target, damage, unused1, shiftX, widthKoef);
}

std::shared_ptr<TitanLanceParticle> TitanLanceParticle::Get(const std::string& textureName, GameObject* firer,
                                                            GameObject* target, double damage, double unused1,
                                                            double shiftX, double widthKoef,
                                                            ParticleServices& services) {
    return reuseOrMake<TitanLanceParticle>(services, textureName, firer, target, damage, unused1, shiftX, widthKoef);
}

void TitanLanceParticle::UpdateParams(GameObject* firer, GameObject* target, double damage, double, double shiftX,
                                      double widthKoef) {
    bindEnds(firer, target, damage, shiftX);
    _widthKoef = widthKoef;
    if (_img) _img->setScaleX(_widthKoef);
    if (impactImage) impactImage->setScale(0.5 + 0.5 * rnd());
    collisionRadius = collisionRadiusFor(target);
    impactTimer = 0;
    // A lance handed out again while its old loop still runs gives that share up first.
    stopLoop();
    // The new number is taken only after stopLoop, which needs the old PartId to end the right
    // share. The counter goes through wrapAdd since signed overflow is undefined in C++.
    PartId = PartId_global;
    PartId_global = engine::wrapAdd(PartId_global, 1);
    if (firer) {
        services_->PlayManyLoop(EffectsSound::laserBeam2, PartId, firer->x(), firer->y());
        loopOn = true;
    }
}

void TitanLanceParticle::stopLoop() {
    // More than one path can end the same beam, such as Update and then Destroy, so loopOn lets
    // the stop go out once per start.
    if (!loopOn) return;
    loopOn = false;
    services_->StopManyLoop(EffectsSound::laserBeam2, PartId);
}

void TitanLanceParticle::Update(double dt) {
    if (killMe) return;
    GameObject* p;
    GameObject* t;
    if (!liveEnds(p, t)) {
        stopLoop();
        killMe = true;
        return;
    }
    impactTimer += dt;
    LiveTime += dt;
    if (LiveTime > maxTime) {
        killMe = true;
        stopLoop();
        return;
    }
    double half = maxTime / 2;
    // A triangle over the burn: 0 at launch, 1 at 0.75 s and 0 again at 1.5 s. At 0.375 s q is
    // 0.5, which gives an opacity of 0.65.
    double q = half > 0 ? 1 - std::fabs(LiveTime / half - 1) : 0.0;
    setAlpha(0.3 + 0.7 * q);
    setScaleX(_widthKoef * (0.3 + 0.7 * q));

    auto& world = *services_;
    double mx, my;
    mountPoint(p, _shiftX, mx, my);
    double rho = p->rotation();
    // Unrotated, the beam points up (negative y), so the heading used with cos and sin lies a
    // quarter turn back from the rotation.
    double facing = rho - std::numbers::pi / 2;
    double reach = 45 * screen::systemScale;
    double length = reach;
    bool hit = false;
    double phi = 0;
    if (world.isShip(t)) {
        phi = MathE::CalcAngle(mx, t->x(), my, t->y());
        double delta = MathE::TwoAngles2(facing, phi);
        double dx = mx - t->x();
        double dy = my - t->y();
        // l stops 0.3 of the radius short of the target's centre. With radius 100, distance 530
        // and delta 0.1, l is 500 and side about 50, under the limit of 70; if 500 is within
        // reach, the beam hits and is drawn about 525 long.
        double l = std::sqrt(dx * dx + dy * dy) - 0.3 * collisionRadius;
        double side = l * std::sin(delta);
        if (side <= 0.7 * collisionRadius && delta <= std::numbers::pi / 3 && l <= reach) {
            hit = true;
            length = l + 0.5 * side;
        }
    }
    if (hit) {
        double ex = mx + length * std::cos(facing);
        double ey = my + length * std::sin(facing);
        if (!damaged) {
            damaged = true;
            if (!t->killMe) {
                world.AddDamage(t, _damage, &DamageType::Thermo, p, _temperatureIncr);
                if (!shieldTakesHit(t, phi)) world.AddImpact(ex, ey, impactColor, 1, _widthKoef, 1);
            }
        } else if (impactTimer > 0.2) {
            // Keeping the remainder holds the pace of the flashes: 0.23 leaves 0.03.
            impactTimer = std::fmod(impactTimer, 0.2);
            world.AddImpact(ex, ey, impactColor, 1, 1, 1);
        }
    }

    setRotation(rho);
    setPosition(mx, my);
    stretch(length);
    double shake = 2.5 * rnd() - 5;
    if (_img) _img->setX(shake);
    if (impactImage) impactImage->setPosition(shake, -length);
    ParticleBase::Update(dt);
    if (length < 40) {
        stopLoop();
        killMe = true;
    }
}

void TitanLanceParticle::Destroy() {
    // Removed from outside (a change of star system) before it ended itself.
    stopLoop();
    dropRefs();
    returnToPool<TitanLanceParticle>(cache);
}
