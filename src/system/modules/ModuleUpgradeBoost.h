#pragma once
// The fractional changes an engineer upgrade makes to a module's figures
// (0.15 = +15 %). A recipe holds the one for the full level 25; a fitted
// module holds the one for its current level (all zero without upgrade).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ModuleUpgradeBoostInfo;

class ModuleUpgradeBoost {
public:
    ModuleUpgradeBoost() = default;

    // Screen text colours of the upgrade lines (ARGB).
    static constexpr uint32_t ColorWorse = 0xFFE8A9A9;
    static constexpr uint32_t ColorBetter = 0xFFD0E8A9;

    double power = 0;
    double mass = 0;
    double maxFuel = 0;
    double optimalMass = 0;
    double bootTime = 0;
    double damage = 0;
    double speedfire = 0;
    double temperatureIncr = 0;
    double powerDraw = 0;
    double durability = 0;
    double weaponrange = 0;
    double bulletSpeed = 0;
    double reg_broken = 0;
    double reg = 0;
    double shieldStrength = 0;
    double powerGen = 0;
    double distance = 0;
    double shipMassOptimal = 0;
    double powerDistribWep = 0;
    double powerDistribSys = 0;
    double powerDistribEng = 0;

    // `full` scaled linearly by level / 25 (no cap).
    static ModuleUpgradeBoost GetUpgradeByLevel(const ModuleUpgradeBoost& full, uint32_t level);

    // Display key -> value for all 21 fields, in field order, zeros included.
    std::vector<std::pair<std::string, double>> GetParamsDictionary() const;
    // One coloured line per non-zero field.
    ModuleUpgradeBoostInfo GetParams() const;
    // The same lines without colours, each followed by "% ".
    std::string GetString() const;

    // The percentage text of a delta: floor(v * 1000 + 0.5) / 10, shortest form.
    static std::string PercentText(double value);
    // True for the fields that read as better when lower (power, mass, ...).
    static bool BetterWhenLower(const std::string& displayKey);
};
