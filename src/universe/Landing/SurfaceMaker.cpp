/*
 * Grows a short list of seeded base heights into a ground profile by recursion. The first call,
 * which has no source, seeds the generator and makes the base; each deeper call takes the previous
 * result as its source and carries on with the same run of draws. Adding, dropping or reordering a
 * draw therefore changes all the ground after it.
 */
#include "universe/Landing/SurfaceMaker.h"

#include <algorithm>

#include "engine/Convert.h"
#include "base/Rndm.h"

std::vector<uint32_t> SurfaceMaker::GenerateSurface(uint32_t startHeight, int32_t levels, uint32_t maxHeight,
                                                    int32_t seed, double roughness,
                                                    const std::vector<uint32_t>* source) {
    const double r = std::min(roughness, 0.9);
    std::vector<uint32_t> result;
    std::vector<uint32_t> base;
    if (!source) {
        Rndm::seed(static_cast<uint32_t>(seed));
        Rndm::reset();
        const double start = startHeight, top = maxHeight;
        base.push_back(startHeight);
        for (int k = 0; k < 6; ++k) {
            const double u = Rndm::Float(0, 1);
            // With start 500, r 0.5 and top 1000, a draw of 0.2 gives 500 + 0.5 * (500 - 200) =
            // 650, and 0.9 gives 300.
            int32_t v = engine::toInt32(start + r * (start - top * u));
            if (v < 0) v = Rndm::integer(0, top * r * 0.5);
            if (static_cast<double>(v) > top) v = engine::toInt32(top - Rndm::integer(0, top * r * 0.5));
            base.push_back(static_cast<uint32_t>(v));
        }
        source = &base;
    }
    const std::vector<uint32_t>& src = *source;
    if (src.size() >= 2) {
        // Each pair yields its left height and a midpoint, and the last height is dropped: 7
        // heights become 12, then 22, then 42.
        result.reserve(2 * (src.size() - 1));
        for (size_t i = 0; i + 1 < src.size(); ++i) {
            result.push_back(src[i]);
            // The unsigned difference wraps, and the cast brings back its sign: 300 after 500
            // gives -200.
            const int32_t d = static_cast<int32_t>(src[i + 1] - src[i]);
            const bool b = Rndm::boolean(0.5);
            const double span = levels == 2 ? (b ? 1.5 * r : 1.6 * r) : r / 1.5;
            const double t = Rndm::Float(0, span);
            const double from = src[i];
            // A t of 0 gives the exact middle. From 100 with d = 40 and t = 0.25, the first form
            // gives about 126.7, nearer the next height, and the second 115, nearer this one.
            const double m = b ? from + d / (2 * (1 - t)) : from + d * (1 - t) / 2;
            result.push_back(engine::toUint32(m));
        }
    }
    // The recursion ends at exactly 0, so levels must not be negative.
    if (levels != 0) return GenerateSurface(startHeight, levels - 1, maxHeight, seed, r, &result);
    if (result.empty()) return result;   // a source of fewer than two heights makes no ground
    const uint32_t h = result[0];
    for (int k = 0; k < 5; ++k) {
        const int32_t add = Rndm::integer(0, 1);
        result.insert(result.begin(), h + static_cast<uint32_t>(add));
    }
    return result;
}

std::vector<int32_t> SurfaceMaker::GenerateResources(int32_t count, int32_t seed, double chance) {
    Rndm::seed(static_cast<uint32_t>(seed));
    Rndm::reset();
    std::vector<int32_t> marks;
    // A negative count would turn into a huge size in the cast; held at 0 it gives an empty list.
    marks.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int32_t i = 0; i < count; ++i) marks.push_back(Rndm::boolean(chance / 30) ? 1 : 0);
    return marks;
}

int32_t SurfaceMaker::UsableHeight(uint32_t stored) {
    return std::max(static_cast<int32_t>(stored), 0);
}
