/*
 * Builds a map marker and, for a database star only, scans the station table to set its station
 * and ship flags.
 */
#include "assets/MarkerInfo.h"

#include "assets/DBs.h"
#include "data/StationDBItem.h"

MarkerInfo::MarkerInfo(double x_pixel, double y_pixel, const PlanetType* star, int32_t secId, std::string Name,
                       int32_t starId, int32_t xSec, int32_t ySec, const SystemSafety* security, int32_t density,
                       bool realStar, const std::set<std::string>* fleetStations)
    : x_pixel(x_pixel), y_pixel(y_pixel), star(star), secId(secId), Name(std::move(Name)), starId(starId),
      xSec(xSec), ySec(ySec), realStar(realStar), security(security), density(density) {
    if (!realStar) return;
    for (const auto& st : DBs::STATIONS()) {
        // The parameter Name has been moved from, so the comparison needs this->Name. Without
        // fleetStations hasShips stays false and the scan runs to the end.
        if (!st || st->system != this->Name) continue;
        hasStations = true;
        if (!hasShips && fleetStations && fleetStations->count(st->Name)) hasShips = true;
        if (hasStations && hasShips) break;
    }
}
