/*
 * Lays items out one after another in a single run, downwards or across according to one flag, so
 * the same arithmetic serves both directions in terms of a main and a cross axis. Cross sizes are
 * settled first, then main sizes, since a control's height may depend on its width. A second sweep
 * then measures the run, from which the view's size follows wherever the bounds leave it open.
 * Only then can items be aligned and positioned, and the content and view sizes reported.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

namespace {
// NaN is the one value that differs from itself; here it marks a size or percentage that was not
// given.
bool isNaNLinear(double v) { return v != v; }

struct Percent { double main = NAN, cross = NAN; };

// Turns width and height percentages into main and cross ones. Plain display objects, controls
// without layout data and data meant for the other direction all yield NaN, so such items keep
// their own size.
Percent percentOf(DisplayObject* item, bool vertical) {
    Percent p;
    auto* fc = dynamic_cast<FeathersControl*>(item);
    if (!fc || !fc->layoutData()) return p;
    if (!vertical) {
        if (auto* d = dynamic_cast<HorizontalLayoutData*>(fc->layoutData().get())) { p.main = d->percentWidth; p.cross = d->percentHeight; }
    } else {
        if (auto* d = dynamic_cast<VerticalLayoutData*>(fc->layoutData().get())) { p.main = d->percentHeight; p.cross = d->percentWidth; }
    }
    return p;
}
} // namespace

// Sizes and moves the items in place and fills every field of the result. With no items and no
// requested count, an open view measures just its padding, held within the minimum and maximum.
void LinearLayout::layout(const std::vector<DisplayObject*>& all, const ViewPortBounds& b, LayoutBoundsResult& r) {
    std::vector<DisplayObject*> items;
    for (auto* it : all) {
        auto* fc = dynamic_cast<FeathersControl*>(it);
        // Only controls can opt out; other display objects always take part.
        if (fc && !fc->includeInLayout()) continue;
        items.push_back(it);
    }
    const bool v = vertical_;
    // Main axis: along the items; cross axis: across them.
    double padStart = v ? paddingTop : paddingLeft, padEnd = v ? paddingBottom : paddingRight;
    double crossStart = v ? paddingLeft : paddingTop, crossEnd = v ? paddingRight : paddingBottom;
    double explicitMain = v ? b.explicitHeight : b.explicitWidth;
    double explicitCross = v ? b.explicitWidth : b.explicitHeight;
    double minMain = v ? b.minHeight : b.minWidth, maxMain = v ? b.maxHeight : b.maxWidth;
    double minCross = v ? b.minWidth : b.minHeight, maxCross = v ? b.maxWidth : b.maxHeight;
    bool distribute = v ? distributeHeights : distributeWidths;
    bool justify = v ? horizontalAlign == HorizontalAlign::JUSTIFY : verticalAlign == VerticalAlign::JUSTIFY;
    int requested = v ? requestedRowCount : requestedColumnCount;
    const int maxCount = v ? maxRowCount : maxColumnCount;
    // A maximum count matters only once exceeded: it then limits the measured view, while the
    // items beyond it are still placed and counted as content.
    if (requested <= 0 && maxCount > 0 && int(items.size()) > maxCount) requested = maxCount;

    auto mainSize = [&](DisplayObject* o) { return v ? FeathersControl::objectHeight(o) : FeathersControl::objectWidth(o); };
    auto crossSize = [&](DisplayObject* o) { return v ? FeathersControl::objectWidth(o) : FeathersControl::objectHeight(o); };
    auto setMain = [&](DisplayObject* o, double s) {
        if (v) FeathersControl::sizeObject(o, NAN, s); else FeathersControl::sizeObject(o, s, NAN);
    };
    auto setCross = [&](DisplayObject* o, double s) {
        if (v) FeathersControl::sizeObject(o, s, NAN); else FeathersControl::sizeObject(o, NAN, s);
    };

    // Stays NaN when the container's cross size is open, which skips both justifying and cross
    // percentages below.
    double availCross = isNaNLinear(explicitCross) ? NAN : std::max(0.0, explicitCross - crossStart - crossEnd);
    size_t n = items.size();
    double gaps = n > 1 ? gap * double(n - 1) : 0;

    // Cross sizes first (justify and percentages), so heights of wrapped text are known.
    // A control not yet initialised takes its style first: a size its style
    // gives must not overrule the run's size at this first layout only.
    for (auto* it : items) {
        if (auto* fc = dynamic_cast<FeathersControl*>(it)) fc->initializeNow();
        Percent p = percentOf(it, v);
        if (!isNaNLinear(availCross)) {
            if (justify) setCross(it, availCross);
            else if (!isNaNLinear(p.cross)) setCross(it, availCross * std::clamp(p.cross, 0.0, 100.0) / 100.0);
        }
    }
    // Main sizes: distributed, fixed, then percentages of what is left.
    if (distribute && !isNaNLinear(explicitMain) && n > 0) {
        // With 430 points, padding of 10 at each end and four items 10 apart, each gets (430 - 20
        // - 30) / 4 = 95.
        double each = std::max(0.0, (explicitMain - padStart - padEnd - gaps) / double(n));
        for (auto* it : items) setMain(it, each);
    } else {
        double fixed = 0, percentTotal = 0;
        for (auto* it : items) {
            Percent p = percentOf(it, v);
            // A percentage needs a known main size; without one the item is validated and measured
            // like a fixed one.
            if (!isNaNLinear(p.main) && !isNaNLinear(explicitMain)) percentTotal += std::max(0.0, p.main);
            else { FeathersControl::validateObject(it); fixed += mainSize(it); }
        }
        if (percentTotal > 0) {
            double left = std::max(0.0, explicitMain - padStart - padEnd - gaps - fixed);
            // Percentages adding up to more than 100 are scaled down to fit: with 300 points left,
            // 100 and 50 give 200 and 100. Smaller totals leave space over.
            double scale = percentTotal > 100 ? 100 / percentTotal : 1;
            for (auto* it : items) {
                Percent p = percentOf(it, v);
                if (!isNaNLinear(p.main)) setMain(it, left * std::max(0.0, p.main) * scale / 100.0);
            }
        }
    }
    // Positions along the main axis.
    double pos = padStart, maxCrossItem = 0, measuredMain = padStart;
    std::vector<double> starts(n);
    for (size_t i = 0; i < n; ++i) {
        // Validated again because the sizes set above may change what the item measures.
        FeathersControl::validateObject(items[i]);
        starts[i] = pos;
        pos += mainSize(items[i]);
        maxCrossItem = std::max(maxCrossItem, crossSize(items[i]));
        // Stops growing after the requested count, before the next gap is added. Three items of
        // 40, 10 apart with padding of 5, measure 100 for a count of two, against a total of 150.
        if (requested <= 0 || int(i) < requested) measuredMain = pos + padEnd;
        if (i + 1 < n) pos += gap;
    }
    double total = pos + padEnd;
    if (requested <= 0) measuredMain = total;
    double viewMain = isNaNLinear(explicitMain) ? std::clamp(measuredMain, minMain, maxMain) : explicitMain;
    double viewCross = isNaNLinear(explicitCross) ? std::clamp(maxCrossItem + crossStart + crossEnd, minCross, maxCross)
                                            : explicitCross;
    double innerCross = viewCross - crossStart - crossEnd;
    // Alignment of the whole run when it is shorter than the view.
    double shift = 0;
    // A run longer than the view is not shifted, so it starts at its padding and overflows at the
    // end.
    if (total < viewMain) {
        double spare = viewMain - total;
        if (v) shift = verticalAlign == VerticalAlign::MIDDLE ? spare / 2 : verticalAlign == VerticalAlign::BOTTOM ? spare : 0;
        else shift = horizontalAlign == HorizontalAlign::CENTER ? spare / 2 : horizontalAlign == HorizontalAlign::RIGHT ? spare : 0;
    }
    for (size_t i = 0; i < n; ++i) {
        DisplayObject* it = items[i];
        double c = crossSize(it);
        double off = crossStart;
        if (v) {
            if (horizontalAlign == HorizontalAlign::CENTER) off += (innerCross - c) / 2;
            else if (horizontalAlign == HorizontalAlign::RIGHT) off += innerCross - c;
        } else {
            if (verticalAlign == VerticalAlign::MIDDLE) off += (innerCross - c) / 2;
            else if (verticalAlign == VerticalAlign::BOTTOM) off += innerCross - c;
        }
        double m = starts[i] + shift;
        if (v) it->setPosition(b.x + off - b.scrollX, b.y + m - b.scrollY);
        else it->setPosition(b.x + m - b.scrollX, b.y + off - b.scrollY);
    }
    // Content is never reported smaller than the view; a larger figure is the overflow.
    double contentMain = std::max(total, viewMain);
    double contentCross = std::max(maxCrossItem + crossStart + crossEnd, viewCross);
    r.contentX = 0;
    r.contentY = 0;
    r.contentWidth = v ? contentCross : contentMain;
    r.contentHeight = v ? contentMain : contentCross;
    r.viewPortWidth = v ? viewCross : viewMain;
    r.viewPortHeight = v ? viewMain : viewCross;
}

} // namespace engine
