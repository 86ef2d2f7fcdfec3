/*
 * Gives organic fragments a pool of their own, while motion, fading and the reset for a new life
 * are left to ShipPartBigParticle.
 */
#include "objects/Particles/AnglerPartBigParticle.h"

ParticleCache<AnglerPartBigParticle> AnglerPartBigParticle::cache{"AnglerPartBigParticle"};

AnglerPartBigParticle::AnglerPartBigParticle(const std::string& textureName, GameObject* parent, double offset)
    : ShipPartBigParticle(ForSubclass{}, textureName, parent, offset) {}

std::shared_ptr<AnglerPartBigParticle> AnglerPartBigParticle::Get(const std::string& textureName, GameObject* parent,
                                                                  double offset) {
    auto p = popFromPool<AnglerPartBigParticle>(cache);
    if (!p) return std::make_shared<AnglerPartBigParticle>(textureName, parent, offset);
    // textureName counts only when the pool is empty: a reused fragment keeps the sprite it was
    // built with.
    p->reuse(parent, offset);
    return p;
}

void AnglerPartBigParticle::Destroy() { returnToPool<AnglerPartBigParticle>(cache); }
