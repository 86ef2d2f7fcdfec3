#include "universe/RouteScenarioSteps.h"

#include <string>
#include <vector>

#include "engine/app/ScenarioHooks.h"
#include "engine/geom/Point.h"
#include "objects/Ships/Ship.h"
#include "objects/ui/StarMarker.h"
#include "universe/GalaxyMap.h"
#include "universe/PlanetSystemMap.h"
#include "universe/Managers/ShipsManager.h"

namespace {
using engine::ScenarioHooks;
std::string joinedName(const std::vector<std::string>& args) { return ScenarioHooks::joined(args); }
bool drawn(const engine::DisplayObject* o) { return ScenarioHooks::shownNow(o); }
// star NAME...: the stage point where the open galaxy map draws that star.
std::string routeScnStar(const std::vector<std::string>& args, double& x, double& y) {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map || !map->visible()) return "the galaxy map is not open";
    const std::string name = joinedName(args);
    for (const auto& m : map->markersStars) {
        if (!m || m->StarName != name) continue;
        if (!drawn(m.get())) return "the map does not draw it now";
        const engine::Point at = map->localToGlobal(engine::Point(m->x(), m->y()));
        x = at.x;
        y = at.y;
        return "";
    }
    return "no such star among the map's stars";
}

// own-ship: the stage point where the player's ship is drawn in flight.
std::string routeScnOwnShip(const std::vector<std::string>&, double& x, double& y) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship || !ship->parent()) return "no player ship in flight";
    if (!drawn(ship)) return "the ship is not drawn now";
    const engine::Point at = ship->parent()->localToGlobal(engine::Point(ship->x(), ship->y()));
    x = at.x;
    y = at.y;
    return "";
}

// route-ends-at NAME...: fails unless the planned route leads to that star.
std::string routeScnRouteEndsAt(const std::vector<std::string>& args) {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map) return "no galaxy map";
    const std::string name = joinedName(args);
    if (map->route.size() < 2 || !map->route.back()) return "no route is planned";
    if (map->route.back()->name != name) return "the route leads to " + map->route.back()->name;
    return "";
}

// system-map-station NAME...: where the open system map marks that station
// (its own dot, or the body it orbits).
std::string routeScnSystemMapStation(const std::vector<std::string>& args, double& x, double& y) {
    PlanetSystemMap* map = PlanetSystemMap::_instance;
    if (!map || !drawn(map)) return "the system map is not open";
    double mx = 0, my = 0;
    if (!map->StationMapPoint(joinedName(args), mx, my)) return "the map lists no such station";
    const engine::Point at = map->localToGlobal(engine::Point(mx, my));
    x = at.x;
    y = at.y;
    return "";
}

} // namespace

void RouteScenarioSteps::install() {
    ScenarioHooks::addActions({
        {"route-ends-at", routeScnRouteEndsAt},
    });
    ScenarioHooks::addPlaces({
        {"star", routeScnStar},
        {"own-ship", routeScnOwnShip},
        {"system-map-station", routeScnSystemMapStation},
    });
}
