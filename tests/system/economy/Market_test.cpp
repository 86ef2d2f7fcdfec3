// Market generation per station and period, and station market assignment.
#include <gtest/gtest.h>

#include "data/GoodsType.h"
#include "system/Goods/MarketGenerator.h"
#include "data/MarketType.h"
#include "system/Ranks/TraderRanks.h"
#include "base/Rndm.h"
#include "data/SystemSafety.h"

namespace {

// Rndm is global state, so it is reset on both sides of a test and draws made in one test can't
// shift the results of another.
class MarketGen : public ::testing::Test {
protected:
    void SetUp() override { Rndm::resetInstance(); }
    void TearDown() override { Rndm::resetInstance(); }
    // The three categories differ, so a line's category tells which role of the station it came
    // from.
    static MarketGenerator::StationMarkets station() {
        MarketGenerator::StationMarkets s;
        s.Name = "Meridian City";
        s.GoodsSelling = &MarketType::Food;
        s.GoodsBuyingHigh = &MarketType::Metals;
        s.GoodsBuyingNeutral = &MarketType::Minerals;
        return s;
    }
};

// Lines are compared in order, goods by address and the coefficient without a tolerance, because a
// repeated generation has to give exactly the same numbers.
bool sameLines(const std::vector<MarketSource>& a, const std::vector<MarketSource>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].goods != b[i].goods || a[i].count != b[i].count || a[i].price != b[i].price ||
            a[i].demand != b[i].demand || a[i].sellbuyKoef != b[i].sellbuyKoef)
            return false;
    return true;
}

TEST_F(MarketGen, LinesFollowTheCategoriesWithDemandAndPrices) {
    MarketGenerator gen;
    const auto lines = gen.Generate(station(), 777);
    // Lines come in the order sold, bought high, bought neutral, so the category sizes mark the
    // borders: metals start at index food and minerals at food + metals.
    const size_t food = GoodsType::enumFood().size(), metals = GoodsType::enumMetals().size(),
                 minerals = GoodsType::enumMinerals().size();
    ASSERT_EQ(lines.size(), food + metals + minerals);
    for (size_t i = 0; i < lines.size(); ++i) {
        const MarketSource& l = lines[i];
        EXPECT_GT(l.price, 0);
        EXPECT_GT(l.sellbuyKoef, 0);
        if (i < food) {
            EXPECT_EQ(l.goods->_market, &MarketType::Food);
            // Positive demand marks goods the station sells, with a coefficient below 1. Goods it
            // buys have negative demand: -2 or -3 when bought high, exactly -1 when neutral.
            EXPECT_GE(l.demand, 1);
            EXPECT_LE(l.demand, 3);
            EXPECT_LT(l.sellbuyKoef, 1);
            EXPECT_GE(l.count, 10);
        } else if (i < food + metals) {
            EXPECT_EQ(l.goods->_market, &MarketType::Metals);
            EXPECT_LE(l.demand, -2);
            EXPECT_GE(l.demand, -3);
            EXPECT_GT(l.sellbuyKoef, 1);
        } else {
            EXPECT_EQ(l.goods->_market, &MarketType::Minerals);
            EXPECT_EQ(l.demand, -1);
        }
        // The price is worked out again from the line's own coefficient, so a change to one field
        // without the other shows up here.
        EXPECT_EQ(l.price, MarketGenerator::Price(*l.goods, l.sellbuyKoef));
    }
    // Bouxite bought at neutral demand by a Penniless trader: 200 x (1.08 + 0.01).
    const MarketSource& bouxite = lines[food + metals];
    EXPECT_EQ(bouxite.goods, GoodsType::Bouxite);
    EXPECT_EQ(bouxite.price, 218);
}

TEST_F(MarketGen, SameStationAndPeriodGiveTheSameMarket) {
    MarketGenerator gen;
    uint32_t period = 3;
    // The hook captures period by reference, so assigning to period later changes what the
    // generator reads without installing the hook again.
    gen.gamePeriod = [&] { return period; };
    const auto first = gen.Generate(station(), 777);
    Rndm::seed(42);
    Rndm::integer(0, 10);  // other draws in between change nothing
    // Regenarate takes no arguments: it repeats the last Generate with the station and seed kept
    // from it, and asks for the period again. That is still 3 here, so the lines match.
    EXPECT_TRUE(sameLines(gen.Regenarate(), first));
    EXPECT_EQ(gen.prevSystemSeed, 777u);
    period = 4;
    EXPECT_FALSE(sameLines(gen.Regenarate(), first));
    // The two Generate calls may run in either order, which is harmless because the check is only
    // that seeds 778 and 777 give different lines.
    EXPECT_FALSE(sameLines(gen.Generate(station(), 778), gen.Generate(station(), 777)));
    // A generator that has not generated anything has no station to repeat and returns no lines.
    EXPECT_TRUE(MarketGenerator().Regenarate().empty());
}

TEST_F(MarketGen, TraderRankMovesPricesInThePlayersFavour) {
    MarketGenerator gen;
    const auto plain = gen.Generate(station(), 5);
    // This lies above the 600,000,000 at which the trader ladder reaches Level9. The first market
    // was made without the hook and is expected to carry the Level1 bonus.
    gen.gameTradeProgress = [] { return 700000000.0; };
    const auto elite = gen.Generate(station(), 5);
    ASSERT_EQ(plain.size(), elite.size());
    // The plain lines already contain the Level1 bonus, so only the difference is expected. With
    // bonuses of 0.01 and 0.1 the shift is 0.09, and a bought line at 1.09 moves to 1.18.
    const double shift = TraderRanks::Level9._bonus - TraderRanks::Level1._bonus;
    for (size_t i = 0; i < plain.size(); ++i) {
        // Goods with positive demand are sold to the player and get cheaper; the others are bought
        // from the player and pay more.
        const double expected = plain[i].sellbuyKoef + (plain[i].demand > 0 ? -shift : shift);
        EXPECT_NEAR(elite[i].sellbuyKoef, expected, 1e-12) << i;
        EXPECT_GT(elite[i].sellbuyKoef, 0);
    }
}

TEST_F(MarketGen, StationsTakeCategoriesInTurnUnderTheirSystemsLaw) {
    // Twelve periods by thirty stations cover the turn of the categories many times over, so the
    // legal limits are also tested where the rotation starts again.
    for (uint32_t period = 0; period < 12; ++period) {
        for (uint32_t index = 0; index < 30; ++index) {
            const auto medium = MarketGenerator::AssignStationMarkets(period, index, &SystemSafety::Medium);
            EXPECT_NE(medium.GoodsSelling, &MarketType::NonLegal);
            EXPECT_NE(medium.GoodsBuyingNeutral, &MarketType::NonLegal);
            const auto low = MarketGenerator::AssignStationMarkets(period, index, &SystemSafety::Low);
            EXPECT_NE(low.GoodsSelling, &MarketType::NonLegal);
            EXPECT_NE(low.GoodsBuyingHigh, &MarketType::NonLegal);
            EXPECT_NE(low.GoodsBuyingNeutral, &MarketType::NonLegal);
            const auto anarchy = MarketGenerator::AssignStationMarkets(period, index, &SystemSafety::Anarchy);
            // Under Anarchy the sold category is fixed to NonLegal whatever the turn, so the same
            // station must not also buy it at the high price.
            EXPECT_EQ(anarchy.GoodsSelling, &MarketType::NonLegal);
            EXPECT_NE(anarchy.GoodsBuyingHigh, &MarketType::NonLegal);
        }
    }
    // The first station of period 0 buys high the first category; the second sells it.
    const auto a = MarketGenerator::AssignStationMarkets(0, 0, nullptr);
    EXPECT_EQ(a.GoodsBuyingHigh, MarketType::Enum[0]);
    EXPECT_EQ(a.GoodsBuyingNeutral, MarketType::Enum[1]);
    EXPECT_EQ(a.GoodsSelling, MarketType::Enum[2]);
    const auto b = MarketGenerator::AssignStationMarkets(0, 1, nullptr);
    EXPECT_EQ(b.GoodsSelling, MarketType::Enum[1]);
    // The next period moves every station on by one category.
    EXPECT_EQ(MarketGenerator::AssignStationMarkets(1, 0, nullptr).GoodsBuyingHigh, MarketType::Enum[1]);
}

} // namespace
