#include "root/WorldWiring.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/DBs.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipServices.h"
#include "objects/Stations/Gates.h"
#include "data/StationDBItem.h"
#include "objects/ui/MapLinks.h"
#include "root/Game.h"
#include "system/Events.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/MissionTaskType.h"
#include "system/Save/Achievement.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/StationProgressData.h"
#include "system/modules/Engineer.h"
#include "data/CharacterType.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/ShipsManager.h"
#include "objects/Stations/StationBase.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/StarClearance.h"
#include "universe/Managers/StationsManager.h"
#include "data/RealStar.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

namespace {

void unlock(const Achievement* a) {
    if (!a) return;
    if (Universe* world = Universe::getInstance())
        world->unlockAchievement(a);
    else if (Game::CloudAchives)
        Game::CloudAchives->Unlock(a);
}

// A ship service still holding what the services were made with.
bool stillUnlinked(const ShipServices& ships, const std::string& name) {
    const auto list = ships.unlinked();
    return std::find(list.begin(), list.end(), name) != list.end();
}

void linkShipAchievements(ShipServices& ships) {
    // Ships name the achievements they unlock by their constants.
    if (stillUnlinked(ships, "unlockAchievement")) ships.unlockAchievement = [](const std::string& name) {
        const std::pair<const char*, const Achievement*> byName[] = {{"Lawbreaker", Achievement::Lawbreaker},
                                                                     {"AlienTech", Achievement::AlienTech},
                                                                     {"SwarmHunter", Achievement::SwarmHunter},
                                                                     {"FlightToDistantStars", Achievement::FlightToDistantStars}};
        for (const auto& [constant, a] : byName)
            if (name == constant) return unlock(a);
        engine::Log::errorOnce("achievements: no achievement \"" + name + "\"");
    };
}

// The guards of the own station: police mercenaries of level 4, spawned by
// the ships manager as a pirate task that reads the ship back.
std::shared_ptr<Ship> spawnGuard(const OwnStationManger::GuardSpawn& request) {
    auto task = std::make_shared<MissionTask>();
    task->linkRequest = true;
    task->shipType = request.shipType;
    task->charType = request.charType;
    task->shipBehavior = &NPCType::Mercenary;
    task->shipLevel = &ShipLevel::Level4;
    task->startTime = 0;
    task->delaySec = 0;
    task->shipName = request.shipName;
    task->TaskType = &MissionTaskType::SpawnPirate;
    task->supportShips = 0;
    task->straightX = request.straightX;
    task->straightY = request.straightY;
    task->color = request.color;
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, task);
    return task->link.empty() ? nullptr : task->link.front();
}


// The route of a jump on the galaxy map: emptied, then the current point, the map
// moved to the destination and the destination selected, then the selected point.
// Empty when the map ends with nothing selected.
std::vector<std::shared_ptr<RoutePoint>> planOnGalaxyMap(const std::string& destination) {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map) {
        engine::Log::errorOnce("Gates::Jump: no galaxy map; the jump is not made");
        return {};
    }
    map->route.clear();
    std::shared_ptr<RealStar> star = DBs::GetSystem(destination);
    if (map->PointCurrent) map->route.push_back(map->PointCurrent->Clone());
    if (star)
        map->MoveToPoint(star->x_pixel, star->y_pixel);
    else
        engine::Log::error("Gates::Jump: destination \"" + destination + "\" is not in the star database");
    map->SelectStarByName(destination);
    if (!map->PointSelected) return {};
    map->route.push_back(map->PointSelected->Clone());
    return map->route;
}

// The name a gate's jump arrives under: as after a warp, the name the world
// entered the system under ("Black Sol" for a late "Sol"), else the first point
// of the galaxy map's route; without a map, the first point the gate planned.
std::string gateArrivalName(const std::string& planned) {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map) return planned;
    if (!ShipsManager::currSystem.empty()) return ShipsManager::currSystem;
    if (map->route.empty() || !map->route.front()) return {};
    return map->route.front()->name;
}

// The system the ships fly in, its stations, and whether one is near.
void linkShipSystem(ShipServices& ships) {
    if (stillUnlinked(ships, "currSystemName")) ships.currSystemName = [] {
        Universe* u = Universe::getInstance();
        return u ? u->currSystemName : std::string();
    };
    // A station the camera sees (the stations manager's flag of the last frame).
    if (stillUnlinked(ships, "stationClose")) ships.stationClose = [] { return StationsManager::StationClose; };
    if (stillUnlinked(ships, "stations")) ships.stations = [] {
        std::vector<std::shared_ptr<GameObject>> out;
        Universe* u = Universe::getInstance();
        if (u && u->stationsManager)
            for (const auto& st : u->stationsManager->stations) out.push_back(st);
        return out;
    };
    // The system's stars, as the player's arrival is placed among them.
    if (stillUnlinked(ships, "stars")) ships.stars = [] {
        Universe* u = Universe::getInstance();
        return u && u->planetManager ? StarClearance::Of(u->planetManager->obj) : StarClearance::Stars{};
    };
}

// The systems of a bounty voucher and of a bonus voucher, and the scouts'
// diamond point. The services are the game's own and live as long as it: the
// vouchers read the system name they give.
void linkShipGalaxy(ShipServices& ships) {
    // A voucher is redeemed at a station of its system: won where there is none,
    // it names the system of the nearest station elsewhere (never Sol), found
    // from the galaxy map's current point as the respawn finds it.
    if (stillUnlinked(ships, "bountySystem")) ships.bountySystem = [&ships]() -> std::string {
        const std::string here = ships.currSystemName();
        if (!DBs::GetStations(here).empty()) return here;
        const std::shared_ptr<RoutePoint> p = Universe::galaxyCurrentPoint();
        if (!p) return here;
        const double x = (p->secXf - GalaxyCoords::startX) * GalaxyCoords::yearsInPixel;
        const double y = -((p->secYf - GalaxyCoords::startY) * GalaxyCoords::yearsInPixel);
        const auto station = DBs::GetNearestStation(p->name, x, y);
        return station && station->systemObject ? station->systemObject->Name : here;
    };
    if (stillUnlinked(ships, "bonusSystem")) ships.bonusSystem = [&ships]() -> std::string {
        const std::shared_ptr<RealStar> star = DBs::GetSystem(ships.currSystemName());
        if (!star) return {};
        const auto station = DBs::GetNearestStationOnOtherSystem(*star);
        return station && station->systemObject ? station->systemObject->Name : std::string();
    };
    if (stillUnlinked(ships, "atZentarksDiamondPoint")) ships.atZentarksDiamondPoint = [] {
        const GalaxyMap* map = GalaxyMap::_instance;
        const RoutePoint* p = map ? map->PointCurrent.get() : nullptr;
        return p && p->secXf > 977.74 && p->secXf < 979.01 && p->secYf > 1437.44 && p->secYf < 1438.72;
    };
}

}  // namespace

void WorldWiring::linkShips(ShipServices& ships) {
    linkShipAchievements(ships);
    linkShipSystem(ships);
    linkShipGalaxy(ships);
}

void WorldWiring::linkWorld(WorldHooks& h) {
    // The own station's guards and the escort's size.
    auto& own = h.ownStation;
    if (!own.spawnGuard) own.spawnGuard = spawnGuard;
    if (!own.fleetSize) own.fleetSize = [] { return static_cast<int32_t>(FleetManager::fleet.size()); };
    if (!h.unlockAchievement) h.unlockAchievement = [](const Achievement* a) {
        if (a && Game::CloudAchives) Game::CloudAchives->Unlock(a);
    };
    // A gate's jump plans its route on the galaxy map and lands at the gate of
    // the system entered.
    auto& gates = h.gates;
    if (!gates.planRoute) gates.planRoute = planOnGalaxyMap;
    if (!gates.routeFirstName) gates.routeFirstName = gateArrivalName;
    if (!gates.currentGate) gates.currentGate = []() -> GameObject* { return Universe::systemGate().get(); };
}

void WorldWiring::linkMaps(MapLinks& links) {
    // The flight view is hidden while the galaxy map covers it.
    links.setWorldVisible = [](bool visible) {
        if (Universe* u = Universe::getInstance()) u->setVisible(visible);
    };
    links.systemGate = [] {
        MapLinks::Gate out;
        const std::shared_ptr<Gates> gate = Universe::systemGate();
        if (!gate) return out;
        out.obj = gate;
        out.destination = gate->destination;
        return out;
    };
    links.engineerIn = [](const std::string& system) -> std::string {
        const Engineer* e = Engineer::FindBySystem(system);
        if (!e) return {};
        return e->Character ? e->Character->Name() : e->Name();
    };
    links.isWarping = [] { return ShipsManager::warpIn || ShipsManager::warpOut || ShipsManager::jumpOut; };
}
