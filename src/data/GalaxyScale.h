#pragma once
// The scale of the galaxy map: map pixels (y down, one pixel a sector) against
// light-years from Sol (y up), Sol's pixel, and the global id of a star. The galaxy's coordinates are a
// GalaxyScale, so these read as GalaxyCoords::yearsInPixel where the map's
// naming is known; the loaders read them here.
#include <cstdint>

class GalaxyScale {
public:
    static constexpr double yearsInPixel = 43.74;
    static constexpr int32_t startX = 1025;
    static constexpr int32_t startY = 1591;
    // The map is a square of this many sectors on a side.
    static constexpr int32_t mapSize = 2048;

    // True for a map point inside the galaxy: finite and on the map's square.
    static bool onMap(double x, double y) { return x >= 0 && x < mapSize && y >= 0 && y < mapSize; }

    static double yearToPixelX(double v) { return v / yearsInPixel + startX; }
    static double yearToPixelY(double v) { return startY - v / yearsInPixel; }
    static double pixelToYearX(double p) { return yearsInPixel * (p - startX); }
    static double pixelToYearY(double p) { return yearsInPixel * (startY - p); }

    // The 32-bit global id of a star: sector x (12 bits), sector y (12 bits),
    // index in the sector (8 bits).
    static uint32_t GetStarGlobalId(uint32_t secX, uint32_t secY, uint32_t index) {
        const uint32_t a = secX << 20;
        const uint32_t b = (secY & 0xFFFu) << 8;
        return a + b + (index & 0xFFu);
    }
};
