#pragma once
// One star of a sector as the galaxy map and the route planner see it: exact
// map position, type, sector, name, index in the sector, nebula, security,
// density, and for database stars whether the system has stations and ships
// of the player stored there.
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <string>

class NebulaItem;
class PlanetType;
class SystemSafety;

class MarkerInfo {
public:
    MarkerInfo() = default;
    // A database star (`realStar`) looks up its system's stations; it has
    // ships when one of them is among `fleetStations`, the stations where the
    // player's fleet has ships stored (none given: no ships).
    MarkerInfo(double x_pixel, double y_pixel, const PlanetType* star, int32_t secId, std::string Name,
               int32_t starId, int32_t xSec, int32_t ySec, const SystemSafety* security, int32_t density,
               bool realStar = false, const std::set<std::string>* fleetStations = nullptr);

    double x_pixel = std::numeric_limits<double>::quiet_NaN();
    double y_pixel = std::numeric_limits<double>::quiet_NaN();
    const PlanetType* star = nullptr;
    int32_t secId = 0;
    std::string Name;
    int32_t starId = 0;
    int32_t xSec = 0;
    int32_t ySec = 0;
    std::shared_ptr<NebulaItem> Nebula;
    bool realStar = false;
    bool hasShips = false;
    bool hasStations = false;
    const SystemSafety* security = nullptr;
    int32_t density = 0;
};
