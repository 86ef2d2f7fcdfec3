/*
 * Keeps a marker on the place a ship is heading for, asking the world for it on each update, and
 * ends the marker when the ship is freed or marked dead.
 */
#include "objects/Particles/WayPoint.h"

#include "objects/Particles/ParticleWorld.h"

ParticleCache<WayPoint> WayPoint::cache{"WayPoint"};

WayPoint::WayPoint(const std::string& textureName, GameObject* ship, ParticleWorld& world)
    : ParticleBase(textureName, ship ? ship->x() : 0, ship ? ship->y() : 0) {
    world_ = &world;
    imgPivotCentre();
    UpdateParams(ship);
}

std::shared_ptr<WayPoint> WayPoint::Get(const std::string& textureName, GameObject* ship, ParticleWorld& world) {
    auto p = popFromPool<WayPoint>(cache);
    if (!p) return std::make_shared<WayPoint>(textureName, ship, world);
    p->world_ = &world;
    if (ship) p->setPosition(ship->x(), ship->y());
    p->UpdateParams(ship);
    p->killMe = false;
    return p;
}

void WayPoint::UpdateParams(GameObject* ship) {
    _parent = weakOf(ship);
    // The marker starts at the ship itself; the next Update moves it to the destination, if there
    // is one.
    if (ship) setPosition(ship->x(), ship->y());
}

void WayPoint::Update(double) {
    if (killMe) return;
    if (_parent.expired()) {
        // The ship is gone altogether (not only marked): the marker goes too.
        killMe = true;
        return;
    }
    auto ship = _parent.lock();
    if (ship->killMe) killMe = true;
    double dx = 0, dy = 0;
    // Without a destination the marker stays where it last was instead of ending.
    if (world_->shipDestination(ship.get(), dx, dy)) setPosition(dx, dy);
}

void WayPoint::Destroy() {
    _parent.reset();
    returnToPool<WayPoint>(cache);
}
