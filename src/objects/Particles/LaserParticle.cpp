/*
 * Draws a beam between two moving objects and deals its damage at most once per use. The
 * constructor and Get pass the same values, and UpdateParams binds them to the beam. Update then
 * finds both ends, ages the beam, aims and stretches it, and only after that settles the hit.
 * Destroy drops the object references before the beam goes back to its pool.
 */
#include "objects/Particles/LaserParticle.h"

#include "engine/display/Image.h"
#include "data/DamageType.h"
#include "objects/Particles/ParticleServices.h"

ParticleCache<LaserParticle> LaserParticle::cache{"LaserParticle"};

LaserParticle::LaserParticle(const std::string& textureName, GameObject* firer, GameObject* target, double damage,
                             double unused1, double shiftX, double unused2, double aimError, double distanceDecrKoef,
                             ParticleServices& services)
    : BeamParticle(textureName, firer, services) {
    impactImage = makeImpactImage("weaponLaserBeamPart");
    measureBeamImage();
    setTouchable(false);
    if (_img) _img->setTouchable(false);
    UpdateParams(firer, target, damage, unused1, shiftX, unused2, aimError, distanceDecrKoef);
}

std::shared_ptr<LaserParticle> LaserParticle::Get(const std::string& textureName, GameObject* firer,
                                                  GameObject* target, double damage, double unused1, double shiftX,
                                                  double unused2, double aimError, double distanceDecrKoef,
                                                  ParticleServices& services) {
    return reuseOrMake<LaserParticle>(services, textureName, firer, target, damage, unused1, shiftX, unused2, aimError,
                                      distanceDecrKoef);
}

void LaserParticle::UpdateParams(GameObject* firer, GameObject* target, double damage, double, double shiftX, double,
                                 double aimError, double distanceDecrKoef) {
    bindAimed(firer, target, damage, shiftX, aimError, distanceDecrKoef);
    // Gives the glow at the tip a new size on each use: a roll of 0.5 gives a scale of 0.75.
    if (impactImage) impactImage->setScale(0.5 + 0.5 * rnd());
}

void LaserParticle::Update(double dt) {
    if (killMe) return;
    GameObject* p;
    GameObject* t;
    // Without both ends nothing can be measured, so the beam ends before p or t is used.
    if (!liveEnds(p, t)) {
        killMe = true;
        return;
    }
    auto& world = *services_;
    bool first = LiveTime == 0;
    LiveTime += dt;
    // There is no return here: the update that ends the beam still draws it and can still deal the
    // hit.
    if (LiveTime > maxTime) killMe = true;

    double mx, my;
    mountPoint(p, _shiftX, mx, my);

    if (first) rollMiss();
    double phi = aimFrom(t, mx, my);
    double len = aimedLength(t, mx, my);
    stretch(len);
    // The glow sits at minus the length because the beam runs along negative y in its own
    // coordinates.
    if (impactImage) impactImage->setY(-len);
    ParticleBase::Update(dt);
    // This comes before the damage step, so a beam of 39 pixels ends without a hit while one of
    // exactly 40 goes on.
    if (len < 40) {
        killMe = true;
        return;
    }

    if (damaged) return;
    // Set before the target is tested, so a miss, a dead target or one that is not a ship also
    // uses up the single hit.
    damaged = true;
    if (!world.isShip(t) || t->killMe || missed) return;
    world.AddDamage(t, _damage, &DamageType::Thermo, p, _temperatureIncr);
    shieldTakesHit(t, phi);
}

void LaserParticle::Destroy() {
    dropRefs();
    returnToPool<LaserParticle>(cache);
}
