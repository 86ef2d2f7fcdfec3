#include "support/WorldStatics.h"
#include "root/WorldWiring.h"
#include "root/ObjectWiring.h"
#include "engine/Convert.h"
#include "root/GameWiring.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/MessageInfo.h"
#include "engine/io/Folders.h"
#include "system/Save/ProgressData.h"
#include "system/Save/SaveStore.h"

#include "engine/services/GameServices.h"
#include "data/DamageType.h"
#include "objects/Particles/SesmicChargeParticle.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipServices.h"
#include "objects/Stations/Gates.h"
#include "objects/Stations/StationBase.h"
#include "objects/ui/MapLinks.h"
#include "system/Save/Achievement.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/GatesInfo.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/GoogleGameServices.h"
#include "system/Missions/DailyTaskType.h"
#include "system/Save/ScanData.h"
#include "system/Save/ProgressData.h"
#include "system/chances/PlanetConfig.h"
#include "objects/Planets/AsteroidSpace.h"
#include "data/GoodsType.h"
#include "system/Save/ScanSource.h"
#include "system/Save/ShipData.h"
#include "system/Tasks/DailyTask.h"
#include "system/Tasks/DailyTaskProcessor.h"
#include "system/Tasks/ExpeditionProcessor.h"
#include "system/Tasks/ExpeditionTask.h"
#include "system/Tasks/ExpeditionTasksItem.h"
#include "system/Tasks/ExpeditionType.h"
#include "system/modules/Engineer.h"
#include "data/CharacterType.h"
#include "ui/hud/HudScanning.h"
#include "ui/screens/DiscoveriesPortMenu.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/Managers/FleetManager.h"
#include "objects/Particles/ParticleServicesLive.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/arrival/ArrivalEnv.h"

using arrival::point;

namespace {

// A headless world with the game's own wiring of the ships, the maps and the
// own station (what the test sets itself is only what no part of it reaches).
class LiveWorld : public arrival::World {
protected:
    void SetUp() override {
        World::SetUp();
        WorldWiring::linkShips(*shipServices);
        WorldWiring::linkWorld(testsupport::worldHooks());
        WorldWiring::linkMaps(links);
        DBs::STARS({arrival::star("Home", 0, 0, 1025, 1591), arrival::star("Away", 9, 0, 1100, 1500)});
        DBs::STATIONS({arrival::dbStation("Home Port", "Home")});
    }
    void TearDown() override {
        GoogleGameServices::reset();
        if (Game::CloudAchives) Game::CloudAchives->service.reset();
        Game::GameAchivesReady = false;
        DailyTaskProcessor::CurrentTask = nullptr;
        ExpeditionProcessor::CurrentExpeditions = nullptr;
        World::TearDown();
    }
    // The maps' links as the game fills them.
    MapLinks links;
    void arriveHome() { warp(point("Away", 1100, 1500), point("Home", 1025, 1591)); }
    // The local game services, ready for achievements; unlocks are read back from them.
    std::shared_ptr<engine::GameServices> services() {
        auto s = std::make_shared<engine::GameServices>(::testing::TempDir() + "wiring_" + std::to_string(::getpid()));
        s->initialize();
        s->addEventListener(engine::GameServices::ACHIEVEMENT_UPDATED, this, [this](engine::Event& e) {
            if (auto* a = e.dataAs<engine::GameServices::Achievement>()) unlocked.push_back(a->id);
        });
        if (Game::CloudAchives) Game::CloudAchives->service = s;
        Game::GameAchivesReady = true;
        return s;
    }
    std::shared_ptr<Ship> npc(const NPCType& behaviour) {
        auto ship = world->shipsManager->MakeSingleNPC(false, &SystemSafety::Anarchy, ShipType::ION, &behaviour,
                                                       &ShipLevel::Level1, nullptr, 0);
        return ship;
    }
    std::vector<std::string> unlocked;
};

TEST_F(LiveWorld, ShipsReachTheAchievementsOfTheGameServices) {
    auto s = services();
    makePlayer();
    arriveHome();
    auto police = npc(NPCType::LawForces);
    ASSERT_NE(police, nullptr);
    // The player destroys a police ship: its shields break, then its hull.
    for (int i = 0; i < 2; ++i) police->AddDamage(1e9, &DamageType::Kinetic, ShipsManager::player_ship.get(), 0);
    // A ship names the long-jump achievement to the same service.
    shipServices->unlockAchievement("FlightToDistantStars");
    s->pump();
    EXPECT_EQ(unlocked, (std::vector<std::string>{Achievement::Lawbreaker->_typeName,
                                                  Achievement::FlightToDistantStars->_typeName}));
    const auto unlinked = shipServices->unlinked();
    EXPECT_EQ(std::count(unlinked.begin(), unlinked.end(), "unlockAchievement"), 0);
}

TEST_F(LiveWorld, ShipsSeeTheStationsOfTheSystem) {
    makePlayer();
    arriveHome();
    ASSERT_FALSE(world->stationsManager->stations.empty());
    const auto seen = shipServices->stations();
    ASSERT_EQ(seen.size(), world->stationsManager->stations.size());
    EXPECT_EQ(seen.front(), world->stationsManager->stations.front());
    // The renderer shows the station near the camera: the next frame tells the ships.
    world->stationsManager->stations.front()->setVisible(true);
    world->stationsManager->Update(0.016);
    EXPECT_TRUE(shipServices->stationClose());
    for (auto& st : world->stationsManager->stations) st->setVisible(false);
    world->stationsManager->Update(0.016);
    EXPECT_FALSE(shipServices->stationClose());
}

TEST_F(LiveWorld, SeismicChargePiratesAreSpawnedByTheShipsManager) {
    makePlayer();
    arriveHome();
    const auto& ships = world->shipsManager->shipsNPC;
    const size_t before = ships.size();
    // The charge's pirates come through the star-system events' procedure.
    SesmicChargeParticle::SpawnPirateToMiner(world->particalManager->services());
    ASSERT_GT(ships.size(), before);
    // The pirate and its escorts are set on their target: they scan cargo any way.
    for (size_t i = before; i < ships.size(); ++i) {
        EXPECT_TRUE(ships[i]->scanCargoAnyWay) << i;
        EXPECT_TRUE(ships[i]->behaivor == &NPCType::Pirate || ships[i]->behaivor == &NPCType::Enemy) << i;
    }
}

TEST_F(LiveWorld, OwnStationGuardsFlyAndAnAssaultCountsTheFleet) {
    auto* st = Save::current->_ownStation.get();
    st->_systemName = "Home";
    st->_stationName = "My Base";
    for (int i = 0; i < 2; ++i) {
        auto g = std::make_shared<ShipData>();
        g->Type = ShipType::ION->_typeName;
        st->_guards.push_back(g);
        st->_guardsDamage.push_back(0.5);
        st->_guardsExp.push_back(0);
    }
    makePlayer();
    arriveHome();
    world->ownStationManager->CheckGuards();
    std::vector<std::string> guards;
    for (const auto& s : world->shipsManager->shipsNPC)
        if (s && s->behaivor == &NPCType::Mercenary) guards.push_back(s->Name);
    EXPECT_EQ(guards, (std::vector<std::string>{"GuardPartName1", "GuardPartName2"}));
    ASSERT_NE(st->_guards[0]->shipLink, nullptr);

    ASSERT_TRUE(testsupport::worldHooks().ownStation.fleetSize);
    EXPECT_EQ(testsupport::worldHooks().ownStation.fleetSize(), 0);
    FleetManager::fleet.resize(3);
    EXPECT_EQ(testsupport::worldHooks().ownStation.fleetSize(), 3);
}

TEST_F(LiveWorld, MapsShowTheGateAndTheEngineersStars) {
    Save::current->_extra2->GatesData.push_back(GatesInfo{"Home", "Away", true, true});
    makePlayer();
    ASSERT_TRUE(links.systemGate);
    EXPECT_EQ(links.systemGate().obj, nullptr);  // no world system yet
    arriveHome();
    const MapLinks::Gate gate = links.systemGate();
    ASSERT_NE(gate.obj, nullptr);
    EXPECT_EQ(gate.obj, world->stationsManager->gate);
    EXPECT_EQ(gate.destination, "Away");
    // The world's gate is handed the game's jump table, whose landing is the gate of the system entered.
    const Gates::JumpHooks& jump = world->stationsManager->gate->jumpHooks();
    EXPECT_EQ(&jump, &testsupport::worldHooks().gates);
    ASSERT_TRUE(jump.planRoute && jump.routeFirstName && jump.currentGate);
    EXPECT_EQ(jump.currentGate(), world->stationsManager->gate.get());

    Engineer::MakeEngineers();
    ASSERT_FALSE(Engineer::Enum().empty());
    const Engineer& e = *Engineer::Enum().front();
    ASSERT_NE(e.Character, nullptr);
    EXPECT_EQ(links.engineerIn(e.SystemName), e.Character->Name());
    EXPECT_EQ(links.engineerIn("Nowhere"), "");
}

TEST_F(LiveWorld, TheDiscoverySaleNamesScannedSystemsAsTheGalaxyDoes) {
    GalaxyStars galaxy;
    ScanData scan;
    const uint32_t away = GalaxyCoords::GetStarGlobalId(1100, 1500, 0);
    const uint32_t nowhere = GalaxyCoords::GetStarGlobalId(1200, 1400, 3);
    const int32_t a = scan.GetDataId(away);
    const int32_t b = scan.GetDataId(nowhere);
    scan.FreshDataValue[static_cast<size_t>(a)] = 1500;
    scan.FreshDataValue[static_cast<size_t>(b)] = 700;
    const std::vector<ScanSource> lines = scan.GetData(DiscoveriesPortMenu::StarName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].name, "Away");
    EXPECT_EQ(lines[0].price, 1500);
    // No star of that number in its sector: the sector and the number stand for its name.
    EXPECT_NE(lines[1].name.find(" 1200x1400: 3"), std::string::npos) << lines[1].name;
    EXPECT_EQ(DiscoveriesPortMenu::StarName(nowhere), "");
}

}  // namespace

TEST_F(LiveWorld, PaidScansCountForTheDailyTaskAndTheExpeditions) {
    // The world's own task processors count what the scans send.
    auto task = std::make_shared<DailyTask>();
    task->type = &DailyTaskType::PlanetExplorer;
    task->count = 3;
    DailyTaskProcessor::CurrentTask = task;
    auto goal = [](const ExpeditionType& type, const std::string& info) {
        auto g = std::make_shared<ExpeditionTask>();
        g->type = &type;
        g->info = info;
        g->count = 5;
        return g;
    };
    auto water = goal(ExpeditionType::PlanetHunter, PlanetType::planetWaterWorld->typeName());
    auto dwarf = goal(ExpeditionType::StarHunter, PlanetType::StarM_RedDwarf->typeName());
    auto life = goal(ExpeditionType::LifeSearcher, "");
    auto set = std::make_shared<ExpeditionTasksItem>();
    set->CurrentExpeditions = {water, dwarf, life};
    ExpeditionProcessor::CurrentExpeditions = set;

    HudScanning::ScanRewarded(PlanetType::planetWaterWorld->typeName());
    HudScanning::ScanRewarded(PlanetType::planetGasGiantWaterLife->typeName());
    HudScanning::ScanRewarded(PlanetType::StarM_RedDwarf->typeName());
    EXPECT_EQ(task->done, 3u);   // every paid scan is one for the day's planet scans
    EXPECT_EQ(water->done, 1u);
    EXPECT_EQ(dwarf->done, 1u);
    EXPECT_EQ(life->done, 1u);   // only the living gas giant
}

// A pirate the player destroys pays a voucher that a station of its system
// takes: where the system has none, the voucher names the system of the
// nearest station elsewhere.
TEST_F(LiveWorld, ABountyWonWhereNoStationStandsNamesTheNearestStationsSystem) {
    // Light-years from Sol and the galaxy map's pixels agree here, as on the map.
    auto at = [](const std::string& name, double xly) {
        return arrival::star(name, xly, 0, GalaxyCoords::yearToPixelX(xly), GalaxyCoords::startY);
    };
    DBs::STARS({at("Home", 0), at("Lonely", 20), at("Far", 100)});
    DBs::STATIONS({arrival::dbStation("Home Port", "Home"), arrival::dbStation("Far Port", "Far")});
    struct Case {
        const char* system;
        double xly;
        const char* voucher;
    };
    auto from = point("Away", 1100, 1500);
    for (const Case& c : {Case{"Lonely", 20, "Home"}, Case{"Far", 100, "Far"}}) {
        SCOPED_TRACE(c.system);
        const double px = GalaxyCoords::yearToPixelX(c.xly);
        auto here = std::make_shared<RoutePoint>(engine::toInt32(px), GalaxyCoords::startY, px,
                                                 double(GalaxyCoords::startY), c.system,
                                                 PlanetType::StarG_WhiteYellow, 0, nullptr, &SystemSafety::Anarchy, 1);
        Save::current->_progress->bounty.clear();
        makePlayer();
        warp(from, here);
        ASSERT_EQ(world->currSystemName, c.system);
        auto pirate = npc(NPCType::Pirate);
        ASSERT_NE(pirate, nullptr);
        pirate->Name = "Skull";
        for (int i = 0; i < 2 && !pirate->killMe; ++i)
            pirate->AddDamage(1e9, &DamageType::Kinetic, ShipsManager::player_ship.get(), 0);
        ASSERT_TRUE(pirate->killMe);
        pirate->rendered = false;  // off the display list, as the renderer leaves it
        world->shipsManager->Update(1.0 / 60);
        const auto& vouchers = Save::current->_progress->bounty;
        ASSERT_FALSE(vouchers.empty());
        EXPECT_EQ(vouchers.front()->PirateName, "Skull");
        EXPECT_EQ(vouchers.front()->SystemName, c.voucher);
        from = here;
    }
}

// A rock mined in the world drops its pack through the world's particle
// manager, and the pack counts for the day's mining task when it is of the
// task's goods.
TEST_F(LiveWorld, MinedPacksCountForTheDaysMiningTask) {
    ObjectWiring::linkWorld(testsupport::worldHooks());
    makePlayer();
    arriveHome();
    auto task = std::make_shared<DailyTask>();
    task->type = &DailyTaskType::MiningRush;
    task->info = GoodsType::Diamonds->_typeName;
    task->count = 3;
    DailyTaskProcessor::CurrentTask = task;
    struct Case {
        const GoodsType* belt;
        uint32_t done;   // the task's count after the rock's two packs
    };
    for (const Case& c : {Case{GoodsType::Monazite, 0}, Case{GoodsType::Diamonds, 2}}) {
        SCOPED_TRACE(c.belt->_typeName);
        task->done = 0;
        auto belt = std::make_shared<PlanetConfig>(PlanetType::Asteroids, 0, 0, false, 200, 0, 0, 7u);
        belt->_prop_Materials = {c.belt};
        PlanetManager::currentAsteroidBelt = belt;
        AsteroidSpace rock(false, &testsupport::worldHooks().render.asteroids);
        rock.availableMaterials = 2;
        // The mining beam holds the rock at full power for three seconds.
        for (int frame = 0; frame < 180; ++frame) {
            rock.miningPower = 1;
            rock.Update(1.0 / 60);
        }
        EXPECT_EQ(rock.availableMaterials, 0);
        EXPECT_EQ(task->done, c.done);
    }
    PlanetManager::currentAsteroidBelt.reset();
}

// An arrival's autosave that writes nothing (its folder cannot be written,
// every ring slot holds a damaged game) is told in flight, with the reason,
// the first time; the next failures are not told again until an autosave has
// been written, after which a failure is told once more.
TEST_F(LiveWorld, AFailedArrivalAutosaveIsToldInFlightOnce) {
    struct Case {
        const char* what;
        const char* reason;   // in the HUD's line
    } cases[] = {{"folder not writable", "Not a directory"}, {"ring damaged", "every autosave slot holds a damaged game"}};
    const std::string base = ::testing::TempDir() + "autosave_told_" + std::to_string(::getpid());
    lang::dic["AutosaveFailed"] = "The game was NOT autosaved: ";
    lang::dic["SaveErrWrite"] = "the save folder cannot be written";
    lang::dic["SaveErrRingDamaged"] = "every autosave slot holds a damaged game";
    makePlayer();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(base);
        ASSERT_TRUE(engine::Folders::createDirectories(base));
        auto store = std::make_shared<SaveStore>();
        store->folder = base + "/saves";
        GameWiring::linkSaves(*store);
        Save::current->store = store;
        auto breakIt = [&] {
            if (std::string(c.what) == "ring damaged") {
                for (int slot = 0; slot < Save::ringSize; ++slot) store->markSlot(slot, true);
            } else {
                std::filesystem::remove_all(store->folder);
                ASSERT_TRUE(engine::Folders::writeText(store->folder, "a file where the folder goes"));
            }
        };
        auto mendIt = [&] {
            store->forgetDamagedSlots();
            std::filesystem::remove_all(store->folder);
        };
        auto toldLines = [&] {
            std::vector<std::string> lines;
            for (const auto& p : payloads)
                if (const auto* m = std::any_cast<std::shared_ptr<MessageInfo>>(&p))
                    if (*m && (*m)->msg.find("NOT autosaved") != std::string::npos) lines.push_back((*m)->msg);
            return lines;
        };
        payloads.clear();
        breakIt();
        for (int i = 0; i < 3; ++i) {
            Save::current->_progress->timeSpentInGame += 60;
            i % 2 ? warp(point("Home", 1025, 1591), point("Away", 1100, 1500)) : arriveHome();
        }
        auto lines = toldLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
        // Written again, then failing again: told again.
        mendIt();
        Save::current->_progress->timeSpentInGame += 60;
        arriveHome();
        EXPECT_EQ(Save::current->saveErrorKey, "");
        breakIt();
        Save::current->_progress->timeSpentInGame += 60;
        warp(point("Home", 1025, 1591), point("Away", 1100, 1500));
        EXPECT_EQ(toldLines().size(), 2u);
    }
    std::filesystem::remove_all(base);
}
