// Rows of the port pages where the player reads and taps them: the mission
// board's cards level in their two columns whatever their texts, the bar's
// pilots where they were while the talk above them changes, the trade button
// idle while no unit is chosen, the own station's sales with their credits
// and unit on one line.
#include "PortFixture.h"

#include "data/RealStar.h"
#include "engine/text/TextField.h"
#include "system/Quests/StoryMod.h"
#include "universe/Managers/OwnStationManger.h"
#include "system/chances/BarRumor.h"
#include "ui/elements/MercenaryPlanel.h"
#include "ui/elements/QuestItemPlnel.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"

using namespace engine;
using namespace port_test;

namespace {

double globalTop(DisplayObject* o) {
    return o->localToGlobal(Point(0, 0)).y;
}

// Offers of unequal height (a long station name wraps its card's lines) stand
// in rows: each card is as tall as the other of its row and level with it,
// and the next row starts under the taller one, in both sections of the board.
TEST_F(PortPages, BoardCardsOfUnequalHeightStandInLevelRows) {
    auto far = std::make_shared<RealStar>();
    far->Name = "Alpha";
    std::vector<std::shared_ptr<MissionCard>> offers;
    for (int i = 0; i < 6; ++i) {
        auto offer = courierOffer(1000 + i);
        offer->TargetSystem = far;
        offer->Distance = 4;
        const std::string name = i % 2 == 0 ? "The Very Long Named Orbital Refinery Of The Outer Belt Colonies" : "Yard";
        offer->TargetStation = std::make_shared<StationDBItem>(name, "Alpha", &StationType::OrbitalDark, "", 0);
        offers.push_back(offer);
    }
    // One accepted mission of this station on each side too.
    for (int i = 0; i < 2; ++i) {
        auto taken = offers[static_cast<size_t>(i)]->Clone();
        taken->Reward = 5000 + i;
        taken->TimeStart = 0;
        Save::current->_progress->missions.push_back(taken);
    }
    auto* board = alphaBoard();
    ASSERT_NE(board, nullptr);
    Bus::get().dispatchEventWith(Events::SET_MISSIONS, true, MissionsScreen::Cards(offers.begin() + 2, offers.end()));
    settle();
    ASSERT_TRUE(PortScreen::Landscape());
    ASSERT_EQ(board->cardsActive.size(), 2u);
    ASSERT_EQ(board->cardsNew.size(), 4u);
    for (const auto* cards : {&board->cardsActive, &board->cardsNew}) {
        SCOPED_TRACE(cards == &board->cardsActive ? "accepted" : "offered");
        for (size_t row = 0; row * 2 < cards->size(); ++row) {
            MissionCardPanel* left = (*cards)[row * 2];
            MissionCardPanel* right = (*cards)[row * 2 + 1];
            EXPECT_DOUBLE_EQ(globalTop(left), globalTop(right)) << "row " << row;
            EXPECT_DOUBLE_EQ(left->height(), right->height()) << "row " << row;
            EXPECT_LT(left->localToGlobal(Point(0, 0)).x, right->localToGlobal(Point(0, 0)).x);
            if (row > 0)
                EXPECT_GE(globalTop(left), globalTop((*cards)[row * 2 - 2]) + (*cards)[row * 2 - 2]->height());
        }
    }
    // The long name wraps where the short one does not.
    for (const auto* cards : {&board->cardsActive, &board->cardsNew})
        EXPECT_GT((*cards)[0]->DestinationHeader->height(), (*cards)[1]->DestinationHeader->height());
}

// The bartender's talk grows after a drink (a rumour several times as long as
// the opening line): the pilot rows under it stay where they stood, so a tap
// aimed at a pilot reaches that pilot.
TEST_F(PortPages, BarPilotsStayWhereTheyStandWhileTheTalkGrows) {
    BarRumor tale;
    tale.Lang = StoryMod::PlayerLang();
    tale.text = "A freighter captain swore she saw a station drifting without lights past the last beacon "
                "of the old lanes, its docking arms open, its name burned off the hull, and a signal on a "
                "channel nobody has used since the first colonies. Nobody has found it since, though many "
                "have looked, and a few of them never came back to say what they saw out there.";
    StoryMod::Rumors = {tale};
    open(MarketMenu::SCREEN_BAR_ID);
    auto* bar = page<BarScreen>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->panels.size(), 3u);
    std::vector<double> tops;
    for (MercenaryPlanel* row : bar->panels) tops.push_back(globalTop(row));
    const double opening = bar->QuestPanel->Text->height();
    for (int drink = 0; drink < 3; ++drink) {
        SCOPED_TRACE(drink);
        bar->DrinkButton_triggeredHandler(3);
        settle();
        ASSERT_EQ(bar->QuestPanel->Text->text(), tale.text);
        EXPECT_GT(bar->QuestPanel->Text->height(), opening * 2) << "the tale is longer than the opening line";
        for (size_t i = 0; i < bar->panels.size(); ++i) EXPECT_DOUBLE_EQ(globalTop(bar->panels[i]), tops[i]) << i;
        // Under the talk, not over it.
        EXPECT_GE(tops[0], globalTop(bar->QuestPanel) + bar->QuestPanel->height());
    }
    StoryMod::Rumors.clear();
}

// Buy and Sell look idle while the quantity is 0 (a trade of nothing) and
// light up with the first unit chosen on the stepper's buttons, on either tab.
TEST_F(PortPages, TheTradeButtonLooksIdleAtQuantityZero) {
    auto ship = playerIon();
    Save::current->_cargo->AddCargoByName("Water", 1);
    auto* trade = tradePageOfFirstLine();
    ASSERT_NE(trade, nullptr);
    ASSERT_NE(trade->ApplyButton, nullptr);
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        trade->onTabChange(mode);
        settle();
        ASSERT_EQ(trade->SellBuyStepper->value(), 0);
        EXPECT_DOUBLE_EQ(trade->ApplyButton->alpha(), 0.3);
        trade->SellBuyStepper->incrementButton()->dispatchEventWith(EventType::TRIGGERED);
        frame();
        ASSERT_EQ(trade->SellBuyStepper->value(), 1);
        EXPECT_DOUBLE_EQ(trade->ApplyButton->alpha(), 1.0);
        trade->SellBuyStepper->decrementButton()->dispatchEventWith(EventType::TRIGGERED);
        frame();
        ASSERT_EQ(trade->SellBuyStepper->value(), 0);
        EXPECT_DOUBLE_EQ(trade->ApplyButton->alpha(), 0.3);
    }
}

// The own station names its traders' sales at the page's width: however the
// line wraps (long goods and station names), the credits' "CR" never stands
// on a line of its own, away from its figure.
TEST_F(PortPages, OwnStationSalesKeepTheirCreditsWithTheirUnit) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    Universe::resetStatics();
    auto hooks = std::make_shared<WorldHooks>();
    hooks->makeRender = [] { return std::shared_ptr<Render>(); };
    auto world = std::make_shared<Universe>(hooks);
    ASSERT_NE(world->ownStationManager, nullptr);
    const struct {
        const GoodsType* goods;
        uint32_t units, credits;
        const char* station;
        const char* system;
    } sales[] = {
        {GoodsType::Water, 72, 5112, "Mark-01 Outpost", "LP 104-2"},
        {GoodsType::FruitsAndVegetables, 120, 18520, "Dogstar Exchange", "Alpha Centauri"},
        {GoodsType::FruitsAndVegetables, 7, 18520, "Tetra Survey Post", "Alpha Centauri"},
    };
    for (const auto& sale : sales)
        world->ownStationManager->sales.push_back({sale.goods, sale.units, sale.credits, sale.station, sale.system});
    open(MarketMenu::SCREEN_OWNSTATION_ID);
    auto* own = page<OwnStationScreen>();
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->saleLabels.size(), 3u);
    for (Label* label : own->saleLabels) {
        const std::string text = label->text();
        SCOPED_TRACE(text);
        const size_t unit = text.find(" CR");
        ASSERT_NE(unit, std::string::npos);
        TextField* field = label->textRenderer();
        ASSERT_NE(field, nullptr);
        const double width = field->boxWidth();
        const auto high = [&](const std::string& t) { return TextField::measureBox(t, label->fontStyles(), width).second; };
        ASSERT_GT(high(text), high("+1 CR")) << "the line wraps at this width";
        EXPECT_DOUBLE_EQ(high(text.substr(0, unit + 3)), high(text.substr(0, unit)));
    }
    world.reset();
    Universe::resetStatics();
}

} // namespace
