#pragma once
// A point of the galaxy map: a star that can be a route point, the player's
// current system or the selected point. The planned route is a list of them;
// entry 0 is the current system.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MarkerInfo;
class NebulaItem;
class PlanetType;
class SystemSafety;

class RoutePoint {
public:
    RoutePoint() = default;
    RoutePoint(int32_t secX, int32_t secY, double secXf, double secYf, std::string name, const PlanetType* star,
               uint32_t starId, std::shared_ptr<NebulaItem> Nebula, const SystemSafety* security,
               int32_t density = 0);
    // The route point of a sector's star.
    static std::shared_ptr<RoutePoint> fromMarker(const MarkerInfo& m);

    // A new point with all ten fields copied (type, nebula and security shared).
    std::shared_ptr<RoutePoint> Clone() const;
    // The star's global id (sector and index).
    uint32_t globalId() const;

    int32_t secX = 0;
    int32_t secY = 0;
    double secXf = 0;
    double secYf = 0;
    std::string name;
    const PlanetType* star = nullptr;
    uint32_t starId = 0;
    std::shared_ptr<NebulaItem> Nebula;
    const SystemSafety* security = nullptr;
    int32_t density = 0;
};

// The planned route: shared by the galaxy map, the world and the ships manager.
using Route = std::vector<std::shared_ptr<RoutePoint>>;
