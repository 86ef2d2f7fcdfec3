// Seeded spiral-galaxy generator: writes the three 2048 x 2048 galaxy pictures
// that star generation reads.
//
//   galaxyMapBW_2048.png   star density (8-bit grey; the game reads its blue channel)
//   galaxyMapRGB_2048.png  star zones (red: galactic centre, green: arms and disc,
//                          blue: anomaly zones)
//   galaxyMapColor.png     the picture shown on the galaxy map (RGB)
//
// Build and run (see tools/galaxy/README.md):
//   g++ -O2 -std=c++20 tools/galaxy/make_galaxy.cpp -lz -o /tmp/make_galaxy
//   /tmp/make_galaxy assets/galaxy [seed]
//
// The map has Sol at pixel (1025, 1591); the galactic centre sits 26,000 ly
// (594 pixels of 43.74 ly) above it, at (1025, 997). One arm runs through Sol.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 2048;
constexpr double kPi = 3.14159265358979323846;
constexpr double kCentreX = 1025.0;
constexpr double kCentreY = 997.0;
constexpr double kSolX = 1025.0;
constexpr double kSolY = 1591.0;
constexpr double kVoidX = 973.0;   // the great void around the distant colony
constexpr double kVoidY = 1682.0;
constexpr int kArms = 4;
constexpr double kPitch = 17.0 * kPi / 180.0;  // arm pitch angle

struct Rng {
    uint64_t s;
    uint64_t next() {
        uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
};

// Lattice value noise with a seeded permutation, summed over octaves.
class Noise {
public:
    explicit Noise(uint64_t seed) {
        Rng r{seed};
        for (int i = 0; i < 256; ++i) perm_[i] = i;
        for (int i = 255; i > 0; --i) std::swap(perm_[i], perm_[r.next() % static_cast<uint64_t>(i + 1)]);
        for (int i = 0; i < 256; ++i) value_[i] = r.unit();
    }
    double at(double x, double y) const {
        const double fx = std::floor(x), fy = std::floor(y);
        const int ix = static_cast<int>(fx) & 255, iy = static_cast<int>(fy) & 255;
        const double tx = smooth(x - fx), ty = smooth(y - fy);
        const double a = lattice(ix, iy), b = lattice(ix + 1, iy);
        const double c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
    }
    double fbm(double x, double y, int octaves) const {
        double sum = 0, amp = 0.5, norm = 0;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * at(x, y);
            norm += amp;
            x = x * 2.03 + 17.1;
            y = y * 2.03 + 5.7;
            amp *= 0.5;
        }
        return sum / norm;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double lattice(int x, int y) const { return value_[perm_[(perm_[x & 255] + y) & 255]]; }
    std::array<int, 256> perm_{};
    std::array<double, 256> value_{};
};

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
uint8_t byte(double v01) { return static_cast<uint8_t>(std::lround(clamp01(v01) * 255.0)); }

// Writes a PNG (colour type 0 grey or 2 RGB, 8 bits) with per-row filter choice.
bool writePng(const std::string& path, const std::vector<uint8_t>& px, int channels) {
    const size_t stride = static_cast<size_t>(kSize) * channels;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * kSize);
    std::vector<uint8_t> best(stride), trial(stride);
    for (int y = 0; y < kSize; ++y) {
        const uint8_t* row = &px[y * stride];
        const uint8_t* up = y > 0 ? &px[(y - 1) * stride] : nullptr;
        long bestScore = -1;
        int bestFilter = 0;
        for (int f = 0; f < 5; ++f) {
            long score = 0;
            for (size_t i = 0; i < stride; ++i) {
                const int a = i >= static_cast<size_t>(channels) ? row[i - channels] : 0;
                const int b = up ? up[i] : 0;
                const int c = (up && i >= static_cast<size_t>(channels)) ? up[i - channels] : 0;
                int pred = 0;
                switch (f) {
                    case 1: pred = a; break;
                    case 2: pred = b; break;
                    case 3: pred = (a + b) / 2; break;
                    case 4: {
                        const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                        pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
                        break;
                    }
                    default: break;
                }
                const uint8_t v = static_cast<uint8_t>(row[i] - pred);
                trial[i] = v;
                score += v < 128 ? v : 256 - v;
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = f;
                best.swap(trial);
            }
        }
        raw.push_back(static_cast<uint8_t>(bestFilter));
        raw.insert(raw.end(), best.begin(), best.end());
    }
    uLongf zlen = compressBound(raw.size());
    std::vector<uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, raw.data(), raw.size(), 9) != Z_OK) return false;
    z.resize(zlen);

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    auto be32 = [](uint8_t* p, uint32_t v) {
        p[0] = v >> 24; p[1] = (v >> 16) & 255; p[2] = (v >> 8) & 255; p[3] = v & 255;
    };
    auto chunk = [&](const char* type, const uint8_t* data, uint32_t len) {
        uint8_t hdr[8];
        be32(hdr, len);
        std::copy(type, type + 4, hdr + 4);
        std::fwrite(hdr, 1, 8, f);
        if (len) std::fwrite(data, 1, len, f);
        uLong crc = crc32(0, hdr + 4, 4);
        if (len) crc = crc32(crc, data, len);
        uint8_t c[4];
        be32(c, static_cast<uint32_t>(crc));
        std::fwrite(c, 1, 4, f);
    };
    static const uint8_t sig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    std::fwrite(sig, 1, 8, f);
    uint8_t ihdr[13];
    be32(ihdr, kSize);
    be32(ihdr + 4, kSize);
    ihdr[8] = 8;
    ihdr[9] = channels == 1 ? 0 : 2;
    ihdr[10] = ihdr[11] = ihdr[12] = 0;
    chunk("IHDR", ihdr, 13);
    chunk("IDAT", z.data(), static_cast<uint32_t>(z.size()));
    chunk("IEND", nullptr, 0);
    return std::fclose(f) == 0;
}

struct Field {
    double disc;     // 0..1 stellar density
    double arm;      // 0..1 closeness to an arm ridge
    double core;     // 0..1 bulge
    double dust;     // 0..1 dust lane darkening
};

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "assets/galaxy";
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20261216ull;
    const Noise warp(seed), clump(seed + 1), dustNoise(seed + 2), anomaly(seed + 3), grain(seed + 4);

    // Arm phase chosen so that one arm ridge runs through Sol.
    const double solR = std::hypot(kSolX - kCentreX, kSolY - kCentreY);
    const double solTheta = std::atan2(kSolY - kCentreY, kSolX - kCentreX);
    const double k = 1.0 / std::tan(kPitch);
    const double phase0 = solTheta - k * std::log(solR / 60.0);

    std::vector<uint8_t> bw(static_cast<size_t>(kSize) * kSize);
    std::vector<uint8_t> zones(static_cast<size_t>(kSize) * kSize * 3);
    std::vector<uint8_t> colour(static_cast<size_t>(kSize) * kSize * 3);

    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - kCentreX, dy = y - kCentreY;
            // Gentle domain warp so arms are ragged rather than perfect spirals.
            const double wx = dx + 40.0 * (warp.fbm(x / 180.0, y / 180.0, 3) - 0.5);
            const double wy = dy + 40.0 * (warp.fbm(x / 180.0 + 31.0, y / 180.0 + 7.0, 3) - 0.5);
            const double r = std::max(1.0, std::hypot(wx, wy));
            const double theta = std::atan2(wy, wx);

            // Angular distance to the nearest of the arms along a logarithmic spiral.
            const double spiral = theta - (phase0 + k * std::log(r / 60.0));
            double a = std::fmod(spiral * kArms / (2 * kPi), 1.0);
            if (a < 0) a += 1.0;
            const double distArm = std::min(a, 1.0 - a) * 2 * kPi * r / kArms;  // pixels
            // Two major arms (the one through Sol among them) and two fainter ones.
            double turn = std::fmod(spiral / (2 * kPi) * kArms + 0.5, static_cast<double>(kArms));
            if (turn < 0) turn += kArms;
            const double strength = (static_cast<int>(turn) % 2 == 0) ? 1.0 : 0.6;
            const double width = 34.0 + r * 0.07;
            double arm = strength * std::exp(-(distArm * distArm) / (2 * width * width));
            arm *= clamp01((r - 70.0) / 120.0);  // arms start outside the bar

            // Bar along a fixed angle through the centre.
            const double barAngle = 0.45;
            const double bx = dx * std::cos(barAngle) + dy * std::sin(barAngle);
            const double by = -dx * std::sin(barAngle) + dy * std::cos(barAngle);
            const double bar = std::exp(-(bx * bx) / (2 * 150.0 * 150.0) - (by * by) / (2 * 45.0 * 45.0));
            const double core = std::max(std::exp(-(r * r) / (2 * 95.0 * 95.0)), bar * 0.8);

            const double rr = std::hypot(dx, dy);
            const double disc = std::exp(-rr / 420.0) * clamp01((1000.0 - rr) / 120.0);
            const double clumps = clump.fbm(x / 40.0, y / 40.0, 4);
            const double dust = clamp01((dustNoise.fbm(x / 70.0, y / 70.0, 4) - 0.45) * 3.0) * arm;

            double density = 0.10 * disc + 0.55 * arm * disc / (0.15 + disc) * (0.55 + 0.9 * clumps) + 0.9 * core;
            density *= 0.8 + 0.4 * grain.at(x / 3.0, y / 3.0);
            // The great void: an empty bubble around the distant colony.
            const double dv = std::hypot(x - kVoidX, y - kVoidY);
            density *= clamp01((dv - 9.0) / 25.0);
            double dens = clamp01(density) * 255.0;
            if (rr > 1000.0) dens = 0;

            const size_t i = static_cast<size_t>(y) * kSize + x;
            bw[i] = static_cast<uint8_t>(std::lround(dens));

            // Zones: red in the core, green in the arms and disc, blue in a few anomaly patches.
            const double an = anomaly.fbm(x / 110.0, y / 110.0, 3);
            const double blue = clamp01((an - 0.62) * 6.0) * clamp01((1000.0 - rr) / 100.0);
            zones[i * 3 + 0] = byte(core * 1.2);
            zones[i * 3 + 1] = byte(0.25 * disc / 0.2 + 0.9 * arm);
            zones[i * 3 + 2] = byte(blue);

            // Colour: warm bulge, blue arms with pink star-forming knots, dark dust.
            const double glow = clamp01(0.55 * disc + 0.8 * arm * disc * 3.0 * (0.6 + 0.8 * clumps));
            const double knots = clamp01((clumps - 0.58) * 5.0) * arm * clamp01((1000.0 - rr) / 150.0);
            double cr = 0.55 * glow + 1.1 * core + 0.6 * knots;
            double cg = 0.62 * glow + 0.95 * core + 0.2 * knots;
            double cb = 0.85 * glow + 0.6 * core + 0.35 * knots;
            const double shade = 1.0 - 0.6 * dust;
            colour[i * 3 + 0] = byte(cr * shade * (1.0 - 0.7 * clamp01(1.0 - dv / 30.0)));
            colour[i * 3 + 1] = byte(cg * shade * (1.0 - 0.7 * clamp01(1.0 - dv / 30.0)));
            colour[i * 3 + 2] = byte(cb * shade * (1.0 - 0.7 * clamp01(1.0 - dv / 30.0)));
        }
    }

    bool ok = writePng(dir + "/galaxyMapBW_2048.png", bw, 1);
    ok = writePng(dir + "/galaxyMapRGB_2048.png", zones, 3) && ok;
    ok = writePng(dir + "/galaxyMapColor.png", colour, 3) && ok;
    if (!ok) {
        std::fprintf(stderr, "make_galaxy: could not write the pictures into %s\n", dir.c_str());
        return 1;
    }
    const size_t sol = static_cast<size_t>(kSolY) * kSize + static_cast<size_t>(kSolX);
    std::printf("make_galaxy: seed %llu, density at Sol %d, written to %s\n",
                static_cast<unsigned long long>(seed), bw[sol], dir.c_str());
    return 0;
}
