// The mission board of a busy station (a crowded neighbourhood of stars and
// stations, a full market) and the generation of a day's task.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "data/PlanetType.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/Missions/MissionGenerator.h"
#include "base/Rndm.h"
#include "system/Save/Save.h"
#include "data/SystemSafety.h"
#include "system/Tasks/DailyTask.h"
#include "system/Tasks/UtcDate.h"
#include "data/RealStar.h"
#include "universe/Universe.h"

namespace {

// 300 stars in a 200-light-year square around Sol, one station in every other.
void busyGalaxy() {
    DBs::reset();
    DBs::Stars stars;
    DBs::Stations stations;
    const char* factions[] = {"USA", "China", "Russian", "Independent"};
    for (int i = 0; i < 300; ++i) {
        auto s = std::make_shared<RealStar>();
        s->Name = i == 0 ? "Sol" : "Star " + std::to_string(i);
        // Steps of 37 and 53 wrapped at 200 scatter the stars from -100 to 99 without random
        // numbers: star 7 lies at (-41, 71). The pattern repeats after 200, so star 201 shares
        // star 1's place.
        s->x = i == 0 ? 0 : (i * 37 % 200) - 100;
        s->y = i == 0 ? 0 : (i * 53 % 200) - 100;
        s->z = 0;
        s->x_pixel = s->x;
        s->y_pixel = s->y;
        s->type = i % 3 ? PlanetType::StarO_BlueSupergiant : PlanetType::StarG_WhiteYellow;
        s->security = &SystemSafety::High;
        stars.push_back(s);
        // Station 0 is "Port 0" at Sol, the pair the board benchmark asks for by name.
        if (i % 2 == 0)
            stations.push_back(std::make_shared<StationDBItem>("Port " + std::to_string(i), s->Name,
                                                               &StationType::OrbitalWhite, factions[i % 4], 1));
    }
    DBs::STARS(stars);
    DBs::STATIONS(stations);
}

// One line for every kind of goods, with prices rising by 37 (100, 137, 174) and the factor
// alternating between 1.2 and 0.8, so the lines differ but are the same on each run.
std::vector<MarketSource> fullMarket() {
    std::vector<MarketSource> m;
    int i = 0;
    for (const GoodsType* g : GoodsType::Enum) {
        MarketSource line(g, 20);
        line.price = 100 + 37 * i;
        line.sellbuyKoef = i % 2 ? 0.8 : 1.2;
        m.push_back(line);
        ++i;
    }
    return m;
}

// The generator's surroundings are process-wide: ship types, star and station tables, the current
// save and the movement seed. All are set before the loop, so only Generate is timed.
void BM_MissionBoardOfABusyStation(benchmark::State& state) {
    ShipType::Init();
    busyGalaxy();
    Save::current = std::make_shared<Save>();
    Universe::movementSeed = 777;
    const auto market = fullMarket();
    size_t offers = 0;
    for (auto _ : state) {
        auto board = MissionGenerator::Generate(market, "Sol", "Port 0", 200, nullptr);
        offers = board.size();
        benchmark::DoNotOptimize(board);
    }
    state.counters["offers"] = static_cast<double>(offers);
    // Drops the save and the made-up galaxy, so that a benchmark run later in this process does
    // not start with them.
    Save::current = nullptr;
    DBs::reset();
}
BENCHMARK(BM_MissionBoardOfABusyStation)->Unit(benchmark::kMicrosecond);

// Makes the task of one fixed day over and over; the reseeding is inside the loop, so its cost is
// counted too.
void BM_DailyTaskOfADay(benchmark::State& state) {
    Rndm::resetInstance();
    const UtcDate day = UtcDate::FromUtc(2026, 11, 17, 12);
    for (auto _ : state) {
        Rndm::seed(1);  // another seed first, so that the day's stream starts over
        auto task = DailyTask::GetTodayEventFor(day, 4, 5, 6);
        benchmark::DoNotOptimize(task);
    }
    // The random stream is shared, so the one seeded here is not left to whatever runs next.
    Rndm::resetInstance();
}
BENCHMARK(BM_DailyTaskOfADay)->Unit(benchmark::kMicrosecond);

} // namespace
