#pragma once
// One event of the current star system: its kind, danger level, the hull
// types, names and portraits of its two sides, the ships spawned for it (held
// weakly: the ships manager owns them), its position in scaled system pixels,
// its marker and the flags of its course (spawned, dialog open, ended, armed
// for the reward check). Events are never saved. Generate makes a random one
// for a system of a place; the seeded draws keep their order.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/Arena/ArenaBot.h"

class StarSystemEventType;
class StarSystemEventPlace;
class ShipType;
class ShipLevel;
class CharacterType;
class EventPoint;
class Ship;

class StarSystemEvent {
public:
    // A side of an event: absent until the approach spawns it; entries may be gone.
    using ShipList = std::optional<std::vector<std::weak_ptr<Ship>>>;

    const StarSystemEventType* type = nullptr;
    int32_t dangerousLevel = 0;
    const ShipType* shipNPC = nullptr;
    const ShipType* shipPirate = nullptr;
    int32_t shipPirateSupport = 0;
    std::vector<ArenaBot> bots;
    std::string nameNPC;
    std::string namePirate;
    const CharacterType* NPC_char = nullptr;
    const CharacterType* Pirate_char = nullptr;
    const ShipType* Pirate_ship = nullptr;
    const ShipLevel* Pirate_level = nullptr;
    ShipList pirateLink;
    ShipList npcLink;
    int32_t x = 0;
    int32_t y = 0;
    std::shared_ptr<EventPoint> point;
    bool spawned = false;
    bool activated = false;
    bool dialog_active = false;
    // The player turned the request down: its dialog stays closed to answers
    // until the player has left (cleared with dialog_active).
    bool declined = false;
    double activatedTime = 0;
    bool ended = false;
    bool checkForReward = false;
    int32_t param1 = 0;
    const StarSystemEventPlace* place = nullptr;

    // A new random event for a system of `place`, or null when no kind fits it.
    static std::shared_ptr<StarSystemEvent> Generate(const StarSystemEventPlace* place);
    // The kinds random generation may give a system of `place`, in table order.
    static std::vector<const StarSystemEventType*> Candidates(const StarSystemEventPlace* place);
    // Danger of a pirate hull: (10 - rarity) / 3 + 1, truncated.
    static int32_t PirateDanger(const ShipType* pirate);

    // The ship at `index` of a side, or null (absent list, index out of range, gone ship).
    static Ship* At(const ShipList& list, size_t index);
    static size_t Size(const ShipList& list) { return list ? list->size() : 0; }
};
