// The scene changes of play, each in the game thread's own CPU time (which a
// loaded machine does not stretch): the whole game is started headless (an
// offscreen GPU context, every atlas, the title, a new game in flight), then
//   BM_Arrival/ahead   enters a star system by the warp drive: the route is
//                      planned, the ship flies (frames), then the jump's frame;
//                      /0 jumps at once after the route, as a jump gate does
//   BM_Landing/ahead   lands on a body of the system and takes off again; /1
//                      opens the planet menu first (as a player does), /0 not
//   BM_MapOpening/map  opens and closes the galaxy map (/0) or the system map (/1);
//                      /2 opens the galaxy map and zooms out once (from which
//                      on the galaxy picture is read ahead and made) before closing
// Each counter is the CPU of one frame, the change's own work counted into
// it: `*_cpu_ms` the frame of the change, `after_cpu_ms` the longest of the
// frames that follow it (what the change leaves to them), `plain_cpu_ms` the
// longest plain flight frame beside them; `*_wall_ms` is the change's frame
// in wall time (a frame that waits on a worker thread spends no CPU waiting).
// Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.
#include <benchmark/benchmark.h>

#include "GameInFlight.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/events/Bus.h"
#include "data/PlanetType.h"
#include "root/Game.h"
#include "root/LandingWiring.h"
#include "root/Main.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "system/chances/PlanetConfig.h"
#include "system/Save/Save.h"
#include "data/ButtonNames.h"
#include "ui/hud/HudPlanetActions.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/PlanetManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

namespace {

struct Flight {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<Main> main;
    bool ok = false;

    Flight() {
        if (!startNewGame(app, main)) return;
        frames(120);
        ok = Game::instance->universe && Game::instance->universe->planetManager && GalaxyMap::_instance;
    }

    // The CPU of one painted frame, with `before` run first as part of it.
    double frame(const std::function<void()>& before = {}) {
        const double t = threadCpuMs();
        const auto w = std::chrono::steady_clock::now();
        if (before) before();
        app->step();
        lastWallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w).count();
        return threadCpuMs() - t;
    }
    double lastWallMs = 0;
    // The longest of n frames.
    double frames(int n) {
        double longest = 0;
        for (int i = 0; i < n; ++i) longest = std::max(longest, frame());
        return longest;
    }
};

Flight& flight() {
    static Flight* f = new Flight();  // lives to the end of the run
    return *f;
}

// Plans the route to a named system as the map does and tells the world.
bool planRouteTo(const std::string& name) {
    GalaxyMap* map = GalaxyMap::_instance;
    map->route.clear();
    if (map->PointCurrent) map->route.push_back(map->PointCurrent->Clone());
    map->SelectStarByName(name);
    if (!map->PointSelected) return false;
    map->route.push_back(map->PointSelected->Clone());
    std::vector<RoutePoint*> raw;
    for (auto& p : map->route) raw.push_back(p.get());
    engine::Bus::get().dispatchEventWith(Events::ROUTE_CHANGED, true, ROUTE_Data(raw));
    return true;
}

void report(benchmark::State& state, const std::string& name, double change, double wall, double after,
            double plain) {
    const double it = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters[name + "_cpu_ms"] = change / it;
    state.counters[name + "_wall_ms"] = wall / it;
    state.counters["after_cpu_ms"] = after;
    state.counters["plain_cpu_ms"] = plain;
}

void BM_Arrival(benchmark::State& state) {
    Flight& f = flight();
    if (!f.ok) {
        state.SkipWithError("the game did not reach flight (GPU context, assets?)");
        return;
    }
    const bool ahead = state.range(0) != 0;
    // Two systems near each other, taken in turn.
    const char* systems[] = {"Alpha Centauri", "Sol"};
    double change = 0, wall = 0, after = 0, plain = 0;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!planRouteTo(systems[k++ % 2])) {
            state.SkipWithError("no route");
            return;
        }
        // The flight there: the sky of the next system is painted meanwhile.
        if (ahead) plain = std::max(plain, f.frames(90));
        state.ResumeTiming();
        change += f.frame([] { engine::Bus::get().dispatchEventWith(Events::WARPED, true); });
        wall += f.lastWallMs;
        after = std::max(after, f.frames(30));
    }
    report(state, "arrival", change, wall, after, plain);
}
BENCHMARK(BM_Arrival)->ArgName("ahead")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Landing(benchmark::State& state) {
    Flight& f = flight();
    if (!f.ok) {
        state.SkipWithError("the game did not reach flight (GPU context, assets?)");
        return;
    }
    const bool ahead = state.range(0) != 0;
    PlanetManager& pm = *Game::instance->universe->planetManager;
    // A system with a body one can land on.
    int32_t body = -1;
    for (uint32_t seed = 5000; body < 0 && seed < 5100; ++seed) {
        pm.MakePlanets(PlanetType::StarG_WhiteYellow, seed, "", 1200, 1300);
        for (size_t i = 0; i < pm.systemObjects.size() && body < 0; ++i)
            if (pm.systemObjects[i] && HudPlanetActions::CanLandOn(pm.systemObjects[i]->type))
                body = static_cast<int32_t>(i);
    }
    if (body < 0) {
        state.SkipWithError("no body to land on");
        return;
    }
    f.frames(60);
    double change = 0, wall = 0, after = 0, takeOff = 0, plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The planet menu stays open a moment before the tap on Land.
        if (ahead) Game::instance->PrepareLandTextures();
        plain = std::max(plain, f.frames(20));
        state.ResumeTiming();
        change += f.frame([body] {
            LandingWiring::CreatePlanetUniverse(body, [] { Game::instance->LoadLandTextures(); });
        });
        wall += f.lastWallMs;
        after = std::max(after, f.frames(30));
        // The take-off as the surface's held button ends it: the world runs again and drops the surface.
        takeOff = std::max(takeOff, f.frame([] {
            Universe* u = Universe::getInstance();
            u->setPause(false);
            u->destroyPlanet = true;
        }));
        after = std::max(after, f.frames(30));
    }
    report(state, "landing", change, wall, after, plain);
    state.counters["take_off_cpu_ms"] = takeOff;
}
BENCHMARK(BM_Landing)->ArgName("ahead")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MapOpening(benchmark::State& state) {
    Flight& f = flight();
    if (!f.ok) {
        state.SkipWithError("the game did not reach flight (GPU context, assets?)");
        return;
    }
    const bool systemMap = state.range(0) == 1, zoomsOut = state.range(0) == 2;
    const std::string button =
        systemMap ? ButtonNames::BUTTON_SCREEN_SYSTEM_OBJECTS_MAP : ButtonNames::BUTTON_SCREEN_GALAXY_MAP;
    auto press = [](const std::string& name) {
        return [name] { engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, name); };
    };
    double change = 0, wall = 0, after = 0, closing = 0, plain = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plain = std::max(plain, f.frames(20));
        state.ResumeTiming();
        change += f.frame(press(button));
        wall += f.lastWallMs;
        if (zoomsOut) {
            after = std::max(after, f.frame([] { GalaxyMap::zoomOut = true; }));
            // The picture's worker has time to finish while the map stays open.
            for (int i = 0; i < 30; ++i) {
                after = std::max(after, f.frames(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            after = std::max(after, f.frame([] { GalaxyMap::zoomIn = true; }));
        }
        after = std::max(after, f.frames(30));
        // Closed: the galaxy map by its button again, the system map as its close button does.
        closing = std::max(closing, f.frame(systemMap ? press("ExitSystemMap") : press(button)));
        after = std::max(after, f.frames(30));
    }
    report(state, "opening", change, wall, after, plain);
    state.counters["closing_cpu_ms"] = closing;
}
BENCHMARK(BM_MapOpening)->ArgName("map")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
