#include "root/EventWiring.h"

#include <memory>
#include <string>

#include "engine/events/Bus.h"
#include "objects/ui/EventPoint.h"
#include "root/Game.h"
#include "base/lang.h"
#include "system/Arena/ArenaLevels.h"
#include "system/Events.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "objects/Ships/ShipLevel.h"
#include "ui/elements/SystemObjectPanel.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/MissionManger.h"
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
    // The mission runner's events (pirate missions, kill contracts, intimidations,
    // travellers in need, alien bugs) are placed by the event manager.
    if (!MissionManger::raiseSystemEvent)
        MissionManger::raiseSystemEvent = [](const MissionManger::SystemEventOrder& o) {
            const StarSystemEventType* type = nullptr;
            if (o.type == "PirateMission") type = &StarSystemEventType::PirateMission;
            else if (o.type == "NPCKillContract") type = &StarSystemEventType::NPCKillContract;
            else if (o.type == "Intimidate") type = &StarSystemEventType::Intimidate;
            else if (o.type == "NPCRefueling") type = &StarSystemEventType::NPCRefueling;
            else if (o.type == "NPCRepair") type = &StarSystemEventType::NPCRepair;
            else if (o.type == "AlienBugsSpawn") type = &StarSystemEventType::AlienBugsSpawn;
            if (!type) return;
            auto ev = std::make_shared<StarSystemEvent>();
            ev->type = type;
            ev->dangerousLevel = o.dangerousLevel;
            ev->shipNPC = o.shipNPC;
            ev->shipPirate = o.shipPirate;
            ev->shipPirateSupport = o.shipPirateSupport;
            ev->nameNPC = o.nameNPC;
            ev->namePirate = o.namePirate;
            ev->NPC_char = o.NPC_char;
            ev->Pirate_char = o.Pirate_char;
            ev->Pirate_level = o.Pirate_level;
            engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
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
