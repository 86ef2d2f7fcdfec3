// Ship simulation cost: 100 ships (flight, NPC decisions, power, heat,
// shields) for 600 frames at 60 frames per second, headless. The counter
// us_per_ship_frame is microseconds per ship per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipTarget.h"
#include "system/ShipType.h"
#include "root/Game.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Save/CargoData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "universe/Managers/ShipsManager.h"

// Each iteration builds a new fleet with the timer paused, so every measurement starts from the
// same line-up and covers only the Update calls.
static void BM_ShipSim100x600(benchmark::State& state) {
    ShipType::Init();
    CraftMaterial::MakeCategories();
    Save::current = std::make_shared<Save>();
    Game::save_settings = std::make_shared<SettingsSave>();
    Game::save_settings->_settings2.stickControl = false;
    const NPCType* roles[] = {&NPCType::Pirate, &NPCType::Trader, &NPCType::LawForces, &NPCType::Explorer,
                              &NPCType::Enemy};
    constexpr int ships = 100, frames = 600;
    for (auto _ : state) {
        state.PauseTiming();
        ShipsManager::reset();
        auto manager = std::make_unique<ShipsManager>(nullptr);
        auto player = ShipsManager::MakePlayerShip(ShipType::HAWK);
        player->info->cargo->AddCargoByName("Gold", 10);
        manager->AddShip(player);
        const auto& types = ShipType::Enum();
        std::vector<std::shared_ptr<Ship>> list;
        // Starts at 1 because the player's ship is the first of the 100.
        for (int i = 1; i < ships; ++i) {
            auto s = std::make_shared<Ship>(types[static_cast<size_t>(i) % types.size()], false);
            s->behaivor = roles[i % 5];
            // Rows of ten, 400 apart: ship 1 is at (-1600, -2000), ship 99 at (1600, 1600).
            s->setPosition((i % 10) * 400.0 - 2000, (i / 10) * 400.0 - 2000);
            // Half chase the player, half fly to the hidden point.
            if (i % 2)
                s->setTarget(player.get());
            else
                s->setTarget(ShipsManager::hiddenTarget.get());
            // True for ships 1, 5, 9 up to 97: 25 ships, all odd and so all among those chasing
            // the player.
            s->AttackMode = (i % 4) == 1;
            manager->AddShip(s);
            list.push_back(s);
        }
        manager->controls().turnLeft = manager->controls().turnRight = true;   // both engines: straight ahead
        state.ResumeTiming();
        for (int f = 0; f < frames; ++f) manager->Update(1.0 / 60);
        state.PauseTiming();
        // The manager goes first, while list and player still hold their ships; the static state
        // is reset last.
        manager.reset();
        list.clear();
        ShipsManager::reset();
        // The next pass opens with PauseTiming, which expects a running timer.
        state.ResumeTiming();
    }
    // One iteration counts as 100 * 600 * 1e-6 = 0.06 million ship frames. Dividing by the time
    // and inverting gives microseconds: 30 ms per iteration would be 0.03 / 0.06 = 0.5.
    state.counters["us_per_ship_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * ships * frames * 1e-6,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShipSim100x600)->Unit(benchmark::kMillisecond);
