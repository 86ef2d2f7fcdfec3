/*
 * The first update does the whole shot: it finds the mount point, settles hit or miss, aims and
 * stretches the image, then deals the damage. Later updates only lower the opacity. Get goes
 * through reuseOrMake, and Destroy drops the references before the beam returns to the pool.
 */
#include "objects/Particles/GaussParticle.h"

#include <cmath>

#include "engine/display/Image.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleServices.h"

ParticleCache<GaussParticle> GaussParticle::cache{"GaussParticle"};

GaussParticle::GaussParticle(const std::string& textureName, GameObject* firer, GameObject* target, double damage,
                             double unused1, double shiftX, double unused2, double aimError, double distanceDecrKoef,
                             ParticleServices& services)
    : BeamParticle(textureName, firer, services) {
    UpdateParams(firer, target, damage, unused1, shiftX, unused2, aimError, distanceDecrKoef);
    measureBeamImage();
    if (_img) {
        _img->setScaleX(0.3);
        _img->setTouchable(false);
    }
    setTouchable(false);
}

std::shared_ptr<GaussParticle> GaussParticle::Get(const std::string& textureName, GameObject* firer,
                                                  GameObject* target, double damage, double unused1, double shiftX,
                                                  double unused2, double aimError, double distanceDecrKoef,
                                                  ParticleServices& services) {
    return reuseOrMake<GaussParticle>(services, textureName, firer, target, damage, unused1, shiftX, unused2, aimError,
                                      distanceDecrKoef);
}

void GaussParticle::UpdateParams(GameObject* firer, GameObject* target, double damage, double, double shiftX, double,
                                 double aimError, double distanceDecrKoef) {
    bindAimed(firer, target, damage, shiftX, aimError, distanceDecrKoef);
    setAlpha(1);
}

void GaussParticle::Update(double dt) {
    if (killMe) return;
    GameObject* p;
    GameObject* t;
    // Checked on each update, so the beam also ends in the middle of its fade once liveEnds no
    // longer yields both ends.
    if (!liveEnds(p, t)) {
        killMe = true;
        return;
    }
    if (LiveTime > maxTime) killMe = true;

    // Age zero marks the first update. A dt of 0 would leave the age there and enter this block
    // again, which is why damaged separately guards the hit.
    if (LiveTime == 0) {
        auto& world = *services_;
        double mx, my;
        mountPoint(p, _shiftX, mx, my);
        // Rolled before aimFrom, since the roll decides whether the angle points at the target or
        // past it.
        rollMiss();
        double phi = aimFrom(t, mx, my);
        double len = aimedLength(t, mx, my);
        stretch(len);
        ParticleBase::Update(dt);
        // A beam shorter than 40 is dropped here, ahead of the damage step and the impact flash.
        if (len < 40) {
            killMe = true;
            return;
        }
        if (!damaged) {
            damaged = true;
            // A miss, a target that is not a ship and a ship already being removed take no damage,
            // but the beam is still drawn.
            if (world.isShip(t) && !t->killMe && !missed) {
                world.AddDamage(t, _damage, &DamageType::Gauss, p, _temperatureIncr);
                shieldTakesHit(t, phi);
                // The flash sits at the tip of the drawn beam: from a mount at (100, 100), length
                // 200 and angle 0 give (300, 100).
                double ex = mx + len * std::cos(phi);
                double ey = my + len * std::sin(phi);
                world.AddImpact(ex, ey, impactColor, 1, 1, 1);
            }
        }
    }
    LiveTime += dt;
    setAlpha(maxTime > 0 ? 1 - LiveTime / maxTime : 0.0);
}

void GaussParticle::Destroy() {
    dropRefs();
    returnToPool<GaussParticle>(cache);
}
