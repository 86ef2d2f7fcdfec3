/*
 * Drives Universe frame by frame with a hand-set clock and checks which managers run, in which
 * order and with what time step. For most tests the fixture builds a world without a scene and
 * puts Recorder objects in its manager list; these and the sound hook write to one log, which the
 * tests read and clear between frames. World hooks stand in for the dialogs, markets, story and
 * respawn. The world, hooks, player ship, save, clock and bus are static state, so they are set up
 * before each test and cleared after it. Tests of the real managers or the real scene build a
 * second Universe of their own.
 */
#include <gtest/gtest.h>
#include "support/WorldStatics.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/GameObject.h"
#include "objects/ParticleFactory.h"
#include "objects/Particles/ParticleServicesLive.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipsWorld.h"
#include "system/ShipType.h"
#include "render/Render.h"
#include "base/globalSettings.h"
#include "base/screen.h"
#include "system/Events.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "assets/RoutePoint.h"
#include "data/SystemSafety.h"
#include "universe/Managers/ManagerBase.h"
#include "universe/Managers/ManagersWorld.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/VisualManager.h"
#include "universe/Universe.h"

namespace {

struct Call {
    std::string who;
    double dt;
};

// A manager that only records its updates.
struct Recorder : ManagerBase {
    // The log is borrowed; it belongs to the fixture, which clears it but does not replace it.
    Recorder(std::string n, std::vector<Call>* log) : name(std::move(n)), log_(log) {}
    void Update(double dt) override {
        log_->push_back({name, dt});
        // Runs after the entry is written, so whatever the hook sets off is logged behind this
        // manager.
        if (onUpdate) onUpdate();
    }
    std::string name;
    std::vector<Call>* log_;
    std::function<void()> onUpdate;
};

class UniverseLoop : public ::testing::Test {
protected:
    // The order matters: the clock, the save and the hooks have to be in place before the world is
    // made, since the world works through them.
    void SetUp() override {
        engine::Bus::reset();
        Universe::resetStatics();
        testsupport::worldHooks() = WorldHooks{};
        Render::resetStatics();
        ShipsManager::reset();
        clock.set(1000);
        clock.install();
        Save::current = std::make_shared<Save>();
        // An empty pointer gives a world without a scene, so frames run without drawing.
        testsupport::worldHooks().makeRender = [] { return std::shared_ptr<Render>(); };
        // Sound goes into the same log as the managers, so its place after them can be checked
        // too.
        testsupport::worldHooks().soundUpdate = [this](double dt) { log.push_back({"sound", dt}); };
        world = std::make_unique<Universe>(testsupport::sharedWorldHooks());
        // The real managers leave the loop, and a frame's log holds only what the recorders and
        // the sound hook write.
        world->MANAGERS.clear();
        for (const char* n : {"planets", "ships", "fleet", "stations", "particles", "missions", "events", "own"})
            world->MANAGERS.push_back(std::make_shared<Recorder>(n, &log));
    }
    void TearDown() override {
        // The world is destroyed first, while the hooks, save, clock and bus it may use are still
        // there.
        world.reset();
        Universe::resetStatics();
        testsupport::worldHooks() = WorldHooks{};
        ShipsManager::reset();
        Save::current.reset();
        engine::Clock::reset();
        engine::Bus::reset();
    }
    // Moves the clock, then runs one frame, so the step the world measures is the given number of
    // milliseconds, up to its cap.
    void frame(int32_t ms) {
        clock.advance(ms);
        world->onEnterFrame();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& c : log) out.push_back(c.who);
        return out;
    }
    // Gives the step of the first entry under that name, so the log must be cleared before a later
    // frame is read. A result of -1 means it did not run; no step is negative, and the waiting
    // loops below rely on that.
    double dtOf(const std::string& who) const {
        for (auto& c : log)
            if (c.who == who) return c.dt;
        return -1;
    }

    engine::ManualClock clock;
    std::vector<Call> log;
    std::unique_ptr<Universe> world;
};

} // namespace

TEST_F(UniverseLoop, ConstructionFillsTheEightPlacesInOrder) {
    // Fresh hooks also drop the fixture's sound hook, which is not needed here.
    testsupport::worldHooks() = WorldHooks{};
    testsupport::worldHooks().makeRender = [] { return std::shared_ptr<Render>(); };
    Universe fresh;
    ASSERT_EQ(fresh.MANAGERS.size(), 8u);
    // The fixture's world still exists, but the instance is the world made last.
    EXPECT_EQ(Universe::getInstance(), &fresh);
    // The casts bring the typed pointers to the base type, so that the same object is compared
    // through the same type.
    EXPECT_EQ(fresh.managerAt(Universe::SlotShips), static_cast<ManagerBase*>(fresh.shipsManager));
    EXPECT_EQ(fresh.managerAt(Universe::SlotParticles), static_cast<ManagerBase*>(fresh.particalManager));
    EXPECT_EQ(fresh.managerAt(Universe::SlotPlanets), static_cast<ManagerBase*>(fresh.planetManager));
    EXPECT_EQ(fresh.managerAt(Universe::SlotStations), static_cast<ManagerBase*>(fresh.stationsManager));
    EXPECT_EQ(fresh.managerAt(Universe::SlotOwnStation), static_cast<ManagerBase*>(fresh.ownStationManager));
    EXPECT_EQ(fresh.managerAt(Universe::SlotFleet), static_cast<ManagerBase*>(fresh.fleetManager));
    // Empty places are skipped by the loop.
    clock.advance(16);
    EXPECT_NO_THROW(fresh.onEnterFrame());
}

// The objects reach the effects and the ships of the world in play through the
// world's ships manager (which the world hands its particle manager) and its
// particles' world, and the managers reach the world through its face: the new
// world's while it stands, none once it is gone.
TEST_F(UniverseLoop, ObjectsAndManagersSeeTheWorldWhileItStands) {
    // The fixture's world has to go first, so that the pointers are seen empty before the new
    // world sets them.
    world.reset();
    EXPECT_EQ(ShipsWorld::_instance, nullptr);
    EXPECT_EQ(ManagersWorld::_world, nullptr);
    {
        Universe fresh(testsupport::sharedWorldHooks());
        EXPECT_EQ(ShipsWorld::_instance, static_cast<ShipsWorld*>(fresh.shipsManager));
        EXPECT_EQ(ShipsWorld::_instance->particles, static_cast<ParticleFactory*>(fresh.particalManager));
        auto* factory = static_cast<ParticleFactory*>(fresh.particalManager);
        EXPECT_EQ(fresh.particalManager->particleWorld().factory(), factory);
        EXPECT_EQ(fresh.particalManager->services().factory, factory);
        ASSERT_EQ(ManagersWorld::_world, static_cast<ManagersWorld*>(&fresh));
        EXPECT_EQ(ManagersWorld::_world->shipsManager, fresh.shipsManager);
        // The managers read the map's current point as the world does, through its hook.
        auto there = std::make_shared<RoutePoint>(0, 0, 1.5, 2.5, "There", nullptr, 0u, nullptr, &SystemSafety::High, 1);
        // The hook is set after the world was made and is still found, so it is read at each call
        // and not copied at construction.
        testsupport::worldHooks().mapCurrentPoint = [there] { return there; };
        EXPECT_EQ(ManagersWorld::galaxyPoint(), there);
        testsupport::worldHooks().mapCurrentPoint = nullptr;
    }
    EXPECT_EQ(ShipsWorld::_instance, nullptr);
    EXPECT_EQ(ManagersWorld::_world, nullptr);
}

TEST_F(UniverseLoop, StepIsMeasuredFromTheClockAndCapped) {
    // There is no earlier frame to measure from, so the step is 0. Other tests begin with frame(0)
    // for the same reason: it uses up this first frame.
    frame(0);  // first frame: step 0
    EXPECT_DOUBLE_EQ(dtOf("planets"), 0);
    log.clear();
    frame(50);
    EXPECT_DOUBLE_EQ(dtOf("planets"), 0.05);
    log.clear();
    // 2000 ms would be a step of 2 s; the world and the sound both get the cap of 0.1 s instead.
    frame(2000);
    EXPECT_DOUBLE_EQ(dtOf("planets"), 0.1);
    EXPECT_DOUBLE_EQ(dtOf("sound"), 0.1);
}

TEST_F(UniverseLoop, ManagersRunInListOrderThenSound) {
    frame(16);
    EXPECT_EQ(names(), (std::vector<std::string>{"planets", "ships", "fleet", "stations", "particles", "missions",
                                                 "events", "own", "sound"}));
}

TEST_F(UniverseLoop, ManagerAppendedDuringThePassRunsInTheSameFrame) {
    auto story = std::make_shared<Recorder>("story", &log);
    static_cast<Recorder*>(world->MANAGERS[0].get())->onUpdate = [&] {
        // The size check lets the hook append only once. Appending may move the vector's storage,
        // so the loop over MANAGERS must not hold iterators or references across an update.
        if (world->MANAGERS.size() == 8) world->MANAGERS.push_back(story);
    };
    frame(16);
    // Index 8 comes right after the eight managers, and still before the sound.
    EXPECT_EQ(names().at(8), "story");
}

TEST_F(UniverseLoop, PauseRunsOnlyDialogsAndSideStoriesAndHidesTheScene) {
    world->dialogManager = std::make_shared<Recorder>("dialog", &log);
    world->sideStoryManager1 = std::make_shared<Recorder>("side1", &log);
    world->sideStoryManager2 = std::make_shared<Recorder>("side2", &log);
    world->sideStoryManager3 = std::make_shared<Recorder>("side3", &log);
    frame(0);
    log.clear();
    world->setPause(true);
    EXPECT_FALSE(world->visible());
    const double playTime = Save::current->_progress->timeSpentInGame;
    frame(40);
    // None of the eight managers nor the sound ran. The step is still measured in pause, 40 ms as
    // 0.04, but it is not added to the play time.
    EXPECT_EQ(names(), (std::vector<std::string>{"dialog", "side1", "side2", "side3"}));
    EXPECT_DOUBLE_EQ(dtOf("dialog"), 0.04);
    EXPECT_DOUBLE_EQ(Save::current->_progress->timeSpentInGame, playTime);
    world->setPause(false);
    EXPECT_TRUE(world->visible());
}

TEST_F(UniverseLoop, SlowMotionDividesTheWorldStepButNotPlayTimeOrDialogs) {
    world->dialogManager = std::make_shared<Recorder>("dialog", &log);
    frame(0);
    log.clear();
    testsupport::worldHooks().dialogBoardOpen = [] { return true; };
    const double before = Save::current->_progress->timeSpentInGame;
    frame(50);
    EXPECT_DOUBLE_EQ(dtOf("dialog"), 0.05);
    // The open dialog board divides the step by ten: 0.05 becomes 0.005 for the managers and the
    // sound, while the dialog and the play time keep 0.05.
    EXPECT_DOUBLE_EQ(dtOf("planets"), 0.005);
    EXPECT_DOUBLE_EQ(dtOf("sound"), 0.005);
    EXPECT_DOUBLE_EQ(Save::current->_progress->timeSpentInGame - before, 0.05);
    // Cleared first, so that the slow motion below can come only from the side story.
    testsupport::worldHooks().dialogBoardOpen = nullptr;
    log.clear();
    // One side story asking for it is enough; slots other than 2 answer false.
    testsupport::worldHooks().sideStorySlowMo = [](int32_t slot) { return slot == 2; };
    frame(50);
    EXPECT_DOUBLE_EQ(dtOf("planets"), 0.005);
}

TEST_F(UniverseLoop, OnceASecondMeasuresFpsTicksSideStoriesAndCountsMarketTime) {
    world->sideStoryManager1 = std::make_shared<Recorder>("side1", &log);
    world->sideStoryManager2 = std::make_shared<Recorder>("side2", &log);
    world->sideStoryManager3 = std::make_shared<Recorder>("side3", &log);
    int regenerated = 0;
    testsupport::worldHooks().updateMarkets = [&] { ++regenerated; };
    int32_t story = 18;
    // Read through a reference, so changing the variable later moves the story on for the running
    // world.
    testsupport::worldHooks().storyQuestID = [&] { return story; };
    // One short of 4000, the count at which the markets are regenerated below.
    Save::current->_extra->marketCounter = 3999;
    frame(0);
    // Steps are capped at 0.1 s, so a slow device counts few frames per measured
    // second only in its counter: give the window 3 frames, then 200.
    for (int i = 0; i < 9; ++i) frame(100);
    // Overwrites the frames counted so far, so the window closes with a count near 3 however many
    // frames really ran.
    world->perfomanceCounter = 3;
    while (log.empty() || dtOf("side1") < 0) frame(100);
    // The rate is held within limits: a few frames a second are reported as 10, and about 200
    // further down as 120.
    EXPECT_EQ(screen::calc_fps, 10);
    // The side stories are ticked with a step of 1, the whole second, and not with the 0.1 of the
    // frame.
    EXPECT_DOUBLE_EQ(dtOf("side1"), 1);
    EXPECT_EQ(world->perfomanceCounter, 0);
    EXPECT_EQ(Save::current->_extra->marketCounter, 3999u);  // before step 19 nothing counts
    EXPECT_EQ(Universe::mainStoryID, 18);
    for (int i = 0; i < 8; ++i) frame(100);
    world->perfomanceCounter = 200;
    story = 19;
    log.clear();
    while (dtOf("side1") < 0) frame(100);
    EXPECT_EQ(screen::calc_fps, 120);
    // At step 19 the second is counted: 3999 becomes 4000 and the markets are regenerated once.
    EXPECT_EQ(Save::current->_extra->marketCounter, 4000u);
    EXPECT_EQ(regenerated, 1);
}

TEST_F(UniverseLoop, MarketsReadTheGameInPlay) {
    ASSERT_TRUE(world->Markets);
    // Three full periods and 5 seconds; the part of a period is dropped, which gives 3.
    Save::current->_extra->marketCounter = 3 * globalSettings::marketUpdateSec + 5;
    Save::current->_progress->tradeProgress = 1234;
    EXPECT_EQ(world->Markets->CurrentPeriod(), 3u);
    EXPECT_DOUBLE_EQ(world->Markets->TradeProgress(), 1234);
    // Another game loaded in the same run: the markets read that one.
    Save::current = std::make_shared<Save>();
    EXPECT_EQ(world->Markets->CurrentPeriod(), 0u);
    EXPECT_DOUBLE_EQ(world->Markets->TradeProgress(), 0);
    // With no game at all the period is 0, and the call does not fail.
    Save::current.reset();
    EXPECT_EQ(world->Markets->CurrentPeriod(), 0u);
}

TEST_F(UniverseLoop, NegativeKarmaDriftsTowardZeroEvery480Seconds) {
    Save::current->_extra->karma = -3;
    frame(0);
    // 4801 frames of 0.1 s make 480.1 s. The extra frame carries the sum past 480 even if adding
    // 0.1 so often rounds it slightly down.
    for (int i = 0; i < 4801; ++i) frame(100);
    EXPECT_EQ(Save::current->_extra->karma, -2);
    Save::current->_extra->karma = 5;
    for (int i = 0; i < 4801; ++i) frame(100);
    // Only negative karma drifts; the same time leaves 5 as it was.
    EXPECT_EQ(Save::current->_extra->karma, 5);
}

TEST_F(UniverseLoop, MissingPlayerShipRespawnsAfterFiveSeconds) {
    int respawns = 0;
    testsupport::worldHooks().respawn = [&] { ++respawns; };
    frame(0);
    // 49 frames make 4.9 s, just short of the limit; the two after them bring it to 5.1 s.
    for (int i = 0; i < 49; ++i) frame(100);
    EXPECT_EQ(respawns, 0);
    frame(100);
    frame(100);  // more than 5 s without a ship
    // At least one, not exactly one: the hook makes no ship, so the ship is still missing
    // afterwards.
    EXPECT_GE(respawns, 1);
}

TEST_F(UniverseLoop, SixtyFrameChecksSoberUpShakeAndAnnounceDistance) {
    ShipType::Init();
    auto ship = std::make_shared<Ship>(ShipType::GetTypeByName("ION") ? ShipType::GetTypeByName("ION")
                                                                        : ShipType::ION,
                                       false);
    ShipsManager::player_ship = ship;
    screen::systemScale = 20;
    // Positions are in units of systemScale: 450 * 20 = 9000 is a distance of 450, which falls in
    // the ring announced as 400.
    ship->setPosition(450 * 20, 0);
    Save::current->_extra->drunk = 250;
    std::vector<std::string> notices;
    // The listener is registered under the fixture and holds a reference to the local list, so it
    // has to be removed before the test returns.
    engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, this, [&](engine::Event& e) {
        if (auto* s = e.dataAs<std::string>()) notices.push_back(*s);
    });
    // 60 frames of 16 ms are 0.96 s, so these checks follow the number of frames and not the
    // once-a-second tick.
    for (int i = 0; i < 60; ++i) frame(16);
    EXPECT_EQ(Save::current->_extra->drunk, 100u);
    EXPECT_GE(Render::SHAKE, 3);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "BUTTON_ACTION_PLAYER_DIST_400");
    ship->setPosition(500 * 20, 0);  // same ring
    for (int i = 0; i < 60; ++i) frame(16);
    // At a distance of 500 the ship is still in the ring of 400, and a ring already announced is
    // not announced again.
    EXPECT_EQ(notices.size(), 1u);
    engine::Bus::get().removeListenersOf(this);
    ShipsManager::player_ship.reset();
}

TEST_F(UniverseLoop, DrawnObjectIsRemovedOverTwoFramesWithTheRealScene) {
    // With the hook empty, the world makes its own scene, which the check on RENDER confirms.
    testsupport::worldHooks().makeRender = {};
    auto sceneWorld = std::make_unique<Universe>(testsupport::sharedWorldHooks());
    ASSERT_TRUE(sceneWorld->RENDER);
    auto* particles = sceneWorld->particalManager;
    struct Marked : GameObject {
        Marked() : GameObject(0, 0) {}
        void Update(double) override { ++updates; }
        void Destroy() override {
            destroyed = true;
            GameObject::Destroy();
        }
        int updates = 0;
        bool destroyed = false;
    };
    auto obj = std::make_shared<Marked>();
    particles->AddObject(obj);
    // Adding the object puts it on the display at once, before any frame has run.
    EXPECT_TRUE(obj->rendered);
    EXPECT_EQ(obj->depth, Universe::depthEffects);
    clock.advance(16);
    sceneWorld->onEnterFrame();
    obj->killMe = true;  // marked during frame N
    clock.advance(16);
    sceneWorld->onEnterFrame();  // frame N: kept, then taken off the display
    // The manager's pass comes before the renderer's within a frame: the pass sees the object
    // still rendered and keeps it, and then the renderer takes it off.
    EXPECT_FALSE(obj->rendered);
    EXPECT_FALSE(obj->destroyed);
    EXPECT_EQ(particles->getCount(), 1);
    clock.advance(16);
    sceneWorld->onEnterFrame();  // frame N + 1: destroyed
    EXPECT_TRUE(obj->destroyed);
    EXPECT_EQ(particles->getCount(), 0);
    // One update before the mark, one in frame N and one in frame N + 1 just before the
    // destruction.
    EXPECT_EQ(obj->updates, 3);
}
