/*
 * Scales an upgrade's fractional changes to a level and turns them into display text. Scaling,
 * listing and colour choice are driven by one table of member pointers, so they agree on which
 * fields exist and in what order. GetParams and GetString both take the list from
 * GetParamsDictionary, skip the zeros and format the rest through label and PercentText.
 */
#include "system/modules/ModuleUpgradeBoost.h"

#include <cmath>

#include "engine/io/NumberFormat.h"
#include "base/lang.h"
#include "system/modules/ModuleUpgradeBoostInfo.h"

namespace {

// Display key and field of each delta, in field order, with its colour rule.
struct FieldInfo {
    const char* key;
    double ModuleUpgradeBoost::*field;
    bool lowerIsBetter;
};

// A field left out of this table stays zero in a scaled copy and is never shown. The key can
// differ from the member name: powerDistribWep is listed as "powerDistWep".
constexpr FieldInfo kFields[] = {
    {"power", &ModuleUpgradeBoost::power, true},
    {"mass", &ModuleUpgradeBoost::mass, true},
    {"maxFuel", &ModuleUpgradeBoost::maxFuel, false},
    {"optimalMass", &ModuleUpgradeBoost::optimalMass, false},
    {"bootTime", &ModuleUpgradeBoost::bootTime, true},
    {"damage", &ModuleUpgradeBoost::damage, false},
    {"speedfire", &ModuleUpgradeBoost::speedfire, false},
    {"temperatureIncr", &ModuleUpgradeBoost::temperatureIncr, true},
    {"powerDraw", &ModuleUpgradeBoost::powerDraw, true},
    {"durability", &ModuleUpgradeBoost::durability, false},
    {"weaponrange", &ModuleUpgradeBoost::weaponrange, false},
    {"bulletSpeed", &ModuleUpgradeBoost::bulletSpeed, false},
    {"reg_broken", &ModuleUpgradeBoost::reg_broken, false},
    {"reg", &ModuleUpgradeBoost::reg, false},
    {"shieldStrength", &ModuleUpgradeBoost::shieldStrength, false},
    {"powerGen", &ModuleUpgradeBoost::powerGen, false},
    {"distance", &ModuleUpgradeBoost::distance, false},
    {"shipMassOptimal", &ModuleUpgradeBoost::shipMassOptimal, false},
    {"powerDistWep", &ModuleUpgradeBoost::powerDistribWep, false},
    {"powerDistSys", &ModuleUpgradeBoost::powerDistribSys, false},
    {"powerDistEng", &ModuleUpgradeBoost::powerDistribEng, false},
};

// A missing text falls back to the bare key, so the line still appears.
std::string label(const std::string& key) {
    auto it = lang::dic.find("param_" + key);
    return it != lang::dic.end() ? it->second : key;
}

} // namespace

ModuleUpgradeBoost ModuleUpgradeBoost::GetUpgradeByLevel(const ModuleUpgradeBoost& full, uint32_t level) {
    ModuleUpgradeBoost b;
    // The cast keeps the division out of integer arithmetic: level 10 gives 0.4, which turns 0.15
    // into 0.06.
    const double f = static_cast<double>(level) / 25.0;
    for (const FieldInfo& fi : kFields) b.*(fi.field) = f * (full.*(fi.field));
    return b;
}

std::vector<std::pair<std::string, double>> ModuleUpgradeBoost::GetParamsDictionary() const {
    std::vector<std::pair<std::string, double>> out;
    out.reserve(std::size(kFields));
    for (const FieldInfo& fi : kFields) out.emplace_back(fi.key, this->*(fi.field));
    return out;
}

bool ModuleUpgradeBoost::BetterWhenLower(const std::string& displayKey) {
    for (const FieldInfo& fi : kFields)
        if (displayKey == fi.key) return fi.lowerIsBetter;
    return false;
}

std::string ModuleUpgradeBoost::PercentText(double value) {
    // Rounds to one decimal: 0.1234 becomes 123.9, then 123, then 12.3. A change as small as
    // 0.0004 passes the callers' zero test but prints as 0.
    return engine::NumberFormat::toString(std::floor(value * 1000 + 0.5) / 10);
}

ModuleUpgradeBoostInfo ModuleUpgradeBoost::GetParams() const {
    ModuleUpgradeBoostInfo info;
    for (const auto& [key, value] : GetParamsDictionary()) {
        if (value == 0) continue;
        const bool positive = value >= 0;
        // A negative number brings its own minus sign, so only a rise needs the plus.
        info.params.push_back(label(key) + (positive ? " +" : " ") + PercentText(value) + "%");
        // A rise is worse where lower is better, and a fall is worse elsewhere: power +0.15
        // compares true with true and is worse, mass -0.2 compares false with true and is better.
        const bool worse = positive == BetterWhenLower(key);
        info.colors.push_back(worse ? ColorWorse : ColorBetter);
    }
    return info;
}

std::string ModuleUpgradeBoost::GetString() const {
    std::string out;
    for (const auto& [key, value] : GetParamsDictionary()) {
        if (value == 0) continue;
        out += label(key) + (value >= 0 ? " +" : " ") + PercentText(value) + "% ";
    }
    return out;
}
