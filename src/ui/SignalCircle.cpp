/*
 * Draws a ring with a spike for each stored direction count. SetSignal only stores the counts;
 * Draw must be called afterwards to show them.
 */
#include "ui/SignalCircle.h"

#include <algorithm>
#include <cmath>

#include "engine/MathConstants.h"
#include "engine/Convert.h"
#include "render/LinesBatch.h"

SignalCircle::SignalCircle(double r, double rs, double st, uint32_t c) : radius(r), radius_signal(rs), step(st), color(c) {
    // The quotient is truncated: step 5 gives 72 directions, and a step of zero or less gives
    // none.
    const int32_t n = st > 0 ? engine::toInt32(360.0 / st) : 0;
    signal.assign(static_cast<size_t>(std::max(n, 0)), 0u);
    lines_ = addChild(std::make_shared<LinesBatch>());
    lines_->setAlpha(0.5);
    setTouchable(false);
}

void SignalCircle::SetSignal(const std::vector<uint32_t>& values) {
    for (size_t i = 0; i < signal.size(); ++i) signal[i] = i < values.size() ? values[i] : 0u;
}

void SignalCircle::Draw() {
    if (!lines_) return;
    lines_->clear();
    const uint32_t rgb = color & 0xFFFFFFu;
    lines_->circle(0, 0, radius, rgb, 0.15);
    // Starts at 1 so that an all-zero signal never divides by zero.
    uint32_t most = 1;
    for (uint32_t v : signal) most = std::max(most, v);
    for (size_t k = 0; k < signal.size(); ++k) {
        const double a = static_cast<double>(k) * step * kPi / 180.0;
        // Spikes scale to the largest count: with radii 50 and 75, counts 4 and 2 give lengths 25
        // and 12.5. A zero count leaves a faint tick of 2.
        const double len = signal[k] == 0 ? 2.0 : (radius_signal - radius) * signal[k] / most;
        lines_->lineStyle(signal[k] == 0 ? 1 : 2, rgb, signal[k] == 0 ? 0.4 : 1);
        lines_->moveTo(radius * std::cos(a), radius * std::sin(a));
        lines_->lineTo((radius + len) * std::cos(a), (radius + len) * std::sin(a));
    }
}

void SignalCircle::Destroy() {
    if (lines_) lines_->clear();
    removeChildren(0, -1, true);
    // Cleared so that a later Draw returns early.
    lines_ = nullptr;
    if (parent()) removeFromParent(true);
}
