/*
 * Plans jumps by comparing map distances with the ship's range, both in pixels. calculatePath
 * gathers stars near the start of the line from GetRouteLine and hops from star to star until the
 * target is in reach or no star leads further forward; addNextRoutePoint adds or takes back a
 * single hop. The first element of a route is where the ship stands, so a route of size 1 has no
 * jump yet. No state is kept between calls: the route belongs to the caller, and Result tells it
 * what to do next.
 */
#include "universe/Galaxy/RoutePlanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Convert.h"
#include "data/PlanetType.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "assets/MarkerInfo.h"

namespace {

double dist(double ax, double ay, double bx, double by) {
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

// Direction from `last` to (px, py) on the map (y down), in radians.
double direction(const RoutePoint& last, double px, double py) {
    // The result runs from 0 to 2 pi: 0 for a point to the right, pi / 2 below, pi to the left, 3
    // pi / 2 above.
    return std::numbers::pi - std::atan2(py - last.secYf, last.secXf - px);
}

// The multiplier of a boosted jump: m from the neutron star or charge, raised
// to the hull's overcharge when that is 2 or more.
double boost(bool neutron, int32_t baseOvercharge) {
    double m = neutron ? 5 : 1;
    // The larger factor wins, they do not multiply: a charge with overcharge 3 gives 5, with
    // overcharge 6 it gives 6.
    if (baseOvercharge >= 2) m = std::floor(std::max(m, static_cast<double>(baseOvercharge)));
    return m;
}

} // namespace

double RoutePlanner::rangePixels(const JumpFigures& ship) {
    if (!ship.known || !std::isfinite(ship.JumpMaxFullFuel) || ship.JumpMaxFullFuel < 0) return 0;
    return ship.JumpMaxFullFuel / GalaxyCoords::yearsInPixel;
}

bool RoutePlanner::isBoostingNeutronStar(const PlanetType* type) {
    return type && type->_id >= PlanetType::StarN_Burster->_id && type->_id <= PlanetType::StarN_XRay->_id;
}

std::vector<RoutePlanner::LinePoint> RoutePlanner::GetRouteLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    std::vector<LinePoint> line;
    // Taken in 64 bits, since the difference of two int32_t values can overflow 32.
    const int64_t dx = std::llabs(static_cast<int64_t>(x1) - x0);
    const int64_t dy = std::llabs(static_cast<int64_t>(y1) - y0);
    const int32_t sx = x0 < x1 ? 1 : -1;
    const int32_t sy = y0 < y1 ? 1 : -1;
    int64_t err = dx - dy;
    int64_t x = x0, y = y0;
    for (int i = 0; i < 98; ++i) {
        line.push_back({static_cast<double>(x), static_cast<double>(y)});
        if (x == x1 && y == y1) break;
        const int64_t e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
            // The x step alone can land on the end, which is then added here; after 98 points this
            // makes the 99th. From (0, 0) to (2, 1) the line is (0, 0), (1, 0), (2, 1).
            if (x == x1 && y == y1) {
                line.push_back({static_cast<double>(x), static_cast<double>(y)});
                break;
            }
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
    }
    return line;
}

RoutePlanner::Result RoutePlanner::calculatePath(Route& route, const RoutePoint& current, const RoutePoint& selected,
                                                 const JumpFigures& ship, GalaxyStars& stars) {
    Result res;
    // The old route is dropped before the points are read, so it must not be the sole owner of
    // `current` or `selected`.
    route = Route{};
    if (current.secXf == selected.secXf && current.secYf == selected.secYf) return res;

    const auto line = GetRouteLine(current.secX, current.secY, selected.secX, selected.secY);
    const double rangePx = rangePixels(ship);
    route = Route{current.Clone()};

    std::vector<MarkerInfo> candidates;
    // Each line point stands for a corner, so the four sectors around it are read: (10, 10) gives
    // (9, 9), (9, 10), (10, 9) and (10, 10). Neighbouring points share sectors and a star can be
    // listed twice, which does no harm because an equal score never replaces the best.
    for (size_t i = 0; i < line.size() && i < 10; ++i) {
        const int32_t x = engine::toInt32(line[i].x);
        const int32_t y = engine::toInt32(line[i].y);
        const int32_t sectors[4][2] = {{x - 1, y - 1}, {x - 1, y}, {x, y - 1}, {x, y}};
        for (const auto& s : sectors) {
            auto list = stars.GetStars(s[0], s[1]);
            candidates.insert(candidates.end(), list.begin(), list.end());
        }
    }

    const bool charged = ship.neutronCharging >= 1;
    // Kept across rounds on purpose: when a round finds nothing better, it still points at the
    // star of the previous hop, and that ends the loop below. It points into `candidates`, which
    // must not change from here on.
    const MarkerInfo* chosen = nullptr;
    for (;;) {
        const RoutePoint& last = *route.back();
        const double d = dist(last.secXf, last.secYf, selected.secXf, selected.secYf);
        double limit = rangePx;
        if (route.size() == 1 && (charged || ship.baseOvercharge > 1)) limit = rangePx * boost(charged, ship.baseOvercharge);
        if (d <= limit) {
            route.push_back(selected.Clone());
            break;
        }
        double best = 0;
        const double toTarget = direction(last, selected.secXf, selected.secYf);
        // On the way to an intermediate star just the charge extends the first hop; the overcharge
        // counts in the direct test above.
        const double maxStep = (charged && route.size() == 1) ? rangePx * 5 : rangePx;
        for (const MarkerInfo& c : candidates) {
            const double dc = dist(last.secXf, last.secYf, c.x_pixel, c.y_pixel);
            if (dc > maxStep) continue;
            const double a = direction(last, c.x_pixel, c.y_pixel) - toTarget;
            // Directions on either side of 0 differ by almost a full turn, so the smallest of
            // three readings is taken: 0.1 against 6.2 gives about 0.18, not 6.1.
            const double delta = std::min({std::fabs(a), std::fabs(a + 2 * std::numbers::pi),
                                           std::fabs(a - 2 * std::numbers::pi)});
            if (delta > std::numbers::pi / 2) continue;
            // The score is the progress along the line to the target: 10 pixels at 60 degrees off
            // count 5 and lose to 6 pixels straight ahead.
            const double score = dc * std::cos(delta);
            if (!(score > best)) continue;
            bool visited = false;
            for (const auto& p : route) {
                if (p->secXf == c.x_pixel && p->secYf == c.y_pixel) {
                    visited = true;
                    break;
                }
            }
            if (visited) continue;
            chosen = &c;
            best = score;
        }
        if (!chosen) break;
        if (chosen->x_pixel == route.back()->secXf && chosen->y_pixel == route.back()->secYf) break;
        // Tested before the push, so the stars end at 101 points with the start; the target can
        // still become the 102nd.
        if (route.size() > 100) break;
        route.push_back(RoutePoint::fromMarker(*chosen));
    }

    // A plan that stops short of the target is kept all the same (the player
    // sees how far it gets), after the assistant has said no route was built.
    // One of more than 9 points is taken as it stands, silently.
    if (!(route.back()->name == selected.name || route.size() > 9)) res.noRouteDialog = true;
    res.routeChanged = true;
    return res;
}

RoutePlanner::Result RoutePlanner::addNextRoutePoint(Route& route, const RoutePoint& current,
                                                     const RoutePoint& selected, const JumpFigures& ship) {
    Result res;
    if (route.size() < 2) route = Route{current.Clone()};
    const RoutePoint& last = *route.back();
    if (last.secXf == selected.secXf && last.secYf == selected.secYf) {
        // `last` refers to the removed point and must not be read after this. If the route was
        // just restarted from `current`, it ends up empty.
        route.pop_back();
        return res;
    }
    const double rangePx = rangePixels(ship);
    const double d = dist(last.secXf, last.secYf, selected.secXf, selected.secYf);
    // The boost depends on the star the hop leaves from, so it can apply to any hop here, while
    // calculatePath uses the ship's charge for the first one.
    const bool neutron = isBoostingNeutronStar(last.star);
    double limit = rangePx;
    if (neutron || ship.baseOvercharge > 1) limit = rangePx * boost(neutron, ship.baseOvercharge);
    if (d > limit) {
        res.errorSound = true;
    } else {
        route.push_back(selected.Clone());
    }
    res.routeChanged = true;
    return res;
}
