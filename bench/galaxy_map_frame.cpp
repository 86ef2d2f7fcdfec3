// The galaxy map's painted frame in a new game, at 1280 x 720 with the real
// databases and atlases: the map opened over Sol as a player opens it, every
// frame painted. Reports the game thread's CPU time per frame (`cpu_ms`), the
// painter's draw calls and triangles of the last frame, and the stars the map
// keeps around its view (most of them off the screen); and the same map zoomed
// out as far as it goes.
// Run with SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy, and held to few
// cores with LP_NUM_THREADS=4 (the software rasteriser's own threads; with
// fewer it paints on the game thread).
#include <benchmark/benchmark.h>

#include "GameInFlight.h"

#include <memory>

#include "engine/rendering/Painter.h"
#include "universe/GalaxyMap.h"

namespace {

// A new game with the galaxy map opened over Sol, as a player opens it.
bool openMap(benchmark::State& state, std::unique_ptr<engine::Application>& app, std::unique_ptr<Main>& main) {
    if (!startNewGame(app, main)) {
        state.SkipWithError("the game did not reach a new game (no GPU context or assets)");
        return false;
    }
    for (int i = 0; i < 60; ++i) app->step();
    GalaxyMap::visibleChange = true;
    for (int i = 0; i < 60; ++i) app->step();
    if (!GalaxyMap::_instance || !GalaxyMap::_instance->visible()) {
        state.SkipWithError("the galaxy map did not open");
        return false;
    }
    return true;
}

// Steps the game once an iteration and reports the game thread's CPU time per
// frame, the last frame's draw calls and the stars the map keeps.
void timeFrames(benchmark::State& state, engine::Application& app) {
    double cpu = 0;
    long frames = 0;
    for (auto _ : state) {
        const double before = threadCpuMs();
        app.step();
        cpu += threadCpuMs() - before;
        ++frames;
    }
    state.counters["cpu_ms"] = frames ? cpu / static_cast<double>(frames) : 0;
    state.counters["drawCalls"] = app.painter().lastFrameDrawCount();
    state.counters["stars"] = static_cast<double>(GalaxyMap::_instance->markersStars.size());
}

} // namespace

static void BM_GalaxyMapFrame(benchmark::State& state) {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<Main> main;
    if (!openMap(state, app, main)) return;
    timeFrames(state, *app);
    state.counters["triangles"] = static_cast<double>(app->painter().lastFrameTriangleCount());
}
BENCHMARK(BM_GalaxyMapFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

// The same map zoomed out as far as it goes (a step at a time, as the zoom
// keys do), where the markers around the view fade towards nothing and the
// galaxy picture shows.
static void BM_GalaxyMapFrameZoomedOut(benchmark::State& state) {
    std::unique_ptr<engine::Application> app;
    std::unique_ptr<Main> main;
    if (!openMap(state, app, main)) return;
    for (int i = 0; i < 12; ++i) {
        GalaxyMap::zoomOut = true;
        for (int f = 0; f < 10; ++f) app->step();
    }
    // The picture read ahead is made a few tiles a frame once it shows.
    for (int i = 0; i < 60; ++i) app->step();
    timeFrames(state, *app);
    state.counters["scale"] = GalaxyMap::_instance->scale();
}
BENCHMARK(BM_GalaxyMapFrameZoomedOut)->Unit(benchmark::kMillisecond)->Iterations(120);
