#include "ui/RoundMenu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/MathConstants.h"
#include "engine/display/Image.h"
#include "engine/geom/Point.h"
#include "engine/geom/Rectangle.h"
#include "base/screen.h"
#include "render/CanvasButton.h"

namespace {

constexpr double kStretchStep = 0.05;
constexpr double kLabelGap = 2;   // points kept free between two entries

// A part of an entry as it is drawn: its caption's box, or its icon, the
// hexagon of the entries' background (flat at the top and the bottom,
// pointed at the sides) within its box.
std::vector<engine::Point> outline(const engine::Rectangle& r, bool hexagon) {
    if (!hexagon) return {{r.left(), r.top()}, {r.right(), r.top()}, {r.right(), r.bottom()}, {r.left(), r.bottom()}};
    const double q = r.width / 4, cy = r.y + r.height / 2;
    return {{r.left(), cy},       {r.left() + q, r.top()},    {r.right() - q, r.top()},
            {r.right(), cy},      {r.right() - q, r.bottom()}, {r.left() + q, r.bottom()}};
}

// Whether two convex outlines overlap (more than touch): no edge of either
// parts them.
bool overlap(const std::vector<engine::Point>& a, const std::vector<engine::Point>& b) {
    constexpr double kTouch = 0.5;   // points two outlines may share and still only touch
    for (const auto* shape : {&a, &b}) {
        for (size_t i = 0; i < shape->size(); ++i) {
            const engine::Point& p = (*shape)[i];
            const engine::Point& q = (*shape)[(i + 1) % shape->size()];
            const double len = std::hypot(q.x - p.x, q.y - p.y);
            if (len <= 0) continue;
            const double nx = (q.y - p.y) / len, ny = (p.x - q.x) / len;
            double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
            for (const engine::Point& v : a) {
                minA = std::min(minA, v.x * nx + v.y * ny);
                maxA = std::max(maxA, v.x * nx + v.y * ny);
            }
            for (const engine::Point& v : b) {
                minB = std::min(minB, v.x * nx + v.y * ny);
                maxB = std::max(maxB, v.x * nx + v.y * ny);
            }
            if (maxA <= minB + kTouch || maxB <= minA + kTouch) return false;
        }
    }
    return true;
}

} // namespace

void RoundMenu::placeEnds() {
    const size_t n = buttons_.size();
    endX.assign(n, 0);
    endY.assign(n, 0);
    // Each entry's boxes around its own origin: the icon's and the caption's.
    std::vector<std::vector<engine::Rectangle>> boxes;
    double halfWidest = 0;
    for (CanvasButton* b : buttons_) {
        std::vector<engine::Rectangle> parts;
        for (engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(b->_bg),
                                            static_cast<engine::DisplayObject*>(b->_labelFrame)})
            if (part) parts.push_back(part->getBounds(b));
        if (parts.empty()) parts.push_back(b->getBounds(b));
        for (const engine::Rectangle& r : parts) halfWidest = std::max({halfWidest, -r.left(), r.right()});
        boxes.push_back(std::move(parts));
    }
    auto place = [&](double stretch) {
        for (size_t k = 0; k < n; ++k) {
            const double a = static_cast<double>(k) * 2 * kPi / static_cast<double>(n);
            endX[k] = radius * stretch * std::cos(a);
            endY[k] = radius * std::sin(a);
        }
    };
    // A part at its entry's end point; two captions keep a gap between them.
    auto at = [&](engine::Rectangle r, size_t k, bool caption) {
        const double gap = caption ? kLabelGap : 0;
        r.x += endX[k] - gap / 2;
        r.y += endY[k];
        r.width += gap;
        return r;
    };
    // Two entries crowd each other where one's caption or icon is drawn over
    // the other's (the clear corners of an icon's box are no part of it).
    auto crowded = [&] {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                for (size_t pa = 0; pa < boxes[i].size(); ++pa)
                    for (size_t pb = 0; pb < boxes[j].size(); ++pb)
                    {
                        const bool iconA = pa == 0 && buttons_[i]->_bg, iconB = pb == 0 && buttons_[j]->_bg;
                        const bool captions = !iconA && !iconB;
                        if (overlap(outline(at(boxes[i][pa], i, captions), iconA),
                                    outline(at(boxes[j][pb], j, captions), iconB)))
                            return true;
                    }
        return false;
    };
    // The widest ring whose outer entries still stand inside the screen.
    double maxStretch = 3;
    if (screen::width > 0 && radius > 0)
        maxStretch = std::max(1.0, std::min(maxStretch, (screen::width / 2.0 - halfWidest) / radius));
    stretch_ = 1;
    place(stretch_);
    while (stretch_ + kStretchStep <= maxStretch + 1e-9 && crowded()) {
        stretch_ += kStretchStep;
        place(stretch_);
    }
}
