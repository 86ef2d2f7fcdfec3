/*
 * Builds a shipyard card once, in the constructor: an icon column, then a text column with name,
 * price and paired columns of figure names and values. The palette is picked first, from
 * fractionReq, and used for every part. Nothing re-reads the ship type afterwards, so a change in
 * it needs a new card.
 */
#include "ui/elements/ShipBuyPanel.h"


#include "engine/display/Image.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "data/ShipPurposeType.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/StringSupport.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

ShipBuyPanel::ShipBuyPanel(int32_t index, const ShipType* shipType) {
    _index = index;
    const bool faction = shipType && shipType->fractionReq;
    const std::string bg = faction ? "BG_Purple" : "BG_ActiveMission";
    const uint32_t iconColor = faction ? TextColorScreens::White->_color : TextColorScreens::Blue->_color;
    const uint32_t priceColor = faction ? TextColorScreens::Purple->_color : TextColorScreens::Gold->_color;
    const uint32_t figuresColor = faction ? TextColorScreens::Purple->_color : TextColorScreens::Green->_color;

    auto layout = std::make_shared<engine::HorizontalLayout>();
    layout->horizontalAlign = engine::HorizontalAlign::CENTER;
    layout->gap = 5;
    setLayout(layout);
    auto pictureColumn = Tools::CreateRowLayout(1, 3, 10, "left", true);
    addChild(pictureColumn);

    auto picture = shipType ? Tools::CreateShipImage(shipType->spriteName) : nullptr;
    // A null shipType also ends here, which is why the code below uses shipType without testing
    // it. Icon stays null, Labels stays empty and no background is set.
    if (!picture) {
        // No picture anywhere: a blank card that takes no touches.
        removeEventListener(engine::EventType::TOUCH, static_cast<ListRow*>(this));
        return;
    }
    // The larger side becomes 48 and the proportions stay: a 96 by 60 picture is drawn at 48 by
    // 30.
    RowLook::ScaleToFit(picture.get(), 48);
    RowLook::Tint(picture.get(), iconColor);
    picture->setAlpha(0.8);
    picture->setTouchable(false);
    Icon = pictureColumn->addChild(picture);

    auto textColumn = Tools::CreateRowLayout(4, 3, 3, "justify", true);
    addChild(textColumn);
    // A type without a purpose, or a purpose without a name, leaves empty brackets after the
    // ship's name.
    const std::string purpose = shipType->shipPurpose ? shipType->shipPurpose->Name().value_or("") : std::string();
    Labels.push_back(textColumn->addChild(
        RowLook::MakeLabel(shipType->shipName().value_or(shipType->_typeName) + " [" + purpose + "]", 10, iconColor)));
    Labels.push_back(textColumn->addChild(RowLook::MakeLabel(
        Tools::Text("MarketSellBuyBalanceChange") + ": " + StringSupport::PriceAddDots(shipType->baseCost, " CR") + " ",
        9, priceColor)));
    // Names and values are two separate columns matched only by position, so a new figure has to
    // go into both lists at the same place.
    auto names = Tools::CreateColumnLayout(3, true, true, "left");
    for (const char* key : {"ShipHullLabel", "ShipSpeedLabel", "ShipMnvrLabel"})
        names->addChild(RowLook::MakeLabel(Tools::Text(key), 9, figuresColor));
    textColumn->addChild(names);
    auto values = Tools::CreateColumnLayout(3, true, true, "left");
    for (const std::string& v : {engine::NumberFormat::toString(shipType->hull),
                                 engine::NumberFormat::toString(shipType->speedMax),
                                 engine::NumberFormat::toString(shipType->mnvr)})
        values->addChild(RowLook::MakeLabel(v, 9, figuresColor));
    textColumn->addChild(values);
    RowLook::SetRowSkin(this, bg, 0.3);
}

ShipBuyPanel::~ShipBuyPanel() = default;

void ShipBuyPanel::OnRowTap() { DispatchRowEvent(Events::SHIP_TO_BUY_SELECTED, _index); }

// Both members point to children the card does not own through them, so they are dropped and not
// deleted.
void ShipBuyPanel::ClearFields() {
    Icon = nullptr;
    Labels.clear();
}
