#pragma once
// One arena opponent: its hull type, pilot rank, pilot name (empty in the
// table) and the seed its ship is made from (0: none).
#include <cstdint>
#include <string>

class ShipType;
class ShipLevel;

class ArenaBot {
public:
    ArenaBot() = default;
    ArenaBot(const ShipType* ship, const ShipLevel* level, std::string name, uint32_t seed)
        : ship(ship), level(level), name(std::move(name)), seed(seed) {}

    const ShipType* ship = nullptr;  // ShipType::ION when read from a default bot
    const ShipLevel* level = nullptr;
    std::string name;
    uint32_t seed = 0;
};
