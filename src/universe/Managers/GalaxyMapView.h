#pragma once
// What the managers of a star system read of the galaxy map, for the managers
// that must not know the map: its planned route (element 0 the system the
// player stands in, element 1 the next jump), its current point, the distance
// of its selected point from Sol. The galaxy map is a GalaxyMapView and puts
// itself here while it stands. What the managers change that the map marks
// (a mission done, the arena's next fight) they announce on the bus
// (MARKET_MAP_FILTER_CHANGE), which the map hears.
#include <memory>

#include "assets/RoutePoint.h"

class GalaxyMapView {
public:
    // The galaxy map that stands (null without one).
    static inline GalaxyMapView* _view = nullptr;

    virtual const Route& plannedRoute() const = 0;
    virtual const std::shared_ptr<RoutePoint>& currentPoint() const = 0;
    // Light-years of the selected point from Sol (0 without a selection).
    virtual double distFromSol() const = 0;

protected:
    GalaxyMapView() = default;
    virtual ~GalaxyMapView() = default;
};
