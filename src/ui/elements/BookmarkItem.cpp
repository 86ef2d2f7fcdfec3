/*
 * Turns a stored map position into coordinates measured from the galaxy's start point and shows
 * them in a two-line row.
 */
#include "ui/elements/BookmarkItem.h"

#include "engine/Convert.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "system/Events.h"
#include "system/MapBookmark.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"
#include "universe/Galaxy/GalaxyCoords.h"

std::string BookmarkItem::MiddleLineText(const MapBookmark& b) {
    const int32_t x = engine::toInt32((b.x - GalaxyCoords::startX) * GalaxyCoords::yearsInPixel);
    // Negated because map y grows downwards: if yearsInPixel were 2, a bookmark whose y is 10 less
    // than startY would show 20.
    const int32_t y = engine::toInt32(-((b.y - GalaxyCoords::startY) * GalaxyCoords::yearsInPixel));
    return b.Name + " [ " + std::to_string(x) + " ; " + std::to_string(y) + " ]";
}

BookmarkItem::BookmarkItem(int32_t index, const MapBookmark& bookmark) {
    _index = index;
    RowLook::UseRowLayout(*this, 2);
    auto cell = Tools::CreateRowLayout(2, 3, 3, "left", true);
    addChild(cell);
    MiddleLine = cell->addChild(RowLook::MakeLabel(MiddleLineText(bookmark), 11, TextColorScreens::Blue->_color));
    SecondLine = cell->addChild(RowLook::MakeLabel(bookmark.Description, 9, TextColorScreens::Blue->_color));
    SecondLine->setAlpha(0.7);
    RowLook::SetRowSkin(this, "BG_ActiveMission", 0.3);
}

BookmarkItem::~BookmarkItem() = default;

void BookmarkItem::OnRowTap() { DispatchRowEvent(Events::BOOKMARK_SELECTED, _index); }

// The row's cell holds the labels, so only the plain pointers are reset, which keeps them from
// outliving what they point to.
void BookmarkItem::ClearFields() { MiddleLine = SecondLine = nullptr; }
