/*
 * Splits a packed 0xAARRGGBB value into channels divided by 255: 0x80FF0000 gives alpha 0.502 and
 * red 1.
 */
#include "engine/particles/ColorArgb.h"

namespace engine {

ColorArgb ColorArgb::fromArgb(uint32_t argb) {
    ColorArgb c;
    c.alpha = ((argb >> 24) & 0xFF) / 255.0;
    c.red = ((argb >> 16) & 0xFF) / 255.0;
    c.green = ((argb >> 8) & 0xFF) / 255.0;
    c.blue = (argb & 0xFF) / 255.0;
    return c;
}

} // namespace engine
