// Start-up cost of the vector atlases: all sixteen sheets drawn at the game's
// scales and packed (CPU), and the same with the upload to the GPU.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Application.h"
#include "engine/textures/TextureAtlas.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {

constexpr double kShipScale = 0.46637;
struct SheetRow {
    const char* exportName;
    const char* sheetClass;
    double scale;
};
const SheetRow kSheets[] = {
    {"txtr_main", "Atlas1", kShipScale},
    {"txtr_stations", "AtlasStations1", 0.75},
    {"txtr_chars", "AtlasCharacters", 0.7},
    {"txtr_sysmap", "AtlasSystem", 0.8},
    {"txtr_interface", "AtlasInterface", 0.8},
    {"txtr_planets", "AtlasPlanets", 0.75},
    {"txtr_ships1", "AtlasShips", 0.8 * kShipScale},
    {"txtr_ships2", "AtlasShips2", 0.48 * kShipScale},
    {"txtr_ships3", "AtlasShips3", 0.8 * kShipScale},
    {"txtr_ships4", "AtlasShips4", 0.8 * kShipScale},
    {"txtr_anom", "AtlasAnomalies", 1.3},
    {"txtr_light_ships1", "AtlasShipsLight", 0.8 * kShipScale},
    {"txtr_light_ships2", "AtlasShips2Light", 0.48 * kShipScale},
    {"txtr_light_ships3", "AtlasShips3Light", 0.8 * kShipScale},
    {"txtr_light_ships4", "AtlasShips4Light", 0.8 * kShipScale},
    {"txtr_landing", "AtlasLanding", 1.0},
};

void BM_RasteriseAllSheets(benchmark::State& state) {
    for (auto _ : state) {
        size_t regions = 0;
        for (const SheetRow& row : kSheets) {
            auto sheet = VectorSheet::load(row.sheetClass);
            auto cpu = DynamicAtlas::rasterise(*sheet, row.exportName, row.scale, 0, true, true, 16384);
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
        for (const SheetRow& row : kSheets) {
            auto sheet = VectorSheet::load(row.sheetClass);
            auto atlas = DynamicAtlas::fromMovieClipContainer(*sheet, row.exportName, row.scale, 0, true, true);
            if (atlas) atlas->dispose();
        }
    }
}
BENCHMARK(BM_BuildAllAtlasesWithUpload)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
