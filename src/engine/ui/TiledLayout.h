#pragma once
// Items in equal tiles (the largest item's size), filled row by row or column
// by column, with gaps, padding, alignment of the grid and of items in their
// tiles, requested counts, distributed tile sizes, and optional paging: each
// page holds as many tiles as fit the view and pages sit side by side (or one
// under the other), so a scroller can snap from page to page.
#include "engine/ui/LayoutTypes.h"

namespace engine {

class TiledLayout : public ILayout {
public:
    explicit TiledLayout(bool columnsFirst) : columnsFirst_(columnsFirst) {}

    double horizontalGap = 0, verticalGap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    HorizontalAlign tileHorizontalAlign = HorizontalAlign::CENTER;
    VerticalAlign tileVerticalAlign = VerticalAlign::MIDDLE;
    int requestedColumnCount = 0, requestedRowCount = 0;
    bool distributeWidths = false, distributeHeights = false;
    bool useSquareTiles = false;
    Direction pagingDirection = Direction::NONE;

    void setGap(double g) { horizontalGap = verticalGap = g; }
    void setPadding(double p) { paddingTop = paddingRight = paddingBottom = paddingLeft = p; }
    Direction paging() const override { return pagingDirection; }

    void layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& bounds,
                LayoutBoundsResult& result) override;

private:
    bool columnsFirst_;
};

} // namespace engine
