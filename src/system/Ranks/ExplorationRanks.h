#pragma once
// The exploration ranks: nine levels reached by discovery progress (the value
// of exploration data sold). Each adds a share to the price of sold data.
#include <array>
#include <cstdint>
#include <string>

class ExplorationRanks {
public:
    static const ExplorationRanks Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9;
    static const std::array<const ExplorationRanks*, 9> AllTypes;

    const char* const _typeName;
    const uint32_t _level;
    const double _value;
    const double _rewardBonus;

    // Text of "ExplorationRank" + type name, or the type name.
    std::string Name() const;
    // The last rank whose threshold the progress reaches; the first when none does.
    static const ExplorationRanks* GetRank(double progress);

    ExplorationRanks(const ExplorationRanks&) = delete;
    ExplorationRanks& operator=(const ExplorationRanks&) = delete;

private:
    constexpr ExplorationRanks(const char* n, uint32_t level, double value, double bonus)
        : _typeName(n), _level(level), _value(value), _rewardBonus(bonus) {}
};
