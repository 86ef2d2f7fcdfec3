// Bodies with satellites and the mineable space rocks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/input/TouchEvent.h"
#include "objects/Planets/Asteroid.h"
#include "objects/Planets/AsteroidSpace.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/PlanetType.h"
#include "system/Events.h"
#include "system/EventData/MiningInfo.h"
#include "base/Rndm.h"
#include "base/screen.h"

namespace {

// Builds planets with satellites and mineable rocks directly, steps them with hand-picked times
// and checks the public fields they leave behind. The random generators, the event bus and the
// planet statics are shared, so the fixture resets them before and after each test, and draws or
// listeners cannot leak into the next one. The mining tests hand their rock a MiningProbe, whose
// callbacks play the world and count what the rock asks for.
class SatelliteTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlanetNew::resetStatics();
        Rndm::resetInstance();
        engine::Bus::reset();
        engine::Random::seed(5);
    }
    void TearDown() override {
        PlanetNew::resetStatics();
        Rndm::resetInstance();
        engine::Bus::reset();
        engine::Random::reset();
    }
};

TEST_F(SatelliteTest, SatelliteDrawsAndOrbits) {
    auto bare = std::make_shared<PlanetSputAst>(PlanetType::planetIcy, 150, 10.7, -3.2, 0, 0, "Moonless", 321);
    // The draw pointer starts from the seed in the last argument, so this is the number of draws a
    // body takes without satellites.
    const uint32_t bodyDraws = Rndm::pointer() - 321;
    // Coordinates are cut towards zero: -3.2 becomes -3, where rounding down would give -4.
    EXPECT_EQ(bare->x(), 10);
    EXPECT_EQ(bare->y(), -3);
    EXPECT_EQ(bare->gameObjects.size(), 1u);

    auto a = std::make_shared<PlanetSputAst>(PlanetType::planetIcy, 150, 0, 0, 3, 0, "Moonless", 321);
    EXPECT_EQ(Rndm::pointer() - 321, bodyDraws + 3 * 6) << "gap, size, k, angle, tint, rotation per satellite";
    auto b = std::make_shared<PlanetSputAst>(PlanetType::planetIcy, 150, 0, 0, 3, 0, "Moonless", 321);
    ASSERT_EQ(a->gameObjects.size(), 4u);
    EXPECT_EQ(a->planet.get(), a->gameObjects[0].get());
    EXPECT_EQ(a->planet->sputnics, 3);
    int previous = 0;
    for (size_t i = 1; i < 4; i++) {
        auto* ra = static_cast<Asteroid*>(a->gameObjects[i].get());
        auto* rb = static_cast<Asteroid*>(b->gameObjects[i].get());
        EXPECT_EQ(ra->radius, rb->radius);
        EXPECT_EQ(ra->angle, rb->angle);
        EXPECT_EQ(ra->tint, rb->tint);
        EXPECT_EQ(ra->rotation(), rb->rotation());
        // Orbits are stacked: the first gap starts at half the body's size, each later one at the
        // orbit before. With a size of 40 and gaps of 17 the radii would be 37, 54 and 71.
        int gap = ra->radius - previous - (i == 1 ? a->planet->planetSize / 2 : 0);
        if (i == 1) gap = ra->radius - static_cast<int>(a->planet->planetSize * 0.5);
        EXPECT_GE(gap, 17);
        EXPECT_LE(gap, 19 + 1);
        previous = ra->radius;
    }
    EXPECT_EQ(a->planet->x(), -a->planet->planetSize / 2);
}

TEST_F(SatelliteTest, AsteroidDepthFollowsItsOrbit) {
    Asteroid rock(12, 60, 0, 0, nullptr);
    // Speed and step are both 0, so Update keeps the angle and only works out position and depth
    // from it.
    rock.Update(0);
    EXPECT_DOUBLE_EQ(rock.imgX, 0);
    EXPECT_DOUBLE_EQ(rock.imgY, 10);
    EXPECT_EQ(rock.depth, Asteroid::DEPTH_FRONT);
    rock.angle = 3.141592653589793 * 3.141592653589793; // angle / pi = pi: far side
    rock.Update(0);
    EXPECT_LT(rock.imgY, 0);
    EXPECT_EQ(rock.depth, Asteroid::DEPTH_BEHIND);
}

TEST_F(SatelliteTest, AsteroidStepsItsOrbitAtTheMeasuredFrameRate) {
    // The fixture does not reset this static, so it is put back by hand at the end.
    const int32_t measured = screen::calc_fps;
    struct Case {
        int32_t fps;
        double dt;
    } cases[] = {{60, 0.5}, {30, 0.5}, {10, 0.1}};
    // The angle grows by speed * dt * fps: 0.02 * 0.5 * 60 takes 1.0 to 1.6, 30 frames give 1.3
    // and the last case 1.02.
    for (const Case& c : cases) {
        screen::calc_fps = c.fps;
        Asteroid rock(12, 60, 0.02, 1.0, nullptr);
        rock.Update(c.dt);
        EXPECT_DOUBLE_EQ(rock.angle, 1.0 + 0.02 * c.dt * c.fps) << c.fps;
    }
    screen::calc_fps = measured;
}

TEST_F(SatelliteTest, SortTouchAndDestroy) {
    auto sys = std::make_shared<PlanetSputAst>(PlanetType::planetRocky, 300, 0, 0, 4, 0, "", 11);
    sys->systemId = 7;
    sys->Update(0.016);
    for (int i = 1; i < sys->numChildren(); i++) {
        auto* p = static_cast<GameObject*>(sys->getChildAt(i - 1));
        auto* q = static_cast<GameObject*>(sys->getChildAt(i));
        EXPECT_LE(p->depth, q->depth);
    }

    std::vector<int> selected;
    engine::Bus::get().addEventListener(Events::PLANET_SELECTED, this, [&](engine::Event& e) {
        if (auto* id = e.dataAs<int32_t>()) selected.push_back(*id);
    });
    engine::Touch ended;
    ended.phase = engine::TouchPhase::Ended;
    engine::Touch began;
    began.phase = engine::TouchPhase::Began;
    // A selection needs a single touch in the Ended phase: two ended touches, or one that has only
    // begun, must leave the list empty.
    engine::TouchEvent two({ended, ended});
    sys->dispatchEvent(two);
    engine::TouchEvent notEnded({began});
    sys->dispatchEvent(notEnded);
    EXPECT_TRUE(selected.empty());
    engine::TouchEvent one({ended});
    sys->dispatchEvent(one);
    EXPECT_EQ(selected, std::vector<int>{7});

    auto holder = std::make_shared<engine::Sprite>();
    holder->addChild(sys);
    // Destroy empties the system and takes it off its parent; the local shared_ptr keeps the
    // object alive for the checks below.
    sys->Destroy();
    EXPECT_EQ(sys->numChildren(), 0);
    EXPECT_TRUE(sys->gameObjects.empty());
    EXPECT_EQ(holder->numChildren(), 0);
}

// Answers a rock's world callbacks with fixed values and counts the calls. The callbacks capture
// this, so a probe must stay at its address after install and outlive the rocks that use it.
struct MiningProbe {
    int ends = 0;
    int boxes = 0;
    int messages = 0;
    std::vector<std::string> belt{"Iron"};
    bool beltPresent = true;
    bool shipKilled = false;
    GameObject puff{0, 0};
    // Handed out by address on every call, so a test can read what the rock wrote into it.
    GameObject box{0, 0};
    // What the probed rocks are made with.
    AsteroidSpace::World w;

    void install(void* owner) {
        engine::Bus::get().addEventListener(Events::MINING_END, owner, [this](engine::Event& e) {
            if (e.dataAs<MiningInfo>()) ends++;
        });
        w.playerShip = [this](AsteroidSpace::PlayerShip& s) {
            s.x = 100;
            s.y = 50;
            s.killMe = shipKilled;
            return true;
        };
        w.AddSimpleSmokeToPos = [this](double, double) { return &puff; };
        w.currentBeltMaterials = [this]() { return beltPresent ? &belt : nullptr; };
        w.GetRandomGoods = [](const std::vector<std::string>& l) { return l.empty() ? std::string() : l[0]; };
        w.AddAsteroidCargo = [this](const std::string&, double, double, int, uint32_t) {
            boxes++;
            return &box;
        };
        w.showMessage = [this](const std::string&, double, const std::string&) { messages++; };
    }
};

TEST_F(SatelliteTest, MiningEndIsAnnouncedOnceASecondAfterTheBeam) {
    MiningProbe probe;
    probe.install(this);
    Rndm::seed(3);
    Rndm::pointer(0);
    AsteroidSpace rock(false, &probe.w);
    EXPECT_EQ(Rndm::pointer(), 1u) << "one shared draw per rock";
    // 59 frames make about 0.983 s, just short of the second; the 0.02 s step brings it to 1.003
    // s.
    for (int i = 0; i < 59; i++) rock.Update(1.0 / 60);
    EXPECT_EQ(probe.ends, 0);
    rock.Update(0.02);
    EXPECT_EQ(probe.ends, 1) << "a new rock announces once after its first second";
    for (int i = 0; i < 120; i++) rock.Update(1.0 / 60);
    EXPECT_EQ(probe.ends, 1);

    rock.miningPower = 5; // cut to 1 before use
    rock.Update(0.5);
    EXPECT_DOUBLE_EQ(rock.miningTime, 0.5);
    // Power falls with the time stepped: 1 went to 0.5 above, and this step uses up the rest. The
    // next leaves 0.6 s without a beam, still under a second.
    rock.Update(0.6); // power 0.5 now: no end while it is above 0
    rock.Update(0.6);
    EXPECT_EQ(probe.ends, 1);
    rock.Update(0.6); // the beam left 1.2 s ago
    EXPECT_EQ(probe.ends, 2);
}

TEST_F(SatelliteTest, MinedItems) {
    MiningProbe probe;
    probe.install(this);
    AsteroidSpace rock(false, &probe.w);
    rock.availableMaterials = 2;
    // Steps of 0.125 s add up exactly.
    auto mine = [&](int steps) {
        for (int i = 0; i < steps; i++) {
            // Update wears the power down, so the beam is renewed before each step.
            rock.miningPower = 1;
            rock.Update(0.125);
        }
    };
    mine(8);
    EXPECT_EQ(probe.boxes, 0) << "the time must exceed one second";
    mine(1);
    EXPECT_EQ(probe.boxes, 1);
    EXPECT_EQ(probe.messages, 1);
    EXPECT_EQ(rock.availableMaterials, 1);
    EXPECT_DOUBLE_EQ(probe.box.speedX, 10 * rock.speedXTemp);

    probe.beltPresent = false; // the field is gone when the next item falls due
    // Ten steps are 1.25 s, enough for one item but not two. The item leaves the rock's stock even
    // though no box can be made.
    mine(10);
    EXPECT_EQ(rock.availableMaterials, 0);
    EXPECT_EQ(probe.boxes, 1);

    rock.availableMaterials = 1;
    probe.beltPresent = true;
    probe.shipKilled = true;
    mine(10);
    EXPECT_EQ(rock.availableMaterials, 0);
    EXPECT_EQ(probe.boxes, 1);

    mine(10); // nothing left: smoke only
    EXPECT_EQ(probe.boxes, 1);
}

TEST_F(SatelliteTest, BackgroundRocksIgnoreTouches) {
    AsteroidSpace bg(true);
    EXPECT_FALSE(bg.touchable());
    EXPECT_FALSE(bg.hasEventListener(engine::EventType::TOUCH));
    AsteroidSpace real(false);
    EXPECT_TRUE(real.touchable());
    EXPECT_LE(std::abs(real._x_speed), 0.25);
    EXPECT_LE(std::abs(bg._x_speed), 0.25 * 0.3);
}

} // namespace
