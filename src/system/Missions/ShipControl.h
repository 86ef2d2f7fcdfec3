#pragma once
// An order to steer a named ship (sent with CONTROL_SHIP): retarget it,
// re-task it, set it attacking, change its behaviour or destroy it.
// "player" names the player's ship; SetTarget "self" means the ship's own spot.
#include <string>

class NPCType;

class ShipControl {
public:
    std::string ShipName;
    std::string SetTarget;
    const NPCType* shipBehavior = nullptr;  // null keeps the behaviour
    bool Attack = false;
    bool Destroy = false;
};
