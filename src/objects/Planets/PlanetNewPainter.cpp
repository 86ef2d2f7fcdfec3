/*
 * Turns noise and colour ramps into a body's surface and atmosphere pictures, and can compose them
 * into one shaded disc. generateSurface fixes the values painting depends on, then paintPictures
 * runs at once or in the background. The working grids are stored column by column and change
 * meaning in place: readNoise leaves bytes 0 to 255 in them, the band look-ups replace these with
 * ARGB colours, and wrapInto turns the columns into picture rows. finish rescales the size,
 * decides the rings, records the look and then queues or builds the display. MakeFinalImage reads
 * the finished pictures and changes nothing.
 */
#include "objects/Planets/PlanetNew.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/MathConstants.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Canvas.h"
#include "engine/app/Application.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Image.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/filters/DisplacementMapFilter.h"
#include "engine/filters/FragmentFilter.h"
#include "engine/io/Folders.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "engine/textures/Texture.h"
#include "data/AtmosphereType.h"
#include "data/CompositionType.h"
#include "data/VulcanismType.h"
#include "objects/Planets/PerlinNoise.h"
#include "objects/Planets/PlanetPalettes.h"
#include "data/PlanetType.h"
#include "system/Gradientmaker.h"
#include "base/Rndm.h"
#include "objects/Planets/PlanetNewParts.h"

using engine::toInt32;
using engine::toUint32;

// A body's painter: the surface generator, the atmosphere and the plain final
// picture, all made on the CPU.

// ---------------------------------------------------------------------------
// Surface generator

void PlanetNew::readNoise(std::vector<uint32_t>& grid, int width, int height, double baseX, double baseY,
                          int octaves, uint32_t& minimum, uint32_t& maximum) {
    takeSpare(noiseBuf_);
    takeSpare(grid);
    PerlinNoise::perlinNoise(noiseBuf_, width, height, baseX, baseY, octaves, static_cast<int32_t>(seed), true,
                             true, PerlinNoise::BLUE, true);
    // The noise comes row by row, the grid goes column by column. With width 4 and height 3,
    // sample 6 is x 2, y 1 and lands at index 2 * 3 + 1 = 7.
    grid.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    // The limits start at the wrong ends so that the first sample sets both. Callers stretch the
    // bytes between them to the full range 0 to 1.
    minimum = 255;
    maximum = 0;
    const size_t n = noiseBuf_.size();
    for (size_t k = 0; k < n; k++) {
        size_t x = k % static_cast<size_t>(width);
        size_t y = k / static_cast<size_t>(width);
        uint32_t b = noiseBuf_[k] & 0xFF;
        grid[x * static_cast<size_t>(height) + y] = b;
        minimum = std::min(minimum, b);
        maximum = std::max(maximum, b);
    }
}

// Replaces each noise byte by the colour of its band, in place, so a grid can go through here once
// per noise reading. colors needs an entry for every threshold in thr.
void PlanetNew::bandGrid(std::vector<uint32_t>& grid, uint32_t minimum, uint32_t maximum,
                         const std::vector<uint32_t>& colors, const std::vector<double>& thr) {
    // The band depends on the noise byte only: one look-up per byte value.
    int32_t lut[256];
    for (int b = 0; b < 256; b++) {
        // Stretches the byte between the limits: with minimum 40 and maximum 200, byte 120 gives
        // 0.5.
        double t = (static_cast<double>(b) - minimum) / (static_cast<double>(maximum) - minimum);
        // The test is negated because every comparison with NaN is false; t > 1 would let the 0/0
        // case through.
        if (!(t <= 1)) t = 1; // also a flat field (0/0)
        lut[b] = bandOf(thr, t);
    }
    for (uint32_t& p : grid) {
        int32_t j = lut[p & 0xFF];
        if (j >= 0) p = colors[static_cast<size_t>(j)];
    }
}

void PlanetNew::generateSurface() {
    // Equals the square root of 0.05 times the old value, which pulls the brightness toward 0.05:
    // 0.8 becomes 0.2, 0.2 becomes 0.1. A second run would pull it further.
    bg_brightness = 0.05 * std::sqrt(bg_brightness / 0.05);
    atmosphereDisplacementInUse =
        !hasTextureOrig && (GenType == type_star || GenType == type_icePlanet) ? 2 : params.atmosphereDisplacement;
    // Must be set before painting starts, since makeAtmosphere and makeUploads both decide by it.
    hasAtmosphereImage = !_prop_Atmosphere.empty();
    // finish overwrites planetSize, possibly while a background job is still painting, so the
    // painter works from this copy.
    paintSize_ = planetSize;
    bitmapDataAtmosphere = ArgbBitmap{};
    // On this path the pictures are not ready on return; picturesReady or awaitPictures tells when
    // they may be read.
    if (displayEnabled() && spreadDisplayBuilds()) {
        paintInBackground();
        return;
    }
    paintPictures();
}

void PlanetNew::paintPictures() {
    // The order matters: makeUploads converts both pictures, and the grids can be given up once
    // wrapInto has copied them. Painting tints the colour lists of icy and rocky bodies in place,
    // so a second run would tint them twice.
    paintSurface();
    makeAtmosphere();
    if (displayEnabled()) makeUploads();
    // The working grids are released; their memory goes back to a pool the next
    // body starts from, so bodies do not fault fresh pages in for every grid.
    recycle(pixels);
    recycle(pixelsAtmosphere);
    recycle(noiseBuf_);
}

// Prepared art needs no painted surface, so bitmapData is then left alone. Otherwise stars and icy
// bodies band plain noise, type_earth adds sea, height and ice, and the remaining types get
// horizontal stripes.
void PlanetNew::paintSurface() {
    if (hasTextureOrig) return;
    // Equal shares ending exactly at 1: four colours give 0.25, 0.5, 0.75 and 1.
    auto evenThresholds = [](size_t n) {
        std::vector<double> thr(n);
        for (size_t i = 0; i < n; i++) thr[i] = static_cast<double>(i + 1) / static_cast<double>(n);
        return thr;
    };
    uint32_t mn = 255, mx = 0;
    if (GenType == type_star) {
        // Measured in tenths of the drawing size, the noise bases stay the same when w, h and the
        // size grow together: size 100 with w 200 and h 100 gives 10 and 10 at stretch 1. The
        // other noise bases grow with the picture.
        double tenth = paintSize_ / 10.0;
        double baseX = (w / tenth) / 2 * params.noiseStretchX;
        double baseY = h / tenth;
        readNoise(pixels, w, h, baseX, baseY, 6, mn, mx);
        bandGrid(pixels, mn, mx, params.surfaceColors, evenThresholds(params.surfaceColors.size()));
    } else if (GenType == type_icePlanet) {
        readNoise(pixels, w, h, (w / 5.0) * 2, h / 5.0, 6, mn, mx);
        for (uint32_t& c : params.surfaceColors)
            c = GetResultColor(c, params.tintColor, 0, 1 - params.tintMix, params.tintMix, 0);
        bandGrid(pixels, mn, mx, params.surfaceColors, evenThresholds(params.surfaceColors.size()));
    } else if (GenType == type_earth) {
        earthPath();
    } else {
        gasPath();
    }
    wrapInto(bitmapData, pixels);
}

// Reads the noise as terrain height, colours it by water and land bands, then covers whatever is
// cold enough with ice. Latitude acts twice: it shifts the land's height and sets the row's base
// temperature.
void PlanetNew::earthPath() {
    uint32_t mn = 255, mx = 0;
    readNoise(pixels, w, h, w / (params.noiseScale * 2.0), h / static_cast<double>(params.noiseScale), 6, mn, mx);
    auto& colors = params.surfaceColors;
    for (uint32_t& c : colors) c = GetResultColor(c, params.tintColor, 0, 1 - params.tintMix, params.tintMix, 0);
    for (uint32_t& c : iceColors_) c = GetResultColor(c, params.tintColor, 0, 1 - params.tintMix, params.tintMix, 0);
    const size_t n = colors.size();
    const int32_t wl = params.waterLevels;
    const double sea = params.seaLevel;
    std::vector<double> thr(n);
    // All but the last water band share 85% of the sea level, the last ends at the sea level, and
    // the land bands share the rest. With sea 0.4, three water levels and six colours the
    // thresholds are 0.17, 0.34, 0.4, 0.6, 0.8 and 1. One water level skips the first case, so
    // nothing is divided by zero.
    for (size_t ii = 0; ii < n; ii++) {
        int64_t i = static_cast<int64_t>(ii);
        if (i < wl - 1)
            thr[ii] = ((sea - 0.15 * sea) / (wl - 1)) * (i + 1);
        else if (i == wl - 1)
            thr[ii] = sea;
        else
            thr[ii] = sea + ((1 - sea) / static_cast<double>(static_cast<int64_t>(n) - wl)) * (i + 1 - wl);
    }
    // Latitude rows: ice factor and temperature per row.
    std::vector<uint32_t> g = Gradientmaker::MakeGradient(latitude_, static_cast<uint32_t>(toInt32(h / 10.0)), 0);
    // The gradient need not have exactly h rows. Sizing for the longer of the two keeps every y
    // valid, and rows past the gradient repeat its last values.
    size_t rows = std::max(g.size(), static_cast<size_t>(h));
    std::vector<double> iceFactor(rows, 0.0);
    std::vector<int32_t> tempK(rows, 0);
    double lastIce = 0;
    int32_t lastTemp = 0;
    for (size_t i = 0; i < rows; i++) {
        if (i < g.size()) {
            // The gradient's low byte is a warmth. 0 gives ice factor 1 and 146 K, 127 gives 273
            // K, and 255 gives about -0.99 and 401 K, so warm rows lower the land and cold rows
            // raise it.
            double b = g[i] & 0xFF;
            iceFactor[i] = 1 - b / 128;
            tempK[i] = toInt32(b - 127 + 273);
            lastIce = iceFactor[i];
            lastTemp = tempK[i];
        } else {
            iceFactor[i] = lastIce;
            tempK[i] = lastTemp;
        }
    }
    const double half = h / 2.0;
    for (int x = 0; x < w; x++) {
        uint32_t* col = &pixels[static_cast<size_t>(x) * h];
        for (int y = 0; y < h; y++) {
            // The noise byte has to be read here, before the same cell is overwritten with its
            // colour.
            double t = (static_cast<double>(col[y]) - mn) / (static_cast<double>(mx) - mn);
            double height;
            if (t <= sea) {
                height = t;
            } else {
                // Land just above the shore is lifted by 0.05 so that it stands clear of the
                // water: with sea 0.4, 0.42 becomes 0.47.
                double u = t < sea + 0.1 ? t + 0.05 : t;
                // 0 at the middle row, 0.5 at the top edge, so the ice factor has no effect at the
                // equator.
                double lat = std::fabs((y - half) / h);
                double s = u + iceFactor[static_cast<size_t>(y)] * lat;
                // Land that a warm row pulls down to the sea level or below stays just above it
                // and so never turns into water. At sea 0.4, 0.47 with factor -0.5 and latitude
                // 0.2 gives 0.37 and is held at 0.40000001. A flat noise field, whose t is NaN,
                // ends here too.
                height = s > sea ? std::min(s, 1.0) : sea + 0.00000001;
            }
            int j = bandOf(thr, height);
            if (j >= 0) col[y] = colors[static_cast<size_t>(j)];
            // The lowest ground is 100 K warmer than the highest. A 250 K row at height 0.9 gives
            // 260 K and takes iceColors_[0]. Water is tested as well, so cold seas freeze over;
            // iceColors_ must hold three colours.
            int32_t T = toInt32(tempK[static_cast<size_t>(y)] + 100 - height * 100);
            if (T < 248)
                col[y] = iceColors_[2];
            else if (T < 258)
                col[y] = iceColors_[1];
            else if (T < 273)
                col[y] = iceColors_[0];
        }
    }
}

void PlanetNew::gasPath() {
    const auto& colors = params.surfaceColors;
    size_t n = colors.size();
    std::vector<uint32_t> g;
    // The height is shared among the gaps between colours, with two steps to spare for the
    // fraction cut off: h 100 and five colours ask for 27. A single colour is handled apart, as
    // there is no gap to divide by.
    if (n >= 2) g = Gradientmaker::MakeGradient(colors, toUint32(h / static_cast<double>(n - 1) + 2), 0);
    else if (n == 1) g.assign(static_cast<size_t>(h), colors[0]);
    takeSpare(pixels);
    pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (int y = 0; y < h; y++) {
        // Rows the gradient does not reach, or all rows when there are no colours, become 0, which
        // is fully transparent.
        uint32_t c = static_cast<size_t>(y) < g.size() ? g[static_cast<size_t>(y)] : 0;
        for (int x = 0; x < w; x++) pixels[static_cast<size_t>(x) * h + y] = c;
    }
}

void PlanetNew::wrapInto(ArgbBitmap& target, const std::vector<uint32_t>& grid) {
    const int W3 = 3 * h;
    target.reset(W3, h, 0xFFFFFFFF);
    // A grid that is too small, or a width of zero that would break the modulo below, leaves the
    // target opaque white.
    if (grid.size() < static_cast<size_t>(w) * static_cast<size_t>(h) || w <= 0) return;
    for (int y = 0; y < h; y++) {
        uint32_t* row = &target.argb[static_cast<size_t>(y) * W3];
        for (int x = 0; x < W3; x++) {
            // Columns past the grid start again at its left edge: with w 200 and h 100 the picture
            // is 300 wide, and columns 200 to 299 repeat 0 to 99.
            int sx = x < w ? x : (x - w) % w;
            row[x] = grid[static_cast<size_t>(sx) * h + y];
        }
    }
}

void PlanetNew::makeUploads() {
    // Straight RGBA in a colour (the atmosphere's tint; white leaves it as it
    // is), then premultiplied as every texture upload is.
    auto convert = [](const ArgbBitmap& bmp, uint32_t tint, std::vector<uint8_t>& out) {
        // A finished buffer is recognised by its size alone, so a picture or tint changed at the
        // same size needs its buffer emptied first.
        if (bmp.empty() || out.size() == bmp.argb.size() * 4) return;   // none, or made already
        const uint32_t tr = (tint >> 16) & 0xFF, tg = (tint >> 8) & 0xFF, tb = tint & 0xFF;
        const bool white = (tint & 0xFFFFFF) == 0xFFFFFF;
        // Adding 127 rounds to the nearest value: 201 * 128 / 255 is 100.9 and gives 101. A tint
        // channel of 255 returns the colour unchanged, so the white shortcut saves work without
        // altering the result.
        auto tinted = [](uint32_t c, uint32_t t) { return static_cast<uint8_t>((c * t + 127) / 255); };
        out.resize(bmp.argb.size() * 4);
        uint8_t* o = out.data();
        for (uint32_t argb : bmp.argb) {
            const uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            o[0] = white ? static_cast<uint8_t>(r) : tinted(r, tr);
            o[1] = white ? static_cast<uint8_t>(g) : tinted(g, tg);
            o[2] = white ? static_cast<uint8_t>(b) : tinted(b, tb);
            o[3] = static_cast<uint8_t>(argb >> 24);
            o += 4;
        }
        // Runs after tinting and in place; the count is in pixels, not bytes.
        engine::GlTexture::premultiply(out.data(), out.data(), bmp.argb.size());
    };
    if (!hasTextureOrig) convert(bitmapData, 0xFFFFFF, surfaceUpload_);
    if (hasAtmosphereImage) convert(bitmapDataAtmosphere, params.tintColor, atmosphereUpload_);
}

// ---------------------------------------------------------------------------
// Atmosphere and the final stretch

void PlanetNew::makeAtmosphere() {
    if (!hasAtmosphereImage) return;
    uint32_t mn = 255, mx = 0;
    readNoise(pixelsAtmosphere, w, h, w / 10.0, h / 10.0, 2, mn, mx);
    std::vector<uint32_t> g = Gradientmaker::MakeGradient(
        params.atmosphereColors, static_cast<uint32_t>(2 * params.atmosphereColors.size()), 0);
    const size_t m = g.size();
    std::vector<double> thr(m);
    // The thresholds divide the range from atmosphereStart to 1 evenly: start 0.4 with six colours
    // gives 0.5, 0.6 and so on up to 1.
    for (size_t i = 0; i < m; i++)
        thr[i] = (i + 1) * ((1 - params.atmosphereStart) / m) + params.atmosphereStart;
    int32_t lut[256];
    for (int b = 0; b < 256; b++) {
        double t = (static_cast<double>(b) - mn) / (static_cast<double>(mx) - mn);
        lut[b] = bandOf(thr, t);
    }
    for (uint32_t& p : pixelsAtmosphere) {
        int32_t j = lut[p & 0xFF];
        // A cell without a band keeps its bare noise byte, whose alpha bits are 0, so it would be
        // clear.
        if (j >= 0) p = g[static_cast<size_t>(j)];
    }
    wrapInto(bitmapDataAtmosphere, pixelsAtmosphere);
}

void PlanetNew::finish(int32_t temperature, int32_t rings) {
    // Converts the drawing size to the size in the world: 100 at factor 0.4 becomes 250. The
    // fraction is cut off, so MakeFinalImage rounds on the way back: 101 becomes 252, and 252 *
    // 0.4 = 100.8 gives 101 again.
    planetSize = toInt32(planetSize / displFactor);
    hasSurfaceImage = true;
    // This static is shared, and each body's finish overwrites it, so it has to be set before
    // look_ copies it below.
    shadowTextureName = static_cast<uint32_t>(temperature) >= 302 ? "PlanetShadow" : "PlanetShadowDark";
    // Drawn even when rings already settles the matter, so this step moves the shared random
    // stream on equally in both cases.
    double r = Rndm::Float(0, 100);
    hasRings = r < params.ringsChance || rings > 0;
    ringStyle = 0;
    // -1 asks for a random style; other values are the style itself.
    if (hasRings) ringStyle = rings == -1 ? Rndm::integer(1, 4) : rings;
    // The shared settings of the moment travel with the body to its display build.
    look_ = DisplayLook{shadowTextureName, shadowOuterTextureName, forceClouds};
    // Comes last, because the display may be built right here and needs the size, rings and look
    // decided above.
    if (!displayEnabled()) return;
    if (spreadDisplayBuilds()) queueDisplay();
    else BuildDisplay();
}

uint32_t PlanetNew::GetResultColor(uint32_t c1, uint32_t c2, uint32_t c3, double k1, double k2, double k3) {
    auto red = [](uint32_t c) { return static_cast<double>((c >> 16) & 0xFF); };
    auto green = [](uint32_t c) { return static_cast<double>((c >> 8) & 0xFF); };
    auto blue = [](uint32_t c) { return static_cast<double>(c & 0xFF); };
    double R = toUint32(red(c1) * k1 + red(c2) * k2 + red(c3) * k3);
    double G = toUint32(green(c1) * k1 + green(c2) * k2 + green(c3) * k3);
    double B = toUint32(blue(c1) * k1 + blue(c2) * k2 + blue(c3) * k3);
    double m1 = std::max({red(c1), green(c1), blue(c1)});
    double m = std::max({R, G, B});
    // Averages the second colour's alpha with the first colour's remaining share of brightness.
    // Mixing (128, 64, 32) half and half with opaque white gives (191, 159, 143), f is about
    // 0.668, and the result is (127, 106, 95). With weights 1, 0, 0 and an opaque second colour f
    // is 1, so a tint mix of 0 keeps a colour as it is.
    double f = (((c2 >> 24) & 0xFF) / 255.0 + (1 - k2) * m1 / m) * 0.5;
    double r = toUint32(R * f), g = toUint32(G * f), b = toUint32(B * f);
    // Subtracting 16777216 makes the sum negative, and wrapping to 32 bits turns that into alpha
    // 255: black gives -16777216, which is 0xFF000000.
    return toUint32(b + ((r * 65536) - 16777216 + (g * 256)));
}

// ---------------------------------------------------------------------------
// Plain final picture

engine::Bitmap PlanetNew::MakeFinalImage(int offset) const {
    // Disc size at drawing resolution (a black hole is laid out twice as large).
    const int D = std::max(1, toInt32(std::round(planetSize * displFactor)));
    // The margin on each side gives the glow room to fade: a disc of 100 gets 25 around it and a
    // picture of 150.
    const int M = D / 4;
    const int S = D + 2 * M;
    engine::Bitmap out(S, S, 0);
    const double cx = S / 2.0, cy = S / 2.0, R = D / 2.0;
    const bool star = GenType == type_star;
    const bool blackHole = planetType == PlanetType::BlackHole;
    const int W3 = bitmapData.width;
    const int aW3 = bitmapDataAtmosphere.width;
    const int period = std::max(1, 2 * h);
    // The second modulo brings negative offsets into range: -30 with period 200 gives 170.
    const int off = ((offset % period) + period) % period;
    double atmAlpha = params.atmosphereAlpha * (forceClouds ? 1.3 : 1.0);
    const uint32_t tint = params.tintColor;
    const bool ringsShown = hasRings && ringStyle >= 1 && ringStyle <= 3;
    const double ringIn = R * (1.25 + 0.1 * ringStyle), ringOut = R * (1.75 + 0.1 * ringStyle);

    for (int py = 0; py < S; py++) {
        for (int px = 0; px < S; px++) {
            double dx = px + 0.5 - cx, dy = py + 0.5 - cy;
            double d = std::sqrt(dx * dx + dy * dy);
            uint32_t c = 0;
            bool inside = d <= R;
            // Ring behind the body.
            double ry = dy * 4;
            // Stretching dy by four makes the ring test circular, so the ring appears as an
            // ellipse a quarter as high as it is wide.
            double rd = std::sqrt(dx * dx + ry * ry);
            bool onRing = ringsShown && rd >= ringIn && rd <= ringOut;
            // The upper half is painted before the body and the lower half after it, which makes
            // the ring pass behind and then in front. The sine varies its opacity from 0.24 to
            // 0.6.
            if (onRing && dy < 0) {
                double band = 0.5 + 0.5 * std::sin((rd - ringIn) / (ringOut - ringIn) * 18.0);
                c = over(c, 0xFFB8A890, 0.6 * (0.4 + 0.6 * band));
            }
            if (inside) {
                int sx = toInt32(dx + R), sy = toInt32(dy + R);
                if (sy >= 0 && sy < h && W3 > 0 && !bitmapData.empty()) {
                    // When the disc is h wide, sx + off stays below 3 * h, so the window never
                    // crosses the picture's right edge.
                    uint32_t s = bitmapData.get((sx + off) % W3, sy);
                    c = over(c, s);
                }
                if (hasAtmosphereImage && aW3 > 0 && sy >= 0 && sy < h) {
                    // The atmosphere shifts by twice the offset, so it slides over the surface
                    // instead of turning with it.
                    uint32_t a = bitmapDataAtmosphere.get((sx + 2 * off) % aW3, sy);
                    uint32_t tinted = (a & 0xFF000000u) |
                                      (toUint32(((a >> 16) & 0xFF) * ((tint >> 16) & 0xFF) / 255.0) << 16) |
                                      (toUint32(((a >> 8) & 0xFF) * ((tint >> 8) & 0xFF) / 255.0) << 8) |
                                      toUint32((a & 0xFF) * (tint & 0xFF) / 255.0);
                    c = over(c, tinted, std::min(1.0, atmAlpha));
                }
                // Depth of the sphere at this pixel, 1 at the centre and 0 at the rim; the max
                // keeps rounding at the rim from giving a negative root.
                double nz = std::sqrt(std::max(0.0, 1 - (d / R) * (d / R)));
                if (blackHole) {
                    // Replaces everything laid down so far, including the far half of a ring.
                    c = 0xFF000000u;
                } else if (star) {
                    // Light laid over the star: brighter toward the middle, a soft limb.
                    c = scaleRgb(c, 0.75 + 0.25 * nz);
                    c = addLight(c, starNeonEndColor, PlanetLightAlpha * nz * 0.8);
                } else {
                    // Shading: light from the upper left, dark limb.
                    double lx = -0.55, ly = -0.45, lz = 0.70;
                    // The light direction is close to unit length. The centre gets 0.70 and a
                    // brightness of 0.785; parts facing away stop at 0.12 and do not go fully
                    // black.
                    double lambert = std::max(0.0, (dx / R) * lx + (dy / R) * ly + nz * lz);
                    c = scaleRgb(c, 0.12 + 0.95 * lambert);
                }
            } else if (star || blackHole) {
                // Glow outside the disc (corona of stars, lens ring and halo of black holes).
                double e = (d - R) / std::max(1.0, static_cast<double>(M));
                if (e < 1) {
                    // Squared so that the glow fades to nothing at the margin without a visible
                    // edge: halfway out it is 0.25.
                    double fall = (1 - e) * (1 - e);
                    if (blackHole) {
                        // A narrow bright ring at the disc's edge: for larger discs it falls to
                        // about 37% at a tenth of the radius, 5 pixels for R 50.
                        double rim = std::exp(-((d - R) * (d - R)) / std::max(1.0, R * R * 0.01));
                        c = addLight(c, starNeonEndColor, PlanetLightAlpha * rim);
                        if (blackHoleHalo) c = addLight(c, blackHoleColor, 0.5 * fall);
                    } else {
                        c = addLight(c, starNeonStartColor, starNeonAlpha * fall);
                    }
                }
            }
            if (onRing && dy >= 0) {
                double band = 0.5 + 0.5 * std::sin((rd - ringIn) / (ringOut - ringIn) * 18.0);
                c = over(c, 0xFFB8A890, 0.6 * (0.4 + 0.6 * band));
            }
            out.setPixel32(px, py, c);
        }
    }
    return out;
}
