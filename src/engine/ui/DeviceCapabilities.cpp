/*
 * Classifies the screen by its shorter side in inches: the defaults give 640 / 160 = 4, below 5,
 * so a phone.
 */
#include "engine/ui/DeviceCapabilities.h"

#include <algorithm>

namespace engine {

double DeviceCapabilities::dpi = 160;
double DeviceCapabilities::screenPixelWidth = 960;
double DeviceCapabilities::screenPixelHeight = 640;
double DeviceCapabilities::tabletScreenMinimumInches = 5;

bool DeviceCapabilities::isTablet() {
    // Without a usable dpi no size can be worked out, and the device counts as a phone.
    if (dpi <= 0) return false;
    return std::min(screenPixelWidth, screenPixelHeight) / dpi >= tabletScreenMinimumInches;
}

} // namespace engine
