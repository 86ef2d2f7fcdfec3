#include "root/EventWiring.h"

#include <memory>
#include <string>

#include "engine/events/Bus.h"
#include "objects/ui/EventPoint.h"
#include "root/Game.h"
#include "root/lang.h"
#include "system/Arena/ArenaLevels.h"
#include "system/Events.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "objects/Ships/ShipLevel.h"
#include "ui/elements/SystemObjectPanel.h"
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
    // The HUD's list of objects around the player names event markers by kind and danger.
    if (!SystemObjectPanel::eventMarkerLine)
        SystemObjectPanel::eventMarkerLine = [](const GameObject& object, std::string& line) {
            const auto* marker = dynamic_cast<const EventPoint*>(&object);
            if (!marker) return false;
            const std::string head = lang::textOr("SystemObjectsEvent", "");
            if (marker->type == &StarSystemEventType::PirateMission)
                line = head + lang::textOr("MissionTargetEvent", "");
            else if (marker->type == &StarSystemEventType::Arena)
                line = head + " [" + lang::textOr("Arena_Event", "") + "]";
            else
                line = head + " [" + lang::textOr("SystemObjectsEventLevel", "") + ": " + std::to_string(marker->Level) + "]";
            return true;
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
