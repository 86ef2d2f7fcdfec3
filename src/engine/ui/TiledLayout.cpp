#include "engine/ui/TiledLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

namespace {
bool isNaN(double v) { return v != v; }
}

void TiledLayout::layout(const std::vector<DisplayObject*>& all, const ViewPortBounds& b, LayoutBoundsResult& r) {
    std::vector<DisplayObject*> items;
    for (auto* it : all) {
        auto* fc = dynamic_cast<FeathersControl*>(it);
        if (fc && !fc->includeInLayout()) continue;
        items.push_back(it);
    }
    const int n = int(items.size());
    double tileW = 0, tileH = 0;
    for (auto* it : items) {
        FeathersControl::validateObject(it);
        tileW = std::max(tileW, FeathersControl::objectWidth(it));
        tileH = std::max(tileH, FeathersControl::objectHeight(it));
    }
    if (useSquareTiles) tileW = tileH = std::max(tileW, tileH);
    double padH = paddingLeft + paddingRight, padV = paddingTop + paddingBottom;
    // How many tiles fit across and down.
    auto fit = [](double space, double tile, double gapSize) {
        if (isNaN(space) || tile <= 0) return 0;
        return std::max(1, int(std::floor((space + gapSize) / (tile + gapSize))));
    };
    int cols = fit(b.explicitWidth - padH, tileW, horizontalGap);
    int rows = fit(b.explicitHeight - padV, tileH, verticalGap);
    if (requestedColumnCount > 0 && (cols == 0 || requestedColumnCount < cols)) cols = requestedColumnCount;
    // Tiles that share the width out take the requested count whatever their
    // present width: that width is the share of an earlier, wider view, and
    // would otherwise keep a narrowed view to fewer columns.
    if (distributeWidths && requestedColumnCount > 0 && !isNaN(b.explicitWidth)) cols = requestedColumnCount;
    if (requestedRowCount > 0 && (rows == 0 || requestedRowCount < rows)) rows = requestedRowCount;
    if (!columnsFirst_) {
        if (cols == 0) cols = std::max(1, n);
        if (rows == 0 || pagingDirection == Direction::NONE) rows = std::max(1, (n + cols - 1) / cols);
        // Rows that only fit, with nothing to fill them, take no room (a
        // short list aligns as a whole).
        if (requestedRowCount <= 0) rows = std::min(rows, std::max(1, (n + cols - 1) / cols));
    } else {
        if (rows == 0) rows = std::max(1, n);
        if (cols == 0 || pagingDirection == Direction::NONE) cols = std::max(1, (n + rows - 1) / rows);
        // Columns that only fit, with nothing to fill them, take no room (one
        // centred label sits in the middle, not in the first of many columns).
        if (requestedColumnCount <= 0) cols = std::min(cols, std::max(1, (n + rows - 1) / rows));
    }
    if (distributeWidths && !isNaN(b.explicitWidth))
        tileW = std::max(0.0, (b.explicitWidth - padH - horizontalGap * (cols - 1)) / cols);
    if (tileHorizontalAlign == HorizontalAlign::JUSTIFY && tileW > 0) {
        // Items stretched to the tile's width may change their height (text
        // that wraps at its new width): the tiles take the heights they end at.
        double justifiedH = 0;
        for (auto* it : items) {
            FeathersControl::sizeObject(it, tileW, NAN);
            FeathersControl::validateObject(it);
            justifiedH = std::max(justifiedH, FeathersControl::objectHeight(it));
        }
        tileH = useSquareTiles ? std::max(tileW, justifiedH) : justifiedH;
    }
    if (distributeHeights && !isNaN(b.explicitHeight))
        tileH = std::max(0.0, (b.explicitHeight - padV - verticalGap * (rows - 1)) / rows);
    // A page holds its tiles: in a paged view of a height of its own, tiles
    // taller than the page (a cell whose picture is taller than its row) take
    // the page's height rather than running over what lies below it.
    bool fitPage = false;
    if (pagingDirection != Direction::NONE && !isNaN(b.explicitHeight)) {
        const double room = (b.explicitHeight - padV - verticalGap * (rows - 1)) / rows;
        if (room > 0 && tileH > room) {
            tileH = room;
            fitPage = true;
        }
    }

    double gridW = cols * tileW + (cols - 1) * horizontalGap;
    double gridH = rows * tileH + (rows - 1) * verticalGap;
    double viewW = isNaN(b.explicitWidth) ? std::clamp(gridW + padH, b.minWidth, b.maxWidth) : b.explicitWidth;
    double viewH = isNaN(b.explicitHeight) ? std::clamp(gridH + padV, b.minHeight, b.maxHeight) : b.explicitHeight;
    int perPage = cols * rows;
    double offX = paddingLeft, offY = paddingTop;
    double spareW = viewW - padH - gridW, spareH = viewH - padV - gridH;
    if (spareW > 0) offX += horizontalAlign == HorizontalAlign::CENTER ? spareW / 2 : horizontalAlign == HorizontalAlign::RIGHT ? spareW : 0;
    if (spareH > 0) offY += verticalAlign == VerticalAlign::MIDDLE ? spareH / 2 : verticalAlign == VerticalAlign::BOTTOM ? spareH : 0;

    int pages = 1;
    for (int i = 0; i < n; ++i) {
        int page = pagingDirection == Direction::NONE ? 0 : i / perPage;
        int k = pagingDirection == Direction::NONE ? i : i % perPage;
        pages = std::max(pages, page + 1);
        int col = columnsFirst_ ? k / rows : k % cols;
        int row = columnsFirst_ ? k % rows : k / cols;
        DisplayObject* it = items[i];
        double w = FeathersControl::objectWidth(it), h = FeathersControl::objectHeight(it);
        if (tileHorizontalAlign == HorizontalAlign::JUSTIFY) { FeathersControl::sizeObject(it, tileW, NAN); w = tileW; }
        if (tileVerticalAlign == VerticalAlign::JUSTIFY || (fitPage && h > tileH)) {
            FeathersControl::sizeObject(it, NAN, tileH);
            h = tileH;
        }
        double x = offX + col * (tileW + horizontalGap);
        double y = offY + row * (tileH + verticalGap);
        if (tileHorizontalAlign == HorizontalAlign::CENTER) x += (tileW - w) / 2;
        else if (tileHorizontalAlign == HorizontalAlign::RIGHT) x += tileW - w;
        if (tileVerticalAlign == VerticalAlign::MIDDLE) y += (tileH - h) / 2;
        else if (tileVerticalAlign == VerticalAlign::BOTTOM) y += tileH - h;
        if (pagingDirection == Direction::HORIZONTAL) x += page * viewW;
        else if (pagingDirection == Direction::VERTICAL) y += page * viewH;
        it->setPosition(b.x + x - b.scrollX, b.y + y - b.scrollY);
    }
    r.viewPortWidth = viewW;
    r.viewPortHeight = viewH;
    r.contentX = r.contentY = 0;
    r.contentWidth = pagingDirection == Direction::HORIZONTAL ? pages * viewW : std::max(viewW, gridW + padH);
    r.contentHeight = pagingDirection == Direction::VERTICAL ? pages * viewH : std::max(viewH, gridH + padV);
}

} // namespace engine
