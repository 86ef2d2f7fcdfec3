#include "ui/elements/ReputationBar.h"

#include <algorithm>

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/ProgressBar.h"
#include "base/screen.h"
#include "base/Platform.h"
#include "base/ScreenFit.h"

double ReputationBar::BarsWidth(double screenWidth, double shiftLeft, double shiftRight, std::size_t levels) {
    return (screenWidth - shiftLeft - shiftRight) * 0.5 - 3.0 * static_cast<double>(levels) - 10;
}

ReputationBar::ReputationBar(double reputation, const std::vector<int32_t>& levels,
                             const std::shared_ptr<ScreenFit>& fits) {
    auto l = std::make_shared<engine::HorizontalLayout>();
    l->gap = 3;
    l->setPadding(3);
    l->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    l->verticalAlign = engine::VerticalAlign::MIDDLE;
    setLayout(l);

    for (std::size_t i = 0; i < levels.size(); ++i) {
        const double mn = levels[i];
        const double mx = i + 1 < levels.size() ? levels[i + 1] : 100;
        auto bar = std::make_shared<engine::ProgressBar>();
        bar->setMinimum(mn);
        bar->setMaximum(mx);
        bar->setValue(std::min(mx, reputation));
        bar->setTouchable(false);
        // Each bar's share of the bars' width, which follows the screen.
        ScreenFit::keepIn(fits, bar, [mn, mx, n = levels.size()](auto& o, double screenW, double) {
            o.setWidth((mx - mn) / 100 * BarsWidth(screenW, Platform::_SHIFT_LEFT, Platform::_SHIFT_RIGHT, n));
        });
        addChild(bar);
    }
}

ReputationBar::~ReputationBar() = default;
