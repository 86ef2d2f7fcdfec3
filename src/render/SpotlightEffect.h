#pragma once
// Darkens everything outside a soft-edged circle and tints the result with a
// light colour. Constants: center (u, v, radius, corona), vars (1, 1, 1, aspect),
// lightColor (red, green, blue, 0).
#include <array>
#include <limits>

#include "base/BaseFilterEffect.h"

class SpotlightEffect : public BaseFilterEffect {
public:
    std::array<double, 4> center{1, 1, 1, 1};
    std::array<double, 4> vars{1, 1, 1, 1};
    std::array<double, 4> lightColor{1, 1, 1, 0};

    double _x = std::numeric_limits<double>::quiet_NaN();
    double _y = std::numeric_limits<double>::quiet_NaN();
    double _corona = std::numeric_limits<double>::quiet_NaN();
    double _radius = std::numeric_limits<double>::quiet_NaN();
    double _red = 1.0, _green = 1.0, _blue = 1.0;

protected:
    void createShaders() override;
    bool beforeDraw(unsigned program, double texWidth, double texHeight) override;
};
