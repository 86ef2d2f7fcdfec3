// The seeded generator's two costs: filling the table after a change of seed
// (800,000 generator steps) and drawing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "system/Rndm.h"

namespace {

void BM_RndmFillAfterSeedChange(benchmark::State& state) {
    Rndm::resetInstance();
    uint32_t seed = 1;
    for (auto _ : state) {
        Rndm::seed(++seed); // a new seed: the next draw fills the table
        benchmark::DoNotOptimize(Rndm::random());
    }
    state.SetItemsProcessed(state.iterations() * 800000); // generator steps
    Rndm::resetInstance();
}
BENCHMARK(BM_RndmFillAfterSeedChange)->Unit(benchmark::kMillisecond);

void BM_RndmMillionDraws(benchmark::State& state) {
    Rndm::resetInstance();
    Rndm::seed(12345);
    Rndm::random(); // fill outside the timed loop
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < 1000000; ++i) sum += Rndm::random();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    Rndm::resetInstance();
}
BENCHMARK(BM_RndmMillionDraws)->Unit(benchmark::kMillisecond);

void BM_RndmMillionIntegers(benchmark::State& state) {
    Rndm::resetInstance();
    Rndm::seed(12345);
    Rndm::random();
    for (auto _ : state) {
        int64_t sum = 0;
        for (int i = 0; i < 1000000; ++i) sum += Rndm::integer(0, 100);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    Rndm::resetInstance();
}
BENCHMARK(BM_RndmMillionIntegers)->Unit(benchmark::kMillisecond);

} // namespace
