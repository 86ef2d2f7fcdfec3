#pragma once
// A colour as four channels from 0 to 1, as particle configurations give them.
#include <cstdint>

namespace engine {

struct ColorArgb {
    double red = 0, green = 0, blue = 0, alpha = 0;
    static ColorArgb fromArgb(uint32_t argb);
};

} // namespace engine
