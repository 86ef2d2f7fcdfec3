// The port pages in their host: the station menu as the way in, the market
// list and trading, leaving the port, the mission board's offers and hand-in,
// and every page built, shown and taken down again.
#include "PortFixture.h"

using namespace engine;
using namespace port_test;

namespace {

TEST_F(PortPages, MarketBuyAndLeaveThroughTheStationMenu) {
    auto ship = playerIon();
    ASSERT_GE(PortScreen::FullCargo(), 2);
    EXPECT_EQ(nav()->activeScreenID(), MarketMenu::SCREEN_STATION_ID);
    EXPECT_NE(dynamic_cast<StationMenu*>(nav()->activeScreen()), nullptr) << typeid(*nav()->activeScreen()).name();
    open(MarketMenu::SCREEN_MARKET_SHOP_ID);
    auto* market = page<MarketScreen>();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(market->GridRows.empty());   // no lines yet: an empty page
    Bus::get().dispatchEventWith(Events::SET_MARKET, true, portLines());
    frame();
    ASSERT_EQ(market->GridRows.size(), 3u);
    EXPECT_EQ(market->Headers.size(), 2u);   // food (water, grain), then metals (gold)
    market->onItemSelected(0);
    settle();
    auto* trade = page<BuySellScreen>();
    ASSERT_NE(trade, nullptr);
    ASSERT_NE(trade->SellBuyStepper, nullptr);
    // The plus button held down runs the stepper up to the free room.
    const Point plus = centreOf(trade->SellBuyStepper->incrementButton());
    touch(1, TouchPhase::Began, plus.x, plus.y);
    for (int i = 0; i < 120; ++i) {
        advance(1.0 / 60);
        frame();
    }
    touch(1, TouchPhase::Ended, plus.x, plus.y);
    EXPECT_EQ(trade->SellBuyStepper->value(), trade->SellBuyStepper->maximum());
    trade->SellBuyStepper->setValue(2);
    trade->ApplyTransaction();
    EXPECT_EQ(Save::current->_cargo->balance, 10000u - 200u);
    EXPECT_EQ(Save::current->_cargo->GetCargoTypeCountByName("Water"), 2);
    trade->backButton_triggeredHandler();
    settle();
    market = page<MarketScreen>();
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(MarketScreen::marketData->front().cargo, 2);   // the hold is read again
    market->backButton_triggeredHandler();
    settle();
    EXPECT_EQ(nav()->activeScreenID(), MarketMenu::SCREEN_STATION_ID);
    EXPECT_FALSE(host_->visible());
}

// Goods the station only buys (gold here, above its usual price): the buy tab
// holds the quantity at nothing under its usual Buy button; the sell tab sells.
TEST_F(PortPages, GoodsTheStationOnlyBuysCannotBeBoughtHere) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    auto ship = playerIon();
    ASSERT_GE(PortScreen::FullCargo(), 2);
    Save::current->_cargo->AddCargoByName("Gold", 1);
    auto* market = marketWithPortLines();
    ASSERT_NE(market, nullptr);
    struct Case {
        int line;
        int32_t mode;
        const char* label;
        double maximum;
    } cases[] = {{2, 0, "Buy", 0}, {2, 1, "Sell", 1}, {0, 0, "Buy", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " mode " + std::to_string(c.mode));
        market = page<MarketScreen>();
        ASSERT_NE(market, nullptr);
        market->onItemSelected(c.line);
        settle();
        auto* trade = page<BuySellScreen>();
        ASSERT_NE(trade, nullptr);
        ASSERT_NE(trade->TabControl, nullptr);
        trade->TabControl->setSelectedIndex(c.mode);
        frame();
        EXPECT_EQ(trade->Mode, c.mode);
        EXPECT_EQ(trade->ApplyButton->label(), c.label);
        if (c.maximum >= 0) EXPECT_EQ(trade->SellBuyStepper->maximum(), c.maximum);
        else EXPECT_GT(trade->SellBuyStepper->maximum(), 0);
        trade->backButton_triggeredHandler();
        settle();
    }
}

// The trade button is taken at any quantity: a sale of none where the player
// did not last buy still tells the daily tasks of it, with a count of 0; a
// purchase of none changes nothing, not even the station of the last purchase.
TEST_F(PortPages, ApplyAtQuantityZeroTellsTheDailyTaskOfASaleOfNone) {
    auto ship = playerIon();
    host_->handOver.buySellStation = "Beta";
    BuySellScreen::prevStationName = "Alpha";
    std::vector<uint32_t> told;
    Bus::get().addEventListener(Events::DAILY_TASK_EVENT, this, [&](Event& e) {
        if (const auto* d = e.dataAs<std::shared_ptr<DailyEvent>>(); d && *d) told.push_back((*d)->count);
    });
    auto* trade = tradePageOfFirstLine();
    ASSERT_NE(trade, nullptr);
    ASSERT_NE(trade->ApplyButton, nullptr);
    // Buying none.
    EXPECT_TRUE(trade->ApplyButton->isEnabled());
    tap(centreOf(trade->ApplyButton).x, centreOf(trade->ApplyButton).y);
    EXPECT_EQ(Save::current->_cargo->balance, 10000u);
    EXPECT_EQ(BuySellScreen::prevStationName, "Alpha");
    EXPECT_TRUE(told.empty());
    // Selling none somewhere else than the last purchase.
    trade->onTabChange(1);
    settle();
    ASSERT_EQ(trade->SellBuyStepper->value(), 0);
    EXPECT_TRUE(trade->ApplyButton->isEnabled());
    tap(centreOf(trade->ApplyButton).x, centreOf(trade->ApplyButton).y);
    EXPECT_EQ(told, (std::vector<uint32_t>{0u}));
    EXPECT_EQ(Save::current->_cargo->balance, 10000u);
    EXPECT_EQ(Save::current->_cargo->GetCargoTypeCountByName("Water"), 0);
    Bus::get().removeEventListener(Events::DAILY_TASK_EVENT, this);
}

TEST_F(PortPages, BoardListsOffersAndHandsInWithNoOffers) {
    auto offer = courierOffer(1000);
    MissionsScreen* board = alphaBoardOffering(offer);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->cardsNew.size(), 1u);
    EXPECT_TRUE(board->cardsActive.empty());
    // An accepted, completed mission of this station is handed in even with
    // no offers, and the galaxy map is told.
    auto done = offer->Clone();
    done->Complete = true;
    done->Reward = 2000;
    Save::current->_progress->missions.push_back(done);
    board->onSetMissions({});
    ASSERT_EQ(board->cardsActive.size(), 1u);
    int mapMarks = 0;
    Bus::get().addEventListener(Events::MARKET_MAP_FILTER_CHANGE, this, [&](Event&) { ++mapMarks; });
    board->onMissionSelect(0, true, false);
    EXPECT_EQ(Save::current->_cargo->balance, 12000u);
    EXPECT_TRUE(Save::current->_progress->missions.empty());
    EXPECT_EQ(mapMarks, 1) << "the galaxy map is told the mission is gone";
    Bus::get().removeListenersOf(this);
    EXPECT_DOUBLE_EQ(Save::current->_progress->GetStationReputation("Alpha"), 2);
    EXPECT_EQ(board->selectedMission, -1);
}

// A mission pays its reward less the escorts' share (a donation is paid by
// the player, in full). The board names the share in the question before
// the mission is taken on, and what the escorts took in the note of the
// pay-out, exactly where a share is taken: with escorts, on a mission that
// pays; never without escorts, never on a donation.
TEST_F(PortPages, BoardNamesTheEscortsShareOnlyWhereOneIsTaken) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    struct Case {
        const char* what;
        int escorts;
        const MissionType* type;
        bool shareNamed;
    };
    const Case cases[] = {
        {"a courier run with two escorts", 2, &MissionType::Courier, true},
        {"a courier run flown alone", 0, &MissionType::Courier, false},
        {"a donation with two escorts", 2, &MissionType::MoneyHelp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::hireEscorts(c.escorts);
        const double share = FleetManager::GetFleetReward();
        ASSERT_EQ(share > 0, c.escorts > 0);
        Save::current->_cargo->balance = 10000;
        Save::current->_progress->missions.clear();
        auto offer = courierOffer(c.type == &MissionType::MoneyHelp ? 4000 : 10000);
        offer->Type = c.type;
        MissionsScreen* board = alphaBoardOffering(offer);
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->cardsNew.size(), 1u);
        board->onMissionSelect(0, false, false);
        Alert* question = nullptr;
        for (int i = stage().numChildren() - 1; i >= 0 && !question; --i)
            question = dynamic_cast<Alert*>(stage().getChildAt(i));
        ASSERT_NE(question, nullptr);
        const std::string asked = question->messageLabel()->text();
        EXPECT_EQ(asked.rfind("Accept this mission?", 0), 0u) << asked;
        const std::string percent = std::to_string(static_cast<int>(std::floor(share * 100))) + "%";
        EXPECT_EQ(asked.find("escorts take this share of the reward: " + percent) != std::string::npos, c.shareNamed)
            << asked;
        EXPECT_EQ(asked.find("escort") != std::string::npos, c.shareNamed) << asked;
        question->dispatchEventWith(Alert::EVENT_CLOSE, false, std::string("<MissionAcceptNo>"));
        PopUpManager::removeAllPopUps(true);

        auto done = offer->Clone();
        done->Complete = true;
        Save::current->_progress->missions = {done};
        board->onSetMissions({});
        ASSERT_EQ(board->cardsActive.size(), 1u);
        board->onMissionSelect(0, true, false);
        const int32_t paid = MissionsScreen::Payout(*done, share);
        EXPECT_EQ(static_cast<int64_t>(Save::current->_cargo->balance), 10000 + static_cast<int64_t>(paid));
        auto note = std::dynamic_pointer_cast<MissionRewardGroup>(host_->handOver.resultShown.lock());
        ASSERT_NE(note, nullptr);
        ASSERT_NE(note->HeaderLabel, nullptr);
        const std::string noted = note->HeaderLabel->text();
        EXPECT_EQ(noted.rfind("Mission completed", 0), 0u) << noted;
        const std::string took = StringSupport::PriceAddDots(done->Reward - paid, " CR");
        EXPECT_EQ(noted.find("Your escorts took: " + took) != std::string::npos, c.shareNamed) << noted;
        EXPECT_EQ(noted.find("escort") != std::string::npos, c.shareNamed) << noted;
        PopUpManager::removeAllPopUps(true);
        host_->handOver.resultShown.reset();
        nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_STATION_ID);
        settle();
    }
    FleetManager::fleet.clear();
}

// An accepted mission's card tapped on its board: an expired one fails (the
// reputation it promised is lost), even when its goal is met at the board; a
// finished one is handed in; one still running asks first and is abandoned
// on Decline (that reputation lost too); a story mission waits silently; an
// untimed one never expires.
TEST_F(PortPages, AcceptedCardsFailAreHandedInOrWait) {
    lang::dic["MissionStillActiveAnswerDecline"] = "<decline>";
    auto* board = alphaBoard();
    ASSERT_NE(board, nullptr);
    Save::current->_progress->timeSpentInGame = 1e7;
    struct Case {
        int32_t timeStart;
        bool complete, story, force, decline;
        bool removed, asked;
        double reputation;
        uint32_t balance;
    } cases[] = {
        {0, false, false, false, false, true, false, -2, 10000},                          // expired
        {0, true, false, false, false, true, false, 2, 11000},                            // finished
        {MissionCard::kNoTimeLimit, false, false, true, false, true, false, 2, 11000},    // met at the board
        {0, false, false, true, false, true, false, -2, 10000},                           // too late for that
        {MissionCard::kNoTimeLimit, false, false, false, false, false, true, 0, 10000},   // untimed: asks
        {MissionCard::kNoTimeLimit, false, false, false, true, true, true, -2, 10000},    // abandoned
        {0, false, true, false, false, false, false, 0, 10000},                           // a story mission waits
    };
    Save::current->_progress->AddStationReputation("Alpha", 50);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n++);
        const std::string home = "Alpha";
        Save::current->_cargo->balance = 10000;
        const double before = Save::current->_progress->GetStationReputation(home);
        auto card = std::make_shared<MissionCard>();
        card->Type = &MissionType::Courier;
        card->Reward = 1000;
        card->Reputation = 2;
        card->HomeStation = home;
        card->Level = &ReputationLevel::LowLevel;
        card->TimeStart = c.timeStart;
        card->Complete = c.complete;
        card->Story = c.story;
        Save::current->_progress->missions = {card};
        board->onSetMissions({});
        ASSERT_EQ(board->cardsActive.size(), 1u);
        board->onMissionSelect(0, true, c.force);
        EXPECT_EQ(board->selectedMission != -1, c.asked);
        if (c.asked) {
            const std::string answer = c.decline ? "<decline>" : "<continue>";
            board->MissionStillActive_Handler(&answer);
        }
        EXPECT_EQ(Save::current->_progress->missions.empty(), c.removed);
        EXPECT_DOUBLE_EQ(Save::current->_progress->GetStationReputation(home) - before, c.reputation);
        EXPECT_EQ(Save::current->_cargo->balance, c.balance);
        EXPECT_EQ(board->selectedMission, -1);
    }
}

// A story card handed in: it leaves the save and the board's lists and has
// no other owner; the hand-in reads it to its end (the result, the story's
// reward notice) and the board closes.
TEST_F(PortPages, BoardHandsInAStoryCard) {
    auto* board = alphaBoard();
    ASSERT_NE(board, nullptr);
    std::vector<std::string> notices;
    Bus::get().addEventListener(Events::BUTTON_END_TOUCH, this, [&notices](Event& e) {
        if (const auto* s = e.dataAs<std::string>()) notices.push_back(*s);
    });
    {
        auto card = std::make_shared<MissionCard>();
        card->Type = &MissionType::FindGoods;
        card->Story = true;
        card->Reputation = 3;
        card->HomeStation = "Alpha";
        card->Level = &ReputationLevel::LowLevel;
        card->TimeStart = MissionCard::kNoTimeLimit;
        card->Complete = true;
        Save::current->_progress->missions.push_back(card);
    }
    board->onSetMissions({});
    ASSERT_EQ(board->cardsActive.size(), 1u);
    board->onMissionSelect(0, true, false);
    EXPECT_TRUE(Save::current->_progress->missions.empty());
    EXPECT_DOUBLE_EQ(Save::current->_progress->GetStationReputation("Alpha"), 3);
    EXPECT_NE(std::find(notices.begin(), notices.end(), std::string(ButtonNames::BUTTON_GET_STORY_REWARD)),
              notices.end());
    Bus::get().removeListenersOf(this);
}

TEST_F(PortPages, EveryPortPageBuildsAndGoes) {
    // Each page and its header button: the back arrow, the header's only left item.
    const std::pair<std::string, const char*> pages[] = {
        {MarketMenu::SCREEN_MARKET_SHOP_ID, "MenuReturn"}, {MarketMenu::SCREEN_MISSIONS_ID, "MenuClose"},
        {MarketMenu::SCREEN_PAYMENTS_ID, "MenuClose"},     {MarketMenu::SCREEN_DISCOVERIES_ID, "MenuClose"},
        {MarketMenu::SCREEN_BAR_ID, "MenuClose"},          {MarketMenu::SCREEN_OWNSTATION_ID, "MenuClose"}};
    for (const auto& [id, key] : pages) {
        SCOPED_TRACE(id);
        host_->setVisible(true);
        open(id);
        EXPECT_EQ(nav()->activeScreenID(), id);
        EXPECT_EQ(dynamic_cast<PlaceholderScreen*>(nav()->activeScreen()), nullptr);
        auto* page = dynamic_cast<PanelScreen*>(nav()->activeScreen());
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->header(), nullptr);
        EXPECT_TRUE(page->header()->rightItems().empty());
        ASSERT_EQ(page->header()->leftItems().size(), 1u);
        auto* button = dynamic_cast<Button*>(page->header()->leftItems().front().get());
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->hasStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON));
        EXPECT_EQ(button->label(), lang::textOr(key, key));
        // Every port page closes onto a fresh station menu and hides the port.
        nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_STATION_ID);
        settle();
        EXPECT_EQ(nav()->activeScreenID(), MarketMenu::SCREEN_STATION_ID);
    }
    EXPECT_LE(nav()->stackCount(), static_cast<int>(StackScreenNavigator::HISTORY_LIMIT));
}

// The own station's page shows the drive's range its beacon gives, written as
// the row's other values are (in capitals, "19 LY" beside "0 LY"); a beacon
// raised on the page shows its new range on the next frame, without the page
// being opened again.
TEST_F(PortPages, OwnStationShowsTheRaisedBeaconsRangeAtOnce) {
    lang::dic["StationSystemUpdYes"] = "<yes>";
    Save::current->_cargo->balance = 5000000;
    Save::current->_ownStation->_level_warpJump = 2;
    open(MarketMenu::SCREEN_OWNSTATION_ID);
    auto* own = page<OwnStationScreen>();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->JumpRangeContent, nullptr);
    EXPECT_EQ(own->JumpRangeContent->text(), "19 LY");
    OwnStationSubSystemPanel* beacon = nullptr;
    for (auto* row : own->subSystemPanels)
        if (row->subsystem == OwnStationSubSystemPanel::_Subsystem_warpJump) beacon = row;
    ASSERT_NE(beacon, nullptr);
    beacon->upgrade_alert_closeHandler("<yes>");
    ASSERT_EQ(Save::current->_ownStation->_level_warpJump, 3u);
    stage().advanceTime(1.0 / 60);   // the page's next frame
    frame();
    EXPECT_EQ(own->JumpRangeContent->text(), "23 LY");
    EXPECT_EQ(page<OwnStationScreen>(), own);
}

// The fines page writes its sums with the credits mark against the figure
// ("1,500CR").
TEST_F(PortPages, FinesPageWritesItsSumsWithTheMarkAgainstTheFigure) {
    Save::current->_cargo->balance = 3050731;
    Save::current->_progress->AddSystemFine(FinesBountiesPort::CurrentSystem(), 4000);
    open(MarketMenu::SCREEN_PAYMENTS_ID);
    auto* fines = page<FinesBountiesPort>();
    ASSERT_NE(fines, nullptr);
    ASSERT_NE(fines->FinesLabel, nullptr);
    EXPECT_EQ(fines->FinesLabel->text(), "4,000CR");
    EXPECT_EQ(fines->BountyLabel->text(), "0CR");
    EXPECT_EQ(fines->BalanceLabel->text(), "3,050,731CR");
}

// A long stay in port moves between the station menu and its pages far more
// often than the navigator keeps: its history stays bounded, and the way in
// is still the station menu.
TEST_F(PortPages, ALongStayKeepsTheNavigatorsHistoryBounded) {
    const int visits = 3 * static_cast<int>(StackScreenNavigator::HISTORY_LIMIT);
    for (int i = 0; i < visits; ++i) {
        open(i % 2 ? MarketMenu::SCREEN_MARKET_SHOP_ID : MarketMenu::SCREEN_PAYMENTS_ID);
        ASSERT_NE(nav()->activeScreen(), nullptr) << i;
        nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_STATION_ID);
        settle();
        ASSERT_LE(nav()->stackCount(), static_cast<int>(StackScreenNavigator::HISTORY_LIMIT)) << i;
    }
    EXPECT_EQ(nav()->activeScreenID(), MarketMenu::SCREEN_STATION_ID);
    open(MarketMenu::SCREEN_MARKET_SHOP_ID);
    EXPECT_EQ(nav()->activeScreenID(), MarketMenu::SCREEN_MARKET_SHOP_ID);
}

// The bar's music plays with the other music turned down while the bar is
// open, and stops, giving the music its level back, however the bar goes:
// by its Close button, or taken down with the port host and its pages.
TEST_F(PortPages, TheBarsMusicStopsHoweverTheBarGoes) {
    SoundLite* sound = SoundLite::Start();
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->musicGroup, nullptr);
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way);
        sound->musicGroup->setMasterVolume(0.9);
        host_->setVisible(true);
        open(MarketMenu::SCREEN_BAR_ID);
        auto* bar = page<BarScreen>();
        ASSERT_NE(bar, nullptr);
        EXPECT_NEAR(sound->musicGroup->masterVolume(), 0.3, 1e-9);
        if (way == 0) {
            bar->backButton_triggeredHandler();
            settle();
            EXPECT_EQ(nav()->activeScreenID(), MarketMenu::SCREEN_STATION_ID);
        } else {
            stage().removeChild(host_.get(), true);
        }
        EXPECT_NEAR(sound->musicGroup->masterVolume(), 0.9, 1e-9);
    }
    SoundLite::reset();
}

// A table row of tab pictures wider than a third of its column still keeps
// its cells on one line, sharing the row's width evenly.
TEST_F(PortPages, TableRowCellsShareTheRowWhateverTheirPicture) {
    ASSERT_NE(StationMenu::_instance, nullptr);
    auto tab = Texture::fromColor(300, 40, 0xFF336699u);
    auto column = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    column->setLayout(layout);
    column->setWidth(400);
    auto row = StationMenu::_instance->CreateLayoutContent({"A", "B", "PURCHASE PRICE"}, true, tab, 1, 0xFFFFFFFF, 11);
    column->addChild(row);
    stage().addChild(column);
    FeathersControl::validateObject(column.get());
    ASSERT_EQ(row->numChildren(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* cell = row->getChildAt(i);
        EXPECT_DOUBLE_EQ(cell->y(), row->getChildAt(0)->y());
        EXPECT_NEAR(cell->width(), (400 - 4 - 6) / 3.0, 0.5);
    }
    // The column stays on the stage: the page that built the row releases its labels.
}

// A row of the service page repairs its module alone for sqrt(price) x 3 x
// wear: the hull's tripling, its own formula for a hull of no price and the
// minimums belong to the full repair only.
TEST_F(PortPages, ARepairRowChargesItsModuleAloneAtThePlainPrice) {
    auto ship = playerIon();
    Module* hull = ship->modules->at(0);   // the light hull: no price of its own
    Module* rack = ship->modules->at(12);  // a cargo rack of 1000 credits
    ASSERT_NE(hull, nullptr);
    ASSERT_NE(rack, nullptr);
    hull->integrityMax = 1;                // the page gives the hull the ship's maximum
    hull->integrity = ship->info->HullMax * 0.5;
    rack->integrity = rack->integrityMax * 0.5;
    open(MarketMenu::SCREEN_REPAIR_ID);
    auto* repair = page<RepairScreen>();
    ASSERT_NE(repair, nullptr);
    ASSERT_EQ(repair->slotsAvaibleForRepair, (std::vector<int32_t>{0, 12}));
    ASSERT_EQ(repair->repairRows.size(), 2u);
    // The full repair: int(sqrt(32000) x 0.5) x 3 = 267 for the hull, int(31.6 x 1.5) = 47 for the rack.
    EXPECT_EQ(repair->CalcTotalCost(), 267 + 47);
    repair->repairRows[1]->dispatchEventWith(EventType::TRIGGERED);
    EXPECT_EQ(Save::current->_cargo->balance, 10000u - 47u);
    EXPECT_DOUBLE_EQ(rack->integrityPercent(), 1);
    repair->repairRows[0]->dispatchEventWith(EventType::TRIGGERED);
    EXPECT_EQ(Save::current->_cargo->balance, 10000u - 47u) << "the hull's row: int(0 x 3 x 0.5) = 0";
    EXPECT_DOUBLE_EQ(hull->integrityPercent(), 1);
    EXPECT_EQ(repair->CalcTotalCost(), 0);
}

// The service page charges what its table shows: a repair of 100 CR and a tank
// whose price is 13.4 credits, shown as 13 CR, take 113 CR, not 114.
TEST_F(PortPages, RepairAndFuelTakeTheCreditsTheTableShows) {
    auto ship = playerIon();
    Module* rack = ship->modules->at(12);
    ASSERT_NE(rack, nullptr);
    rack->integrity = rack->integrityMax * 0.99;   // a worn rack: the full repair's minimum of 100
    ship->info->Fuel(ship->info->FuelMax() - 1.34);
    open(MarketMenu::SCREEN_REPAIR_ID);
    auto* repair = page<RepairScreen>();
    ASSERT_NE(repair, nullptr);
    ASSERT_NE(repair->FuelContent, nullptr);
    EXPECT_EQ(repair->RepairContent->text(), "100 CR");
    EXPECT_EQ(repair->FuelContent->text(), "13 CR");
    repair->AllButton_triggeredHandler();
    repair->FuelButton_triggeredHandler();
    EXPECT_EQ(Save::current->_cargo->balance, 10000u - 100u - 13u);
    EXPECT_DOUBLE_EQ(ship->info->Fuel(), ship->info->FuelMax());
    EXPECT_EQ(repair->FuelContent->text(), "0 CR");
}

// The drone purchase never refuses: a press buys as many as the stepper, the
// credits (100 each) and the free hold allow, none at all without a word, and
// the button stays ready whatever a press would buy.
TEST_F(PortPages, TheDroneButtonBuysWhatTheHoldAndCreditsAllow) {
    auto ship = playerIon();
    const int32_t room = ship->info->fullCargo() - Save::current->_cargo->cargoTotal();
    ASSERT_GE(room, 2);
    // Two free units of the hold.
    if (room > 2) Save::current->_cargo->AddCargoByName(GoodsType::Water->_typeName, room - 2);
    Save::current->_cargo->balance = 350;
    open(MarketMenu::SCREEN_REPAIR_ID);
    auto* repair = page<RepairScreen>();
    ASSERT_NE(repair, nullptr);
    ASSERT_NE(repair->BuyDronesBtn, nullptr);
    ASSERT_NE(repair->BuyDroneStepper, nullptr);
    ASSERT_NE(repair->BalanceContent, nullptr);
    // A press as the button takes it: only while it is enabled.
    auto press = [repair] {
        if (repair->BuyDronesBtn->isEnabled()) repair->BuyDronesBtn->dispatchEventWith(EventType::TRIGGERED);
    };
    EXPECT_TRUE(repair->BuyDronesBtn->isEnabled()) << "none asked for yet";
    const std::string balanceShown = repair->BalanceContent->text();
    // A press with none asked for buys nothing and refreshes nothing.
    press();
    EXPECT_EQ(Save::current->_cargo->balance, 350u);
    EXPECT_EQ(Save::current->_cargo->GetCargoTypeCountByName(GoodsType::Drone->_typeName), 0);
    // Five asked for, credits for three, room for two: two.
    repair->BuyDroneStepper->setMaximum(99);
    repair->BuyDroneStepper->setValue(5);
    EXPECT_TRUE(repair->BuyDronesBtn->isEnabled());
    press();
    EXPECT_EQ(Save::current->_cargo->balance, 150u);
    EXPECT_EQ(Save::current->_cargo->GetCargoTypeCountByName(GoodsType::Drone->_typeName), 2);
    EXPECT_EQ(repair->BuyDroneStepper->value(), 0);
    EXPECT_EQ(repair->BuyDroneStepper->maximum(), 0);
    EXPECT_NE(repair->BalanceContent->text(), balanceShown);
    // A full hold: the press is still taken, and buys none.
    repair->BuyDroneStepper->setMaximum(99);
    repair->BuyDroneStepper->setValue(3);
    EXPECT_TRUE(repair->BuyDronesBtn->isEnabled());
    press();
    EXPECT_EQ(Save::current->_cargo->balance, 150u);
    EXPECT_EQ(Save::current->_cargo->GetCargoTypeCountByName(GoodsType::Drone->_typeName), 2);
    EXPECT_EQ(repair->BuyDroneStepper->value(), 0);
}

// The drone button looks idle while a press would buy none, and when none can
// be bought at all a line under it says why, in the game's own words.
TEST_F(PortPages, TheDroneButtonLooksIdleAndSaysWhyNoneCanBeBought) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    auto ship = playerIon();
    const int32_t room = ship->info->fullCargo() - Save::current->_cargo->cargoTotal();
    ASSERT_GE(room, 2);
    struct Case {
        const char* what;
        int32_t freeUnits;
        uint32_t balance;
        int32_t asked;
        bool lit;
        const char* why;   // the line's key, "" for none shown
    };
    const Case cases[] = {
        {"room and credits, none asked for", 2, 350, 0, false, ""},
        {"room and credits, two asked for", 2, 350, 2, true, ""},
        {"a full hold", 0, 350, 0, false, "DronesNoRoom"},
        {"credits short of one drone", 2, 99, 0, false, "DronesNoCredits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save::current->_cargo = std::make_shared<CargoData>();
        ship->info->cargo = Save::current->_cargo;
        Save::current->_cargo->AddCargoByName(GoodsType::Water->_typeName, room - c.freeUnits);
        Save::current->_cargo->balance = c.balance;
        open(MarketMenu::SCREEN_REPAIR_ID);
        auto* repair = page<RepairScreen>();
        ASSERT_NE(repair, nullptr);
        ASSERT_NE(repair->DronesNoteLabel, nullptr);
        if (c.asked > 0) {
            repair->BuyDroneStepper->setValue(c.asked);
            settle();
        }
        EXPECT_DOUBLE_EQ(repair->BuyDronesBtn->alpha(), c.lit ? 1.0 : 0.3);
        EXPECT_EQ(repair->DronesNoteLabel->visible(), *c.why != 0);
        if (*c.why) {
            EXPECT_EQ(repair->DronesNoteLabel->text(), lang::dic[c.why]);
            EXPECT_TRUE(repair->DronesNoteLabel->stage()) << "the line is on the page";
        }
        repair->closeButton_triggeredHandler();
        settle();
    }
}

// With no ship of the player's parked at the own station, "Hire a guard"
// opens on an empty list with a line saying so; with one parked, the list
// names it and no such line shows. Opened from the page's own button.
TEST_F(PortPages, HireAGuardSaysWhenNoShipIsParkedAtTheStation) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    OwnStationData& station = *Save::current->_ownStation;
    for (auto* r : {&station._repair_Bouxite, &station._repair_Coltan, &station._repair_Uraninite,
                    &station._repair_Bromellite, &station._repair_Lepidolite, &station._repair_reserved})
        *r = 0;
    station._stationName = "Home";
    auto parked = std::make_shared<ShipData>();
    parked->Type = ShipType::ION->_typeName;
    parked->Station = "Elsewhere";
    Save::current->_ships = {parked};
    // The dialog the page's Hire button shows, found where the game puts it.
    std::function<AddGuardPanel*(DisplayObject*)> find = [&find](DisplayObject* o) -> AddGuardPanel* {
        if (auto* d = dynamic_cast<AddGuardPanel*>(o)) return d;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = 0; i < c->numChildren(); ++i)
                if (auto* d = find(c->getChildAt(i))) return d;
        return nullptr;
    };
    for (const char* at : {"Elsewhere", "Home"}) {
        SCOPED_TRACE(at);
        parked->Station = at;
        open(MarketMenu::SCREEN_OWNSTATION_ID);
        auto* own = page<OwnStationScreen>();
        ASSERT_NE(own, nullptr);
        Button* hire = nullptr;
        for (Button* b : own->buttons)
            if (b && b->label() == lang::dic["OwnStationGuardsH1"]) hire = b;
        ASSERT_NE(hire, nullptr);
        hire->dispatchEventWith(EventType::TRIGGERED);
        settle();
        AddGuardPanel* dialog = find(&stage());
        ASSERT_NE(dialog, nullptr);
        const bool none = std::string(at) != "Home";
        EXPECT_EQ(dialog->comboBoxShips->selectedItem() == nullptr, none);
        if (none) {
            ASSERT_NE(dialog->noShipsLabel, nullptr);
            EXPECT_EQ(dialog->noShipsLabel->text(), lang::dic["OwnStationGuardsNoShips"]);
            EXPECT_TRUE(dialog->noShipsLabel->stage());
            EXPECT_DOUBLE_EQ(dialog->addButton->alpha(), 0.3);
        } else {
            EXPECT_EQ(dialog->noShipsLabel, nullptr);
            EXPECT_DOUBLE_EQ(dialog->addButton->alpha(), 1.0);
        }
        engine::Event cancel(EventType::TRIGGERED);
        dialog->cancelButton_triggeredHandler(cancel);
        settle();
        own->onHeaderButton();
        settle();
    }
}

// The module sheets' integrity row, in the game's own words: the data sheet
// shows the catalogue's "100%" for a worn module too; the purchase sheet puts
// the fitted module's condition beside the new one's.
TEST_F(PortPages, ModuleSheetsNameTheirIntegrityRow) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    auto ship = playerIon();
    const std::shared_ptr<Module> rack = ship->modules->ModulesBlocks[12];
    ASSERT_NE(rack, nullptr);
    rack->integrity = rack->integrityMax * 0.5;
    // The cells that follow the row's caption.
    auto rowAfter = [](const std::vector<Label*>& labels, const std::string& caption, size_t cells) {
        std::vector<std::string> out;
        for (size_t i = 0; i < labels.size(); ++i)
            if (labels[i] && labels[i]->text() == caption) {
                for (size_t k = 1; k <= cells && i + k < labels.size(); ++k) out.push_back(labels[i + k]->text());
                break;
            }
        return out;
    };
    ModuleInfoScreen::OldModule = rack;
    ModuleInfoScreen::OldModuleUpgrade = rack->upgrade;
    auto sheet = std::make_shared<ModuleInfoScreen>();
    stage().addChild(sheet);
    FeathersControl::validateObject(sheet.get());
    EXPECT_EQ(rowAfter(sheet->labels, "INTEGRITY", 1), (std::vector<std::string>{"100%"}));
    sheet->removeFromParent(true);
    BuySellModuleScreen::NewModule = rack->Type();
    BuySellModuleScreen::OldModule = rack;
    BuySellModuleScreen::OldModuleUpgrade = rack->upgrade;
    BuySellModuleScreen::OldModuleSolid = rack->integrityPercent();
    BuySellModuleScreen::SelectedSlot = 12;
    auto purchase = std::make_shared<BuySellModuleScreen>();
    stage().addChild(purchase);
    FeathersControl::validateObject(purchase.get());
    EXPECT_EQ(rowAfter(purchase->labels, "INTEGRITY", 2), (std::vector<std::string>{"100%", "50%"}));
    purchase->removeFromParent(true);
    ModuleInfoScreen::OldModule.reset();
    BuySellModuleScreen::OldModule.reset();
    BuySellModuleScreen::NewModule = nullptr;
    BuySellModuleScreen::SelectedSlot = -1;
}

// A hangar's count stands under the catalogue's one key for both kinds, the
// vehicle bay's rover as the fighter hangar's fighters, in a row whose words
// fit either; every row of the sheet is in capitals, its unit included.
TEST_F(PortPages, HangarSheetsNameWhatTheyCarry) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    auto ship = playerIon();
    auto captions = [this](const BaseModule* entry) {
        ModuleInfoScreen::OldModule = Module::setModule(entry);
        ModuleInfoScreen::OldModuleUpgrade = ModuleInfoScreen::OldModule->upgrade;
        auto sheet = std::make_shared<ModuleInfoScreen>();
        stage().addChild(sheet);
        FeathersControl::validateObject(sheet.get());
        std::vector<std::string> out;
        for (size_t i = 0; i + 1 < sheet->labels.size(); ++i)
            if (sheet->labels[i]) out.push_back(sheet->labels[i]->text() + "|" + sheet->labels[i + 1]->text());
        sheet->removeFromParent(true);
        ModuleInfoScreen::OldModule.reset();
        return out;
    };
    auto has = [](const std::vector<std::string>& rows, const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    const auto bay = captions(VehicleHangar::VehicleHangarTwoLight);
    EXPECT_TRUE(has(bay, "CRAFT|1")) << ::testing::PrintToString(bay);
    const auto hangar = captions(FighterHangar::FighterHangarFiveD);
    EXPECT_TRUE(has(hangar, "CRAFT|1")) << ::testing::PrintToString(hangar);
    // A scoop's rate is fuel a second, in the tonnes its tank is counted in.
    const auto scoop = captions(FuelScoop::SecondE);
    EXPECT_TRUE(has(scoop, "SCOOPING RATE|0.03 T/S")) << ::testing::PrintToString(scoop);
}

// The hand-over button rebuilds the page that holds it; the finger's press
// must finish its way through the freed rows without harm.
TEST_F(PortPages, RescueHandOverByTouchRebuildsThePage) {
    Save::current->_cargo->AddCargoByName(GoodsType::EscapePod->_typeName, 1);
    open(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
    nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_RESCUE_SERVICE_ID);
    settle();
    auto* rescue = page<RescueAndBlackMarketScreen>();
    ASSERT_NE(rescue, nullptr);
    ASSERT_NE(rescue->columnLayout, nullptr);
    Button* sell = nullptr;
    std::function<void(DisplayObject*)> find = [&](DisplayObject* o) {
        if (auto* b = dynamic_cast<Button*>(o); b && !sell) sell = b;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = 0; i < c->numChildren(); ++i) find(c->getChildAt(i));
    };
    find(static_cast<DisplayObject*>(static_cast<LayoutGroup*>(rescue->columnLayout)));
    ASSERT_NE(sell, nullptr);
    const Point at = centreOf(sell);
    tap(at.x, at.y);
    settle();
    EXPECT_EQ(Save::current->_cargo->balance, 10000u + 65000u);
    EXPECT_EQ(Save::current->_cargo->GetCargoTypeCountByName(GoodsType::EscapePod->_typeName), 0);
    EXPECT_EQ(rescue->rewardTotal, 0);
}

// The docked pages' pictures come from the menu images, which the game loads
// only at the best planet detail; at the others the pages stay plain.
TEST_F(PortPages, PagesShowTheirPictureAtTheBestDetailOnly) {
    GameAtlases::AM->loadCatalogueNow(menuExtraAsset::catalogue());
    const std::string ids[] = {MarketMenu::SCREEN_MARKET_SHOP_ID, MarketMenu::SCREEN_MISSIONS_ID,
                               MarketMenu::SCREEN_PAYMENTS_ID,    MarketMenu::SCREEN_DISCOVERIES_ID,
                               MarketMenu::SCREEN_BAR_ID,         MarketMenu::SCREEN_OWNSTATION_ID};
    for (const double detail : {1.0, 0.5}) {
        GameGlobals::save_settings->_settings.graphics_planets_displ = detail;
        for (const auto& id : ids) {
            SCOPED_TRACE(id + " at detail " + std::to_string(detail));
            host_->setVisible(true);
            open(id);
            auto* port = page<PortScreen>();
            ASSERT_NE(port, nullptr);
            ASSERT_NE(port->backGroundImage, nullptr);
            EXPECT_EQ(port->backGroundImage->topImage != nullptr, detail == 1.0);
            nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_STATION_ID);
            settle();
        }
    }
    GameAtlases::AM->removeTextureAtlas("menuImages");
    GameAtlases::AM->removeTexture("menuImages");
}

} // namespace

// Every tab picture a page draws, directly or through the shared builders, and
// how many of them are the white tab left untinted (white titles on white).
struct TabCount {
    int whiteTabs = 0, untinted = 0;
};
TabCount countWhiteTabs(DisplayObject* o, const std::shared_ptr<Texture>& white) {
    TabCount n;
    if (auto* img = dynamic_cast<Image*>(o); img && img->texture() == white) {
        ++n.whiteTabs;
        if (img->color() != Tools::kWhiteTabTint) ++n.untinted;
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i) {
            const TabCount inner = countWhiteTabs(c->getChildAt(i), white);
            n.whiteTabs += inner.whiteTabs;
            n.untinted += inner.untinted;
        }
    return n;
}

TEST_F(PortPages, WhiteTabsAreTintedOnEveryPageThatDrawsThem) {
    const auto keepAtlas = GameAtlases::VECTOR_INTERFACE;
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(Bitmap(64, 64, 0xFFFFFFFF)));
    atlas->addRegion("bg_tab_bg_white", Rectangle(0, 0, 64, 16));
    atlas->addRegion("bg_tab_bg", Rectangle(0, 16, 64, 16));
    atlas->addRegion("bg_blue_small", Rectangle(0, 32, 64, 16));
    GameAtlases::VECTOR_INTERFACE = atlas;
    const auto white = Tools::FirstTexture(GameAtlases::VECTOR_INTERFACE, "bg_tab_bg_white");
    auto ship = playerIon();
    Save::current->_cargo->AddCargoByName(GoodsType::EscapePod->_typeName, 1);
    ModulesAvailableScreen::StationPurpose = &StationPurposeType::HiTech;
    // The offer for the ship's last slot, as touching that slot's row asks for it.
    ASSERT_TRUE(ship->modules && !ship->modules->ModulesRestriction.empty());
    ModulesAvailableScreen::moduleRestriction = ship->modules->ModulesRestriction.back();
    ModulesAvailableScreen::minSlotSize = 1;
    ModulesAvailableScreen::maxSlotSize = 6;
    ShipShopDetailsScreen::shipIndex = 0;
    const std::string garage = MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID;
    struct Case {
        const char* name;
        std::vector<std::string> path;   // from the station menu's page on
        bool blackMarket;
    } cases[] = {
        {"market", {MarketMenu::SCREEN_MARKET_SHOP_ID}, false},
        {"rescue service", {garage, MarketMenu::SCREEN_RESCUE_SERVICE_ID}, false},
        {"black market", {garage, MarketMenu::SCREEN_RESCUE_SERVICE_ID}, true},
        {"ship details", {garage, MarketMenu::SCREEN_SHIP_SHOP_ID, MarketMenu::SCREEN_SHIP_SHOP_OVERVIEW_ID}, false},
        {"modules shop", {garage, MarketMenu::SCREEN_MODULES_SHOP_ID}, false},
        {"modules on offer",
         {garage, MarketMenu::SCREEN_MODULES_SHOP_ID, MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RescueAndBlackMarketScreen::isBlackMarket = c.blackMarket;
        host_->setVisible(true);
        open(c.path.front());
        for (size_t i = 1; i < c.path.size(); ++i) {
            nav()->activeScreen()->dispatchEventWith(c.path[i]);
            settle();
        }
        if (c.path.front() == MarketMenu::SCREEN_MARKET_SHOP_ID) {
            Bus::get().dispatchEventWith(Events::SET_MARKET, true, portLines());
            settle();
        }
        ASSERT_EQ(nav()->activeScreenID(), c.path.back());
        const TabCount n = countWhiteTabs(nav()->activeScreen(), white);
        EXPECT_GT(n.whiteTabs, 0) << "the page draws white tabs";
        EXPECT_EQ(n.untinted, 0);
        nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_STATION_ID);
        settle();
    }
    RescueAndBlackMarketScreen::isBlackMarket = false;
    ModulesAvailableScreen::StationPurpose = nullptr;
    ModulesAvailableScreen::moduleRestriction = nullptr;
    GameAtlases::VECTOR_INTERFACE = keepAtlas;
}

// The purchase question names every figure it gives: the old ship's value,
// the new ship's price and what is left to pay with the old ship traded in;
// alike when only the sale pays for the ship and when the balance alone does.
TEST_F(PortPages, TheShipPurchaseQuestionNamesEveryFigure) {
    ASSERT_TRUE(testing_support::addEnglishTexts());
    playerIon();
    const auto& all = ShipType::Enum();
    int32_t index = -1;
    for (size_t i = 0; i < all.size() && index < 0; ++i)
        if (all[i] && !all[i]->fractionReq && all[i]->baseCost > ShipType::ION->baseCost * 3) index = static_cast<int32_t>(i);
    ASSERT_GE(index, 0);
    ShipShopDetailsScreen::shipIndex = index;
    const int64_t price = all[static_cast<size_t>(index)]->baseCost;
    const int64_t worth = DockRules::ResaleValue(ShipsManager::CalcCurrShipCost(ShipsManager::player_ship.get()));
    ASSERT_GT(worth, 0);
    const std::string garage = MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID;
    struct Case {
        const char* what;
        int64_t balance;
        const char* question;
    } cases[] = {
        {"the sale pays for the ship", price - worth, "Sell your current ship to pay for the new one?"},
        {"the balance alone pays", price, "Buy this ship?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save::current->_cargo->balance = static_cast<uint32_t>(c.balance);
        host_->setVisible(true);
        open(garage);
        for (const std::string& id : {MarketMenu::SCREEN_SHIP_SHOP_ID, MarketMenu::SCREEN_SHIP_SHOP_OVERVIEW_ID}) {
            nav()->activeScreen()->dispatchEventWith(id);
            settle();
        }
        auto* sheet = dynamic_cast<ShipShopDetailsScreen*>(nav()->activeScreen());
        ASSERT_NE(sheet, nullptr);
        sheet->onBuy();
        Alert* question = nullptr;
        for (int i = stage().numChildren() - 1; i >= 0 && !question; --i)
            question = dynamic_cast<Alert*>(stage().getChildAt(i));
        ASSERT_NE(question, nullptr);
        std::vector<std::string> lines;
        std::string rest = question->messageLabel()->text();
        for (size_t at; (at = rest.find('\n')) != std::string::npos; rest.erase(0, at + 1)) lines.push_back(rest.substr(0, at));
        lines.push_back(rest);
        const auto money = [](int64_t v) { return StringSupport::PriceAddDots(static_cast<int32_t>(v), "CR"); };
        ASSERT_EQ(lines.size(), 4u) << question->messageLabel()->text();
        EXPECT_EQ(lines[0], c.question);
        EXPECT_EQ(lines[1], "Your ship is worth: " + money(worth) + " ");
        EXPECT_EQ(lines[2], "Price: " + money(price) + " ");
        EXPECT_EQ(lines[3], "Price with your ship traded in: " + money(price - worth));
        PopUpManager::removeAllPopUps(true);
        nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_STATION_ID);
        settle();
    }
}

// The module shop reads the main story of the world in play: before step 18 the
// station's own list gives way to the step's offers of the slot's kind.
TEST_F(PortPages, TheModuleShopFollowsTheMainStoryOfTheWorldInPlay) {
    auto ship = playerIon();
    ModulesAvailableScreen::StationPurpose = &StationPurposeType::Military;
    ModulesAvailableScreen::moduleRestriction = &ModuleType::Weapon;
    ModulesAvailableScreen::minSlotSize = 1;
    ModulesAvailableScreen::maxSlotSize = 6;
    const BaseModule* weapon = nullptr;
    const BaseModule* shield = nullptr;
    for (const BaseModule* e : BaseModule::Enum()) {
        if (!weapon && e->type == &ModuleType::Weapon) weapon = e;
        if (!shield && e->type != &ModuleType::Weapon) shield = e;
    }
    ASSERT_TRUE(weapon && shield);
    // The rows of the page as the module shop opens it.
    auto offered = [&] {
        host_->setVisible(true);
        open(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
        nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_MODULES_SHOP_ID);
        settle();
        nav()->activeScreen()->dispatchEventWith(MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID);
        settle();
        std::vector<const BaseModule*> rows;
        auto* page = dynamic_cast<ModulesAvailableScreen*>(nav()->activeScreen());
        if (page)
            for (const auto& group : page->modulesPanels)
                for (const ModuleAvailablePanel* row : group) rows.push_back(row->module_);
        for (const std::string& back : {MarketMenu::SCREEN_MODULES_SHOP_ID, MarketMenu::SCREEN_STATION_ID}) {
            nav()->activeScreen()->dispatchEventWith(back);
            settle();
        }
        return rows;
    };
    EXPECT_FALSE(ModulesAvailableScreen::MainStory().running);   // no world
    const auto station = offered();
    ASSERT_FALSE(station.empty());

    Universe::resetStatics();
    auto hooks = std::make_shared<WorldHooks>();
    hooks->makeRender = [] { return std::shared_ptr<Render>(); };
    auto world = std::make_shared<Universe>(hooks);
    EXPECT_FALSE(ModulesAvailableScreen::MainStory().running);   // a world without its main story
    EXPECT_EQ(offered(), station);

    auto story = std::make_shared<StoryManager>(-1);
    world->storyManager = story;
    StoryManager::Steps steps{std::make_shared<StoryPart>(), std::make_shared<StoryPart>()};
    steps[1]->module_on_station = {shield, weapon};
    story->SetStory(steps);
    struct Case {
        int32_t step;
        bool exists;
        std::vector<const BaseModule*> rows;   // empty: the station's list cleared and nothing offered
    } cases[] = {{0, true, {}}, {1, true, {weapon}}, {2, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        story->storyQuestID = c.step;
        const GetAvailableModules::StoryState s = ModulesAvailableScreen::MainStory();
        EXPECT_TRUE(s.running);
        EXPECT_EQ(s.storyQuestID, c.step);
        EXPECT_EQ(s.stepExists, c.exists);
        EXPECT_EQ(offered(), c.rows);
    }
    story->storyQuestID = 18;   // from step 18 the station's list stands
    EXPECT_EQ(offered(), station);
    world.reset();
    Universe::resetStatics();
    ModulesAvailableScreen::StationPurpose = nullptr;
    ModulesAvailableScreen::moduleRestriction = nullptr;
}
