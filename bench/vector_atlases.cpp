// Start-up cost of the vector atlases: all sixteen sheets drawn at the game's
// scales and packed (CPU), and the same with the upload to the GPU.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/textures/TextureAtlas.h"
#include "root/Game.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {


void BM_RasteriseAllSheets(benchmark::State& state) {
    for (auto _ : state) {
        size_t regions = 0;
        for (const Game::VectorAtlasRow& row : Game::vectorAtlasTable()) {
            auto sheet = VectorSheet::load(row.sheet);
            auto cpu = DynamicAtlas::rasterise(*sheet, row.name, row.scale, 0, true, true, 16384);
            if (cpu) regions += cpu->items.size();
        }
        benchmark::DoNotOptimize(regions);
    }
}
BENCHMARK(BM_RasteriseAllSheets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildAllAtlasesWithUpload(benchmark::State& state) {
    engine::AppConfig cfg;
    cfg.headless = true;
    cfg.width = 64;
    cfg.height = 64;
    static auto app = std::make_unique<engine::Application>(cfg);
    if (!app->ok()) {
        state.SkipWithError("no offscreen GPU context");
        return;
    }
    for (auto _ : state) {
        for (const Game::VectorAtlasRow& row : Game::vectorAtlasTable()) {
            auto sheet = VectorSheet::load(row.sheet);
            auto atlas = DynamicAtlas::fromMovieClipContainer(*sheet, row.name, row.scale, 0, true, true);
            if (atlas) atlas->dispose();
        }
    }
}
BENCHMARK(BM_BuildAllAtlasesWithUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
