#pragma once
// Shared layout vocabulary: alignments, the bounds a container offers its
// layout, what the layout reports back, the layout interface, and the data a
// control carries for its parent's layout.
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

class DisplayObject;

enum class HorizontalAlign { LEFT, CENTER, RIGHT, JUSTIFY };
enum class VerticalAlign { TOP, MIDDLE, BOTTOM, JUSTIFY };
enum class Direction { HORIZONTAL, VERTICAL, NONE };
enum class RelativePosition { TOP, RIGHT, BOTTOM, LEFT };
enum class AutoSizeMode { CONTENT, STAGE };

struct ViewPortBounds {
    double x = 0, y = 0;
    double scrollX = 0, scrollY = 0;
    double explicitWidth = std::numeric_limits<double>::quiet_NaN();
    double explicitHeight = std::numeric_limits<double>::quiet_NaN();
    double minWidth = 0, minHeight = 0;
    double maxWidth = std::numeric_limits<double>::infinity();
    double maxHeight = std::numeric_limits<double>::infinity();
};

struct LayoutBoundsResult {
    double contentX = 0, contentY = 0, contentWidth = 0, contentHeight = 0;
    double viewPortWidth = 0, viewPortHeight = 0;
};

class ILayout {
public:
    virtual ~ILayout() = default;
    virtual void layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& bounds,
                        LayoutBoundsResult& result) = 0;
    // Paged layouts tell scrollers the page size along each axis (0: none).
    virtual Direction paging() const { return Direction::NONE; }
};

class ILayoutData {
public:
    virtual ~ILayoutData() = default;
};

// Percentages of the space left after the fixed-size items (0..100; NaN: none).
struct HorizontalLayoutData : ILayoutData {
    HorizontalLayoutData(double pw = std::numeric_limits<double>::quiet_NaN(),
                         double ph = std::numeric_limits<double>::quiet_NaN()) : percentWidth(pw), percentHeight(ph) {}
    double percentWidth, percentHeight;
};

struct VerticalLayoutData : ILayoutData {
    VerticalLayoutData(double pw = std::numeric_limits<double>::quiet_NaN(),
                       double ph = std::numeric_limits<double>::quiet_NaN()) : percentWidth(pw), percentHeight(ph) {}
    double percentWidth, percentHeight;
};

// Edges in points from the parent's edges, centres as offsets from the middle.
// An edge may be measured from a sibling instead (laid out first): the top
// from the sibling's bottom, the bottom from its top, the left from its
// right, the right from its left.
struct AnchorLayoutData : ILayoutData {
    static constexpr double N = std::numeric_limits<double>::quiet_NaN();
    AnchorLayoutData(double t = N, double r = N, double b = N, double l = N, double hc = N, double vc = N)
        : top(t), right(r), bottom(b), left(l), horizontalCenter(hc), verticalCenter(vc) {}
    double top, right, bottom, left, horizontalCenter, verticalCenter;
    double percentWidth = N, percentHeight = N;
    DisplayObject* topAnchorDisplayObject = nullptr;
    DisplayObject* rightAnchorDisplayObject = nullptr;
    DisplayObject* bottomAnchorDisplayObject = nullptr;
    DisplayObject* leftAnchorDisplayObject = nullptr;
    bool hasAnchorObjects() const {
        return topAnchorDisplayObject || rightAnchorDisplayObject || bottomAnchorDisplayObject || leftAnchorDisplayObject;
    }
};

} // namespace engine
