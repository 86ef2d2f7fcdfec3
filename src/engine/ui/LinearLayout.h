#pragma once
// Items one after another along one axis, with padding, gap, alignment on
// both axes, distributed sizes, percentage sizes from the items' layout data,
// and a requested count of visible items for measuring.
#include "engine/ui/LayoutTypes.h"

namespace engine {

class LinearLayout : public ILayout {
public:
    explicit LinearLayout(bool vertical) : vertical_(vertical) {}
    bool isVertical() const { return vertical_; }

    double gap = 0;
    double paddingTop = 0, paddingRight = 0, paddingBottom = 0, paddingLeft = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    // Every item gets the same share of the space along the axis.
    bool distributeWidths = false, distributeHeights = false;
    // Items measured along the axis when the container has no size of its own (0: all).
    int requestedColumnCount = 0, requestedRowCount = 0;
    // At most this many items are measured along the axis; more scroll (0: no limit).
    int maxColumnCount = 0, maxRowCount = 0;

    void setPadding(double p) { paddingTop = paddingRight = paddingBottom = paddingLeft = p; }

    void layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& bounds,
                LayoutBoundsResult& result) override;

private:
    bool vertical_;
};

} // namespace engine
