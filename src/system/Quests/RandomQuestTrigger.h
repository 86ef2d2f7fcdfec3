#pragma once
// The events that can start a random side quest in space: the end of a warp
// and the completion of a planet scan.
#include <array>
#include <cstdint>
#include <string>

class RandomQuestTrigger {
public:
    static const RandomQuestTrigger WarpEnd;
    static const RandomQuestTrigger PlanetScan;
    static const std::array<const RandomQuestTrigger*, 2> AllTypes;

    const char* const _typeName;
    const int32_t _level;

    std::string Name() const { return _typeName; }

    RandomQuestTrigger(const RandomQuestTrigger&) = delete;
    RandomQuestTrigger& operator=(const RandomQuestTrigger&) = delete;

private:
    constexpr RandomQuestTrigger(const char* name, int32_t level) : _typeName(name), _level(level) {}
};
