// The seeded generator's costs: the first draw after a change of seed (it makes
// one lazy chunk of the table: 4,096 entries, 16,384 generator steps), the same
// far into the table (where a body's stream starts: the chunk is made from the
// state the whole fill would reach there), a whole table (200,000 entries,
// 800,000 generator steps), and drawing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "base/Rndm.h"

namespace {

// Four generator steps make one table entry; the table is made in chunks of
// this many entries, as far as the draws have read.
constexpr int64_t kStepsPerEntry = 4;
constexpr int64_t kChunkEntries = 4096;

void BM_RndmFirstDrawAfterSeedChange(benchmark::State& state) {
    Rndm::resetInstance();
    uint32_t seed = 1;
    for (auto _ : state) {
        Rndm::seed(++seed); // a new seed: the next draw makes the first chunk
        benchmark::DoNotOptimize(Rndm::random());
    }
    state.SetItemsProcessed(state.iterations() * kChunkEntries * kStepsPerEntry); // generator steps
    Rndm::resetInstance();
}
BENCHMARK(BM_RndmFirstDrawAfterSeedChange)->Unit(benchmark::kMicrosecond);

void BM_RndmFirstDrawFarIntoTheTable(benchmark::State& state) {
    Rndm::resetInstance();
    uint32_t seed = 150000;
    for (auto _ : state) {
        // As a body is drawn: the seed, and the stream read from the seed's place on.
        Rndm::seed(++seed);
        Rndm::pointer(seed);
        benchmark::DoNotOptimize(Rndm::random());
    }
    state.SetItemsProcessed(state.iterations() * kChunkEntries * kStepsPerEntry); // generator steps
    Rndm::resetInstance();
}
BENCHMARK(BM_RndmFirstDrawFarIntoTheTable)->Unit(benchmark::kMicrosecond);

void BM_RndmFullTableFill(benchmark::State& state) {
    Rndm::resetInstance();
    uint32_t seed = 1;
    for (auto _ : state) {
        Rndm::seed(++seed);
        // An entry of every chunk: the whole table is made.
        for (uint32_t p = 0; p < Rndm::TABLE_SIZE; p += kChunkEntries)
            benchmark::DoNotOptimize(Rndm::instance().tableValue(p));
    }
    state.SetItemsProcessed(state.iterations() * int64_t{Rndm::TABLE_SIZE} * kStepsPerEntry); // generator steps
    Rndm::resetInstance();
}
BENCHMARK(BM_RndmFullTableFill)->Unit(benchmark::kMillisecond);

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
