#include "universe/ShipsScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "assets/DBs.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/GatesInfo.h"
#include "system/Save/Save.h"
#include "engine/Log.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/events/Bus.h"
#include "objects/CargoBox.h"
#include "data/NPCType.h"
#include "objects/ui/StarMarker.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "objects/Stations/Gates.h"
#include "base/GameGlobals.h"
#include "base/screen.h"
#include "system/Save/SettingsData.h"
#include "system/Save/SettingsSave.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "data/GoodsType.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/MissionTaskType.h"
#include "system/StickControl.h"
#include "system/Fitting/Modules.h"
#include "universe/GalaxyMap.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "objects/Stations/StationBase.h"
#include "data/RealStar.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

using engine::ScenarioHooks;

namespace {

// Why no jump can reach the named system, or "" when the galaxy map draws its
// star: a name missing from the star database, or a star the map leaves out
// (near Sol it draws only stars within 7 ly of the galactic plane).
std::string unreachableByName(const std::string& name) {
    const std::shared_ptr<RealStar> star = DBs::GetSystem(name);
    if (!star) return "no star " + name + " in the star database";
    GalaxyStars* stars = GalaxyStars::_instance;
    if (!stars) return "";
    for (const auto& drawn : stars->GetRealStars(std::floor(star->x_pixel), std::floor(star->y_pixel)))
        if (drawn == star) return "";
    return name + " is not drawn on the galaxy map (near Sol only stars within 7 ly of the galactic plane are)";
}

// How the last spawned pirate ended: its SHIP_DESTROYED heard, and whether
// the player's fire had a part in it (its bounty goes to the player).
struct ShipsScnPirateEnd {
    bool destroyed = false;
    bool byPlayer = false;
};

// What the steps of one scenario run remember between them.
struct ShipsScnMemory {
    std::weak_ptr<Ship> pirate;   // the pirate the last spawn-pirate made
    ShipsScnPirateEnd end;
};

ShipsManager* shipsScnManager() {
    Universe* u = Universe::getInstance();
    return u ? u->shipsManager : nullptr;
}

std::optional<double> shipsScnCount(const NPCType* kind) {
    ShipsManager* m = shipsScnManager();
    if (!m) return std::nullopt;
    double n = 0;
    for (const auto& s : m->shipsNPC)
        if (s && !s->killMe && (!kind || s->behaivor == kind)) n += 1;
    return n;
}

}  // namespace

namespace {

// 1 once the spawned pirate was destroyed (not merely gone from the system).
std::optional<double> shipsScnPirateDestroyed(ShipsScnMemory& memory) {
    return std::optional<double>(memory.end.destroyed ? 1 : 0);
}

// 1 when the player's weapons had a part in destroying it.
std::optional<double> shipsScnPirateDestroyedByPlayer(ShipsScnMemory& memory) {
    const auto& end = memory.end;
    return std::optional<double>(end.destroyed && end.byPlayer ? 1 : 0);
}

std::optional<double> shipsScnNpcPolice() { return shipsScnCount(&NPCType::LawForces); }

std::optional<double> shipsScnNpcPirates() { return shipsScnCount(&NPCType::Pirate); }

std::optional<double> shipsScnNpcLive() { return shipsScnCount(nullptr); }

std::optional<double> shipsScnNpcTraffic() {
    auto a = shipsScnCount(&NPCType::Trader), b = shipsScnCount(&NPCType::TraderNoWeapons),
         c = shipsScnCount(&NPCType::Miner), d = shipsScnCount(&NPCType::Explorer);
    if (!a) return std::nullopt;
    return *a + *b + *c + *d;
}

// 1 while the spawned pirate flies, 0 once it is gone.
std::optional<double> shipsScnPirateAlive(ShipsScnMemory& memory) {
    auto p = memory.pirate.lock();
    return p && !p->killMe ? 1.0 : 0.0;
}

std::optional<double> shipsScnPirateHull(ShipsScnMemory& memory) {
    auto p = memory.pirate.lock();
    if (!p || !p->info) return std::nullopt;
    return p->info->Hull();
}

std::optional<double> shipsScnPirateShield(ShipsScnMemory& memory) {
    auto p = memory.pirate.lock();
    if (!p || !p->info) return std::nullopt;
    return p->info->Shield();
}

// Distance from the player's ship to the spawned pirate.
std::optional<double> shipsScnPirateDistance(ShipsScnMemory& memory) {
    auto p = memory.pirate.lock();
    Ship* me = ShipsManager::player_ship.get();
    if (!p || !me) return std::nullopt;
    return std::hypot(p->x() - me->x(), p->y() - me->y());
}

std::optional<double> shipsScnPirateRendered(ShipsScnMemory& memory) {
    auto p = memory.pirate.lock();
    if (!p) return std::nullopt;
    return p->rendered ? 1.0 : 0.0;
}

std::optional<double> shipsScnPlayerShotAgo() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return std::nullopt;
    return ShipsManager::currentTime - p->lastShootTime;
}

std::optional<double> shipsScnPlayerWeaponPower() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->modules) return std::nullopt;
    return p->modules->powerWep;
}

std::optional<double> shipsScnPlayerWeaponsOn() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->modules || !p->info) return std::nullopt;
    double n = 0;
    for (const auto& g : p->info->weaponIDs())
        for (uint32_t i : g)
            if (p->modules->isOnModule(static_cast<int32_t>(i))) n += 1;
    return n;
}

std::optional<double> shipsScnPlayerValidTarget() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return std::nullopt;
    return p->validShipTarget ? 1.0 : 0.0;
}

std::optional<double> shipsScnDialogsOpen() { return std::optional<double>(DialogManager::dialogCount); }

std::optional<double> shipsScnCargoBoxes() {
    Universe* u = Universe::getInstance();
    if (!u || !u->particalManager) return std::nullopt;
    double n = 0;
    for (const auto& o : u->particalManager->obj)
        if (o && !o->killMe && dynamic_cast<CargoBox*>(o.get())) n += 1;
    return n;
}

std::optional<double> shipsScnPlayerSpeed() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return std::nullopt;
    return std::hypot(p->speedX, p->speedY);
}

// Light seconds between two objects of the system, at the system's scale.
double shipsScnLs(const GameObject& a, const GameObject& b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y()) / (screen::systemScale > 0 ? screen::systemScale : 1);
}

// station_distance: Ls from the player's ship to the nearest station of the system.
std::optional<double> shipsScnStationDistance() {
    Ship* p = ShipsManager::player_ship.get();
    Universe* u = Universe::getInstance();
    if (!p || !u || !u->stationsManager || u->stationsManager->stations.empty()) return std::nullopt;
    double best = -1;
    for (const auto& st : u->stationsManager->stations) {
        if (!st) continue;
        const double d = shipsScnLs(*p, *st);
        if (best < 0 || d < best) best = d;
    }
    if (best < 0) return std::nullopt;
    return best;
}

// star_distance: units from the player's ship to the system's star (the world's origin).
std::optional<double> shipsScnStarDistance() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return std::nullopt;
    return std::hypot(p->x(), p->y());
}

std::optional<double> shipsScnPlayerHull() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->info) return std::nullopt;
    return p->info->Hull();
}

// player_heat: the flown ship's temperature (the HUD's Heat line).
std::optional<double> shipsScnPlayerHeat() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->info) return std::nullopt;
    return p->info->Temperature;
}

std::optional<double> shipsScnWarpOut() { return std::optional<double>(ShipsManager::warpOut ? 1 : 0); }

std::optional<double> shipsScnWarpIn() { return std::optional<double>(ShipsManager::warpIn ? 1 : 0); }

std::optional<double> shipsScnRoutePoints() {
    ShipsManager* m = shipsScnManager();
    if (!m) return std::nullopt;
    return static_cast<double>(m->route.size());
}

std::optional<double> shipsScnEscorts() { return std::optional<double>(FleetManager::fleet.size()); }

// The longest wait, in fleet ticks (about a second each), before an escort still away arrives.
std::optional<double> shipsScnEscortsAway() {
    double n = 0;
    for (const auto& f : FleetManager::fleet)
        if (f && f->awayFromPlayer > n) n = f->awayFromPlayer;
    return std::optional<double>(n);
}

// The shortest jump range of the hired escorts, light years.
std::optional<double> shipsScnEscortsJumpRange() {
    std::optional<double> n;
    for (const auto& f : FleetManager::fleet)
        if (f && (!n || f->maxJump < *n)) n = f->maxJump;
    return n;
}

// The length of the route's first jump, light years.
std::optional<double> shipsScnRouteJump() {
    ShipsManager* m = shipsScnManager();
    if (!m || m->route.size() < 2 || !m->route[0] || !m->route[1]) return std::nullopt;
    const double dx = m->route[1]->secXf - m->route[0]->secXf, dy = m->route[1]->secYf - m->route[0]->secYf;
    return std::hypot(dx, dy) * GalaxyMap::yearsInPixel;
}

// The player ship's jump range on a full tank, light years.
std::optional<double> shipsScnPlayerJumpRange() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->info) return std::nullopt;
    return p->info->JumpMaxFullFuel;
}

// Escorts flying in this system with the player.
std::optional<double> shipsScnEscortsLive() {
    double n = 0;
    for (const auto& f : FleetManager::fleet)
        if (f)
            if (auto s = f->shipLink.lock(); s && !s->killMe) n += 1;
    return n;
}

// escort_distance: light seconds from the player's ship to the farthest escort flying with it.
std::optional<double> shipsScnEscortDistance() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return std::nullopt;
    std::optional<double> far;
    for (const auto& f : FleetManager::fleet) {
        auto s = f ? f->shipLink.lock() : nullptr;
        if (!s || s->killMe) continue;
        const double d = shipsScnLs(*s, *p);
        if (!far || d > *far) far = d;
    }
    return far;
}

// target_pirate: 1 while the player's target is the pirate the last spawn-pirate made.
std::optional<double> shipsScnTargetPirate(ShipsScnMemory& memory) {
    Ship* p = ShipsManager::player_ship.get();
    auto pirate = memory.pirate.lock();
    return p && pirate && p->target() == pirate.get() ? 1.0 : 0.0;
}

// target_escort: 1 while the player's target is one of the player's escorts.
std::optional<double> shipsScnTargetEscort() {
    Ship* p = ShipsManager::player_ship.get();
    GameObject* target = p ? p->target() : nullptr;
    if (!target) return 0.0;
    for (const auto& f : FleetManager::fleet)
        if (f && f->shipLink.lock().get() == target) return 1.0;
    return 0.0;
}

// auto-answer on|off: the settings page's switch for the ship answering its
// first attacker by itself.
std::string shipsScnAutoAnswer(const std::vector<std::string>& args) {
    if (args.empty() || (args[0] != "on" && args[0] != "off")) return "auto-answer takes on or off";
    if (!GameGlobals::save_settings) return "no settings";
    GameGlobals::save_settings->_settings.gameplay_autoAttackAnswer = args[0] == "on";
    return "";
}

// spawn-pirate [TYPE] [HULL SHARE] [DISTANCE]: a hostile ship by order, a little ahead of the player, with cargo to drop.
std::string shipsScnSpawnPirate(ShipsScnMemory& memory, const std::vector<std::string>& args) {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return "no player ship";
    auto task = std::make_shared<MissionTask>();
    task->TaskType = &MissionTaskType::SpawnPirate;
    task->shipName = "Scripted pirate";
    task->shipType = args.size() > 0 ? ShipType::GetTypeByName(args[0]) : ShipType::WASP;
    if (!task->shipType) return "unknown ship type " + args[0];
    task->shipBehavior = &NPCType::Pirate;
    task->shipLevel = &ShipLevel::Level1;
    task->shipHull = args.size() > 1 ? std::stod(args[1]) : 1;
    task->cargoType = GoodsType::Water;
    task->cargoAmount = 5;
    const double bow = p->rotation() + p->rotationBase;
    const double ahead = args.size() > 2 ? std::stod(args[2]) : 150;
    task->straightX = p->x() + std::cos(bow) * ahead;
    task->straightY = p->y() + std::sin(bow) * ahead;
    task->linkRequest = true;
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, task);
    if (task->link.empty() || !task->link.front()) return "the pirate was not spawned";
    memory.pirate = task->link.front();
    memory.end = {};
    // It came for the player, battered: its shields are down to the same share as its hull.
    Ship& pirate = *task->link.front();
    pirate.setTarget(p);
    pirate.AttackMode = true;
    if (pirate.info) pirate.info->Shield(pirate.info->ShieldMax * task->shipHull);
    return "";
}

// attack [auto]: the player targets the spawned pirate, weapons on, attack held;
// with "auto" the ship also flies itself at the target (the autopilot).
std::string shipsScnAttack(ShipsScnMemory& memory, const std::vector<std::string>& args) {
    Ship* p = ShipsManager::player_ship.get();
    auto target = memory.pirate.lock();
    if (!p) return "no player ship";
    if (!target) return "no pirate";
    ShipsScenarioSteps::attack(*p, *target, !args.empty() && args[0] == "auto");
    return "";
}

std::string shipsScnCeaseFire(const std::vector<std::string>&) {
    if (ShipsManager* m = shipsScnManager()) m->controls().fire = false;
    if (Ship* p = ShipsManager::player_ship.get()) {
        p->AttackMode = false;
        p->behaivor = &NPCType::Player;
    }
    return "";
}

// fight-report: one log line on the fight (target, range, pirate hull and shield).
std::string shipsScnFightReport(ShipsScnMemory& memory, const std::vector<std::string>&) {
    Ship* p = ShipsManager::player_ship.get();
    auto pirate = memory.pirate.lock();
    std::ostringstream o;
    o << "fight:";
    if (p) {
        o << " playerTarget=" << (p->target() == pirate.get() && pirate ? "pirate" : (p->target() ? "other" : "none"))
          << " valid=" << p->validShipTarget << " attack=" << p->AttackMode << " speed=" << p->speed
          << " rot=" << p->rotation() + p->rotationBase << " shotAgo=" << ShipsManager::currentTime - p->lastShootTime;
        if (p->info) o << " weaponDist=" << p->info->weaponDist << " weaponAngle=" << p->info->weaponAngle;
        if (p->modules) o << " powerWep=" << p->modules->powerWep;
        if (p->info) o << " fuel=" << p->info->Fuel() << " fuelJump=" << p->info->FuelJump;
    }
    if (pirate) {
        o << " pirate killMe=" << pirate->killMe << " rendered=" << pirate->rendered
          << " target=" << (pirate->target() == p ? "player" : (pirate->target() ? pirate->target()->Name : "none"))
          << " attack=" << pirate->AttackMode << " speed=" << pirate->speed
          << " aimErr=" << pirate->lastFrame().aimAngleError << " turning=" << pirate->rotateBeforeAttack
          << " shotAgo=" << ShipsManager::currentTime - pirate->lastShootTime << " afk=" << pirate->AFKTime;
        if (pirate->info) o << " hull=" << pirate->info->Hull() << " shield=" << pirate->info->Shield();
        if (p) o << " dist=" << std::hypot(pirate->x() - p->x(), pirate->y() - p->y());
    } else {
        o << " pirate gone";
    }
    o << " dialogs=" << DialogManager::dialogCount << " warpOut=" << ShipsManager::warpOut
      << " warpIn=" << ShipsManager::warpIn;
    if (ShipsManager* m = shipsScnManager())
        o << " warpPrepare=" << m->warpPrepareTime << "/" << m->warpPrepareTimeTarget;
    engine::Log::info(o.str());
    return "";
}

// brake on|off: the player's manual brake.
std::string shipsScnBrake(const std::vector<std::string>& args) {
    ShipsManager* m = shipsScnManager();
    if (!m) return "no ships manager";
    m->controls().brake = args.empty() || args[0] != "off";
    return "";
}

// ship-at-rest: the player's ship stands still where it is, as after a
// braking the scenario leaves out (a new game's ship drifts out of its
// station for some 1,500 frames before the brake brings it to rest).
std::string shipsScnShipAtRest(const std::vector<std::string>&) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship) return "no player ship";
    ship->speedX = ship->speedY = ship->speed = 0;
    ship->LeftEngineOn = ship->RightEngineOn = false;
    return "";
}

// player-hull SHARE: the player's hull at that share of its most, as a
// hard fight leaves it (below a third the life support runs on its reserve).
std::string shipsScnSetPlayerHull(const std::vector<std::string>& args) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship || !ship->info || args.empty()) return "player-hull needs a share and a player ship";
    ship->info->Hull(ship->info->HullMax * std::stod(args[0]));
    return "";
}

// engines L R (0/1): the player's turn inputs, as the left and right keys.
std::string shipsScnEngines(const std::vector<std::string>& args) {
    if (args.size() < 2) return "engines takes two flags";
    ShipsManager* m = shipsScnManager();
    if (!m) return "no ships manager";
    m->controls().turnLeft = args[0] == "1";
    m->controls().turnRight = args[1] == "1";
    return "";
}

// set-route: a two-point route from the current system to the nearest star found.
std::string shipsScnSetRoute(const std::vector<std::string>&) {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map || !map->PointCurrent) return "no galaxy map position";
    const auto current = map->PointCurrent;
    // The nearest star on the map, the way a player picks a first jump
    // within the ship's range.
    std::shared_ptr<RoutePoint> next;
    const StarMarker* here = nullptr;
    for (const auto& m : map->markersStars)
        if (m && m->StarName == current->name) here = m.get();
    if (here) {
        std::vector<std::pair<double, std::shared_ptr<StarMarker>>> near;
        for (const auto& m : map->markersStars)
            if (m && m.get() != here)
                near.emplace_back(std::hypot(m->x() - here->x(), m->y() - here->y()), m);
        std::sort(near.begin(), near.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
        double bestD2 = 0;
        for (size_t i = 0; i < near.size() && i < 8; ++i) {
            map->MoveToPoint(near[i].second->x(), near[i].second->y());
            const auto& sel = map->PointSelected;
            if (!sel || sel->name == current->name || !sel->star) continue;
            const double dx = sel->secXf - current->secXf, dy = sel->secYf - current->secYf;
            if (!next || dx * dx + dy * dy < bestD2) {
                next = sel;
                bestD2 = dx * dx + dy * dy;
            }
        }
    }
    if (!next) return "no other star near the current system";
    map->route = {current, next};
    ROUTE_Data data({current.get(), next.get()});
    engine::Bus::get().dispatchEventWith(Events::ROUTE_CHANGED, true, std::make_shared<ROUTE_Data>(data));
    return "";
}

// warp: the jump request (as the HUD's warp action).
std::string shipsScnWarp(const std::vector<std::string>&) {
    if (!ShipsManager::player_ship) return "no player ship";
    ShipsManager::jumpOut = true;
    return "";
}

// gate-jump NAME...: the player's ship passes a jump gate to the named system and enters it at
// once, with the notices of a warp's end (the gate's own jump; a long flight by the warp drive is
// played where the story waits for the warp itself).
std::string shipsScnGateJump(const std::vector<std::string>& args) {
    auto player = ShipsManager::player_ship;
    if (!player) return "no player ship";
    std::string name;
    for (const auto& a : args) name += (name.empty() ? "" : " ") + a;
    if (name.empty()) return "gate-jump needs a system's name";
    if (std::string why = unreachableByName(name); !why.empty()) return why;
    GalaxyMap* map = GalaxyMap::_instance;
    // The gate asks what the stations manager's own gates ask.
    Universe* world = Universe::getInstance();
    const Gates::JumpHooks* hooks =
        world && world->stationsManager ? &world->stationsManager->gateHooks() : nullptr;
    auto gate = std::make_shared<Gates>(map && map->PointCurrent ? map->PointCurrent->name : std::string(), hooks);
    gate->SetState(true, true, name);
    if (!gate->Jump(*player)) return "no gate leads to " + name;
    if (!map || !map->PointCurrent || map->PointCurrent->name != name) return "the jump did not reach " + name;
    return "";
}

// gate-record NAME | NAME: the game in play holds a jump gate between the two
// systems, broken at both ends, as a gate record of its save (the stations
// manager builds it on the next entry into either system).
std::string shipsScnGateRecord(const std::vector<std::string>& args) {
    std::string names[2];
    int side = 0;
    for (const auto& a : args) {
        if (a == "|") {
            ++side;
            continue;
        }
        if (side > 1) break;
        names[side] += (names[side].empty() ? "" : " ") + a;
    }
    if (side != 1 || names[0].empty() || names[1].empty()) return "gate-record needs NAME | NAME";
    for (const auto& n : names)
        if (!DBs::GetSystem(n)) return "no star " + n + " in the star database";
    if (!Save::current || !Save::current->_extra2) return "no game in play";
    Save::current->_extra2->GatesData.push_back(GatesInfo{names[0], names[1], false, false});
    Save::current->_extra2->SaveGatesData();
    return "";
}

// hire-escort [SEED]: an escort pilot joins and flies in beside the player.
std::string shipsScnHireEscort(const std::vector<std::string>& args) {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return "no player ship";
    const uint32_t seed = args.empty() ? 1234u : static_cast<uint32_t>(std::stoul(args[0]));
    auto f = Fleet::GetPilot(seed);
    if (!f) return "no pilot";
    FleetManager::fleet.push_back(f);
    // Spawn points are in system units, as the bar's hire and the fleet's own arrival give them.
    FleetManager::SpawnFleet(f, p->x() / screen::systemScale + 3, p->y() / screen::systemScale + 3, p->rotation(),
                             p->speedX, p->speedY, false);
    if (!f->shipLink.lock()) return "the escort was not spawned";
    return "";
}

} // namespace

void ShipsScenarioSteps::install() {
    auto memory = std::make_shared<ShipsScnMemory>();
    static const int listenerTag = 0;
    engine::Bus::get().removeEventListener(Events::SHIP_DESTROYED, &listenerTag);
    engine::Bus::get().addEventListener(Events::SHIP_DESTROYED, &listenerTag, [memory](engine::Event& e) {
        const auto* s = e.dataAs<std::shared_ptr<Ship>>();
        auto pirate = memory->pirate.lock();
        if (!s || !*s || !pirate || s->get() != pirate.get()) return;
        memory->end.destroyed = true;
        memory->end.byPlayer = (*s)->bountyForPlayer;
    });
    ScenarioHooks::addProbes({
        {"npc_police", shipsScnNpcPolice},
        {"npc_pirates", shipsScnNpcPirates},
        {"npc_live", shipsScnNpcLive},
        {"npc_traffic", shipsScnNpcTraffic},
        {"player_shot_ago", shipsScnPlayerShotAgo},
        {"player_weapon_power", shipsScnPlayerWeaponPower},
        {"player_weapons_on", shipsScnPlayerWeaponsOn},
        {"player_valid_target", shipsScnPlayerValidTarget},
        {"dialogs_open", shipsScnDialogsOpen},
        {"cargo_boxes", shipsScnCargoBoxes},
        {"player_speed", shipsScnPlayerSpeed},
        {"station_distance", shipsScnStationDistance},
        {"star_distance", shipsScnStarDistance},
        {"player_hull", shipsScnPlayerHull},
        {"player_heat", shipsScnPlayerHeat},
        {"warp_out", shipsScnWarpOut},
        {"warp_in", shipsScnWarpIn},
        {"route_points", shipsScnRoutePoints},
        {"escorts", shipsScnEscorts},
        {"escorts_away", shipsScnEscortsAway},
        {"escorts_jump_range", shipsScnEscortsJumpRange},
        {"route_jump", shipsScnRouteJump},
        {"player_jump_range", shipsScnPlayerJumpRange},
        {"escorts_live", shipsScnEscortsLive},
        {"escort_distance", shipsScnEscortDistance},
        {"target_escort", shipsScnTargetEscort},
    });
    ScenarioHooks::addProbes(memory, {
        {"pirate_destroyed", shipsScnPirateDestroyed},
        {"pirate_destroyed_by_player", shipsScnPirateDestroyedByPlayer},
        {"pirate_alive", shipsScnPirateAlive},
        {"pirate_hull", shipsScnPirateHull},
        {"pirate_shield", shipsScnPirateShield},
        {"pirate_distance", shipsScnPirateDistance},
        {"pirate_rendered", shipsScnPirateRendered},
        {"target_pirate", shipsScnTargetPirate},
    });
    ScenarioHooks::addActions({
        {"cease-fire", shipsScnCeaseFire},
        {"brake", shipsScnBrake},
        {"ship-at-rest", shipsScnShipAtRest},
        {"player-hull", shipsScnSetPlayerHull},
        {"engines", shipsScnEngines},
        {"set-route", shipsScnSetRoute},
        {"warp", shipsScnWarp},
        {"gate-jump", shipsScnGateJump},
        {"gate-record", shipsScnGateRecord},
        {"hire-escort", shipsScnHireEscort},
        {"auto-answer", shipsScnAutoAnswer},
    });
    ScenarioHooks::addActions(memory, {
        {"spawn-pirate", shipsScnSpawnPirate},
        {"attack", shipsScnAttack},
        {"fight-report", shipsScnFightReport},
    });
}

void ShipsScenarioSteps::openFire(Ship& player, Ship& target, const std::vector<std::string>& args) {
    if (!args.empty() && target.info) {
        const double share = std::stod(args[0]);
        target.info->Hull(target.info->HullMax * share);
        target.info->Shield(target.info->ShieldMax * share);
    }
    attack(player, target, false);
}

void ShipsScenarioSteps::attack(Ship& player, Ship& target, bool autopilot) {
    player.setTarget(&target);
    player.AttackMode = true;
    if (player.modules) player.modules->TurnOnOffWeapons(true);
    if (ShipsManager* m = shipsScnManager()) m->controls().fire = true;
    ShipsManager::needCheckValid = true;
    if (autopilot) player.behaivor = &NPCType::Ally;
}
