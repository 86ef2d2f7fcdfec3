/*
 * Runs the real world object through warps, reloads and respawns, and checks what each leaves in
 * the managers, the map route and the save. A test first fills the world's hooks with lambdas that
 * record calls or supply ships, quests and map points. It then sends a bus event or calls a method
 * such as ReLoadGame or RestorePlayer. The events heard on the way, with their payloads, are kept
 * in two parallel lists and compared afterwards. Hooks have to be set before the action, since
 * they are called while it runs.
 */
#include <stdexcept>
#include "support/WorldStatics.h"

#include "ArrivalEnv.h"
#include "engine/geom/Point.h"
#include "objects/GameObject.h"
#include "objects/Particles/ExplosionPartical.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipServices.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "objects/Stations/StationBase.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Save/ScanData.h"
#include "system/Save/ShipData.h"
#include "system/Save/SystemProgressData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/Save/Voucher.h"
#include "system/StringSupport.h"
#include "system/chances/PlanetConfig.h"
#include "data/MessageInfo.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Managers/ParticalsManager.h"
#include "data/NebulaItem.h"

using arrival::point;

namespace {

class Arrival : public arrival::World {};

// What has to agree when a system is built twice. The comparison is exact, the double included,
// because the same seed should repeat the same arithmetic.
struct Body {
    std::string name;
    double orbitFrom;
    uint32_t seed;
    bool operator==(const Body&) const = default;
};

// Skips empty slots and keeps the order, so comparing two results also compares the sequence in
// which the bodies were made.
std::vector<Body> bodies(const PlanetManager& pm) {
    std::vector<Body> out;
    for (const auto& c : pm.systemObjects)
        if (c) out.push_back({c->name, c->orbitFrom, c->seed});
    return out;
}

// The smallest object that can stand as the source of an explosion.
struct Src : GameObject {
    Src() : GameObject(0, 0) {}
};

} // namespace

TEST_F(Arrival, WarpAnnouncesTheSystemInOrderSeedsFromTheStarAndAutosaves) {
    // The second point of the route is the one entered; the first is only where the ship comes
    // from.
    warp(point("Home", 1000, 1600), point("Target", 1010, 1590, 3));
    // Compared as a filtered list in the order heard, so a changed order fails while unrelated
    // events in between do not matter.
    EXPECT_EQ(heardOf({Events::PLANETS_CREATED, Events::SYSTEM_ID_CHANGED, Events::SYSTEM_CHANGED,
                       Events::STATIONS_CHANGED, Events::ASTEROID_BELT_IN}),
              (std::vector<std::string>{Events::PLANETS_CREATED, Events::SYSTEM_ID_CHANGED, Events::SYSTEM_CHANGED,
                                        Events::STATIONS_CHANGED, Events::ASTEROID_BELT_IN}));
    // The seed depends only on the sector and the star's number, which is what lets a later visit
    // rebuild the same system.
    EXPECT_EQ(PlanetManager::systemSeed, GalaxyCoords::GetStarGlobalId(1010, 1590, 3));
    EXPECT_EQ(world->currSystemName, "Target");
    EXPECT_EQ(ShipsManager::currSystem, "Target");
    EXPECT_EQ(world->stationsManager->systemName, "Target");
    EXPECT_FALSE(world->planetManager->systemObjects.empty());
    EXPECT_DOUBLE_EQ(Save::current->_player->secXf, 1010);
    EXPECT_DOUBLE_EQ(Save::current->_player->secYf, 1590);
    EXPECT_EQ(Save::current->_extra->lastVisitedSystem, "Target");
    // The counter rises in a store hook that returns false, so the autosave is attempted once and
    // nothing is written.
    EXPECT_EQ(saveAttempts, 1);
}

TEST_F(Arrival, WarpWithoutASecondRoutePointEntersNothing) {
    // The route has a start but no destination. The warp event must then have no effect: no
    // announcement and no autosave.
    world->route = {point("Home", 1000, 1600)};
    engine::Bus::get().dispatchEventWith(Events::WARPED, true);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(saveAttempts, 0);
}

TEST_F(Arrival, ChangeOfSystemKillsEveryParticleAndEmptiesThePools) {
    Src src;
    ParticalsManager* factory = world->particalManager;
    factory->AddExplosion(&src, 0, 0);
    // Marking a particle and running Update is how it gets into the pool; the change of system has
    // to deal with pooled and living ones alike.
    factory->obj[0]->killMe = true;
    factory->Update(0);  // back into its pool
    ASSERT_EQ(ExplosionPartical::cache.size(), 1u);
    // The pool goes from one to zero here. The next call finds it empty and makes a second
    // particle, and killing the first fills the pool to one again, so the warp meets one living
    // and one pooled particle.
    factory->AddExplosion(&src, 0, 0);  // alive at the change (takes the pooled one)
    factory->AddExplosion(&src, 0, 0);
    factory->obj[0]->killMe = true;
    factory->Update(0);
    ASSERT_EQ(ExplosionPartical::cache.size(), 1u);
    warp(point("Home", 1000, 1600), point("Target", 1010, 1590));
    EXPECT_EQ(ExplosionPartical::cache.size(), 0u);
    // The living particle is marked rather than removed at once, so it may still be in the list
    // after the change.
    for (auto& o : factory->obj) EXPECT_TRUE(o->killMe);
}

TEST_F(Arrival, SecondArrivalRebuildsTheSameBodiesAndNames) {
    auto home = point("Home", 1000, 1600);
    auto target = point("Target", 1010, 1590, 2);
    warp(home, target);
    const std::vector<Body> first = bodies(*world->planetManager);
    // How many draws the shared generator has made. The same count after the return shows that the
    // rebuild took the same path, even where a draw leaves no mark on a body.
    const uint32_t pointerAfterFirst = Rndm::pointer();
    ASSERT_FALSE(first.empty());
    warp(target, point("Elsewhere", 1200, 1400, 5));
    // Guards the test itself: were all systems alike, the comparison after the return would prove
    // nothing.
    EXPECT_NE(bodies(*world->planetManager), first);
    warp(point("Elsewhere", 1200, 1400, 5), target);
    EXPECT_EQ(bodies(*world->planetManager), first);
    EXPECT_EQ(Rndm::pointer(), pointerAfterFirst);
}

TEST_F(Arrival, SolLateInTheStoryTurnsTheMapsOwnPointIntoBlackSol) {
    struct Case {
        int32_t step;
        std::string entered;
        bool blackHole;
    };
    // The change begins at story step 67; 66 is the last step with the ordinary star.
    for (const Case& c : {Case{67, "Black Sol", true}, Case{66, "Sol", false}}) {
        testsupport::worldHooks().storyQuestID = [&] { return c.step; };
        // A new point for each case, because entering may rewrite its name and star.
        auto sol = point("Sol", 1025, 1591);
        const SystemSafety* before = sol->security;
        mapRoute = {point("Home", 1000, 1600), sol};
        // The map's route and the warp are given the same shared pointer, so the checks below
        // compare identity and not just equal names.
        warp(mapRoute[0], sol);
        EXPECT_EQ(world->currSystemName, c.entered) << c.step;
        // The galaxy map's own point, the one its route shares, is the system entered:
        // its current point reads it too.
        EXPECT_EQ(mapRoute[1], sol);
        EXPECT_EQ(world->route[1], sol);
        EXPECT_EQ(sol->name, c.entered);
        EXPECT_EQ(sol->star == PlanetType::BlackHole, c.blackHole) << c.step;
        EXPECT_EQ(sol->security, c.blackHole ? &SystemSafety::Anarchy : before);
        ASSERT_NE(Universe::galaxyCurrentPoint(), nullptr);
        EXPECT_EQ(Universe::galaxyCurrentPoint()->name, c.entered);
    }
}

TEST_F(Arrival, FirstMapPointEntersOnceMakesTheStoriesAndFreesUninstalledQuests) {
    std::vector<int32_t> made;
    testsupport::worldHooks().makeStoryManager = [&](int32_t slot) {
        // Slot -1 is the main story, and 0 to 2 are the side quests.
        made.push_back(slot);
        return std::make_shared<ManagerBase>();
    };
    // Left empty on purpose: quest 42 below is in the save but not installed, so its slot has to
    // be freed.
    std::vector<Universe::RandomQuestInfo> installed;
    testsupport::worldHooks().questSettings = [&] { return &installed; };
    int fleetInits = 0;
    // Other fleet steps add nothing; only Init is counted.
    testsupport::worldHooks().fleet = [&](Universe::FleetStep s) { fleetInits += s == Universe::FleetStep::Init; };
    // Past the limit of 67, so the first arrival at Sol already ends in Black Sol.
    Save::current->_progress->storyQuestID = 70;  // before the story manager exists the save decides
    QuestsSave& quests = *Save::current->_quests;
    quests.questsActiveID[1] = 42;
    auto record = std::make_shared<QuestSaveData>();
    record->ID = 42;
    quests.Quests.push_back(record);

    auto sol = point("Sol", 1025, 1591);
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, sol);
    EXPECT_TRUE(world->inited);
    EXPECT_EQ(ShipsManager::currSystem, "Black Sol");
    // The map's current point itself is Black Sol.
    EXPECT_EQ(sol->name, "Black Sol");
    EXPECT_EQ(sol->star, PlanetType::BlackHole);
    EXPECT_EQ(made, (std::vector<int32_t>{-1, 0, 1, 2}));
    ASSERT_EQ(world->MANAGERS.size(), 9u);
    EXPECT_EQ(world->MANAGERS[8], world->storyManager);
    // 4294967295 is -1 kept in an unsigned field and marks a free slot. The quest's saved record
    // goes with it.
    EXPECT_EQ(quests.questsActiveID[1], 4294967295u);
    EXPECT_TRUE(quests.Quests.empty());
    EXPECT_EQ(fleetInits, 1);
    EXPECT_EQ(saveAttempts, 0);  // the first arrival does not autosave
    const size_t heardBefore = heard.size();
    // Once inited is set, another current point from the map is ignored: it gives no events and
    // adds no managers.
    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, point("Other", 1100, 1500));
    EXPECT_EQ(heard.size(), heardBefore);
    EXPECT_EQ(world->MANAGERS.size(), 9u);
}

TEST_F(Arrival, SavedStoriesResumeAsAWorldJustMadeOrAsAGameReplaced) {
    // A world just made resumes its side quests as its runners heard them (the
    // arrival in the present system); a load in flight replaces a game in play.
    testsupport::worldHooks().makeStoryManager = [](int32_t) { return std::make_shared<ManagerBase>(); };
    std::vector<Universe::RandomQuestInfo> installed(1);
    installed[0].ID = 42;
    testsupport::worldHooks().questSettings = [&] { return &installed; };
    // The game has loaded one quest, 42.
    const auto loadedBefore = StoryMod::eQuestsSettings;
    StoryMod::eQuestsSettings = {std::make_shared<QuestSettings>()};
    StoryMod::eQuestsSettings[0]->ID = 42;
    // Serves both hooks. For story steps the last two fields are the step and the reload flag; for
    // side stories they are the quest's index and whether it is fresh.
    struct Set {
        int32_t slot, step;
        bool reload;
        bool operator==(const Set&) const = default;
    };
    std::vector<Set> handed;   // slot, quest index, fresh
    testsupport::worldHooks().setSideStory = [&](int32_t slot, int32_t index, bool fresh) { handed.push_back({slot, index, fresh}); };
    std::vector<Set> sets;
    testsupport::worldHooks().setStoryStep = [&](int32_t slot, int32_t step, bool reload) { sets.push_back({slot, step, reload}); };
    Save::current->_progress->storyQuestID = 12;
    QuestsSave& quests = *Save::current->_quests;
    quests.questsActiveID[0] = 42;
    // Puts quest 42 at step 3 in the save. Both ways of resuming have to come back to that step.
    quests.SaveQuestStep(42, 3, LoadedQuests());

    engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, point("Home", 1000, 1600));
    // The first arrival sets only the side quest, with the reload flag off; the main story's step
    // 12 is not handed out here.
    EXPECT_EQ(sets, (std::vector<Set>{{0, 3, false}}));
    EXPECT_EQ(handed, (std::vector<Set>{{0, 0, false}}));
    sets.clear();
    handed.clear();
    auto saved = point("Saved", 1100, 1500);
    testsupport::worldHooks().mapPointAt = [&](double, double) { return saved; };
    testsupport::worldHooks().makeStartShip = [&] { makePlayer(); };
    world->ReLoadGame();
    // A reload sets the main story first, at step 12, then the side quest at step 3, both flagged
    // as reloads because they replace a game in play.
    EXPECT_EQ(sets, (std::vector<Set>{{-1, 12, true}, {0, 3, true}}));
    // Every slot's runner is handed what the save holds there: the quest of
    // slot 0, nothing for the free slots (whatever the game left behind played).
    EXPECT_EQ(handed, (std::vector<Set>{{0, 0, false}, {1, -1, false}, {2, -1, false}}));
    StoryMod::eQuestsSettings = loadedBefore;
}

TEST_F(Arrival, RouteChangeKeepsTheRouteAndASinglePointMeansNoJumpFuel) {
    auto ship = makePlayer();
    ASSERT_TRUE(ship->info);
    auto a = point("A", 1000, 1600);
    auto b = point("B", 1003, 1604);
    // Any value but zero will do, so that the clearing can be seen.
    ship->info->FuelJump = 7;
    // The payload is a plain ROUTE_Data here and a shared pointer to one further down; the world
    // has to read both forms.
    engine::Bus::get().dispatchEventWith(Events::ROUTE_CHANGED, true, ROUTE_Data({a.get()}));
    EXPECT_EQ(ship->info->FuelJump, 0);
    ASSERT_EQ(world->route.size(), 1u);
    // The event carries raw pointers only. The world's route has to end up with the map's shared
    // points, so the map's route is filled before the event is sent.
    mapRoute = {a, b};
    engine::Bus::get().dispatchEventWith(Events::ROUTE_CHANGED, true,
                                         std::make_shared<ROUTE_Data>(std::vector<RoutePoint*>{a.get(), b.get()}));
    ASSERT_EQ(world->route.size(), 2u);
    EXPECT_EQ(world->route[1], b);  // the map's own point, shared
}

TEST_F(Arrival, RandomQuestNeedsAFreeSlotAndPassesItsChance) {
    std::vector<Universe::RandomQuestInfo> installed(2);
    for (size_t i = 0; i < installed.size(); ++i) {
        installed[i].ID = static_cast<uint32_t>(100 + i);
        installed[i].isRandomSpaceQuest = true;
        // Large enough that distance rules out neither quest, which leaves the chance to decide.
        installed[i].RandomQuestRadius = 1e9;
    }
    // Chances of 0 and 1 make the outcome certain: the first quest cannot start and the second
    // must.
    installed[0].RandomSpaceQuestChance = 0;
    installed[1].RandomSpaceQuestChance = 1;
    testsupport::worldHooks().questSettings = [&] { return &installed; };
    std::vector<std::pair<int32_t, int32_t>> started;
    testsupport::worldHooks().setSideStory = [&](int32_t slot, int32_t index, bool fresh) {
        EXPECT_TRUE(fresh);
        started.emplace_back(slot, index);
    };
    Rndm::seed(5);
    Rndm::reset();
    QuestsSave& quests = *Save::current->_quests;
    // None of the three slots holds the free mark, so the check ends before it touches the
    // generator.
    quests.questsActiveID = {1, 2, 3};
    world->onWarpEnd();
    EXPECT_EQ(Rndm::pointer(), 0u);  // busy slots: no draw at all
    EXPECT_TRUE(started.empty());
    quests.questsActiveID = {1, 4294967295u, 3};
    world->onWarpEnd();
    // The save gets the quest's ID, 101, while the hook gets its index in the installed list, 1.
    // The two must not be mixed up.
    EXPECT_EQ(quests.questsActiveID[1], 101u);
    EXPECT_EQ(started, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    // A planet-scan trigger does not start a warp-end quest.
    quests.questsActiveID = {4294967295u, 2, 3};
    world->OnPlanetScanCompleted();
    // Slot 0 is free and quest 101 has a chance of 1, yet it stays free, because the quest is
    // marked for warps and not for scans.
    EXPECT_EQ(quests.questsActiveID[0], 4294967295u);
}

// --- reload ---

TEST_F(Arrival, TheShipsOfTheWorldAreHandedTheServicesItWasMadeWith) {
    // The ships manager makes the player's ship and the NPCs with the world's services.
    auto player = ShipsManager::MakePlayerShip(ShipType::ION);
    auto trader = world->shipsManager->MakeSingleNPC(false, &SystemSafety::Anarchy, ShipType::ION, &NPCType::Trader,
                                                     &ShipLevel::Level1, nullptr, 0);
    ASSERT_TRUE(player && trader);
    // Addresses are compared: the ships must hold the very object the world was made with, not an
    // equal copy.
    EXPECT_EQ(&player->services(), shipServices.get());
    EXPECT_EQ(&trader->services(), shipServices.get());
    // A ship made alone reads the shared defaults, whose stand-ins nothing connected.
    auto alone = std::make_shared<Ship>(ShipType::ION, false);
    EXPECT_EQ(&alone->services(), ShipServices::defaults().get());
    EXPECT_FALSE(alone->services().unlinked().empty());
}

TEST_F(Arrival, ReloadEntersTheSavedSystemWithoutNebulaAutosaveOrTheOldShip) {
    auto old = makePlayer();
    auto saved = point("Saved", 1100, 1500, 4);
    // Gives the saved point a nebula, so that its absence after the reload shows it was dropped.
    saved->Nebula = std::make_shared<NebulaItem>();
    saved->Nebula->Name = "Mist";
    testsupport::worldHooks().mapPointAt = [&](double, double) { return saved; };
    int startShips = 0;
    testsupport::worldHooks().makeStartShip = [&] {
        ++startShips;
        makePlayer();
    };
    std::vector<Universe::ExpeditionKind> expeditions;
    testsupport::worldHooks().expeditionEvent = [&](Universe::ExpeditionKind k, const std::string&) { expeditions.push_back(k); };
    bool reloadFlagDuringArrival = false;
    // Reads the flag in the middle of the arrival, since it is already false again when ReLoadGame
    // returns. The address of saved serves as this listener's owner key.
    engine::Bus::get().addEventListener(Events::WARPED, &saved,
                                        [&](engine::Event&) { reloadFlagDuringArrival = Universe::isReload; });
    Save::current->_player->canSave = false;  // as the save page hands it over
    Save::current->_shipCurrent.reset();      // a save without a current ship gets the start ship
    world->ReLoadGame();

    // Losing its info is the sign of a destroyed ship; the test's own pointer keeps the object
    // itself alive to be looked at.
    EXPECT_FALSE(old->info);  // the old ship was destroyed
    ASSERT_EQ(startShips, 1);
    EXPECT_NE(ShipsManager::player_ship, old);
    EXPECT_EQ(world->currSystemName, "Saved");
    ASSERT_EQ(mapRoute.size(), 2u);
    // Start and destination are the same point, so the arrival runs as a warp that goes nowhere.
    EXPECT_EQ(mapRoute[0], mapRoute[1]);
    EXPECT_FALSE(mapRoute[1]->Nebula);
    EXPECT_EQ(expeditions, std::vector<Universe::ExpeditionKind>{Universe::ExpeditionKind::FamousStarExploration});
    EXPECT_EQ(saveAttempts, 0);
    EXPECT_TRUE(reloadFlagDuringArrival);
    EXPECT_FALSE(Universe::isReload);
    // Saving was switched off before the call and has to be on again afterwards, or the loaded
    // game could no longer be saved.
    EXPECT_TRUE(Save::current->_player->canSave);
    EXPECT_EQ(ShipsManager::player_ship->info->Temperature, 45);
    ASSERT_FALSE(heardOf({Events::SPAWN_PLAYER_SHIP}).empty());
    std::vector<std::string> notices;
    // The lists of names and payloads grow together, so one index serves both.
    for (size_t i = 0; i < heard.size(); ++i)
        if (heard[i] == Events::BUTTON_END_TOUCH) notices.push_back(std::any_cast<std::string>(payloads[i]));
    ASSERT_GE(notices.size(), 2u);
    // The plain notice comes first and the one naming the system last.
    EXPECT_EQ(notices[notices.size() - 2], "BUTTON_ACTION_WARP_END");
    EXPECT_EQ(notices.back(), "BUTTON_ACTION_WARP_END_SYSTEM_Saved");
}

TEST_F(Arrival, ReloadInSolLateInTheStoryEndsInBlackSol) {
    makePlayer();
    testsupport::worldHooks().storyQuestID = [] { return 67; };
    auto sol = point("Sol", 1025, 1591);
    testsupport::worldHooks().mapPointAt = [&](double, double) { return sol; };
    world->ReLoadGame();
    EXPECT_EQ(world->currSystemName, "Black Sol");
    std::vector<std::string> notices;
    for (size_t i = 0; i < heard.size(); ++i)
        if (heard[i] == Events::BUTTON_END_TOUCH) notices.push_back(std::any_cast<std::string>(payloads[i]));
    ASSERT_FALSE(notices.empty());
    // The notice has to carry the changed name, so it must be made after the arrival has rewritten
    // the point.
    EXPECT_EQ(notices.back(), "BUTTON_ACTION_WARP_END_SYSTEM_Black Sol");
    // The notice reads the map's route, whose point the arrival changed.
    ASSERT_FALSE(mapRoute.empty());
    EXPECT_EQ(mapRoute[0]->name, "Black Sol");
}

TEST_F(Arrival, ReloadLeavesAMarkedShipToItsManager) {
    auto old = makePlayer();
    // A marked ship is already due for removal by its manager. The reload may replace it but must
    // not destroy it as well.
    old->killMe = true;
    // With a ship in the save the reload goes through loadPlayerShip instead of asking for a start
    // ship.
    Save::current->_shipCurrent = std::make_shared<ShipData>();
    bool loaded = false;
    testsupport::worldHooks().loadPlayerShip = [&](bool respawn) {
        // A reload passes false for respawn; true is kept for a ship restored after its loss.
        loaded = !respawn;
        return true;
    };
    world->ReLoadGame();
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(old->info);  // not destroyed a second time
}

TEST_F(Arrival, ReloadThatFailsHalfwayStillLeavesSavingOn) {
    // The exception must not come out of ReLoadGame, and the cleanup has to run all the same: a
    // reload flag left on, or saving left off, would last for the rest of the game.
    testsupport::worldHooks().makeStartShip = [] { throw std::runtime_error("no start ship"); };
    Save::current->_player->canSave = false;
    world->ReLoadGame();
    EXPECT_FALSE(Universe::isReload);
    EXPECT_TRUE(Save::current->_player->canSave);
}

// --- respawn ---

namespace {

// Adds a small star table and a ship loader to the world. A respawn is then judged by the system
// entered and by the place carried in the spawn event.
class Respawn : public arrival::World {
protected:
    void galaxy(bool stationsElsewhere) {
        // Seen from Home, Sol is 1 away, Near 3 and Far 50. Sol is the closest on purpose, so that
        // choosing Near proves it is passed over.
        DBs::STARS({arrival::star("Home", 0, 0, 1025, 1591), arrival::star("Near", 3, 0, 1030, 1591),
                    arrival::star("Sol", 1, 0, 1026, 1591), arrival::star("Far", 50, 0, 1100, 1591)});
        DBs::Stations st{arrival::dbStation("Home Port", "Home")};
        if (stationsElsewhere) {
            st.push_back(arrival::dbStation("Near Port", "Near"));
            st.push_back(arrival::dbStation("Sol Port", "Sol"));
            st.push_back(arrival::dbStation("Far Port", "Far"));
        }
        DBs::STATIONS(st);
        mapPoint = point("Home", 1025, 1591);
        // Places the world at Home, so the station there counts as being in the present system.
        world->route = {mapPoint, mapPoint};
    }
    void loadShipAs(const std::string& type) {
        // The type is captured by value because the hook runs long after this call has returned.
        testsupport::worldHooks().loadPlayerShip = [this, type](bool respawn) {
            EXPECT_TRUE(respawn);
            makePlayer(type);
            return true;
        };
    }
    // Gives the place from the first spawn event, or null when there was none or it carried no
    // point. The pointer leads into payloads and is valid only until that list changes.
    const engine::Point* spawnPlace() const {
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i] == Events::SPAWN_PLAYER_SHIP) return std::any_cast<engine::Point>(&payloads[i]);
        return nullptr;
    }
    // Tells a spawn without a place from no spawn at all, which spawnPlace cannot do.
    bool spawnHeard() const { return !heardOf({Events::SPAWN_PLAYER_SHIP}).empty(); }
};

} // namespace

TEST_F(Respawn, GoesToTheNearestStationOfAnotherSystemNeverHereNorSol) {
    galaxy(true);
    loadShipAs({});
    world->RestorePlayer();
    EXPECT_EQ(world->currSystemName, "Near");
    ASSERT_EQ(mapRoute.size(), 2u);
    EXPECT_EQ(mapRoute[1]->name, "Near");
    EXPECT_EQ(mapRoute[1]->secX, 1030);
    EXPECT_EQ(mapRoute[1]->starId, 0u);
    ASSERT_FALSE(world->stationsManager->stations.empty());
    const auto& first = world->stationsManager->stations.front();
    const engine::Point* at = spawnPlace();
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(*at, engine::Point(first->x(), first->y()));
    // Zero ends the wait for a respawn, so the frame loop does not restore the ship a second time.
    EXPECT_EQ(world->playerShipDestroyedTime, 0);
    EXPECT_FALSE(heardOf({Events::SHOW_DIALOG}).empty());
}

TEST_F(Respawn, WithNoStationElsewhereTheShipComesBackHomeAndWithNoneAtAllByTheStar) {
    for (bool homeStation : {true, false}) {
        // Both rounds run in one world; without clearing, the second would find the first round's
        // spawn event.
        heard.clear();
        payloads.clear();
        galaxy(false);
        if (!homeStation) DBs::STATIONS({});
        loadShipAs({});
        world->RestorePlayer();
        EXPECT_EQ(world->currSystemName, "Home");
        ASSERT_TRUE(spawnHeard());
        // With a station the ship appears at it; without one the ships manager places it by the star.
        EXPECT_EQ(spawnPlace() != nullptr, !world->stationsManager->stations.empty());
        EXPECT_EQ(world->stationsManager->stations.empty(), !homeStation);
    }
}

TEST_F(Respawn, FeeIsATenthOfTheShipWithAFloorAndLossesAreCleared) {
    const ShipType* type = ShipType::ION;
    ASSERT_NE(type, nullptr);
    const int64_t fee = type->baseCost / 10;
    // Guards the integer division: a fee of zero would make both cases below meaningless.
    ASSERT_GT(fee, 0);
    struct Case {
        uint32_t before;
        uint32_t after;
        int64_t charged;
    };
    const uint32_t rich = 900000 + static_cast<uint32_t>(fee);
    // The poor player owns half the fee: all of it is taken, and the empty balance is raised to
    // 20000. The rich one pays in full and keeps exactly 900000.
    for (const Case& c : {Case{static_cast<uint32_t>(fee / 2), 20000, fee / 2}, Case{rich, 900000, fee}}) {
        heard.clear();
        payloads.clear();
        galaxy(true);
        loadShipAs({});
        Save& save = *Save::current;
        save._cargo->balance = c.before;
        save._scan->FreshData.push_back(std::make_shared<VisitedStarSystem>());
        save._scan->FreshDataValue.push_back(5);
        save._progress->bounty.push_back(std::make_shared<Voucher>());
        auto sp = std::make_shared<SystemProgressData>();
        // The fine has to become 0 while the system's record itself stays in the list.
        sp->Fine = 300;
        save._progress->systemProgress.push_back(sp);
        world->RestorePlayer();
        EXPECT_EQ(save._cargo->balance, c.after);
        EXPECT_TRUE(save._scan->FreshData.empty());
        EXPECT_TRUE(save._scan->FreshDataValue.empty());
        EXPECT_TRUE(save._progress->bounty.empty());
        EXPECT_EQ(sp->Fine, 0);
        std::string message;
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i] == Events::SHOW_MESSAGE) message = std::any_cast<std::shared_ptr<MessageInfo>>(payloads[i])->msg;
        // The message names the amount really taken, so the poor player reads half the fee and not
        // the whole.
        EXPECT_EQ(message, "-" + StringSupport::PriceAddDots(static_cast<int32_t>(c.charged), " CR"));
    }
}

TEST_F(Respawn, FrameLoopRestoresOnceAfterFiveSeconds) {
    galaxy(true);
    ShipsManager::player_ship.reset();  // lost: the world waits to restore it
    int loads = 0;
    testsupport::worldHooks().loadPlayerShip = [&](bool) {
        ++loads;
        // Making the ship ends the waiting state, just as a real load would.
        makePlayer();
        return true;
    };
    clock.advance(16);
    world->onEnterFrame();
    // With the first 16 ms this comes to 4916 ms, still under the limit. The two frames after it
    // reach 5116 ms, and the second load that a repeated restore would cause must not appear.
    for (int i = 0; i < 49; ++i) {
        clock.advance(100);
        world->onEnterFrame();
    }
    EXPECT_EQ(loads, 0);
    for (int i = 0; i < 2; ++i) {
        clock.advance(100);
        world->onEnterFrame();
    }
    EXPECT_EQ(loads, 1);  // restored once, in the frame that passed 5 s
    EXPECT_TRUE(ShipsManager::player_ship);
}

// The extra record of a game the world takes in flight tells the game what
// the world's table says: the karma and material messages, the story's notice.
TEST_F(Arrival, ReloadGivesTheNewGamesExtraRecordTheWorldsNotices) {
    std::vector<std::string> told;
    auto& n = testsupport::worldHooks().saveNotices;
    n.karmaMessage = [&](const std::string& text, bool up) { told.push_back((up ? "up " : "down ") + text); };
    n.materialCollected = [&](const std::string& name) { told.push_back("collected " + name); };
    n.materialAdded = [&](const std::string& name) { told.push_back("added " + name); };
    auto loaded = std::make_shared<Save>();  // as the save page hands it over
    // The new record is not yet tied to the world's notices, so this change of karma is told to
    // nobody. ReLoadGame makes the tie.
    loaded->_extra->AddKarma(1);             // not taken yet: silent
    EXPECT_TRUE(told.empty());
    Save::current = loaded;
    world->ReLoadGame();
    loaded->_extra->AddKarma(-2);
    // Puts the first material at its limit, so that adding one more has to be refused.
    loaded->_extra->materials[0] = ExtraData::materialCountMax;
    EXPECT_FALSE(loaded->_extra->AddMaterial(0, "Full", 1));
    EXPECT_TRUE(loaded->_extra->AddMaterial(1, "Counted", 1));
    // A refused material is still told as collected but not as added, which is why Full appears
    // once and Counted twice.
    EXPECT_EQ(told, (std::vector<std::string>{"down -2", "collected Full", "collected Counted", "added Counted"}));
}
