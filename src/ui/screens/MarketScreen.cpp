/*
 * Turns the market lines of a SET_MARKET event into a drawn table. On a built page the lines pass
 * through onSetMarket, which fills in the units aboard, stores them in the static marketData and
 * redraws. A line's index in that list ties the steps together: DrawGrid gives it to the row, and
 * MARKET_ITEM_SELECTED brings it back to find the line.
 */
#include "ui/screens/MarketScreen.h"

#include <memory>

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "system/Save/CargoData.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/elements/MarketPanel_Item.h"

using namespace engine;

MarketScreen::MarketScreen() : PortScreen("MenuMarket") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

MarketScreen::~MarketScreen() = default;

void MarketScreen::KeepLines() {
    // The address of this static is the listener's key; removing by it first makes a repeated call
    // replace the keeper instead of adding a second one.
    static const int tag = 0;
    Bus::get().removeEventListener(Events::SET_MARKET, &tag);
    Bus::get().addEventListener(Events::SET_MARKET, &tag, [](Event& e) {
        const auto* lines = e.dataAs<std::vector<MarketSource>>();
        if (!lines) return;
        // A market page that is built hears the lines next (it listens after
        // this keeper) and shows them with the hold's units.
        marketData = *lines;
    });
}

void MarketScreen::buildPage() {
    useEdgePaddings();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::JUSTIFY;
    layout->gap = 0;
    setLayout(layout);
    usePicture("market");
    listen(Events::SET_MARKET, [this](Event& e) {
        if (const auto* lines = e.dataAs<std::vector<MarketSource>>()) onSetMarket(*lines);
    });
    listen(Events::MARKET_ITEM_SELECTED, [this](Event& e) {
        if (const auto* d = e.dataAs<MarketItemSelection>()) onItemSelected(d->index);
    });
    // Stored lines go through onSetMarket again because their cargo counts may date from an
    // earlier hold.
    if (marketData) onSetMarket(*marketData);
}

// Counts are zeroed first, so a null hold or goods no longer aboard read 0. The shorter hold list
// sets the limit: with types {A, B} and counts {4}, A gets 4 and B stays 0.
void MarketScreen::FillCargo(std::vector<MarketSource>& lines, const CargoData* hold) {
    for (auto& line : lines) line.cargo = 0;
    if (!hold) return;
    for (size_t i = 0; i < hold->cargoType.size() && i < hold->cargoCount.size(); ++i)
        for (auto& line : lines)
            if (line.goods && hold->cargoType[i] == line.goods->_typeName) line.cargo = hold->cargoCount[i];
}

void MarketScreen::onSetMarket(std::vector<MarketSource> data) {
    FillCargo(data, Hold());
    marketData = std::move(data);
    DrawGrid();
}

void MarketScreen::DrawGrid() {
    // Clearing comes before the empty check, so an empty list also removes the old table.
    Destory();
    if (!marketData || marketData->empty()) return;
    headerItem = addItem(std::make_shared<MarketPanel_Item>(-1, "", 0, 0, 0, true));
    const auto& lines = *marketData;
    GridRows.assign(lines.size(), nullptr);
    const MarketType* category = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
        const MarketSource& line = lines[i];
        const MarketType* market = line.goods ? line.goods->_market : nullptr;
        if (i == 0 || market != category) {
            auto label = std::make_shared<Label>();
            StyleLabel(*label, 10, 0xFFFFFFFF, true);
            label->setText(market ? market->Name() : std::string());
            label->setTouchable(false);
            label->setAlpha(0.8);
            label->setPadding(3);
            Headers.push_back(addItem(label));
        }
        category = market;
        auto row = std::make_shared<MarketPanel_Item>(static_cast<int32_t>(i), line.name(), line.cargo, line.price,
                                                      line.demand, false);
        // Hidden rows get an entry too, which keeps GridRows aligned with marketData.
        GridRows[i] = row.get();
        // Rows of goods the market does not list are made and kept, never shown.
        if (line.goods && line.goods->_showOnMarket) addItem(row);
        else hiddenRows_.push_back(row);
    }
}

void MarketScreen::Destory() {
    // Rows are destroyed through raw pointers, so this loop must run before hiddenRows_ lets go of
    // the unshown ones.
    for (auto*& row : GridRows) {
        if (row) row->Destroy();
        row = nullptr;
    }
    GridRows.clear();
    hiddenRows_.clear();
    for (auto*& label : Headers) {
        if (label && label->parent()) label->removeFromParent(true);
        label = nullptr;
    }
    Headers.clear();
    if (headerItem) headerItem->Destroy();
    headerItem = nullptr;
}

void MarketScreen::onItemSelected(int32_t index) {
    PlayButton();
    // Also turns away the header row's index, -1.
    if (!marketData || index < 0 || static_cast<size_t>(index) >= marketData->size()) return;
    selectedGoods = (*marketData)[static_cast<size_t>(index)];
    const double koef = selectedGoods->sellbuyKoef;
    go(MarketMenu::SCREEN_BUY_SELL_ID);
    // A factor of 0.9 sends the green button's event and 1.2 the red one's; exactly 1 sends
    // neither.
    if (koef < 1) Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(ButtonNames::BUTTON_CLICK_GREEN_GOODS));
    else if (koef > 1)
        Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(ButtonNames::BUTTON_CLICK_RED_GOODS));
}

void MarketScreen::backButton_triggeredHandler() { leavePort(); }

void MarketScreen::dispose() {
    Destory();
    PortScreen::dispose();
}
