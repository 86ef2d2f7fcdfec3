#include "universe/StarScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/app/ScenarioHooks.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StarClearance.h"
#include "universe/Universe.h"

using engine::ScenarioHooks;

namespace {

StarClearance::Stars starScnStars() {
    Universe* u = Universe::getInstance();
    if (!u || !u->planetManager) return {};
    return StarClearance::Of(u->planetManager->obj);
}

// star_gap: world units from the player's ship to the nearest edge of a
// star's disc (below 0 inside a disc); none without a star.
std::optional<double> starScnGap() {
    Ship* p = ShipsManager::player_ship.get();
    const auto stars = starScnStars();
    if (!p || stars.empty()) return std::nullopt;
    double best = 0;
    bool first = true;
    for (const auto& s : stars) {
        const double gap = std::hypot(p->x() - s.x, p->y() - s.y) - s.size / 2;
        if (first || gap < best) best = gap;
        first = false;
    }
    return best;
}

// star_heat: the strongest heat a star of the system gives the player's ship
// where it is (0 to 1; 1 within a disc), as the ships manager measures it.
std::optional<double> starScnHeat() {
    Ship* p = ShipsManager::player_ship.get();
    const auto stars = starScnStars();
    if (!p || stars.empty()) return std::nullopt;
    double best = 0;
    for (const auto& s : stars) best = std::max(best, StarClearance::Heat(s, p->x(), p->y()));
    return best;
}

// hull_share: the player's hull left, 0 to 1.
std::optional<double> starScnHullShare() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p || !p->info || !(p->info->HullMax > 0)) return std::nullopt;
    return p->info->Hull() / p->info->HullMax;
}

// in-system NAME...: fails unless the player is in the named system.
std::string starScnInSystem(const std::vector<std::string>& args) {
    Universe* u = Universe::getInstance();
    if (!u) return "no world";
    const std::string name = ScenarioHooks::joined(args);
    return u->currSystemName == name ? "" : "the player is in " + u->currSystemName + ", not " + name;
}

// arrival-at-star INDEX: every unseeded draw gives the one that points the
// next arrival (a load, a respawn by the star) at that star of the system, as
// random-fixed does, until random-free.
std::string starScnArrivalAtStar(const std::vector<std::string>& args) {
    const auto stars = starScnStars();
    if (args.empty() || args[0].find_first_not_of("0123456789") != std::string::npos) return "arrival-at-star INDEX";
    const size_t i = std::stoul(args[0]);
    if (i >= stars.size()) return "the system has " + std::to_string(stars.size()) + " stars";
    // The ship comes in at 2 pi r - pi/2 from the centre.
    double r = (std::atan2(stars[i].y, stars[i].x) + kPi / 2) / (2 * kPi);
    r -= std::floor(r);
    engine::Random::setSource([r] { return r; });
    return "";
}

// star-report: one log line on the player's ship (place, speed, heat, hull,
// engines) and each star of the system (centre, disc, gap and heat).
std::string starScnReport(const std::vector<std::string>&) {
    Ship* p = ShipsManager::player_ship.get();
    Universe* u = Universe::getInstance();
    std::ostringstream o;
    o << "stars of " << (u ? u->currSystemName : std::string("-")) << ":";
    if (p) {
        o << " ship at " << p->x() << "," << p->y() << " speed=" << p->speed << " engines=" << p->LeftEngineOn
          << p->RightEngineOn;
        if (p->info) o << " heat=" << p->info->Temperature << " hull=" << p->info->Hull() << "/" << p->info->HullMax
                       << " shield=" << p->info->Shield();
    }
    for (const auto& s : starScnStars()) {
        o << " | star at " << s.x << "," << s.y << " size=" << s.size;
        if (p) o << " gap=" << std::hypot(p->x() - s.x, p->y() - s.y) - s.size / 2
                 << " heat=" << StarClearance::Heat(s, p->x(), p->y());
    }
    engine::Log::info(o.str());
    return "";
}

} // namespace

void StarScenarioSteps::install() {
    ScenarioHooks::addProbes({
        {"star_gap", starScnGap},
        {"star_heat", starScnHeat},
        {"hull_share", starScnHullShare},
    });
    ScenarioHooks::addActions({
        {"in-system", starScnInSystem},
        {"arrival-at-star", starScnArrivalAtStar},
        {"star-report", starScnReport},
    });
}
