// A stars-and-stations mod merged into the game's databases, at four sizes:
// the time per star stays level as the mod grows (the merge is linear).
#include <benchmark/benchmark.h>

#include <string>

#include <nlohmann/json.hpp>

#include "assets/DBs.h"
#include "assets/StationsStarsMod.h"

namespace {

// N new stars; a body for every tenth, a station for every twentieth.
nlohmann::json modOf(int stars) {
    nlohmann::json mod = {{"Stars", nlohmann::json::array()}, {"Planets", nlohmann::json::array()},
                          {"Stations", nlohmann::json::array()}};
    for (int i = 0; i < stars; ++i) {
        const std::string name = "Mod Star " + std::to_string(i);
        mod["Stars"].push_back({{"Name", name}, {"X", (i % 1000) * 40.0}, {"Y", (i / 1000) * 40.0}, {"type", "M-RedDwarf"}});
        if (i % 10 == 0)
            mod["Planets"].push_back({{"Name", name + " I"}, {"system", name}, {"type", "EarthLikePlanet"}, {"dist", 1200}});
        if (i % 20 == 0)
            mod["Stations"].push_back({{"Name", name + " Port"}, {"StarSystem", name}, {"PlanetID", 1},
                                       {"type", "OrbitalWhite"}, {"Faction", "USA"}});
    }
    return mod;
}

} // namespace

static void BM_StarsMod(benchmark::State& state) {
    const nlohmann::json mod = modOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        DBs::reset();
        DBs::PLANETS.clear();
        DBs::LoadDB();
        state.ResumeTiming();
        auto report = StationsStarsMod::Load(mod, 2);
        benchmark::DoNotOptimize(report.starsAdded);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StarsMod)->Arg(12500)->Arg(25000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);
