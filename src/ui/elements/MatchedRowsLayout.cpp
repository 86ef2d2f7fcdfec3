#include "ui/elements/MatchedRowsLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutGroup.h"

using engine::FeathersControl;

namespace {

// The items a column places, in order.
std::vector<engine::DisplayObject*> placed(engine::DisplayObject* column) {
    std::vector<engine::DisplayObject*> out;
    auto* group = dynamic_cast<engine::LayoutGroup*>(column);
    if (!group) return out;
    for (engine::DisplayObject* it : group->items()) {
        auto* fc = dynamic_cast<FeathersControl*>(it);
        if (fc && !fc->includeInLayout()) continue;
        out.push_back(it);
    }
    return out;
}

// The height an item takes of itself at a width (its own width when none):
// a height the last layout gave it is let go first.
double naturalHeight(engine::DisplayObject* it, double width) {
    if (auto* fc = dynamic_cast<FeathersControl*>(it)) fc->setHeight(FeathersControl::nan());
    FeathersControl::sizeObject(it, width, FeathersControl::nan());
    FeathersControl::validateObject(it);
    return FeathersControl::objectHeight(it);
}

} // namespace

void MatchedRowsLayout::layout(const std::vector<engine::DisplayObject*>& columns, const engine::ViewPortBounds& b,
                               engine::LayoutBoundsResult& r) {
    const size_t n = columns.size();
    std::vector<std::vector<engine::DisplayObject*>> cells(n);
    size_t rows = 0;
    for (size_t c = 0; c < n; ++c) {
        cells[c] = placed(columns[c]);
        rows = std::max(rows, cells[c].size());
    }
    const bool wide = !std::isnan(b.explicitWidth);
    const double columnW =
        wide && n > 0 ? std::max(0.0, (b.explicitWidth - 2 * padding - gap * static_cast<double>(n - 1)) / n)
                      : FeathersControl::nan();
    // Row by row: every item of the row at its own height first, then all at the tallest.
    std::vector<double> columnH(n, 0);
    double y = 0;
    for (size_t row = 0; row < rows; ++row) {
        double tallest = 0;
        for (size_t c = 0; c < n; ++c)
            if (row < cells[c].size()) tallest = std::max(tallest, naturalHeight(cells[c][row], columnW));
        for (size_t c = 0; c < n; ++c) {
            if (row >= cells[c].size()) continue;
            engine::DisplayObject* it = cells[c][row];
            FeathersControl::sizeObject(it, FeathersControl::nan(), tallest);
            FeathersControl::validateObject(it);
            it->setPosition(0, y);
            columnH[c] = y + tallest;
        }
        y += tallest + gap;
    }
    // The columns side by side, each as wide as its share and as tall as its items.
    double widest = 0, tallestColumn = 0;
    for (size_t c = 0; c < n; ++c) {
        FeathersControl::sizeObject(columns[c], columnW, FeathersControl::nan());
        FeathersControl::validateObject(columns[c]);
        widest = std::max(widest, FeathersControl::objectWidth(columns[c]));
        tallestColumn = std::max(tallestColumn, columnH[c]);
    }
    const double step = wide ? columnW : widest;
    for (size_t c = 0; c < n; ++c)
        columns[c]->setPosition(b.x + padding + static_cast<double>(c) * (step + gap) - b.scrollX,
                                b.y + padding - b.scrollY);
    const double contentW = 2 * padding + step * static_cast<double>(n) + gap * static_cast<double>(n > 0 ? n - 1 : 0);
    const double contentH = 2 * padding + tallestColumn;
    r.viewPortWidth = wide ? b.explicitWidth : std::clamp(contentW, b.minWidth, b.maxWidth);
    r.viewPortHeight =
        std::isnan(b.explicitHeight) ? std::clamp(contentH, b.minHeight, b.maxHeight) : b.explicitHeight;
    r.contentX = r.contentY = 0;
    r.contentWidth = std::max(r.viewPortWidth, contentW);
    r.contentHeight = std::max(r.viewPortHeight, contentH);
}
