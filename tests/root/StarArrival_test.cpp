// Where the player's ship comes into the systems of the game's own tables,
// with the game's wiring: a game loaded there (saved docked or in flight, it
// loads the same way) comes in 500 units out from the centre at the unseeded
// arrival angle, whether it is continued from the title (a new world made
// for it, whose ships manager brings the ship in before the galaxy map names
// the system) or loaded on the in-flight save page (the world's reload); a
// warp comes out at the system's warp-out distance. The ship must come in
// off every star's disc and out of its full heat, in the systems of two or
// three stars and beside the largest stars alike, and a player who pushes on
// from there must come to rest where no star warms the ship.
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
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/StarHeat.h"
#include "objects/Planets/PlanetSputAst.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"
#include "data/NPCType.h"
#include "system/PlayerControls.h"
#include "system/Save/PlayerInfo.h"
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

// The two ways a saved game is entered: continued from the title's save
// page, or loaded on the in-flight one.
enum class Load { FromTitle, InFlight };
constexpr Load kLoads[] = {Load::FromTitle, Load::InFlight};

const char* nameOf(Load how) { return how == Load::FromTitle ? "continued from the title" : "loaded in flight"; }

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
    void loadAt(const std::shared_ptr<RoutePoint>& star, double r, Load how = Load::InFlight) {
        testsupport::worldHooks().mapPointAt = [star](double, double) { return star; };
        engine::Random::setSource([r] { return r; });
        if (how == Load::InFlight) {
            world->ReLoadGame();
        } else {
            // The title makes the run's world for the saved game: its ships
            // manager brings the ship in at once, then the galaxy map names
            // the saved point and the world enters its system.
            Save::current->_player->secXf = star->secXf;
            Save::current->_player->secYf = star->secYf;
            world.reset();
            ShipsManager::player_ship.reset();
            world = std::make_unique<Universe>(testsupport::sharedWorldHooks(), nullptr, shipServices);
            engine::Bus::get().dispatchEventWith(Events::MAP_CURRENT_POINT, true, star);
        }
        engine::Random::setSource(nullptr);
    }

    // One frame of the world, a sixtieth of a second of game time on.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            now += 1000.0 / 60;
            clock.set(now);
            world->onEnterFrame();
        }
    }
    double now = 1000;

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
            const double heat = StarHeat::At(s, p->x(), p->y());
            if (gap < 2 * p->shipRadius || heat > 0.5)
                o << " the ship at " << p->x() << "," << p->y() << " is " << gap << " off the disc of the star at "
                  << s.x << "," << s.y << " (heat " << heat << ")";
        }
        return o.str();
    }

    // The ship at rest where no star heats it more than it sheds, its hull
    // whole and it below the overheating line.
    void expectRestingUnharmed(const Ship& p, const std::string& where) const {
        double heat = 0;
        for (const auto& s : stars()) heat = std::max(heat, StarHeat::At(s, p.x(), p.y()));
        EXPECT_LE(heat, StarHeat::ShedAtRest(p)) << where << ": at rest at " << p.x() << "," << p.y();
        EXPECT_EQ(p.info->Hull(), p.info->HullMax) << where;
        EXPECT_LT(p.info->Temperature, 100) << where;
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

// The systems the databases give several stars (by planet rows or by the
// companions of their star), and the first generated systems of two and of
// three central stars.
struct MultipleStarSystems {
    std::vector<std::shared_ptr<RealStar>> listed, generated;
};

MultipleStarSystems multipleStarSystems() {
    MultipleStarSystems out;
    int pairs = 0, triples = 0;
    for (const auto& s : DBs::STARS()) {
        if (!s || !s->type) continue;
        if (inPlanetsDB(s->Name, true) || (!inPlanetsDB(s->Name, false) && s->companions && !s->companions->empty())) {
            out.listed.push_back(s);
        } else if (!inPlanetsDB(s->Name, false)) {
            const int n = centralStars(*s);
            if ((n == 2 && pairs++ < 4) || (n >= 3 && triples++ < 3)) out.generated.push_back(s);
        }
    }
    return out;
}

// The largest stars of the table (its supergiants and hypergiants, and the
// black hole at the galaxy's centre, whose disc is drawn twice as large).
std::vector<std::shared_ptr<RealStar>> largestStars() {
    std::vector<std::shared_ptr<RealStar>> out;
    for (const auto& s : DBs::STARS())
        if (s && s->type && (s->type->sizeTo >= 800 || s->Name == "Sagittarius A*")) out.push_back(s);
    return out;
}

} // namespace

// Each system of several stars, entered both ways with the arrival pointed
// at each of its stars and (the systems of the tables) at eight angles round
// the circle, then left by warp and come out again flying eight ways.
TEST_F(StarArrival, EveryMultipleStarSystemLoadsAndWarpsInClearOfItsStars) {
    const MultipleStarSystems systems = multipleStarSystems();
    std::vector<std::string> names;
    for (const auto& s : systems.listed) names.push_back(s->Name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha Centauri", "Procyon", "R CrA", "Sagittarius A*", "Sirius",
                                               "Stein 2051"}));
    ASSERT_EQ(systems.generated.size(), 7u);
    for (Load how : kLoads) {
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& s : pass == 0 ? systems.listed : systems.generated) {
                const auto p = pointOf(*s);
                loadAt(p, 0, how);
                ASSERT_EQ(world->currSystemName, s->Name);
                ASSERT_GE(stars().size(), 2u) << s->Name;
                std::vector<double> draws = drawsAtStars();
                for (int k = 0; pass == 0 && k < 8; ++k) draws.push_back(k / 8.0);
                for (double r : draws) {
                    loadAt(p, r, how);
                    EXPECT_EQ(misplaced(), "") << s->Name << " " << nameOf(how) << ", the arrival's draw " << r;
                }
                for (int k = 0; pass == 0 && k < 8; ++k) {
                    warpOutAlong(k * kPi / 4);
                    EXPECT_FALSE(ShipsManager::warpIn);
                    EXPECT_EQ(misplaced(), "") << s->Name << ", out of the warp flying at " << k * 45 << " degrees";
                }
            }
        }
    }
}

// A game entered beside one of the largest stars comes in off its disc and
// out of its full heat.
TEST_F(StarArrival, TheLargestStarsLoadWithTheShipOffTheirDiscs) {
    const auto largest = largestStars();
    EXPECT_GE(largest.size(), 40u);
    for (Load how : kLoads) {
        for (const auto& s : largest) {
            const auto p = pointOf(*s);
            loadAt(p, 0.25, how);
            ASSERT_EQ(world->currSystemName, s->Name);
            EXPECT_EQ(misplaced(), "") << s->Name << " " << nameOf(how);
            for (double r : drawsAtStars()) {
                loadAt(p, r, how);
                EXPECT_EQ(misplaced(), "") << s->Name << " " << nameOf(how) << ", the arrival's draw " << r;
            }
        }
    }
}

// A player who pushes on from the arrival (both engines held for 4 s, the
// nose pointing out as it came in) and then lets the ship come to rest is
// not carried where a star warms it: at rest no star gives the ship more
// heat than it sheds, and after twenty seconds there its hull is whole and it
// is below the overheating line. The systems of several stars of the tables
// at eight angles round the circle and at each of their stars, the generated
// ones at each of their stars, and the largest stars, continued from the
// title.
TEST_F(StarArrival, APlayerWhoPushesOnComesToRestWhereNoStarWarmsTheShip) {
    auto controls = std::make_shared<PlayerControls>();
    shipServices->controls = controls;
    const MultipleStarSystems systems = multipleStarSystems();
    std::vector<std::pair<std::shared_ptr<RealStar>, std::vector<double>>> cases;
    for (const auto* list : {&systems.listed, &systems.generated}) {
        for (const auto& s : *list) {
            loadAt(pointOf(*s), 0, Load::FromTitle);
            std::vector<double> draws = drawsAtStars();
            for (int k = 0; list == &systems.listed && k < 8; ++k) draws.push_back(k / 8.0);
            cases.emplace_back(s, draws);
        }
    }
    for (const auto& s : largestStars()) cases.emplace_back(s, std::vector<double>{0.25});
    for (const auto& [star, draws] : cases) {
        for (double r : draws) {
            loadAt(pointOf(*star), r, Load::FromTitle);
            controls->turnLeft = controls->turnRight = true;
            frames(240);
            controls->turnLeft = controls->turnRight = false;
            frames(1200);
            const Ship* p = ShipsManager::player_ship.get();
            ASSERT_TRUE(p && p->info) << star->Name;
            const std::string where = star->Name + ", the arrival's draw " + std::to_string(r);
            EXPECT_LT(p->speed, 0.1) << where;
            expectRestingUnharmed(*p, where);
        }
    }
}

// Where the arrival is clear, it is the one the ships manager has always
// made: a game entered beside a lone star whose disc is smaller than 831
// units (its half heat ends inside the circle) comes in exactly 500 units out
// at the drawn angle, nose and drift pointing away from the star; beside a
// giant whose half heat reaches past the circle it comes in at the drawn
// angle on the first clear circle, 540 units out.
TEST_F(StarArrival, ALoneStarKeepsTheArrivalAsDrawn) {
    const std::pair<const char*, double> lone[] = {{"Sol", 500}, {"Vega", 500}, {"Mirfak", 540}, {"Antares", 540}};
    for (Load how : kLoads) {
        for (const auto& [name, radius] : lone) {
            const auto system = DBs::GetSystem(name);
            ASSERT_TRUE(system) << name;
            for (double r : {0.0, 0.1, 0.45, 0.8}) {
                loadAt(pointOf(*system), r, how);
                const Ship* p = ShipsManager::player_ship.get();
                ASSERT_TRUE(p);
                ASSERT_EQ(stars().size(), 1u) << name;
                const std::string where = std::string(name) + " " + nameOf(how) + ", the draw " + std::to_string(r);
                // The drawn turn (the display keeps a rotation within one turn), and
                // the place and drift the manager makes of it.
                EXPECT_NEAR(std::remainder(p->rotation() - 2 * kPi * r, 2 * kPi), 0, 1e-12) << where;
                const double a = p->rotation() - kPi / 2;
                EXPECT_EQ(p->x(), std::cos(a) * radius) << where;
                EXPECT_EQ(p->y(), std::sin(a) * radius) << where;
                EXPECT_EQ(p->speedX, std::cos(a) * 2) << where;
                EXPECT_EQ(p->speedY, std::sin(a) * 2) << where;
                EXPECT_EQ(misplaced(), "") << where;
            }
        }
    }
}

// The player's autopilot (the Objects page's Autopilot: the ship flies as a
// trader to its target) sent to each star of Sirius from eight sides, 3,000
// units out: the ship stops and rests where no star heats it more than it
// sheds, and a minute later its hull is whole and it is below the
// overheating line; sent to a planet of the same system, it keeps the stop
// 120 units from the planet's centre.
TEST_F(StarArrival, TheAutopilotToAStarStopsWhereItsHeatDoesNotHarmTheShip) {
    const auto sirius = DBs::GetSystem("Sirius");
    ASSERT_TRUE(sirius);
    // The bodies of the system entered last (stars and planets, not belts).
    auto bodies = [this] {
        std::vector<std::shared_ptr<GameObject>> out;
        for (const auto& o : world->planetManager->obj) {
            auto* b = dynamic_cast<PlanetSputAst*>(o.get());
            if (b && !b->killMe && b->planet && b->planet->planetType &&
                b->planet->planetType->_id != PlanetType::Asteroids->_id)
                out.push_back(o);
        }
        return out;
    };
    auto isStar = [](const GameObject& o) { return static_cast<const PlanetSputAst&>(o).planet->planetType->isStar(); };
    loadAt(pointOf(*sirius), 0);
    std::vector<std::string> names;
    for (const auto& b : bodies()) names.push_back(b->Name);
    ASSERT_GE(names.size(), 3u);
    int starsFlownTo = 0;
    for (const std::string& name : names) {
        for (int side = 0; side < 8; ++side) {
            loadAt(pointOf(*sirius), 0);
            std::shared_ptr<GameObject> target;
            for (const auto& b : bodies())
                if (b->Name == name) target = b;
            ASSERT_TRUE(target) << name;
            Ship* p = ShipsManager::player_ship.get();
            const double a = side * kPi / 4;
            p->setPosition(target->x() + std::cos(a) * 3000, target->y() + std::sin(a) * 3000);
            p->speedX = p->speedY = 0;
            p->behaivor = &NPCType::Trader;
            p->targetObject = target;
            const std::string where = name + " from the side at " + std::to_string(side * 45) + " degrees";
            int stop = 0;
            int t = 0;
            for (; t < 120 * 60 && p->behaivor != &NPCType::Player; ++t) {
                frames(1);
                stop = p->distanceToFly;
            }
            ASSERT_EQ(p->behaivor, &NPCType::Player) << where << ": the flight did not end";
            ASSERT_GT(t, 60 * 5) << where << ": the flight ended at once";
            if (!isStar(*target)) {
                EXPECT_EQ(stop, 120) << where;
                EXPECT_LT(std::hypot(p->x() - target->x(), p->y() - target->y()), 200) << where;
                continue;
            }
            ++starsFlownTo;
            EXPECT_LT(std::hypot(p->x() - target->x(), p->y() - target->y()), 2000) << where;
            frames(3600);
            expectRestingUnharmed(*p, where);
        }
    }
    EXPECT_EQ(starsFlownTo, 16);
}
