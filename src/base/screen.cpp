/*
 * Defines the shared screen values with their starting numbers; reset writes the same numbers
 * again, so a changed default has to be changed in both places.
 */
#include "base/screen.h"

int32_t screen::width = 480;
int32_t screen::width_no_shifts = 480;
int32_t screen::height = 800;
int32_t screen::minSide = 480;
int32_t screen::maxSide = 800;
int32_t screen::fps = 60;
int32_t screen::calc_fps = 60;
double screen::systemScale = 20;
double screen::systemOffset = 25;
int32_t screen::warpTimeSec = 6;

void screen::reset() {
    width = 480;
    width_no_shifts = 480;
    height = 800;
    minSide = 480;
    maxSide = 800;
    fps = 60;
    calc_fps = 60;
    systemScale = 20;
    systemOffset = 25;
    warpTimeSec = 6;
}
