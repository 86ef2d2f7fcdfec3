#include "universe/Managers/StarClearance.h"

#include <algorithm>
#include <cmath>

#include "data/PlanetType.h"
#include "engine/MathConstants.h"
#include "objects/GameObject.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"

namespace {

// The heat the arrival and its way out stay at or below.
constexpr double kHalfHeat = 0.5;
// Steps of the search: round the circle, then outward.
constexpr int kAngleSteps = 720;
constexpr double kRadiusStep = 10;
constexpr double kRadiusFarthest = 20000;

} // namespace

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
        const double hot = StarHeat::Reach(s, kHalfHeat);
        // A hair's room for the rounding of a place exactly 500 units out.
        const double keep = std::max(kArrivalRadius, hot) - 1e-6;
        if (d2 < keep * keep) return false;
        // On the way out: the nearest the drift comes to a star ahead.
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
