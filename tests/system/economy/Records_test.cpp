// Price text, escort records and craft materials.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/Log.h"
#include "engine/Random.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Fleet.h"
#include "system/Ranks/CombatRanks.h"
#include "base/Rndm.h"
#include "system/StringSupport.h"
#include "data/CharacterType.h"

namespace {

TEST(StringSupport, PriceAddDotsGroupsThousands) {
    struct Case {
        int32_t value;
        const char* suffix;
        const char* text;
    };
    // The suffix is added as given, so a space before it must be part of it. -999 must not get a
    // comma after its sign, and INT32_MIN has no positive counterpart in 32 bits, so simply
    // negating the value would overflow.
    const Case cases[] = {
        {0, "", "0"},
        {999, "", "999"},
        {1000, "", "1,000"},
        {-1234567, "", "-1,234,567"},
        {-999, "", "-999"},
        {12345, " CR", "12,345 CR"},
        {100000, "CR", "100,000CR"},
        {INT32_MAX, "", "2,147,483,647"},
        {INT32_MIN, "", "-2,147,483,648"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringSupport::PriceAddDots(c.value, c.suffix), c.text) << c.value;
    EXPECT_EQ(StringSupport::zeroPad("5", 2), "05");
    // The width is a minimum: text that is already longer comes back whole and is not cut.
    EXPECT_EQ(StringSupport::zeroPad("123", 2), "123");
}

class FleetRecords : public ::testing::Test {
protected:
    // Runs once before the first test of this fixture, so the ship table is set up before the
    // tests use ATOM or enumForFleet.
    static void SetUpTestSuite() { ShipType::Init(); }
};

TEST_F(FleetRecords, PackedTextRoundTrips) {
    auto a = std::make_shared<Fleet>();
    a->Name = "Cmdr Aiko Tanaka";
    a->shipType = ShipType::ATOM;
    // Larger than INT32_MAX, so the seed survives only if it is written and read as an unsigned
    // number.
    a->seed = 4000000000u;
    a->Level = &ShipLevel::Level4;
    a->Hull = 37;
    // Zero is a real value here and must not be mistaken for a missing field, which would read
    // back as a default.
    a->Shields = 0;
    // 0.625 and the 17.25 below are exact in binary and short in decimal, so the trip through text
    // can't change them.
    a->Ammo = 0.625;
    a->awayFromPlayer = 12;
    a->maxJump = 17.25;
    a->Char = &CharacterType::Pirate3;
    auto b = std::make_shared<Fleet>();
    b->Name = "Odd#Name|Here";
    b->shipType = ShipType::enumForFleet().back();
    b->Level = &ShipLevel::Level1;

    // The null entry is passed over when packing: three pointers go in and two records come out.
    const std::string text = Fleet::PackFleet({a, nullptr, b});
    const auto back = Fleet::GetFleet(text);
    ASSERT_EQ(back.size(), 2u);
    const Fleet& x = *back[0];
    EXPECT_EQ(x.Name, a->Name);
    EXPECT_EQ(x.shipType, a->shipType);
    EXPECT_EQ(x.seed, a->seed);
    EXPECT_EQ(x.Level, a->Level);
    EXPECT_EQ(x.Hull, 37);
    EXPECT_EQ(x.Shields, 0);
    EXPECT_DOUBLE_EQ(x.Ammo, 0.625);
    EXPECT_EQ(x.awayFromPlayer, 12);
    EXPECT_DOUBLE_EQ(x.maxJump, 17.25);
    EXPECT_EQ(x.Char, &CharacterType::Pirate3);
    EXPECT_EQ(back[1]->Name, "Odd Name Here");  // separators cannot survive inside a field
    EXPECT_EQ(back[1]->Char, nullptr);
    // Packing the result again must give the same text, which also covers fields of the second
    // record that are not compared one by one. Its name no longer holds separators, so nothing
    // changes this time.
    EXPECT_EQ(Fleet::PackFleet(back), text);
}

TEST_F(FleetRecords, BadTextGivesWhatItCan) {
    // The empty sink swallows whatever is logged about the bad text; it is removed again right
    // after the parsing.
    engine::Log::setSink([](engine::LogLevel, std::string_view) {});
    EXPECT_TRUE(Fleet::GetFleet("").empty());
    EXPECT_TRUE(Fleet::GetFleet("?").empty());
    const std::string atom = ShipType::ATOM->_typeName;
    // Fields run name, ship, seed, level. A has an unknown ship and is dropped; B keeps its place
    // with seed 0 and Level1 for the unreadable values; C ends after the ship and takes defaults
    // such as Hull 100 and maxJump 10.
    const auto fleet = Fleet::GetFleet("A#NoSuchShip#1|B#" + atom + "#x#Bogus|C#" + atom);
    engine::Log::reset();
    ASSERT_EQ(fleet.size(), 2u);
    EXPECT_EQ(fleet[0]->Name, "B");
    EXPECT_EQ(fleet[0]->seed, 0u);
    EXPECT_EQ(fleet[0]->Level, &ShipLevel::Level1);
    EXPECT_EQ(fleet[1]->Hull, 100);
    EXPECT_DOUBLE_EQ(fleet[1]->maxJump, 10);
}

TEST_F(FleetRecords, RewardShareAndHiringLimits) {
    Fleet f;
    f.shipType = ShipType::ATOM;
    f.Level = &ShipLevel::Level3;
    EXPECT_DOUBLE_EQ(f.RewardPercent(), ShipLevel::Level3.rewardPercent * ShipType::ATOM->shipSize() * 0.8);
    // A record without a ship has no size to multiply by, and its share is 0.
    EXPECT_EQ(Fleet().RewardPercent(), 0);
    EXPECT_EQ(f.isAllowedByLevel(CombatRanks::Level9), true);

    std::vector<std::shared_ptr<Fleet>> fleet;
    EXPECT_TRUE(Fleet::isAllowedByFleetSize(fleet, CombatRanks::Level1));
    // The list gets a copy of f, so f itself can still be used as the candidate in the later
    // checks.
    fleet.push_back(std::make_shared<Fleet>(f));
    // One member already fills a Level1 fleet, while an empty one still had room: the limit at
    // that rank is one.
    EXPECT_FALSE(Fleet::isAllowedByFleetSize(fleet, CombatRanks::Level1));
    EXPECT_TRUE(Fleet::isAllowedByFleetSize(fleet, CombatRanks::Level9));

    const ShipType* big = nullptr;
    for (const ShipType* t : ShipType::enumForFleet())
        if (t->shipSize() > 2) big = t;
    // The big-ship checks run only if the fleet ships include one of size above 2.
    if (big) {
        Fleet g;
        g.shipType = big;
        EXPECT_TRUE(g.isAllowedByBigShips(fleet, CombatRanks::Level9));
        fleet.push_back(std::make_shared<Fleet>(g));
        // Even at Level9 a second big ship is refused, while the smaller f is still accepted, so
        // this limit is separate from the fleet size.
        EXPECT_FALSE(g.isAllowedByBigShips(fleet, CombatRanks::Level9));
        EXPECT_TRUE(f.isAllowedByBigShips(fleet, CombatRanks::Level9));
    }
}

TEST_F(FleetRecords, PilotsRepeatForTheSameStream) {
    Rndm::resetInstance();
    Rndm::seed(99);
    const auto p = Fleet::GetPilot(7);
    // The count of draws is part of the result: one more or one less would shift everything drawn
    // later from the same stream.
    EXPECT_EQ(Rndm::pointer(), 7u);  // name 3, ship 1, level 1, portrait 2
    // Going through another seed shows that seeding with 99 again restarts the stream from its
    // beginning.
    Rndm::seed(1);
    Rndm::seed(99);
    // The argument differs from the first call on purpose: it is stored as the pilot's seed and
    // must not affect what is drawn.
    const auto q = Fleet::GetPilot(8);
    EXPECT_EQ(p->Name, q->Name);
    EXPECT_EQ(p->shipType, q->shipType);
    EXPECT_EQ(p->Level, q->Level);
    EXPECT_EQ(p->Char, q->Char);
    EXPECT_EQ(p->seed, 7u);
    ASSERT_NE(p->shipType, nullptr);
    ASSERT_NE(p->Char, nullptr);
    Rndm::resetInstance();
}

TEST(CraftMaterials, TableListsAndPicks) {
    std::set<std::string> names;
    for (size_t i = 0; i < CraftMaterial::Enum.size(); ++i) {
        const CraftMaterial* m = CraftMaterial::Enum[i];
        // The id equals the position in Enum, so an id can be used directly as an index.
        EXPECT_EQ(m->_id, static_cast<int32_t>(i));
        EXPECT_GT(m->_rare, 0);
        EXPECT_EQ(CraftMaterial::getByName(m->_typeName), m);
        EXPECT_EQ(m->Name(), m->_typeName);
        names.insert(m->_typeName);
    }
    EXPECT_EQ(names.size(), 32u);
    EXPECT_EQ(CraftMaterial::WarpAnalysis->_id, 0);
    EXPECT_EQ(CraftMaterial::AutomatonComponent->_id, 31);
    EXPECT_EQ(CraftMaterial::getByName("sulphur"), nullptr);

    // Called twice because a second call must not add the same materials again; the exact list and
    // the count of one below would show duplicates.
    CraftMaterial::MakeCategories();
    CraftMaterial::MakeCategories();
    EXPECT_EQ(CraftMaterial::fromLawShip,
              (std::vector<const CraftMaterial*>{CraftMaterial::ShieldEmitters, CraftMaterial::NanoCapacitors}));
    EXPECT_EQ(CraftMaterial::fromAutomaton.size(), 1u);
    for (const auto* list : {&CraftMaterial::fromNPCvsAngler, &CraftMaterial::fromNPCvsPirate,
                             &CraftMaterial::fromRefuel, &CraftMaterial::fromRepair, &CraftMaterial::fromShipWreck})
        EXPECT_FALSE(list->empty());

    EXPECT_EQ(CraftMaterial::GetRandomCraftMaterial({}), nullptr);
    // Weights Iron 100, Polonium 20: draws below 100/120 give Iron.
    const std::vector<const CraftMaterial*> list = {CraftMaterial::Iron, CraftMaterial::Polonium};
    // The draw is scaled by the total weight of 120: 0.83 gives 99.6, inside Iron's 100, and 0.84
    // gives 100.8, which falls to Polonium.
    engine::Random::setSource([] { return 0.83; });
    EXPECT_EQ(CraftMaterial::GetRandomCraftMaterial(list), CraftMaterial::Iron);
    engine::Random::setSource([] { return 0.84; });
    EXPECT_EQ(CraftMaterial::GetRandomCraftMaterial(list), CraftMaterial::Polonium);
    engine::Random::reset();
}

} // namespace
