// Start-up cost of the module catalogue (448 entries) and the ship-type table
// (44 types), both built at every start.
#include <benchmark/benchmark.h>

#include "system/ShipType.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"

// Times building two static tables again and again: each iteration resets a table and runs Init,
// so the clearing is part of the measured time. The tables belong to the whole process, so one
// benchmark leaves its last build behind for the next.
static void BM_ModuleCatalogue(benchmark::State& state) {
    for (auto _ : state) {
        ModuleCatalogue::reset();
        ModuleCatalogue::Init();
        benchmark::DoNotOptimize(BaseModule::Enum().data());
    }
    // The count is written by hand, not taken from Enum(), so it must follow the catalogue's size.
    state.SetItemsProcessed(state.iterations() * 448);
}
BENCHMARK(BM_ModuleCatalogue);

static void BM_ShipTypeTable(benchmark::State& state) {
    // Built before the loop, so the catalogue's own cost stays out of the ship table's time.
    ModuleCatalogue::Init();
    for (auto _ : state) {
        ShipType::reset();
        ShipType::Init();
        benchmark::DoNotOptimize(ShipType::Enum().data());
    }
    state.SetItemsProcessed(state.iterations() * 44);
}
BENCHMARK(BM_ShipTypeTable);

static void BM_CatalogueAndShipTable(benchmark::State& state) {
    for (auto _ : state) {
        ModuleCatalogue::reset();
        ModuleCatalogue::Init();
        ShipType::Init();
        benchmark::DoNotOptimize(ShipType::Enum().data());
    }
}
BENCHMARK(BM_CatalogueAndShipTable);
