#pragma once
// The layout of a group of side-by-side columns whose items stand in rows:
// the n-th items of all columns share one row, as tall as the tallest of
// them, and each is stretched to it, so that the columns keep their rows
// level however much an item's text wraps. Columns of equal width with a
// gap between them; the items fill their column's width.
#include "engine/ui/LayoutTypes.h"

class MatchedRowsLayout : public engine::ILayout {
public:
    double gap = 2;       // between columns and between rows
    double padding = 1;   // around the columns

    // `items` are the column groups, left to right; their own items are
    // placed here (the groups have no layout of their own).
    void layout(const std::vector<engine::DisplayObject*>& items, const engine::ViewPortBounds& bounds,
                engine::LayoutBoundsResult& result) override;
};
