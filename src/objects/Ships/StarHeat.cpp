#include "objects/Ships/StarHeat.h"

#include <algorithm>
#include <cmath>

#include "objects/Ships/BaseShip.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"

double StarHeat::At(const Disc& star, double x, double y) {
    const double dx = star.x - x;
    const double dy = star.y - y;
    const double half = star.size / 2;
    double D = dx * dx + dy * dy - half * half;
    if (D < 0) D = 0;
    const double r = std::sqrt(D);
    return (r / 20) * 0.036 >= 1 ? 0 : 1 - (r / 20) * 0.036;
}

namespace {

// What the ship sheds once a second above its base temperature.
double shedPerSecond(const BaseShip& ship) {
    const ShipInfo& info = *ship.info;
    const double boost = std::isnan(info.OverheatCoolingBoost) ? 0 : info.OverheatCoolingBoost;
    return ship.type->TemperatureDecrease * (1 + boost);
}

}  // namespace

double StarHeat::WarmingAtRest(const BaseShip& ship, double heat) {
    if (!ship.info || !ship.type) return 0;
    return std::min(4.0, ship.info->TemperatureIncrease * heat * 8) - shedPerSecond(ship);
}

double StarHeat::ShedAtRest(const BaseShip& ship) {
    if (!ship.info || !ship.type) return 0;
    const double shed = shedPerSecond(ship);
    // The star gives at most 4 a second outside its disc.
    if (shed >= 4 || !(ship.info->TemperatureIncrease > 0)) return 1;
    return std::clamp(shed / (8 * ship.info->TemperatureIncrease), 0.0, 1.0);
}

double StarHeat::Reach(const Disc& star, double heat) {
    const double half = star.size / 2;
    // The heat falls by 0.036 for every 20 units past the disc's edge.
    const double past = (1 - std::clamp(heat, 0.0, 1.0)) / 0.036 * 20;
    return std::sqrt(half * half + past * past);
}
