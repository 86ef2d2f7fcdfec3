#pragma once
// Colour ramps from short lists of 32-bit ARGB colours, and the mix of two
// colours. Channels mix in double precision and truncate toward zero; alpha
// plus alphaAdd wraps to 8 bits when packed.
#include <cstdint>
#include <vector>

class Gradientmaker {
public:
    // Each neighbouring pair adds `steps` colours starting at its first colour;
    // the last colour of the list never appears. (size - 1) * steps colours.
    static std::vector<uint32_t> MakeGradient(const std::vector<uint32_t>& colors, uint32_t steps,
                                              int32_t alphaAdd = 0);
    // The colour at fraction t from `from` to `to`, all four channels.
    static uint32_t MakeMiddleColor(uint32_t from, uint32_t to, int32_t alphaAdd, double t);
    // Each pair gets its share of `total` by the difference of its ratios, plus
    // one; fractions carry to the next pair. Opaque result, input alpha ignored.
    static std::vector<uint32_t> MakeGradientWithRatio(const std::vector<uint32_t>& colors,
                                                       const std::vector<double>& ratios,
                                                       uint32_t total);
};
