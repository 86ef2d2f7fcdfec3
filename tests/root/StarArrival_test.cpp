// Where the player's ship comes into the systems of the game's own tables,
// with the game's wiring: a game loaded there (saved docked or in flight, it
// loads the same way) enters through the world's reload, 500 units out from
// the centre at the unseeded arrival angle, and a warp comes out at the
// system's warp-out distance. The ship must come in off every star's disc
// and out of its full heat, in the systems of two or three stars and beside
// the largest stars alike.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/RealPlanetDBItem.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/assets/AssetManager.h"
#include "root/WorldWiring.h"
#include "system/Tasks/DailyTaskProcessor.h"
#include "system/Tasks/ExpeditionProcessor.h"
#include "system/chances/PlanetConfig.h"
#include "system/chances/StarSystemGenerator.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Managers/StarClearance.h"
#include "universe/ShipsControls.h"
#include "universe/arrival/ArrivalEnv.h"

namespace {

const std::string kData = std::string(ORVANDEL_SOURCE_DIR) + "/assets/data/";

nlohmann::json readJson(const std::string& name) {
    std::ifstream in(kData + name + ".json");
    return nlohmann::json::parse(in);
}

// The arrival angle of an unseeded draw r, and the draw that gives an angle.
double drawFor(double angle) {
    double r = (angle + kPi / 2) / (2 * kPi);
    return r - std::floor(r);
}

// A headless world with the game's wiring and its own star, station, anomaly
// and planet tables, at the game's scale.
class StarArrival : public arrival::World {
protected:
    void SetUp() override {
        if (!Game::AM) Game::AM = std::make_shared<engine::AssetManager>();
        for (const char* name : {"StarTypes", "starsDBv2", "StationsDB", "AnomaliesDB", "PlanetsDB"})
            Game::AM->addObject(name, readJson(name));
        World::SetUp();
        WorldWiring::linkShips(*shipServices);
        WorldWiring::linkWorld(testsupport::worldHooks());
        ShipsControls::linkWorld(testsupport::worldHooks());
        DBs::LoadDB();
        screen::systemScale = 20;
    }
    void TearDown() override {
        engine::Random::setSource(nullptr);
        DailyTaskProcessor::CurrentTask = nullptr;
        ExpeditionProcessor::CurrentExpeditions = nullptr;
        World::TearDown();
        screen::systemScale = 1;
    }

    // The galaxy point of a star of the table, as the map hands it to the reload.
    static std::shared_ptr<RoutePoint> pointOf(const RealStar& s) {
        const auto sx = static_cast<int32_t>(std::floor(s.x_pixel));
        const auto sy = static_cast<int32_t>(std::floor(s.y_pixel));
        return std::make_shared<RoutePoint>(sx, sy, s.x_pixel, s.y_pixel, s.Name, s.type, 0u, nullptr, s.security, 1);
    }

    // The game loaded in the system of `star` with every unseeded draw giving `r`.
    void loadAt(const std::shared_ptr<RoutePoint>& star, double r) {
        testsupport::worldHooks().mapPointAt = [star](double, double) { return star; };
        engine::Random::setSource([r] { return r; });
        world->ReLoadGame();
        engine::Random::setSource(nullptr);
    }

    // The warp of the player's ship, flying along `angle`, comes out in this system.
    void warpOutAlong(double angle) {
        Ship* p = ShipsManager::player_ship.get();
        p->speedX = std::cos(angle) * 120;
        p->speedY = std::sin(angle) * 120;
        ShipsManager::warpIn = true;
        world->shipsManager->inWarpTime = 100;
        world->shipsManager->Update(1.0 / 60);
    }

    StarClearance::Stars stars() const { return StarClearance::Of(world->planetManager->obj); }

    // What is wrong with the ship's place beside the stars, or "".
    std::string misplaced() const {
        const Ship* p = ShipsManager::player_ship.get();
        if (!p) return "no ship";
        std::ostringstream o;
        for (const auto& s : stars()) {
            const double gap = std::hypot(p->x() - s.x, p->y() - s.y) - s.size / 2;
            const double heat = StarClearance::Heat(s, p->x(), p->y());
            if (gap < 2 * p->shipRadius || heat > 0.5)
                o << " the ship at " << p->x() << "," << p->y() << " is " << gap << " off the disc of the star at "
                  << s.x << "," << s.y << " (heat " << heat << ")";
        }
        return o.str();
    }

    // Draws that point the arrival at each star off the centre.
    std::vector<double> drawsAtStars() const {
        std::vector<double> out;
        for (const auto& s : stars())
            if (std::hypot(s.x, s.y) >= 1) out.push_back(drawFor(std::atan2(s.y, s.x)));
        return out;
    }
};

bool inPlanetsDB(const std::string& system, bool starsOnly) {
    return std::any_of(DBs::PLANETS.begin(), DBs::PLANETS.end(), [&](const auto& row) {
        return row && row->system == system && (!starsOnly || (row->type && row->type->isStar()));
    });
}

// The stars at the centre of a generated system, as the star-system generator builds it.
int centralStars(const RealStar& s) {
    const uint32_t seed = GalaxyCoords::GetStarGlobalId(static_cast<uint32_t>(std::floor(s.x_pixel)),
                                                        static_cast<uint32_t>(std::floor(s.y_pixel)), 0);
    int n = 0;
    for (const auto& c :
         StarSystemGenerator::GenerateSystem(s.type, seed, nullptr, StarSystemGenerator::AfterDatabaseLookup))
        n += c && c->type && c->type->isStar() && c->group == 0;
    return n;
}

} // namespace

// Each system the databases give several stars (by planet rows or by the
// companions of its star), loaded with the arrival pointed at each of its
// stars and at eight angles round the circle, then left by warp and come out
// again flying eight ways; and the first generated systems of two and of
// three central stars, pointed at each of their stars.
TEST_F(StarArrival, EveryMultipleStarSystemLoadsAndWarpsInClearOfItsStars) {
    std::vector<std::shared_ptr<RealStar>> listed, generated;
    int pairs = 0, triples = 0;
    for (const auto& s : DBs::STARS()) {
        if (!s || !s->type) continue;
        if (inPlanetsDB(s->Name, true) || (!inPlanetsDB(s->Name, false) && s->companions && !s->companions->empty())) {
            listed.push_back(s);
        } else if (!inPlanetsDB(s->Name, false)) {
            const int n = centralStars(*s);
            if ((n == 2 && pairs++ < 4) || (n >= 3 && triples++ < 3)) generated.push_back(s);
        }
    }
    std::vector<std::string> names;
    for (const auto& s : listed) names.push_back(s->Name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha Centauri", "Procyon", "R CrA", "Sagittarius A*", "Sirius",
                                               "Stein 2051"}));
    ASSERT_EQ(generated.size(), 7u);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& s : pass == 0 ? listed : generated) {
            const auto p = pointOf(*s);
            loadAt(p, 0);
            ASSERT_EQ(world->currSystemName, s->Name);
            ASSERT_GE(stars().size(), 2u) << s->Name;
            std::vector<double> draws = drawsAtStars();
            for (int k = 0; pass == 0 && k < 8; ++k) draws.push_back(k / 8.0);
            for (double r : draws) {
                loadAt(p, r);
                EXPECT_EQ(misplaced(), "") << s->Name << ", the arrival's draw " << r;
            }
            for (int k = 0; pass == 0 && k < 8; ++k) {
                warpOutAlong(k * kPi / 4);
                EXPECT_FALSE(ShipsManager::warpIn);
                EXPECT_EQ(misplaced(), "") << s->Name << ", out of the warp flying at " << k * 45 << " degrees";
            }
        }
    }
}

// The largest stars of the table (its supergiants and hypergiants, and the
// black hole at the galaxy's centre, whose disc is drawn twice as large):
// a game loaded beside one comes in off its disc and out of its full heat.
TEST_F(StarArrival, TheLargestStarsLoadWithTheShipOffTheirDiscs) {
    int entered = 0;
    for (const auto& s : DBs::STARS()) {
        if (!s || !s->type || (s->type->sizeTo < 800 && s->Name != "Sagittarius A*")) continue;
        const auto p = pointOf(*s);
        loadAt(p, 0.25);
        ASSERT_EQ(world->currSystemName, s->Name);
        EXPECT_EQ(misplaced(), "") << s->Name;
        for (double r : drawsAtStars()) {
            loadAt(p, r);
            EXPECT_EQ(misplaced(), "") << s->Name << ", the arrival's draw " << r;
        }
        ++entered;
    }
    EXPECT_GE(entered, 40);
}

// Where the arrival is clear, it is the one the ships manager has always
// made: a game loaded beside a lone star comes in exactly 500 units out at
// the drawn angle, nose and drift pointing away from the star.
TEST_F(StarArrival, ALoneStarKeepsTheArrivalAsDrawn) {
    const auto sol = DBs::GetSystem("Sol");
    ASSERT_TRUE(sol);
    for (double r : {0.0, 0.1, 0.45, 0.8}) {
        loadAt(pointOf(*sol), r);
        const Ship* p = ShipsManager::player_ship.get();
        ASSERT_TRUE(p);
        // The drawn turn (the display keeps a rotation within one turn), and
        // the place and drift the manager makes of it.
        EXPECT_NEAR(std::remainder(p->rotation() - 2 * kPi * r, 2 * kPi), 0, 1e-12);
        const double a = p->rotation() - kPi / 2;
        EXPECT_EQ(p->x(), std::cos(a) * 500);
        EXPECT_EQ(p->y(), std::sin(a) * 500);
        EXPECT_EQ(p->speedX, std::cos(a) * 2);
        EXPECT_EQ(p->speedY, std::sin(a) * 2);
        EXPECT_EQ(misplaced(), "");
    }
}
