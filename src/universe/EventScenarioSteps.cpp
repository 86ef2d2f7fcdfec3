#include "universe/EventScenarioSteps.h"
#include "universe/ShipsScenarioSteps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/events/Bus.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "objects/ui/EventPoint.h"
#include "objects/ui/StarMarker.h"
#include "base/screen.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "system/Missions/DailyEvent.h"
#include "system/Missions/DailyTaskType.h"
#include "system/StickControl.h"
#include "system/Fitting/Modules.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "data/CharacterType.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

using engine::ScenarioHooks;

namespace {

// What the steps of one scenario run remember between them.
struct EvScnMemory {
    std::weak_ptr<StarSystemEvent> picked;
    int helperSteps = 0;                  // steps of the daily task of helping civilian ships, heard on the bus
    std::array<double, 4> noted{};        // the values at the last note
};

const StarSystemEventType* evScnKind(const std::string& name) {
    for (const StarSystemEventType* t : StarSystemEventType::AllTypes)
        if (name == t->_typeName) return t;
    return nullptr;
}

std::optional<double> evScnFlag(const EvScnMemory& memory, bool StarSystemEvent::*flag) {
    auto ev = memory.picked.lock();
    if (!ev) return std::nullopt;
    return (*ev).*flag ? 1.0 : 0.0;
}

std::optional<double> evScnLive(const EvScnMemory& memory, StarSystemEvent::ShipList StarSystemEvent::*side) {
    auto ev = memory.picked.lock();
    if (!ev) return std::nullopt;
    double n = 0;
    for (size_t k = 0; k < StarSystemEvent::Size((*ev).*side); ++k)
        if (EventManager::Live(StarSystemEvent::At((*ev).*side, k))) n += 1;
    return n;
}

std::optional<double> evScnCount(const StarSystemEventType* kind) {
    if (!EventManager::events) return std::nullopt;
    double n = 0;
    for (const auto& ev : *EventManager::events)
        if (ev && !ev->ended && (!kind || ev->type == kind)) n += 1;
    return n;
}

// Balance, fuel, karma and helper steps, in that order.
std::optional<std::array<double, 4>> evScnValues(const EvScnMemory& memory) {
    const Save* save = Save::current.get();
    Ship* ship = ShipsManager::player_ship.get();
    if (!save || !save->_cargo || !save->_extra || !ship || !ship->info) return std::nullopt;
    return std::array<double, 4>{static_cast<double>(save->_cargo->balance), ship->info->Fuel(),
                                 static_cast<double>(save->_extra->karma), static_cast<double>(memory.helperSteps)};
}

// random-seed N: the unseeded source repeats from N (kinds, hulls, portraits of new events).
std::string evScnRandomSeed(const std::vector<std::string>& args) {
    if (args.empty()) return "random-seed needs a number";
    engine::Random::seed(static_cast<unsigned>(std::stoul(args[0])));
    return "";
}

// random-fixed R: every unseeded draw gives R until random-free (kinds of the next arrival's events).
std::string evScnRandomFixed(const std::vector<std::string>& args) {
    if (args.empty()) return "random-fixed needs a number in [0, 1)";
    const double r = std::stod(args[0]);
    if (!(r >= 0 && r < 1)) return "random-fixed needs a number in [0, 1)";
    engine::Random::setSource([r] { return r; });
    return "";
}

std::string evScnRandomFree(const std::vector<std::string>&) {
    engine::Random::setSource(nullptr);
    return "";
}

// The place class of the system in play: 0 deep space, 1 near space, 2 the habitable bubble.
std::optional<double> evScnSystemPlace() {
    const EventManager* em = EventManager::_instance;
    if (!em || !EventManager::events) return std::nullopt;
    if (em->place == &StarSystemEventPlace::HabitableBubble) return 2.0;
    return em->place == &StarSystemEventPlace::NearSpace ? 1.0 : 0.0;
}

// route-inhabited: a route to the nearest star with stations, picked on the galaxy map as a player picks it.
std::string evScnRouteInhabited(const std::vector<std::string>&) {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map || !map->PointCurrent) return "no galaxy map position";
    const auto current = map->PointCurrent;
    const StarMarker* here = nullptr;
    for (const auto& m : map->markersStars)
        if (m && m->StarName == current->name) here = m.get();
    if (!here) return "the current system has no marker";
    std::vector<std::pair<double, std::shared_ptr<StarMarker>>> near;
    for (const auto& m : map->markersStars)
        if (m && m.get() != here && !m->Stations().empty())
            near.emplace_back(std::hypot(m->x() - here->x(), m->y() - here->y()), m);
    std::sort(near.begin(), near.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& [d, m] : near) {
        map->MoveToPoint(m->x(), m->y());
        const auto& sel = map->PointSelected;
        if (!sel || sel->name == current->name || !sel->star) continue;
        map->route = {current, sel};
        ROUTE_Data data({current.get(), sel.get()});
        engine::Bus::get().dispatchEventWith(Events::ROUTE_CHANGED, true, std::make_shared<ROUTE_Data>(data));
        return "";
    }
    return "no inhabited star on the map";
}

// pick-event KIND: the first open event of that kind in the system becomes the picked one.
std::string evScnPickEvent(EvScnMemory& memory, const std::vector<std::string>& args) {
    if (args.empty()) return "pick-event needs an event kind";
    const StarSystemEventType* kind = evScnKind(args[0]);
    if (!kind) return "no event kind " + args[0];
    if (!EventManager::events) return "no system events yet";
    for (const auto& ev : *EventManager::events)
        if (ev && ev->type == kind && !ev->ended) {
            memory.picked = ev;
            return "";
        }
    return "no open " + args[0] + " event in the system";
}

// move-near-event [DISTANCE]: the player's ship at rest, DISTANCE system units short of the picked event.
std::string evScnMoveNearEvent(EvScnMemory& memory, const std::vector<std::string>& args) {
    auto ev = memory.picked.lock();
    Ship* ship = ShipsManager::player_ship.get();
    if (!ev || !ev->point || !ship) return "no picked event or no player ship";
    const double d = (args.empty() ? 150 : std::stod(args[0])) * screen::systemScale;
    ship->setPosition(ev->point->x() + d, ev->point->y());
    ship->speedX = ship->speedY = ship->speed = 0;
    return "";
}

// The event put into the system 600 units ahead of the player's ship, as the
// system's arrival places one, and picked; false when it was not placed.
bool evScnPlace(EvScnMemory& memory, const std::shared_ptr<StarSystemEvent>& ev, Ship& ship) {
    ev->place = EventManager::_instance->place;
    ev->x = static_cast<int32_t>(ship.x() + 600 * screen::systemScale);
    ev->y = static_cast<int32_t>(ship.y());
    engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
    memory.picked = ev;
    return ev->point != nullptr;
}

// rescue-request KIND: a stranded ship asks for help beside the player, as a rescue mission sends it.
std::string evScnRescueRequest(EvScnMemory& memory, const std::vector<std::string>& args) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship || !EventManager::_instance) return "no player ship or no event manager";
    const StarSystemEventType* kind = evScnKind(args.empty() ? "NPCRefueling" : args[0]);
    if (kind != &StarSystemEventType::NPCRefueling && kind != &StarSystemEventType::NPCRepair)
        return "rescue-request takes NPCRefueling or NPCRepair";
    auto ev = std::make_shared<StarSystemEvent>();
    ev->type = kind;
    ev->NPC_char = &CharacterType::Tourist3;
    ev->nameNPC = args.size() > 1 ? args[1] : "Tamsin Vey";
    ev->shipPirateSupport = 0;
    ev->dangerousLevel = 1;
    ev->shipNPC = ShipType::ION;
    ev->Pirate_level = &ShipLevel::Level1;
    ev->param1 = args.size() > 2 ? std::stoi(args[2]) : 0;
    return evScnPlace(memory, ev, *ship) ? "" : "the request was not placed";
}

// attack-event [auto]: the player's guns on the first live ship of the picked event's hostile side
// (as the attack action does for a lone pirate); "auto" lets the ship's own pilot go on to the next.
std::string evScnAttackEvent(EvScnMemory& memory, const std::vector<std::string>& args) {
    auto ev = memory.picked.lock();
    Ship* p = ShipsManager::player_ship.get();
    if (!ev || !p) return "no picked event or no player ship";
    Ship* target = nullptr;
    for (size_t k = 0; k < StarSystemEvent::Size(ev->pirateLink) && !target; ++k)
        if (Ship* s = StarSystemEvent::At(ev->pirateLink, k); EventManager::Live(s)) target = s;
    if (!target) return "";  // the band is beaten: nothing left to attack
    ShipsScenarioSteps::attack(*p, *target, !args.empty() && args[0] == "auto");
    return "";
}

// weaken-event-ships SHARE [civilians [FIRST]]: the hulls of the picked
// event's hostile side (or its other side, the target of a contract, say)
// at SHARE of their maximum, their shields down; FIRST, when given, is the
// share of that side's first ship (its leader).
std::string evScnWeakenEventShips(EvScnMemory& memory, const std::vector<std::string>& args) {
    auto ev = memory.picked.lock();
    if (!ev || args.empty()) return "no picked event or no share";
    const double share = std::stod(args[0]);
    const bool civilians = args.size() > 1 && args[1] == "civilians";
    const double first = args.size() > 2 ? std::stod(args[2]) : share;
    const auto& side = civilians ? ev->npcLink : ev->pirateLink;
    for (size_t k = 0; k < StarSystemEvent::Size(side); ++k)
        if (Ship* s = StarSystemEvent::At(side, k); s && s->info) {
            s->info->Hull(s->info->HullMax * (k == 0 ? first : share));
            s->info->Shield(0);
        }
    return "";
}

// seed-event KIND: an event of that kind (PirateVsNPC, PirateVsLaw,
// AnglerVsNPC, Shipwreck) waits 600 units from the player, as the system's
// arrival would have placed one of its events; its sides are the ones the
// arrival draws for the kind, with fixed hulls and names.
std::string evScnSeedEvent(EvScnMemory& memory, const std::vector<std::string>& args) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship || !EventManager::_instance) return "no player ship or no event manager";
    const StarSystemEventType* kind = evScnKind(args.empty() ? "" : args[0]);
    using T = StarSystemEventType;
    if (kind != &T::PirateVsNPC && kind != &T::PirateVsLaw && kind != &T::AnglerVsNPC && kind != &T::Shipwreck)
        return "seed-event takes PirateVsNPC, PirateVsLaw, AnglerVsNPC or Shipwreck";
    auto ev = std::make_shared<StarSystemEvent>();
    ev->type = kind;
    ev->Pirate_char = kind == &T::AnglerVsNPC ? &CharacterType::None : &CharacterType::Pirate2;
    ev->NPC_char = &CharacterType::Tourist2;
    ev->shipNPC = ShipType::ION;
    // Each kind its own trader: a ship of the same name still about refuses the next.
    ev->nameNPC = kind == &T::PirateVsLaw    ? CharacterType::PoliceForces.Name()
                  : kind == &T::AnglerVsNPC ? std::string("Jun Okafor")
                                            : std::string("Mira Castell");
    if (kind == &T::PirateVsNPC || kind == &T::PirateVsLaw) {
        ev->shipPirate = ShipType::ION;
        ev->namePirate = "Rook Dallan";
    }
    ev->dangerousLevel = kind == &T::Shipwreck ? 2 : 4;
    return evScnPlace(memory, ev, *ship) ? "" : "the event was not placed";
}

// event-fight-report: one log line on the player's ship and each hostile ship of the picked event.
std::string evScnEventFightReport(EvScnMemory& memory, const std::vector<std::string>&) {
    auto ev = memory.picked.lock();
    Ship* p = ShipsManager::player_ship.get();
    std::ostringstream o;
    o << "event fight:";
    if (p && p->info)
        o << " player hull=" << p->info->Hull() << "/" << p->info->HullMax << " shield=" << p->info->Shield() << "/"
          << p->info->ShieldMax << " pilot=" << (p->behaivor ? p->behaivor->_typeName : "-")
          << " attack=" << p->AttackMode << " target=" << (p->target() ? p->target()->Name : "none")
          << " speed=" << p->speed << " shotAgo=" << ShipsManager::currentTime - p->lastShootTime
          << " reach=" << p->info->weaponDist;
    for (size_t k = 0; ev && k < StarSystemEvent::Size(ev->pirateLink); ++k) {
        Ship* s = StarSystemEvent::At(ev->pirateLink, k);
        if (!s || !s->info) continue;
        o << " | " << s->Name << " hull=" << s->info->Hull() << " shield=" << s->info->Shield()
          << " live=" << EventManager::Live(s)
          << " target=" << (s->target() == p ? "player" : (s->target() ? s->target()->Name : "none"));
        if (p) o << " dist=" << std::hypot(s->x() - p->x(), s->y() - p->y()) / screen::systemScale;
        o << " v=" << s->speedX << "," << s->speedY << " silent=" << s->silentMode << " chaff=" << s->ChaffActivatedTime
          << " rendered=" << s->rendered << " radius=" << s->shipRadius;
    }
    engine::Log::info(o.str());
    return "";
}

std::optional<double> evScnEventsOpen() { return evScnCount(nullptr); }

std::optional<double> evScnPirateActivityEvents() { return evScnCount(&StarSystemEventType::PirateActivity); }

std::optional<double> evScnEventSpawned(EvScnMemory& memory) { return evScnFlag(memory, &StarSystemEvent::spawned); }

std::optional<double> evScnEventDialog(EvScnMemory& memory) {
    return evScnFlag(memory, &StarSystemEvent::dialog_active);
}

std::optional<double> evScnEventEnded(EvScnMemory& memory) { return evScnFlag(memory, &StarSystemEvent::ended); }

std::optional<double> evScnEventArmed(EvScnMemory& memory) {
    return evScnFlag(memory, &StarSystemEvent::checkForReward);
}

// 1 while the player's target is a live ship of the picked event (either side).
std::optional<double> evScnEventTargetAlive(EvScnMemory& memory) {
    auto ev = memory.picked.lock();
    Ship* p = ShipsManager::player_ship.get();
    if (!ev || !p) return std::nullopt;
    for (const auto* side : {&ev->pirateLink, &ev->npcLink})
        for (size_t k = 0; k < StarSystemEvent::Size(*side); ++k) {
            Ship* s = StarSystemEvent::At(*side, k);
            if (s && p->target() == s && EventManager::Live(s)) return 1.0;
        }
    return 0.0;
}

std::optional<double> evScnEventHostilesAlive(EvScnMemory& memory) {
    return evScnLive(memory, &StarSystemEvent::pirateLink);
}

std::optional<double> evScnEventCiviliansAlive(EvScnMemory& memory) {
    return evScnLive(memory, &StarSystemEvent::npcLink);
}

std::optional<double> evScnEventShipStranded(EvScnMemory& memory) {
    auto ev = memory.picked.lock();
    Ship* s = ev ? StarSystemEvent::At(ev->npcLink, 0) : nullptr;
    if (!s) return std::nullopt;
    return s->AFKTime > 1000 ? 1.0 : 0.0;
}

// balance_change, fuel_change, karma_change, helper_steps_change: how far
// the value has moved since the last note-values.
template <size_t which> std::optional<double> evScnChange(EvScnMemory& memory) {
    const auto now = evScnValues(memory);
    if (!now) return std::nullopt;
    return (*now)[which] - memory.noted[which];
}

// note-values: balance, fuel, karma and helper steps now, for the *_change probes.
std::string evScnNoteValues(EvScnMemory& memory, const std::vector<std::string>&) {
    const auto now = evScnValues(memory);
    if (!now) return "no game in flight";
    memory.noted = *now;
    return "";
}

std::optional<double> evScnKarma() {
    if (!Save::current || !Save::current->_extra) return std::nullopt;
    return static_cast<double>(Save::current->_extra->karma);
}

std::optional<double> evScnPlayerFuel() {
    Ship* s = ShipsManager::player_ship.get();
    if (!s || !s->info) return std::nullopt;
    return s->info->Fuel();
}

std::optional<double> evScnLegacyFirmware() {
    if (!Save::current || !Save::current->_extra) return std::nullopt;
    const auto id = static_cast<size_t>(CraftMaterial::LegacyFirmware->_id);
    const auto& m = Save::current->_extra->materials;
    return id < m.size() ? static_cast<double>(m[id]) : 0.0;
}

// The summed reputation of the stations of the system in play.
std::optional<double> evScnSystemReputation() {
    Universe* u = Universe::getInstance();
    if (!u || !Save::current || !Save::current->_progress) return std::nullopt;
    double sum = 0;
    for (const auto& st : DBs::GetStations(u->currSystemName))
        if (st) sum += Save::current->_progress->GetStationReputation(st->Name);
    return sum;
}

} // namespace

EventScenarioSteps::Picked EventScenarioSteps::install() {
    auto memory = std::make_shared<EvScnMemory>();
    static const int listenerTag = 0;
    engine::Bus::get().removeEventListener(Events::DAILY_TASK_EVENT, &listenerTag);
    engine::Bus::get().addEventListener(Events::DAILY_TASK_EVENT, &listenerTag, [memory](engine::Event& e) {
        if (const auto* d = e.dataAs<std::shared_ptr<DailyEvent>>(); d && *d && (*d)->type == &DailyTaskType::NPCHelper)
            memory->helperSteps += static_cast<int>((*d)->count);
    });
    ScenarioHooks::addProbes({
        {"system_place", evScnSystemPlace},
        {"events_open", evScnEventsOpen},
        {"pirate_activity_events", evScnPirateActivityEvents},
        {"karma", evScnKarma},
        {"player_fuel", evScnPlayerFuel},
        {"legacy_firmware", evScnLegacyFirmware},
        {"system_reputation", evScnSystemReputation},
    });
    ScenarioHooks::addProbes(memory, {
        {"event_spawned", evScnEventSpawned},
        {"event_dialog", evScnEventDialog},
        {"event_ended", evScnEventEnded},
        {"event_armed", evScnEventArmed},
        {"event_target_alive", evScnEventTargetAlive},
        {"event_hostiles_alive", evScnEventHostilesAlive},
        {"event_civilians_alive", evScnEventCiviliansAlive},
        {"event_ship_stranded", evScnEventShipStranded},
        {"balance_change", evScnChange<0>},
        {"fuel_change", evScnChange<1>},
        {"karma_change", evScnChange<2>},
        {"helper_steps_change", evScnChange<3>},
    });
    ScenarioHooks::addActions({
        {"random-seed", evScnRandomSeed},
        {"random-fixed", evScnRandomFixed},
        {"random-free", evScnRandomFree},
        {"route-inhabited", evScnRouteInhabited},
    });
    ScenarioHooks::addActions(memory, {
        {"pick-event", evScnPickEvent},
        {"move-near-event", evScnMoveNearEvent},
        {"rescue-request", evScnRescueRequest},
        {"attack-event", evScnAttackEvent},
        {"weaken-event-ships", evScnWeakenEventShips},
        {"seed-event", evScnSeedEvent},
        {"event-fight-report", evScnEventFightReport},
        {"note-values", evScnNoteValues},
    });
    return [memory] { return memory->picked.lock(); };
}
