#pragma once
// The skill level of a pilot, with each level's share among spawned NPC ships.
// A closed set of six values compared by identity; quest files choose one by
// its type name.
#include <array>
#include <string>

class ShipLevel {
public:
    static const ShipLevel Level1;
    static const ShipLevel Level2;
    static const ShipLevel Level3;
    static const ShipLevel Level4;
    static const ShipLevel Level5;
    static const ShipLevel Level6;
    static const std::array<const ShipLevel*, 6> AllTypes;

    // Display text under "ShipLevel" + type name, or the type name when the language lacks it.
    std::string Name() const;
    // The first level whose type name equals `name` (exact), or nullptr.
    static const ShipLevel* GetTypeByName(const std::string& name);
    // The level of a spawned ship for a draw r in [0, 1): the first level whose
    // cumulative share is greater than r.
    static const ShipLevel* GetLevelByDraw(double r);

    const char* const _typeName;
    const double _percent;
    // This level's share plus the shares of every level before it.
    const double _percentLevel;
    const double rewardPercent;

    ShipLevel(const ShipLevel&) = delete;
    ShipLevel& operator=(const ShipLevel&) = delete;

private:
    constexpr ShipLevel(const char* typeName, double percent, double percentLevel, double reward)
        : _typeName(typeName), _percent(percent), _percentLevel(percentLevel), rewardPercent(reward) {}
};
