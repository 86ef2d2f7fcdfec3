/*
 * Get supplies a pooled or new blast, with UpdateParams resetting it in both cases; Update runs it
 * until its opacity is used up, and Destroy hands it back to the pool. The sound is requested
 * through world_ without a null check, so the world has to be set before the first update after
 * the delay.
 */
#include "objects/Particles/ExplosionTorpedoPartical.h"


#include "engine/display/Image.h"
#include "objects/Particles/ParticleWorld.h"

ParticleCache<ExplosionTorpedoPartical> ExplosionTorpedoPartical::cache{"ExplosionTorpedoPartical"};

ExplosionTorpedoPartical::ExplosionTorpedoPartical(const std::string& textureName, GameObject* obj, double direction,
                                                   double delay, ParticleWorld& world)
    : ExplosionBasePartical(textureName, obj) {
    world_ = &world;
    UpdateParams(obj, direction, delay);
}

std::shared_ptr<ExplosionTorpedoPartical> ExplosionTorpedoPartical::Get(const std::string& textureName,
                                                                        GameObject* obj, double direction,
                                                                        double delay, ParticleWorld& world) {
    auto p = popFromPool<ExplosionTorpedoPartical>(cache);
    if (!p) return std::make_shared<ExplosionTorpedoPartical>(textureName, obj, direction, delay, world);
    p->world_ = &world;
    p->UpdateParams(obj, direction, delay);
    p->killMe = false;
    return p;
}

void ExplosionTorpedoPartical::UpdateParams(GameObject* obj, double direction, double delay) {
    bindBlast(obj, direction, delay);
    imgPivotCentre();
    restartAt(obj, 1);
    soundPlayed = false;
}

void ExplosionTorpedoPartical::Update(double dt) {
    if (killMe) return;
    if (stillDelayed(dt)) return;
    if (!soundPlayed) {
        soundPlayed = true;
        world_->PlayExplosionSound(x(), y());
    }
    lifeTime += dt;
    double s = _img->scaleX();
    // The rate is 20 per second, so a dt of 1/60 closes a third of the gap to 1. From 0 the scale
    // passes 0.9 on the sixth such step (about 0.912), a tenth of a second after the delay.
    s += (1 - s) * (60.0 / 3) * dt;
    imgScale(s);
    if (s > 0.9) setAlpha(alpha() - dt);
    prevScale = s;
    if (alpha() <= 0) killMe = true;
}

void ExplosionTorpedoPartical::Destroy() {
    dropRefs();
    returnToPool<ExplosionTorpedoPartical>(cache);
}
