/*
 * Lays out a picture column, a fixed gap and a column with two text lines, then lets Update refill
 * them for whichever ship the row currently stands for. Update stores the index that OnRowTap
 * later sends, and swaps the picture while the labels stay.
 */
#include "ui/elements/OwnStationGuardsPanel.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

OwnStationGuardsPanel::OwnStationGuardsPanel() {
    RowLook::UseRowLayout(*this, 3);

    IconRows = addChild(Tools::CreateRowLayout(1, 3, 10, "left", true));
    auto* spacer = addChild(Tools::CreateRowLayout(1, 3, 10, "left", true));
    spacer->setWidth(32);
    auto* textCol = addChild(Tools::CreateRowLayout(2, 3, 3, "left", true));
    // The columns are no touch targets themselves, so a tap on the picture or the texts counts as
    // a tap on the row.
    IconRows->setTouchable(false);
    spacer->setTouchable(false);
    textCol->setTouchable(false);
    FirstLine = textCol->addChild(Tools::CreateLabel("", 11, TextColorScreens::Blue->_color));
    SecondLine = textCol->addChild(Tools::CreateLabel("", 10, TextColorScreens::Blue->_color));
    SecondLine->setAlpha(0.8333333333333334);

    auto bg = Tools::CreateRowSkin("BG_ActiveMission", 0.3);
    imgBg = bg.get();
    setBackgroundSkin(bg);
}

OwnStationGuardsPanel::~OwnStationGuardsPanel() = default;

void OwnStationGuardsPanel::Update(int32_t index, const ShipType* type, const std::string& first,
                                   const std::string& second) {
    if (destroyed()) return;
    _index = index;
    FirstLine->setText(first);
    SecondLine->setText(second);
    // The old picture goes before the early returns below, so a row refilled with a null type or
    // one without an image does not keep the previous ship.
    if (icon && icon->parent()) icon->parent()->removeChild(icon, true);
    icon = nullptr;
    if (!type) return;
    auto img = Tools::CreateShipImage(type->spriteName);
    if (!img) return;
    // Fits the longer side to maxIconSize: 72 x 48 is scaled by 36 / 72 = 0.5 to 36 x 24.
    double m = std::max(img->width(), img->height());
    if (m > 0) img->setScale(maxIconSize / m);
    img->setColor(0xFFFFFF);
    img->setAlpha(0.8);
    icon = IconRows->addChild(img);
}

void OwnStationGuardsPanel::OnRowTap() { DispatchRowEvent(Events::OWNSTATION_GUARD_SELECT, _index); }

void OwnStationGuardsPanel::ClearFields() {
    beginTouchCoords.reset();
    imgBg = nullptr;
    icon = nullptr;
    FirstLine = SecondLine = nullptr;
    IconRows = nullptr;
}
