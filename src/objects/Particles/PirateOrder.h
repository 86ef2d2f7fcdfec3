#pragma once
// The order to send a pirate after a miner: what the pirate-spawn task carries
// to the ships manager (hull, pilot level, paint, escorts, where it heads and
// whom it hunts). `link` is filled by the spawner: the pirate first, then its
// escorts.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

class GameObject;
class NPCType;
class ShipLevel;
class ShipType;

struct PirateOrder {
    double shipHull = 1;
    int32_t delaySec = 0;
    int32_t supportShips = 0;
    std::string shipName;
    const ShipLevel* shipLevel = nullptr;
    const ShipType* shipType = nullptr;
    const NPCType* shipBehavior = nullptr;
    uint32_t color = 0;
    bool linkRequest = true;
    int32_t distance = 0;
    double straightX = 1;
    double straightY = 1;
    bool wantCargo = true;
    // Who the pirate is sent at: a point target, a miner or the player's ship.
    GameObject* target = nullptr;
    bool targetIsHidden = true;
    std::vector<GameObject*> link;
};
