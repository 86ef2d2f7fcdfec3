// The mission card: its kinds and levels, the stored record byte for byte,
// reading back with unknown names and short tails, time-outs, copies and the
// duplicate tests.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/missions/MissionFixture.h"
#include "engine/io/DataError.h"
#include <limits>

namespace {

using missiontest::MissionFixture;

// Two digits for each byte, with the leading zero kept, so 0x0a becomes "0a" and offsets in the
// text are twice the byte offsets. The buffer has room for the two digits and the terminator.
std::string hexOf(const engine::ByteArray& b) {
    std::string s;
    char buf[3];
    for (uint8_t c : b.data()) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        s += buf;
    }
    return s;
}

// Calls writeExternal directly, so the result is the record's body alone, without the object
// header that writeObject would put before it.
engine::ByteArray bodyOf(MissionCard& card) {
    engine::ByteArray b;
    engine::AmfWriter w(b);
    card.writeExternal(w);
    return b;
}

// Takes the array by value, so moving the read position does not affect the caller's copy, and
// rewinds it because writing leaves the position at the end. Reading into a fresh card means that
// fields the record cannot supply show the card's own fallback. A DataError passes through to the
// caller.
std::shared_ptr<MissionCard> readBack(engine::ByteArray b) {
    b.setPosition(0);
    engine::AmfReader r(b);
    auto card = std::make_shared<MissionCard>();
    card->readExternal(r);
    return card;
}

// The stored text of one value: u16 length then the bytes.
std::string utf(const std::string& s) {
    // For example, utf("Low") gives "00034c6f77" and utf("") gives "0000".
    engine::ByteArray b;
    b.writeUTF(s);
    return hexOf(b);
}

class MissionCardTest : public MissionFixture {};

TEST(MissionTables, KindsAndLevelsInTheirOrder) {
    // Asserted, not just expected, because the lines below index up to 11.
    ASSERT_EQ(MissionType::AllTypes.size(), 12u);
    EXPECT_EQ(MissionType::AllTypes[0], &MissionType::PirateHunt);
    EXPECT_EQ(MissionType::AllTypes[11], &MissionType::Intimidate);
    EXPECT_EQ(MissionType::Courier.Name(), "Courier");
    EXPECT_EQ(MissionType::Tourist._durationSeconds, 360000);
    EXPECT_EQ(MissionType::Courier._baseCost, 10000);
    const char* names[] = {"Low", "Proven", "Confidence", "Ally"};
    // A level's _level equals its index in AllTypes, so the order of that table is part of what is
    // tested.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ReputationLevel::AllTypes[i]->Name(), names[i]);
        EXPECT_EQ(ReputationLevel::AllTypes[i]->_level, i);
    }
}

TEST(MissionTables, GetLevelReachesEachLevelAtItsThreshold) {
    // The thresholds 10, 30 and 90 belong to the level they open: 9.99 is still Low and 10 is
    // already Medium. Values outside 0 to 100 go to the nearest end. NaN compares false with every
    // number and is expected to land on the highest level.
    const struct { double v; const ReputationLevel* l; } cases[] = {
        {0, &ReputationLevel::LowLevel},       {9.99, &ReputationLevel::LowLevel},
        {10, &ReputationLevel::MediumLevel},   {29.9, &ReputationLevel::MediumLevel},
        {30, &ReputationLevel::HighLevel},     {89.9, &ReputationLevel::HighLevel},
        {90, &ReputationLevel::VeryHighLevel}, {100, &ReputationLevel::VeryHighLevel},
        {250, &ReputationLevel::VeryHighLevel}, {-5, &ReputationLevel::LowLevel},
        {std::numeric_limits<double>::quiet_NaN(), &ReputationLevel::VeryHighLevel}};
    for (const auto& c : cases) EXPECT_EQ(&ReputationLevel::GetLevel(c.v), c.l) << c.v;
}

TEST_F(MissionCardTest, AFreshCardStoresItsDefaultsByteForByte) {
    MissionCard card;
    // The defaults differ by field: the target system is stored as an empty name but the target
    // station as "none", and the hull is 1.0, whose big-endian double is 3ff0000000000000.
    const std::string expected = utf("Mining") + "00000000" + "0000000000000000" + utf("") + "0000000000000000" +
                                 utf("none") + utf("") + utf(ShipType::ION->_typeName) + utf("Alexandrite") +
                                 "00000000" + utf("Low") + utf("") + "00" + "00000000" + "00000000" + "00" +
                                 "3ff0000000000000";
    EXPECT_EQ(hexOf(bodyOf(card)), expected);
}

TEST_F(MissionCardTest, AFilledCardStoresItsValuesAndReadsBackAlike) {
    MissionCard card;
    card.Type = &MissionType::PirateHunt;
    card.Reward = 260000;
    card.Reputation = 5;
    card.TargetSystem = DBs::GetSystem("Near");
    card.Distance = 4.5;
    card.TargetStation = DBs::GetStation("Near Hub");
    card.TargetShipName = "Cmdr Ada Vance";
    card.TargetShipType = ShipType::HAWK;
    card.TargetGoods = GoodsType::Water;
    card.TargetGoodsCount = 12;
    card.reserv = 7;
    card.Level = &ReputationLevel::MediumLevel;
    card.HomeStation = "Home Port";
    card.Complete = true;
    card.TimeStart = -2;
    card.Story = true;
    card.TargetShipHull = 0.5;
    // The stored order is type, reward, reputation, system, distance, station, ship name, ship
    // type, goods, goods count, level, home station, Complete, TimeStart, reserv, Story and hull.
    // Integers are four bytes, big-endian: 260000 is 0003f7a0 and -2 is fffffffe. Moving or
    // resizing a field breaks the reading of records already stored.
    const std::string expected = utf("PirateHunt") + "0003f7a0" + "4014000000000000" + utf("Near") +
                                 "4012000000000000" + utf("Near Hub") + utf("Cmdr Ada Vance") +
                                 utf(ShipType::HAWK->_typeName) + utf("Water") + "0000000c" + utf("Proven") +
                                 utf("Home Port") + "01" + "fffffffe" + "00000007" + "01" + "3fe0000000000000";
    const auto bytes = bodyOf(card);
    EXPECT_EQ(hexOf(bytes), expected);
    auto back = readBack(bytes);
    EXPECT_EQ(back->Type, &MissionType::PirateHunt);
    // Compares pointers, not names: the stored name has to lead back to the very object that the
    // database returned.
    EXPECT_EQ(back->TargetSystem, card.TargetSystem);
    EXPECT_EQ(back->TargetStation, card.TargetStation);
    EXPECT_EQ(back->TargetShipType, ShipType::HAWK);
    EXPECT_EQ(back->TargetGoods, GoodsType::Water);
    EXPECT_EQ(back->Level, &ReputationLevel::MediumLevel);
    EXPECT_EQ(back->reserv, 7);
    EXPECT_EQ(back->TimeStart, -2);
    EXPECT_TRUE(back->Complete && back->Story);
    EXPECT_EQ(back->TargetShipHull, 0.5);
    // Writing the card that was read must give the same bytes, which also covers the fields not
    // checked one by one above.
    EXPECT_EQ(hexOf(bodyOf(*back)), expected);
}

TEST_F(MissionCardTest, UnknownNamesKeepTheDefaultsAndBigCountsBecomeLithium) {
    MissionCard card;
    // This star is made here and not taken from DBs, so its name can be written but not found
    // again on reading.
    card.TargetSystem = std::make_shared<RealStar>();
    card.TargetSystem->Name = "Gone Star";
    card.TargetStation = missiontest::station("Gone Port", "Gone Star", "USA");
    // One above the limit. After the round trip both the goods and the count are replaced, while
    // 10000, tested below on the same card, is kept with its own goods.
    card.TargetGoodsCount = 10001;
    auto back = readBack(bodyOf(card));
    EXPECT_EQ(back->TargetSystem->Name, "");
    EXPECT_EQ(back->TargetStation->Name, "none");
    EXPECT_EQ(back->TargetGoods, GoodsType::LithiumHydroxide);
    EXPECT_EQ(back->TargetGoodsCount, 20);
    card.TargetGoodsCount = 10000;
    auto kept = readBack(bodyOf(card));
    EXPECT_EQ(kept->TargetGoods, GoodsType::Alexandrite);
    EXPECT_EQ(kept->TargetGoodsCount, 10000);
    card.TargetShipType = ShipType::AUTOMATON;
    EXPECT_EQ(readBack(bodyOf(card))->TargetShipType, ShipType::AUTOMATON);
}

TEST_F(MissionCardTest, ShortTailsReadAsTheRecordSays) {
    MissionCard card;
    card.HomeStation = "Home Port";
    card.Reward = 99;
    auto bytes = bodyOf(card);
    // Without its last double: hull 0.2, the rest as stored.
    engine::ByteArray noHull(std::vector<uint8_t>(bytes.data().begin(), bytes.data().end() - 8));
    auto back = readBack(noHull);
    EXPECT_EQ(back->TargetShipHull, 0.2);
    EXPECT_EQ(back->Reward, 99);
    EXPECT_EQ(back->HomeStation, "Home Port");
    // Ending inside HomeStation: the read fails to its caller.
    const size_t cut = bytes.length() - 8 - 1 - 4 - 4 - 1 - 4;
    engine::ByteArray broken(std::vector<uint8_t>(bytes.data().begin(), bytes.data().begin() + cut));
    EXPECT_THROW(readBack(broken), engine::DataError);
}

TEST_F(MissionCardTest, AnAcceptedCardInsideASaveStreamSurvivesAndLaterRecordsStillRead) {
    // Both classes are registered before the stream is written, since the reader has to find them
    // again by their alias.
    Save::registerAliases();
    MissionCard::registerAlias();
    auto progress = std::make_shared<ProgressData>();
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::Courier;
    card->TargetStation = DBs::GetStation("Mid Yard");
    card->TargetSystem = card->TargetStation->systemObject;
    card->TargetSystem = nullptr;  // no target system: written with an empty name
    progress->missions.push_back(card);
    progress->timeSpentInGame = 321;
    engine::ByteArray b;
    engine::AmfWriter w(b);
    ASSERT_NO_THROW(w.writeObject(engine::AmfValue(progress)));
    b.setPosition(0);
    engine::AmfReader r(b);
    auto back = r.readObject().as<ProgressData>();
    ASSERT_TRUE(back);
    ASSERT_EQ(back->missions.size(), 1u);
    // The list holds its missions by a base interface, so the cast also proves that the reader
    // built a MissionCard.
    auto read = std::dynamic_pointer_cast<MissionCard>(back->missions[0]);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Type, &MissionType::Courier);
    EXPECT_EQ(read->TargetStation->Name, "Mid Yard");
    EXPECT_EQ(read->TargetSystem->Name, "");
    // AMF3 stores no length for an externalizable body. If readExternal took more or fewer bytes
    // than writeExternal wrote, whatever follows the card in the stream would be misread.
    EXPECT_EQ(back->timeSpentInGame, 321);
}

TEST_F(MissionCardTest, FailedCountsPlayTimeAgainstTheKindsLimit) {
    MissionCard card;
    card.Type = &MissionType::Courier;  // 7200 s
    card.TimeStart = 100;
    // The limit is inclusive: 100 + 7200 = 7300 is still in time and 7301 is late.
    EXPECT_FALSE(card.FailedAt(7300));
    EXPECT_TRUE(card.FailedAt(7301));
    card.Story = true;
    EXPECT_FALSE(card.FailedAt(1e9));
    // Each exemption is undone before the next is set, so Story, Complete and kNoTimeLimit are
    // each shown to prevent failure alone.
    card.Story = false;
    card.Complete = true;
    EXPECT_FALSE(card.FailedAt(1e9));
    card.Complete = false;
    card.TimeStart = MissionCard::kNoTimeLimit;
    EXPECT_FALSE(card.FailedAt(1e12));
    card.TimeStart = MissionCard::kFailNow;
    // With no play time at all the limit cannot have run out, so the failure comes from kFailNow
    // itself. Failed takes no argument, which is why the time is set in the current save.
    Save::current->_progress->timeSpentInGame = 0;
    EXPECT_TRUE(card.Failed());
}

TEST_F(MissionCardTest, CloneSharesRowsButNotReservOrValues) {
    MissionCard card;
    card.reserv = 7;
    card.Reward = 10;
    card.TargetStation = DBs::GetStation("Near Hub");
    // The clone points to the same station object as the source, while plain values such as Reward
    // are its own. The reserv value is not carried over and starts again at 0.
    auto copy = card.Clone();
    EXPECT_EQ(copy->reserv, 0);
    copy->Reward = 20;
    EXPECT_EQ(card.Reward, 10);
    EXPECT_EQ(copy->TargetStation, card.TargetStation);
}

TEST_F(MissionCardTest, HomeSystemIsLookedUpUntilFound) {
    MissionCard card;
    card.HomeStation = "Nowhere Port";
    // A failed lookup gives null and is not remembered, so the same card finds its system once
    // HomeStation holds a known name.
    EXPECT_EQ(card.HomeSystem(), nullptr);
    card.HomeStation = "Near Hub";
    ASSERT_TRUE(card.HomeSystem());
    EXPECT_EQ(card.HomeSystem()->Name, "Near");
}

TEST_F(MissionCardTest, LooseAndStrictDuplicateTests) {
    auto a = std::make_shared<MissionCard>();
    a->Type = &MissionType::PirateHunt;
    a->HomeStation = "Home Port";
    a->TargetSystem = DBs::GetSystem("Near");
    a->TargetShipName = "A";
    // Cloning keeps the type, level and home station equal, so each result below depends only on
    // the fields changed after this line.
    auto b = a->Clone();
    b->TargetShipName = "B";
    EXPECT_TRUE(MissionCard::Compare(a.get(), b.get()));       // same system
    EXPECT_FALSE(MissionCard::CompareFull(a.get(), b.get()));  // names differ
    // With the systems now different, the equal ship name is enough for Compare. Changing the name
    // back as well leaves nothing in common, and the result becomes false.
    b->TargetSystem = DBs::GetSystem("Mid");
    b->TargetShipName = "A";
    EXPECT_TRUE(MissionCard::Compare(a.get(), b.get()));  // same name
    b->TargetShipName = "B";
    EXPECT_FALSE(MissionCard::Compare(a.get(), b.get()));
    // The target systems are made equal again, which was enough for a match above, so the
    // differing level alone makes the result false.
    b->Level = &ReputationLevel::HighLevel;
    b->TargetSystem = a->TargetSystem;
    EXPECT_FALSE(MissionCard::Compare(a.get(), b.get()));  // another level
    // A BugHunt card matches its own clone under Compare but not under CompareFull, so CompareFull
    // cannot be used as a plain equality test.
    auto bug = std::make_shared<MissionCard>();
    bug->Type = &MissionType::BugHunt;
    EXPECT_TRUE(MissionCard::Compare(bug.get(), bug->Clone().get()));
    EXPECT_FALSE(MissionCard::CompareFull(bug.get(), bug->Clone().get()));
    EXPECT_FALSE(MissionCard::Compare(nullptr, bug.get()));
}

} // namespace

#include "ui/elements/MissionRowData.h"

namespace {

// The row takes its values from the card when FromCard runs, but onCompleteCleared reaches back to
// the card itself: calling it changes Complete there. A null card gives no row.
TEST_F(MissionCardTest, TheRowShowsTheCardAndClearsItsCompleteFlag) {
    auto card = std::make_shared<MissionCard>();
    card->Type = &MissionType::Courier;
    card->Level = &ReputationLevel::HighLevel;
    card->TargetStation = DBs::GetStation("Mid Yard");
    card->TargetSystem = card->TargetStation->systemObject;
    card->Reward = 15000;
    card->Complete = true;
    auto row = MissionRowData::FromCard(card);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Type.kind, MissionRowData::Kind::Courier);
    EXPECT_EQ(row->Level._typeName, "Confidence");
    // The row's station and system are optional, and value_or turns a missing one into text that
    // cannot equal the expected name.
    EXPECT_EQ(row->TargetStation.value_or(""), "Mid Yard");
    EXPECT_EQ(row->TargetSystem.value_or(""), "Mid");
    EXPECT_EQ(row->Reward, 15000);
    ASSERT_TRUE(row->onCompleteCleared);
    row->onCompleteCleared();
    EXPECT_FALSE(card->Complete);
    EXPECT_FALSE(MissionRowData::FromCard(nullptr));

    // A card without a target station of its own holds the placeholder
    // station, named "none", and its row names it.
    auto rescue = std::make_shared<MissionCard>();
    rescue->Type = &MissionType::RescueMission;
    rescue->Level = &ReputationLevel::HighLevel;
    ASSERT_TRUE(rescue->TargetStation);
    EXPECT_EQ(rescue->TargetStation->Name, "none");
    auto rescueRow = MissionRowData::FromCard(rescue);
    ASSERT_TRUE(rescueRow);
    EXPECT_EQ(rescueRow->TargetStation.value_or("-"), "none");
}

// Mining missions of older games that ask for a metal move to the mineral
// nearest in base cost (minerals are priced with the mining factor), with the
// amount and reward that mineral gives; their level ends Low.
TEST_F(MissionFixture, MiningMissionsOnMetalsMoveToTheNearestMineral) {
    // Count 99, reward 7 and the High level act as markers: a card that the repair leaves alone
    // still shows all three. The card keeps the address of the type it is given, so the argument
    // has to be a long-lived object such as the static kinds.
    auto card = [](const MissionType& type, const GoodsType* goods) {
        auto c = std::make_shared<MissionCard>();
        c->Type = &type;
        c->TargetGoods = goods;
        c->TargetGoodsCount = 99;
        c->Reward = 7;
        c->Level = &ReputationLevel::HighLevel;
        return c;
    };
    // A card together with the state it must have after the repair; for a card that should not be
    // touched, these are the markers set by the helper.
    struct Case {
        const char* what;
        std::shared_ptr<MissionCard> card;
        const GoodsType* goods;
        int32_t count, reward;
        const ReputationLevel* level;
    };
    // The nearest mineral is the one with the smallest price difference: for titanium, 0.5 - 0.4 =
    // 0.1 beats 0.8 - 0.5 = 0.3. The last two cases are not moved, one because its goods are
    // already a mineral and the other because its type is not Mining.
    const std::vector<Case> cases = {
        // Aluminium 0.2: Bouxite (0.005 x 40 = 0.2), a Proven reward: 2.6 x 180000.
        {"aluminium", card(MissionType::Mining, GoodsType::Aluminium), GoodsType::Bouxite, 15, 468000,
         &ReputationLevel::LowLevel},
        // Titanium 0.5: Coltan 0.4 is nearer than Lepidolite 0.8; Confidence: 2.6^2 x 180000.
        {"titanium", card(MissionType::Mining, GoodsType::Titanium), GoodsType::Coltan, 13, 1216800,
         &ReputationLevel::LowLevel},
        // Gold 1.2: Uraninite 1.2; Ally: 2.6^3 x 180000.
        {"gold", card(MissionType::Mining, GoodsType::Gold), GoodsType::Uraninite, 8, 3163680,
         &ReputationLevel::LowLevel},
        {"a mineral already", card(MissionType::Mining, GoodsType::Painite), GoodsType::Painite, 99, 7,
         &ReputationLevel::HighLevel},
        {"a delivery of a metal", card(MissionType::TransferGoods, GoodsType::Gold), GoodsType::Gold, 99, 7,
         &ReputationLevel::HighLevel},
    };
    std::vector<std::shared_ptr<engine::IExternalizable>> missions;
    // Only the pointers are copied, so changes made through this list show in the cards held by
    // cases.
    for (const auto& c : cases) missions.push_back(c.card);
    // The return value counts the cards moved, 3 of the 5, and not the mining cards seen.
    EXPECT_EQ(MissionCard::RepairMiningOnMetals(missions), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.card->TargetGoods, c.goods);
        EXPECT_EQ(c.card->TargetGoodsCount, c.count);
        EXPECT_EQ(c.card->Reward, c.reward);
        EXPECT_EQ(c.card->Level, c.level);
    }
    // A mining card without goods ends the repair: the card before it is
    // moved, the one after it is left as it was.
    auto before = card(MissionType::Mining, GoodsType::Copper);
    auto broken = card(MissionType::Mining, nullptr);
    auto after = card(MissionType::Mining, GoodsType::Silver);
    EXPECT_EQ(MissionCard::RepairMiningOnMetals({before, broken, after}), 1);
    // Only the market is checked, so this part does not depend on which mineral copper moves to.
    EXPECT_EQ(before->TargetGoods->_market, &MarketType::Minerals);
    EXPECT_EQ(after->TargetGoods, GoodsType::Silver);
    EXPECT_EQ(after->TargetGoodsCount, 99);
    EXPECT_EQ(MissionCard::RepairMiningOnMetals({}), 0);
}

} // namespace
