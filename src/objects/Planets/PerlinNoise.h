#pragma once
// Seeded fractal noise, the same field for the same seed on every run: the
// turbulence function of SVG's feTurbulence (Park-Miller lattice and gradient
// tables, smooth-step interpolation, stitching, fractal sum), with stitching
// applied on the full lattice coordinates so tiles really wrap. Body surfaces,
// atmospheres and the space background draw from it.
#include <cstdint>
#include <vector>

class PerlinNoise {
public:
    // Channel selection bits.
    static constexpr uint32_t RED = 1, GREEN = 2, BLUE = 4, ALPHA = 8;

    // Builds the lattice and gradient tables for a seed.
    explicit PerlinNoise(int32_t seed);

    // Fills width x height ARGB pixels, row by row from the top, into out
    // (resized when needed; no other allocation). With greyscale one value per
    // pixel (gradient table 0) goes to red, green and blue and alpha is 255;
    // otherwise each selected channel has its own table and unselected colour
    // channels are 0 (alpha 255 unless selected). Octaves are limited to 255.
    void fill(std::vector<uint32_t>& out, int width, int height, double baseX, double baseY, int octaves,
              bool stitch, bool fractalNoise, uint32_t channelOptions, bool greyscale) const;

    // The whole call in one: tables from the seed, then fill.
    static void perlinNoise(std::vector<uint32_t>& out, int width, int height, double baseX, double baseY,
                            int octaves, int32_t seed, bool stitch, bool fractalNoise, uint32_t channelOptions,
                            bool greyscale);

    // The seed as the tables use it (1 to 2147483646).
    static int32_t setupSeed(int32_t seed);
    // One step of the table generator.
    static int32_t nextRandom(int32_t s);

    // Tables, for tests.
    int lattice(int i) const { return lattice_[i]; }
    double gradient(int c, int i, int axis) const { return gradient_[c][i][axis]; }

private:
    struct Stitch {
        int64_t width, height, wrapX, wrapY;  // 64-bit: they double every octave
    };
    double noise2(int channel, double vx, double vy, const Stitch* st) const;
    double turbulence(int channel, double x, double y, double fx, double fy, int octaves, bool fractal,
                      const Stitch* stitch) const;

    static constexpr int BSize = 256;
    int lattice_[BSize + BSize + 2];
    double gradient_[4][BSize + BSize + 2][2];
};
