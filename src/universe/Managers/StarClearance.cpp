#include "universe/Managers/StarClearance.h"

#include <algorithm>
#include <cmath>

#include "data/PlanetType.h"
#include "engine/MathConstants.h"
#include "objects/GameObject.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"

namespace {

// How far off a disc the heat falls to one half.
constexpr double kHalfHeatReach = 0.5 / 0.036 * 20;
// Steps of the search: round the circle, then outward.
constexpr int kAngleSteps = 720;
constexpr double kRadiusStep = 10;
constexpr double kRadiusFarthest = 20000;

// The distance from a star's centre within which its heat is above one half.
double hotRadius(const StarClearance::Star& s) {
    const double half = s.size / 2;
    return std::sqrt(half * half + kHalfHeatReach * kHalfHeatReach);
}

} // namespace

double StarClearance::Heat(const Star& star, double x, double y) {
    const double dx = star.x - x;
    const double dy = star.y - y;
    const double half = star.size / 2;
    double D = dx * dx + dy * dy - half * half;
    if (D < 0) D = 0;
    const double r = std::sqrt(D);
    return (r / 20) * 0.036 >= 1 ? 0 : 1 - (r / 20) * 0.036;
}

StarClearance::Stars StarClearance::Of(const std::vector<std::shared_ptr<GameObject>>& bodies) {
    Stars out;
    for (const auto& o : bodies) {
        auto* body = dynamic_cast<PlanetSputAst*>(o.get());
        if (!body || body->killMe || !body->planet || !body->planet->planetType) continue;
        if (!body->planet->planetType->isStar()) continue;
        out.push_back({body->x(), body->y(), static_cast<double>(body->planet->planetSize)});
    }
    return out;
}

bool StarClearance::Clear(const Stars& stars, const Arrival& arrival) {
    const double ux = std::cos(arrival.angle);
    const double uy = std::sin(arrival.angle);
    const double px = ux * arrival.radius;
    const double py = uy * arrival.radius;
    for (const Star& s : stars) {
        const double wx = px - s.x;
        const double wy = py - s.y;
        const double d2 = wx * wx + wy * wy;
        const double hot = hotRadius(s);
        // A hair's room for the rounding of a place exactly 500 units out.
        const double keep = std::max(kArrivalRadius, hot) - 1e-6;
        if (d2 < keep * keep) return false;
        // On the way out: the nearest the drift comes to the star.
        const double along = ux * wx + uy * wy;
        if (along < 0 && d2 - along * along < hot * hot) return false;
    }
    return true;
}

StarClearance::Arrival StarClearance::Place(const Stars& stars, double angle) {
    const double step = 2 * kPi / kAngleSteps;
    for (double radius = kArrivalRadius; radius <= kRadiusFarthest; radius += kRadiusStep) {
        for (int k = 0; k <= kAngleSteps / 2; ++k) {
            if (Arrival a{angle + k * step, radius}; Clear(stars, a)) return a;
            if (Arrival a{angle - k * step, radius}; k > 0 && Clear(stars, a)) return a;
        }
    }
    return {angle, kRadiusFarthest};
}
