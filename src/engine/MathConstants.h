#pragma once
// Numbers many files need: pi as the runtime's Math.PI, and a quiet NaN.
#include <limits>

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
