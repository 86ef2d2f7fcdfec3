#pragma once
// The combat ranks: nine levels reached by battle progress (bounties and
// kills). Each adds a share to rewards and sets how large and how costly an
// escort fleet the player may hire.
#include <array>
#include <cstdint>
#include <string>

class CombatRanks {
public:
    static const CombatRanks Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8, Level9;
    static const std::array<const CombatRanks*, 9> AllTypes;

    const char* const _typeName;
    const uint32_t _level;
    const double _value;
    const double _rewardBonus;
    const int32_t _maxFleetShipCost;  // dearest ship base cost an escort may fly
    const int32_t _maxFleetSize;      // most escorts at once
    const int32_t _maxBigShips;       // most escorts flying ships of size 3 or more

    // Text of "CombatRank" + type name, or the type name.
    std::string Name() const;
    // The last rank whose threshold the progress reaches; the first when none does.
    static const CombatRanks* GetRank(double progress);

    CombatRanks(const CombatRanks&) = delete;
    CombatRanks& operator=(const CombatRanks&) = delete;

private:
    constexpr CombatRanks(const char* n, uint32_t level, double value, double bonus, int32_t cost, int32_t size,
                          int32_t big)
        : _typeName(n), _level(level), _value(value), _rewardBonus(bonus), _maxFleetShipCost(cost),
          _maxFleetSize(size), _maxBigShips(big) {}
};
