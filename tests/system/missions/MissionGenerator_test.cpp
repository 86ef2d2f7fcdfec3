// The mission board of a station: the same board for the same seed and state,
// its kinds by faction and place, the duplicate filter and its failures.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/SectorStars.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionGenerator.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "engine/Convert.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/missions/MissionFixture.h"

namespace {

using missiontest::MissionFixture;

// The board of "Home Port" for movement seed 1234 and station number 200 on the fixture galaxy.
const std::string PINNED_BOARD =
    "FindGoods/Low/97950//;FindGoods/Proven/205863//;FindGoods/Confidence/368984//;MoneyHelp/Proven/176000/Home/;"
    "TransferGoods/Ally/533297/Mid/;TransferGoods/Low/77584/Mid/;PirateHunt/Confidence/676000/Near/Cmdr Dariush Sadeghi;"
    "PirateHunt/Proven/260000/Near/Cmdr Yuki Takahashi;Mining/Ally/3163680//;Mining/Confidence/1216800//;"
    "Courier/Proven/15000/Home/;Courier/Ally/33750/Wolf 851/;Tourist/Low/155594/Far/;";

// One line per card: kind, level, reward, target.
std::string boardText(const MissionGenerator::Cards& cards) {
    // Cards are joined in board order, so comparing two texts also compares the order of the
    // cards.
    std::string s;
    for (const auto& c : cards) {
        s += c->Type->Name() + "/" + c->Level->Name() + "/" + std::to_string(c->Reward) + "/" +
             (c->TargetSystem ? c->TargetSystem->Name : "-") + "/" + c->TargetShipName + ";";
    }
    return s;
}

// Kinds are told apart by address, and cards of the same kind collapse into one element. A count
// on the result is therefore 0 or 1, however many cards of that kind the board has.
std::set<const MissionType*> kindsOf(const MissionGenerator::Cards& cards) {
    std::set<const MissionType*> k;
    for (const auto& c : cards) k.insert(c->Type);
    return k;
}

class MissionGeneratorTest : public MissionFixture {};

// The two boards are compared with each other first and with the pinned text second. A failure of
// the first check means the same input gave different boards; a failure of the second alone means
// the generator's output has changed and the pinned text no longer describes it.
TEST_F(MissionGeneratorTest, AFixedSeedGivesTheSameBoardTwice) {
    const auto first = MissionGenerator::Generate(market, "Home", "Home Port", 200, nullptr);
    const auto second = MissionGenerator::Generate(market, "Home", "Home Port", 200, nullptr);
    // Two empty boards would compare equal, so the board must be shown to hold cards first.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(boardText(first), boardText(second));
    EXPECT_EQ(boardText(first), PINNED_BOARD);
    for (const auto& c : first) EXPECT_EQ(c->HomeStation, "Home Port");
    EXPECT_NE(boardText(MissionGenerator::Generate(market, "Home", "Home Port", 400, nullptr)), boardText(first));
    // Only the seed differs from the first call. SetUp restores 1234 for the next test.
    Universe::movementSeed = 99;
    EXPECT_NE(boardText(MissionGenerator::Generate(market, "Home", "Home Port", 200, nullptr)), boardText(first));
}

// The galaxy map the board is handed: a tourist goes only to a system its sector shows.
TEST_F(MissionGeneratorTest, TouristsGoOnlyWhereTheGalaxyMapShowsASystem) {
    struct Sectors final : SectorStars {
        bool listAll = true;
        List shown;
        int asked = 0;
        const List& inSector(double x, double y) override {
            ++asked;
            shown.clear();
            // A star belongs to the sector whose numbers equal its floored pixel position: Far at
            // (60, 40) is found by asking for 60 and 40, and Mid's y of -4 stays -4.
            if (listAll)
                for (const auto& s : DBs::STARS())
                    if (std::floor(s->x_pixel) == x && std::floor(s->y_pixel) == y) shown.push_back(s);
            return shown;
        }
    } map;
    // The text must equal the one made without a map, so asking a map that shows every star may
    // not shift any draw.
    EXPECT_EQ(boardText(MissionGenerator::Generate(market, "Home", "Home Port", 200, &map)), PINNED_BOARD);
    // Without this count the check above would also pass if the map were never consulted.
    EXPECT_GT(map.asked, 0);
    // The pinned board ends with a tourist bound for Far. With nothing listed that kind has to
    // vanish, while the remaining kinds keep the board from being empty.
    map.listAll = false;
    const auto hidden = MissionGenerator::Generate(market, "Home", "Home Port", 200, &map);
    ASSERT_FALSE(hidden.empty());
    for (const auto& c : hidden) EXPECT_NE(c->Type, &MissionType::Tourist) << boardText({c});
}

TEST_F(MissionGeneratorTest, KindsFollowTheStationsFaction) {
    const auto pirate = kindsOf(MissionGenerator::Generate(market, "Home", "Den", 0, nullptr));
    for (const MissionType* t : {&MissionType::Mining, &MissionType::RescueMission, &MissionType::BugHunt,
                                 &MissionType::PirateHunt})
        EXPECT_EQ(pirate.count(t), 0u) << t->Name();
    // The three stations share system, market and station number 0, so faction is what sets them
    // apart here: Pirates, USA and None.
    const auto faction = kindsOf(MissionGenerator::Generate(market, "Home", "Home Port", 0, nullptr));
    EXPECT_EQ(faction.count(&MissionType::RescueMission), 0u);
    EXPECT_EQ(faction.count(&MissionType::BugHunt), 0u);
    EXPECT_EQ(faction.count(&MissionType::Mining), 1u);
    const auto none = kindsOf(MissionGenerator::Generate(market, "Home", "Free Dock", 0, nullptr));
    EXPECT_EQ(none.count(&MissionType::BugHunt), 0u);  // story step below 63
    // 63 is the first step that counts, not the last one refused, so the test sits on the boundary
    // itself.
    Universe::mainStoryID = 63;
    EXPECT_EQ(kindsOf(MissionGenerator::Generate(market, "Home", "Free Dock", 0, nullptr)).count(&MissionType::BugHunt), 1u);
}

// Wolf 851 has the same star type, safety level and station faction as Home and Home Port, so the
// limit does not come from those. Four station numbers give four boards to check.
TEST_F(MissionGeneratorTest, ARestrictedSystemOffersOnlyMiningAndCouriers) {
    for (uint32_t id : {0u, 200u, 400u, 600u}) {
        const auto kinds = kindsOf(MissionGenerator::Generate(market, "Wolf 851", "Wolf Port", id, nullptr));
        for (const MissionType* t : kinds)
            EXPECT_TRUE(t == &MissionType::Mining || t == &MissionType::Courier) << t->Name();
    }
}

TEST_F(MissionGeneratorTest, AcceptedAndHandedInLookAlikesAreDropped) {
    const auto board = MissionGenerator::Generate(market, "Home", "Home Port", 200, nullptr);
    // Card 0 will be accepted and card 1 handed in, so two are needed before indexing.
    ASSERT_GE(board.size(), 2u);
    Save::current->_progress->missions.push_back(board[0]->Clone());
    for (const auto& c : MissionGenerator::Generate(market, "Home", "Home Port", 200, nullptr))
        EXPECT_FALSE(MissionCard::Compare(board[0].get(), c.get()));
    // SetUp emptied this list, so it holds exactly nine cards before the call.
    for (int i = 0; i < 9; ++i) MissionGenerator::DoneMissions.push_back(board[1]->Clone());
    // The board itself is not needed: generating one also trims the list of handed-in cards from
    // nine to six.
    MissionGenerator::Generate(market, "Home", "Home Port", 200, nullptr);
    EXPECT_EQ(MissionGenerator::DoneMissions.size(), 6u);
}

TEST_F(MissionGeneratorTest, TheLaboratoryOfferNeedsItsQuest) {
    // Replaces the fixture's galaxy, so the board can only aim at the three stars named here.
    DBs::STARS({missiontest::star("Sol", 0, 0, PlanetType::StarG_WhiteYellow),
                missiontest::star("Home", 1, 1, PlanetType::StarG_WhiteYellow),
                missiontest::star("Electra", 9, 9, PlanetType::StarO_BlueSupergiant)});
    DBs::STATIONS({missiontest::station("Frontier Lab", "Home", "Independent")});
    // Captures by reference and generates a new board on each call, so it sees the save and the
    // seed as they are at that moment.
    auto labCards = [&] {
        int n = 0;
        for (const auto& c : MissionGenerator::Generate(market, "Home", "Frontier Lab", 0, nullptr))
            if (c->TargetShipType == ShipType::AUTOMATON) ++n;
        return n;
    };
    EXPECT_EQ(labCards(), 0);
    auto done = std::make_shared<QuestSaveData>();
    done->ID = 100009;
    done->isCompleted = true;
    Save::current->_quests->Quests.push_back(done);
    // Only one of the eight target stars exists: a draw that names another makes no card.
    int seen = 0;
    // One seed may draw a star that does not exist here, so the cards are summed over forty. The
    // seeds are fixed, which makes the sum the same on every run.
    for (uint32_t seed = 0; seed < 40; ++seed) {
        Universe::movementSeed = seed;
        seen += labCards();
    }
    EXPECT_GT(seen, 0);
}

TEST_F(MissionGeneratorTest, AStationMissingFromTheDatabaseGivesAnEmptyBoard) {
    EXPECT_TRUE(MissionGenerator::Generate(market, "Home", "Ghost Port", 0, nullptr).empty());
    // Home Port is in the database, but in Home; a known station name is not enough when the
    // system does not match.
    EXPECT_TRUE(MissionGenerator::Generate(market, "Nowhere", "Home Port", 0, nullptr).empty());
}

TEST_F(MissionGeneratorTest, MakersFollowTheirRules) {
    // The makers are called directly from here on, so the test seeds the generator itself to make
    // the twenty rounds repeatable.
    Rndm::seed(5);
    Rndm::reset();
    for (int i = 0; i < 20; ++i) {
        auto help = MissionCard::MakeMoneyHelp("Home", "Home Port", -1);
        ASSERT_TRUE(help);
        EXPECT_EQ(help->Level, &ReputationLevel::MediumLevel);
        EXPECT_EQ(help->Distance, 0);
        EXPECT_EQ(help->TargetStation->Name, "Home Port");
        auto low = MissionCard::MakeCourier("Home", "Home Port", 0, 15);
        ASSERT_TRUE(low);
        EXPECT_EQ(low->Level, &ReputationLevel::LowLevel);
        auto mine = MissionCard::MakeMining();
        const auto& minerals = GoodsType::enumMinerals();
        // The last two minerals of the list must never be asked for. Subtracting 2 from the size
        // needs a list of at least two.
        EXPECT_NE(mine->TargetGoods, minerals[minerals.size() - 1]);
        EXPECT_NE(mine->TargetGoods, minerals[minerals.size() - 2]);
        EXPECT_GE(mine->TargetGoodsCount, 2);
    }
    // A maker answers with a null pointer when it has no card to offer, so callers must test the
    // result.
    EXPECT_EQ(MissionCard::MakeCaravanHunt("Home", "Home Port", 0, 60), nullptr);
    // Deliveries: a line of price 100 against a budget near 70000 at level 0: at most 3 units.
    std::vector<MarketSource> cheap{missiontest::line(GoodsType::Water, 100, 0.5)};
    auto deliver = MissionCard::MakeDeliverGoods(cheap, "Home", "Home Port", 0, -1);
    ASSERT_TRUE(deliver);
    // By budget alone 70000 / 100 would allow 700 units, so the limit of 3 comes from a separate
    // cap.
    EXPECT_LE(deliver->TargetGoodsCount, 3);
    EXPECT_EQ(deliver->TargetGoods, GoodsType::Water);
    // A price of 0 buys one unit and pays the budget, without dividing by zero.
    std::vector<MarketSource> free{missiontest::line(GoodsType::Water, 0, 0.5)};
    auto gift = MissionCard::MakeDeliverGoods(free, "Home", "Home Port", 0, -1);
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->TargetGoodsCount, 1);
    // The bounds are the budget of 70000 less and plus a fifth: 56000 and 84000.
    EXPECT_GE(gift->Reward, 56000);
    EXPECT_LE(gift->Reward, 84000);
    // One unit at 5000000 is far above even the largest budget of 84000, so no card can be made.
    std::vector<MarketSource> dear{missiontest::line(GoodsType::Water, 5000000, 0.5)};
    EXPECT_EQ(MissionCard::MakeDeliverGoods(dear, "Home", "Home Port", 0, -1), nullptr);
}

TEST_F(MissionGeneratorTest, HostileRewardsGrowWithTheHull) {
    // 2.4 cubed is 13.824, times 130000 gives about 1797120. A TITAN should then pay about 3397120
    // and a NEMESIS about 2197120.
    const int32_t base3 = MissionCard::BaseReward(MissionType::Intimidate, ReputationLevel::VeryHighLevel);
    EXPECT_EQ(base3, engine::toInt32(std::pow(2.4, 3) * 130000));
    Rndm::seed(11);
    Rndm::reset();
    bool sawBig = false;
    for (int i = 0; i < 200; ++i) {
        auto c = MissionCard::MakeIntimidate("Home", "Home Port", -1, 60);
        // base3 holds for the highest level only, so missing cards and cards of other levels are
        // passed over.
        if (!c || c->Level != &ReputationLevel::VeryHighLevel) continue;
        if (c->TargetShipType == ShipType::TITAN) {
            EXPECT_EQ(c->Reward, base3 + 1600000);
            sawBig = true;
        } else if (c->TargetShipType == ShipType::NEMESIS) {
            EXPECT_EQ(c->Reward, base3 + 400000);
        }
    }
    // The reward checks run only when the draw names their hull; this proves that at least one
    // TITAN was really checked.
    EXPECT_TRUE(sawBig);
}

} // namespace
