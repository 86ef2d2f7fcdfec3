/*
 * Builds a garage row of two equal labels in one of three forms: column titles, a stored ship, or
 * blank when there is no ship. Only the ship form gets a background and keeps its touch handling,
 * and its tap sends the index stored by the constructor.
 */
#include "ui/elements/GarageShipPanelItem.h"

#include "engine/Log.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "system/Events.h"
#include "system/Save/ShipData.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/Tools.h"
#include "universe/Managers/ShipsManager.h"

GarageShipPanelItem::GarageShipPanelItem(int32_t index, const std::shared_ptr<ShipData>& shipData, bool isHeader,
                                         bool atOtherStation) {
    _index = index;
    RowLook::UseRowLayout(*this, 0);

    // Both stay empty without header or ship, so the row still gets its two labels.
    std::string first, second;
    if (isHeader) {
        first = Tools::Text("SystemObjectsTypeShip");
        second = Tools::Text("MarketSellBuyBalanceChange");
    } else if (shipData) {
        // The null check matters: a type without a value is logged and shown with cost 0 instead
        // of being dereferenced.
        if (auto value = ShipsManager::CalcCurrShipDataCost(shipData.get())) {
            first = value->name;
            second = std::to_string(value->cost);
        } else {
            // A record of an unknown ship type: its stored type name, no value.
            engine::Log::errorOnce("GarageShipPanelItem: no value for stored ship type " + shipData->Type);
            first = shipData->Type;
            second = "0";
        }
    }
    for (const std::string& text : {first, second}) {
        auto label = RowLook::MakeLabel(text, 10, isHeader ? RowLook::kWhite : blueColor);
        label->setLayoutData(std::make_shared<engine::HorizontalLayoutData>(50));
        labels.push_back(addChild(label));
    }
    if (isHeader || !shipData) {
        // The cast names the ListRow base as the listener's owner, so its touch handling goes and
        // OnRowTap is no longer reached. The return also skips the background.
        removeEventListener(engine::EventType::TOUCH, static_cast<ListRow*>(this));
        return;
    }
    RowLook::SetRowSkin(this, atOtherStation ? "BG_FailedMission" : "BG_ActiveMission", 0.3);
}

GarageShipPanelItem::~GarageShipPanelItem() = default;

void GarageShipPanelItem::OnRowTap() { DispatchRowEvent(Events::GARAGE_SHIP_SELECTED, RowIndexData{_index}); }

void GarageShipPanelItem::ClearFields() { labels.clear(); }
