// One frame of the in-flight world, headless (no renderer: nothing is drawn),
// with the real databases, catalogue and managers, in Sol.
//
// BM_BusySystem: Sol's bodies plus stations (at least 30 together) and 1,000
// live particles kept topped up through the particle manager, no NPC ships.
// BM_FullFight: 20 pirates against 20 police, 20 hired escorts and the player,
// every weapon firing through the ships manager.
//
// Without a renderer no object is ever put on a display list, while ships
// and projectiles only meet displayed targets; the benchmark therefore plays
// the renderer's part in the removal hand-over (a ship is "shown" until it is
// marked for removal), closes every dialog as it opens and gives hulls without
// art a radius. Hull, shields, heat and ammunition of the fighters are
// topped up every half second of game time outside the timed region, and lost
// fighters are replaced, so that every frame measured is a frame of the same
// fight. Each iteration is one frame; the time reported is per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "objects/GameObject.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "objects/Stations/StationOrbital.h"
#include "data/StationType.h"
#include "data/PlanetType.h"
#include "render/Render.h"
#include "base/screen.h"
#include "root/Game.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Fleet.h"
#include "base/Rndm.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "data/SystemSafety.h"
#include "system/chances/StarConfig.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/Engineer.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "system/Fitting/Modules.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

namespace {

struct FrameWorld {
    engine::ManualClock clock;
    std::unique_ptr<Universe> world;
    std::shared_ptr<RoutePoint> sol;
    std::vector<std::shared_ptr<RoutePoint>> route;
    int frame = 0;

    FrameWorld() {
        engine::Log::setMinLevel(engine::LogLevel::Error);
        engine::Random::seed(7);
        ModuleCatalogue::Init();
        ShipType::Init();
        CraftMaterial::MakeCategories();
        ModuleUpgrades::MakeUpgrades();
        Engineer::MakeEngineers();
        DBs::LoadDB();
        StarConfig::init();
        Save::current = std::make_shared<Save>();
        Save::current->store = std::make_shared<SaveStore>();
        Save::current->store->refreshFromWorld = [](Save&) { return false; };  // nothing is written to disk
        Game::save_settings = std::make_shared<SettingsSave>();
        Game::save_settings->_settings2.stickControl = false;  // the player's guns run every frame
        sol = std::make_shared<RoutePoint>(GalaxyCoords::startX, GalaxyCoords::startY, GalaxyCoords::startX,
                                           GalaxyCoords::startY, "Sol", PlanetType::StarG_WhiteYellow,
                                           GalaxyCoords::GetStarGlobalId(GalaxyCoords::startX, GalaxyCoords::startY, 0),
                                           nullptr, &SystemSafety::High, 1);
        route = {sol};
        auto hooks = std::make_shared<WorldHooks>();
        hooks->makeRender = [] { return std::shared_ptr<Render>(); };
        hooks->soundUpdate = [](double) {};
        hooks->chooseMusic = [](bool) {};
        hooks->mapCurrentPoint = [this] { return sol; };
        hooks->mapRoute = [this] { return route; };
        hooks->setMapRoute = [this](const std::vector<std::shared_ptr<RoutePoint>>& r) { route = r; };
        clock.set(1000);
        clock.install();
        world = std::make_unique<Universe>(hooks);
        world->OnMapCurrentPointChanged(sol);
        step();
    }

    ShipsManager& ships() { return *world->shipsManager; }

    // The renderer's part: a ship is shown until it is marked for removal.
    void showShips() {
        for (const auto& o : ships().obj)
            if (o) o->rendered = !o->killMe;
    }

    // One frame of about 1/60 s. The pilots' words are read at once: no gun
    // fires while a dialog is open, and nobody is there to close it.
    void step() {
        clock.advance(frame % 3 == 2 ? 16 : 17);
        ++frame;
        showShips();
        DialogManager::dialogCount = 0;
        world->onEnterFrame();
    }

    // Every NPC ship leaves, as on a change of system (no replacements follow).
    void removeAllNPC() {
        FleetManager::fleet.clear();
        ships().DestroyNPC();
        for (int i = 0; i < 3; ++i) step();
    }

    // Sol's stations plus extra orbital stations until bodies and stations number at least 30.
    void fillStations() {
        StationsManager& sm = *world->stationsManager;
        const size_t bodies = world->planetManager->obj.size();
        int k = 0;
        while (bodies + sm.stations.size() < 30) {
            auto s = std::make_shared<StationOrbital>(&StationType::OrbitalWhite);
            const double a = 0.7 * k++;
            s->setPosition(std::cos(a) * (3000 + 400 * k), std::sin(a) * (3000 + 400 * k));
            s->depth = Universe::depthStations;
            s->Name = "Bench station " + std::to_string(k);
            sm.AddObject(s);
            sm.stations.push_back(s);
        }
    }

    void topUpParticles(size_t live) {
        ParticalsManager& pm = *world->particalManager;
        Ship* p = ShipsManager::player_ship.get();
        const double px = p ? p->x() : 0, py = p ? p->y() : 0;
        size_t n = 0;
        for (const auto& o : pm.obj) n += (o && !o->killMe) ? 1 : 0;
        for (size_t i = n; i < live; ++i) {
            const double a = 0.37 * static_cast<double>(i), r = 50 + static_cast<double>(i % 40) * 30;
            const double x = px + std::cos(a) * r, y = py + std::sin(a) * r;
            switch (i % 4) {
                case 0: pm.AddSmokeToPos(x, y); break;
                case 1: pm.AddSimpleSmokeToPos(x, y); break;
                case 2: pm.AddImpact(x, y, 0xFFAA33, 1, 0.5, 0.4); break;
                default: pm.AddSmokeToPosWithParams(x, y, 0.6, 0.5, 1.5); break;
            }
        }
    }
};

FrameWorld& frameWorld() {
    static FrameWorld* w = new FrameWorld();
    return *w;
}

// --- the fight ---

void refit(Ship& s) {
    if (!s.info || !s.modules) return;
    // Without hull art the ship's radius stays tiny and bolts would miss it.
    if (s.shipRadius < 10 && s.type) s.shipRadius = 12 + 8 * s.type->shipSize();
    s.info->Hull(s.info->HullMax);
    s.info->Shield(s.info->ShieldMax);
    s.info->Temperature = 50;
    for (int32_t i = 0; i < s.modules->size(); ++i) {
        Module* m = s.modules->at(i);
        if (!m || !m->Type()) continue;
        m->integrity = m->integrityMax;
        m->needReset = false;
        if (m->Type()->fullAmmo > 0 && m->totalAmmo < m->Type()->fullAmmo) m->totalAmmo = m->Type()->fullAmmo;
    }
}

struct Fight {
    std::vector<std::shared_ptr<Ship>> pirates, police;

    static std::shared_ptr<Ship> make(FrameWorld& w, const NPCType* behaviour, int i) {
        auto s = w.ships().MakeSingleNPC(false, &SystemSafety::High, nullptr, behaviour, &ShipLevel::Level3);
        if (!s) return nullptr;
        Ship* p = ShipsManager::player_ship.get();
        const double side = behaviour == &NPCType::Pirate ? 1 : -1;
        // Pairs face each other 200 units apart, inside the reach of every weapon.
        s->setPosition((p ? p->x() : 0) + side * (100 + 10 * (i % 3)), (p ? p->y() : 0) + 150.0 * (i - 10));
        return s;
    }

    void arm(FrameWorld& w) {
        for (size_t i = 0; i < std::max(pirates.size(), police.size()); ++i) {
            std::shared_ptr<Ship> a = i < pirates.size() ? pirates[i] : nullptr;
            std::shared_ptr<Ship> b = i < police.size() ? police[i] : nullptr;
            if (a && b) {
                a->setTarget(b.get());
                b->setTarget(a.get());
                a->AttackMode = b->AttackMode = true;
            }
        }
        if (Ship* p = ShipsManager::player_ship.get(); p && !pirates.empty() && pirates[0]) {
            p->setTarget(pirates[0].get());
            p->AttackMode = true;
        }
        (void)w;
    }

    // Tops up every fighter and replaces the lost ones.
    void keep(FrameWorld& w) {
        for (auto* side : {&pirates, &police}) {
            const NPCType* b = side == &pirates ? &NPCType::Pirate : &NPCType::LawForces;
            for (size_t i = 0; i < side->size(); ++i) {
                auto& s = (*side)[i];
                if (!s || s->killMe || !s->info) s = make(w, b, static_cast<int>(i));
                if (s) refit(*s);
            }
        }
        for (const auto& s : w.ships().shipsNPC)
            if (s && !s->killMe && s->behaivor == &NPCType::Mercenary) refit(*s);
        if (Ship* p = ShipsManager::player_ship.get()) refit(*p);
        arm(w);
    }
};

}  // namespace

static void BM_BusySystem(benchmark::State& state) {
    FrameWorld& w = frameWorld();
    w.removeAllNPC();
    w.fillStations();
    w.topUpParticles(1000);
    for (int i = 0; i < 30; ++i) {  // settle
        w.topUpParticles(1000);
        w.step();
    }
    for (auto _ : state) {
        w.topUpParticles(1000);
        w.step();
    }
    state.counters["bodies_and_stations"] =
        static_cast<double>(w.world->planetManager->obj.size() + w.world->stationsManager->stations.size());
    state.counters["particles"] = static_cast<double>(w.world->particalManager->obj.size());
    size_t npc = 0;
    for (const auto& s : w.ships().shipsNPC) npc += (s && !s->killMe) ? 1 : 0;
    state.counters["npc_ships"] = static_cast<double>(npc);
}
BENCHMARK(BM_BusySystem)->Unit(benchmark::kMillisecond)->MinTime(3.0);

static void BM_FullFight(benchmark::State& state) {
    FrameWorld& w = frameWorld();
    w.removeAllNPC();
    Fight fight;
    for (int i = 0; i < 20; ++i) {
        fight.pirates.push_back(Fight::make(w, &NPCType::Pirate, i));
        fight.police.push_back(Fight::make(w, &NPCType::LawForces, i));
    }
    // Twenty hired escorts, placed at the player by the fleet manager.
    const auto& types = ShipType::enumForFleet();
    for (int i = 0; i < 20 && !types.empty(); ++i) {
        auto f = std::make_shared<Fleet>();
        f->Name = "Escort " + std::to_string(i + 1);
        f->shipType = types[static_cast<size_t>(i) % types.size()];
        f->Level = &ShipLevel::Level3;
        f->seed = 1000u + static_cast<uint32_t>(i);
        FleetManager::fleet.push_back(f);
    }
    if (FleetManager* fm = w.world->fleetManager) {
        fm->needInit = true;
        fm->InitFleet();
    }
    fight.keep(w);
    for (int i = 0; i < 30; ++i) w.step();  // settle
    const double time0 = ShipsManager::currentTime;
    auto damageTaken = [&w] {
        double sum = 0;
        for (const auto& o : w.ships().obj)
            if (auto* s = dynamic_cast<Ship*>(o.get())) sum += s->damageAccepted;
        return sum;
    };
    const double damage0 = damageTaken();

    for (auto _ : state) {
        if (w.frame % 30 == 0) {
            state.PauseTiming();
            fight.keep(w);
            state.ResumeTiming();
        }
        w.step();
    }
    size_t escorts = 0, fighters = 0, firing = 0;
    const double now = ShipsManager::currentTime;
    for (const auto& s : w.ships().shipsNPC) {
        if (!s || s->killMe) continue;
        if (s->behaivor == &NPCType::Mercenary) ++escorts;
        else ++fighters;
        if (s->lastShootTime > now - 1) ++firing;
    }
    state.counters["escorts"] = static_cast<double>(escorts);
    state.counters["npc_ships"] = static_cast<double>(fighters);
    state.counters["fired_last_second"] = static_cast<double>(firing);
    state.counters["damage_per_frame"] =
        (damageTaken() - damage0) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["game_s_per_frame"] = (now - time0) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["particles"] = static_cast<double>(w.world->particalManager->obj.size());
}
BENCHMARK(BM_FullFight)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A battle of N NPC ships (half pirates, half police, paired off against each
// other) and the player, every gun firing; the CPU time of one frame. The
// figure should grow in step with N.
static void BM_Battle(benchmark::State& state) {
    FrameWorld& w = frameWorld();
    w.removeAllNPC();
    Fight fight;
    const int pairs = static_cast<int>(state.range(0)) / 2;
    for (int i = 0; i < pairs; ++i) {
        fight.pirates.push_back(Fight::make(w, &NPCType::Pirate, i));
        fight.police.push_back(Fight::make(w, &NPCType::LawForces, i));
    }
    fight.keep(w);
    for (int i = 0; i < 30; ++i) w.step();  // settle
    for (auto _ : state) {
        if (w.frame % 30 == 0) {
            state.PauseTiming();
            fight.keep(w);
            state.ResumeTiming();
        }
        w.step();
    }
    size_t fighters = 0;
    for (const auto& s : w.ships().shipsNPC) fighters += (s && !s->killMe) ? 1 : 0;
    state.counters["npc_ships"] = static_cast<double>(fighters);
    state.counters["particles"] = static_cast<double>(w.world->particalManager->obj.size());
}
BENCHMARK(BM_Battle)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond)->MinTime(2.0);
