#pragma once
// The player as a test names it, for ship figures made without a ship: the
// figures it points at; the long-jump unlocks it is asked for are counted.
#include "objects/Ships/PlayerFigures.h"
#include "objects/Ships/ShipInfo.h"

struct NamedPlayer final : PlayerFigures {
    const ShipInfo* mine = nullptr;
    mutable int unlocked = 0;
    double charge = 0;   // the neutron charge of the player's drive
    const ShipInfo* playerInfo() const override { return mine; }
    const ShipType* playerType() const override { return mine ? mine->type() : nullptr; }
    double neutronCharge() const override { return charge; }
    void unlockLongJump() const override { ++unlocked; }
};
