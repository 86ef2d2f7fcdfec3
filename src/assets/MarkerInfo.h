#pragma once
// One star of a sector as the galaxy map and the route planner see it: exact
// map position, type, sector, name, index in the sector, nebula, security,
// density, and for database stars whether the system has stations and ships
// of the player stored there.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

class NebulaItem;
class PlanetType;
class SystemSafety;

class MarkerInfo {
public:
    MarkerInfo() = default;
    MarkerInfo(double x_pixel, double y_pixel, const PlanetType* star, int32_t secId, std::string Name,
               int32_t starId, int32_t xSec, int32_t ySec, const SystemSafety* security, int32_t density,
               bool realStar = false);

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

    // Whether a ship of the player's fleet is stored at the named station; set
    // by whoever holds the save (empty: never).
    static bool (*shipStoredAt)(const std::string& stationName);
};
