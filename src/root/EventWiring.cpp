#include "root/EventWiring.h"

#include <memory>

#include "engine/events/Bus.h"
#include "root/Game.h"
#include "system/Arena/ArenaLevels.h"
#include "system/Events.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "objects/Ships/ShipLevel.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/RoutePoint.h"
#include "universe/Universe.h"

void EventWiring::install() {
    if (!Game::onArenaLevels) Game::onArenaLevels = [] { ArenaLevels::Build(); };
    if (!Universe::hooks.eventsSystemChange) Universe::hooks.eventsSystemChange = [](const RoutePoint& p) {
        Universe* u = Universe::getInstance();
        if (u && u->eventManager) u->eventManager->CheckSystemChange(p);
    };
    auto& own = OwnStationManger::hooks;
    if (!own.createPirateAttack) own.createPirateAttack = [](const OwnStationManger::PirateAttack& a) {
        auto ev = std::make_shared<StarSystemEvent>();
        ev->type = &StarSystemEventType::PirateStationAttack;
        ev->Pirate_char = a.Pirate_char;
        ev->namePirate = a.namePirate;
        ev->shipPirateSupport = a.shipPirateSupport;
        ev->dangerousLevel = a.dangerousLevel;
        ev->shipPirate = a.shipPirate;
        ev->Pirate_level = &ShipLevel::Level4;
        ev->x = a.x;
        ev->y = a.y;
        engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
    };
}
