// A star system's bodies as the game makes them on arrival: the whole game is
// started headless (offscreen GPU context, every atlas loaded, the title, a
// new game in flight), then each iteration rebuilds the system of a new seed
// through the planet manager and runs frames until every body shows its
// picture. The time is the whole of it, CPU and GPU steps; the counters give
// the arrival call alone, the longest frame on the way and the frames taken,
// and beside them the longest of as many plain flight frames after it (the
// frame the bodies' work adds to) and the work itself: the time less that of
// the plain frames (on a loaded machine the frames alone take most of it).
// The same read-outs in the game thread's own CPU time (`_cpu_ms`) hold still
// on a loaded machine, where a thread waits its turn: the longest frame's CPU
// (the arrival counts into the first) beside the longest plain frame's.
// Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.
#include <benchmark/benchmark.h>

#include "GameInFlight.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "engine/app/Application.h"
#include "engine/Log.h"
#include "objects/GameObject.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/PlanetType.h"
#include "root/Game.h"
#include "root/Main.h"
#include "system/Save/Save.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Universe.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Flight {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<Main> main;
    bool ok = false;

    Flight() {
        if (!startNewGame(app, main)) return;
        for (int i = 0; i < 120; ++i) app->step();
        ok = Game::instance->universe && Game::instance->universe->planetManager;
    }

    // True when every body of the system shows its picture.
    bool allShown() const {
        for (const auto& o : Game::instance->universe->planetManager->obj) {
            auto* body = dynamic_cast<PlanetSputAst*>(o.get());
            if (body && !body->killMe && body->planet && !body->planet->displayBuilt()) return false;
        }
        return true;
    }
};

Flight& flight() {
    static Flight* f = new Flight();  // lives to the end of the run
    return *f;
}

void BM_SystemBodies(benchmark::State& state) {
    Flight& f = flight();
    if (!f.ok) {
        state.SkipWithError("the game did not reach flight (GPU context, assets?)");
        return;
    }
    PlanetManager& pm = *Game::instance->universe->planetManager;
    uint32_t seed = 4000;
    double arrival = 0, longest = 0, frames = 0, bodies = 0, plainLongest = 0, work = 0;
    double arrivalCpu = 0, longestCpu = 0, plainLongestCpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto frameStart = start;
        double frameCpuStart = threadCpuMs();
        pm.MakePlanets(PlanetType::StarG_WhiteYellow, ++seed, "", 1200, 1300);
        arrival += msSince(frameStart);
        arrivalCpu += threadCpuMs() - frameCpuStart;
        // The arrival counts into the first frame; then frames until every picture shows.
        int n = 0;
        do {
            f.app->step();
            longest = std::max(longest, msSince(frameStart));
            const double cpu = threadCpuMs();
            longestCpu = std::max(longestCpu, cpu - frameCpuStart);
            frameStart = Clock::now();
            frameCpuStart = cpu;
            ++n;
        } while (!f.allShown() && n < 600);
        frames += n;
        work += msSince(start);
        for (const auto& o : pm.obj) {
            auto* body = dynamic_cast<PlanetSputAst*>(o.get());
            if (body && !body->killMe && body->planet) bodies += 1;
        }
        state.PauseTiming();
        const auto plainStart = Clock::now();
        for (int i = 0; i < n; ++i) {
            const auto t = Clock::now();
            const double cpu = threadCpuMs();
            f.app->step();
            plainLongest = std::max(plainLongest, msSince(t));
            plainLongestCpu = std::max(plainLongestCpu, threadCpuMs() - cpu);
        }
        work -= msSince(plainStart);
        state.ResumeTiming();
    }
    const double it = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["arrival_ms"] = arrival / it;
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames / it;
    state.counters["plain_frame_ms"] = plainLongest;
    state.counters["work_ms"] = work / it;
    state.counters["bodies"] = bodies / it;
    state.counters["arrival_cpu_ms"] = arrivalCpu / it;
    state.counters["longest_frame_cpu_ms"] = longestCpu;
    state.counters["plain_frame_cpu_ms"] = plainLongestCpu;
}
BENCHMARK(BM_SystemBodies)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
