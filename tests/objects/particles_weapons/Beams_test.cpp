/*
 * Beam weapons hit at most once, early in their life, and afterwards only show the beam; these
 * tests fix when the hit comes, how long the beam is drawn and what ends it. FakeServices records
 * damage, shield flashes, impacts and sound loops, and its ships map supplies the facts about each
 * ship. ScriptedRandom feeds the listed draws first and then its fallback value, so a fallback of
 * 0 switches the flicker off. In these scenes rotation 0 points up the screen, which makes a
 * quarter turn point along +x.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "FakeServices.h"
#include "data/DamageType.h"
#include "objects/Particles/GaussParticle.h"
#include "objects/Particles/HookParticle.h"
#include "objects/Particles/LaserParticle.h"
#include "objects/Particles/TitanLanceParticle.h"
#include "base/screen.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kFrame = 1.0 / 60;

class BeamsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_shared<FakeServices>();
        firer = makeObject(0, 0);
        world->ships[firer.get()] = FakeShip{};
        // The caches are static and survive a test. Clearing them also matters because a reused
        // laser beam runs its first update inside Get, whereas a new one waits for the caller.
        LaserParticle::cache.clear();
        GaussParticle::cache.clear();
        HookParticle::cache.clear();
        TitanLanceParticle::cache.clear();
    }

    // The facts are filed under the object's address, so the caller must hold the returned pointer
    // for as long as the world may be asked about it.
    std::shared_ptr<GameObject> shipAt(double x, double y, FakeShip facts) {
        auto s = makeObject(x, y);
        world->ships[s.get()] = facts;
        return s;
    }

    std::shared_ptr<FakeServices> world;
    std::shared_ptr<GameObject> firer;
};

// One shot at a ship of radius 30 straight along +x; every field after the name is either an input
// or what the first update must give.
struct LaserCase {
    const char* name;
    bool shieldBroken;
    double rangeFactor;
    double distance;
    double length;        // drawn length with no flicker
    bool alive;           // still running after its first update
    bool hit;
};

// With the shield up the beam stops at the radius: 300 - 30 = 270. With a broken shield it goes
// half a radius deeper: 300 - 15 = 285. Out of range, that length is multiplied by the range
// factor: 285 * 0.5 = 142.5. At 60 px only 30 px would be left, and the beam ends without a hit.
TEST_F(BeamsTest, LaserLengthAndOneHitByShieldRangeAndDistance) {
    const LaserCase cases[] = {
        {"shield up stops at the shield", false, 1, 300, 270, true, true},
        {"broken shield reaches into the hull", true, 1, 300, 285, true, true},
        {"out of range is drawn short and misses", true, 0.5, 300, 142.5, true, false},
        {"too close ends at once", false, 1, 60, 30, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom rnd({}, 0);   // no flicker
        world->damages.clear();
        auto target = shipAt(c.distance, 0, FakeShip{30, 100, c.shieldBroken});
        auto beam = LaserParticle::Get("weaponLaserBeam", firer.get(), target.get(), 25, 0, 0, 0, 0, c.rangeFactor,
                                       *world);
        beam->Update(kFrame);
        EXPECT_NEAR(beam->beamLength, c.length, 1e-9);
        EXPECT_NEAR(beam->rotation(), kPi / 2 - 0.01, 1e-9);   // pointing along +x
        EXPECT_EQ(beam->killMe, !c.alive);
        ASSERT_EQ(world->damages.size(), c.hit ? 1u : 0u);
        if (c.hit) {
            EXPECT_EQ(world->damages[0].kind, &DamageType::Thermo);
            EXPECT_EQ(world->damages[0].amount, 25);
            EXPECT_EQ(world->damages[0].attacker, firer.get());
        }
        // The rest of its life only shows the beam.
        for (int i = 0; i < 20 && !beam->killMe; ++i) beam->Update(kFrame);
        EXPECT_EQ(world->damages.size(), c.hit ? 1u : 0u);
    }
}

TEST_F(BeamsTest, LaserShieldFlashOrHullSoundAndFlicker) {
    // A value just below 1 is the largest a draw can give. The flicker then takes 5 px off the 270
    // of a steady beam.
    ScriptedRandom rnd({}, 1.0 - 1e-12);   // largest flicker
    auto up = shipAt(300, 0, FakeShip{30, 100, false});
    auto beam = LaserParticle::Get("weaponLaserBeam", firer.get(), up.get(), 10, 0, 0, 0, 0, 1, *world);
    beam->Update(kFrame);
    EXPECT_NEAR(beam->beamLength, 265, 1e-6);
    ASSERT_EQ(world->shieldFlashes.size(), 1u);
    // The flash faces the firer, so its angle is pi for a shot flying along +x. remainder lets pi
    // and -pi pass as the same angle.
    EXPECT_NEAR(std::remainder(world->shieldFlashes[0] - kPi, 2 * kPi), 0, 1e-9);   // from where the shot came
    EXPECT_EQ(world->sounds, 0);

    auto broken = shipAt(300, 0, FakeShip{30, 0, true});
    auto beam2 = LaserParticle::Get("weaponLaserBeam", firer.get(), broken.get(), 10, 0, 0, 0, 0, 1, *world);
    beam2->Update(kFrame);
    // Still one flash, from the first shot: a hit on a broken shield plays the hull sound instead.
    EXPECT_EQ(world->shieldFlashes.size(), 1u);
    EXPECT_EQ(world->sounds, 1);
}

TEST_F(BeamsTest, LaserAimErrorRollAndMountOffset) {
    // A mount 10 px along the firer's local x axis (firer turned a quarter: +y).
    firer->setRotation(kPi / 2);
    // Placed at y = 10, level with the turned mount, so the shot still runs straight along +x.
    auto target = shipAt(300, 10, FakeShip{30, 100, true});
    {
        ScriptedRandom rnd({0.0, 0.9}, 0);   // impact scale, then a roll above 0.75: on target
        auto beam = LaserParticle::Get("weaponLaserBeam", firer.get(), target.get(), 5, 0, 10, 0, 40, 1, *world);
        beam->Update(kFrame);
        EXPECT_FALSE(beam->missed);
        EXPECT_NEAR(beam->x(), 0, 1e-9);
        EXPECT_NEAR(beam->y(), 10, 1e-9);
        EXPECT_EQ(world->damages.size(), 1u);
    }
    {
        // Impact scale, roll 0.5 (miss), then the two offsets.
        ScriptedRandom rnd({0.0, 0.5, 0.25, 0.75}, 0);
        auto beam = LaserParticle::Get("weaponLaserBeam", firer.get(), target.get(), 5, 0, 10, 0, 40, 1, *world);
        beam->Update(kFrame);
        EXPECT_TRUE(beam->missed);
        // The offsets fit aim error times (draw - 0.5): 40 * -0.25 = -10 and 40 * 0.25 = 10.
        EXPECT_DOUBLE_EQ(beam->missedX, -10);
        EXPECT_DOUBLE_EQ(beam->missedY, 10);
        EXPECT_EQ(world->damages.size(), 1u);   // no second hit
    }
}

TEST_F(BeamsTest, ReusedBeamUpdatesAtOnceAndEndsWhenTargetLeftDisplay) {
    ScriptedRandom rnd({}, 0);
    auto target = shipAt(300, 0, FakeShip{});
    auto first = LaserParticle::Get("weaponLaserBeam", firer.get(), target.get(), 5, 0, 0, 0, 0, 1, *world);
    first->Destroy();
    ASSERT_EQ(LaserParticle::cache.size(), 1u);

    // Reused: placed, measured and hit before it is handed out.
    auto again = LaserParticle::Get("weaponLaserBeam", firer.get(), target.get(), 5, 0, 0, 0, 0, 1, *world);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->killMe);
    EXPECT_NEAR(again->beamLength, 270, 1e-9);
    // The first beam was never updated, so this one hit was dealt inside the second Get.
    EXPECT_EQ(world->damages.size(), 1u);
    again->Destroy();

    // The beam is reused once more, so its first update again runs inside Get; it finds the target
    // off the display and ends the beam before any damage.
    target->rendered = false;
    auto gone = LaserParticle::Get("weaponLaserBeam", firer.get(), target.get(), 5, 0, 0, 0, 0, 1, *world);
    EXPECT_TRUE(gone->killMe);
    EXPECT_EQ(world->damages.size(), 1u);
}

TEST_F(BeamsTest, GaussAimsOnceThenFadesWhereItWasDrawn) {
    ScriptedRandom rnd({}, 0);
    auto target = shipAt(300, 0, FakeShip{30, 0, true});
    auto beam = GaussParticle::Get("weaponGauss", firer.get(), target.get(), 40, 0, 0, 0, 0, 1, *world);
    beam->Update(kFrame);
    ASSERT_EQ(world->damages.size(), 1u);
    EXPECT_EQ(world->damages[0].kind, &DamageType::Gauss);
    ASSERT_EQ(world->impacts.size(), 1u);
    EXPECT_EQ(world->impacts[0], 0xFFB1D971u);
    double rot = beam->rotation();
    double len = beam->beamLength;

    // Both ends move after the hit. A beam that aimed again would start at x = 50 and turn, so
    // unchanged values show that it stays where it was fired.
    firer->setPosition(50, 50);
    target->setPosition(0, 400);
    // With the update above this makes 15 frames, a quarter of a second, by which time the beam
    // has faded to half.
    for (int i = 0; i < 14; ++i) beam->Update(kFrame);   // age 0.25 s
    EXPECT_NEAR(beam->alpha(), 0.5, 1e-9);
    EXPECT_EQ(beam->x(), 0);
    EXPECT_EQ(beam->rotation(), rot);
    EXPECT_EQ(beam->beamLength, len);
    EXPECT_EQ(world->damages.size(), 1u);
}

// The hook needs a quarter of a second to cover the 200 px and as long to return, so steps of
// 0.125 s give 100, 200 and 100. Damage does not wait for the drawn hook to arrive: it comes while
// the hook is only halfway out.
TEST_F(BeamsTest, HookShootsOutAndPullsBack) {
    ScriptedRandom rnd({}, 0);
    auto target = shipAt(200, 0, FakeShip{});
    auto hook = HookParticle::Get("weaponHook", firer.get(), target.get(), 3, 0, 0, 0, *world);
    hook->Update(0.125);
    EXPECT_NEAR(hook->beamLength, 100, 1e-9);
    ASSERT_EQ(world->damages.size(), 1u);   // the hit comes in the first update
    EXPECT_EQ(world->damages[0].kind, &DamageType::Hook);
    EXPECT_EQ(world->sounds, 1);
    hook->Update(0.125);
    EXPECT_NEAR(hook->beamLength, 200, 1e-9);
    hook->Update(0.125);
    EXPECT_NEAR(hook->beamLength, 100, 1e-9);
    EXPECT_EQ(world->damages.size(), 1u);
}

// delta is in radians and turns from the nose, which points along +x, towards +y.
struct LanceCase {
    const char* name;
    double distance;
    double delta;         // target's angle off the nose
    bool hit;
    double length;
};

// The reach is 45 times systemScale, 450 px, and a miss is drawn at that full length. At 0.2 rad
// and 300 px the target is about 60 px off the axis. The third target is only about 44 px off it,
// but beyond sixty degrees. At 460 px the ship's near edge is within reach, yet its centre is not,
// and that is a miss.
TEST_F(BeamsTest, TitanLanceCorridor) {
    screen::systemScale = 10;
    const LanceCase cases[] = {
        {"straight ahead", 300, 0, true, 291},
        {"too far sideways", 300, 0.2, false, 450},
        {"beyond sixty degrees however close", 50, kPi / 3 + 0.01, false, 450},
        {"out of reach", 460, 0, false, 450},
    };
    firer->setRotation(kPi / 2);   // nose along +x
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom rnd({}, 0);
        world->damages.clear();
        auto target = shipAt(c.distance * std::cos(c.delta), c.distance * std::sin(c.delta), FakeShip{30, 100, false});
        auto lance = TitanLanceParticle::Get("weaponLaserBeamOrange", firer.get(), target.get(), 80, 0, 0, 1, *world);
        lance->Update(kFrame);
        EXPECT_NEAR(lance->beamLength, c.length, 1e-6);
        EXPECT_EQ(world->damages.size(), c.hit ? 1u : 0u);
        // A miss does not end the lance; it burns on at full length.
        EXPECT_FALSE(lance->killMe);
    }
}

// Each lance starts its own sound loop in Get and stops it by PartId, so two lances burning
// together must not share an id.
TEST_F(BeamsTest, TitanLanceHitsOnceThenFlashesAndOwnsItsLoop) {
    screen::systemScale = 10;
    ScriptedRandom rnd({}, 0);
    firer->setRotation(kPi / 2);
    auto target = shipAt(300, 0, FakeShip{30, 0, true});
    auto a = TitanLanceParticle::Get("weaponLaserBeamOrange", firer.get(), target.get(), 80, 0, 0, 1, *world);
    auto b = TitanLanceParticle::Get("weaponLaserBeamOrange", firer.get(), target.get(), 80, 0, 0, 1, *world);
    EXPECT_EQ(b->PartId, a->PartId + 1);
    ASSERT_EQ(world->loopsOn.size(), 2u);

    for (int i = 0; i < 45; ++i) a->Update(kFrame);   // 0.75 s: peak
    EXPECT_NEAR(a->alpha(), 1, 1e-6);
    EXPECT_NEAR(a->scaleX(), 1, 1e-6);
    EXPECT_EQ(world->damages.size(), 1u);
    // One flash with the hit (shield down), then about five a second.
    EXPECT_GE(world->impacts.size(), 3u);
    EXPECT_LE(world->impacts.size(), 5u);

    while (!a->killMe) a->Update(kFrame);
    // The loop is stopped when the lance marks itself as ended, before Destroy is called.
    EXPECT_EQ(world->loopsOff, std::vector<int32_t>{a->PartId});
    a->Destroy();
    EXPECT_EQ(world->loopsOff.size(), 1u);   // not stopped twice

    // Removed from outside (a change of star system) while still burning.
    b->killMe = true;
    b->Destroy();
    EXPECT_EQ(world->loopsOff.back(), b->PartId);
}
} // namespace
