/*
 * Sizes and places items from their anchor distances in two stages. The first validates the items
 * and finds the space they need, which gives the container's size unless that is set explicitly.
 * The second turns each item's anchors into edges inside that size, stretches or positions the
 * item, and writes its place back with the bounds' origin and scroll offset applied. NaN stands
 * for an anchor or size that is not set.
 */
#include "engine/ui/AnchorLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/display/DisplayObject.h"
#include "engine/ui/FeathersControl.h"

namespace engine {

namespace {
// NaN is the one value that differs from itself, so 0 still counts as a set anchor.
bool has(double v) { return v == v; }
}

void AnchorLayout::layout(const std::vector<DisplayObject*>& items, const ViewPortBounds& b, LayoutBoundsResult& r) {
    // Measure first: each item's extent with its fixed anchors.
    double needW = 0, needH = 0;
    // Gives null for an item that is no FeathersControl or has other layout data; place is not
    // called for such an item, so it keeps its position.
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
    // An item's edges in the container's space; a sibling it is anchored to
    // is placed before it.
    auto place = [&](DisplayObject* it, AnchorLayoutData* d) {
        // Undoes the origin and scroll shift applied at the end of place, so a sibling's edges can
        // be compared with L, R, T and B.
        auto box = [&](DisplayObject* o, double& x, double& y, double& w, double& h) {
            x = o->x() - b.x + b.scrollX;
            y = o->y() - b.y + b.scrollY;
            w = FeathersControl::objectWidth(o);
            h = FeathersControl::objectHeight(o);
        };
        double ax, ay, aw, ah;
        double L = NAN, R = NAN, T = NAN, B = NAN;
        if (has(d->left)) {
            L = d->left;
            if (d->leftAnchorDisplayObject) { box(d->leftAnchorDisplayObject, ax, ay, aw, ah); L += ax + aw; }
        }
        if (has(d->right)) {
            R = W - d->right;
            // A sibling replaces the container's edge here: with right at 5 and the sibling at x
            // 200, R is 195.
            if (d->rightAnchorDisplayObject) { box(d->rightAnchorDisplayObject, ax, ay, aw, ah); R = ax - d->right; }
        }
        if (has(d->top)) {
            T = d->top;
            if (d->topAnchorDisplayObject) { box(d->topAnchorDisplayObject, ax, ay, aw, ah); T += ay + ah; }
        }
        if (has(d->bottom)) {
            B = H - d->bottom;
            if (d->bottomAnchorDisplayObject) { box(d->bottomAnchorDisplayObject, ax, ay, aw, ah); B = ay - d->bottom; }
        }
        if (has(d->percentWidth)) FeathersControl::sizeObject(it, W * d->percentWidth / 100, NAN);
        if (has(d->percentHeight)) FeathersControl::sizeObject(it, NAN, H * d->percentHeight / 100);
        // Opposite edges come after the percentages and so win over them. In a container 300 wide,
        // left 20 and right 30 give a width of 250.
        if (has(L) && has(R)) FeathersControl::sizeObject(it, std::max(0.0, R - L), NAN);
        if (has(T) && has(B)) FeathersControl::sizeObject(it, NAN, std::max(0.0, B - T));
        // A new width can change the height, so the item is validated again before its size is
        // used to align it.
        FeathersControl::validateObject(it);
        double w = FeathersControl::objectWidth(it), h = FeathersControl::objectHeight(it);
        double x = it->x() - b.x, y = it->y() - b.y;
        if (has(L)) x = L;
        else if (has(R)) x = R - w;
        else if (has(d->horizontalCenter)) x = (W - w) / 2 + d->horizontalCenter;
        if (has(T)) y = T;
        else if (has(B)) y = B - h;
        else if (has(d->verticalCenter)) y = (H - h) / 2 + d->verticalCenter;
        it->setPosition(b.x + x - b.scrollX, b.y + y - b.scrollY);
    };
    // Items anchored only to the container go first, so that siblings can refer to their final
    // edges. The second pass follows list order, so in a chain of siblings each must be listed
    // after the one it refers to.
    for (bool anchoredToSiblings : {false, true}) {
        for (auto* it : items) {
            auto* fc = dynamic_cast<FeathersControl*>(it);
            if (fc && !fc->includeInLayout()) continue;
            AnchorLayoutData* d = dataOf(it);
            if (!d || d->hasAnchorObjects() != anchoredToSiblings) continue;
            place(it, d);
        }
    }
    r.viewPortWidth = W;
    r.viewPortHeight = H;
    r.contentX = r.contentY = 0;
    r.contentWidth = std::max(W, needW);
    r.contentHeight = std::max(H, needH);
}

} // namespace engine
