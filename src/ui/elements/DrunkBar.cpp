/*
 * Shows one value across a row of progress bars, one for each drunkenness band. The constructor
 * makes the bars first, because both the width and the value are set by walking over them.
 */
#include "ui/elements/DrunkBar.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/ProgressBar.h"
#include "system/DrunkLevel.h"

namespace {
// The band's range: its own start to the next band's start (100 for the last).
void drunkBarRange(size_t i, double& lo, double& hi) {
    // Bands starting at 0, 25 and 60 would give the ranges 0-25, 25-60 and 60-100.
    const auto& all = DrunkLevel::AllTypes;
    lo = all[i]->_percent;
    hi = i + 1 < all.size() ? all[i + 1]->_percent : 100;
}
} // namespace

DrunkBar::DrunkBar(double value, int width) {
    auto layout = std::make_shared<engine::HorizontalLayout>();
    layout->gap = 3;
    layout->setPadding(3);
    layout->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    layout->verticalAlign = engine::VerticalAlign::MIDDLE;
    setLayout(layout);
    for (size_t i = 0; i < DrunkLevel::AllTypes.size(); ++i) bars.push_back(addChild(std::make_shared<engine::ProgressBar>()));
    setBarsWidth(width);
    ChangeValue(value);
}

void DrunkBar::setBarsWidth(int width) {
    const double k = static_cast<double>(DrunkLevel::AllTypes.size());
    for (size_t i = 0; i < bars.size(); ++i) {
        double lo = 0, hi = 0;
        drunkBarRange(i, lo, hi);
        // Gaps and padding use 3 * k + 3, and the formula holds back 7 more. With four bands and a
        // width of 222, 200 is shared out, so a band spanning 25 gets 50.
        if (bars[i]) bars[i]->setWidth((width - 3 * k - 10) * (hi - lo) / 100);
    }
}

DrunkBar::~DrunkBar() = default;

void DrunkBar::ChangeValue(double value) {
    for (size_t i = 0; i < bars.size() && i < DrunkLevel::AllTypes.size(); ++i) {
        if (!bars[i]) continue;   // after Destory
        double lo = 0, hi = 0;
        drunkBarRange(i, lo, hi);
        bars[i]->setMinimum(lo);
        bars[i]->setMaximum(hi);
        // With ranges 0-25 and 25-60, a value of 40 fills the first bar at 25 and sets the second
        // to 40. Writing the test as value < hi would turn NaN into hi, a full bar.
        bars[i]->setValue(!(value >= hi) ? value : hi);   // NaN stays NaN: the bar shows it empty
    }
}

void DrunkBar::Destory() {
    for (auto& bar : bars) {
        if (bar && bar->parent()) bar->parent()->removeChild(bar, true);
        bar = nullptr;
    }
    if (parent()) {
        auto keep = parent()->removeChild(this, true);
        (void)keep;
    }
}
