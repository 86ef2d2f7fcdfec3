/*
 * Holds the ladder's storage and its bounds-checked lookup by index.
 */
#include "system/Arena/ArenaLevel.h"

std::vector<ArenaLevel> ArenaLevel::Levels;

const ArenaLevel* ArenaLevel::At(uint32_t index) {
    return index < Levels.size() ? &Levels[index] : nullptr;
}
