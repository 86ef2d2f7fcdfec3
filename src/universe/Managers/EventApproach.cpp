/*
 * Brings system events to life as the player nears their markers. SHIP_PositionChanged measures
 * the distance to each marker: inside 100 scaled units SpawnPass creates the ships or wreck, and
 * inside 20 DialogPass opens the dialog or ends the event, both only while the player is slow.
 * Ships are requested by sending a MissionTask over the bus and reading them back from its `link`,
 * then kept on the event as weak links. The flags spawned, dialog_active, declined and ended carry
 * the state from one call to the next. The codes written into the options here are the ones
 * EventAnswers acts on.
 */
#include "universe/Managers/EventApproach.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/MathConstants.h"
#include "engine/events/Bus.h"
#include "data/DamageType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "data/ShipSlaveAction.h"
#include "system/ShipType.h"
#include "objects/ui/EventPoint.h"
#include "base/screen.h"
#include "base/GameGlobals.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/MissionTask.h"
#include "system/Missions/MissionTaskType.h"
#include "system/NameGenerator.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/Save/Module.h"
#include "data/ArrowTarget.h"
#include "data/ButtonNames.h"
#include "data/CharacterType.h"
#include "universe/Managers/EventManagerFace.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/ManagersWorld.h"

namespace {

using ET = StarSystemEventType;
using Ships = std::vector<std::shared_ptr<Ship>>;

double apScale() { return screen::systemScale; }

// Stamped on events as activatedTime. Without a save or its progress data it is 0.
double apPlayTime() {
    const Save* s = Save::current.get();
    return s && s->_progress ? s->_progress->timeSpentInGame : 0;
}

// The event keeps weak links so that it does not hold a destroyed ship in memory. Readers must
// therefore expect a null from StarSystemEvent::At and test for it.
StarSystemEvent::ShipList apWeak(const Ships& ships) {
    std::vector<std::weak_ptr<Ship>> out;
    out.reserve(ships.size());
    for (const auto& s : ships) out.push_back(s);
    return out;
}

// Gets an owning pointer from a bare one through the ship's own weak link. The result is null when
// `s` is null or nothing owns the ship any more.
std::shared_ptr<Ship> apShared(Ship* s) {
    if (!s) return nullptr;
    auto w = s->weakSelf();
    return w.lock();
}

ParticalsManager* apParticles() {
    ManagersWorld* u = ManagersWorld::_world;
    return u ? u->particalManager : nullptr;
}

// The same three tests as anGone in EventAnswers, so the dialog and its answer agree on when a
// ship no longer counts.
bool apGone(const Ship* s) { return !s || s->killMe || !s->info; }

// The player's current target is one of the list.
bool apTargets(const Ship& player, const StarSystemEvent::ShipList& list) {
    const GameObject* t = player.target();
    // Needed because a list entry can be null: without this exit, a player with no target would
    // match such an entry and count as having attacked.
    if (!t) return false;
    for (size_t k = 0; k < StarSystemEvent::Size(list); ++k)
        if (StarSystemEvent::At(list, k) == t) return true;
    return false;
}

// The provoked band: each live ship in turn becomes the player's target, is hit and released.
void apReleaseProvoked(Ship& player, const StarSystemEvent::ShipList& list, const NPCType* behaviour) {
    for (size_t k = 0; k < StarSystemEvent::Size(list); ++k) {
        Ship* s = StarSystemEvent::At(list, k);
        // Gone ships are passed over so that the player is not aimed at one and the hit does not
        // land on it.
        if (apGone(s)) continue;
        player.setTarget(s);
        // A null `behaviour` keeps the one the ship has. When given, it is set before the hit, so
        // the ship already has its new role when it is damaged.
        if (behaviour) s->behaivor = behaviour;
        s->AddDamage(2, &DamageType::Kinetic, &player, 0);
        s->Freeze = false;
    }
}

// Both sides of a fight target and hit each other; the marker follows `follow`.
void apStartFight(Ship& a, Ship& b) {
    a.AttackMode = true;
    b.AttackMode = true;
    a.setTarget(&b);
    b.setTarget(&a);
    b.AddDamage(2, &DamageType::Kinetic, &a, 0);
    a.AddDamage(2, &DamageType::Kinetic, &b, 0);
}

// SHIP_PositionChanged measures from the marker's own x and y, so a marker that moves with a ship
// moves the dialog range with it. Nothing happens when the marker or the ship is null.
void apFollow(StarSystemEvent& ev, Ship* s) {
    if (ev.point && s) ev.point->FollowObject(apShared(s));
}

// ------------------------------------------------------------------ spawn blocks

void apSpawnBand(StarSystemEvent& ev, const ShipLevel* level, bool unusedDraw, const char* notice) {
    // The request starts at 0, 0 and gets the marker's position below. The task must be complete
    // before Spawn, which sends it at once. ev.point is used untested here and in the other spawn
    // blocks, because SpawnPass returns early without it.
    auto task = EventApproach::Request(0, 0);
    task->shipType = ev.shipPirate;
    task->charType = ev.Pirate_char;
    task->shipBehavior = &NPCType::Enemy;
    task->shipLevel = level;
    task->shipName = ev.namePirate;
    task->supportShips = ev.shipPirateSupport;
    if (unusedDraw) Rndm::integer(100);
    task->straightX = ev.point->x();
    task->straightY = ev.point->y();
    const Ships ships = EventApproach::Spawn(task);
    ev.pirateLink = apWeak(ships);
    // The band is held still and without targets until the player answers or provokes it;
    // anStandDown and apReleaseProvoked lift the freeze again.
    EventApproach::Freeze(ships);
    ev.activatedTime = apPlayTime();
    EventApproach::Notice(notice);
}

void apSpawnArena(EventManagerFace& m, StarSystemEvent& ev) {
    const SettingsSave* settings = GameGlobals::save_settings.get();
    const bool mods = (settings && (settings->_mods.isStoryOn || settings->_mods.isStarsOn)) || GameGlobals::StarModsUsed ||
                      GameGlobals::QuestModsUsed;
    // With mods in use the arena is refused before a ship is made. Setting `ended` matters here:
    // SHIP_PositionChanged tests it again right after the spawn, so no dialog follows for the
    // empty arena.
    if (mods) {
        EventApproach::ShowLines({EventApproach::Line(&CharacterType::Assistant, "", EventApproach::Text("Arena_NoMods"), 3)});
        ev.ended = true;
        m.RemoveMarker(ev);
        return;
    }
    Ships opponents;
    const std::string stem = EventApproach::Text("Arena_Enemy");
    for (size_t b = 0; b < ev.bots.size(); ++b) {
        const ArenaBot& bot = ev.bots[b];
        // A positive seed restarts the generator for this bot, so the draws that follow depend on
        // the bot and not on what was drawn earlier. With a seed of zero or less the running
        // sequence simply goes on.
        if (bot.seed > 0) {
            Rndm::seed(bot.seed);
            Rndm::reset();
        }
        auto task = EventApproach::Request(ev.point->x(), ev.point->y());
        task->shipType = bot.ship;
        task->seed = bot.seed;
        task->charType = &CharacterType::None;
        // The opponents wait as Trader. They become Enemy only when the player accepts the battle
        // or targets one of them early.
        task->shipBehavior = &NPCType::Trader;
        task->shipLevel = bot.level;
        // Numbered from 1 for the player, while the index starts at 0.
        task->shipName = stem + " " + std::to_string(b + 1);
        const Ships made = EventApproach::Spawn(task);
        opponents.insert(opponents.end(), made.begin(), made.end());
    }
    // One draw sets the spread for the whole group, then each ship is shifted by its own amount
    // within it. A draw of 20 at a scale of 1.5 gives 30, so a ship moves by up to 30 along each
    // axis and the opponents do not sit on one spot.
    const int32_t spread = engine::toInt32(Rndm::integer(35) * apScale());
    for (const auto& s : opponents) {
        if (!s) continue;
        s->Freeze = true;
        s->targetObject.reset();
        s->AttackMode = false;
        const double dx = Rndm::integer(-spread, spread);
        const double dy = Rndm::integer(-spread, spread);
        s->setPosition(s->x() + dx, s->y() + dy);
    }
    ev.pirateLink = apWeak(opponents);
    ev.activatedTime = apPlayTime();
}

// Spawns one ship on the marker and disables it, for both the fuel and the repair request.
// Whatever is set on it here must be undone in EventAnswers::Stranded, or the helped ship stays
// disabled.
void apSpawnStranded(StarSystemEvent& ev) {
    const bool repair = ev.type == &ET::NPCRepair;
    auto task = EventApproach::Request(ev.point->x(), ev.point->y());
    task->shipType = ev.shipNPC;
    task->shipBehavior = &NPCType::Trader;
    task->shipLevel = &ShipLevel::Level3;
    task->shipName = ev.nameNPC;
    task->charType = ev.NPC_char;
    const Ships ships = EventApproach::Spawn(task);
    ev.npcLink = apWeak(ships);
    for (const auto& s : ships) {
        if (!s) continue;
        // The large idle time and the module at index 1 with no integrity belong together.
        // CheckModules runs after the change so that the loss takes effect.
        s->AFKTime = 10000000;
        if (s->modules) {
            if (Module* power = s->modules->at(1)) power->integrity = 0;
            s->modules->CheckModules();
        }
        // Only the repair request damages the hull: a HullMax of 800 leaves 80. The answer sets it
        // back to HullMax.
        if (repair && s->info) s->info->Hull(s->info->HullMax * 0.1);
    }
    ev.activatedTime = apPlayTime();
    EventApproach::Notice(repair ? ButtonNames::BUTTON_EVENT_SPAWN_REPAIR : ButtonNames::BUTTON_EVENT_SPAWN_REFUEL);
}

// Creates no ships, only cargo around the marker and the wreck on it, so the event's ship lists
// are not filled. The particle manager may be null; the draws are still made then, but nothing is
// placed.
void apSpawnWreck(StarSystemEvent& ev) {
    ParticalsManager* pm = apParticles();
    const double cx = ev.point->x(), cy = ev.point->y();
    // Draws a new spot for each item, up to 150 from the marker along each axis, so that the items
    // do not pile up.
    auto drop = [&](double& x, double& y) {
        x = cx + Rndm::integer(-150, 150);
        y = cy + Rndm::integer(-150, 150);
    };
    double x = 0, y = 0;
    if (ev.place == &StarSystemEventPlace::DeepSpace || ev.place == &StarSystemEventPlace::NearSpace) {
        const int32_t n = Rndm::integer(1, 2);
        // The range decides which pods can turn up. Near space can pass both thresholds: 0 gives
        // the rare pod, 17 the pirate pod, 19 the rare pirate pod and 8 the plain one. With a
        // range of 5, the tests for 15 and 18 are out of reach, which leaves the rare and the
        // plain pod.
        const int32_t range = ev.place == &StarSystemEventPlace::NearSpace ? 20 : 5;
        for (int32_t k = 0; k < n; ++k) {
            const int32_t r = Rndm::integer(0, range);
            const GoodsType* pod = r == 0 ? GoodsType::EscapePodRare
                                 : r > 18 ? GoodsType::EscapePodRarePirate
                                 : r > 15 ? GoodsType::EscapePodPirate
                                          : GoodsType::EscapePod;
            drop(x, y);
            if (pm) pm->AddCargoBox(nullptr, x, y, pod->_typeName, 1);
        }
    } else {
        const int32_t n = Rndm::integer(3, 7);
        // One draw picks the goods list for the whole wreck, so its boxes are of one kind. For
        // instance, 0.5 fails the tests for 0.2 and 0.4, passes the one for 0.6 and gives weapons.
        const double f = Rndm::Float(0, 1);
        const auto& goods = f < 0.2 ? GoodsType::enumMinerals()
                          : f < 0.4 ? GoodsType::enumNonLegal()
                          : f < 0.6 ? GoodsType::enumWeapons()
                          : f < 0.8 ? GoodsType::enumFood()
                                    : GoodsType::enumTechnology();
        for (int32_t k = 0; k < n; ++k) {
            drop(x, y);
            const int32_t gi = Rndm::integer(0, static_cast<double>(goods.size()));
            const int32_t amount = Rndm::integer(1, 5);
            // The upper bound of the draw is the list's size, which is one past the last index, so
            // the index is tested before use. An empty list also ends here, and no box is dropped.
            if (pm && gi >= 0 && static_cast<size_t>(gi) < goods.size() && goods[static_cast<size_t>(gi)])
                pm->AddCargoBox(nullptr, x, y, goods[static_cast<size_t>(gi)]->_typeName, amount);
        }
        for (const CraftMaterial* mat : CraftMaterial::fromShipWreck) {
            drop(x, y);
            if (pm && mat) pm->AddMaterialCargo(nullptr, x, y, mat->_typeName, 1);
        }
    }
    if (pm) pm->AddShipwreck(cx, cy);
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_SPAWN_WRECK);
}

// The angler mother 150 units from the marker in a seeded direction.
Ships apSpawnAngler(StarSystemEvent& ev, const std::string& name) {
    // Shared by the angler fights and the bug hunt, which change behaviour and targets afterwards
    // if they need to. An angle of 0 puts the mother at x + 150 on the marker's own y.
    auto task = EventApproach::Request(0, 0);
    task->shipType = ShipType::ANGLER_MOTHER;
    task->shipName = name;
    task->charType = ev.Pirate_char;
    task->shipBehavior = &NPCType::Angler;
    task->shipLevel = &ShipLevel::Level1;
    const double a = Rndm::Float(0, (2 * kPi));
    task->straightX = ev.point->x() + 150 * std::cos(a);
    task->straightY = ev.point->y() + 150 * std::sin(a);
    return EventApproach::Spawn(task);
}

// Puts the victim on the marker and the attacker 150 units away. The attacker goes into pirateLink
// even when it is an angler, so the dialog and answer code reads both kinds of fight the same way.
void apSpawnVersus(StarSystemEvent& ev) {
    const bool angler = ev.type == &ET::AnglerVsNPC;
    Ships attacker;
    if (angler) {
        attacker = apSpawnAngler(ev, EventApproach::Text("ShipTypeMother"));
    } else {
        auto task = EventApproach::Request(0, 0);
        task->shipType = ev.shipPirate;
        task->shipName = ev.namePirate;
        task->charType = ev.Pirate_char;
        task->shipBehavior = &NPCType::Enemy;
        task->shipLevel = &ShipLevel::Level4;
        const double a = Rndm::Float(0, (2 * kPi));
        task->straightX = ev.point->x() + 150 * std::cos(a);
        task->straightY = ev.point->y() + 150 * std::sin(a);
        attacker = EventApproach::Spawn(task);
    }
    ev.pirateLink = apWeak(attacker);
    auto civil = EventApproach::Request(ev.point->x(), ev.point->y());
    civil->shipType = ev.shipNPC;
    civil->shipName = ev.nameNPC;
    civil->charType = ev.NPC_char;
    civil->shipBehavior = &NPCType::Trader;
    civil->shipLevel = &ShipLevel::Level3;
    const Ships victim = EventApproach::Spawn(civil);
    ev.npcLink = apWeak(victim);
    // The fight starts only when both sides got a first ship. If one is missing its list stays
    // without a usable ship, and apFightGone gives the event up when the player comes close.
    if (!victim.empty() && !attacker.empty() && victim[0] && attacker[0]) {
        apStartFight(*victim[0], *attacker[0]);
        apFollow(ev, victim[0].get());
    }
    ev.activatedTime = apPlayTime();
    EventApproach::Notice(angler ? ButtonNames::BUTTON_EVENT_SPAWN_ANGLERvsNPC : ButtonNames::BUTTON_EVENT_SPAWN_PIRATEvsNPC);
}

// One angler mother against three scouts. The angler goes into pirateLink and the scouts into
// npcLink, as in the other two-sided fights.
void apSpawnZentarks(StarSystemEvent& ev) {
    const Ships angler = apSpawnAngler(ev, EventApproach::Text("ShipTypeMother"));
    ev.pirateLink = apWeak(angler);
    Ships scouts;
    for (int32_t k = 0; k < 3; ++k) {
        auto task = EventApproach::Request(ev.point->x(), ev.point->y());
        task->shipType = ShipType::SARF_SCOUT;
        task->shipName = EventApproach::Text("ShipTypesarffScout") + std::to_string(k);
        task->charType = ev.NPC_char;
        task->shipBehavior = &NPCType::Automaton;
        task->shipLevel = &ShipLevel::Level1;
        const Ships made = EventApproach::Spawn(task);
        // Only ships that were really made are kept, so the loop below can use each scout without
        // a null test.
        if (!made.empty() && made[0]) scouts.push_back(made[0]);
    }
    ev.npcLink = apWeak(scouts);
    if (!scouts.empty() && !angler.empty() && angler[0]) {
        Ship& a = *angler[0];
        a.AttackMode = true;
        // The angler is set on the first scout only, while each scout is set on the angler. The
        // marker then follows that same first scout.
        a.setTarget(scouts[0].get());
        a.AddDamage(2, &DamageType::Kinetic, scouts[0].get(), 0);
        for (const auto& s : scouts) {
            s->AttackMode = true;
            s->setTarget(&a);
            s->AddDamage(2, &DamageType::Kinetic, &a, 0);
        }
        apFollow(ev, scouts[0].get());
    }
    ev.activatedTime = apPlayTime();
    // Set at spawn time because DialogPass has no branch for this kind: the player is not asked
    // anything that could set it later.
    ev.checkForReward = true;
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_SPAWN_ZENTARKS);
}

// One side of the police battle: types drawn from the battle list, at most one of size 5.
Ships apSpawnLawSide(StarSystemEvent& ev, int32_t n, bool pirates) {
    // The caller passes the same `n` for both sides. Pirates spawn as Enemy and the guards as
    // Ally, and each ship gets its own direction at 220 units from the marker.
    const auto& battle = ShipType::enumBattle();
    auto draw = [&]() -> const ShipType* {
        const int32_t i = Rndm::integer(0, static_cast<double>(battle.size()));
        // The draw's upper bound equals the size of the list, so the index is clamped to the last
        // entry: with 8 types, an 8 becomes 7. An empty list gives null, which is why the type is
        // tested before its size is read.
        return battle.empty() ? nullptr : battle[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(battle.size()) - 1))];
    };
    bool bigTaken = false;
    int32_t rerolls = 0;
    Ships side;
    for (int32_t j = 0; j < n; ++j) {
        const ShipType* type = draw();
        // A side of four or more gets a fixed first ship in place of the drawn one. As it comes
        // first, it also takes the one place for a size 5 ship if it has that size.
        if (n > 3 && j == 0) type = pirates ? ShipType::TITAN : ShipType::HYPERION;
        if (type && type->shipSize() == 5) {
            if (!bigTaken) {
                bigTaken = true;
            } else {
                // The count of ten rerolls is shared by the whole side, not renewed for each ship.
                // This bounds the loop when the list holds mostly size 5 types; once the ten are
                // used up, the type at hand is kept even if it is of size 5.
                while (type && type->shipSize() == 5 && rerolls < 10) {
                    type = draw();
                    ++rerolls;
                }
            }
        }
        auto task = EventApproach::Request(0, 0);
        task->shipType = type;
        task->charType = ev.Pirate_char;
        task->shipBehavior = pirates ? &NPCType::Enemy : &NPCType::Ally;
        task->shipLevel = &ShipLevel::Level6;
        if (!pirates) task->color = 0xFFFFFFFF;
        task->shipName = pirates ? NameGenerator::GetName() : "Guard Ship " + std::to_string(j + 1);
        const double a = Rndm::Float(0, (2 * kPi));
        task->straightX = ev.point->x() + 220 * std::cos(a);
        task->straightY = ev.point->y() + 220 * std::sin(a);
        const Ships made = EventApproach::Spawn(task);
        // A failed spawn is left out, so a side can be smaller than `n`, but its entries are not
        // null. apSpawnLaw relies on this when it dereferences them.
        if (!made.empty() && made[0]) side.push_back(made[0]);
    }
    return side;
}

void apSpawnLaw(StarSystemEvent& ev) {
    // Drawn once and used twice, so both sides are asked for the same number of ships.
    const int32_t n = Rndm::integer(3, 5);
    const Ships pirates = apSpawnLawSide(ev, n, true);
    ev.pirateLink = apWeak(pirates);
    const Ships guards = apSpawnLawSide(ev, n, false);
    ev.npcLink = apWeak(guards);
    // With one side empty no targets are drawn. The clamps below need at least one entry, since
    // their upper limit is the size minus one.
    if (!pirates.empty() && !guards.empty()) {
        for (const auto& g : guards) {
            // Each guard picks its own pirate, and the loop after it lets each pirate pick a guard
            // in the same way. Targets need not be mutual, and two ships may choose the same one.
            const int32_t r = Rndm::integer(0, static_cast<double>(pirates.size()));
            Ship* p = pirates[static_cast<size_t>(std::clamp<int32_t>(r, 0, static_cast<int32_t>(pirates.size()) - 1))].get();
            g->AttackMode = true;
            g->AddDamage(2, &DamageType::Kinetic, p, 0);
            g->setTarget(p);
        }
        for (const auto& p : pirates) {
            const int32_t r = Rndm::integer(0, static_cast<double>(guards.size()));
            Ship* g = guards[static_cast<size_t>(std::clamp<int32_t>(r, 0, static_cast<int32_t>(guards.size()) - 1))].get();
            p->setTarget(g);
            p->AttackMode = true;
            p->AddDamage(2, &DamageType::Kinetic, g, 0);
        }
        apFollow(ev, guards[0].get());
    }
    ev.activatedTime = apPlayTime();
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_SPAWN_PIRATEvsLAW);
}

// The target spawns as a Trader into npcLink, which is the list DialogPass and
// EventAnswers::Target read for these kinds.
void apSpawnTarget(StarSystemEvent& ev) {
    auto task = EventApproach::Request(0, 0);
    task->shipType = ev.shipNPC;
    task->charType = ev.NPC_char;
    task->shipBehavior = &NPCType::Trader;
    task->shipLevel = ev.Pirate_level;
    task->shipName = ev.nameNPC;
    // Replaces the SpawnPirate type that Request fills in, so it has to be set before Spawn.
    task->TaskType = &MissionTaskType::SpawnMurderTarget;
    task->supportShips = ev.shipPirateSupport;
    Rndm::integer(100);
    task->straightX = ev.point->x();
    task->straightY = ev.point->y();
    const Ships ships = EventApproach::Spawn(task);
    ev.npcLink = apWeak(ships);
    for (size_t k = 0; k < ships.size(); ++k) {
        Ship* s = ships[k].get();
        if (!s) continue;
        s->Freeze = true;
        s->targetObject.reset();
        s->AttackMode = false;
        // The first ship is the leader; the others get it as their master. With three ships, the
        // second and third follow the first.
        if (k > 0) {
            s->hasMasterShip = true;
            s->MasterShip = ships[0];
        }
    }
    ev.activatedTime = apPlayTime();
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_SPAWN_NPC_KILLTARGET);
}

// The bugs attack as soon as they appear, so they are not frozen and the player is not asked.
// shipPirateSupport is the number of mothers here, and at zero the event goes on without ships.
void apSpawnBugs(StarSystemEvent& ev) {
    Ships group;
    const std::string stem = EventApproach::Text("ShipTypeMother");
    for (int32_t m = 0; m < ev.shipPirateSupport; ++m) {
        const Ships made = apSpawnAngler(ev, stem + std::to_string(m + 1));
        group.insert(group.end(), made.begin(), made.end());
    }
    const auto& player = ShipsManager::player_ship;
    for (const auto& b : group) {
        if (!b) continue;
        // apSpawnAngler made them Angler. They become Enemy with the player as target before the
        // hit, which names the player as its source.
        b->behaivor = &NPCType::Enemy;
        b->AttackMode = true;
        b->targetObject = player;
        b->slaveShipMode = &ShipSlaveAction::Attack;
        b->AddDamage(1, &DamageType::Kinetic, player.get(), 0);
    }
    ev.pirateLink = apWeak(group);
    ev.activatedTime = apPlayTime();
    ev.checkForReward = true;
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_SPAWN_BUGHUNT);
}

// ------------------------------------------------------------------ dialog blocks

void apDialogPirates(StarSystemEvent& ev) {
    const int32_t v = Rndm::integer(0, 2);
    auto line = EventApproach::Line(ev.Pirate_char, ev.namePirate, EventApproach::Text(v == 0 ? "Ev_PirAct1" : "Ev_PirAct2"), 2);
    line->options = EventApproach::Option(99997, "Ev_PirAct3") + EventApproach::Option(99998, "Ev_PirAct4");
    EventApproach::ShowLines({line});
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATES);
}

void apDialogStation(StarSystemEvent& ev) {
    const Save* save = Save::current.get();
    const OwnStationData* own = save ? save->_ownStation.get() : nullptr;
    // Must stay the same as the sum taken in EventAnswers::PirateStationAttack, or the player pays
    // something other than what was named. A trader level of 0 gives 200000. Without an own
    // station the level also counts as 0.
    const int64_t sum = (static_cast<int64_t>(own ? own->_level_traders : 0) + 1) * 200000;
    std::vector<std::shared_ptr<DialogText>> lines;
    const int32_t v = Rndm::integer(0, 3);
    static const char* const demand[3] = {"OwnStationMsgPirate1", "OwnStationMsgPirate2", "OwnStationMsgPirate3"};
    lines.push_back(EventApproach::Line(ev.Pirate_char, ev.namePirate, EventApproach::Text(demand[std::clamp(v, 0, 2)]) + std::to_string(sum), 5));
    // The guards speak only if the station has some, so the dialog has two or three lines. The
    // answers hang on the last one in either case.
    if (own && !own->_guards.empty()) {
        static const char* const guards[3] = {"OwnStationGuardsMsg1", "OwnStationGuardsMsg2", "OwnStationGuardsMsg3"};
        const int32_t g = Rndm::integer(0, 3);
        lines.push_back(EventApproach::Line(&CharacterType::PoliceForces, CharacterType::PoliceForces.Name(),
                                            EventApproach::Text(guards[std::clamp(g, 0, 2)]), 5));
    }
    auto last = EventApproach::Line(ev.Pirate_char, ev.namePirate, EventApproach::Text("OwnStationMsgPirate4"), 5);
    const uint32_t balance = save && save->_cargo ? save->_cargo->balance : 0;
    // Code 99996 pays and is offered only above 2000000. At exactly 2000000 the player gets 99995
    // instead, which the answer code treats as a refusal and a fight.
    last->options = balance > 2000000 ? EventApproach::Option(99996, "OwnStationAnswPirate1")
                                      : EventApproach::Option(99995, "OwnStationAnswPirate2");
    last->options += EventApproach::Option(99997, Rndm::integer(0, 2) == 0 ? "OwnStationAnswPirate3" : "OwnStationAnswPirate4");
    lines.push_back(last);
    EventApproach::ShowLines(lines);
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATES);
}

// 99997 declines and 99998 starts the battle. The opponents already stand frozen around the marker
// while the question is open.
void apDialogArena(StarSystemEvent& ev) {
    auto line = EventApproach::Line(&CharacterType::Assistant, ev.namePirate, "", 3);
    Rndm::integer(0, 2);
    line->text = EventApproach::Text("ArenaQuestion");
    line->options = EventApproach::Option(99997, "QuestCancelNo") + EventApproach::Option(99998, "QuestCancelYes");
    EventApproach::ShowLines({line});
}

// A pirate mission asks nothing: the event is ended and its marker removed at once, and the whole
// band is provoked. Because `ended` is set, SHIP_PositionChanged skips the event from then on.
void apDialogMission(EventManagerFace& m, StarSystemEvent& ev, Ship& player) {
    ev.ended = true;
    ev.checkForReward = false;
    m.RemoveMarker(ev);
    const size_t n = StarSystemEvent::Size(ev.pirateLink);
    for (size_t j = 0; j < n; ++j) {
        Ship* s = StarSystemEvent::At(ev.pirateLink, j);
        if (!s) continue;
        player.setTarget(s);
        s->wasFirstAttackedMessage = true;
        s->AddDamage(2, &DamageType::Kinetic, &player, 0);
        // Only the leader arms the player and locks the ship. Doing it for each pirate would add
        // further mass lock entries and send an arrow for each.
        if (j == 0) EventApproach::ArmPlayerAgainst(player, *s);
    }
    Ship* leader = StarSystemEvent::At(ev.pirateLink, 0);
    // An automaton or an angler mother as leader says nothing, and neither does a leader that is
    // already gone.
    if (leader && leader->type != ShipType::AUTOMATON && leader->type != ShipType::ANGLER_MOTHER) {
        const int32_t v = Rndm::integer(0, 3) + 1;
        EventApproach::ShowLines({EventApproach::Line(ev.Pirate_char, ev.namePirate,
                                                      EventApproach::Text("PirateSpawnText" + std::to_string(v)), 2)});
    }
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATE_MISSION);
}

EventApproach::Flow apDialogStranded(EventManagerFace& m, StarSystemEvent& ev, Ship& player) {
    const bool repair = ev.type == &ET::NPCRepair;
    // The ship can be lost between its spawn and the player's arrival. The event is then given up
    // without asking.
    if (apGone(StarSystemEvent::At(ev.npcLink, 0))) {
        ev.ended = true;
        m.RemoveMarker(ev);
        ev.dialog_active = false;
        return EventApproach::Flow::StopNotice;
    }
    auto line = EventApproach::Line(ev.NPC_char, ev.nameNPC, "", 2);
    const int32_t v = Rndm::integer(0, 2);
    bool canHelp = false;
    if (repair) {
        const std::string amount = std::to_string(ev.param1);
        line->text = v == 0 ? EventApproach::Text("Ev_Rpr_1") + amount + EventApproach::Text("Ev_Rpr_2")
                            : EventApproach::Text("Ev_Rpr_3") + amount + EventApproach::Text("Ev_Rpr_4");
        // A repair module in any slot, the first included, can help.
        const int32_t k = player.modules ? player.modules->GetModulesIndexByCategory(&ModuleSubType::RepairModule) : -1;
        const Module* rm = k >= 0 && player.modules ? player.modules->at(k) : nullptr;
        // The stock must be greater than the need, not equal to it: for a need of 30, 30 does not
        // do and 31 does. Without enough, the only option offered is 99997, the refusal. The fuel
        // test below works the same way.
        canHelp = rm && rm->totalAmmo > ev.param1;
        line->options = canHelp ? EventApproach::Option(99997, "Ev_Rpr_5") + EventApproach::Option(99998, "Ev_Rpr_6")
                                : EventApproach::Option(99997, "Ev_Rpr_7");
    } else {
        line->text = EventApproach::Text(v == 0 ? "Ev_Rpr2_1" : "Ev_Rpr2_2");
        canHelp = player.info && player.info->Fuel() > ev.param1;
        line->options = canHelp ? EventApproach::Option(99997, "Ev_Rpr2_3") + EventApproach::Option(99998, "Ev_Rpr2_4")
                                : EventApproach::Option(99997, "Ev_Rpr2_5");
    }
    EventApproach::ShowLines({line});
    EventApproach::Notice(repair ? ButtonNames::BUTTON_EVENT_ACTIVATE_REPAIR : ButtonNames::BUTTON_EVENT_ACTIVATE_REFUEL);
    return EventApproach::Flow::Next;
}

// The eight ship tests of the two-sided fights: either side gone gives the event up.
bool apFightGone(const StarSystemEvent& ev) {
    return StarSystemEvent::Size(ev.pirateLink) == 0 || apGone(StarSystemEvent::At(ev.pirateLink, 0)) ||
           StarSystemEvent::Size(ev.npcLink) == 0 || apGone(StarSystemEvent::At(ev.npcLink, 0));
}

// SHIP_PositionChanged sets dialog_active just before it calls DialogPass, so it has to be cleared
// here when no dialog is shown. StopNotice then ends that pass over the events.
EventApproach::Flow apGiveUp(EventManagerFace& m, StarSystemEvent& ev) {
    ev.ended = true;
    m.RemoveMarker(ev);
    ev.dialog_active = false;
    return EventApproach::Flow::StopNotice;
}

EventApproach::Flow apDialogVersus(EventManagerFace& m, StarSystemEvent& ev) {
    if (apFightGone(ev)) return apGiveUp(m, ev);
    std::vector<std::shared_ptr<DialogText>> lines;
    const int32_t v = Rndm::integer(0, 2);
    // One draw picks the variant for the line and its answers alike, so they belong together:
    // variant 2 uses Ev_PvN2_1 to Ev_PvN2_4.
    const std::string p = v == 0 ? "1" : "2";
    if (ev.type == &ET::AnglerVsNPC) {
        auto line = EventApproach::Line(ev.NPC_char, ev.nameNPC, EventApproach::Text("Ev_AvN" + p + "_1"), 2);
        line->options = EventApproach::Option(99997, "Ev_AvN" + p + "_2") + EventApproach::Option(99998, "Ev_AvN" + p + "_3");
        lines.push_back(line);
        EventApproach::ShowLines(lines);
        EventApproach::Notice(ButtonNames::BUTTON_EVENT_ACTIVATE_ANGLERvsNPC);
    } else {
        // The victim speaks first and the pirate second. The options go on the pirate's line, so
        // both have been heard before the player answers.
        lines.push_back(EventApproach::Line(ev.NPC_char, ev.nameNPC, EventApproach::Text("Ev_PvN" + p + "_1"), 2));
        auto line = EventApproach::Line(ev.Pirate_char, ev.namePirate, EventApproach::Text("Ev_PvN" + p + "_2"), 2);
        line->options = EventApproach::Option(99997, "Ev_PvN" + p + "_3") + EventApproach::Option(99998, "Ev_PvN" + p + "_4");
        lines.push_back(line);
        EventApproach::ShowLines(lines);
        EventApproach::Notice(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATEvsNPC);
    }
    return EventApproach::Flow::Next;
}

EventApproach::Flow apDialogLaw(EventManagerFace& m, size_t index, StarSystemEvent& ev) {
    // The same test opens EventAnswers::Law, so a battle that is decided before the player arrives
    // is not asked about.
    if (m.checkBotsDead(static_cast<int32_t>(index), nullptr)) return apGiveUp(m, ev);
    auto police = EventApproach::Line(&CharacterType::PoliceForces, CharacterType::PoliceForces.Name(),
                                      EventApproach::Text("Ev_PvLaw1_1"), 2);
    auto pirate = EventApproach::Line(ev.Pirate_char, ev.namePirate, EventApproach::Text("Ev_PvLaw1_2"), 2);
    // Three ways out: 99997 joins the police, 99998 the pirates and 99996 leaves both alone.
    pirate->options = EventApproach::Option(99997, "Ev_PvLaw1_3") + EventApproach::Option(99998, "Ev_PvLaw1_4") +
                      EventApproach::Option(99996, "Ev_PvLaw1_5");
    EventApproach::ShowLines({police, pirate});
    EventApproach::Notice(ButtonNames::BUTTON_EVENT_ACTIVATE_PIRATEvsLAW);
    return EventApproach::Flow::Next;
}

void apDialogTarget(StarSystemEvent& ev) {
    auto line = EventApproach::Line(ev.NPC_char, ev.nameNPC, "", 2);
    const int32_t v = Rndm::integer(0, 3);
    static const char* const texts[3] = {"Ev_NpcAct1", "Ev_NpcAct2", "Ev_NpcAct3"};
    line->text = EventApproach::Text(texts[std::clamp(v, 0, 2)]);
    // Contract and intimidation differ only in the text of the attack option and in the notice.
    // The codes are the same, so EventAnswers::Target tells the two apart by the event's type.
    const bool contract = ev.type == &ET::NPCKillContract;
    line->options = EventApproach::Option(99997, "Ev_NpcActAnsw1") +
                    EventApproach::Option(99998, contract ? "Ev_NpcActAnsw2" : "Ev_NpcActAnsw3");
    EventApproach::Notice(contract ? ButtonNames::BUTTON_EVENT_ACTIVATE_MURDERCONTRACT
                                   : ButtonNames::BUTTON_EVENT_ACTIVATE_INTIMIDATE);
    EventApproach::ShowLines({line});
}

} // namespace

// ------------------------------------------------------------------ shared moves

std::string EventApproach::Text(const std::string& key) { return lang::textOr(key, key); }

// Builds one answer as code, equals sign, text and semicolon, for example "99997=text;". Because
// each ends with a semicolon, several can be joined with a plus and no separator.
std::string EventApproach::Option(int32_t code, const std::string& key) {
    return std::to_string(code) + "=" + Text(key) + ";";
}

// Reports an event step as if a button had been released, with the action's name as payload, so
// listeners for buttons also hear of event progress.
void EventApproach::Notice(const std::string& action) {
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, action);
}

// Leaves the options unset; a caller that wants an answer adds them to the returned line before it
// is shown.
std::shared_ptr<DialogText> EventApproach::Line(const CharacterType* character, const std::string& name,
                                                const std::string& text, int32_t seconds) {
    auto d = std::make_shared<DialogText>();
    d->character = character;
    d->Name = name;
    d->text = text;
    d->showTimeSec = seconds;
    return d;
}

// Sends the whole list in one message, so lines that belong to one conversation arrive together
// and in order.
void EventApproach::ShowLines(const std::vector<std::shared_ptr<DialogText>>& lines) {
    engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, lines);
}

// Fills in what the spawn blocks have in common: no delay, no support ships and the pirate task
// type. linkRequest asks for the made ships to be handed back in `link`, which Spawn reads.
std::shared_ptr<MissionTask> EventApproach::Request(double x, double y) {
    auto task = std::make_shared<MissionTask>();
    task->linkRequest = true;
    task->TaskType = &MissionTaskType::SpawnPirate;
    task->delaySec = 0;
    task->startTime = 0;
    task->supportShips = 0;
    task->straightX = x;
    task->straightY = y;
    return task;
}

std::vector<std::shared_ptr<Ship>> EventApproach::Spawn(const std::shared_ptr<MissionTask>& task) {
    // The ships have to be in `link` by the time this call returns, since it is read on the next
    // line. If the request is not served in time, the result is an empty list, and the callers
    // must cope with that.
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, task);
    std::vector<std::shared_ptr<Ship>> out = std::move(task->link);
    // Leaves the task without ships, so it does not keep them alive if something still holds on to
    // it.
    task->link.clear();
    return out;
}

// For bands that wait for an answer. Fights that run on their own, such as apSpawnVersus, do not
// call it, because their ships must move from the start.
void EventApproach::Freeze(const std::vector<std::shared_ptr<Ship>>& ships) {
    for (const auto& s : ships) {
        if (!s) continue;
        s->Freeze = true;
        s->targetObject.reset();
        s->AttackMode = false;
    }
}

// Sends the position and name along with the ship itself. The ship pointer can be null if it no
// longer has an owner, while the other values are still filled in.
void EventApproach::SendArrow(Ship& target) {
    auto arrow = std::make_shared<ArrowTarget>();
    arrow->arrowObject = apShared(&target);
    arrow->arrowX = target.x();
    arrow->arrowY = target.y();
    arrow->arrowText = target.Name;
    engine::Bus::get().dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true, arrow);
}

void EventApproach::ArmPlayerAgainst(Ship& player, Ship& p) {
    // The lock is added whether or not a weapon group turns out to be ready, so a player without
    // weapons is held by the enemy all the same.
    if (player.info) player.info->MASS_LOCK.push_back(p.weakSelf());
    player.AttackMode = true;
    // A weapon group already chosen for attacks is kept; only without one is the
    // next group with weapons switched on (switching again would turn it off).
    bool ready = player.modules && player.modules->AttackModeWeaponGroup != 0;
    if (!ready && player.modules) ready = player.modules->SwitchWeaponsGroup(false);
    if (ready) {
        player.AttackMode = true;
        player.behaivor = &NPCType::Trader;
        player.setTarget(&p);
        SendArrow(p);
    } else {
        // Takes back the attack mode set above, since no weapon group could be readied. The target
        // and the arrow are not set on this path either.
        player.AttackMode = false;
    }
}

// ------------------------------------------------------------------ the frame

void EventApproach::SpawnPass(EventManagerFace& m, size_t index, StarSystemEvent& ev) {
    const ET* t = ev.type;
    if (!ev.point) return;
    if (t == &ET::PirateActivity) apSpawnBand(ev, &ShipLevel::Level4, true, ButtonNames::BUTTON_EVENT_SPAWN_PIRATES);
    else if (t == &ET::PirateStationAttack) apSpawnBand(ev, &ShipLevel::Level4, true, ButtonNames::BUTTON_EVENT_OWNSTATION_PIRATES);
    else if (t == &ET::PirateMission) apSpawnBand(ev, ev.Pirate_level, false, ButtonNames::BUTTON_EVENT_SPAWN_PIRATE_MISSION);
    else if (t == &ET::Arena) apSpawnArena(m, ev);
    else if (t == &ET::NPCRefueling || t == &ET::NPCRepair) apSpawnStranded(ev);
    else if (t == &ET::Shipwreck) apSpawnWreck(ev);
    else if (t == &ET::PirateVsNPC || t == &ET::AnglerVsNPC) apSpawnVersus(ev);
    else if (t == &ET::ZentarksVsAngler) apSpawnZentarks(ev);
    else if (t == &ET::PirateVsLaw) apSpawnLaw(ev);
    else if (t == &ET::Intimidate || t == &ET::NPCKillContract) apSpawnTarget(ev);
    else if (t == &ET::AlienBugsSpawn) apSpawnBugs(ev);
    (void)index;
}

// Decides what happens when the player reaches the marker. Kinds that ask a question leave
// dialog_active set for EventAnswers; the wreck and the pirate mission are over at once.
// StopNotice comes only from the blocks that find a side gone.
EventApproach::Flow EventApproach::DialogPass(EventManagerFace& m, size_t index, StarSystemEvent& ev) {
    Ship* player = ShipsManager::player_ship.get();
    if (!player) return Flow::Next;
    const ET* t = ev.type;
    if (t == &ET::PirateActivity || t == &ET::PirateStationAttack || t == &ET::Arena) {
        // The player has already picked one of these ships as target, which counts as an attack.
        // The question is dropped, the event ends and the band is released to fight.
        if (apTargets(*player, ev.pirateLink)) {
            ev.ended = true;
            m.RemoveMarker(ev);
            const bool arena = t == &ET::Arena;
            if (arena) ShowLines({Line(&CharacterType::Assistant, "", Text("Arena_EarlyStart"), 3)});
            // Arena opponents are still Trader at this point and need to become Enemy. Pirates
            // already are, so null leaves them unchanged.
            apReleaseProvoked(*player, ev.pirateLink, arena ? &NPCType::Enemy : nullptr);
            return Flow::Next;
        }
        if (t == &ET::PirateActivity) apDialogPirates(ev);
        else if (t == &ET::PirateStationAttack) apDialogStation(ev);
        else apDialogArena(ev);
    } else if (t == &ET::PirateMission) {
        apDialogMission(m, ev, *player);
    } else if (t == &ET::NPCRefueling || t == &ET::NPCRepair) {
        return apDialogStranded(m, ev, *player);
    } else if (t == &ET::Shipwreck) {
        ev.ended = true;
        m.RemoveMarker(ev);
        Notice(ButtonNames::BUTTON_EVENT_ACTIVATE_WRECK);
    } else if (t == &ET::PirateVsNPC || t == &ET::AnglerVsNPC) {
        return apDialogVersus(m, ev);
    } else if (t == &ET::PirateVsLaw) {
        return apDialogLaw(m, index, ev);
    } else if (t == &ET::Intimidate || t == &ET::NPCKillContract || t == &ET::AlienBugsSpawn) {
        const bool bugs = t == &ET::AlienBugsSpawn;
        // Bugs are stored in pirateLink and targets in npcLink, so the test for an early attack
        // has to look at the right list.
        const auto& list = bugs ? ev.pirateLink : ev.npcLink;
        if (apTargets(*player, list)) {
            m.RemoveMarker(ev);
            apReleaseProvoked(*player, list, nullptr);
            return Flow::Next;
        }
        if (bugs) {
            // The bugs are already attacking, so there is no question: the reward check is
            // confirmed and the step reported.
            ev.checkForReward = true;
            Notice(ButtonNames::BUTTON_EVENT_ACTIVATE_ALIENBUGS);
        } else {
            apDialogTarget(ev);
        }
    }
    return Flow::Next;
}

void EventApproach::SHIP_PositionChanged(EventManagerFace& m, double x, double y) {
    Ship* player = ShipsManager::player_ship.get();
    if (!player || !m.systemEvents()) return;
    const double speed = player->speed;
    const size_t n = m.systemEvents()->size();
    const double s = screen::systemScale;
    // Distances are compared as squares, which saves the square root. At a scale of 1 the limits
    // are 400 and 10000; at a scale of 2 the ranges are 40 and 200 units, so the limits are 1600
    // and 40000.
    const double near2 = (20 * s) * (20 * s), far2 = (100 * s) * (100 * s);
    // A spawn or a dialog sends messages that may change the list, so the index is checked against
    // the current size too. `keep` below holds the event for the length of its turn.
    for (size_t i = 0; i < n && i < m.systemEvents()->size(); ++i) {
        std::shared_ptr<StarSystemEvent> keep = (*m.systemEvents())[i];
        if (!keep || keep->ended || !keep->point) continue;
        StarSystemEvent& ev = *keep;
        const double dx = ev.point->x() - x, dy = ev.point->y() - y;
        const double d2 = dx * dx + dy * dy;
        // Opening at 20 units and resetting only beyond 100 keeps the dialog from coming back when
        // the player drifts around the marker. It stands before the speed test, so flying off fast
        // resets the event as well.
        if (ev.dialog_active && d2 > far2) {
            ev.dialog_active = false;
            ev.declined = false;
        }
        // Above this speed nothing new begins, so a player racing past a marker sets nothing off.
        // The event is looked at again on the next call.
        if (!(speed < 10)) continue;
        // The ships come first, so that the dialog finds them.
        if (!ev.spawned && d2 < far2) {
            // Set before the spawn, whose messages could lead back here; the event would otherwise
            // spawn a second time.
            ev.spawned = true;
            SpawnPass(m, i, ev);
        }
        // A spawn block can end the event itself, as the arena does when mods are in use. Without
        // this second test its dialog would still open.
        if (ev.ended) continue;
        if (!ev.dialog_active && d2 < near2) {
            // Set before DialogPass, because that pass may clear it again when it gives the event
            // up. Setting it afterwards would leave a dialog marked open that was not shown.
            ev.dialog_active = true;
            ev.declined = false;
            // The events after this one are left for the next position change, when they get their
            // turn as usual.
            if (DialogPass(m, i, ev) == Flow::StopNotice) return;
        }
    }
}
