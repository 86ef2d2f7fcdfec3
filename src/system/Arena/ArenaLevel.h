#pragma once
// One level of the arena ladder: its opponents in order, the credits it pays
// and the star system where it is fought. ArenaLevel::Levels holds the whole
// ladder in order once ArenaLevels has built it; the save's arena counter
// indexes it (a counter at or past its size means every level is done).
#include <cstdint>
#include <string>
#include <vector>

#include "system/Arena/ArenaBot.h"

class ArenaLevel {
public:
    std::string message;
    std::vector<ArenaBot> Bots;
    uint32_t reward = 30000;
    std::string systemName;

    static std::vector<ArenaLevel> Levels;
    // The level at `index`, or null past the end of the ladder.
    static const ArenaLevel* At(uint32_t index);
    // Empties the ladder (tests).
    static void reset() { Levels.clear(); }
};
