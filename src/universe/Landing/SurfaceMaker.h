#pragma once
// Turns a seed into the ground profile of one stretch of planet surface by
// seeded midpoint displacement, and marks the points of a stretch that carry a
// mineable deposit. Both reseed the shared generator first, so a seed always
// gives the same ground; the draws keep their order exactly.
#include <cstdint>
#include <vector>

class LinesBatch;

class SurfaceMaker {
public:
    // A profile: `startHeight` and six base heights around it, then `levels` + 1
    // refinement passes; five copies of the first height lead the result. A height
    // is a downward coordinate (larger is lower ground), stored as the unsigned
    // 32 bits of the computed int (see UsableHeight).
    std::vector<uint32_t> GenerateSurface(uint32_t startHeight, int32_t levels, uint32_t maxHeight = 1000,
                                          int32_t seed = 2, double roughness = 0.5,
                                          const std::vector<uint32_t>* source = nullptr);
    // `count` marks, 1 where a point carries a deposit (chance / 30 each).
    std::vector<int32_t> GenerateResources(int32_t count, int32_t seed, double chance = 0.5);
    // Kept for its callers' shape; makes nothing.
    LinesBatch* GetSurface(const std::vector<uint32_t>& profile, int32_t a, int32_t b) { return nullptr; }

    // A stored height as the ground uses it: a midpoint that came out negative is
    // kept by the generator as its 32-bit pattern (over four billion); read as the
    // signed number it was and held at 0, the top of the height range.
    static int32_t UsableHeight(uint32_t stored);
};
