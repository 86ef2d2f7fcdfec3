/*
 * Trades one kind of goods, the line chosen on the market page, through a buy tab and a sell tab.
 * UpdateView works out how many units the hold, the missions and the station allow and sets the
 * stepper's limits from that. ApplyTransaction then passes the chosen amount to Buy or Sell, which
 * change the hold and report in an Outcome what else should happen. It acts on that report itself,
 * sending notices, unlocking the achievement and refreshing the markets, and finally calls
 * UpdateView again. The name of the station of the last purchase links the two tabs, since a sale
 * elsewhere moves the market clock.
 */
#include "ui/screens/BuySellScreen.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/io/IExternalizable.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/VerticalLayout.h"
#include "base/screen.h"
#include "base/globalSettings.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/Missions/DailyEvent.h"
#include "system/Missions/DailyTaskType.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/elements/Tools.h"
#include "ui/screens/MarketScreen.h"
#include "universe/Universe.h"
#include "base/ScreenFit.h"

using namespace engine;


BuySellScreen::BuySellScreen() : PortScreen("") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

BuySellScreen::~BuySellScreen() = default;

// Gives the price's distance from the normal factor 1 in whole percent, positive when it favours
// the player. A factor of 0.75 gives 25 when buying and -25 when selling; 1 gives 0 in both modes.
int32_t BuySellScreen::ProfitFigure(int32_t mode, double k) {
    const int32_t y = toInt32(std::fabs(1 - k) * 100);
    // Buying pays below 1, selling pays above 1.
    const bool favours = mode == 0 ? k < 1 : k > 1;
    return favours ? y : -y;
}

// Adds up the units that transfer missions need of these goods; two such missions for 5 and 7
// units reserve 12. Goods are matched by type name, and cards lacking goods or a type are skipped.
int32_t BuySellScreen::ReservedUnits(const std::vector<std::shared_ptr<IExternalizable>>& missions,
                                     const GoodsType* goods) {
    int32_t reserved = 0;
    if (!goods) return 0;
    for (const auto& m : missions) {
        auto* card = dynamic_cast<MissionCard*>(m.get());
        if (!card || !card->TargetGoods || !card->Type) continue;
        if (std::string(card->TargetGoods->_typeName) != goods->_typeName) continue;
        if (card->Type != &MissionType::TransferGoods) continue;
        reserved = wrapAdd(reserved, card->TargetGoodsCount);
    }
    return reserved;
}

// Makes the stepper speed up while changes follow each other within 100 ms. The division is done
// on whole numbers, so the step grows in jumps: 1 up to the ninth quick change, 4 from the tenth,
// 7 from the twentieth. One slower change resets the count and the step.
int32_t BuySellScreen::NextStep(double sinceLastMs, int32_t& runCount) {
    if (sinceLastMs < 100) {
        ++runCount;
        return runCount / 10 * 3 + 1;
    }
    runCount = 0;
    return 1;
}

// Compares whole periods, not elapsed time. With a period of 100, going from 95 to 104 rolls over
// and going from 110 to 190 does not; crossing several periods at once still gives one true.
bool BuySellScreen::RollsOver(uint32_t before, uint32_t after) {
    const uint32_t period = globalSettings::marketUpdateSec;
    return before / period < after / period;
}

// Buys up to v units, with room as the free space in the hold. Too few credits leave the hold
// untouched and done false; a full hold still gives done, with 0 units.
BuySellScreen::Outcome BuySellScreen::Buy(CargoData& hold, const MarketSource& line, int32_t v, int32_t room) {
    Outcome out;
    // Worked out as a double so that a large price times v cannot overflow 32 bits.
    const double cost = static_cast<double>(line.price) * v;
    if (static_cast<double>(hold.balance) < cost) return out;
    out.done = true;
    if (line.sellbuyKoef < 1 && v > 0) out.notices.push_back(ButtonNames::BUTTON_CLICK_BUY_GREEN_GOODS);
    // Only the units that fit are added and paid for: asking for 8 with room for 5 takes 5. A
    // negative room, from an overfull hold, counts as 0.
    if (v > room) v = std::max(0, room);
    if (line.goods) hold.AddCargoByName(line.goods->_typeName, v);
    hold.AddBalance(-static_cast<int64_t>(line.price) * v);
    out.units = v;
    return out;
}

// Does not check v against the hold; the caller keeps it in range through the stepper's maximum.
// The parameter elsewhere says that the last purchase was made at another station.
BuySellScreen::Outcome BuySellScreen::Sell(CargoData& hold, ProgressData& progress, ExtraData& extra,
                                           const MarketSource& line, int32_t v, bool elsewhere) {
    Outcome out;
    out.done = true;
    out.units = v;
    const double k = line.sellbuyKoef;
    if (k > 1 && v > 0) out.notices.push_back(ButtonNames::BUTTON_CLICK_SELL_RED_GOODS);
    if (v > 0 && k >= 0) out.notices.push_back(ButtonNames::BUTTON_CLICK_SELL_GOODS_WITH_PROFIT);
    if (line.goods) hold.AddCargoByName(line.goods->_typeName, -v);
    hold.AddBalance(static_cast<int64_t>(line.price) * v);
    // Exactly 500 units do not count as heavy.
    out.heavyCargo = v > 500;
    // Progress grows with the turnover times the distance from the normal price: 10 units at 20
    // credits and a factor of 1.5 add 100.
    progress.tradeProgress += static_cast<double>(line.price) * v * std::fabs(1 - k);
    const uint32_t before = extra.marketCounter;
    // Each unit sold moves the market clock on by 3, so 40 units add 120. A sale at the station of
    // the last purchase leaves the clock alone, and so cannot start a new period.
    if (elsewhere) {
        // The clock saturates instead of wrapping back to an old period.
        const uint64_t after = static_cast<uint64_t>(before) + static_cast<uint64_t>(std::llabs(v)) * 3;
        extra.marketCounter = after > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<uint32_t>(after);
        out.dailyTask = true;
    }
    out.newPeriod = RollsOver(before, extra.marketCounter);
    return out;
}

void BuySellScreen::buildPage() {
    setTitle(Text("GoodsBuySellHeader"));
    useEdgePaddings();
    useColumnLayout(2);
    usePageBackground();

    auto tabs = std::make_shared<TabBar>();
    tabs->setDataProvider(std::make_shared<ArrayCollection>(
        ArrayCollection::fromStrings({Text("GoodsBuyMode"), Text("GoodsSellMode")})));
    // Set before the listener is added, so that this does not run onTabChange while the controls
    // below are still missing.
    tabs->setSelectedIndex(Mode);
    TabControl = addItem(tabs);
    TabControl->addEventListener(EventType::CHANGE, this, [this](Event&) { onTabChange(TabControl->selectedIndex()); });

    const std::string name = MarketScreen::selectedGoods ? MarketScreen::selectedGoods->name() : std::string();
    const int32_t price = MarketScreen::selectedGoods ? MarketScreen::selectedGoods->price : 0;
    auto caption = InterfaceTexture("bg_tab_bg_blue");
    addItem(CreateLayoutContent({Text("GoodsGoodsName"), Text("MarketSellBuyPrice"), Text("MarketSellBuyProfit")}, true,
                                caption, 1, 0xFFC6F1FF, 11));
    addItem(CreateLayoutContent({name, Credits(price), "-"}, true, nullptr, 1, 0xFFFFFFFF, 9));
    // Each row adds its labels to the end of the list, so the label wanted has to be picked up
    // before the next row is created.
    ProfitLabel = labels.back();
    addItem(CreateLayoutContent({Text("MarketSellBuyBalance"), Text("GoodsCargoPlace"), Upper(Text("GoodsBuyPrice"))},
                                true, caption, 1, 0xFFC6F1FF, 11));
    TotalCostHeaderLabel = labels.back();
    addItem(CreateLayoutContent({"-", "-", "-"}, true, nullptr, 1, 0xFFFFFFFF, 9));
    // The three cells just added are balance, cargo place and total cost, counted from the end.
    BalanceLabel = labels[labels.size() - 3];
    PlaceLabel = labels[labels.size() - 2];
    TotalCostLabel = labels.back();

    auto group = Tools::CreateColumnLayout(2, true, true, "left");
    auto stepper = std::make_shared<NumericStepper>();
    stepper->setMinimum(0);
    stepper->setValue(0);
    stepper->setStep(1);
    ScreenFit::keepIn(screenFits(), stepper, [](auto& o, double W, double) { o.setWidth(W * 0.5); });
    SellBuyStepper = group->addChild(stepper);
    SellBuyStepper->addEventListener(EventType::CHANGE, this, [this](Event&) {
        PlaySound(EffectsSound::stepper);
        UpdateOnStepperChange();
    });
    auto apply = std::make_shared<Button>();
    apply->setStyleName(Button::ALTERNATE_STYLE_NAME_CALL_TO_ACTION_BUTTON);
    apply->setLabel(Text("GoodsBuyMode"));
    apply->setPaddingLeft(6);
    apply->setPaddingRight(6);
    ApplyButton = group->addChild(apply);
    ApplyButton->addEventListener(EventType::TRIGGERED, this, [this](Event&) {
        PlayButton();
        ApplyTransaction();
    });
    layouts.push_back(group.get());
    addItem(group);
    // Has to come last: it fills the labels and sets the limits of the controls created above.
    UpdateView();
}

// Reads the hold and the chosen line afresh, then resets the stepper to 0. It runs after building,
// after a tab change and after a trade, and skips controls that are null.
void BuySellScreen::UpdateView() {
    CargoData* hold = Hold();
    const auto& line = MarketScreen::selectedGoods;
    shipFullCargo = FullCargo();
    shipCurrentCargo = hold ? hold->cargoTotal() : 0;
    shipSpecificCargo = hold && line && line->goods ? hold->GetCargoTypeCountByName(line->goods->_typeName) : 0;
    // An overfull hold gives 0 instead of a negative limit.
    freeSpace = std::max(0, shipFullCargo - shipCurrentCargo);
    if (Save::current && Save::current->_progress && line)
        shipSpecificCargo = std::max(0, shipSpecificCargo - ReservedUnits(Save::current->_progress->missions, line->goods));
    if (BalanceLabel) BalanceLabel->setText(Credits(hold ? hold->balance : 0));
    if (PlaceLabel) PlaceLabel->setText(std::to_string(shipCurrentCargo) + "/" + std::to_string(shipFullCargo));
    const double k = line ? line->sellbuyKoef : 1;
    const bool selling = Mode != 0;
    // Goods the station only buys cannot be bought here.
    const bool notSold = !selling && k > 1;
    if (ApplyButton) ApplyButton->setLabel(Text(selling ? "GoodsSellMode" : "GoodsBuyMode"));
    if (TotalCostHeaderLabel) TotalCostHeaderLabel->setText(Upper(Text(selling ? "GoodsSalePrice" : "GoodsBuyPrice")));
    if (SellBuyStepper) {
        SellBuyStepper->setMinimum(0);
        // Selling is limited by the unreserved units, buying by the free space; a hold of 100 with
        // 80 taken allows 20.
        SellBuyStepper->setMaximum(selling ? shipSpecificCargo : (notSold ? 0 : freeSpace));
        SellBuyStepper->setValue(0);
    }
    if (ProfitLabel) ProfitLabel->setText(std::to_string(ProfitFigure(Mode, k)) + "%");
    // Brings the total cost and the button's look in line with the amount just reset.
    UpdateOnStepperChange();
}

void BuySellScreen::UpdateOnStepperChange() {
    if (!SellBuyStepper) return;
    const double t = Clock::getTimer();
    // The time since the last change decides how far the next press goes, so the time is stored
    // again on every call.
    const int32_t step = NextStep(t - lastTimeStepperChange, lastTimeStepperChangeStep);
    SellBuyStepper->setStep(step);
    lastTimeStepperChange = t;
    const double price = MarketScreen::selectedGoods ? MarketScreen::selectedGoods->price : 0;
    if (TotalCostLabel)
        TotalCostLabel->setText(Credits(static_cast<int64_t>(std::trunc(price * SellBuyStepper->value()))));
    // With no unit chosen the trade would move nothing: the button looks idle
    // (it still takes the press).
    if (ApplyButton) ApplyButton->setAlpha(SellBuyStepper->value() > 0 ? 1 : 0.3);
}

// Carries out the trade on the open tab. Without a hold, a stepper or a chosen line it does
// nothing.
void BuySellScreen::ApplyTransaction() {
    CargoData* hold = Hold();
    if (!hold || !SellBuyStepper || !MarketScreen::selectedGoods) return;
    // The trade and the events after it use this copy, so one price and one factor hold
    // throughout, even if selectedGoods changes meanwhile.
    const MarketSource line = *MarketScreen::selectedGoods;
    const int32_t v = toInt32(SellBuyStepper->value());
    PortHandOver* port = MarketMenu::portHandOver();
    const std::string here = port ? port->buySellStation : std::string();
    Outcome out;
    if (Mode == 0) {
        // Room is worked out from the hold at the moment of the press, not taken from the stored
        // freeSpace.
        out = Buy(*hold, line, v, FullCargo() - hold->cargoTotal());
        if (!out.done) return;
        // A purchase of no units does not move the station of origin. There is one name for the
        // whole hold, not one for each kind of goods.
        if (out.units > 0) prevStationName = here;
    } else {
        // Selling writes to both the progress and the extra data, so both must exist; buying needs
        // neither.
        if (!Save::current || !Save::current->_progress || !Save::current->_extra) return;
        out = Sell(*hold, *Save::current->_progress, *Save::current->_extra, line, v, prevStationName != here);
    }
    for (const auto& n : out.notices) Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, n);
    if (out.heavyCargo) {
        if (port) ++port->heavySales;
        unlock(Achievement::HeavyCargo);
    }
    if (out.dailyTask && line.goods)
        Bus::get().dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                                     std::make_shared<DailyEvent>(&DailyTaskType::IllegalTrader,
                                                                  static_cast<uint32_t>(v), line.goods->_typeName));
    if (out.newPeriod) {
        if (port) ++port->newPeriods;
        Universe* world = Universe::getInstance();
        if (world && world->hooks().updateMarkets) world->hooks().updateMarkets();
    }
    SellBuyStepper->setValue(0);
    // Comes after the market update so that the limits and the profit figure are read from the
    // state it leaves.
    UpdateView();
}

void BuySellScreen::onTabChange(int32_t index) {
    PlayButton();
    // 0 is buying, anything else selling. It must be set before UpdateView, which picks texts and
    // limits by it.
    Mode = index;
    UpdateView();
}

void BuySellScreen::backButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_MARKET_SHOP_ID);
}

void BuySellScreen::dispose() {
    // The pointers are cleared before the base class disposes the page; the update methods and
    // ApplyTransaction check for null, so a late call does not touch a removed control.
    ProfitLabel = BalanceLabel = PlaceLabel = TotalCostLabel = TotalCostHeaderLabel = nullptr;
    SellBuyStepper = nullptr;
    TabControl = nullptr;
    ApplyButton = nullptr;
    PortScreen::dispose();
}
