#pragma once
// The part of every ship that binds a hull type to its slot set and to the
// derived figures of the fitted ship. Made by Ship's constructor; released by
// Destroy, after which info and modules are null and the ship is not updated.
#include <memory>

#include "objects/GameObject.h"

class ShipType;
class Modules;
class PlayerFigures;
class ShipInfo;

class BaseShip : public GameObject {
public:
    // The figures compare themselves with the player's ship that `player` names.
    BaseShip(const ShipType* type, const PlayerFigures* player);
    ~BaseShip() override;

    // Derived figures of the fitted ship; null after Destroy.
    std::shared_ptr<ShipInfo> info;
    // Hull type; never null for a constructed ship.
    const ShipType* type = nullptr;
    // The ship's slot set; null after Destroy.
    std::shared_ptr<Modules> modules;

    // Fills the figures of a brand-new ship from its hull type (full tank and
    // shields, base temperature, hull mass, full-tank jump range).
    virtual void calculateSpecs();
    // Releases the figures and the slot set, then the world object.
    void Destroy() override;
};
