#pragma once
// Shows the pass texture as a grid of flat cells, each the colour at its centre.
// Constant fc0: (cell width, cell height, half of each) in texture coordinates.
#include <array>
#include <cstdint>

#include "base/BaseFilterEffect.h"

class PixelateEffect : public BaseFilterEffect {
public:
    int32_t _sizeX = 8, _sizeY = 8;
    std::array<double, 4> fc0{1, 1, 1, 1};

protected:
    void createShaders() override;
    // A cell size below 1 draws nothing.
    bool beforeDraw(unsigned program, double texWidth, double texHeight) override;
};
