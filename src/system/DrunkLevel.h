#pragma once
// Bands of the player's drunkenness (0 to 100): each band starts at a value
// and runs to the next band's start.
#include <array>
#include <cstdint>
#include <string>

class DrunkLevel {
public:
    static const DrunkLevel LowDrunk;
    static const DrunkLevel MediumDrunk;
    static const DrunkLevel HighDrunk;
    static const std::array<const DrunkLevel*, 3> AllTypes;

    // The last band whose start is not above `value`; LowDrunk below 0.
    static const DrunkLevel* GetLevel(double value);

    // The type name, not translated.
    std::string Name() const { return _typeName; }

    const int32_t _percent;
    const int32_t _level;
    const char* const _typeName;

    DrunkLevel(const DrunkLevel&) = delete;
    DrunkLevel& operator=(const DrunkLevel&) = delete;

private:
    // The set is closed: only the three bands above exist.
    constexpr DrunkLevel(const char* typeName, int32_t percent, int32_t level)
        : _percent(percent), _level(level), _typeName(typeName) {}
};
