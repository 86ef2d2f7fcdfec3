// The bonuses of an experimental booster, drawn from its seed.
#include <gtest/gtest.h>

#include <array>

#include "base/Rndm.h"
#include "system/modules/ExperimentalModule2.h"

namespace {

std::array<double, 10> asArray(const ExperimentalBonuses& b) {
    return {b.shieldsBoost, b.energyDamageBoost, b.kineticDamageBoost, b.fsdBoost, b.thrustersBoost,
            b.powerBoost, b.scannerBoost, b.overheatCoolingBoost, b.shieldsRegBoost, b.explosionDamageBoost};
}

// Each draw k picks one bonus; the value is r x spread + 0.05 (fsd: r x 6 + 2).
constexpr std::array<double, 10> kSpread = {0.05, 0.05, 0.05, 6, 0.05, 0.15, 0.1, 0.25, 0.1, 0.05};
constexpr std::array<double, 10> kBase = {0.05, 0.05, 0.05, 2, 0.05, 0.05, 0.05, 0.05, 0.05, 0.05};

TEST(ExperimentalBonuses, FixedSeedDrawsInOrderCountKindThenSize) {
    for (uint32_t seed : {1u, 7u, 12345u, 4000000000u}) {
        // The same draws taken from a generator of our own, in the same order.
        Rndm own(seed);
        const int32_t count = own.nextInteger(2, 4);
        std::array<double, 10> expected{};
        for (int32_t i = 0; i < count; ++i) {
            const int32_t k = own.nextInteger(0, 10);
            const double r = own.next();
            expected[static_cast<std::size_t>(k)] = r * kSpread[static_cast<std::size_t>(k)] + kBase[static_cast<std::size_t>(k)];
        }
        Rndm::seed(99);
        Rndm::reset();
        Rndm::random();
        const auto drawn = asArray(ExperimentalModule2::DrawBonuses(seed));
        EXPECT_EQ(drawn, expected) << "seed " << seed;
        // The shared stream in progress is untouched.
        EXPECT_EQ(Rndm::seed(), 99u);
        EXPECT_EQ(Rndm::pointer(), 1u);
    }
}

TEST(ExperimentalBonuses, SameSeedSameBonusesAndAtMostThree) {
    int differing = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const auto first = asArray(ExperimentalModule2::DrawBonuses(seed));
        Rndm::seed(seed + 999); // the shared stream moves on in between
        Rndm::random();
        EXPECT_EQ(asArray(ExperimentalModule2::DrawBonuses(seed)), first);
        int set = 0;
        for (std::size_t k = 0; k < first.size(); ++k) {
            if (first[k] == 0) continue;
            ++set;
            EXPECT_GE(first[k], kBase[k]);
            EXPECT_LT(first[k], kBase[k] + kSpread[k]);
        }
        EXPECT_GE(set, 1);
        EXPECT_LE(set, 3);
        if (asArray(ExperimentalModule2::DrawBonuses(seed + 1)) != first) ++differing;
    }
    EXPECT_GT(differing, 30); // consecutive seeds give different bonuses in general
}

} // namespace
