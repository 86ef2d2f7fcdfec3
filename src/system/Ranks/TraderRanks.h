#pragma once
// The trader ranks: nine levels reached by trade progress (credits earned by
// trading). Each gives a price bonus that the market generator applies to a
// station's coefficients in the player's favour.
#include <array>
#include <cstdint>
#include <string>

class TraderRanks {
public:
    static const TraderRanks Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9;
    static const std::array<const TraderRanks*, 9> AllTypes;

    const char* const _typeName;
    const uint32_t _level;
    const double _value;   // trade progress from which the rank holds
    const double _bonus;   // fraction taken off selling and added to buying coefficients

    // Text of "TraderRank" + type name, or the type name.
    std::string Name() const;
    // The last rank whose threshold the progress reaches; the first when none does.
    static const TraderRanks* GetRank(double progress);

    TraderRanks(const TraderRanks&) = delete;
    TraderRanks& operator=(const TraderRanks&) = delete;

private:
    constexpr TraderRanks(const char* n, uint32_t level, double value, double bonus)
        : _typeName(n), _level(level), _value(value), _bonus(bonus) {}
};
