// A new game and a saved game loaded from the title's save slots, as a player
// starts them: the whole game runs headless at 1280 x 800 on the real clock,
// every frame painted, the title's Play, a slot, then New game and Yes (or
// Load) tapped. Timed from that tap to the end of the first frame of flight:
// the time (with the title's half-second fade to its loading page) and, in
// the game thread's own CPU time, the longest frame on the way, where the
// frames shown while the game is made (loading frames) count as frames.
// A game is made once a run, so every iteration runs in a process of its own
// (the counters are the best of the iterations, each figure on its own).
// Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy.
#include <benchmark/benchmark.h>

#include "GameInFlight.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/app/Scenario.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/events/Bus.h"
#include "root/Game.h"
#include "root/Main.h"
#include "root/ScenarioCommands.h"
#include "system/Save/Save.h"
#include "universe/Universe.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

struct Figures {
    double tapToFlightMs = 0;
    double longestFrameCpuMs = 0;
    double longestFrameMs = 0;
    double frames = 0;         // from the tap to the first frame of flight
    double loadingFrames = 0;  // of them, shown while the game was made
};

// Plays scenario steps on the running game; false when one failed.
bool play(engine::Application& app, const std::string& text) {
    std::string error;
    auto scenario = engine::Scenario::parse(text, "bench", error);
    if (!scenario) return false;
    engine::ScenarioRunner runner(app, engine::Bus::get());
    if (runner.run(*scenario)) return true;
    std::fprintf(stderr, "new_game bench: %s\n", runner.failure().c_str());
    return false;
}

// The game of one process: it lives to the process's end (the process ends
// without taking the game down, as the timed part is all it is for).
struct Run {
    engine::Application* app = nullptr;
    Main* main = nullptr;
};

Run startGame() {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    engine::AppConfig cfg;
    cfg.width = 1280;
    cfg.height = 800;
    cfg.headless = true;
    auto* app = new engine::Application(cfg);
    if (!app->ok()) {
        std::fprintf(stderr, "new_game bench: %s\n", app->error().c_str());
        return {};
    }
    Run run{app, new Main(*app)};
    ScenarioCommands::install();
    return run;
}

// The title, its Play and the first manual slot, `before` (New game), then
// `tap` (Yes, or Load), timed from the tap to the end of the first frame of flight.
std::optional<Figures> tapToFlight(const std::string& before, const std::string& tap) {
    engine::Application* app = startGame().app;
    if (!app) return std::nullopt;
    // A player looks at the title a moment before playing.
    if (!play(*app, "await title == 1 3000\nawait page_title == 1 600\nframes 60\nclick-on PLAY\n"
                    "await page_slots == 1 120\nframes 20\nclick 320 500\nframes 10\n" + before))
        return std::nullopt;
    Figures f;
    double frameCpu = threadCpuMs();
    auto frameWall = Clock::now();
    auto endFrame = [&] {
        const double cpu = threadCpuMs();
        f.longestFrameCpuMs = std::max(f.longestFrameCpuMs, cpu - frameCpu);
        f.longestFrameMs = std::max(f.longestFrameMs, msSince(frameWall));
        frameCpu = cpu;
        frameWall = Clock::now();
        f.frames += 1;
    };
    const int observer = app->addLoadingFrameObserver([&] {
        endFrame();
        f.loadingFrames += 1;
    });
    const auto tapped = Clock::now();
    if (!play(*app, tap)) return std::nullopt;
    endFrame();  // the tap's own frames
    bool built = false;
    for (int i = 0; i < 600; ++i) {
        app->step();
        endFrame();
        // The frame that finished the world, then the first frame of flight.
        if (built) break;
        built = Game::instance && Game::instance->universe && Universe::getInstance() && Universe::getInstance()->inited;
    }
    f.tapToFlightMs = msSince(tapped);
    app->removeLoadingFrameObserver(observer);
    if (!built) {
        std::fprintf(stderr, "new_game bench: no flight 600 frames after the tap\n");
        return std::nullopt;
    }
    return f;
}

// A saved game in the first manual slot (3), as the loading benchmark finds it.
bool saveAGame() {
    engine::Application* app = startGame().app;
    if (!app) return false;
    if (!play(*app, "await title == 1 3000\ncall new-game\nawait system_complete == 1 600\nframes 120\n")) return false;
    return Save::current && Save::current->SaveGame(3, true);
}

// Runs `work` in a process of its own and hands back its figures.
template <class Work>
std::optional<Figures> inChild(Work work) {
    if (std::getenv("L49INLINE")) return work();
    int fd[2];
    if (pipe(fd) != 0) return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        close(fd[0]);
        std::optional<Figures> f = work();
        if (f) {
            const ssize_t n = write(fd[1], &*f, sizeof(Figures));
            (void)n;
        }
        close(fd[1]);
        _exit(f ? 0 : 1);
    }
    close(fd[1]);
    Figures f;
    const bool got = read(fd[0], &f, sizeof f) == static_cast<ssize_t>(sizeof f);
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return f;
}

// The run's data folder (the benchmarks' main gives every run one of its
// own) holds the saved game the processes share.
void useOwnDataFolder() {
    static bool set = false;
    if (set) return;
    set = true;
    setenv("ORVANDEL_TEST", "1", 1);
    // The first start draws the vector sheets; the timed ones load them.
    inChild([] { return saveAGame() ? std::optional<Figures>(Figures{}) : std::nullopt; });
}

void report(benchmark::State& state, const std::string& before, const std::string& tap) {
    useOwnDataFolder();
    std::optional<Figures> best;
    for (auto _ : state) {
        std::optional<Figures> f = inChild([&] { return tapToFlight(before, tap); });
        if (!f) {
            state.SkipWithError("the game did not reach flight (GPU context, assets?)");
            return;
        }
        state.SetIterationTime(f->tapToFlightMs / 1000.0);
        if (!best) {
            best = f;
            continue;
        }
        best->tapToFlightMs = std::min(best->tapToFlightMs, f->tapToFlightMs);
        best->longestFrameCpuMs = std::min(best->longestFrameCpuMs, f->longestFrameCpuMs);
        best->longestFrameMs = std::min(best->longestFrameMs, f->longestFrameMs);
        best->frames = f->frames;
        best->loadingFrames = f->loadingFrames;
    }
    if (!best) return;
    state.counters["tap_to_flight_ms"] = best->tapToFlightMs;
    state.counters["longest_frame_cpu_ms"] = best->longestFrameCpuMs;
    state.counters["longest_frame_ms"] = best->longestFrameMs;
    state.counters["frames"] = best->frames;
    state.counters["loading_frames"] = best->loadingFrames;
}

void BM_NewGame(benchmark::State& state) { report(state, "click-on New game\nframes 10\n", "click-on Yes\n"); }
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_LoadSavedGame(benchmark::State& state) { report(state, "", "click-on Load\n"); }
BENCHMARK(BM_LoadSavedGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace
