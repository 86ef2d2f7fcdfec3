/*
 * Builds a fresh Universe for each test and takes its ships manager, so a test can set the
 * security and stations, run a population or a behaviour pass, and count the ships that remain.
 * Much of the state is static and shared between tests, so it is reset before the world is built
 * and again after it is destroyed. Both random sources and the clock start from fixed values,
 * which makes each run repeatable. The counting helpers skip ships that are marked for removal but
 * still listed.
 */
#pragma once
// A headless world for the NPC tests: the real managers without a scene, a
// fresh save, fixed random sources, and helpers that give the system stations
// and bodies and count its ships by kind.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "objects/ParticleBase.h"
#include "data/PlanetType.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "objects/Stations/StationBase.h"
#include "render/Render.h"
#include "render/SpaceParticalsSystem.h"
#include "base/screen.h"
#include "root/Game.h"
#include "base/lang.h"
#include "base/Rndm.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "data/SystemSafety.h"
#include "system/chances/PlanetConfig.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Universe.h"
#include "support/WorldStatics.h"

namespace npctest {

class NpcWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // Statics, language, screen and catalogues are prepared before the Universe is built,
        // because its managers may read them while they are created.
        testsupport::resetWorldStatics();
        lang::reset();
        screen::reset();
        ShipType::Init();
        ModuleCatalogue::Init();
        // The time is set before the clock is installed, so readers never see another starting
        // value.
        clock.set(1000);
        clock.install();
        engine::Random::seed(7);
        Rndm::seed(4242);
        Rndm::reset();
        testsupport::useHeadlessWorldHooks();
        world = std::make_unique<Universe>(testsupport::sharedWorldHooks());
        manager = world->shipsManager;
        // A fatal failure in SetUp keeps the test body from running, so tests can use the manager
        // without checking it.
        ASSERT_NE(manager, nullptr);
        ShipsManager::security = &SystemSafety::High;
    }
    void TearDown() override {
        // The world goes first, while the statics and the clock that its destruction may use are
        // still in place.
        world.reset();
        testsupport::resetWorldStatics();
        engine::Clock::reset();
        engine::Random::reset();
    }

    // n stations on a ring around the centre (1000 units out), named "St0", "St1", ...
    std::vector<std::shared_ptr<StationBase>> stations(int n) {
        std::vector<std::shared_ptr<StationBase>> list;
        for (int i = 0; i < n; ++i) {
            auto s = std::make_shared<StationBase>();
            s->Name = "St" + std::to_string(i);
            // St0 lies at (1000, 0), St1 at (2000, 500) and St2 at (3000, 1000), so no two
            // stations share a place.
            s->setPosition(1000.0 * (i + 1), 500.0 * i);
            list.push_back(s);
        }
        // The list is replaced, not extended, so a count of 0 removes the stations of an earlier
        // call.
        manager->stations = list;
        return list;
    }

    // Live NPC ships by behaviour name.
    std::map<std::string, int> kinds() const {
        // A behaviour without live ships has no entry, and indexing the returned map then gives 0.
        std::map<std::string, int> out;
        for (const auto& s : manager->shipsNPC)
            if (s && !s->killMe) out[s->behaivor->_typeName] += 1;
        return out;
    }
    int liveCount() const {
        int n = 0;
        for (const auto& s : manager->shipsNPC) n += s && !s->killMe;
        return n;
    }

    // The engine uses this object while a test runs, so TearDown resets the engine's clock before
    // the member is destroyed.
    engine::ManualClock clock;
    std::unique_ptr<Universe> world;
    ShipsManager* manager = nullptr;
};

} // namespace npctest
