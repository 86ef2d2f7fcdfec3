#pragma once
// A reputation value 0..100 as a row of progress bars, one per reputation
// level, each as wide as its share of the scale: one segmented gauge.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/LayoutGroup.h"

class ScreenFit;

class ReputationBar : public engine::LayoutGroup {
public:
    // The lower bounds of the reputation levels, in order.
    static std::vector<int32_t> DefaultLevels() { return {0, 10, 30, 90}; }
    // `fits`: the list the bars keep their fits to the screen's width in (the page's); none: fitted once.
    explicit ReputationBar(double reputation, const std::vector<int32_t>& levels = DefaultLevels(),
                           const std::shared_ptr<ScreenFit>& fits = nullptr);
    ~ReputationBar() override;

    // The width the bars share: half the screen less the insets, gaps and margin.
    static double BarsWidth(double screenWidth, double shiftLeft, double shiftRight, std::size_t levels);
};
