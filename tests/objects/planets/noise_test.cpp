// The seeded fractal noise under every body picture.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "objects/Planets/PerlinNoise.h"

namespace {

uint64_t fnv(const std::vector<uint32_t>& v) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t x : v) {
        for (int i = 0; i < 4; i++) {
            h ^= (x >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    return h;
}

TEST(PerlinNoise, SeedSetupAndGenerator) {
    EXPECT_EQ(PerlinNoise::setupSeed(-5), 6);
    EXPECT_EQ(PerlinNoise::setupSeed(0), 1);
    EXPECT_EQ(PerlinNoise::setupSeed(INT_MIN), (2147483648ll % 2147483646) + 1);
    EXPECT_EQ(PerlinNoise::setupSeed(INT_MAX), 2147483646);
    EXPECT_EQ(PerlinNoise::nextRandom(1), 16807);
    EXPECT_EQ(PerlinNoise::nextRandom(16807), 282475249);

    PerlinNoise a(-5), b(6);
    for (int i = 0; i < 514; i++) ASSERT_EQ(a.lattice(i), b.lattice(i));
    for (int i = 0; i < 514; i++) ASSERT_EQ(a.gradient(3, i, 1), b.gradient(3, i, 1));
}

TEST(PerlinNoise, OriginIsALatticePoint) {
    std::vector<uint32_t> out;
    for (int seed : {1, 42, 123456}) {
        PerlinNoise::perlinNoise(out, 40, 20, 10, 5, 6, seed, true, true, PerlinNoise::BLUE, true);
        EXPECT_EQ(out[0], 0xFF7F7F7Fu) << seed;
    }
}

TEST(PerlinNoise, PinnedFields) {
    struct Case {
        int w, h;
        double bx, by;
        int octaves;
        int32_t seed;
        bool stitch;
        uint64_t hash;
    };
    const Case cases[] = {
        {64, 32, 16, 8, 6, 1000, true, 0x7c800f29593ecc27ull},
        {64, 32, 6.4, 3.2, 2, 1000, true, 0x7371a89ffa4c0510ull},
        {50, 50, 7.5, 7.5, 6, -77, false, 0x4bdf9fd5ada79f17ull},
        {30, 10, 0, 5, 3, 9, true, 0x1f7a37a3b20db0abull},
    };
    std::vector<uint32_t> out;
    for (const auto& c : cases) {
        PerlinNoise::perlinNoise(out, c.w, c.h, c.bx, c.by, c.octaves, c.seed, c.stitch, true, PerlinNoise::BLUE,
                                 true);
        EXPECT_EQ(fnv(out), c.hash) << std::hex << "0x" << fnv(out) << " for seed " << std::dec << c.seed;
        std::vector<uint32_t> again;
        PerlinNoise::perlinNoise(again, c.w, c.h, c.bx, c.by, c.octaves, c.seed, c.stitch, true, PerlinNoise::BLUE,
                                 true);
        EXPECT_EQ(out, again);
    }
}

TEST(PerlinNoise, StitchedFieldWrapsAtTheTile) {
    // With stitching the lattice repeats every tile: a field twice as wide with
    // the same frequency repeats its left half.
    std::vector<uint32_t> small, wide;
    PerlinNoise n(31);
    n.fill(small, 32, 16, 8, 8, 1, true, true, PerlinNoise::BLUE, true);
    // Same frequency 1/8 over a 64-wide tile: the lattice wraps after 8 cells, not 4.
    n.fill(wide, 64, 16, 8, 8, 1, true, true, PerlinNoise::BLUE, true);
    // The cells before the small tile's last one do not touch the wrap; the last
    // one interpolates toward lattice column 0 again, so it differs.
    int sameBefore = 0, sameLast = 0;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 24; x++) sameBefore += small[y * 32 + x] == wide[y * 64 + x];
        for (int x = 25; x < 32; x++) sameLast += small[y * 32 + x] == wide[y * 64 + x];
    }
    EXPECT_EQ(sameBefore, 24 * 16);
    EXPECT_LT(sameLast, 7 * 16);
    // Right edge of the small tile continues smoothly into its left edge.
    for (int y = 0; y < 16; y++) {
        int d = static_cast<int>(small[y * 32 + 31] & 0xFF) - static_cast<int>(small[y * 32] & 0xFF);
        EXPECT_LE(std::abs(d), 40) << y;
    }
}

TEST(PerlinNoise, ColourChannelsAndDegenerateSizes) {
    std::vector<uint32_t> out;
    PerlinNoise::perlinNoise(out, 8, 8, 4, 4, 3, 5, true, true, PerlinNoise::RED | PerlinNoise::GREEN, false);
    for (uint32_t p : out) {
        EXPECT_EQ(p >> 24, 0xFFu);
        EXPECT_EQ(p & 0xFF, 0u);
    }
    PerlinNoise::perlinNoise(out, 0, 8, 4, 4, 3, 5, true, true, PerlinNoise::BLUE, true);
    EXPECT_TRUE(out.empty());
    PerlinNoise::perlinNoise(out, 4, 4, 4, 4, 1000, 5, true, true, PerlinNoise::BLUE, true);
    EXPECT_EQ(out.size(), 16u);
}

} // namespace
