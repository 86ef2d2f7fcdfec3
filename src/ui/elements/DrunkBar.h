#pragma once
// The drunkenness gauge of the bar: one progress bar per drunkenness band,
// side by side, each as wide as its band, so together they read as one
// gauge from 0 to 100 divided at the band thresholds.
#include <memory>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class ProgressBar;
}

class DrunkBar : public engine::LayoutGroup {
public:
    DrunkBar(double value, int width);
    ~DrunkBar() override;

    void ChangeValue(double value);
    // The bars share out a new width.
    void setBarsWidth(int width);
    // Removes and disposes the bars, then leaves the parent with disposal.
    void Destory();

    // One per band of DrunkLevel::AllTypes, same order; entries are null after Destory.
    std::vector<engine::ProgressBar*> bars;
};
