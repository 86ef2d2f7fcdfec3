/*
 * Shows the ships a station's yard sells and passes the chosen one on to its details page.
 * buildPage fills the static SortedShips and makes one panel for each entry, so a panel's number
 * is an index into that list. The selection event brings this number to onSlotSelected, which
 * turns it into an index into ShipType::Enum() and leaves it, with the station's name and place,
 * in the static fields of ShipShopDetailsScreen before moving there.
 */
#include "ui/screens/ShipShopScreen.h"

#include <algorithm>

#include "assets/DBs.h"
#include "engine/display/TexturesAhead.h"
#include "engine/events/Event.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "ui/MarketMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/ShipBuyPanel.h"
#include "ui/PortHandOver.h"
#include "ui/screens/ShipShopDetailsScreen.h"

using namespace engine;

const std::string& ShipShopScreen::currentStation() { return handedOver().shipyardStation; }
int32_t ShipShopScreen::stationX() { return handedOver().shipyardX; }
int32_t ShipShopScreen::stationY() { return handedOver().shipyardY; }

ShipShopScreen::ShipShopScreen() : DockScreen("ShipsPanelName") {
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

ShipShopScreen::~ShipShopScreen() = default;

void ShipShopScreen::render(Painter& painter) {
    validate();
    // The holder is dropped after its first use, so later frames skip this step.
    if (picturesAhead_) {
        picturesAhead_->make();
        picturesAhead_.reset();
    }
    DockScreen::render(painter);
}

// Three-way comparison by price: costs 500 and 300 give 1, the reverse gives -1, equal costs give
// 0.
int ShipShopScreen::SortShip(const ShipType* a, const ShipType* b) {
    if (a->baseCost > b->baseCost) return 1;
    if (a->baseCost < b->baseCost) return -1;
    return 0;
}

void ShipShopScreen::buildPage() {
    dockFrame(2, 0);
    const int columns = Landscape() ? 2 : 1;
    columnLayout = addItem(std::make_shared<ColumnsLayout>(columns, "justify", "justify"));
    auto record = DBs::GetStation(currentStation());
    SortedShips = ShipType::GetAvailableShips(record ? record->fractionType() : nullptr, currentStation());
    // Only a negative result counts as "less", which gives the strict order the sort needs. Ships
    // of equal price keep the order GetAvailableShips returned.
    std::stable_sort(SortedShips.begin(), SortedShips.end(),
                     [](const ShipType* a, const ShipType* b) { return SortShip(a, b) < 0; });
    for (size_t i = 0; i < SortedShips.size(); ++i) {
        auto row = std::make_shared<ShipBuyPanel>(static_cast<int32_t>(i), SortedShips[i]);
        panels.push_back(row.get());
        columnLayout->addChildToColumn(row, static_cast<int>(i % 2));
    }
    picturesAhead_ = std::make_unique<TexturesAhead>(*columnLayout);
    if (picturesAhead_->count() == 0) picturesAhead_.reset();
    listen(Events::SHIP_TO_BUY_SELECTED, [this](Event& e) {
        if (const auto* i = e.dataAs<int32_t>()) onSlotSelected(*i);
    });
}

void ShipShopScreen::onSlotSelected(int32_t index) {
    PlaySound(EffectsSound::infoSound);
    // The number comes from an event, so it is checked against the list before use; the sound has
    // played by then even if the choice is dropped.
    if (index < 0 || static_cast<size_t>(index) >= SortedShips.size() || !SortedShips[index]) return;
    // The details page counts in the full table, not in this sorted selection: the cheapest ship
    // is number 0 here but may be number 7 there. The match is by type name.
    const auto& all = ShipType::Enum();
    const auto at = std::find_if(all.begin(), all.end(), [&](const ShipType* t) {
        return t && t->_typeName == SortedShips[index]->_typeName;
    });
    if (at == all.end()) return;
    ShipShopDetailsScreen::shipIndex = static_cast<int32_t>(at - all.begin());
    ShipShopDetailsScreen::currentStation = currentStation();
    ShipShopDetailsScreen::stationX = stationX();
    ShipShopDetailsScreen::stationY = stationY();
    go(MarketMenu::SCREEN_SHIP_SHOP_OVERVIEW_ID);
}

void ShipShopScreen::closeButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
}

void ShipShopScreen::dispose() {
    if (isDisposed()) return;
    stopListening(Events::SHIP_TO_BUY_SELECTED);
    // The pointers do not own the panels, so they are cleared as soon as the panels are destroyed,
    // ahead of the layout that holds them.
    for (auto*& p : panels) {
        if (p) p->Destroy();
        p = nullptr;
    }
    panels.clear();
    picturesAhead_.reset();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    DockScreen::dispose();
}
