#include "system/MathE.h"
#include "engine/MathConstants.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace {

const double TWO_PI = kPi + kPi;

// Brings an angle into [0, 2PI] by whole turns, one turn at a time. An angle
// so large that stepping would take very long (or never end, once a turn is
// below its precision) is first reduced by the exact remainder.
double normalise(double a) {
    if (std::fabs(a) > TWO_PI * 1024.0) a = std::fmod(a, TWO_PI);
    while (a < 0) a += TWO_PI;
    while (a > TWO_PI) a -= TWO_PI;
    return a;
}

} // namespace

double MathE::CalcAngle(double x1, double x2, double y1, double y2) {
    return kPi - std::atan2(-(y1 - y2), x1 - x2);
}

double MathE::TwoAngles2(double a, double b) {
    const double d = b - a;
    return std::fmin(std::fmin(std::fabs(d), std::fabs(d + TWO_PI)), std::fabs(d - TWO_PI));
}

double MathE::TwoAnglesSign(double a, double b) {
    const double d = b - a;
    double best = d;
    if (std::fabs(d + TWO_PI) < std::fabs(best)) best = d + TWO_PI;
    if (std::fabs(d - TWO_PI) < std::fabs(best)) best = d - TWO_PI;
    return best;
}

double MathE::TwoAngles(double a, double b) {
    if (std::isinf(a) || std::isinf(b)) {
        engine::Log::errorOnce("MathE::TwoAngles: infinite angle, no difference");
        return std::numeric_limits<double>::quiet_NaN();
    }
    a = normalise(a);
    b = normalise(b);
    const double d = a - b;
    double u = std::fmod(std::fabs(d), TWO_PI);
    if (u > kPi) u = TWO_PI - u;
    const bool positive = (d >= 0 && d <= kPi) || (d >= -TWO_PI && d <= -kPi);
    return positive ? u : -u;
}

double MathE::erf(double x) {
    const double s = x < 0 ? -1.0 : 1.0;
    const double t = 1.0 / (1.0 + 0.3275911 * std::fabs(x));
    const double poly =
        t * (0.254829592 +
             t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 + t * 1.061405429))));
    return s * (1.0 - poly * std::exp(-x * x));
}
