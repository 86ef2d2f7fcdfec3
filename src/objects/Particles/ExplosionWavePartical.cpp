/*
 * The ring uses the base class for its delay and restart and adds only growth and fading of its
 * own. Get and Destroy move instances out of and into the pool.
 */
#include "objects/Particles/ExplosionWavePartical.h"


#include "engine/display/Image.h"

ParticleCache<ExplosionWavePartical> ExplosionWavePartical::cache{"ExplosionWavePartical"};

ExplosionWavePartical::ExplosionWavePartical(const std::string& textureName, GameObject* obj, double direction,
                                             double delay)
    : ExplosionBasePartical(textureName, obj) {
    // Done once per instance: UpdateParams does not set the pivot.
    imgPivotCentre();
    UpdateParams(obj, direction, delay);
}

std::shared_ptr<ExplosionWavePartical> ExplosionWavePartical::Get(const std::string& textureName, GameObject* obj,
                                                                  double direction, double delay) {
    auto p = popFromPool<ExplosionWavePartical>(cache);
    if (!p) return std::make_shared<ExplosionWavePartical>(textureName, obj, direction, delay);
    p->UpdateParams(obj, direction, delay);
    p->killMe = false;
    return p;
}

void ExplosionWavePartical::UpdateParams(GameObject* obj, double direction, double delay) {
    bindBlast(obj, direction, delay);
    restartAt(obj, 0.4);
}

void ExplosionWavePartical::Update(double dt) {
    if (killMe) return;
    if (stillDelayed(dt)) return;
    lifeTime += dt;
    imgScale(_img->scaleX() + 2 * dt);
    // Growing by 2 per second, the ring reaches scale 1 after 0.5 seconds. Its opacity of 0.4 then
    // lasts about 1.2 seconds at a third per second, so it ends near scale 3.4.
    if (_img->scaleX() > 1) setAlpha(alpha() - dt / 3);
    if (alpha() <= 0) killMe = true;
}

void ExplosionWavePartical::Destroy() {
    dropRefs();
    returnToPool<ExplosionWavePartical>(cache);
}
