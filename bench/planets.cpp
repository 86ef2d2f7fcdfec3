// Cost of generating one body picture, per body kind, at the drawing sizes the
// game uses (quality 0.5, the default, and 1, the highest). Every iteration
// uses a new seed, as bodies of a system do, so the seeded stream's table fill
// is part of the cost. The "allocs" counter is the number of heap allocations
// per body: it stays a few dozen whatever the picture size (nothing per pixel).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/textures/Bitmap.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"
#include "base/GameGlobals.h"
#include "base/Rndm.h"
#include "system/Save/SettingsSave.h"

namespace {
std::atomic<long> g_allocs{0};
}

void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// One type of every branch and size class.
const PlanetType* kinds(int i) {
    using P = PlanetType;
    const PlanetType* list[] = {P::planetEarth,     P::planetAmmonia,       P::planetHighMetal, P::planetMetalRich,
                                P::planetWaterWorld, P::planetGasGiantType1, P::planetWaterGiant, P::planetIcy,
                                P::planetRocky,     P::StarM_RedDwarf,      P::StarG_WhiteYellow, P::StarO_Hypergiant,
                                P::StarN_RadioPulsar, P::StarD_WhiteDwarfDA, P::BlackHole};
    return list[i];
}
constexpr int KIND_COUNT = 15;

void BM_BodyPicture(benchmark::State& state) {
    const PlanetType* type = kinds(static_cast<int>(state.range(0)));
    PlanetNew::resetStatics();
    // The player's planet-detail setting the body is drawn at.
    GameGlobals::save_settings = std::make_shared<SettingsSave>();
    GameGlobals::save_settings->_settings.graphics_planets_displ = state.range(1) / 10.0;
    Rndm::resetInstance();
    uint32_t seed = 1000;
    long allocs = 0;
    int side = 0;
    for (auto _ : state) {
        long before = g_allocs.load();
        PlanetNew body(type, 290, 0, 0, "", ++seed);
        allocs += g_allocs.load() - before;
        side = body.h;
        benchmark::DoNotOptimize(body.bitmapData.argb.data());
    }
    state.SetLabel(type->_typeName);
    state.counters["drawing_px"] = side;
    state.counters["allocs"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
    GameGlobals::save_settings = nullptr;
    PlanetNew::resetStatics();
}
BENCHMARK(BM_BodyPicture)
    ->ArgsProduct({benchmark::CreateDenseRange(0, KIND_COUNT - 1, 1), {5, 10}})
    ->Unit(benchmark::kMillisecond);

void BM_FinalPicture(benchmark::State& state) {
    const PlanetType* type = kinds(static_cast<int>(state.range(0)));
    PlanetNew::resetStatics();
    Rndm::resetInstance();
    PlanetNew body(type, 290, 0, 0, "", 77);
    int offset = 0;
    for (auto _ : state) {
        engine::Bitmap img = body.MakeFinalImage(offset++);
        benchmark::DoNotOptimize(img.data());
    }
    state.SetLabel(type->_typeName);
    PlanetNew::resetStatics();
}
BENCHMARK(BM_FinalPicture)->DenseRange(0, KIND_COUNT - 1, 1)->Unit(benchmark::kMillisecond);

} // namespace
