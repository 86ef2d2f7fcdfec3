/*
 * Makes route points from map markers, copies them and derives a star's global id from its sector
 * and index.
 */
#include "assets/RoutePoint.h"

#include "assets/MarkerInfo.h"
#include "data/GalaxyScale.h"

RoutePoint::RoutePoint(int32_t secX, int32_t secY, double secXf, double secYf, std::string name,
                       const PlanetType* star, uint32_t starId, std::shared_ptr<NebulaItem> Nebula,
                       const SystemSafety* security, int32_t density)
    : secX(secX), secY(secY), secXf(secXf), secYf(secYf), name(std::move(name)), star(star), starId(starId),
      Nebula(std::move(Nebula)), security(security), density(density) {}

// The marker's exact map position becomes secXf and secYf; the nebula is shared with the marker,
// not copied.
std::shared_ptr<RoutePoint> RoutePoint::fromMarker(const MarkerInfo& m) {
    return std::make_shared<RoutePoint>(m.xSec, m.ySec, m.x_pixel, m.y_pixel, m.Name, m.star,
                                        static_cast<uint32_t>(m.starId), m.Nebula, m.security, m.density);
}

std::shared_ptr<RoutePoint> RoutePoint::Clone() const { return std::make_shared<RoutePoint>(*this); }

// The casts wrap negative sectors modulo 2^32: secX -1 is passed on as 4294967295.
uint32_t RoutePoint::globalId() const {
    return GalaxyScale::GetStarGlobalId(static_cast<uint32_t>(secX), static_cast<uint32_t>(secY), starId);
}
