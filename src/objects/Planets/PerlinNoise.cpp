/*
 * Makes images of Perlin noise that depend only on the seed and the settings. The constructor
 * turns the seed into gradient tables for four channels and a shuffled lattice, which the const
 * methods then only read, so threads can share them. For each pixel fill calls turbulence, which
 * sums octaves of noise2, and turns the sum into a byte. perlinNoise does both steps in one call.
 */
#include "objects/Planets/PerlinNoise.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/Convert.h"
#include "engine/ParallelFor.h"

namespace {
// The generator multiplies by RAND_A modulo RAND_M. RAND_Q and RAND_R are the quotient and
// remainder of RAND_M / RAND_A, which let nextRandom do this within 32 bits.
constexpr int32_t RAND_M = 2147483647;
constexpr int32_t RAND_A = 16807;
constexpr int32_t RAND_Q = 127773;
constexpr int32_t RAND_R = 2836;
constexpr int32_t PerlinN = 4096;
constexpr int BM = 0xFF;

inline int32_t truncPositive(double t) {
    // Casting a double beyond the int32 range is undefined in C++, so large values and NaN go
    // through toInt32.
    return t < 2147483647.0 ? static_cast<int32_t>(t) : engine::toInt32(t);
}
// The curve is flat at 0 and 1, so neighbouring cells join without a crease; 0.25 gives 0.15625.
inline double sCurve(double t) { return t * t * (3. - 2. * t); }
inline double lerp(double t, double a, double b) { return a + t * (b - a); }
} // namespace

int32_t PerlinNoise::setupSeed(int32_t seed) {
    int64_t s = seed;
    // The result must lie in 1 to RAND_M - 1, because from 0 nextRandom would return RAND_M for
    // ever. Seed 0 becomes 1 and -5 becomes 6; 64 bits allow the smallest int32 to be negated.
    if (s <= 0) s = ((-s) % (RAND_M - 1)) + 1;
    if (s > RAND_M - 1) s = RAND_M - 1;
    return static_cast<int32_t>(s);
}

int32_t PerlinNoise::nextRandom(int32_t s) {
    // For s = 127773 the difference is -2836, and adding RAND_M gives 2147480811, which is 16807 *
    // 127773.
    int32_t r = RAND_A * (s % RAND_Q) - RAND_R * (s / RAND_Q);
    if (r <= 0) r += RAND_M;
    return r;
}

PerlinNoise::PerlinNoise(int32_t seed) {
    int32_t s = setupSeed(seed);
    int i = 0;
    for (int c = 0; c < 4; c++) {
        for (i = 0; i < BSize; i++) {
            lattice_[i] = i;
            for (int j = 0; j < 2; j++) {
                // The order of the draws fixes the picture for a seed: all gradients channel by
                // channel, then the shuffle.
                s = nextRandom(s);
                gradient_[c][i][j] = static_cast<double>((s % (BSize + BSize)) - BSize) / BSize;
            }
            double len = std::sqrt(gradient_[c][i][0] * gradient_[c][i][0] + gradient_[c][i][1] * gradient_[c][i][1]);
            // Both components can come out 0; such a gradient stays (0, 0) instead of NaN.
            if (len != 0) {
                gradient_[c][i][0] /= len;
                gradient_[c][i][1] /= len;
            }
        }
    }
    // i is still BSize from the loop above, so the swaps run from entry BSize - 1 down to 1.
    while (--i) {
        int k = lattice_[i];
        s = nextRandom(s);
        int j = s % BSize;
        lattice_[i] = lattice_[j];
        lattice_[j] = k;
    }
    // The tables repeat past BSize so that noise2 can add a masked coordinate to a lattice value
    // without masking the sum.
    for (i = 0; i < BSize + 2; i++) {
        lattice_[BSize + i] = lattice_[i];
        for (int c = 0; c < 4; c++)
            for (int j = 0; j < 2; j++) gradient_[c][BSize + i][j] = gradient_[c][i][j];
    }
}

double PerlinNoise::noise2(int channel, double vx, double vy, const Stitch* st) const {
    // The offset makes truncation act as floor for coordinates down to -4096. As a multiple of 256
    // it leaves the masked cell unchanged.
    double tx = vx + PerlinN;
    int64_t bx0 = truncPositive(tx);
    int64_t bx1 = bx0 + 1;
    double rx0 = tx - bx0;
    double rx1 = rx0 - 1.0;
    double ty = vy + PerlinN;
    int64_t by0 = truncPositive(ty);
    int64_t by1 = by0 + 1;
    double ry0 = ty - by0;
    double ry1 = ry0 - 1.0;
    if (st) {
        // With a tile width of 4, wrapX is 4100. At vx = 3.5 the right column 4100 becomes 4096,
        // the column of the left edge, so the tile closes.
        if (bx0 >= st->wrapX) bx0 -= st->width;
        if (bx1 >= st->wrapX) bx1 -= st->width;
        if (by0 >= st->wrapY) by0 -= st->height;
        if (by1 >= st->wrapY) by1 -= st->height;
    }
    bx0 &= BM;
    bx1 &= BM;
    by0 &= BM;
    by1 &= BM;
    int i = lattice_[static_cast<int>(bx0)];
    int j = lattice_[static_cast<int>(bx1)];
    int b00 = lattice_[i + static_cast<int>(by0)];
    int b10 = lattice_[j + static_cast<int>(by0)];
    int b01 = lattice_[i + static_cast<int>(by1)];
    int b11 = lattice_[j + static_cast<int>(by1)];
    double sx = sCurve(rx0);
    double sy = sCurve(ry0);
    const double(*g)[2] = gradient_[channel];
    double u = rx0 * g[b00][0] + ry0 * g[b00][1];
    double v = rx1 * g[b10][0] + ry0 * g[b10][1];
    double a = lerp(sx, u, v);
    u = rx0 * g[b01][0] + ry1 * g[b01][1];
    v = rx1 * g[b11][0] + ry1 * g[b11][1];
    double b = lerp(sx, u, v);
    return lerp(sy, a, b);
}

double PerlinNoise::turbulence(int channel, double x, double y, double fx, double fy, int octaves, bool fractal,
                               const Stitch* stitch) const {
    Stitch st{};
    const Stitch* pst = nullptr;
    if (stitch) {
        // Works on a copy, since the tile doubles with each octave while the caller's values serve
        // every pixel.
        st = *stitch;
        pst = &st;
    }
    double sum = 0;
    double amp = 255;
    double vx = x * fx;
    double vy = y * fy;
    for (int k = 0; k < octaves; k++) {
        double n = noise2(channel, vx, vy, pst);
        sum += fractal ? amp * n : amp * std::fabs(n);
        amp /= 2;
        vx *= 2;
        vy *= 2;
        if (pst) {
            // The limit stops the doubling before it can overflow, as fill allows up to 255
            // octaves. wrapX stays width + PerlinN: when the width goes from 4 to 8, 4100 becomes
            // 4104.
            if (st.wrapX < (int64_t(1) << 60) && st.wrapY < (int64_t(1) << 60)) {
                st.width += st.width;
                st.wrapX = 2 * st.wrapX - PerlinN;
                st.height += st.height;
                st.wrapY = 2 * st.wrapY - PerlinN;
            }
        }
    }
    return sum;
}

void PerlinNoise::fill(std::vector<uint32_t>& out, int width, int height, double baseX, double baseY, int octaves,
                       bool stitch, bool fractalNoise, uint32_t channelOptions, bool greyscale) const {
    if (width <= 0 || height <= 0) {
        out.clear();
        return;
    }
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    octaves = std::clamp(octaves, 0, 255);
    // A base of 0 gives frequency 0, so the noise does not vary along that axis.
    double fx = baseX != 0 ? 1.0 / std::fabs(baseX) : 0.0;
    double fy = baseY != 0 ? 1.0 / std::fabs(baseY) : 0.0;
    Stitch st{};
    const Stitch* pst = nullptr;
    if (stitch) {
        if (fx != 0) {
            // Adjusts the frequency so that whole cells fit the width. Width 100 with base 30
            // holds 3.33 cells; 0.03 is nearer in ratio than 0.04, so 3 cells are used. Below one
            // cell lo is 0, the division gives infinity and hi is taken.
            double lo = std::floor(width * fx) / width;
            double hi = std::ceil(width * fx) / width;
            fx = (fx / lo < hi / fx) ? lo : hi;
        }
        if (fy != 0) {
            double lo = std::floor(height * fy) / height;
            double hi = std::ceil(height * fy) / height;
            fy = (fy / lo < hi / fy) ? lo : hi;
        }
        st.width = engine::toInt32(width * fx + 0.5);
        st.height = engine::toInt32(height * fy + 0.5);
        st.wrapX = st.width + PerlinN;
        st.wrapY = st.height + PerlinN;
        pst = &st;
    }
    auto toByte = [&](double sum) -> uint32_t {
        // Fractal sums are signed, so they are shifted and halved: -255 gives 0, 0 gives 127 and
        // 255 gives 255. Several octaves can add up to more, hence the clamp.
        double v = fractalNoise ? std::nearbyint(sum + 255) : std::nearbyint(sum);
        int32_t i = engine::toInt32(v);
        if (fractalNoise) i >>= 1;
        return static_cast<uint32_t>(std::clamp(i, 0, 255));
    };
    // Every pixel depends only on its own place: rows are made on threads
    // beside the calling one, with the same result.
    auto rows = [&](int y0, int y1) {
        // The index starts from the row number, so separate calls write separate rows and need no
        // lock.
        size_t k = static_cast<size_t>(y0) * static_cast<size_t>(width);
        for (int y = y0; y < y1; y++) {
            for (int x = 0; x < width; x++, k++) {
                if (greyscale) {
                    uint32_t v = toByte(turbulence(0, x, y, fx, fy, octaves, fractalNoise, pst));
                    out[k] = 0xFF000000u | (v << 16) | (v << 8) | v;
                } else {
                    uint32_t px = 0;
                    uint32_t a = 255;
                    if (channelOptions & RED) px |= toByte(turbulence(0, x, y, fx, fy, octaves, fractalNoise, pst)) << 16;
                    if (channelOptions & GREEN) px |= toByte(turbulence(1, x, y, fx, fy, octaves, fractalNoise, pst)) << 8;
                    if (channelOptions & BLUE) px |= toByte(turbulence(2, x, y, fx, fy, octaves, fractalNoise, pst));
                    if (channelOptions & ALPHA) a = toByte(turbulence(3, x, y, fx, fy, octaves, fractalNoise, pst));
                    out[k] = (a << 24) | px;
                }
            }
        }
    };
    constexpr size_t kPixelsPerThread = 32 * 1024;
    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    // hardware_concurrency may return 0 when the count is unknown.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // One thread plus one for each full 32768 pixels, at most 4 and never more than the cores or
    // rows. An image of 100 by 100 stays on the calling thread; 256 by 256 asks for 3.
    const int threads = static_cast<int>(std::min<size_t>({std::min(cores, 4u), pixels / kPixelsPerThread + 1,
                                                          static_cast<size_t>(height)}));
    if (threads <= 1) {
        rows(0, height);
        return;
    }
    engine::ParallelFor::run(static_cast<size_t>(height), static_cast<size_t>(threads), [&](size_t y) {
        rows(static_cast<int>(y), static_cast<int>(y) + 1);
    });
}

void PerlinNoise::perlinNoise(std::vector<uint32_t>& out, int width, int height, double baseX, double baseY,
                              int octaves, int32_t seed, bool stitch, bool fractalNoise, uint32_t channelOptions,
                              bool greyscale) {
    // The tables are built anew on each call; several images from one seed can share one
    // PerlinNoise through fill.
    PerlinNoise noise(seed);
    noise.fill(out, width, height, baseX, baseY, octaves, stitch, fractalNoise, channelOptions, greyscale);
}
