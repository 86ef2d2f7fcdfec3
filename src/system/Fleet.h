#pragma once
// One hired escort: the pilot's name, ship type and level, the seed the ship is
// rebuilt from, its state in percent and fractions, how long it still needs to
// reach the player, its jump range and its portrait. The save keeps the whole
// fleet as one text: records joined by "|", fields by "#" in the order
// Name#shipType#seed#Level#Hull#Shields#Ammo#awayFromPlayer#maxJump#char.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ShipType;
class ShipLevel;
class CharacterType;
class CombatRanks;
class Ship;

class Fleet {
public:
    std::string Name;
    const ShipType* shipType = nullptr;
    uint32_t seed = 0;
    const ShipLevel* Level = nullptr;
    int32_t Hull = 100;
    int32_t Shields = 100;
    double Ammo = 1;
    int32_t awayFromPlayer = 0;
    double maxJump = 10;
    const CharacterType* Char = nullptr;   // the pilot's portrait
    int32_t damage = 0;                    // firepower, damage per second
    std::weak_ptr<Ship> shipLink;          // the live escort ship; empty while away

    // The escort's share of rewards: its level's reward share x ship size x 0.8.
    double RewardPercent() const;
    // The ship's base cost is within the rank's limit.
    bool isAllowedByLevel(const CombatRanks& rank) const;
    // The fleet has room for one more at this rank.
    static bool isAllowedByFleetSize(const std::vector<std::shared_ptr<Fleet>>& fleet, const CombatRanks& rank);
    // A ship of size 3 or more joins only while the fleet holds fewer such
    // ships than the rank allows.
    bool isAllowedByBigShips(const std::vector<std::shared_ptr<Fleet>>& fleet, const CombatRanks& rank) const;

    // A new mercenary from the shared seeded generator (it sets no seed):
    // name (three draws), ship type among the escort types (one draw), level
    // (one draw), portrait (one Rndm::boolean for pirate or pilot, one draw for
    // which of the four). `seed` is stored as given.
    static std::shared_ptr<Fleet> GetPilot(uint32_t seed);

    static std::string PackFleet(const std::vector<std::shared_ptr<Fleet>>& fleet);
    // Records with an unknown ship type are dropped (logged); missing or bad
    // numbers keep their defaults. "" and "?" give an empty fleet.
    static std::vector<std::shared_ptr<Fleet>> GetFleet(const std::string& text);
};
