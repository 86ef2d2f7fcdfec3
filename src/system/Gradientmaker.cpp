/*
 * Mixes 32-bit colours channel by channel. Both ramp functions and the single mix take colours
 * apart with channel(), blend each part on its own and join the parts again in pack(). The ramps
 * blend with mixRatio, from a step number and a step count, while the single mix hands a ready
 * fraction to mixAt. No state is kept between calls.
 */
#include "system/Gradientmaker.h"

#include <cmath>
#include <string>

#include "engine/Convert.h"
#include "engine/Log.h"

namespace {

double channel(uint32_t c, int shift) { return static_cast<double>((c >> shift) & 0xFFu); }

// c1 + ((c2 - c1) * w) / n, truncated.
int32_t mixRatio(double c1, double c2, double w, double n) {
    return engine::toInt32(std::trunc(c1 + ((c2 - c1) * w) / n));
}

int32_t mixAt(double c1, double c2, double f) {
    return engine::toInt32(std::trunc(c1 + (c2 - c1) * f));
}

uint32_t pack(int32_t a, int32_t r, int32_t g, int32_t b, int32_t alphaAdd) {
    // The shift can set the sign bit: alpha 255 becomes -16777216. The sum is therefore formed in
    // double, where adding the colour channels cannot overflow.
    const int32_t alpha = engine::shl(engine::wrapAdd(a, alphaAdd), 24);
    const double sum = static_cast<double>(alpha) + r * 65536.0 + g * 256.0 + b;
    return engine::toUint32(sum);
}

} // namespace

std::vector<uint32_t> Gradientmaker::MakeGradient(const std::vector<uint32_t>& colors,
                                                  uint32_t steps, int32_t alphaAdd) {
    std::vector<uint32_t> out;
    if (colors.size() < 2 || steps == 0) return out;
    out.reserve((colors.size() - 1) * steps);
    const double n = steps;
    for (size_t i = 1; i < colors.size(); ++i) {
        const uint32_t c1 = colors[i - 1];
        const uint32_t c2 = colors[i];
        // The step number stops short of the count, so four steps mix at 0, 0.25, 0.5 and 0.75.
        for (uint32_t w = 0; w < steps; ++w) {
            out.push_back(pack(mixRatio(channel(c1, 24), channel(c2, 24), w, n),
                               mixRatio(channel(c1, 16), channel(c2, 16), w, n),
                               mixRatio(channel(c1, 8), channel(c2, 8), w, n),
                               mixRatio(channel(c1, 0), channel(c2, 0), w, n), alphaAdd));
        }
    }
    return out;
}

// Expects t within 0 to 1; beyond that a channel can leave 0 to 255 and spill into its neighbour
// in the packed sum.
uint32_t Gradientmaker::MakeMiddleColor(uint32_t from, uint32_t to, int32_t alphaAdd, double t) {
    return pack(mixAt(channel(from, 24), channel(to, 24), t), mixAt(channel(from, 16), channel(to, 16), t),
                mixAt(channel(from, 8), channel(to, 8), t), mixAt(channel(from, 0), channel(to, 0), t),
                alphaAdd);
}

std::vector<uint32_t> Gradientmaker::MakeGradientWithRatio(const std::vector<uint32_t>& colors,
                                                           const std::vector<double>& ratios,
                                                           uint32_t total) {
    std::vector<uint32_t> out;
    if (ratios.size() < colors.size() && colors.size() >= 2) {
        engine::Log::errorOnce("Gradientmaker::MakeGradientWithRatio: fewer ratios than colours (" +
                               std::to_string(ratios.size()) + " for " +
                               std::to_string(colors.size()) + ")");
    }
    double carry = 0;
    for (size_t i = 1; i < colors.size() && i < ratios.size(); ++i) {
        // With total 10 and ratios 0, 0.25, 1 the first pair gets 3.5, so 3 colours and a carry of
        // 0.5; the second gets 0.5 + 7.5 + 1 = 9.
        const double u = carry + total * (ratios[i] - ratios[i - 1]) + 1;
        if (!std::isfinite(u)) {
            engine::Log::errorOnce("Gradientmaker::MakeGradientWithRatio: ratio is not a finite number");
            continue;
        }
        // Falling ratios can make the share negative; the pair is dropped and the carry stays as
        // it was.
        if (u < 0) continue;
        const double n = std::floor(u);
        carry = u - n;
        const uint32_t c1 = colors[i - 1];
        const uint32_t c2 = colors[i];
        for (double w = 0; w < n; ++w) {
            out.push_back(pack(0xFF, mixRatio(channel(c1, 16), channel(c2, 16), w, n),
                               mixRatio(channel(c1, 8), channel(c2, 8), w, n),
                               mixRatio(channel(c1, 0), channel(c2, 0), w, n), 0));
        }
    }
    return out;
}
