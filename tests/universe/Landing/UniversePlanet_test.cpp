// The surface root: gravity of a body, the drill and take-off state machines,
// hull damage from impacts, and a teardown that empties the reused world and
// leaves the shared generator as it was after the landing was built.
#include <gtest/gtest.h>

#include <box2d/b2_world.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "data/PlanetType.h"
#include "base/screen.h"
#include "support/GlFixture.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "data/ButtonNames.h"
#include "render/MessagePanel.h"
#include "universe/Landing/PlanetCarsManager.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/PlanetSurfaceManager.h"
#include "universe/Landing/PlanetUI.h"
#include "universe/Landing/UniversePlanet.h"

namespace {

// Lands a planet with chosen materials and drives it through its buttons and fixed steps. The
// screen size, the bus and the generators are shared by the whole process, so they are set here
// and given back in TearDown.
class UniversePlanetTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        Rndm::resetInstance();
        engine::Random::setSource([] { return 0.0; });   // no loose rocks
        savedW = screen::width;
        savedH = screen::height;
        screen::width = 1024;
        screen::height = 768;
        engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
            // The pointer form of any_cast gives null for a payload that is not a string, so such
            // events are skipped rather than throwing.
            if (const auto* s = std::any_cast<std::string>(&e.data())) notices.push_back(*s);
        });
    }
    void TearDown() override {
        // A test may have destroyed its planet already. Destroy comes before the screen size is
        // restored because it writes the screen size itself when the view was upright.
        if (planet && !planet->destroyed()) planet->Destroy();
        planet.reset();
        engine::Bus::reset();
        engine::Random::reset();
        Rndm::resetInstance();
        screen::width = savedW;
        screen::height = savedH;
        GlFixture::TearDown();
    }
    void land(std::vector<const CraftMaterial*> materials = {CraftMaterial::Iron}, bool landscape = true) {
        PlanetGenInfo info;
        info.planetType = PlanetType::planetRocky;
        info.gravity = 1;
        info.surface_difficulty = 0;   // level ground
        info.seed = 42;
        info.planetName = "Rock";
        info.materials = std::move(materials);
        info.StarTypes = {PlanetType::StarM_RedDwarf};
        info.Halo = {0};
        UniversePlanet::Environment env;
        // The planet counts into the test's own vector through this pointer. TearDown drops the
        // planet before the vector goes, although the member order alone would do the reverse.
        env.materials = &counters;
        env.landscape = landscape;
        planet = std::make_shared<UniversePlanet>();
        planet->Create(info, env);
    }
    void frames(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so 2.1 seconds are 126 steps even if the product
        // falls a hair short of 126.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) planet->Step(1.0 / 60);
    }
    void press(const char* name) { planet->OnButtonStartTouch(name); }
    void release(const char* name) { planet->OnButtonEndTouch(name); }
    bool heard(const std::string& n) const { return std::find(notices.begin(), notices.end(), n) != notices.end(); }
    // Kind of the newest message shown, or an empty string when there is none, which also avoids
    // asking for index -1.
    std::string lastMessageGroup() const {
        MessagePanel& m = *planet->UI->messages;
        return m.shownCount() ? m.shownKind(m.shownCount() - 1) : "";
    }

    std::shared_ptr<UniversePlanet> planet;
    std::vector<uint32_t> counters = std::vector<uint32_t>(32, 0);
    std::vector<std::string> notices;
    int32_t savedW = 0, savedH = 0;
};

TEST(UniversePlanetGravity, CompressedAndClamped) {
    struct Case { double g, expect; };
    // The expected values fit 9 times the square root of g up to 1 (0.04 gives 1.8), with a floor
    // of 1 where 0.01 would give 0.9. Above 1 the rise is much flatter, 2 giving about 9.92, and
    // it stops at 13.
    for (const Case& c : {Case{0.04, 1.8}, Case{0.01, 1}, Case{1, 9}, Case{2, 9 + 9.0 / 39 * 4}, Case{10, 13}})
        EXPECT_NEAR(UniversePlanet::WorldGravity(c.g), c.expect, 1e-9) << c.g;
}

TEST_F(UniversePlanetTest, LandingAnnouncesItselfAndSetsGravity) {
    land();
    EXPECT_TRUE(heard(std::string(ButtonNames::BUTTON_LAND_ON_PLANET_) + "Rock"));
    EXPECT_EQ(UniversePlanet::world()->GetGravity().y, 9);
    EXPECT_EQ(UniversePlanet::getInstance(), planet.get());
}

TEST_F(UniversePlanetTest, TakeOffNeedsMoreThanThreeSecondsOfHold) {
    land();
    // Released after 2.9 s, the hold is forgotten: departTime returns to -1, its idle value, and
    // the next press counts from the start.
    press(ButtonNames::BUTTON_PLANET_TAKEOFF);
    frames(2.9);
    release(ButtonNames::BUTTON_PLANET_TAKEOFF);
    EXPECT_EQ(planet->departTime, -1);
    EXPECT_FALSE(heard(ButtonNames::BUTTON_LEAVE_PLANET));
    press(ButtonNames::BUTTON_PLANET_TAKEOFF);
    frames(3.1);
    // The message comes while the button is still held; the notice to leave is checked after the
    // release.
    EXPECT_EQ(lastMessageGroup(), "departOk");
    release(ButtonNames::BUTTON_PLANET_TAKEOFF);
    EXPECT_EQ(planet->departTime, -1);
    EXPECT_TRUE(heard(ButtonNames::BUTTON_LEAVE_PLANET));
}

TEST_F(UniversePlanetTest, DrillingOverADepositMinesOneUnit) {
    land();
    frames(1.5);   // settle
    // Entry 14 is the one under the drill once the rover has settled, hence the wait above.
    // Changing the landing place or the settling would move it.
    planet->SURFACE_MANAGER->ResourcesCurrent[14] = 1;
    // It is the release that starts the run, not the press.
    release(ButtonNames::BUTTON_PLANET_MINING);
    EXPECT_TRUE(planet->startMining);
    frames(2.1);
    EXPECT_FALSE(planet->startMining);
    EXPECT_EQ(counters[static_cast<size_t>(CraftMaterial::Iron->_id)], 1u);
    EXPECT_TRUE(heard(std::string(ButtonNames::BUTTON_PLANET_MINING_DONE_) + CraftMaterial::Iron->_typeName));
    EXPECT_TRUE(heard(ButtonNames::BUTTON_PLANET_MINING_END));
    EXPECT_EQ(planet->SURFACE_MANAGER->ResourcesCurrent[14], 0);
    // Retracting: a new run cannot start until the drill is back.
    release(ButtonNames::BUTTON_PLANET_MINING);
    EXPECT_FALSE(planet->startMining);
    frames(2.1);
    // Zero means the drill is back in and a new run may start.
    EXPECT_EQ(planet->startMiningCheckTime, 0);
    release(ButtonNames::BUTTON_PLANET_MINING);
    frames(2.1);
    EXPECT_EQ(lastMessageGroup(), "miningFault");   // nothing left there
}

TEST_F(UniversePlanetTest, FullStoreLosesTheDepositAndNoMaterialFindsNothing) {
    land();
    frames(2);
    // 50 is a full store for one material: the counter stays there, yet the deposit is used up.
    counters[static_cast<size_t>(CraftMaterial::Iron->_id)] = 50;
    planet->SURFACE_MANAGER->ResourcesCurrent[14] = 1;
    release(ButtonNames::BUTTON_PLANET_MINING);
    frames(2.1);
    EXPECT_EQ(counters[static_cast<size_t>(CraftMaterial::Iron->_id)], 50u);
    EXPECT_EQ(planet->SURFACE_MANAGER->ResourcesCurrent[14], 0);
    // Landings share one physics world, so the first has to be cleared out of it before the second
    // is built.
    planet->Destroy();
    land({});   // a body that names no material
    frames(2);
    planet->SURFACE_MANAGER->ResourcesCurrent[14] = 1;
    release(ButtonNames::BUTTON_PLANET_MINING);
    frames(2.1);
    EXPECT_EQ(lastMessageGroup(), "miningFault");
}

TEST_F(UniversePlanetTest, MovingDuringARunStopsIt) {
    land();
    frames(1);
    release(ButtonNames::BUTTON_PLANET_MINING);
    // The key is held from the first frame of the run, which ends it with an error message instead
    // of a result.
    planet->KEY_LEFT = true;
    frames(2.1);
    EXPECT_FALSE(planet->startMining);
    EXPECT_EQ(lastMessageGroup(), "miningError");
}

TEST_F(UniversePlanetTest, ImpactsCostHull) {
    land();
    planet->OnCarSmash(5);
    // An impact of 5 costs 5 / 30 * 0.1 * 100 = 1.67 points of hull, leaving 98.33.
    EXPECT_NEAR(planet->CAR_MANAGER->hull, 100 - 5.0 / 30 * 0.1 * 100, 1e-9);
    planet->CAR_MANAGER->hull = 2;
    planet->OnCarSmash(100);
    // The hull stops at zero and does not go negative.
    EXPECT_EQ(planet->CAR_MANAGER->hull, 0);
    EXPECT_EQ(PlanetRender::SHAKE, 2);
    // SHAKE is static and would carry over into the next test.
    PlanetRender::SHAKE = 0;
}

TEST_F(UniversePlanetTest, UprightViewTurnsAndGivesTheScreenBack) {
    // Without landscape the two screen sizes are swapped and the root is turned by a quarter turn;
    // Destroy has to undo the swap.
    land({}, false);
    EXPECT_EQ(screen::width, 768);
    EXPECT_EQ(screen::height, 1024);
    EXPECT_NEAR(planet->rotation(), M_PI / 2, 1e-9);
    planet->Destroy();
    EXPECT_EQ(screen::width, 1024);
    EXPECT_EQ(screen::height, 768);
}

TEST_F(UniversePlanetTest, TeardownEmptiesTheReusedWorldAndRestoresTheGenerator) {
    land();
    // Read after the landing is built, so this is the state that Destroy has to bring back after
    // three seconds of driving.
    const uint32_t seed = Rndm::seed(), pointer = Rndm::pointer();
    planet->KEY_RIGHT = true;
    frames(3);
    planet->Destroy();
    b2World* first = UniversePlanet::world();
    EXPECT_EQ(first->GetBodyCount(), 0);
    EXPECT_EQ(first->GetJointCount(), 0);
    EXPECT_EQ(Rndm::seed(), seed);
    EXPECT_EQ(Rndm::pointer(), pointer);
    land();
    // The same world object serves the second landing, and the body count shows that it is filled
    // again.
    EXPECT_EQ(UniversePlanet::world(), first);
    frames(0.1);
    EXPECT_GT(first->GetBodyCount(), 7);
}

} // namespace
