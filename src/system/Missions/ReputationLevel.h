#pragma once
// The four reputation levels of a station: the lowest reputation (0 to 100)
// at which each applies and its position 0 to 3, which grades a mission's
// difficulty and reward. A closed set made once and compared by identity.
#include <array>
#include <cstdint>
#include <string>

class ReputationLevel {
public:
    static const ReputationLevel LowLevel;
    static const ReputationLevel MediumLevel;
    static const ReputationLevel HighLevel;
    static const ReputationLevel VeryHighLevel;
    static const std::array<const ReputationLevel*, 4> AllTypes;

    const char* const _typeName;
    const int32_t _percent;
    const int32_t _level;

    std::string Name() const { return _typeName; }

    // The level a reputation value has reached: the entry before the first
    // whose threshold lies above the value; VeryHighLevel when none does (also
    // for NaN). A value below 0 gives LowLevel.
    static const ReputationLevel& GetLevel(double value);
    // The first level whose name equals `name`, or nullptr.
    static const ReputationLevel* GetTypeByName(const std::string& name);

    ReputationLevel(const ReputationLevel&) = delete;
    ReputationLevel& operator=(const ReputationLevel&) = delete;

private:
    constexpr ReputationLevel(const char* name, int32_t percent, int32_t level)
        : _typeName(name), _percent(percent), _level(level) {}
};
