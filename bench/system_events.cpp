// The once-a-second pass of the star-system events in a busy system: every
// kind of event present, spawned by the player's approach and armed for its
// end check (answered as a player would), their ships alive so that every
// check runs in full each second. Headless world with the real managers.
// Each iteration is one per-second pass (markers, mining spawns, end checks).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "engine/geom/Point.h"
#include "objects/Ships/Ship.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "objects/ui/EventPoint.h"
#include "render/Render.h"
#include "base/screen.h"
#include "root/Game.h"
#include "system/Arena/ArenaLevels.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "system/SystemEvents/StarSystemEvent.h"
#include "system/SystemEvents/StarSystemEventPlace.h"
#include "system/SystemEvents/StarSystemEventType.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "data/CharacterType.h"
#include "data/DialogAnswer.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

namespace {

using ET = StarSystemEventType;

// World the benchmark runs on, built whole by its constructor. `clock` is declared before `world`,
// so it is destroyed after it and outlives whatever in the world still reads it. `em` is a plain
// pointer taken from the world and must not be used once `world` is gone.
struct BusySystem {
    engine::ManualClock clock;
    std::unique_ptr<Universe> world;
    EventManager* em = nullptr;

    BusySystem() {
        engine::Log::setMinLevel(engine::LogLevel::Error);
        // Fixed seeds for both generators, so that each run sets up the same scene and timings can
        // be compared.
        engine::Random::seed(7);
        Rndm::seed(99);
        Rndm::reset();
        ModuleCatalogue::Init();
        ShipType::Init();
        CraftMaterial::MakeCategories();
        // This code never moves the clock on after setting it, so the passes are not spread over
        // game time.
        clock.set(1000);
        clock.install();
        // The settings and the current save are in place before the Universe is constructed; keep
        // that order.
        Game::save_settings = std::make_shared<SettingsSave>();
        Save::current = std::make_shared<Save>();
        Save::current->store = std::make_shared<SaveStore>();
        Save::current->store->refreshFromWorld = [](Save&) { return false; };
        auto hooks = std::make_shared<WorldHooks>();
        // The hook hands back a null renderer, which keeps the world headless.
        hooks->makeRender = [] { return std::shared_ptr<Render>(); };
        hooks->soundUpdate = [](double) {};
        world = std::make_unique<Universe>(hooks);
        em = world->eventManager;
        Ship* player = ShipsManager::player_ship.get();
        player->speed = 0;
        // Pointers to the shared kind objects: the answer below is chosen by comparing these
        // addresses, not values.
        const ET* kinds[] = {&ET::PirateActivity, &ET::PirateStationAttack, &ET::Arena,       &ET::PirateVsNPC,
                             &ET::AnglerVsNPC,    &ET::ZentarksVsAngler,    &ET::PirateVsLaw, &ET::Intimidate,
                             &ET::AlienBugsSpawn, &ET::NPCRefueling,        &ET::NPCRepair,   &ET::Shipwreck,
                             &ET::PirateMission,  &ET::NPCKillContract,     &ET::Caravan};
        int k = 0;
        for (const ET* kind : kinds) {
            auto ev = std::make_shared<StarSystemEvent>();
            ev->type = kind;
            ev->place = &StarSystemEventPlace::NearSpace;
            ev->Pirate_char = &CharacterType::Pirate1;
            ev->NPC_char = &CharacterType::Tourist1;
            ev->namePirate = "Raider" + std::to_string(k);
            ev->nameNPC = "Pilot" + std::to_string(k);
            ev->shipPirate = ShipType::VIKING;
            ev->shipNPC = ShipType::ION;
            ev->Pirate_level = &ShipLevel::Level3;
            ev->shipPirateSupport = 3;
            ev->bots = {ArenaBot(ShipType::ION, &ShipLevel::Level2, "", 0), ArenaBot(ShipType::ATOM, &ShipLevel::Level2, "", 0)};
            // The offset is taken from where the player stands now, and the player is moved to
            // each event in turn, so the gaps widen. From x = 0, with each point at its event's x,
            // the events fall at 5000, 15000, 30000 and so on, well apart.
            ev->x = static_cast<int32_t>(player->x() + 5000 * (k + 1));
            ev->y = static_cast<int32_t>(player->y());
            // Must come before the move: `ev->point` is read straight after and has to be set by
            // then.
            engine::Bus::get().dispatchEventWith(Events::CREATE_SYSTEM_EVENT, true, ev);
            // Stop at it: its ships come and its dialog opens; answer to arm it.
            player->setPosition(ev->point->x(), ev->point->y());
            player->speed = 0;
            engine::Bus::get().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point(player->x(), player->y()));
            DialogAnswer a;
            // Six kinds are answered with 99998 and the rest with 99997; the station attack then
            // has its 99997 replaced by 99995. A kind added to the list gets 99997 unless it is
            // named here.
            a.stepID = kind == &ET::PirateVsLaw || kind == &ET::PirateVsNPC || kind == &ET::AnglerVsNPC ||
                               kind == &ET::PirateActivity || kind == &ET::Arena || kind == &ET::Intimidate
                           ? 99998
                           : 99997;
            if (kind == &ET::PirateStationAttack) a.stepID = 99995;
            engine::Bus::get().dispatchEventWith(Events::DIALOG_BUTTON_END_TOUCH, false, a);
            ++k;
        }
    }
};

} // namespace

static void BM_EventsPerSecondPass(benchmark::State& state) {
    // Static because the library may call this function several times while it settles on an
    // iteration count; the costly setup runs once, outside the timed loop, and later calls reuse
    // the same events.
    static BusySystem busy;
    EventManager* em = busy.em;
    int armed = 0;
    // Adds one for each event whose flag is set, before any timed pass has run.
    for (const auto& ev : *EventManager::events) armed += ev->checkForReward;
    for (auto _ : state) {
        // Set again in every iteration; otherwise most iterations would time an ordinary frame and
        // the average would hide the cost of the pass.
        em->checkCounter = screen::fps - 1;  // the next frame is the once-a-second one
        em->Update(1.0 / 60);
        benchmark::ClobberMemory();
    }
    // Read after the loop, unlike `armed`, so the two counters can differ if events come or go
    // during the passes.
    state.counters["events"] = static_cast<double>(EventManager::events->size());
    state.counters["armed"] = armed;
}
BENCHMARK(BM_EventsPerSecondPass)->Unit(benchmark::kMicrosecond);
