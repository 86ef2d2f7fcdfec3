#pragma once
// The paint swatch of the service screen: a grey brush with a colour layer
// multiplied over it that setColor tints (alpha byte = layer opacity, 0 = 0.85).
#include <cstdint>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
}

class ShipPaintBrush : public engine::Sprite {
public:
    ShipPaintBrush();
    ~ShipPaintBrush() override;

    engine::Image* ColorBrushImg = nullptr;
    engine::Image* ColorBrushHoverImg = nullptr;

    void setColor(uint32_t color);
    void dispose() override;
    static double AlphaFor(uint32_t color);
};
