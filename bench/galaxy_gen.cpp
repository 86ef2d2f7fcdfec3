// Galaxy generation: the stars of one sector, of the block of sectors a map
// view shows, the tables built from the galaxy pictures at start-up, and one
// star system.
#include <benchmark/benchmark.h>

#include "assets/DBs.h"
#include "data/PlanetType.h"
#include "system/chances/StarConfig.h"
#include "system/chances/StarSystemGenerator.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Galaxy/GalaxyStars.h"

namespace {

GalaxyStars& galaxy() {
    static GalaxyStars* g = [] {
        DBs::LoadDB();
        GalaxyCoords::GenSectors();
        StarConfig::init();
        auto* s = new GalaxyStars();
        s->makeDistributionMap();
        return s;
    }();
    return *g;
}

// Sol's neighbourhood and the crowded middle of the galaxy.
constexpr int kSpots[2][2] = {{1030, 1560}, {1025, 1010}};

} // namespace

static void BM_SectorStars(benchmark::State& state) {
    GalaxyStars& g = galaxy();
    const int x = kSpots[state.range(0)][0], y = kSpots[state.range(0)][1];
    size_t stars = 0;
    for (auto _ : state) {
        auto list = g.GetStars(x, y);
        stars = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["stars"] = static_cast<double>(stars);
}
BENCHMARK(BM_SectorStars)->Arg(0)->Arg(1);

// The map draws the stars of a 4 x 4 block of sectors around the view centre.
static void BM_MapViewStars(benchmark::State& state) {
    GalaxyStars& g = galaxy();
    const int cx = kSpots[state.range(0)][0], cy = kSpots[state.range(0)][1];
    size_t stars = 0;
    for (auto _ : state) {
        stars = 0;
        for (int x = cx - 2; x < cx + 2; ++x) {
            for (int y = cy - 2; y < cy + 2; ++y) stars += g.GetStars(x, y).size();
        }
        benchmark::DoNotOptimize(stars);
    }
    state.counters["stars"] = static_cast<double>(stars);
}
BENCHMARK(BM_MapViewStars)->Arg(0)->Arg(1);

static void BM_DistributionMap(benchmark::State& state) {
    GalaxyStars& g = galaxy();
    for (auto _ : state) {
        GalaxyStars::resetTables();
        g.makeDistributionMap();
        benchmark::DoNotOptimize(GalaxyStars::densityMap.at(1024, 1024));
    }
}
BENCHMARK(BM_DistributionMap)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_StarSystem(benchmark::State& state) {
    galaxy();
    uint32_t seed = 1;
    size_t bodies = 0;
    for (auto _ : state) {
        auto list = StarSystemGenerator::GenerateSystem(PlanetType::StarG_WhiteYellow, seed++, nullptr);
        bodies += list.size();
        benchmark::DoNotOptimize(list.data());
    }
    state.counters["bodies"] = benchmark::Counter(static_cast<double>(bodies), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StarSystem);
