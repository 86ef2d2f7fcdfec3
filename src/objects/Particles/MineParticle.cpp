/*
 * Drifts a dropped mine and periodically searches the ship list for victims. Get or the
 * constructor binds the mine to its layer, and SetSpeed then gives it its motion. On each check
 * Update asks IsEngaged about the two ships and passes the answer to IsHostile, which decides by
 * behaviour. The layer is held weakly, so the mine does not keep it alive and has to look it up
 * again for each check. Each way of dying goes through endLife, which only marks the mine; Destroy
 * clears its links and pools it.
 */
#include "objects/Particles/MineParticle.h"

#include <cmath>

#include "engine/display/Image.h"
#include "data/DamageType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "objects/ParticleFactory.h"
#include "objects/Particles/ParticleWorld.h"
#include "objects/Ships/ShipsWorld.h"

ParticleCache<MineParticle> MineParticle::cache("MineParticle");

MineParticle::MineParticle(GameObject* parent, double damage, ParticleWorld& world)
    : ParticleBase("part_mine_base", parent ? parent->x() : 0, parent ? parent->y() : 0, 0, 0) {
    world_ = &world;
    maxTimeAlive = 900;
    _damage = 1;
    imgPivotCentre();
    auto blink = std::make_shared<engine::Image>(FindTexture("part_mine_red"));
    blink->setPivotX(imgWidth() / 2);
    blink->setPivotY(imgHeight() / 2);
    blink->setVisible(false);
    imgScale(0.4);
    // The light is scaled apart from the base image, so both need the same factor to keep fitting
    // together.
    blink->setScale(0.4);
    blinkImage = addChild(blink);
    UpdateParams(parent, damage);
}

std::shared_ptr<MineParticle> MineParticle::Get(GameObject* parent, double damage, ParticleWorld& world) {
    auto p = popFromPool<MineParticle>(cache);
    if (!p) return std::make_shared<MineParticle>(parent, damage, world);
    p->world_ = &world;
    if (parent) p->setPosition(parent->x(), parent->y());
    p->UpdateParams(parent, damage);
    p->killMe = false;
    return p;
}

void MineParticle::UpdateParams(GameObject* parent, double damage) {
    // Fetched again on every use because Destroy clears it.
    shipMan = ShipsWorld::_instance;
    _parent = weakOf(parent);
    timeAlive = 0;
    _damage = damage;
}

void MineParticle::SetSpeed(double speed, double direction_) {
    direction = direction_;
    // Turns speed per frame into speed per second with up to a tenth added: a speed of 2 and a
    // roll of 0.5 give 1.05 * 2 * 60 = 126.
    const double s = (1 + 0.1 * rnd()) * speed * 60;
    auto layer = _parent.lock();
    speedX = s * std::cos(direction) + (layer ? layer->speedX : 0);
    speedY = s * std::sin(direction) + (layer ? layer->speedY : 0);
    // The spin can go either way: a roll of 0.75 gives 0.6 radians a second, and 0.5 gives none.
    rotationSpeed = (0.04 * rnd() - 0.02) * 60;
}

// Behaviours are compared by address, so they must be the shared NPCType objects and not copies.
// The order of the tests in each branch matters, since the first match decides before engagement
// is looked at.
bool MineParticle::IsHostile(const NPCType* layer, const NPCType* c, bool engaged) {
    auto in = [c](std::initializer_list<const NPCType*> list) {
        for (const NPCType* t : list)
            if (t == c) return true;
        return false;
    };
    if (layer == &NPCType::Enemy) {
        if (in({&NPCType::Ally, &NPCType::AllyAFK, &NPCType::LawForces, &NPCType::Trader, &NPCType::TraderNoWeapons,
                &NPCType::Player, &NPCType::Mercenary, &NPCType::Miner}))
            return true;
        // Its own kind, pirates and fighters are hit only in a fight; a behaviour in neither list
        // is spared even then.
        if (in({&NPCType::Enemy, &NPCType::Pirate, &NPCType::Fighter})) return engaged;
        return false;
    }
    if (layer == &NPCType::LawForces) {
        if (in({&NPCType::Enemy, &NPCType::Pirate})) return true;
        return engaged;
    }
    // A fighter's mine hits nobody unprovoked: the listed behaviours need an engagement, and
    // others are spared regardless.
    if (layer == &NPCType::Fighter) {
        if (in({&NPCType::Enemy, &NPCType::Pirate, &NPCType::Ally, &NPCType::AllyAFK, &NPCType::LawForces,
                &NPCType::Trader, &NPCType::TraderNoWeapons, &NPCType::Player, &NPCType::Mercenary,
                &NPCType::Fighter, &NPCType::Miner}))
            return engaged;
        return false;
    }
    if (layer == &NPCType::Mercenary) {
        if (in({&NPCType::Enemy})) return true;
        // Allies are spared even when engaged, which is why this stands before the engaged result.
        if (in({&NPCType::Ally, &NPCType::AllyAFK})) return false;
        return engaged;
    }
    if (layer == &NPCType::Player) {
        if (in({&NPCType::Enemy, &NPCType::Pirate})) return true;
        if (in({&NPCType::Ally, &NPCType::AllyAFK, &NPCType::Mercenary})) return false;
        return engaged;
    }
    if (layer == &NPCType::Trader || layer == &NPCType::TraderNoWeapons) {
        if (in({&NPCType::Enemy, &NPCType::Pirate})) return true;
        if (in({&NPCType::Ally, &NPCType::AllyAFK})) return false;
        return engaged;
    }
    // Layers of the remaining behaviours, and a null one, end up here.
    if (in({&NPCType::Enemy})) return true;
    if (in({&NPCType::Ally, &NPCType::AllyAFK})) return false;
    return engaged;
}

bool MineParticle::IsEngaged(const Ship& layer, const Ship& candidate) {
    const GameObject* candidateTarget = candidate.target();
    const Ship* candidateMaster = candidate.master();
    // A ship that has the layer as its master does not count as engaged merely by targeting it.
    if (candidateTarget == &layer && candidateMaster != &layer) return true;
    // The layer's own target counts only while the layer is in attack mode; a mere selection is
    // not enough.
    if (layer.target() == &candidate && layer.AttackMode) return true;
    // A follower is drawn in through its master: if the master targets the layer, the follower is
    // engaged too.
    if (candidateMaster && candidateMaster->target() == &layer) return true;
    return false;
}

void MineParticle::endLife() {
    killMe = true;
    timeAlive = 0;
}

void MineParticle::Update(double dt) {
    if (killMe) return;
    if (timeAlive > maxTimeAlive) {
        endLife();
        return;
    }
    tickTimer += dt;
    // tickTimer also runs during the first two seconds, so the first check comes as soon as
    // timeAlive passes 2, whatever the timer held before.
    if (tickTimer > 1 && timeAlive > 2) {
        tickTimer = 0;
        // layerObj keeps the layer alive through the whole check, while the code below works with
        // the raw pointer.
        auto layerObj = _parent.lock();
        Ship* layer = dynamic_cast<Ship*>(layerObj.get());
        if (!shipMan || !layer) {
            endLife();
            return;
        }
        const double radius = 3 * screen::systemScale;
        ParticleFactory* factory = world_ ? world_->factory() : nullptr;
        bool hit = false;
        const auto& npcs = shipMan->npcShips();
        const size_t n = npcs.size();
        // The count is taken once, so ships added by the damage or effects below are not visited;
        // the second test guards against the list shrinking meanwhile.
        for (size_t i = 0; i < n && i < npcs.size(); ++i) {
            // A copy of the pointer, so the ship outlives its removal from the list while it is
            // being damaged.
            std::shared_ptr<Ship> ship = npcs[i];
            if (!ship || ship.get() == layer) continue;
            if (!IsHostile(layer->behaivor, ship->behaivor, IsEngaged(*layer, *ship))) continue;
            const double dx = x() - ship->x();
            const double dy = y() - ship->y();
            // Compares squares to avoid a root; a ship exactly on the radius is not hit.
            if (dx * dx + dy * dy >= radius * radius) continue;
            ship->AddDamage(_damage, &DamageType::Explosion, layer, 0);
            if (factory) {
                if (ship->type && ship->type->smokeOnLowHull)
                    factory->AddTempShipPart(ship.get(), 3, 2);
                else
                    factory->AddShipPartBio(ship.get(), 3, 2);
            }
            // The loop goes on after a hit: each hostile ship in range takes the full damage, and
            // the explosion follows once.
            hit = true;
        }
        if (hit) {
            if (factory) factory->AddExplosion(this, 0, 0);
            endLife();
            return;
        }
        const double lx = x() - layer->x();
        const double ly = y() - layer->y();
        const double far = 500 * screen::systemScale;
        // Tested after the ships, so a mine that finds a victim explodes even when its layer is
        // already too far away.
        if (lx * lx + ly * ly > far * far) {
            endLife();
            return;
        }
        if (blinkImage) blinkImage->setVisible(!blinkImage->visible());
    }
    timeAlive += dt;
    // Drag takes three times dt of the speed per step: 100 at a dt of 0.02 becomes 94. Below 0.01
    // the speed is left as it is.
    if (std::fabs(speedX) > 0.01) speedX += speedX * (-3) * dt;
    if (std::fabs(speedY) > 0.01) speedY += speedY * (-3) * dt;
    setX(x() + speedX * dt);
    setY(y() + speedY * dt);
    setRotation(rotation() + rotationSpeed * dt);
}

void MineParticle::Destroy() {
    // The links go before pooling so that a waiting mine refers to no ship or world; blinkImage
    // stays, as only the constructor makes it.
    _parent.reset();
    shipMan = nullptr;
    returnToPool<MineParticle>(cache);
}
