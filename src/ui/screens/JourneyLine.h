#pragma once
// The journey line of the galaxy map: one point per recorded system of the
// save's scan records (visited first, then fresh), in record order, without
// the three hidden systems and the hidden sector, cut down to at most
// `maxPoints` evenly spread samples (the first point always kept).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/RoutePoint.h"

class ScanData;

class JourneyLine {
public:
    JourneyLine() = delete;

    static constexpr size_t maxPoints = 2900;

    // Whether a recorded system stays off the line.
    static bool Hidden(uint32_t systemId);
    // The line's points for the records (sampled).
    static std::vector<RoutePoint> Build(const ScanData& scan);
    // At most `limit` points: all when they fit, else the point at index
    // floor(k * n / limit) for k = 0 .. limit - 1 (whole-number steps, so the
    // count is exact: 5,800 points keep every second one from the first).
    static std::vector<RoutePoint> Sample(const std::vector<RoutePoint>& points, size_t limit = maxPoints);
};
