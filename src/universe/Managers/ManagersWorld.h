#pragma once
// The world as the managers of a star system see it, for the managers that
// must not know the world: their sibling managers, whether a save is being
// reloaded into the world in flight, the galaxy map's current point as the
// world reads it and the world's achievement unlock. The world is a
// ManagersWorld and puts itself here while it stands, so these read as
// Universe::getInstance()->shipsManager and Universe::isReload where the world
// is known.
#include <memory>

#include "universe/Managers/GalaxyMapView.h"

class Achievement;
class EventManager;
class FleetManager;
class MissionManger;
class OwnStationManger;
class ParticalsManager;
class PlanetManager;
class ShipsManager;
class StationsManager;

class ManagersWorld {
public:
    // The world that stands (null without one).
    static inline ManagersWorld* _world = nullptr;
    // True while a save is being reloaded into the world in flight.
    static inline bool isReload = false;

    // The managers the world made (null while one is not part of the game).
    ShipsManager* shipsManager = nullptr;
    FleetManager* fleetManager = nullptr;
    EventManager* eventManager = nullptr;
    PlanetManager* planetManager = nullptr;
    StationsManager* stationsManager = nullptr;
    ParticalsManager* particalManager = nullptr;
    MissionManger* missionManager = nullptr;
    OwnStationManger* ownStationManager = nullptr;

    // The galaxy map's current point as the world reads it, or null.
    virtual std::shared_ptr<RoutePoint> currentPoint() const = 0;
    // Unlocks an achievement through the world's unlock hook (nothing while it is unset).
    virtual void unlockAchievement(const Achievement* a) = 0;

    // The galaxy map's current point for a manager: as the world reads it while
    // one stands, else the map's own (null without a map).
    static std::shared_ptr<RoutePoint> galaxyPoint() {
        if (_world) return _world->currentPoint();
        return GalaxyMapView::_view ? GalaxyMapView::_view->currentPoint() : nullptr;
    }

protected:
    ManagersWorld() = default;
    virtual ~ManagersWorld() = default;
};
