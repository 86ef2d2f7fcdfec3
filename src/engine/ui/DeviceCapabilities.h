#pragma once
// What kind of device the screen is: a tablet when its shorter side is at
// least 5 inches, a phone otherwise. Tests and the set-up can set the values.
namespace engine {

class DeviceCapabilities {
public:
    static double dpi;
    static double screenPixelWidth, screenPixelHeight;
    static double tabletScreenMinimumInches;
    static bool isTablet();
    static bool isPhone() { return !isTablet(); }
};

} // namespace engine
