/*
 * Turns the save's scan records into route points for the map line, leaving out hidden systems,
 * and thins the result when it is too long. Build filters with Hidden first and samples last, so
 * hidden systems don't use up places in the limit.
 */
#include "ui/screens/JourneyLine.h"

#include "system/Save/ScanData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/chances/SystemInfo.h"
#include "universe/Galaxy/GalaxyCoords.h"

bool JourneyLine::Hidden(uint32_t systemId) {
    if (systemId == 0x4013E600u || systemId == 0x57520218u || systemId == 0x5752021Du) return true;
    const SystemInfo s = GalaxyCoords::GetStarInfoById(systemId);
    return s.secX == 1397 && s.secY == 514;
}

std::vector<RoutePoint> JourneyLine::Build(const ScanData& scan) {
    std::vector<RoutePoint> line;
    for (const auto* list : {&scan.Visited, &scan.FreshData}) {
        for (const auto& entry : *list) {
            if (!entry || Hidden(entry->systemId)) continue;
            const SystemInfo s = GalaxyCoords::GetStarInfoById(entry->systemId);
            const auto x = static_cast<int32_t>(s.secX), y = static_cast<int32_t>(s.secY);
            line.emplace_back(x, y, static_cast<double>(x), static_cast<double>(y), std::string(), nullptr,
                              entry->systemId, nullptr, nullptr, 0);
        }
    }
    return Sample(line);
}

std::vector<RoutePoint> JourneyLine::Sample(const std::vector<RoutePoint>& points, size_t limit) {
    const size_t n = points.size();
    if (n <= limit) return points;
    std::vector<RoutePoint> out;
    out.reserve(limit);
    // The product is taken in 64 bits so that it can't overflow a 32-bit size_t. Ten points with a
    // limit of 4 keep indexes 0, 2, 5 and 7.
    for (size_t k = 0; k < limit; ++k) out.push_back(points[static_cast<size_t>((static_cast<uint64_t>(k) * n) / limit)]);
    return out;
}
