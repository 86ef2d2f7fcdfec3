// Start-up cost of the vector atlases: all sixteen sheets drawn at the game's
// scales and packed (CPU), the same sheets loaded from the files they are kept
// in after the first start (CPU), and the drawing with the upload to the GPU.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/app/Application.h"
#include "engine/textures/TextureAtlas.h"
#include "root/Game.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/SheetCache.h"
#include "system/VectorToRaster/SheetDef.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {


// Drawing and packing are both timed, and so is VectorSheet::load, since it runs inside the loop.
void BM_RasteriseAllSheets(benchmark::State& state) {
    for (auto _ : state) {
        size_t regions = 0;
        for (const Game::VectorAtlasRow& row : Game::vectorAtlasTable()) {
            auto sheet = VectorSheet::load(row.sheet);
            auto cpu = DynamicAtlas::rasterise(SheetDef{.drawings = sheet.get(), .name = row.name, .scale = row.scale, .checkBounds = true}, 16384);
            if (cpu) regions += cpu->items.size();
        }
        // The sum counts as used here, so the compiler cannot drop it as a dead value.
        benchmark::DoNotOptimize(regions);
    }
}
BENCHMARK(BM_RasteriseAllSheets)->Unit(benchmark::kMillisecond)->UseRealTime();

// The files are written before the timed loop and removed after it, so only loading is measured.
// The library may call this function several times while it settles the iteration count, and each
// call writes its own set.
void BM_LoadAllKeptSheets(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The process id keeps two runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("orvandel_kept_sheets_" + std::to_string(::getpid()));
    struct Kept {
        std::string path;
        uint64_t key;
    };
    std::vector<Kept> kept;
    for (const Game::VectorAtlasRow& row : Game::vectorAtlasTable()) {
        auto sheet = VectorSheet::load(row.sheet);
        auto cpu = DynamicAtlas::rasterise(SheetDef{.drawings = sheet.get(), .name = row.name, .scale = row.scale, .checkBounds = true}, 16384);
        if (!cpu) continue;
        // The key must be built from the same arguments as the one in the timed loop. If the two
        // calls drift apart, the loop asks for a key that was not stored.
        Kept k{(folder / (std::string(row.name) + ".sheet")).string(),
               SheetCache::keyOf(*sheet, row.name, row.scale, 0, true, 16384)};
        SheetCache::store(k.path, k.key, *cpu);
        kept.push_back(k);
    }
    for (auto _ : state) {
        size_t regions = 0;
        for (const Game::VectorAtlasRow& row : Game::vectorAtlasTable()) {
            // The key is worked out at every start too: it reads every drawing.
            auto sheet = VectorSheet::load(row.sheet);
            const uint64_t key = SheetCache::keyOf(*sheet, row.name, row.scale, 0, true, 16384);
            auto cpu = SheetCache::load((folder / (std::string(row.name) + ".sheet")).string(), key);
            if (cpu) regions += cpu->items.size();
        }
        benchmark::DoNotOptimize(regions);
    }
    // Counts the sheets that could be drawn; a row whose rasterise gave null is left out, so 15 of
    // 16 would show here.
    state.counters["sheets"] = static_cast<double>(kept.size());
    std::error_code ec;
    // With an error code passed in, a failed removal does not throw.
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_LoadAllKeptSheets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildAllAtlasesWithUpload(benchmark::State& state) {
    engine::AppConfig cfg;
    cfg.headless = true;
    cfg.width = 64;
    cfg.height = 64;
    // Static, so repeated calls share one application; the settings of later calls are ignored.
    static auto app = std::make_unique<engine::Application>(cfg);
    if (!app->ok()) {
        // SkipWithError does not leave the function, hence the return before the loop.
        state.SkipWithError("no offscreen GPU context");
        return;
    }
    for (auto _ : state) {
        for (const Game::VectorAtlasRow& row : Game::vectorAtlasTable()) {
            auto sheet = VectorSheet::load(row.sheet);
            auto atlas = DynamicAtlas::fromMovieClipContainer(*sheet, row.name, row.scale, 0, true, true);
            // Disposal is inside the timed loop and counts towards the result. It comes before the
            // next row, so the atlases do not pile up.
            if (atlas) atlas->dispose();
        }
    }
}
BENCHMARK(BM_BuildAllAtlasesWithUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
