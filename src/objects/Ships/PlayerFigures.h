#pragma once
// What a ship's figures read of the player's ship: whether they are the
// player's own (the weapon reach, the mass announcement), the player's hull
// type (the jump overcharge), the neutron charge of the player's drive (the
// jump's fuel) and the long-jump achievement. A ship hands its
// figures the player of the ships it stands with; figures made alone (a
// preview, a test) have none and are never the player's.
class ShipInfo;
class ShipType;

class PlayerFigures {
public:
    // The figures of the player's ship, or nullptr.
    virtual const ShipInfo* playerInfo() const = 0;
    // The player's hull type, or nullptr.
    virtual const ShipType* playerType() const = 0;
    // The neutron-star charge of the player's drive (1 and above: charged), 0 without one.
    virtual double neutronCharge() const = 0;
    // Unlocks the achievement for a full-tank jump range above 30.
    virtual void unlockLongJump() const = 0;

protected:
    PlayerFigures() = default;
    ~PlayerFigures() = default;
};
