#include "ui/RoundMenu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/MathConstants.h"
#include "engine/display/Image.h"
#include "engine/geom/Rectangle.h"
#include "base/screen.h"
#include "render/CanvasButton.h"

namespace {

constexpr double kStretchStep = 0.05;
constexpr double kLabelGap = 2;   // points kept free between two entries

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
    auto at = [&](engine::Rectangle r, size_t k) {
        r.x += endX[k] - kLabelGap / 2;
        r.y += endY[k];
        r.width += kLabelGap;
        return r;
    };
    auto crowded = [&] {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                for (const engine::Rectangle& a : boxes[i])
                    for (const engine::Rectangle& b : boxes[j])
                        if (!at(a, i).intersection(at(b, j)).isEmpty()) return true;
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

void RoundMenu::VerticalExtent(double& top, double& bottom) {
    top = bottom = 0;
    for (size_t k = 0; k < buttons_.size() && k < endY.size(); ++k) {
        CanvasButton* b = buttons_[k];
        for (engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(b->_bg),
                                            static_cast<engine::DisplayObject*>(b->_labelFrame)}) {
            if (!part) continue;
            const engine::Rectangle r = part->getBounds(b);
            top = std::min(top, endY[k] + r.top());
            bottom = std::max(bottom, endY[k] + r.bottom());
        }
    }
}
