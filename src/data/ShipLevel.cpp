/*
 * Defines the six pilot levels as constants and finds one by type name or by a random draw. Both
 * lookups walk AllTypes from the front, so its order must stay that of the rising cumulative
 * shares.
 */
#include "data/ShipLevel.h"

#include "base/lang.h"

// The cumulative shares are the running sums of the shares in double
// arithmetic (0.15 + 0.3 is 0.44999999999999996).
constinit const ShipLevel ShipLevel::Level1{"Harmless", 0.15, 0.15, 0.04};
constinit const ShipLevel ShipLevel::Level2{"Novice", 0.3, 0.15 + 0.3, 0.05};
constinit const ShipLevel ShipLevel::Level3{"Competent", 0.25, 0.15 + 0.3 + 0.25, 0.08};
constinit const ShipLevel ShipLevel::Level4{"Expert", 0.15, 0.15 + 0.3 + 0.25 + 0.15, 0.1};
constinit const ShipLevel ShipLevel::Level5{"Master", 0.1, 0.15 + 0.3 + 0.25 + 0.15 + 0.1, 0.12};
constinit const ShipLevel ShipLevel::Level6{"Dangerous", 0.05, 0.15 + 0.3 + 0.25 + 0.15 + 0.1 + 0.05, 0.15};

constinit const std::array<const ShipLevel*, 6> ShipLevel::AllTypes = {
    &Level1, &Level2, &Level3, &Level4, &Level5, &Level6};

std::string ShipLevel::Name() const {
    return lang::textOr(std::string("ShipLevel") + _typeName, std::string(_typeName));
}

const ShipLevel* ShipLevel::GetTypeByName(const std::string& name) {
    for (const ShipLevel* level : AllTypes)
        if (name == level->_typeName) return level;
    return nullptr;
}

// For r = 0.5 the sums 0.15 and about 0.45 are passed over, and Level3, at about 0.7, is returned.
const ShipLevel* ShipLevel::GetLevelByDraw(double r) {
    for (const ShipLevel* level : AllTypes)
        if (level->_percentLevel > r) return level;
    // Reached when r is not below the last sum; the draw then gives the last level, not null.
    return AllTypes.back();
}
