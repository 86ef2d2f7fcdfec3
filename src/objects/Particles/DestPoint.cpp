/*
 * Keeps a marker alive for as long as its ship steers by it. Get places the marker at the ship's
 * position and UpdateParams ties it to that ship; Update then checks the tie and follows _target
 * if one is set. Both links are weak, so the marker does not keep a ship or followed object alive.
 */
#include "objects/Particles/DestPoint.h"

#include "engine/display/Image.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipsWorld.h"

ParticleCache<DestPoint> DestPoint::cache("DestPoint");

namespace {
std::weak_ptr<Ship> weakShip(Ship* ship) {
    if (!ship) return {};
    // Gives an empty link for a ship that no shared pointer owns.
    auto p = ship->weak_from_this().lock();
    if (!p) return {};
    return std::static_pointer_cast<Ship>(p);
}
} // namespace

DestPoint::DestPoint(const std::string& textureName, Ship* ship)
    : ParticleBase(textureName, ship ? ship->x() : 0, ship ? ship->y() : 0, 0, 0) {
    addTag(TagDestPoint);
    imgPivotCentre();
    if (_img) _img->setVisible(false);
    UpdateParams(ship);
}

std::shared_ptr<DestPoint> DestPoint::Get(const std::string& textureName, Ship* ship) {
    auto p = popFromPool<DestPoint>(cache);
    if (!p) return std::make_shared<DestPoint>(textureName, ship);
    if (ship) p->setPosition(ship->x(), ship->y());
    p->setVisible(true);
    p->UpdateParams(ship);
    p->killMe = false;
    return p;
}

void DestPoint::UpdateParams(Ship* ship) {
    _parent = weakShip(ship);
    timer = 0;
    counter = 0;
    _targetShiftX = _targetShiftY = 0;
}

void DestPoint::Update(double /*dt*/) {
    if (killMe) return;
    auto ship = _parent.lock();
    if (!ship) return;
    if (ship->killMe || ship->target() != this) killMe = true;
    Ship* player = ShipsWorld::player_ship.get();
    // Without a living player there is no origin for the offset, so following stops for good and
    // the marker keeps its last position.
    if (!player || player->killMe) _target.reset();
    if (auto target = _target.lock()) {
        if (player) setPosition(target->x() + player->x(), target->y() + player->y());
    }
}

void DestPoint::Destroy() {
    _parent.reset();
    _target.reset();
    returnToPool<DestPoint>(cache);
}
