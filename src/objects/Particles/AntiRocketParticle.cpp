/*
 * Chases one missile with a pooled interceptor and sets off an explosion when close to it. Ship
 * and missile are held weakly, so either may vanish in mid-flight; Update checks both before it
 * moves.
 */
#include "objects/Particles/AntiRocketParticle.h"

#include "engine/display/Image.h"
#include "objects/Particles/ParticleWorld.h"
#include "objects/Particles/RocketParticle.h"

ParticleCache<AntiRocketParticle> AntiRocketParticle::cache{"AntiRocketParticle"};

namespace {
std::shared_ptr<RocketParticle> shared(RocketParticle* m) {
    if (!m) return nullptr;
    // A missile not owned by a shared pointer yields null here, and the interceptor then ends at
    // its first update.
    auto p = m->weak_from_this().lock();
    return p ? std::static_pointer_cast<RocketParticle>(p) : nullptr;
}
} // namespace

AntiRocketParticle::AntiRocketParticle(const std::string& textureName, GameObject* ship, RocketParticle* missile,
                                       ParticleWorld& world)
    : ParticleBase(textureName, ship ? ship->x() : 0, ship ? ship->y() : 0) {
    world_ = &world;
    maxTimeAlive = 1.5;
    imgPivotCentre();
    UpdateParams(ship, missile);
}

std::shared_ptr<AntiRocketParticle> AntiRocketParticle::Get(const std::string& textureName, GameObject* ship,
                                                            RocketParticle* missile, ParticleWorld& world) {
    auto p = popFromPool<AntiRocketParticle>(cache);
    if (!p) return std::make_shared<AntiRocketParticle>(textureName, ship, missile, world);
    p->world_ = &world;
    // Without a ship the old position stays, but _parent is then empty and the first Update ends
    // the life.
    if (ship) p->setPosition(ship->x(), ship->y());
    p->UpdateParams(ship, missile);
    p->killMe = false;
    return p;
}

void AntiRocketParticle::UpdateParams(GameObject* ship, RocketParticle* missile) {
    _parent = weakOf(ship);
    _target = ParticleRef<RocketParticle>(shared(missile));
    timeAlive = 0;
}

void AntiRocketParticle::Update(double dt) {
    if (killMe) return;
    auto m = _target.lock();
    if (!m || !m->rendered) {
        killMe = true;
    } else {
        double dx = x() - m->x(), dy = y() - m->y();
        // Squared distances spare the root: 45 * 45 = 2025, so offsets of 27 and 36 lie exactly on
        // the limit and do not trigger yet.
        if (dx * dx + dy * dy < 2025) {
            m->_target.reset();
            world_->AddExplosion(this, 0, 0);
        }
    }
    // This return also guards the steps below, which use m without a further check.
    if (_parent.expired() || !m || m->killMe || timeAlive > maxTimeAlive) {
        killMe = true;
        timeAlive = 0;
        return;
    }
    timeAlive += dt;
    // The step shrinks with the gap: 100 pixels away and dt 0.1 gives 15 pixels.
    setX(x() + (m->x() - x()) * 1.5 * dt);
    setY(y() + (m->y() - y()) * 1.5 * dt);
}

void AntiRocketParticle::Destroy() {
    _target.reset();
    _parent.reset();
    returnToPool<AntiRocketParticle>(cache);
}
