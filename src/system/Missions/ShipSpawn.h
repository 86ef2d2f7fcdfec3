#pragma once
// An order to put one named ship into the current star system (sent with
// SPAWN_SHIP by the story, the star-system events and the escort fleet). The
// ships manager writes the new ship back into shipLink when linkRequest is
// set, so the sender shares the record with the handler (shared_ptr payload).
#include <cstdint>
#include <memory>
#include <string>

class ShipType;
class NPCType;
class ShipLevel;
class CharacterType;
class Ship;

class ShipSpawn {
public:
    const ShipType* shipModel = nullptr;       // null: drawn
    const NPCType* shipBehaivor = nullptr;     // null: drawn
    const ShipLevel* shipLevel = nullptr;      // null: drawn
    std::string Name;                          // the ship's name and uniqueness key
    double hull = 1;                           // share of HullMax
    double shield = 1;                         // share of ShieldMax
    double distanceFromPlayer = 0;             // below 1: half the longer screen side
    int32_t spawnX = 0;                        // fixed point in system units when either is not 0
    int32_t spawnY = 0;
    uint32_t color = 0;                        // paint tint when not 0
    double colorAlpha = 0.7;
    uint32_t seed = 0;                         // reseeds the shared generator when not 0
    bool warpEffect = true;
    bool linkRequest = false;
    std::shared_ptr<Ship> shipLink;            // output: the new ship
    const CharacterType* charType = nullptr;   // portrait override
    bool storySpawn = false;                   // the ship's cargo lists are emptied
    bool autoLVL = false;                      // read by senders only
};
