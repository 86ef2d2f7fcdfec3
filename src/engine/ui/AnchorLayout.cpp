#include "engine/ui/AnchorLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

namespace {
bool has(double v) { return v == v; }
}

void AnchorLayout::layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& b, LayoutBoundsResult& r) {
    // Measure first: each item's extent with its fixed anchors.
    double needW = 0, needH = 0;
    auto dataOf = [](DisplayObject* it) -> AnchorLayoutData* {
        auto* fc = dynamic_cast<FeathersControl*>(it);
        return fc ? dynamic_cast<AnchorLayoutData*>(fc->layoutData().get()) : nullptr;
    };
    for (auto* it : items) {
        auto* fc = dynamic_cast<FeathersControl*>(it);
        if (fc && !fc->includeInLayout()) continue;
        FeathersControl::validateObject(it);
        AnchorLayoutData* d = dataOf(it);
        double w = FeathersControl::objectWidth(it), h = FeathersControl::objectHeight(it);
        double l = d && has(d->left) ? d->left : (d ? 0 : it->x()), t = d && has(d->top) ? d->top : (d ? 0 : it->y());
        double rr = d && has(d->right) ? d->right : 0, bb = d && has(d->bottom) ? d->bottom : 0;
        needW = std::max(needW, l + w + rr);
        needH = std::max(needH, t + h + bb);
    }
    double W = has(b.explicitWidth) ? b.explicitWidth : std::clamp(needW, b.minWidth, b.maxWidth);
    double H = has(b.explicitHeight) ? b.explicitHeight : std::clamp(needH, b.minHeight, b.maxHeight);
    for (auto* it : items) {
        auto* fc = dynamic_cast<FeathersControl*>(it);
        if (fc && !fc->includeInLayout()) continue;
        AnchorLayoutData* d = dataOf(it);
        if (!d) continue;
        if (has(d->percentWidth)) FeathersControl::sizeObject(it, W * d->percentWidth / 100, NAN);
        if (has(d->percentHeight)) FeathersControl::sizeObject(it, NAN, H * d->percentHeight / 100);
        if (has(d->left) && has(d->right)) FeathersControl::sizeObject(it, std::max(0.0, W - d->left - d->right), NAN);
        if (has(d->top) && has(d->bottom)) FeathersControl::sizeObject(it, NAN, std::max(0.0, H - d->top - d->bottom));
        FeathersControl::validateObject(it);
        double w = FeathersControl::objectWidth(it), h = FeathersControl::objectHeight(it);
        double x = it->x() - b.x, y = it->y() - b.y;
        if (has(d->left)) x = d->left;
        else if (has(d->right)) x = W - d->right - w;
        else if (has(d->horizontalCenter)) x = (W - w) / 2 + d->horizontalCenter;
        if (has(d->top)) y = d->top;
        else if (has(d->bottom)) y = H - d->bottom - h;
        else if (has(d->verticalCenter)) y = (H - h) / 2 + d->verticalCenter;
        it->setPosition(b.x + x - b.scrollX, b.y + y - b.scrollY);
    }
    r.viewPortWidth = W;
    r.viewPortHeight = H;
    r.contentX = r.contentY = 0;
    r.contentWidth = std::max(W, needW);
    r.contentHeight = std::max(H, needH);
}

} // namespace engine
