// The goods table, its lists and the weighted and seeded picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/Random.h"
#include "base/globalSettings2.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "base/Rndm.h"

namespace {

TEST(GoodsType, TableHasSixtyUniqueNamesFoundByName) {
    std::set<std::string> names;
    for (const GoodsType* g : GoodsType::Enum) {
        // The assertions stop the test here, because the lines after them dereference both
        // pointers.
        ASSERT_NE(g, nullptr);
        ASSERT_NE(g->_market, nullptr) << g->_typeName;
        EXPECT_GT(g->_basicCost, 0) << g->_typeName;
        names.insert(g->_typeName);
        // The lookup must return the very object in the table: goods are compared by address
        // throughout these tests.
        EXPECT_EQ(GoodsType::getByName(g->_typeName), g);
    }
    // Names are the lookup key. A repeated name would collapse in the set and bring the size below
    // 60.
    EXPECT_EQ(names.size(), 60u);
    EXPECT_EQ(GoodsType::getByName(""), nullptr);
    EXPECT_EQ(GoodsType::getByName("gold"), nullptr);  // exact match only
}

TEST(GoodsType, NamedGoodsSitInTheirCategories) {
    struct Row {
        const GoodsType* goods;
        const char* name;
        const MarketType* market;
    };
    const Row rows[] = {
        {GoodsType::AnglerEye, "AnglerEye", &MarketType::Other},
        {GoodsType::Drone, "Drone", &MarketType::Other},
        {GoodsType::ZentarksDiamond, "ZentarksDiamond", &MarketType::Other},
        {GoodsType::EscapePodRarePirate, "EscapePodRarePirate", &MarketType::Other},
        {GoodsType::Coltan, "Coltan", &MarketType::Minerals},
        {GoodsType::Bouxite, "Bouxite", &MarketType::Minerals},
        {GoodsType::Painite, "Painite", &MarketType::Minerals},
        {GoodsType::Narcotics, "Narcotics", &MarketType::NonLegal},
        {GoodsType::Slaves, "Slaves", &MarketType::NonLegal},
        {GoodsType::Gold, "Gold", &MarketType::Metals},
        {GoodsType::Water, "Water", &MarketType::Food},
        {GoodsType::BattleWeapons, "BattleWeapons", &MarketType::Weapons},
        {GoodsType::NanoMedicines, "NanoMedicines", &MarketType::Medicines},
        {GoodsType::Robotics, "Robotics", &MarketType::Technology},
        {GoodsType::Leather, "Leather", &MarketType::Textiles},
    };
    // Each row ties the static pointer, the lookup by name and the category together, so two goods
    // swapped in the table would show up here.
    for (const Row& r : rows) {
        EXPECT_EQ(GoodsType::getByName(r.name), r.goods) << r.name;
        EXPECT_EQ(r.goods->_market, r.market) << r.name;
        // No language loaded: the display name is the type name.
        EXPECT_EQ(r.goods->Name(), r.name);
    }
    EXPECT_FALSE(GoodsType::Drone->_showOnMarket);
    EXPECT_FALSE(GoodsType::EscapePod->_showOnMarket);
    EXPECT_TRUE(GoodsType::Gold->_showOnMarket);
}

TEST(GoodsType, ListsFollowTheTableAndMineralsEndWithTheUncommonOnes) {
    const auto& minerals = GoodsType::enumMinerals();
    // The uncommon minerals must not be the whole list. The strict comparison also stops the test
    // before the indexing from the end if the list were too short.
    ASSERT_GT(minerals.size(), static_cast<size_t>(globalSettings2::uncommonMineralsCount));
    EXPECT_EQ(minerals[minerals.size() - 2], GoodsType::VoidOpal);
    EXPECT_EQ(minerals.back(), GoodsType::Musgravite);
    // Minerals are priced by the mining factor: Bouxite's raw 0.005 is 0.2.
    EXPECT_DOUBLE_EQ(GoodsType::Bouxite->_basicCost, 0.005 * globalSettings2::mining);

    // Each goods has a single _market, so the lists of two categories cannot share an entry. A sum
    // equal to COUNT therefore shows that the lists together leave nothing in the table out.
    size_t total = 0;
    for (const MarketType* m : MarketType::Enum) {
        const auto& list = GoodsType::enumOf(m);
        EXPECT_FALSE(list.empty()) << m->_typeName;
        EXPECT_EQ(list, m->Goods());
        for (const GoodsType* g : list) EXPECT_EQ(g->_market, m);
        total += list.size();
    }
    EXPECT_EQ(total, GoodsType::COUNT);
    // Comparing vectors checks the order as well as the members, so this fixes the order of the
    // table for these three.
    EXPECT_EQ(GoodsType::enumNonLegal(), (std::vector<const GoodsType*>{GoodsType::Narcotics, GoodsType::Slaves,
                                                                         GoodsType::IllegalImplants}));
    // A null category is valid input and gives an empty list.
    EXPECT_TRUE(GoodsType::enumOf(nullptr).empty());
    EXPECT_EQ(MarketType::getByName("NonLegal"), &MarketType::NonLegal);
}

TEST(GoodsType, RandomGoodsFavoursCheapGoods) {
    // With nothing to choose from the answer is null, so a caller has to check before using it.
    EXPECT_EQ(GoodsType::GetRandomGoods({}), nullptr);
    // Weights: Water 0.05 + 1.5 - 0.05 = 1.5, BattleWeapons 0.05; total 1.55.
    const std::vector<const GoodsType*> list = {GoodsType::Water, GoodsType::BattleWeapons};
    const std::vector<double> w = GoodsType::GetGoodsDropChances(list);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_DOUBLE_EQ(w[0], 1.5);
    // Adding and subtracting the prices in binary leaves a rounding error, hence the tolerance.
    EXPECT_NEAR(w[1], 0.05, 1e-12);
    struct Case {
        double draw;
        const GoodsType* expected;
    };
    // The draw is scaled by the total weight of 1.55 and walked along the list. 0.96 gives 1.488,
    // still inside Water's 1.5; 0.97 gives 1.5035, which is past it and lands on BattleWeapons.
    for (const Case& c : {Case{0.0, GoodsType::Water}, Case{0.96, GoodsType::Water},
                          Case{0.97, GoodsType::BattleWeapons}, Case{0.999, GoodsType::BattleWeapons}}) {
        // The source is shared by the whole program and stays in place until replaced, so each
        // case sets its own and the test resets it at the end.
        engine::Random::setSource([d = c.draw] { return d; });
        EXPECT_EQ(GoodsType::GetRandomGoods(list), c.expected) << c.draw;
    }
    // Equal prices: all weights 0, still a member of the list.
    engine::Random::setSource([] { return 0.7; });
    EXPECT_EQ(GoodsType::GetRandomGoods({GoodsType::Gold, GoodsType::Gold}), GoodsType::Gold);
    engine::Random::reset();
}

TEST(GoodsType, RandomMaterialsAreDistinctFromTheLimitedPool) {
    const auto& minerals = GoodsType::enumMinerals();
    Rndm::resetInstance();
    Rndm::seed(1234);
    // Asks for four picks with Musgravite forced, the rest coming from the first five minerals.
    auto picks = GoodsType::GetRandomMaterials(minerals, 4, GoodsType::Musgravite, 5);
    ASSERT_EQ(picks.size(), 4u);
    EXPECT_EQ(picks[0], GoodsType::Musgravite);  // forced, outside the pool, no draw
    std::set<const GoodsType*> seen(picks.begin(), picks.end());
    EXPECT_EQ(seen.size(), 4u);
    // Starts at 1 because the forced pick in slot 0 is exempt from the limit. For the others the
    // index in the list must be below 5; a pick not found would give the list's size and fail too.
    for (size_t i = 1; i < picks.size(); ++i) {
        auto it = std::find(minerals.begin(), minerals.end(), picks[i]);
        EXPECT_LT(it - minerals.begin(), 5);
    }
    // Same seed, same picks; three draws were made.
    Rndm::seed(1);
    Rndm::seed(1234);
    Rndm::reset();
    auto again = GoodsType::GetRandomMaterials(minerals, 4, GoodsType::Musgravite, 5);
    EXPECT_EQ(again, picks);
    // The forced pick costs no draw, so four picks move the pointer by three. An extra draw here
    // would shift what later users of the same seed get.
    EXPECT_EQ(Rndm::pointer(), 3u);
    // More asked than the pool holds: the whole pool, once each.
    EXPECT_EQ(GoodsType::GetRandomMaterials(minerals, 10, nullptr, 3).size(), 3u);
    // A count of zero wins over the forced goods: Coltan is not added.
    EXPECT_TRUE(GoodsType::GetRandomMaterials(minerals, 0, GoodsType::Coltan, 3).empty());
    EXPECT_TRUE(GoodsType::GetRandomMaterials({}, 2, nullptr, -1).empty());
    // The generator is shared, so the seed set here must not reach other tests.
    Rndm::resetInstance();
}

} // namespace
