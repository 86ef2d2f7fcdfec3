/*
 * Checks fragments, wreck fields and the shield glow by reading their state after Get and a few
 * Updates. The pools are static and outlive a test, so tests that compare identities clear the
 * cache first. Where an exact result depends on chance, ScriptedRandom fixes the unseeded draws
 * and Rndm::seed the seeded ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FakeServices.h"
#include "objects/Particles/AsteroidPartPartical.h"
#include "objects/Particles/ShieldCellPartical.h"
#include "objects/Particles/ShipPartParticleBio.h"
#include "objects/Particles/ShipwreckPart.h"
#include "base/Rndm.h"
#include "objects/Particles/ParticlePools.h"

namespace {

TEST(DebrisTest, ZeroLifetimeFragmentsMoveAtAFiniteSpeedAndFadeAtOnce) {
    auto ship = makeObject(0, 0);
    auto bio = ShipPartParticleBio::Get("bioDamagePart1", ship.get(), 0);
    // isfinite turns down both infinity and NaN, which a division by the zero lifetime would give.
    EXPECT_TRUE(std::isfinite(bio->_speed));
    bio->Update(0.1);
    EXPECT_LT(bio->alpha(), 1);
    auto rock = AsteroidPartPartical::Get(0, 0, 0, 25, 0xFFFFFFFF);
    EXPECT_TRUE(std::isfinite(rock->_speed));
}

TEST(DebrisTest, AsteroidFragmentStartsAtItsOffsetAndDrifts) {
    // With an empty script each unseeded draw is 0.5, which makes the speed below an exact number.
    ScriptedRandom rnd({}, 0.5);
    auto rock = AsteroidPartPartical::Get(100, 100, 30, 25, 0xFF00FF00);
    EXPECT_NEAR(std::hypot(rock->x() - 100, rock->y() - 100), 25, 1e-9);
    EXPECT_NEAR(rock->_speed, 1.3 * 2, 1e-9);
}

struct FieldCase {
    bool big, medium, small;
    // In the sums below, the last term is what comes on top of the flagged groups: 3 with all
    // flags, 2 with medium alone, 1 with none.
    size_t parts;
};

TEST(DebrisTest, WreckFieldPartsByFlags) {
    const FieldCase cases[] = {
        {true, true, true, 6 + 4 + 8 + 3},
        {false, true, false, 4 + 2},
        {false, false, false, 1},
    };
    for (const auto& c : cases) {
        Rndm::seed(7);
        auto parts = ShipwreckPart::GetWreckParts(0, 0, 1, 1, 10, c.big, c.medium, c.small, 0, 0, 0, 0xFFFFFFFF);
        EXPECT_EQ(parts.size(), c.parts);
        if (c.big) {
            for (int i = 0; i < 6; ++i) {
                double d = std::hypot(parts[i]->x(), parts[i]->y());
                EXPECT_GE(d, 180 - 1e-6);
                EXPECT_LT(d, 300);
                // atan2 answers within -pi to pi, so the expected angle is folded into that range:
                // for i = 4, 4*pi/3 becomes -2*pi/3.
                EXPECT_NEAR(std::atan2(parts[i]->y(), parts[i]->x()), std::remainder(i * M_PI / 3, 2 * M_PI), 1e-9);
            }
        }
        for (auto& p : parts) p->Destroy();
    }
}

TEST(DebrisTest, WreckPartsArePooledBySpriteName) {
    ShipwreckPart::cache.clear();
    auto small2 = ShipwreckPart::Get("shipWreckPartSmall2", 0, 0, 1, 10);
    small2->Destroy();
    auto small3 = ShipwreckPart::Get("shipWreckPartSmall3", 0, 0, 1, 10);
    EXPECT_NE(small3, small2);
    EXPECT_EQ(ShipwreckPart::Get("shipWreckPartSmall2", 0, 0, 1, 10), small2);
}

TEST(DebrisTest, ShieldCellGlowRisesThenFalls) {
    auto world = std::make_shared<FakeServices>();
    auto ship = makeObject(0, 0);
    world->ships[ship.get()] = FakeShip{100};
    auto glow = ShieldCellPartical::Get("particalShieldCellBank", ship.get(), *world);
    EXPECT_DOUBLE_EQ(glow->maxScale, 2);
    // Each frame halves the distance to 1; the fifth frame then moves stg to 1.
    const double rising[] = {0.5, 0.75, 0.875, 0.9375};
    for (double a : rising) {
        glow->Update(1.0 / 60);
        EXPECT_NEAR(glow->alpha(), a, 1e-9);
        EXPECT_EQ(glow->stg, 0);
    }
    glow->Update(1.0 / 60);
    EXPECT_EQ(glow->stg, 1);
}

// A pooled glow keeps the world it was handed for its life; once that world ends
// while it waits in its pool it holds none, and its next life takes the new world's.
TEST(DebrisTest, PooledGlowForgetsItsWorldWhenTheWorldEnds) {
    ShieldCellPartical::cache.clear();
    auto first = std::make_shared<FakeServices>();
    auto second = std::make_shared<FakeServices>();
    auto ship = makeObject(0, 0);
    // Radii 100 and 50 give maxScale 2 and 1, so the scale tells which world was asked.
    first->ships[ship.get()] = FakeShip{100};
    second->ships[ship.get()] = FakeShip{50};
    auto glow = ShieldCellPartical::Get("particalShieldCellBank", ship.get(), *first);
    EXPECT_EQ(glow->services_, first.get());
    glow->Destroy();
    ParticlePools::unlink();
    EXPECT_EQ(glow->services_, nullptr);
    auto again = ShieldCellPartical::Get("particalShieldCellBank", ship.get(), *second);
    // With a new object the checks below would prove nothing about reuse, so the test stops here
    // if it is not the same one.
    ASSERT_EQ(again, glow);
    EXPECT_EQ(again->services_, second.get());
    EXPECT_DOUBLE_EQ(again->maxScale, 1);  // measured by the new world's ship
    ShieldCellPartical::cache.clear();
}
} // namespace
