#pragma once
// One timed mission order: when delaySec seconds of play have passed since
// startTime, spawn this ship (with escorts), raise a star-system event or show
// a dialog. Also the payload of SPAWN_PIRATE (as a shared_ptr, so the sender
// reads back `link`, the ships made for it, main ship first).
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

class MissionTaskType;
class ShipType;
class NPCType;
class ShipLevel;
class GoodsType;
class CharacterType;
class DialogText;
class Ship;

class MissionTask {
public:
    // startTime is the save's play time now (0 without a save).
    MissionTask();

    static constexpr double NoPoint = std::numeric_limits<double>::max();

    const MissionTaskType* TaskType = nullptr;
    int32_t delaySec = 0;
    double startTime = 0;
    std::string shipName;
    const ShipType* shipType = nullptr;
    const NPCType* shipBehavior = nullptr;  // NPCType::Enemy
    double shipHull = 1;
    const ShipLevel* shipLevel = nullptr;
    uint32_t color = 0;
    uint32_t seed = 0;
    int32_t supportShips = 0;
    bool isCaravan = false;
    const GoodsType* cargoType = nullptr;
    int32_t cargoAmount = 0;
    const CharacterType* charType = nullptr;
    std::vector<std::shared_ptr<DialogText>> dialogText;
    std::vector<std::shared_ptr<Ship>> link;
    bool linkRequest = false;
    bool setAsEvent = false;
    int32_t distance = 0;          // 0: half the longer screen side
    double straightX = NoPoint;    // NoPoint: no fixed position
    double straightY = NoPoint;
    bool wantCargo = false;

    // Whether more than delaySec seconds of play have passed since startTime.
    bool TimeOver() const;
};
