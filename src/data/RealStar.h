#pragma once
// A star of the star database: name, type, light-year position from Sol
// (plane x, plane y toward the top of the map, height z), map-pixel position,
// security level and companion star types (null entries end each group).
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

class PlanetType;
class SystemSafety;

class RealStar {
public:
    std::string Name;
    const PlanetType* type = nullptr;
    double x = std::numeric_limits<double>::quiet_NaN();
    double y = std::numeric_limits<double>::quiet_NaN();
    double z = std::numeric_limits<double>::quiet_NaN();
    double x_pixel = std::numeric_limits<double>::quiet_NaN();
    double y_pixel = std::numeric_limits<double>::quiet_NaN();
    double z_pixel = std::numeric_limits<double>::quiet_NaN();
    double diameter = std::numeric_limits<double>::quiet_NaN();
    double mass = std::numeric_limits<double>::quiet_NaN();
    double temp = std::numeric_limits<double>::quiet_NaN();
    int32_t id = 0;
    const SystemSafety* security = nullptr;
    // Companion types with a null after each group; empty optional when the
    // record lists no companions.
    std::optional<std::vector<const PlanetType*>> companions;
};
