#pragma once
// Route planning on the galaxy map: the whole route at once (greedy, over the
// stars of the sectors along the straight line to the target) or one hop by
// hand, within the ship's jump range. The caller sends what the result asks
// (ROUTE_CHANGED, the "no route" dialog, the error sound) and redraws.
#include <cstdint>
#include <vector>

#include "assets/RoutePoint.h"

class GalaxyStars;

class RoutePlanner {
public:
    // The ship's jump figures. `known` is false before the ship has sent any
    // (then the range counts as 0: only the boosts of the hull and the neutron
    // charge can still reach anything).
    struct JumpFigures {
        bool known = false;
        double JumpMaxFullFuel = 0;   // light-years of one jump with a full tank
        double neutronCharging = 0;   // the ship's neutron-star charge
        int32_t baseOvercharge = 0;   // the hull type's overcharge
    };

    struct Result {
        bool routeChanged = false;    // send ROUTE_CHANGED with the route
        bool noRouteDialog = false;   // show "UnableToBuildRouteMSG" first
        bool errorSound = false;      // play the error sound
    };

    struct LinePoint {
        double x = 0;
        double y = 0;
    };

    // Sectors on the straight line from (x0, y0) toward (x1, y1); at most 99.
    static std::vector<LinePoint> GetRouteLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

    // Replaces `route` with a new plan from `current` to `selected`. A plan
    // that stops short of the target asks for the "no route" dialog and is
    // still the new route, sent with ROUTE_CHANGED.
    static Result calculatePath(Route& route, const RoutePoint& current, const RoutePoint& selected,
                                const JumpFigures& ship, GalaxyStars& stars);
    // Appends `selected` as the next hop, or takes back the last hop when it is `selected`.
    static Result addNextRoutePoint(Route& route, const RoutePoint& current, const RoutePoint& selected,
                                    const JumpFigures& ship);

    // True for the five neutron-star types that boost a jump.
    static bool isBoostingNeutronStar(const class PlanetType* type);
    // The jump range in map pixels.
    static double rangePixels(const JumpFigures& ship);
};
