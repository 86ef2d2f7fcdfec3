/*
 * Connects the event manager, the arena levels and the save to hooks that other parts of the game
 * call. linkWorld fills the world's hooks: reward cards, system changes, and orders from missions
 * and the own station, which become StarSystemEvent objects sent over the bus as
 * CREATE_SYSTEM_EVENT. linkMaps gives the maps two queries that read the current events and the
 * save at each call, so nothing is cached here.
 */
#include "root/EventWiring.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/Bus.h"
#include "objects/ui/EventPoint.h"
#include "objects/ui/MapLinks.h"
#include "root/Game.h"
#include "system/Arena/ArenaLevel.h"
#include "system/Events.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "data/ShipLevel.h"
#include "ui/elements/MissionRewardGroup.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/MissionManger.h"
#include "universe/Managers/OwnStationManger.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

namespace {

// The current system's events as the star-system map draws and picks them:
// at their markers, ended ones included (the map leaves those out).
std::vector<MapLinks::SystemEvent> systemEvents() {
    std::vector<MapLinks::SystemEvent> out;
    if (!EventManager::events) return out;
    for (const auto& ev : *EventManager::events) {
        // The marker's coordinates are read below, so an event without a point cannot be listed.
        if (!ev || !ev->point) continue;
        MapLinks::SystemEvent e;
        e.point = ev->point;
        e.X = ev->point->X;
        e.Y = ev->point->Y;
        // An event without a type is still listed, with an empty name.
        e.type = ev->type ? ev->type->Name() : std::string();
        e.dangerousLevel = ev->dangerousLevel;
        e.ended = ev->ended;
        out.push_back(std::move(e));
    }
    return out;
}

// Where the player's next arena battle is fought: the system of the level the
// save's counter points at, none once every level is won.
std::string nextArenaSystem() {
    const auto& save = Save::current;
    if (!save || !save->_extra) return {};
    // No level at the counter gives an empty name, the same answer as having no save.
    const ArenaLevel* level = ArenaLevel::At(save->_extra->arenaLVL);
    return level ? level->systemName : std::string();
}

} // namespace

// Each hook is filled only while it is empty, so one set earlier by the caller stays in force, and
// a second call changes nothing.
void EventWiring::linkWorld(WorldHooks& h) {
    // An event's reward card, in the event manager's own toast.
    if (!h.events.showReward)
        h.events.showReward = [](const std::string& header, double reputation, const std::string& station,
                                 int32_t credits) {
            MissionRewardGroup::ShowCard(header, reputation, station, credits, &EventManager::toastSkin);
        };
    if (!h.eventsSystemChange) h.eventsSystemChange = [](const RoutePoint& p) {
        // Looked up when the hook is called, not when it is set, so the wiring may be done before
        // the universe exists; until then a system change is ignored here.
        Universe* u = Universe::getInstance();
        if (u && u->eventManager) u->eventManager->CheckSystemChange(p);
    };
    // The mission runner's events (pirate missions, kill contracts, intimidations,
    // travellers in need, alien bugs) are placed by the event manager.
    if (!h.missions.raiseSystemEvent)
        h.missions.raiseSystemEvent = [](const MissionManger::SystemEventOrder& o) {
            // Turns the order's type name into the address of the matching static type object. The
            // match is exact and covers only the names below: "PirateStationAttack", for one, is
            // not among them and would be dropped without an event.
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
            // Goes out only once every field is filled, as listeners may read the event during
            // this call. No x and y are set for these orders, unlike the station attack below.
            engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
        };
    // A reference into h: the assignment below has to change the caller's hooks, not a copy.
    auto& own = h.ownStation;
    if (!own.createPirateAttack) own.createPirateAttack = [](const OwnStationManger::PirateAttack& a) {
        auto ev = std::make_shared<StarSystemEvent>();
        ev->type = &StarSystemEventType::PirateStationAttack;
        ev->Pirate_char = a.Pirate_char;
        ev->namePirate = a.namePirate;
        ev->shipPirateSupport = a.shipPirateSupport;
        ev->dangerousLevel = a.dangerousLevel;
        ev->shipPirate = a.shipPirate;
        // The order's own level is not asked for: each station attack gets Level4, while a
        // mission's event takes the level from its order.
        ev->Pirate_level = &ShipLevel::Level4;
        ev->x = a.x;
        ev->y = a.y;
        engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
    };
}

// Both links are overwritten without a check, unlike the hooks in linkWorld, so a caller that
// wants its own query must set it after this call.
void EventWiring::linkMaps(MapLinks& links) {
    links.systemEvents = systemEvents;
    links.nextArenaSystem = nextArenaSystem;
}
