// The rules of the station port pages, as tables: trading and the market
// clock, mission outcomes, fines and bounties, pod prices, discoveries,
// drinks, the bar's quest filter, mercenaries, and the own station's warp,
// guards and storage.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/lang.h"
#include "system/ShipType.h"
#include "system/Fleet.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/Goods/TradeRouteInfo.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/Quests/QuestSettings.h"
#include "system/Ranks/CombatRanks.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/ScanSource.h"
#include "system/Save/ShipData.h"
#include "system/chances/BarRumor.h"
#include "ui/screens/BarScreen.h"
#include "ui/screens/BuySellScreen.h"
#include "ui/screens/DiscoveriesPortMenu.h"
#include "ui/screens/FinesBountiesPort.h"
#include "ui/screens/MissionResultScreen.h"
#include "ui/screens/MissionsScreen.h"
#include "ui/screens/OwnStationScreen.h"
#include "ui/screens/PortScreen.h"
#include "ui/screens/RescueAndBlackMarketScreen.h"

namespace {

// The price and the sell/buy coefficient are written over whatever the constructor worked out, so
// the expected figures below depend on the arguments alone and not on a generated market.
MarketSource portLine(const GoodsType* goods, int32_t price, double koef) {
    MarketSource line(goods, 100);
    line.price = price;
    line.sellbuyKoef = koef;
    return line;
}

// The card keeps the address of `type`, not a copy, so the type must outlive the card; the callers
// pass the static members of MissionType. The home station is "Alpha", which is the name under
// which the hand-in test later looks up the reputation.
std::shared_ptr<MissionCard> portCard(const MissionType& type, int32_t reward, double reputation = 2) {
    auto card = std::make_shared<MissionCard>();
    card->Type = &type;
    card->Reward = reward;
    card->Reputation = reputation;
    card->HomeStation = "Alpha";
    card->Level = &ReputationLevel::LowLevel;
    return card;
}

// ---------------------------------------------------------------- trading

TEST(PortTrade, ProfitFigureIsTruncatedAndSignedForThePlayer) {
    // Mode 0 counts a coefficient below 1 as the player's gain, mode 1 one above 1, so the same
    // 0.75 shows as 25 or as -25. The percentage is cut, not rounded: 1 - 0.8 is a little under
    // 0.2 in doubles, times 100 gives 19.99..., and 19 is shown, while 0.7 lands just above 30 and
    // shows 30.
    struct Case {
        int32_t mode;
        double koef;
        int32_t shown;
    } cases[] = {
        {0, 0.8, 19},  {0, 0.7, 30},   {0, 0.75, 25}, {1, 0.75, -25},
        {1, 1.25, 25}, {0, 1.25, -25}, {1, 1.0, 0},   {0, 1.0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuySellScreen::ProfitFigure(c.mode, c.koef), c.shown) << c.mode << " " << c.koef;
}

// `run` is the caller's counter of quick changes, passed by reference and raised by NextStep
// before it picks the step. The tenth call, steps[9], therefore already gives 1 + 3 = 4, and the
// twentieth gives 7. A first argument of 50 continues the run, while 100 resets the counter to 0
// and the step to 1.
TEST(PortTrade, StepperStepGrowsByThreeEveryTenQuickChanges) {
    int32_t run = 0;
    std::vector<int32_t> steps;
    for (int i = 0; i < 21; ++i) steps.push_back(BuySellScreen::NextStep(50, run));
    EXPECT_EQ(steps[0], 1);
    EXPECT_EQ(steps[8], 1);
    EXPECT_EQ(steps[9], 4);
    EXPECT_EQ(steps[19], 7);
    EXPECT_EQ(BuySellScreen::NextStep(100, run), 1);   // a pause starts again
    EXPECT_EQ(run, 0);
}

// Buy changes the hold it is given and reports the units really bought. A balance equal to the
// cost is enough: 1000 credits pay for 10 units at 100 and leave 0. With room for 4 of the 10
// asked, 4 are charged, so 5000 drops to 4600. Asking for 0 units counts as done and moves
// nothing.
TEST(PortTrade, BuyNeedsCreditsAndFitsTheHold) {
    struct Case {
        uint32_t balance;
        int32_t v, room;
        bool done;
        int32_t units;
        uint32_t after;
    } cases[] = {
        {999, 10, 50, false, 0, 999},   // 100 x 10 is more than the balance
        {1000, 10, 50, true, 10, 0},
        {5000, 10, 4, true, 4, 4600},   // cut to the free room
        {5000, 0, 4, true, 0, 5000},
    };
    // A new hold for each row keeps the goods and credits of one purchase out of the next row's
    // totals.
    for (const auto& c : cases) {
        CargoData hold;
        hold.balance = c.balance;
        auto out = BuySellScreen::Buy(hold, portLine(GoodsType::Water, 100, 0.9), c.v, c.room);
        EXPECT_EQ(out.done, c.done);
        EXPECT_EQ(out.units, c.units);
        EXPECT_EQ(hold.GetCargoTypeCountByName("Water"), c.units);
        EXPECT_EQ(hold.balance, c.after);
    }
}

// Three results of a sale follow different conditions. The clock moves by 3 for each unit sold,
// but only when the sale is made elsewhere than the purchase: 500 units take 100 to 1600. The
// daily task depends on the place alone and is met even by 0 units. The heavy cargo flag depends
// on the amount alone and starts at 501, so the third row sets it with the clock standing still.
TEST(PortTrade, SaleMovesTheMarketClockOnlyAwayFromThePurchase) {
    struct Case {
        int32_t v;
        bool elsewhere;
        uint32_t counterBefore, counterAfter;
        // `newPeriod` reports that this sale carried the clock over a period boundary. Going from
        // 3998 to 4001 or from 3000 to 4503 does so, while 100 to 1600 does not. The saturating
        // row moves the counter by a single step and opens no period.
        bool newPeriod, heavy, daily;
    } cases[] = {
        {500, true, 100, 1600, false, false, true},
        {501, true, 3000, 4503, true, true, true},
        {501, false, 3999, 3999, false, true, false},
        {0, true, 3999, 3999, false, false, true},
        {1, true, 3998, 4001, true, false, true},
        {1, true, 0xFFFFFFFEu, 0xFFFFFFFFu, false, false, true},   // saturates, no wrap
    };
    for (const auto& c : cases) {
        CargoData hold;
        hold.balance = 0;
        // 600 units cover the largest sale in the table, 501, so the stock aboard does not limit a
        // row.
        hold.AddCargoByName("Water", 600);
        ProgressData progress;
        ExtraData extra;
        extra.marketCounter = c.counterBefore;
        auto out = BuySellScreen::Sell(hold, progress, extra, portLine(GoodsType::Water, 10, 1.25), c.v, c.elsewhere);
        EXPECT_EQ(extra.marketCounter, c.counterAfter) << c.v;
        EXPECT_EQ(out.newPeriod, c.newPeriod) << c.counterBefore;
        EXPECT_EQ(out.heavyCargo, c.heavy);
        EXPECT_EQ(out.dailyTask, c.daily);
        EXPECT_EQ(hold.balance, static_cast<uint32_t>(10 * c.v));
        // The trade progress grows by the profit and not by the takings. At a coefficient of 1.25
        // a quarter of the price is gain: 500 units at 10 bring 5000 credits but 1250 progress.
        // This holds for the sale at the place of purchase too.
        EXPECT_DOUBLE_EQ(progress.tradeProgress, 10.0 * c.v * 0.25);
    }
}

// The balance starts 255 credits below the largest 32-bit value and the sale is worth 10 x 1000 =
// 10000. The sum has to stop at the top; plain unsigned addition would wrap and leave the player
// with under 10000 credits. The goods leave the hold in full even though part of the payment is
// lost.
TEST(PortTrade, SaleCreditsSaturateAtTheTop) {
    CargoData hold;
    hold.balance = 0xFFFFFF00u;
    hold.AddCargoByName("Gold", 10);
    ProgressData progress;
    ExtraData extra;
    BuySellScreen::Sell(hold, progress, extra, portLine(GoodsType::Gold, 1000, 1.1), 10, false);
    EXPECT_EQ(hold.balance, 0xFFFFFFFFu);
    EXPECT_EQ(hold.GetCargoTypeCountByName("Gold"), 0);
}

// Goods of a TransferGoods mission are already in the player's hold and belong to the client, so
// they count as reserved. The 7 units of Water on the FindGoods card do not: the result for Water
// is 20, not 27. Goods that no card names give 0.
TEST(PortTrade, DeliveriesReserveTheirGoods) {
    auto a = portCard(MissionType::TransferGoods, 100);
    a->TargetGoods = GoodsType::Water;
    a->TargetGoodsCount = 20;
    auto b = portCard(MissionType::FindGoods, 100);
    b->TargetGoods = GoodsType::Water;
    b->TargetGoodsCount = 7;
    auto c = portCard(MissionType::TransferGoods, 100);
    c->TargetGoods = GoodsType::Gold;
    c->TargetGoodsCount = 5;
    // The list has the element type ReservedUnits takes, pointers to the general base, so the
    // function has to recognise the mission cards among them itself.
    const std::vector<std::shared_ptr<engine::IExternalizable>> missions{a, b, c};
    EXPECT_EQ(BuySellScreen::ReservedUnits(missions, GoodsType::Water), 20);
    EXPECT_EQ(BuySellScreen::ReservedUnits(missions, GoodsType::Gold), 5);
    EXPECT_EQ(BuySellScreen::ReservedUnits(missions, GoodsType::Grain), 0);
}

// ---------------------------------------------------------------- missions

TEST(PortMissions, PayoutTakesTheEscortShare) {
    // For an ordinary mission the escort's share comes off first and the rest is cut to whole
    // credits: 10000 x (1 - 0.9) is 999.99... in doubles and pays 999. For MoneyHelp the share
    // plays no part and the result is negative whichever sign the reward carries, because the
    // player is the one who pays.
    struct Case {
        const MissionType* type;
        int32_t reward;
        double share;
        int32_t paid;
    } cases[] = {
        {&MissionType::PirateHunt, 10000, 0.25, 7500},
        {&MissionType::PirateHunt, 10000, 0.9, 999},   // just below 1000 in doubles
        {&MissionType::MoneyHelp, 5000, 0.5, -5000},
        {&MissionType::MoneyHelp, -5000, 0, -5000},
        {&MissionType::Courier, 0, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(MissionsScreen::Payout(*portCard(*c.type, c.reward), c.share), c.paid);
}

// HandIn writes to the cargo, progress and extra parts of the save, which is why they are created
// by hand before the call. The hunt pays 10000 less a quarter, 7500, and the battle progress rises
// by that paid sum, not by the full reward. The reputation goes to the card's home station.
TEST(PortMissions, HandInPaysRaisesProgressAndTakesTheGoods) {
    Save save;
    save._cargo = std::make_shared<CargoData>();
    save._progress = std::make_shared<ProgressData>();
    save._extra = std::make_shared<ExtraData>();
    save._cargo->balance = 100;
    save._cargo->AddCargoByName("Water", 30);
    auto hunt = portCard(MissionType::PirateHunt, 10000, 3);
    EXPECT_EQ(MissionsScreen::HandIn(save, *hunt, 0.25), 7500);
    EXPECT_EQ(save._cargo->balance, 7600u);
    EXPECT_DOUBLE_EQ(save._progress->battleProgress, 7500);
    EXPECT_DOUBLE_EQ(save._progress->GetStationReputation("Alpha"), 3);

    // The hand-in uses up the goods the client asked for, 20 of the 30 aboard, and credits the
    // trade progress instead of the battle progress. Here the market clock moves by 1 for each
    // unit, unlike a sale in another place, which moves it by 3.
    auto find = portCard(MissionType::FindGoods, 2000, 1);
    find->TargetGoods = GoodsType::Water;
    find->TargetGoodsCount = 20;
    MissionsScreen::HandIn(save, *find, 0);
    EXPECT_EQ(save._cargo->GetCargoTypeCountByName("Water"), 10);
    EXPECT_DOUBLE_EQ(save._progress->tradeProgress, 2000);
    EXPECT_EQ(save._extra->marketCounter, 20u);

    // A money-help hand-in takes the credits and never wraps below zero.
    save._cargo->balance = 3000;
    // The returned figure is the full -5000 although there were only 3000 credits to take. A
    // caller therefore must not work out the new balance from the return value.
    EXPECT_EQ(MissionsScreen::HandIn(save, *portCard(MissionType::MoneyHelp, 5000), 0), -5000);
    EXPECT_EQ(save._cargo->balance, 0u);
}

// The reward limits are inclusive: 1300000 for Mining and 1000000 for TransferGoods unlock, one
// credit less does not. A pirate hunt unlocks at a reward of 10, and the highest level used here
// adds a second achievement to the first.
TEST(PortMissions, AchievementsOfAHandIn) {
    struct Case {
        const MissionType* type;
        int32_t reward;
        const ReputationLevel* level;
        // Achievements are compared by address and in order, so a changed order of unlocking fails
        // the test even if the set is the same.
        std::vector<const Achievement*> unlocked;
    } cases[] = {
        {&MissionType::PirateHunt, 10, &ReputationLevel::LowLevel, {Achievement::BountyHunter}},
        {&MissionType::PirateHunt, 10, &ReputationLevel::VeryHighLevel,
         {Achievement::BountyHunter, Achievement::ThereSafetyInNumbers}},
        {&MissionType::Courier, 10, &ReputationLevel::LowLevel, {Achievement::Courier}},
        {&MissionType::Mining, 1300000, &ReputationLevel::LowLevel, {Achievement::AnExperiencedMiner}},
        {&MissionType::Mining, 1299999, &ReputationLevel::LowLevel, {}},
        {&MissionType::TransferGoods, 1000000, &ReputationLevel::LowLevel, {Achievement::TheTransporter}},
        {&MissionType::TransferGoods, 999999, &ReputationLevel::LowLevel, {}},
    };
    for (const auto& c : cases) {
        auto card = portCard(*c.type, c.reward);
        card->Level = c.level;
        EXPECT_EQ(MissionsScreen::HandInAchievements(*card), c.unlocked) << c.reward;
    }
}

// AcceptRefusal gives its verdict as the return value and the reasons through the three
// references. Both shortage flags are worked out even if the first already refuses, as the last
// row shows, and the goods' value is filled in for refusals as well, so the message can name it.
TEST(PortMissions, AcceptanceLimits) {
    auto delivery = portCard(MissionType::TransferGoods, 100);
    delivery->TargetGoods = GoodsType::Water;
    delivery->TargetGoodsCount = 20;
    // The cast to whole credits in the table below cuts off a fraction of this value. The added 1
    // puts the balance above it in any case, so those rows test the cargo room alone.
    const double value = GoodsType::Water->_basicCost * 1000 * 20;
    struct Case {
        int32_t room;
        uint32_t balance;
        MissionsScreen::Refusal refusal;
        bool roomShort, moneyShort;
    } cases[] = {
        {20, static_cast<uint32_t>(value) + 1, MissionsScreen::Refusal::None, false, false},
        {19, static_cast<uint32_t>(value) + 1, MissionsScreen::Refusal::NotEnough, true, false},
        {20, 0, MissionsScreen::Refusal::NotEnough, false, true},
        {0, 0, MissionsScreen::Refusal::NotEnough, true, true},
    };
    for (const auto& c : cases) {
        // The flags start as false in each row, so a flag left over from the row before cannot
        // pass for a result of this one.
        bool room = false, money = false;
        double v = 0;
        EXPECT_EQ(MissionsScreen::AcceptRefusal(*delivery, {}, c.room, c.balance, room, money, v), c.refusal);
        EXPECT_EQ(room, c.roomShort);
        EXPECT_EQ(money, c.moneyShort);
        EXPECT_DOUBLE_EQ(v, value);
    }
    // Six running missions are the limit and the seventh is refused. The offer is a courier job
    // with ample room and credits, so nothing but the count can refuse it.
    MissionsScreen::Cards six(6, portCard(MissionType::Courier, 1));
    bool room = false, money = false;
    double v = 0;
    EXPECT_EQ(MissionsScreen::AcceptRefusal(*portCard(MissionType::Courier, 1), six, 99, 99, room, money, v),
              MissionsScreen::Refusal::TooMany);
    // One running Tourist mission is far below the limit of six, yet it blocks another of its
    // kind.
    MissionsScreen::Cards tourist{portCard(MissionType::Tourist, 1)};
    EXPECT_EQ(MissionsScreen::AcceptRefusal(*portCard(MissionType::Tourist, 1), tourist, 99, 99, room, money, v),
              MissionsScreen::Refusal::SecondTourist);
    // Both shortages in one message, the cargo line first.
    const std::string m = MissionsScreen::NotEnoughMessage(true, true, 20, 7000);
    EXPECT_LT(m.find("20"), m.find("7000"));
}

// Accept returns the card that was taken and changes the save as well: the goods go aboard, their
// cost leaves the balance and one mission is added. The offer without a home station gets the name
// of the place where it was taken, "Board".
TEST(PortMissions, AcceptingADeliveryHandsOverTheGoodsAndStartsTheClock) {
    Save save;
    save._cargo = std::make_shared<CargoData>();
    save._progress = std::make_shared<ProgressData>();
    save._cargo->balance = 7000;
    // The game clock holds fractions while the card holds whole units, so 123.9 becomes 123. This
    // start replaces the 5 the offer carried, as the time runs from acceptance and not from when
    // the offer was made.
    save._progress->timeSpentInGame = 123.9;
    auto offer = portCard(MissionType::TransferGoods, 100);
    offer->HomeStation.clear();
    offer->TargetGoods = GoodsType::Water;
    offer->TargetGoodsCount = 20;
    offer->TimeStart = 5;
    auto taken = MissionsScreen::Accept(save, *offer, "Board");
    EXPECT_EQ(taken->HomeStation, "Board");
    EXPECT_EQ(taken->TimeStart, 123);
    EXPECT_EQ(save._cargo->GetCargoTypeCountByName("Water"), 20);
    EXPECT_EQ(save._cargo->balance, 7000u - static_cast<uint32_t>(20 * GoodsType::Water->_basicCost));
    ASSERT_EQ(save._progress->missions.size(), 1u);
    // kNoTimeLimit is a marker kept in the same field as the start time. Accept has to leave it
    // alone; writing the current time over it would turn an open mission into a timed one.
    auto untimed = portCard(MissionType::Courier, 1);
    untimed->TimeStart = MissionCard::kNoTimeLimit;
    EXPECT_EQ(MissionsScreen::Accept(save, *untimed, "Board")->TimeStart, MissionCard::kNoTimeLimit);
}

// Gains carry a plus sign and losses their minus, with commas between thousands. The reputation
// tail begins with a space so that it can be joined to the text before it, and a whole number
// shows no decimals. The last line is the largest 32-bit balance, which has to reach the formatter
// in a wider type to stay positive.
TEST(PortMissions, ResultLines) {
    EXPECT_EQ(MissionResultScreen::CreditsLine(12500), "+12,500");
    EXPECT_EQ(MissionResultScreen::CreditsLine(1234567), "+1,234,567");
    EXPECT_EQ(MissionResultScreen::CreditsLine(-300), "-300");
    EXPECT_EQ(MissionResultScreen::ReputationTail(-2.5), " -2.5");
    EXPECT_EQ(MissionResultScreen::ReputationTail(5), " +5");
    EXPECT_EQ(PortScreen::Credits(4294967295LL), "4,294,967,295 CR");
}

// ---------------------------------------------------------------- fines and bounties

TEST(PortFines, FineIsPaidOnlyFromAGreaterBalance) {
    // The comparison is strict: a fine of 500 cannot be paid from exactly 500 credits, while 501
    // pays it and leaves 1. The rule covers a fine of 0 too, so an empty balance is refused even
    // then. A refusal takes nothing and leaves the whole fine standing; there is no part payment.
    struct Case {
        uint32_t balance;
        int32_t fine;
        bool paid;
        uint32_t after;
    } cases[] = {{500, 500, false, 500}, {501, 500, true, 1}, {1, 0, true, 1}, {0, 0, false, 0}};
    for (const auto& c : cases) {
        CargoData cargo;
        cargo.balance = c.balance;
        ProgressData progress;
        progress.AddSystemFine("Sol", c.fine);
        EXPECT_EQ(FinesBountiesPort::PayFine(cargo, progress, "Sol"), c.paid);
        EXPECT_EQ(cargo.balance, c.after);
        EXPECT_EQ(progress.GetSystemFine("Sol"), c.paid ? 0 : c.fine);
    }
}

// Bonus and share multiply: 10000 x 1.06 = 10600, and a quarter for the escort leaves 7950.
// ClaimBounties takes the bonus from the battle progress, pays out the vouchers of the named
// system, adds the paid sum to that progress and clears them, so a second claim gives 0. The 500
// owed in Vega stay.
TEST(PortFines, BountiesPayWithTheRankBonusLessTheEscortShare) {
    EXPECT_EQ(FinesBountiesPort::BountyReward(10000, 0, 0.06), 10600);
    EXPECT_EQ(FinesBountiesPort::BountyReward(10000, 0.25, 0.06), 7950);
    CargoData cargo;
    cargo.balance = 0;
    ProgressData progress;
    progress.battleProgress = 1250000;   // bonus 0.06
    progress.AddBounty("Rat", "Sol", 10000);
    progress.AddBounty("Rat2", "Vega", 500);
    EXPECT_EQ(FinesBountiesPort::ClaimBounties(cargo, progress, "Sol", 0.25), 7950);
    EXPECT_EQ(cargo.balance, 7950u);
    EXPECT_DOUBLE_EQ(progress.battleProgress, 1250000 + 7950);
    EXPECT_EQ(progress.GetSystemBounty("Sol"), 0);
    EXPECT_EQ(progress.GetSystemBounty("Vega"), 500);
    EXPECT_EQ(FinesBountiesPort::ClaimBounties(cargo, progress, "Sol", 0.25), 0);   // nothing left
}

// Vouchers worth less than a credit once the escort has its share are handed
// in for nothing; a claim past the largest credit figure pays that figure
// rather than wrapping round to nothing. Either way the vouchers are gone and
// the other systems' stay.
TEST(PortFines, EveryClaimHandsInItsVouchers) {
    EXPECT_EQ(FinesBountiesPort::BountyReward(1, 0.9, 0), 0);
    // 2100000000 fits a signed 32-bit number, but with the bonus it becomes 2226000000, which does
    // not. The result is held at 2147483647.
    EXPECT_EQ(FinesBountiesPort::BountyReward(2100000000, 0, 0.06), 2147483647);
    struct Case {
        const char* what;
        // The two large vouchers are chosen so that either one with its bonus, 1113000000, is
        // still in range and only their total passes the limit. Capping each voucher alone would
        // therefore not be enough.
        std::vector<int32_t> vouchers;
        double fleetShare;
        int32_t paid;
    } cases[] = {
        {"worth a tenth of a credit", {1}, 0.9, 0},
        {"worth more than the largest figure", {1050000000, 1050000000}, 0, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CargoData cargo;
        cargo.balance = 100;
        ProgressData progress;
        progress.battleProgress = 1250000;   // bonus 0.06
        for (int32_t v : c.vouchers) progress.AddBounty("Rat", "Sol", v);
        progress.AddBounty("Rat2", "Vega", 500);
        EXPECT_EQ(FinesBountiesPort::ClaimBounties(cargo, progress, "Sol", c.fleetShare), c.paid);
        // Paid in full, the largest claim brings the balance to 2147483747. This is above the
        // signed range but fits the unsigned balance, hence the cast before the addition.
        EXPECT_EQ(cargo.balance, 100u + static_cast<uint32_t>(c.paid));
        EXPECT_DOUBLE_EQ(progress.battleProgress, 1250000.0 + c.paid);
        EXPECT_EQ(progress.GetSystemBounty("Sol"), 0);
        EXPECT_EQ(progress.GetSystemBounty("Vega"), 500);
    }
}

// ---------------------------------------------------------------- escape pods

TEST(PortPods, PricesWithTheRankBonus) {
    // Which desk pays more depends on the kind of pod. Ordinary and rare pods bring more at the
    // rescue desk, 65000 against 35000, and the pirate kinds bring more on the black market,
    // 450000 against 150000 for the rare one. Goods that are not pods are worth 0. The bonus is
    // multiplied in before the cut to whole credits.
    struct Case {
        const GoodsType* pod;
        bool black;
        double bonus;
        int32_t price;
    } cases[] = {
        {GoodsType::EscapePodRare, false, 0.15, 402499},   // 350000 x 1.15 is just below 402500
        {GoodsType::EscapePodRare, true, 0.15, 74750},
        {GoodsType::EscapePod, false, 0, 65000},
        {GoodsType::EscapePod, true, 0, 35000},
        {GoodsType::EscapePodPirate, false, 0, 35000},
        {GoodsType::EscapePodPirate, true, 0, 70000},
        {GoodsType::EscapePodRarePirate, false, 0, 150000},
        {GoodsType::EscapePodRarePirate, true, 0, 450000},
        {GoodsType::Water, false, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RescueAndBlackMarketScreen::PodPrice(c.pod, c.black, c.bonus), c.price) << c.pod->_typeName;
}

// SellPods pays the total it is handed and does not work it out again: one and the same hold is
// sold for four different sums. Just the last row is the real black market price, 2 x 35000 +
// 450000 = 520000. Karma moves by one point, up at the rescue desk and down on the black market,
// and exactly 1000000 does not move it.
TEST(PortPods, SellingEveryPodMovesKarmaOnlyAboveAMillion) {
    struct Case {
        int32_t total;
        bool black;
        int32_t karma;
    } cases[] = {{1000000, false, 0}, {1000001, false, 1}, {1000001, true, -1}, {520000, true, 0}};
    for (const auto& c : cases) {
        CargoData cargo;
        cargo.balance = 0;
        cargo.AddCargoByName("EscapePod", 2);
        cargo.AddCargoByName("EscapePodRarePirate", 1);
        cargo.AddCargoByName("Water", 3);
        // PodList has an entry for each pod and not for each kind: two plain ones and a rare one
        // make three. The Water is left out here and must survive the sale below.
        EXPECT_EQ(RescueAndBlackMarketScreen::PodList(cargo).size(), 3u);
        ExtraData extra;
        RescueAndBlackMarketScreen::SellPods(cargo, extra, c.total, c.black);
        EXPECT_EQ(extra.karma, c.karma);
        EXPECT_EQ(cargo.balance, static_cast<uint32_t>(c.total));
        EXPECT_TRUE(RescueAndBlackMarketScreen::PodList(cargo).empty());
        EXPECT_EQ(cargo.GetCargoTypeCountByName("Water"), 3);
    }
}

// ---------------------------------------------------------------- discoveries

TEST(PortDiscoveries, ValueAndReputation) {
    EXPECT_EQ(DiscoveriesPortMenu::Profit({{"A", 1000}}, 0.02), 1020u);
    // The cut to whole credits is made for each discovery before adding: 999 x 1.18 = 1178.82
    // gives 1178 and 1 x 1.18 gives 1, together 1179. Cutting the sum once would give 1180.
    EXPECT_EQ(DiscoveriesPortMenu::Profit({{"A", 999}, {"B", 0}, {"C", 1}}, 0.18), 1178u + 1u);
    EXPECT_EQ(DiscoveriesPortMenu::Profit({{"A", 2147483647}, {"B", 2147483647}, {"C", 2147483647}}, 0),
              0xFFFFFFFFu);
    // One point is given for each full 200000 of profit and the remainder is dropped, so 450000
    // gives 2.
    struct Case {
        uint32_t profit;
        int32_t gain;
    } cases[] = {{199999, 0}, {200000, 1}, {450000, 2}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(DiscoveriesPortMenu::ReputationGain(c.profit), c.gain);
    Save save;
    save._cargo = std::make_shared<CargoData>();
    save._progress = std::make_shared<ProgressData>();
    // There is room for just 15 more credits here. The balance stops at the top, but the discovery
    // progress and the reputation still count the whole 450000.
    save._cargo->balance = 0xFFFFFFF0u;
    DiscoveriesPortMenu::Sell(save, "Alpha", 450000, 0);
    EXPECT_EQ(save._cargo->balance, 0xFFFFFFFFu);
    EXPECT_DOUBLE_EQ(save._progress->discoveryProgress, 450000);
    EXPECT_DOUBLE_EQ(save._progress->GetStationReputation("Alpha"), 2);
}

// ---------------------------------------------------------------- bar

TEST(PortBar, DrinkStrength) {
    // The columns run previous drink, drink, points, while DrinkPoints takes the drink first; -1
    // means that nothing was drunk before. Going down to a lower number is stronger: drink 0 gives
    // 15 on its own but 21 after drink 3. Going up or repeating adds nothing, so drink 3 gives 8
    // after drink 0 as it does alone.
    struct Case {
        int32_t prev, drink, points;
    } cases[] = {
        {-1, 0, 15}, {-1, 3, 8}, {3, 0, 21}, {0, 3, 8}, {2, 1, 18}, {1, 1, 15},
    };
    for (const auto& c : cases) EXPECT_EQ(BarScreen::DrinkPoints(c.drink, c.prev), c.points) << c.prev << c.drink;
}

// Drink 0 costs 30 credits, and a balance of exactly 30 is refused, as with fines. `prev` is
// passed by reference and changes even on the refusal. Alone the drink is worth 15 points, which
// would take 95 past 100, so the level is held there.
TEST(PortBar, DrinksNeedAPriceBelowTheBalanceAndDrunkennessStopsAt100) {
    CargoData cargo;
    ExtraData extra;
    int32_t prev = 3;
    cargo.balance = 30;
    EXPECT_FALSE(BarScreen::ServeDrink(cargo, extra, 0, prev));
    EXPECT_EQ(prev, 0);   // a refused drink still counts as the last one
    EXPECT_EQ(extra.drunk, 0u);
    cargo.balance = 31;
    extra.drunk = 95;
    EXPECT_TRUE(BarScreen::ServeDrink(cargo, extra, 0, prev));
    EXPECT_EQ(cargo.balance, 1u);
    EXPECT_EQ(extra.drunk, 100u);
}

TEST(PortBar, QuestFilter) {
    // The list of quests that must be finished first is emptied, so a quest can drop out only
    // through the rule its own lines set up.
    auto quest = [](uint32_t id, const std::string& station) {
        auto q = std::make_shared<QuestSettings>();
        q->ID = id;
        q->StationName = station;
        q->RequestedQuestIDCompleted.clear();
        return q;
    };
    std::vector<std::shared_ptr<QuestSettings>> list;
    list.push_back(quest(1, "Alpha"));          // 0: fixed here
    list.push_back(quest(2, "Beta"));           // 1: fixed elsewhere
    auto circle = quest(3, "Beta");             // 2: random station quest reaching here
    circle->isRandomStationQuest = true;
    // The station asked about sits at 0, 0, so the point 3, 4 is exactly 5 away. A radius of 6
    // reaches it, whatever station name the quest carries. The next quest has a radius of exactly
    // 5 and is not offered: the distance has to be less than the radius.
    circle->RandomQuestX = 3;
    circle->RandomQuestY = 4;
    circle->RandomQuestRadius = 6;
    list.push_back(circle);
    auto edge = quest(4, "");                   // 3: exactly on its radius
    edge->isRandomStationQuest = true;
    edge->RandomQuestX = 3;
    edge->RandomQuestY = 4;
    edge->RandomQuestRadius = 5;
    list.push_back(edge);
    auto space = quest(5, "Alpha");             // 4: a space quest only
    space->isRandomSpaceQuest = true;
    list.push_back(space);
    auto russian = quest(6, "Alpha");           // 5: another language
    russian->Lang = "ru";
    list.push_back(russian);
    auto own = quest(7, "Alpha");               // 6: needs the repaired own station
    own->OwnStationRequired = true;
    list.push_back(own);
    auto running = quest(8, "Alpha");           // 7: already running
    list.push_back(running);

    QuestsSave quests;
    // Quest 8 is running; 4294967295 marks the other two slots as free. Both matter, since a
    // running quest is not offered again and new ones need a slot to go into.
    quests.questsActiveID = {8, 4294967295u, 4294967295u};
    EXPECT_EQ(BarScreen::QuestOffers(list, quests, "en", "Alpha", 0, 0, false), (std::vector<int32_t>{0, 2}));
    // The results are positions in `list`, not quest IDs, so 6 stands for the quest with ID 7. The
    // last argument says whether the player's own station is repaired, and it is the one thing
    // that differs from the call before.
    EXPECT_EQ(BarScreen::QuestOffers(list, quests, "en", "Alpha", 0, 0, true), (std::vector<int32_t>{0, 2, 6}));
    // With the three slots taken the bar offers nothing at all, even quests that pass the other
    // rules, and FreeQuestSlot reports -1.
    quests.questsActiveID = {8, 9, 10};
    EXPECT_TRUE(BarScreen::QuestOffers(list, quests, "en", "Alpha", 0, 0, true).empty());
    EXPECT_EQ(BarScreen::FreeQuestSlot(quests), -1);

    std::vector<BarRumor> rumours(3);
    rumours[0].Lang = "ru";
    rumours[1].Lang = "en";
    rumours[2].Lang = "en";
    EXPECT_EQ(BarScreen::RumourCandidates(rumours, "en"), (std::vector<int32_t>{1, 2}));
}

// GoogleTest runs SetUpTestSuite once, before the first test of this fixture. Tests that use ship
// types belong under TEST_F with this class; a plain TEST would depend on some other test having
// called Init earlier.
class PortWithShips : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ShipType::Init(); }
};

TEST_F(PortWithShips, MercenariesDependOnlyOnTheSeedAndWhoIsFlying) {
    auto names = [](const std::vector<std::shared_ptr<Fleet>>& f) {
        std::vector<std::string> out;
        for (const auto& p : f) out.push_back(p->Name);
        return out;
    };
    const auto first = names(BarScreen::MercenaryOffers(777, 400, {}));
    // This has to stop the test on failure, because first[1] and first[2] are read below.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(names(BarScreen::MercenaryOffers(777, 400, {})), first);
    // The second pilot flies already: his row goes, the third stays the same.
    EXPECT_EQ(names(BarScreen::MercenaryOffers(777, 400, {first[1]})),
              (std::vector<std::string>{first[0], first[2]}));
    EXPECT_NE(names(BarScreen::MercenaryOffers(777, 600, {})), first);
}

// ---------------------------------------------------------------- own station

TEST(PortOwnStation, WarpChecks) {
    OwnStationData station;
    station._systemName = "Home";
    const double limit = station.SS_warpJumpDistance();
    // The missing repair is reported before anything else is looked at: the same distance and
    // target give Go once the station is whole.
    EXPECT_EQ(OwnStationScreen::CheckWarp(station, limit, "Far", false), OwnStationScreen::WarpCheck::NotRepaired);
    // Repair needs a hold it can change. The lambda builds one on the spot and returns its
    // address, which stays valid because the object is static. 1000 units of each of the five ores
    // are more than the station owes.
    station.Repair(*[] {
        static CargoData rich;
        for (const char* ore : {"Bouxite", "Coltan", "Bromellite", "Uraninite", "Lepidolite"})
            rich.AddCargoByName(ore, 1000);
        return &rich;
    }());
    // Without a finished repair the rows below would all answer NotRepaired, so the test stops
    // here if it failed.
    ASSERT_TRUE(station.isRepaired());
    // The jump limit is inclusive: a distance equal to it is allowed and 0.01 more is not. A
    // distance of 0 is read as no target chosen. The station's own system and a system that is
    // taken get their own answers although both are within reach.
    struct Case {
        double d;
        std::string target;
        bool taken;
        OwnStationScreen::WarpCheck check;
    } cases[] = {
        {limit, "Far", false, OwnStationScreen::WarpCheck::Go},
        {limit + 0.01, "Far", false, OwnStationScreen::WarpCheck::TooFar},
        {0, "Far", false, OwnStationScreen::WarpCheck::NoTarget},
        {3, "Home", false, OwnStationScreen::WarpCheck::AlreadyThere},
        {3, "Busy", true, OwnStationScreen::WarpCheck::Occupied},
    };
    for (const auto& c : cases) EXPECT_EQ(OwnStationScreen::CheckWarp(station, c.d, c.target, c.taken), c.check);
    OwnStationScreen::MoveStation(station, "Far", 10, 20);
    EXPECT_EQ(station._systemName, "Far");
    EXPECT_FALSE(station.isRepaired());   // the jump damages the station
}

// A fresh station owes 200 Bouxite, 180 Coltan and 50 Lepidolite. Repair takes the smaller of what
// is owed and what is aboard, ore by ore: 250 Bouxite pay the 200 and leave 50. The station counts
// as repaired once no debt is left, so several visits can finish the work.
TEST(PortOwnStation, RepairPaysWhatTheHoldHoldsOfEachOwedOre) {
    struct Case {
        int32_t bauxite, coltan, others;       // units aboard (others: each of the last three ores)
        uint32_t owedBauxite, owedColtan;      // owed after the repair
        int32_t keptBauxite, keptOthers;       // left aboard
        bool repaired;
    } cases[] = {
        {0, 0, 0, 200, 180, 0, 0, false},          // nothing aboard: nothing paid
        {50, 0, 0, 150, 180, 0, 0, false},         // a part of one ore
        {250, 180, 0, 0, 0, 50, 0, false},         // more than owed stays aboard; the rest still owed
        {200, 180, 60, 0, 0, 0, 10, true},         // every debt met: repaired
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bauxite);
        OwnStationData station;
        CargoData hold;
        hold.AddCargoByName("Bouxite", c.bauxite);
        hold.AddCargoByName("Coltan", c.coltan);
        // One figure serves for three ores. 60 units cover the largest of these debts, 50, which
        // is why 10 units of Lepidolite are left in the last row.
        for (const char* ore : {"Bromellite", "Uraninite", "Lepidolite"}) hold.AddCargoByName(ore, c.others);
        station.Repair(hold);
        EXPECT_EQ(station._repair_Bouxite, c.owedBauxite);
        EXPECT_EQ(station._repair_Coltan, c.owedColtan);
        EXPECT_EQ(hold.GetCargoTypeCountByName("Bouxite"), c.keptBauxite);
        // Lepidolite is owed 50, the most of the last three.
        EXPECT_EQ(hold.GetCargoTypeCountByName("Lepidolite"), c.keptOthers);
        EXPECT_EQ(station.isRepaired(), c.repaired);
    }
}

// The figure is cut so that the text does not promise a longer jump than there is: 4.99 shows as
// 4.9 and not as 5. A whole number loses its decimal, giving "15 ly".
TEST(PortOwnStation, NextJumpIsCutToOneDecimal) {
    struct Case {
        double ly;
        std::string shown;
    } cases[] = {{12.38, "12.3 ly"}, {4.99, "4.9 ly"}, {15, "15 ly"}, {0.3, "0.3 ly"}, {0, "0 ly"}};
    for (const auto& c : cases) EXPECT_EQ(OwnStationScreen::JumpText(c.ly), c.shown) << c.ly;
}

TEST_F(PortWithShips, GuardsRankRepairAndTakeBack) {
    // The ranks' steps 1 to 9, not their battle thresholds: a guard seasoned
    // by a few assaults has a rank to show.
    const struct {
        double exp;
        const CombatRanks* rank;
    } ranks[] = {{-1, nullptr},
                 {0, nullptr},
                 {0.99, nullptr},
                 {1, &CombatRanks::Level1},
                 {3.4, &CombatRanks::Level3},
                 {5.2, &CombatRanks::Level5},
                 {9, &CombatRanks::Level9},
                 {185000, &CombatRanks::Level9}};
    for (const auto& c : ranks) EXPECT_EQ(OwnStationScreen::GetGuardRank(c.exp), c.rank) << c.exp;

    const ShipType* type = ShipType::ION;
    EXPECT_DOUBLE_EQ(OwnStationScreen::GuardRepairCost(1, type), 0);
    EXPECT_GT(OwnStationScreen::GuardRepairCost(0.2, type), OwnStationScreen::GuardRepairCost(0.8, type));

    OwnStationData station;
    auto guard = std::make_shared<ShipData>();
    guard->Type = type->_typeName;
    // A guard is one index into three lists, which have to keep the same length and order. Despite
    // its name, _guardsDamage holds the condition: 1 is undamaged and 0.5 is half worn.
    station._guards = {guard};
    station._guardsExp = {0};
    station._guardsDamage = {0.5};
    CargoData cargo;
    const double cost = OwnStationScreen::GuardRepairCost(0.5, type);
    // The cast drops the fraction of the cost and 1 more credit is taken off, so the balance is
    // surely too small. RepairGuard still has to fill in `asked`, which lets the caller name the
    // price it refused for.
    cargo.balance = static_cast<uint32_t>(cost) - 1;
    double asked = 0;
    EXPECT_FALSE(OwnStationScreen::RepairGuard(station, cargo, 0, asked));
    EXPECT_DOUBLE_EQ(asked, cost);
    Save save;
    EXPECT_FALSE(OwnStationScreen::TakeBackGuard(station, save, 0));   // not in full condition
    // Only a condition of exactly 1 lets the guard go; 0.999 is not rounded up.
    station._guardsDamage = {0.999};
    EXPECT_FALSE(OwnStationScreen::TakeBackGuard(station, save, 0));
    // The condition goes back to 0.5 because `cost` was worked out for that value.
    station._guardsDamage = {0.5};
    // Rounding up gives the smallest whole balance that covers a cost with a fraction. It ends at
    // 0, so what remains of the last credit is not kept.
    cargo.balance = static_cast<uint32_t>(std::ceil(cost));
    EXPECT_TRUE(OwnStationScreen::RepairGuard(station, cargo, 0, asked));
    EXPECT_EQ(cargo.balance, 0u);
    EXPECT_DOUBLE_EQ(station._guardsDamage[0], 1);
    EXPECT_TRUE(OwnStationScreen::TakeBackGuard(station, save, 0));
    EXPECT_TRUE(station._guards.empty());
    ASSERT_EQ(save._ships.size(), 1u);
    // The very same ship object moves from the station to the player's fleet; a copy would fail
    // this comparison of pointers.
    EXPECT_EQ(save._ships[0], guard);
}

TEST_F(PortWithShips, GuardRowShowsTheConditionCutToAWholePercentage) {
    struct Case {
        double condition, exp;
        std::string percent;
        bool ranked;
    } cases[] = {
        {0.29, 1, "28% ", true},   // 0.29 x 100 is just below 29
        {0.456, 2.5, "45% ", true},
        {1, 185000, "100% ", true},
        {0.999, 0, "99% ", false},   // a new guard has no rank yet
        {0, -1, "0% ", false},
    };
    // The dictionary is shared by the whole program. The marker text makes a missing rank easy to
    // find in the row, and the entry is erased at the end so that it does not reach other tests.
    lang::dic["NoneGuardRank"] = "<no rank>";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        const std::string text = OwnStationScreen::GuardText(c.condition, c.exp);
        const size_t at = text.find(c.percent);
        ASSERT_NE(at, std::string::npos) << text;
        // The figure is the whole number before the sign, not the end of a longer one.
        EXPECT_TRUE(at == 0 || !std::isdigit(static_cast<unsigned char>(text[at - 1]))) << text;
        // The marker must be absent exactly when the guard has a rank, so the comparison checks
        // both directions at once.
        EXPECT_EQ(text.find("<no rank>") == std::string::npos, c.ranked) << text;
    }
    lang::dic.erase("NoneGuardRank");
}

// A storage line is one index across four parallel lists, so removing a line must shorten them
// together or the flags would slide onto other goods. TakeCargo moves the smaller of the room and
// the stock: asking for 99 of 5 units gives 5 and removes the emptied line.
TEST(PortOwnStation, StorageTakeDiscardAndTradeEstimate) {
    OwnStationData station;
    station.cargoType = {"Water", "Gold"};
    station.cargoCount = {30, 5};
    station.cargoForSell = {1, 0};
    station.cargoInfoReserved = {0, 0};
    CargoData hold;
    EXPECT_EQ(OwnStationScreen::TakeCargo(station, hold, 0, 0), 0);   // a full hold moves nothing
    EXPECT_EQ(OwnStationScreen::TakeCargo(station, hold, 10, 0), 10);
    EXPECT_EQ(station.cargoCount[0], 20u);
    EXPECT_EQ(OwnStationScreen::TakeCargo(station, hold, 99, 1), 5);  // the last units take the line away
    EXPECT_EQ(station.cargoType, (std::vector<std::string>{"Water"}));
    OwnStationScreen::DiscardCargo(station, 0);
    EXPECT_TRUE(station.cargoType.empty());
    EXPECT_TRUE(station.cargoForSell.empty());
    EXPECT_EQ(OwnStationScreen::TradeEstimate({}, 5, 30), 0);
    TradeRouteInfo r;
    r.CargoType = GoodsType::Water;
    // A demand above 1 is a price above the basic one, so the route promises a profit. Without a
    // route the estimate is 0.
    r.demand = 1.2;
    EXPECT_GT(OwnStationScreen::TradeEstimate({r}, 0, 30), 0);
    EXPECT_EQ(OwnStationScreen::TraderPrice(GoodsType::Water, 0),
              static_cast<int32_t>(GoodsType::Water->_basicCost * 1000));
}

} // namespace
