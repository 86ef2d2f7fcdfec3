#pragma once
// Screen metrics every screen and HUD part reads: the logical screen size
// (written once at start-up), the target and measured frame rates and the
// star-system scale.
#include <cstdint>

class screen {
public:
    static int32_t width;
    static int32_t width_no_shifts;
    static int32_t height;
    static int32_t minSide;
    static int32_t maxSide;
    static int32_t fps;        // target frame rate
    static int32_t calc_fps;   // measured once a second
    static double systemScale; // pixels per star-system unit
    static double systemOffset; // system units added to a database body's orbit
    static int32_t warpTimeSec;

    static void reset();
};
