#pragma once
// What the arena rating row shows of one arena level: the star system of its
// battle and the ship types of its opponents, in order.
#include <string>
#include <vector>

class ShipType;

struct ArenaLevelRowData {
    std::string systemName;
    std::vector<const ShipType*> botShips;
};
