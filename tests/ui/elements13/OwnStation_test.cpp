// The own-station facility row (checks, price question, purchase) and the
// three own-station dialogs (cargo, guards, station type).
#include <gtest/gtest.h>

#include "RowsFixture.h"
#include "engine/Clock.h"
#include "engine/display/Stage.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Header.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Toast.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Missions/DialogText.h"
#include "system/Save/CargoData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/ShipData.h"
#include "data/ButtonNames.h"
#include "ui/elements/AddCargoPanel.h"
#include "ui/elements/AddGuardPanel.h"
#include "ui/elements/OwnStationChangeType.h"
#include "ui/elements/OwnStationSubSystemPanel.h"
#include "ui/elements/PickerEntry.h"
#include "ui/screens/OwnStationScreen.h"

using namespace rows_test;

namespace {
// The alert on top of the pop-up layer, or null.
engine::Alert* topAlert(engine::Stage& stage) {
    // Later children are drawn above earlier ones, so the search runs backwards and finds the
    // topmost alert first. Only direct children of the stage are looked at.
    for (int i = stage.numChildren() - 1; i >= 0; --i)
        if (auto* a = dynamic_cast<engine::Alert*>(stage.getChildAt(i))) return a;
    return nullptr;
}
} // namespace

// Gives every test a new save with an undamaged station named "Home". The accessors station() and
// credits() go through Save::current on each call, so they stay right when freshSave() replaces
// the save in the middle of a test. References taken from them before that call don't.
class OwnStation : public RowsFixture {
public:
    void SetUp() override {
        RowsFixture::SetUp();
        freshSave();
    }
    // Also called inside a test, where it drops the quests, levels and balance that the previous
    // case left.
    void freshSave() {
        Save::current = std::make_shared<Save>();
        // Cleared one by one because a station with repairs outstanding answers an upgrade with a
        // dialog and never reaches the price question.
        for (auto* r : {&station()._repair_Bouxite, &station()._repair_Coltan, &station()._repair_Uraninite,
                        &station()._repair_Bromellite, &station()._repair_Lepidolite, &station()._repair_reserved})
            *r = 0;
        // The guard dialog compares this name with the station stored in each ship record.
        station()._stationName = "Home";
    }
    void TearDown() override {
        // Pop-ups are held outside the fixture, so they are removed here, before the base class
        // takes down its part.
        engine::PopUpManager::removeAllPopUps(true);
        RowsFixture::TearDown();
    }
    OwnStationData& station() { return *Save::current->_ownStation; }
    CargoData& credits() { return *Save::current->_cargo; }
    // Adds a quest record that has only its number set, which is enough to open the facilities
    // that depend on a quest.
    void questReached(uint32_t id) {
        auto q = std::make_shared<QuestSaveData>();
        q->ID = id;
        Save::current->_quests->Quests.push_back(q);
    }
    // "(none)" keeps a missing alert apart from one whose message is empty. The guard test needs
    // that difference.
    std::string alertMessage() {
        auto* a = topAlert(stage());
        return a ? a->messageLabel()->text() : std::string("(none)");
    }
    // Answers the open price question with a button label.
    void answer(const std::string& label) {
        // ASSERT_NE leaves only this helper, not the calling test, so the test goes on after a
        // failure here.
        auto* a = topAlert(stage());
        ASSERT_NE(a, nullptr);
        // Closes the alert the way a button would, with the label as the event's data. The pop-ups
        // are removed afterwards, so the next search can't find a question already answered.
        a->dispatchEventWith(engine::Alert::EVENT_CLOSE, false, label);
        engine::PopUpManager::removeAllPopUps(true);
    }
};

TEST_F(OwnStation, FacilityPriceQuestionAndPurchase) {
    auto row = std::make_shared<OwnStationSubSystemPanel>(OwnStationSubSystemPanel::_Subsystem_storage);
    // Exactly the price of going from storage level 1 to 2, so the purchase below tests the
    // border.
    credits().balance = 400000;
    station()._level_storage = 1;
    // This step only works out upgradeCost and asks. The level and the balance change when the
    // question is answered with yes.
    row->processUpgradePrepare();
    EXPECT_EQ(row->upgradeCost, 400000u);
    EXPECT_NE(alertMessage().find("400,000 CR"), std::string::npos);
    answer("<StationSystemUpdNo>");
    EXPECT_EQ(station()._level_storage, 1u);
    // The answer no closed the question, so it has to be asked again before it can be accepted.
    row->processUpgradePrepare();
    answer("<StationSystemUpdYes>");
    EXPECT_EQ(station()._level_storage, 2u);
    EXPECT_EQ(credits().balance, 0u);   // a balance equal to the price buys the level
    EXPECT_EQ(row->LevelHeader->text(), "2");
    // The balance is now short: the credits alert, nothing changes.
    row->processUpgradePrepare();
    // The next level costs 600000. This alert prints the figure without grouping, while the price
    // question groups it, as in 400,000.
    EXPECT_NE(alertMessage().find("600000"), std::string::npos);
    EXPECT_EQ(station()._level_storage, 2u);
}

TEST_F(OwnStation, FacilityChecksTable) {
    // The traders cases sit on both sides of a border: at level 2 a trade experience of 1599.9 is
    // refused and 1600 is enough, while level 0 needs none. The bar and the traders also need
    // their quest, and the id 9 stands for a facility that doesn't exist.
    struct Case {
        const char* name;
        uint32_t id;
        // Receives the fixture so that a case can set quests, levels and experience on the new
        // save.
        std::function<void(OwnStation&)> prepare;
        const char* alertKeyText;   // the message shown (start of it)
        bool canBuy;
    } cases[] = {
        {"bar without quest", OwnStationSubSystemPanel::_Subsystem_bar, [](OwnStation&) {}, "", false},
        {"bar at max", OwnStationSubSystemPanel::_Subsystem_bar,
         [](OwnStation& t) { t.questReached(100041); t.station()._level_bar = 1; }, "", false},
        {"traders short of exp", OwnStationSubSystemPanel::_Subsystem_traders,
         [](OwnStation& t) { t.questReached(100040); t.station()._level_traders = 2; t.station()._tradeExp = 1599.9; }, "", false},
        {"traders exp exact", OwnStationSubSystemPanel::_Subsystem_traders,
         [](OwnStation& t) { t.questReached(100040); t.station()._level_traders = 2; t.station()._tradeExp = 1600; }, "", true},
        {"traders level 0 need none", OwnStationSubSystemPanel::_Subsystem_traders,
         [](OwnStation& t) { t.questReached(100040); }, "", true},
        {"guards max 3", OwnStationSubSystemPanel::_Subsystem_guardsControlCenter,
         [](OwnStation& t) { t.station()._level_guardsControlCenter = 3; }, "", false},
        {"unknown id", 9, [](OwnStation&) {}, "", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshSave();
        // High enough that no refusal in the table can come from a lack of credits.
        credits().balance = 100000000;
        // Runs before the row is built, so the constructor already sees the state of this case.
        c.prepare(*this);
        auto row = std::make_shared<OwnStationSubSystemPanel>(c.id);
        EXPECT_EQ(row->processUpgrade(true), c.canBuy);
        // A refusal must be explained by an alert, and an allowed upgrade must show none.
        EXPECT_EQ(topAlert(stage()) != nullptr, !c.canBuy);
        // An alert left over from this case would be taken for one of the next.
        engine::PopUpManager::removeAllPopUps(true);
    }
    // Two more points of the scale on which level 2 needs 1600: nothing at level 0 and 32000 at
    // level 5.
    EXPECT_EQ(OwnStationSubSystemPanel::TradeExpNeeded(0), 0u);
    EXPECT_EQ(OwnStationSubSystemPanel::TradeExpNeeded(5), 32000u);
}

TEST_F(OwnStation, BarPurchaseSendsNoticeAndMaxTapSendsItToo) {
    // The listener has to be in place before the row acts, as it records only what is sent from
    // then on.
    auto notices = listen(Events::BUTTON_END_TOUCH);
    questReached(100041);
    credits().balance = 1000000;
    auto row = std::make_shared<OwnStationSubSystemPanel>(OwnStationSubSystemPanel::_Subsystem_bar);
    row->processUpgradePrepare();
    // Asking the price sends no notice yet; it follows the accepted purchase.
    EXPECT_TRUE(notices->data.empty());
    answer("<StationSystemUpdYes>");
    EXPECT_EQ(station()._level_bar, 1u);
    // The balance was exactly the price of the first bar level, 1000000.
    EXPECT_EQ(credits().balance, 0u);
    ASSERT_EQ(notices->data.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(notices->data[0]), ButtonNames::BUTTON_OWNSTATION_UPGRADE_BAR);
    EXPECT_EQ(row->InfoHeader->text(), "");   // "OwnStationUpgrBarDH1" has no text here
    row->processUpgradePrepare();              // at max: the alert, then the notice again
    EXPECT_EQ(notices->data.size(), 2u);
}

TEST_F(OwnStation, DamagedStationOnlyTalks) {
    auto dialogs = listen(Events::SHOW_DIALOG);
    // A single outstanding repair is enough to count as damaged.
    station()._repair_Coltan = 5;
    auto row = std::make_shared<OwnStationSubSystemPanel>(OwnStationSubSystemPanel::_Subsystem_storage);
    row->processUpgradePrepare();
    ASSERT_EQ(dialogs->data.size(), 1u);
    // The cast needs the exact type that was sent, a vector of shared pointers to DialogText.
    auto lines = std::any_cast<std::vector<std::shared_ptr<DialogText>>>(dialogs->data[0]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->text, "<OwnStationDamaged>");
    EXPECT_EQ(lines[0]->showTimeSec, 20);
    // The dialog takes the place of the price question, so no alert may be open.
    EXPECT_EQ(topAlert(stage()), nullptr);
}

TEST_F(OwnStation, TradersRowInfoAtLevelZero) {
    OwnStationSubSystemPanel row(OwnStationSubSystemPanel::_Subsystem_traders);
    EXPECT_EQ(row.LevelHeader->text(), "0");
    // Looks only for the number and its separators, because the words around it come from the
    // texts. The next check reads the last three characters, where the percentage stands.
    EXPECT_NE(row.InfoHeader->text().find(": 0  "), std::string::npos);
    EXPECT_EQ(row.InfoHeader->text().substr(row.InfoHeader->text().size() - 3), " 0%");
}

// ---------------------------------------------------------------- cargo dialog

class OwnStationDialogs : public OwnStation {
protected:
    // Replaces the player ship with an ION whose hold starts empty. It is registered in
    // ShipsManager::player_ship, where the dialogs find the ship, so the tests can change the hold
    // through hold() while a dialog is open.
    void SetUp() override {
        OwnStation::SetUp();
        player = std::make_shared<Ship>(ShipType::ION, false);
        player->info->cargo = std::make_shared<CargoData>();
        ShipsManager::player_ship = player;
    }
    CargoData& hold() { return *player->info->cargo; }
    std::shared_ptr<Ship> player;
};

TEST_F(OwnStationDialogs, CargoStepperLimits) {
    const std::string water = GoodsType::Enum[0]->_typeName, ore = GoodsType::Enum[1]->_typeName;
    // The hold keeps goods and amounts in two lists that belong together by position, so both are
    // always set with the same length. The station adds two more such lists for its own cargo.
    hold().cargoType = {water, ore};
    hold().cargoCount = {25, 5};
    station().cargoType = {"x"};
    station().cargoCount = {390};
    station().cargoForSell = {0};
    station().cargoInfoReserved = {0};
    station()._level_storage = 1;   // 400 units
    auto dlg = std::make_shared<AddCargoPanel>();
    EXPECT_TRUE(AddCargoPanel::isOpened);
    EXPECT_EQ(dlg->SellBuyStepper->maximum(), 10);   // 400 - 390 free
    dlg->SellBuyStepper->setValue(8);
    // Choosing other goods works out the limit again: 5 aboard against 10 free gives 5, and the
    // value 8 set before is cut down to it.
    dlg->comboBoxGoods->setSelectedIndex(1);
    EXPECT_EQ(dlg->SellBuyStepper->maximum(), 5);
    EXPECT_EQ(dlg->SellBuyStepper->value(), 5);
    station().cargoCount = {500};   // over capacity: nothing fits
    // The station changed without the dialog being told, so the limits are refreshed by hand. 400
    // - 500 must end as 0; an unsigned difference would wrap to a huge maximum.
    dlg->UpdateStepperBorders();
    EXPECT_EQ(dlg->SellBuyStepper->maximum(), 0);
    EXPECT_EQ(dlg->SellBuyStepper->value(), 0);
    // isOpened is static and would otherwise still be set when the next dialog is built.
    dlg->dispose();
    EXPECT_FALSE(AddCargoPanel::isOpened);
}

TEST_F(OwnStationDialogs, CargoAddReadsBeforeClosingAndRechecks) {
    auto updates = listen(Events::OWNSTATION_UPDATE_CARGO);
    const std::string water = GoodsType::Enum[0]->_typeName;
    hold().cargoType = {water};
    hold().cargoCount = {25};
    auto dlg = std::make_shared<AddCargoPanel>();
    auto* toast = engine::Toast::showContent(dlg, 100);
    // The dialog needs its toast to close itself after the goods have been added.
    dlg->setToast(toast);
    frame();
    dlg->SellBuyStepper->setValue(25);
    // The hold lost goods while the dialog was open: only what is aboard moves.
    hold().cargoCount = {20};
    engine::Event e(engine::EventType::TRIGGERED);
    dlg->addButton_triggeredHandler(e);
    EXPECT_TRUE(toast->isClosing());
    ASSERT_EQ(station().cargoType.size(), 1u);
    // The stepper asked for 25 but 20 were aboard, so 20 move. The line is new at the station and
    // starts with nothing for sale.
    EXPECT_EQ(station().cargoCount[0], 20u);
    EXPECT_EQ(station().cargoForSell[0], 0u);
    EXPECT_TRUE(hold().cargoType.empty());   // the whole amount left the hold
    EXPECT_EQ(updates->data.size(), 1u);
    EXPECT_TRUE(AddCargoPanel::isOpened);      // still fading out
    // Half a second is enough for the fade to end. Only then is the dialog disposed and the opened
    // flag cleared.
    advance(0.5);
    EXPECT_TRUE(dlg->isDisposed());
    EXPECT_FALSE(AddCargoPanel::isOpened);
}

TEST_F(OwnStationDialogs, CargoAddRaisesAnExistingLineAndEmptyHoldDoesNothing) {
    const std::string water = GoodsType::Enum[0]->_typeName;
    hold().cargoType = {water};
    hold().cargoCount = {10};
    station().cargoType = {water};
    station().cargoCount = {5};
    station().cargoForSell = {1};
    station().cargoInfoReserved = {0};
    {
        // The block ends the first dialog, and its pointer, before a second one is built on the
        // emptied hold.
        auto dlg = std::make_shared<AddCargoPanel>();
        dlg->SellBuyStepper->setValue(4);
        engine::Event e(engine::EventType::TRIGGERED);
        dlg->addButton_triggeredHandler(e);
        // Existing goods are added to their line: 5 + 4 = 9 at the station and 10 - 4 = 6 left in
        // the hold, which keeps its line because some remain.
        EXPECT_EQ(station().cargoCount[0], 9u);
        EXPECT_EQ(hold().cargoCount[0], 6);
        dlg->dispose();
    }
    hold().cargoType.clear();
    hold().cargoCount.clear();
    auto dlg = std::make_shared<AddCargoPanel>();
    // Nothing can be chosen from an empty hold, so the index is -1 and the maximum is 99, which no
    // amount here explains. The handler must then return without touching the station.
    EXPECT_EQ(dlg->comboBoxGoods->selectedIndex(), -1);
    EXPECT_EQ(dlg->SellBuyStepper->maximum(), 99);
    engine::Event e(engine::EventType::TRIGGERED);
    dlg->addButton_triggeredHandler(e);
    EXPECT_EQ(station().cargoType.size(), 1u);
    dlg->dispose();
}

TEST_F(OwnStationDialogs, StepperAccelerates) {
    engine::ManualClock clock;
    // Installed before the dialog is built, so all the times it reads come from this clock.
    clock.install();
    hold().cargoType = {GoodsType::Enum[0]->_typeName};
    // Hold and storage are large, so the limits don't get in the way of the steps.
    hold().cargoCount = {1000};
    station()._level_storage = 6;
    auto dlg = std::make_shared<AddCargoPanel>();
    clock.set(1000);
    dlg->UpdateOnStepperChange();   // the first change follows a pause
    // Ten changes, 50 apart, each count as fast and raise the counter to 10. The pause of 150
    // further down sets it back to 0, so the limit lies somewhere between those two.
    for (int i = 0; i < 10; ++i) {
        clock.advance(50);
        dlg->UpdateOnStepperChange();
    }
    EXPECT_EQ(dlg->lastTimeStepperChangeStep, 10);
    dlg->SellBuyStepper->setValue(0);
    dlg->SellBuyStepper->setValue(4);   // a step of 4 keeps 4
    EXPECT_EQ(dlg->SellBuyStepper->value(), 4);
    clock.advance(150);
    dlg->UpdateOnStepperChange();
    EXPECT_EQ(dlg->lastTimeStepperChangeStep, 0);
    // Puts the normal clock back while the manual one still exists, since that is a local object
    // of this test.
    engine::Clock::reset();
    dlg->dispose();
}

// ---------------------------------------------------------------- guards and type

TEST_F(OwnStationDialogs, GuardDialogListsParkedShipsAndRespectsTheLimit) {
    auto guardsHeard = listen(Events::OWNSTATION_UPDATE_GUARDS);
    auto mk = [](const char* station) {
        auto s = std::make_shared<ShipData>();
        s->Type = ShipType::ION->_typeName;
        s->Station = station;
        return s;
    };
    // One ship is elsewhere, one differs from the station's name only by a small letter, and one
    // matches. The comparison is exact, so only the last may be offered.
    auto away = mk("Elsewhere"), lower = mk("home"), parked = mk("Home");
    Save::current->_ships = {away, lower, parked};
    // At level 0 the station has no room for a guard.
    station()._level_guardsControlCenter = 0;
    {
        auto dlg = std::make_shared<AddGuardPanel>();
        ASSERT_NE(dlg->comboBoxShips->selectedItem(), nullptr);
        engine::Event e(engine::EventType::TRIGGERED);
        dlg->addButton_triggeredHandler(e);   // no room: alert, nothing moves
        EXPECT_EQ(alertMessage(), "");        // "OwnStationGuardsH8" has no text here, but an alert is up
        EXPECT_EQ(Save::current->_ships.size(), 3u);
        dlg->dispose();
        engine::PopUpManager::removeAllPopUps(true);
    }
    station()._level_guardsControlCenter = 1;
    auto dlg = std::make_shared<AddGuardPanel>();
    // The list changed while the dialog was open: the chosen record is still the one moved.
    Save::current->_ships.erase(Save::current->_ships.begin());
    engine::Event e(engine::EventType::TRIGGERED);
    dlg->addButton_triggeredHandler(e);
    ASSERT_EQ(station()._guards.size(), 1u);
    // Compares pointers: the same record moves from the ships to the guards and isn't copied.
    EXPECT_EQ(station()._guards[0], parked);
    // Experience and damage are kept in lists beside the guards, and each new guard adds an entry
    // to both, 0 and 1.
    EXPECT_EQ(station()._guardsExp.back(), 0);
    EXPECT_EQ(station()._guardsDamage.back(), 1);
    EXPECT_EQ(Save::current->_ships.size(), 1u);
    EXPECT_EQ(Save::current->_ships[0], lower);
    EXPECT_EQ(guardsHeard->data.size(), 1u);
    dlg->dispose();
    EXPECT_FALSE(AddGuardPanel::isOpened);
}

TEST_F(OwnStationDialogs, StationTypeListAndPrice) {
    station()._stationType = 3;
    auto dlg = std::make_shared<OwnStationChangeType>();
    EXPECT_TRUE(OwnStationScreen::AnyDialogOpened());
    std::vector<int32_t> listed;
    dlg->comboStationTypes->setSelectedIndex(0);
    // The list can be read only through the selected entry, so every position is chosen in turn.
    // The station's present type, 3, is left out.
    for (int i = 0; i < 5; ++i) {
        dlg->comboStationTypes->setSelectedIndex(i);
        listed.push_back(std::any_cast<PickerEntry>(*dlg->comboStationTypes->selectedItem()).value);
    }
    EXPECT_EQ(listed, (std::vector<int32_t>{0, 1, 2, 4, 5}));
    // Position and type differ from here on, because type 3 is missing from the list.
    dlg->comboStationTypes->setSelectedIndex(3);   // type 4
    engine::Event e(engine::EventType::TRIGGERED);
    // Equal to the price, and refused. Unlike a facility upgrade, this purchase needs a balance
    // above the price: 10000001 passes and leaves 1.
    credits().balance = 10000000;
    dlg->addButton_triggeredHandler(e);
    EXPECT_EQ(station()._stationType, 3);
    EXPECT_EQ(credits().balance, 10000000u);
    engine::PopUpManager::removeAllPopUps(true);
    credits().balance = 10000001;
    dlg->addButton_triggeredHandler(e);
    EXPECT_EQ(station()._stationType, 4);
    EXPECT_EQ(credits().balance, 1u);
    dlg->dispose();
    EXPECT_FALSE(OwnStationChangeType::isOpened);
    EXPECT_FALSE(OwnStationScreen::AnyDialogOpened());
}

TEST_F(OwnStationDialogs, UnknownGoodsLineDoesNotHideTheRest) {
    hold().cargoType = {"NoSuchGoods", GoodsType::Enum[2]->_typeName};
    hold().cargoCount = {3, 7};
    auto dlg = std::make_shared<AddCargoPanel>();
    ASSERT_NE(dlg->comboBoxGoods->selectedItem(), nullptr);
    EXPECT_EQ(dlg->SelectedLine(), 1);
    EXPECT_EQ(dlg->SellBuyStepper->maximum(), 7);
    // The hold's lines moved while the dialog was open: the goods are found by name.
    hold().cargoType = {GoodsType::Enum[2]->_typeName};
    hold().cargoCount = {6};
    // The stepper still allows 7, the amount seen when the dialog opened. Only 6 are aboard by
    // now, so 6 move and the line disappears from the hold.
    dlg->SellBuyStepper->setValue(7);
    engine::Event e(engine::EventType::TRIGGERED);
    dlg->addButton_triggeredHandler(e);
    ASSERT_EQ(station().cargoType.size(), 1u);
    EXPECT_EQ(station().cargoCount[0], 6u);
    EXPECT_TRUE(hold().cargoType.empty());
    dlg->dispose();
}

TEST_F(OwnStation, FacilityTapRunsTheUpgradeFlow) {
    auto dialogs = listen(Events::SHOW_DIALOG);
    // The damaged state is used because it answers with one dialog event, which is easy to count.
    station()._repair_Coltan = 5;
    place(std::make_shared<OwnStationSubSystemPanel>(OwnStationSubSystemPanel::_Subsystem_storage));
    // A real touch on the placed row, where the other tests call processUpgradePrepare() directly.
    tap(200, 20);
    EXPECT_EQ(dialogs->data.size(), 1u);
}
