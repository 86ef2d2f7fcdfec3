// Writing and reading a large late-game save: 30 parked ships of 40 fitted
// modules, 200 stored modules, 2000 scanned systems, 500 stations of
// reputation, vouchers and fines, a full own station.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Random.h"
#include "engine/io/ByteArray.h"
#include "system/Missions/MissionCard.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/ShipData.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"

namespace {

std::shared_ptr<Save> lateGame() {
    // The catalogue is set up before BaseModule::Enum is read. The list must not be empty, since
    // the picks below take a remainder by its size.
    ModuleCatalogue::Init();
    Save::registerAliases();
    MissionCard::registerAlias();
    engine::Random::seed(7);
    auto s = std::make_shared<Save>();
    const auto& entries = BaseModule::Enum();
    // Fits n modules, stepping through the catalogue by 7 from salt and wrapping at its end. With
    // salt 3 the picks start 3, 10, 17, so ships with different salts get different sets.
    auto fit = [&](ShipData& d, int n, int salt) {
        for (int i = 0; i < n; ++i) {
            auto m = Module::setModule(entries[static_cast<size_t>(i * 7 + salt) % entries.size()]);
            // Levels cycle through 0 to 24: a ship's 40 modules get 0 to 24, then 0 to 14.
            m->level(static_cast<uint32_t>(i % 25));
            d.Modules.push_back(m);
        }
    };
    for (int i = 0; i < 30; ++i) {
        auto d = std::make_shared<ShipData>();
        d->Type = "ship" + std::to_string(i);
        d->Station = "Station " + std::to_string(i % 12);
        fit(*d, 40, i);
        s->_ships.push_back(d);
    }
    s->_shipCurrent = std::make_shared<ShipData>();
    s->_shipCurrent->Type = "ION";
    s->_shipCurrent->ModulesFixed = true;
    fit(*s->_shipCurrent, 40, 3);
    for (int i = 0; i < 200; ++i) {
        // Modules and Station are filled in step: the same index gives a stored module and the
        // station it lies at.
        s->_modulesStorage->Modules.push_back(Module::setModule(entries[static_cast<size_t>(i) % entries.size()]));
        s->_modulesStorage->Station.push_back("Station " + std::to_string(i % 12));
    }
    for (int i = 0; i < 2000; ++i) {
        // The ids are all different, so each call asks for a new system. The next line relies on
        // that: it writes to the last entry, which has to be the one just added.
        s->_scan->GetDataId(static_cast<uint32_t>(i * 4099));
        s->_scan->FreshDataValue.back() = static_cast<uint32_t>(i);
    }
    s->_scan->DropData(1500);
    for (int i = 0; i < 500; ++i) {
        const std::string name = "Station " + std::to_string(i);
        s->_progress->AddStationReputation(name, i % 100);
        // The 500 bounties fall on 50 systems, ten each, while the fines below name 500 different
        // systems.
        s->_progress->AddBounty("pirate " + std::to_string(i), "System " + std::to_string(i % 50), 100 + i);
        s->_progress->AddSystemFine("System " + std::to_string(i), 10 + i);
    }
    for (int i = 0; i < 60; ++i) s->_quests->SaveQuestStep(static_cast<uint32_t>(i), i % 7, LoadedQuests());
    s->_ownStation->_level_storage = 6;
    for (int i = 0; i < 40; ++i) s->_ownStation->AddCargoByName("Goods" + std::to_string(i), 100);
    s->_extra2->experementalModuleRndSeed = 99;
    // One string holds all bookmarks, with # between the fields and | after each. The 300 entries
    // add 6,790 characters.
    for (int i = 0; i < 300; ++i) s->_extra->MapBookmarks += "Mark" + std::to_string(i) + "#a note#12.5#-3|";
    return s;
}

// The game is built once, outside the loop, so only the writing is timed. The size is the same for
// each pass because the game does not change.
void BM_SaveLateGame(benchmark::State& state) {
    auto game = lateGame();
    size_t bytes = 0;
    for (auto _ : state) {
        auto out = Save::CreateByteSave(*game);
        bytes = out->length();
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveLateGame);

void BM_LoadLateGame(benchmark::State& state) {
    auto game = lateGame();
    auto stream = Save::CreateByteSave(*game);
    for (auto _ : state) {
        // All passes read the same stream, and reading moves its position. Without the rewind the
        // next pass would start where the last one stopped.
        stream->setPosition(0);
        auto loaded = Save::GetSaveFromBytes(stream.get());
        benchmark::DoNotOptimize(loaded);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream->length()));
}
BENCHMARK(BM_LoadLateGame);

} // namespace
