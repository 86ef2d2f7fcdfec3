#include "universe/StarScenarioSteps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "assets/DBs.h"
#include "data/NPCType.h"
#include "data/RealStar.h"
#include "engine/app/ScenarioHooks.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/StarHeat.h"
#include "system/Save/ExtraData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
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
    for (const auto& s : stars) best = std::max(best, StarHeat::At(s, p->x(), p->y()));
    return best;
}

// star_warming: the degrees a second the strongest star heat where the
// player's ship is gives it beyond what it sheds at rest (0 or below: no star
// warms the ship resting there).
std::optional<double> starScnWarming() {
    Ship* p = ShipsManager::player_ship.get();
    const std::optional<double> heat = starScnHeat();
    if (!p || !p->info || !heat) return std::nullopt;
    return StarHeat::WarmingAtRest(*p, *heat);
}

// player_autopilot: 1 while the player's ship flies on the autopilot (its
// behaviour is not the player's own), else 0.
std::optional<double> starScnAutopilot() {
    Ship* p = ShipsManager::player_ship.get();
    if (!p) return std::nullopt;
    return p->behaivor != &NPCType::Player ? 1.0 : 0.0;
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
                 << " heat=" << StarHeat::At(s, p->x(), p->y());
    }
    engine::Log::info(o.str());
    return "";
}

// store-game-at SLOT SYSTEM...: a game played for ten minutes, its first
// lessons done (the main story at step 36), saved in the named system of the
// star table into SLOT of the run's stores with the start ship, as a game
// saved there (docked or in flight: a save keeps the system, not the ship's
// place in it) waits to be continued from the title.
struct StarScnRun {
    std::shared_ptr<SaveStore> saves;
};

std::string starScnStoreGameAt(StarScnRun& run, const std::vector<std::string>& args) {
    const auto& saves = run.saves;
    const char* usage = "store-game-at SLOT SYSTEM (a slot 0 to 5, with the game's stores)";
    if (args.size() < 2 || !saves || args[0].size() != 1 || args[0][0] < '0' || args[0][0] > '5') return usage;
    const std::string name = ScenarioHooks::joined({args.begin() + 1, args.end()});
    const auto star = DBs::GetSystem(name);
    if (!star) return "no system " + name + " in the star table";
    auto game = std::make_shared<Save>();
    game->store = saves;
    game->_progress->timeSpentInGame = 600;
    game->_progress->storyQuestID = 36;
    game->_player->secXf = star->x_pixel;
    game->_player->secYf = star->y_pixel;
    game->_extra->lastVisitedSystem = name;
    if (saves->newStartShip) game->_shipCurrent = saves->newStartShip();
    return game->SaveGame(args[0][0] - '0', false) ? "" : "the game was not written: " + game->saveErrorKey;
}

} // namespace

void StarScenarioSteps::install(std::shared_ptr<SaveStore> saves) {
    ScenarioHooks::addProbes({
        {"star_gap", starScnGap},
        {"star_heat", starScnHeat},
        {"star_warming", starScnWarming},
        {"hull_share", starScnHullShare},
        {"player_autopilot", starScnAutopilot},
    });
    ScenarioHooks::addActions({
        {"in-system", starScnInSystem},
        {"arrival-at-star", starScnArrivalAtStar},
        {"star-report", starScnReport},
    });
    auto run = std::make_shared<StarScnRun>();
    run->saves = std::move(saves);
    ScenarioHooks::addActions(run, {
        {"store-game-at", starScnStoreGameAt},
    });
}
