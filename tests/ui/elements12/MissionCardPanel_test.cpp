/*
 * Builds mission rows from card records and checks the texts, colours, background skin and
 * touchability they end up with, and the event a tap sends. What a row shows depends on the record
 * and also on global state: play time, cargo, balance and reputation in the current save, the
 * station database and the debug flag. The tests therefore set that state first and build the row
 * afterwards, making a new row whenever the state changes.
 */
#include <gtest/gtest.h>

#include <limits>

#include "RowsEnv.h"
#include "assets/DBs.h"
#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "root/Main.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "ui/elements/MissionCardPanel.h"
#include "data/RealStar.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/MissionCard.h"

using Kind = MissionRowData::Kind;

namespace {

class MissionCardTest : public rows12::RowsTest {
protected:
    // Makes a record with only the common fields filled in; a test adds the target, start time or
    // story mark it needs. The reward of 1000 is also the amount that the money-help cases measure
    // the balance against.
    std::shared_ptr<MissionRowData> card(Kind kind, int level = 0) {
        auto c = std::make_shared<MissionRowData>();
        c->Type = MissionRowData::TypeOf(kind);
        c->Level = MissionRowData::LevelOf(level);
        c->HomeStation = "Home";
        c->Reward = 1000;
        return c;
    }
    // The row's index is fixed at 3, the value the tap test expects to get back in the event.
    std::shared_ptr<MissionCardPanel> row(std::shared_ptr<MissionRowData> c, bool active,
                                          const std::string& station = "") {
        return std::make_shared<MissionCardPanel>(3, std::move(c), active, station);
    }
    void knownHome() {
        DBs::STATIONS({std::make_shared<StationDBItem>("Home", "Sol", &StationType::OrbitalDark, "", 0)});
    }
    void playTime(double t) { Save::current->_progress->timeSpentInGame = t; }
    void cargo(const char* goods, int32_t n) { Save::current->_cargo->AddCargoByName(goods, n); }
};

// Level 2 needs a reputation of 30 at the home station: 29.9 greys the row out and blocks touches,
// while exactly 30 opens it. The debug flag opens it even at 0.
TEST_F(MissionCardTest, AccessNeedsTheLevelsReputationStrictly) {
    struct Case {
        double rep;
        bool debug;
        bool greyed;
    } cases[] = {{29.9, false, true}, {30, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        Save::current = std::make_shared<Save>();
        Save::current->_progress->AddStationReputation("Home", c.rep);
        Main::isDebug = c.debug;
        auto r = row(card(Kind::Courier, 2), false);
        // The flag matters only while the row is being built, as the debug case still expects an
        // open row below. Clearing it here keeps it from reaching the next case or another test.
        Main::isDebug = false;
        EXPECT_EQ(r->touchable(), !c.greyed) << c.rep;
        EXPECT_EQ(r->MissionHeader->alpha() < 0.5, c.greyed) << c.rep;
        EXPECT_EQ(r->ReputationHeader->fontStyles().color, c.greyed ? 0xFF7575u : 0x75D6FFu);
        EXPECT_EQ(skinName(r.get()), "BG_NonActiveMission");
    }
}

// Time left is the start time plus the mission's limit, minus the play time. A courier has 7200
// seconds: started at 0 and seen at 3475, it has 3725 left, or 1:02:05. Started at 100 and seen at
// 7300, it has exactly 0 left and still counts as active, not failed.
TEST_F(MissionCardTest, TimeLeftLine) {
    struct Case {
        Kind kind;
        int32_t timeStart;
        double play;
        std::string text;
    } cases[] = {
        {Kind::Courier, MissionRowData::kNoTimeLimit, 500, "<MissionTileLeft>--:--:--"},
        {Kind::Courier, 100, 7300, "<MissionTileLeft>0:00:00"},
        {Kind::Courier, 0, 3475, "<MissionTileLeft>1:02:05"},
        // More than a day left shows every hour.
        {Kind::Tourist, 0, 0, "<MissionTileLeft>100:00:00"},
    };
    for (const auto& c : cases) {
        playTime(c.play);
        auto m = card(c.kind);
        m->TimeStart = c.timeStart;
        auto r = row(m, true);
        EXPECT_EQ(r->RewardHeader->text(), c.text);
        EXPECT_EQ(skinName(r.get()), "BG_ActiveMission");
    }
}

// Fractions of a second are cut off, not rounded, so 59.9 reads 0:00:59. A negative time is held
// at zero, and hours run on past a day: 90000 seconds read 25:00:00.
TEST_F(MissionCardTest, ClockFormat) {
    struct Case {
        double s;
        const char* text;
    } cases[] = {{3725, "1:02:05"}, {0, "0:00:00"}, {90000, "25:00:00"}, {59.9, "0:00:59"}, {-5, "0:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(MissionCardPanel::FormatClock(c.s), c.text) << c.s;
}

// One second past the courier's 7200 is enough to fail the mission; at 7200 exactly it is still
// running, as the time line test shows.
TEST_F(MissionCardTest, OverdueMissionIsFailedAndRed) {
    playTime(7201);
    auto m = card(Kind::Courier);
    m->TimeStart = 0;
    auto r = row(m, true);
    EXPECT_EQ(skinName(r.get()), "BG_FailedMission");
    EXPECT_EQ(r->RewardHeader->text(), "<MissionTimeOver>");
    EXPECT_EQ(r->MissionHeader->fontStyles().color, 0xE8A9A9u);
    EXPECT_FALSE(r->forceCompleted);
}

// The limits differ by kind. A donation needs more than its reward of 1000, so a balance of 1000
// is not enough and 1001 is. Goods need only reach the target count: 4 of 5 falls short, while 5
// and 7 both pass. A courier is complete when the row is given its target station, even if the row
// is not active.
TEST_F(MissionCardTest, GoalsSeenFromTheRow) {
    struct Case {
        const char* what;
        Kind kind;
        bool active;
        std::string station;
        uint32_t balance;
        int32_t aboard;
        bool complete;
    } cases[] = {
        {"donation equal to balance", Kind::MoneyHelp, true, "", 1000, 0, false},
        {"one credit more", Kind::MoneyHelp, true, "", 1001, 0, true},
        {"courier in the log", Kind::Courier, true, "", 0, 0, false},
        {"courier at its station", Kind::Courier, false, "Far", 0, 0, true},
        {"transfer without goods", Kind::TransferGoods, true, "Far", 0, 4, false},
        {"transfer with goods", Kind::TransferGoods, true, "Far", 0, 5, true},
        {"mining short", Kind::Mining, true, "", 0, 3, false},
        {"mining done", Kind::Mining, true, "", 0, 7, true},
        {"find goods done", Kind::FindGoods, true, "", 0, 5, true},
        {"caravan goods taken", Kind::CaravanHunt, true, "", 0, 5, true},
    };
    for (const auto& c : cases) {
        // A new save for each case keeps goods from an earlier case from counting towards this
        // one.
        Save::current = std::make_shared<Save>();
        Save::current->_cargo->balance = c.balance;
        if (c.aboard) cargo("Narcotics", c.aboard);
        auto m = card(c.kind);
        m->TargetStation = "Far";
        m->TargetGoods = GoodsType::getByName("Narcotics");
        m->TargetGoodsCount = 5;
        m->TimeStart = 0;
        auto r = row(m, c.active, c.station);
        EXPECT_EQ(r->forceCompleted, c.complete) << c.what;
        EXPECT_EQ(skinName(r.get()) == "BG_CompleteMission", c.complete) << c.what;
    }
}

TEST_F(MissionCardTest, DestinationLines) {
    auto m = card(Kind::Mining);
    m->TargetGoods = GoodsType::getByName("Narcotics");
    m->TargetGoodsCount = 5;
    m->TimeStart = 0;
    cargo("Narcotics", 3);
    EXPECT_EQ(row(m, true)->DestinationHeader->text(), "<MinedResult> 3 <MinedOf> 5");
    knownHome();
    // With the 3 already aboard this makes 7 of the 5 wanted, so the line stops counting and sends
    // the player to the home station, whose system is looked up in the database filled just above.
    cargo("Narcotics", 4);
    EXPECT_EQ(row(m, true)->DestinationHeader->text(), "<SystemNameHeader>: Sol <StationNameHeader>: Home");

    auto f = card(Kind::FindGoods);
    f->TargetGoods = GoodsType::getByName("Slaves");
    f->TargetGoodsCount = 1;
    EXPECT_EQ(row(f, true)->DestinationHeader->text(),
              "<SystemNameHeader>: <UnknownStationSystem> <StationNameHeader>: <UnknownStationSystem>");

    auto rescue = card(Kind::RescueMission);
    rescue->TargetSystem = "Nowhere";
    EXPECT_EQ(row(rescue, false)->DestinationHeader->text(), "<MissionCoords>: 0 x 0");

    auto courier = card(Kind::Courier);
    courier->TargetSystem = "Vega";
    // The distance is cut down to whole light years, so 12.9 is shown as 12.
    courier->Distance = 12.9;
    courier->TargetStation = "Far";
    auto r = row(courier, false);
    EXPECT_EQ(r->DestinationHeader->text(), "<SystemNameHeader>: Vega (12 ly)   <StationNameHeader>: Far");
    EXPECT_EQ(r->MissionHeader->text(), courier->Type._description + " to Far");
    EXPECT_EQ(r->RewardHeader->text(), "<Reward> 1,000CR <Reputation> 0");
}

// Cards as the makers leave them: a goods search and a mining job keep the
// card's placeholder station, and their offers name it ("none"), as a card
// with a station names that; "-" stands only where a card holds no station
// record at all (as its system reads "-" without a target system); a
// delivery names the station it goes to.
TEST_F(MissionCardTest, CardsWithoutATargetStationNameThePlaceholder) {
    struct Case {
        const MissionType* type;
        std::shared_ptr<StationDBItem> station;
        std::string line;
        bool noRecord = false;
    };
    auto vega = std::make_shared<RealStar>();
    vega->Name = "Vega";
    auto far = std::make_shared<StationDBItem>("Far", "Vega", &StationType::OrbitalDark, "", 0);
    const Case cases[] = {
        {&MissionType::FindGoods, nullptr, "<SystemNameHeader>: - ( - ly)   <StationNameHeader>: none"},
        {&MissionType::Mining, nullptr, "<SystemNameHeader>: - ( - ly)   <StationNameHeader>: none"},
        {&MissionType::TransferGoods, far, "<SystemNameHeader>: Vega (7 ly)   <StationNameHeader>: Far"},
        {&MissionType::FindGoods, nullptr, "<SystemNameHeader>: - ( - ly)   <StationNameHeader>: -", true},
    };
    for (const Case& c : cases) {
        auto made = std::make_shared<MissionCard>();
        made->Type = c.type;
        made->HomeStation = "Home";
        if (c.station) {
            made->TargetStation = c.station;
            made->TargetSystem = vega;
            // Shown as 7 in the expected line, again cut off and not rounded.
            made->Distance = 7.5;
        }
        // This has to come after the card is made, because a new card already holds its
        // placeholder station; leaving the field alone would give "none" instead of "-".
        if (c.noRecord) made->TargetStation = nullptr;
        auto r = row(MissionRowData::FromCard(made), false);
        EXPECT_EQ(r->DestinationHeader->text(), c.line) << c.type->Name();
    }
}

// Building the row can change the record it is given. A card marked complete but never started
// loses that mark, and the callback runs once so that whoever keeps the record can learn of the
// change.
TEST_F(MissionCardTest, NeverStartedCardIsClearedInTheRecord) {
    auto m = card(Kind::PirateHunt);
    m->Complete = true;
    m->TimeStart = MissionRowData::kNeverStarted;
    int cleared = 0;
    m->onCompleteCleared = [&] { ++cleared; };
    auto r = row(m, true);
    EXPECT_FALSE(m->Complete);
    EXPECT_EQ(cleared, 1);
    EXPECT_FALSE(r->forceCompleted);
    EXPECT_NE(skinName(r.get()), "BG_CompleteMission");
}

// Level 3 with no reputation added would leave this row greyed out and closed to touches. The
// story mark overrides the touch block, the skin and the header colour, but not the fading.
TEST_F(MissionCardTest, StoryOfferTurnsGoldAndTouchable) {
    auto m = card(Kind::Courier, 3);
    m->Story = true;
    auto r = row(m, false);
    EXPECT_TRUE(r->touchable());
    EXPECT_EQ(skinName(r.get()), "BG_storyMission");
    EXPECT_EQ(r->MissionHeader->fontStyles().color, 0xFFE2ADu);
    EXPECT_LT(r->MissionHeader->alpha(), 0.5);   // the faded lines stay faded
}

// The balance of 5000 is above the reward of 1000, so the event must also report the mission as
// complete.
TEST_F(MissionCardTest, TapSendsIndexStateAndCompletion) {
    Save::current->_cargo->balance = 5000;
    auto r = row(card(Kind::MoneyHelp), true);
    press(r.get(), 100, 110);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Events::MISSION_SELECTED);
    // This cast throws unless the event carries exactly this type, so sending a pointer or another
    // struct would fail the test here.
    auto data = std::any_cast<MissionCardPanel::SelectedData>(heard[0].data);
    EXPECT_EQ(data.index, 3);
    EXPECT_TRUE(data.isActive);
    EXPECT_TRUE(data.forceCompleted);
    // This second press must add no event, and the row must be left at full opacity.
    press(r.get(), 100, 111);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(r->alpha(), 1);
}

// A row without an icon keeps a null Icon, so code that uses the icon has to check it first. A
// null record is accepted too and gives a row that takes no touches.
TEST_F(MissionCardTest, MissingArtAndRecordDoNotBreakTheRow) {
    auto m = card(Kind::BugHunt);   // its icon is not in the test atlas
    auto r = row(m, true);
    EXPECT_EQ(r->Icon, nullptr);
    auto empty = std::make_shared<MissionCardPanel>(0, nullptr, true, "");
    EXPECT_FALSE(empty->touchable());
    auto pirate = row(card(Kind::PirateHunt), true);
    ASSERT_NE(pirate->Icon, nullptr);
    EXPECT_DOUBLE_EQ(pirate->Icon->width(), 32);   // 64 wide art at half scale
}

// Destroy takes the row out of its parent and nulls its header pointer. The test's own shared
// pointer keeps the object alive, so a second call and a later press still reach a valid row, and
// neither may send an event.
TEST_F(MissionCardTest, DestroyTwiceIsHarmless) {
    auto holder = std::make_shared<engine::Sprite>();
    auto r = row(card(Kind::Courier), true);
    holder->addChild(r);
    r->Destroy();
    EXPECT_EQ(r->parent(), nullptr);
    EXPECT_EQ(r->MissionHeader, nullptr);
    r->Destroy();
    press(r.get());
    EXPECT_TRUE(heard.empty());
}

} // namespace
