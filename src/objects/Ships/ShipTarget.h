#pragma once
// An invisible point that ships can be given as a target; the ships manager
// keeps one ahead of the player's nose.
#include "objects/GameObject.h"

class ShipTarget : public GameObject {
public:
    ShipTarget() : GameObject(0, 0) {}
};
