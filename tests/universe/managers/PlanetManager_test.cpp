// The bodies of a star system: generated and database layouts, discoveries,
// the nearest star group, asteroid belts and planet scans.
#include "ManagersTestSupport.h"

#include <cmath>
#include <algorithm>
#include <limits>
#include <numbers>

#include <nlohmann/json.hpp>

#include "engine/geom/Point.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/PlanetType.h"
#include "system/AsteroidInfo.h"
#include "system/EventData/BG_Data.h"
#include "system/Events.h"
#include "system/Save/ProgressData.h"
#include "system/Save/ScanData.h"
#include "system/Save/VisitedStarSystem.h"
#include "system/chances/PlanetConfig.h"
#include "system/chances/StarSystemGenerator.h"
#include "assets/AnomaliesDB.h"
#include "data/AnomalyDBItem.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "data/RealPlanetDBItem.h"

namespace {

using managers_test::BusRecorder;
using PT = PlanetType;
constexpr double kPi = std::numbers::pi;

// The values of a body that must come out the same when a seed is built twice. The defaulted
// comparison is exact, also for x and y, so even a rounding difference counts as a change.
struct BodyShot {
    int32_t type;
    double x, y;
    int32_t temperature, group, indexInGroup;
    uint32_t seed;
    std::string name, fullName, shortName;
    bool discovered;
    bool operator==(const BodyShot&) const = default;
};

// Copies values instead of keeping pointers, so a snapshot can still be compared after the next
// MakePlanets has replaced the bodies.
std::vector<BodyShot> shoot(const PlanetManager& pm) {
    std::vector<BodyShot> out;
    for (const auto& c : pm.systemObjects)
        out.push_back({c->type->_id, c->x, c->y, c->temperature, c->group, c->indexInGroup, c->seed, c->name,
                       c->fullName, c->shortName, c->discovered});
    return out;
}

// at() throws on a bad index, so a system that comes out too short fails the test instead of
// reading past the end. The result refers to the body itself; fetch it again after a rebuild.
PlanetConfig& body(PlanetManager& pm, size_t i) { return *pm.systemObjects.at(i); }

class PlanetManagerTest : public managers_test::ManagersTest {
protected:
    // A star table whose only record is a G2 star of luminosity 1.
    static void oneSunTable() {
        nlohmann::json root = {
            {"starTypes", nlohmann::json::array({{{"type", "G2"}, {"luminosity", 1}, {"temp", 5800}}})}};
        StarConfig::initFrom(root, "StarTypes");
    }
    // Rows keep the order of the calls. A dist of 0 on a star row puts the star in the primary's
    // group. The tests add their rows before they make the manager.
    static void addRow(const std::string& system, const std::string& name, const PlanetType* type, int32_t dist,
                       int32_t size = 0) {
        DBs::PLANETS.push_back(std::make_shared<RealPlanetDBItem>(name, system, type, dist, 0, size, 0,
                                                                  std::vector<const GoodsType*>{}));
    }
};

TEST_F(PlanetManagerTest, SameSeedBuildsTheSameGeneratedSystem) {
    StarConfig::init();
    PlanetManager pm(nullptr);
    BusRecorder bus({Events::PLANETS_CREATED, Events::SYSTEM_ID_CHANGED, Events::SYSTEM_CHANGED,
                     Events::ASTEROID_BELT_IN});
    int storms = 0;
    for (uint32_t seed : {7u, 1234567u, 0x00ABCDEFu, 99u, 4242u}) {
        pm.MakePlanets(PT::StarK_YellowOrange, seed, "Nowhere", 100, 100);
        const auto first = shoot(pm);
        // The position in the random stream is compared as well: a build that drew one number more
        // would shift all later draws even if its bodies matched.
        const uint32_t draws = Rndm::pointer();
        const int32_t warp = PlanetManager::warpOutDist;
        const size_t storm = pm.anomalies.size();
        const double param = storm ? pm.anomalies[0]->param : 0;
        storms += storm > 0;
        // Reseeding and drawing once throws the shared generator off course, so the second build
        // can match only if MakePlanets sets up the stream from its own seed argument.
        Rndm::seed(seed + 1);
        Rndm::Float(0, 1);
        pm.MakePlanets(PT::StarK_YellowOrange, seed, "Nowhere", 100, 100);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first, shoot(pm)) << seed;
        EXPECT_EQ(draws, Rndm::pointer());
        EXPECT_EQ(warp, PlanetManager::warpOutDist);
        ASSERT_EQ(storm, pm.anomalies.size());
        if (storm) {
            EXPECT_EQ(pm.anomalies[0]->type, "Storm");
            EXPECT_EQ(param, pm.anomalies[0]->param);
            EXPECT_GE(param, 3);
            EXPECT_LT(param, 8);
        }
        // Stars carry the system's name and their group letter; every display object is linked.
        for (size_t i = 0; i < pm.systemObjects.size(); ++i) {
            const PlanetConfig& c = body(pm, i);
            // A belt has no display object, so its weak link is empty. The other bodies must be
            // linked, and their object's systemId must be the index in systemObjects, the same
            // number that scan requests carry.
            if (c.type == PT::Asteroids) {
                EXPECT_TRUE(c.obj.expired());
                continue;
            }
            auto o = std::dynamic_pointer_cast<PlanetSputAst>(c.obj.lock());
            ASSERT_TRUE(o);
            EXPECT_EQ(o->systemId, static_cast<int32_t>(i));
            EXPECT_EQ(o->Name, c.name);
            if (c.type->isStar()) {
                EXPECT_EQ(c.fullName, "Nowhere");
                // Group 0 with index 2 gives "A2". The letters are not consecutive: after D comes
                // F, so group 4 is "F", and group 6 is "K".
                EXPECT_EQ(c.shortName, std::string(1, "ABCDFGKLMN"[c.group]) + std::to_string(c.indexInGroup));
            }
        }
    }
    EXPECT_TRUE(PlanetManager::initialized);
    // Each build announces itself in this order; the second list still holds the first system's bodies.
    ASSERT_GE(bus.heard.size(), 8u);
    const std::vector<std::string> order = bus.names();
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{Events::PLANETS_CREATED, Events::SYSTEM_ID_CHANGED, Events::SYSTEM_CHANGED,
                                        Events::ASTEROID_BELT_IN}));
    // The seed is the payload of SYSTEM_ID_CHANGED, second in the order just checked. The cast
    // matches the exact type, so a signed seed would give null here.
    const auto* seedSent = std::any_cast<uint32_t>(&bus.heard[1].second);
    ASSERT_TRUE(seedSent);
    EXPECT_EQ(*seedSent, 7u);
    // Both start at -1, which no count can equal, so a listener that is not called, or that leaves
    // early at its own ASSERT, still fails the comparisons below.
    int marked = -1, fresh = -1;
    engine::Bus::get().addEventListener(Events::PLANETS_CREATED, &marked, [&](engine::Event& e) {
        const auto* list = e.dataAs<std::vector<std::shared_ptr<GameObject>>>();
        ASSERT_TRUE(list);
        marked = static_cast<int>(std::count_if(list->begin(), list->end(), [](auto& o) { return o->killMe; }));
        fresh = static_cast<int>(list->size()) - marked;
    });
    pm.Update(0);  // the old systems' bodies leave (no renderer holds them)
    const size_t standing = pm.obj.size();
    // This is the seed the loop ended with, so the new system has as many bodies as the standing
    // one. All old bodies must be marked killMe and an equal number added behind them, which is
    // why the last one is unmarked.
    pm.MakePlanets(PT::StarK_YellowOrange, 4242u, "Nowhere", 100, 100);
    EXPECT_EQ(marked, static_cast<int>(standing));
    EXPECT_EQ(fresh, static_cast<int>(standing));
    EXPECT_FALSE(pm.obj.back()->killMe);
}

TEST_F(PlanetManagerTest, SolFromTheDatabase) {
    DBs::LoadDB();
    StarConfig::init();
    // Declared before the manager, which is given its address: the hooks outlive it, and callbacks
    // filled in after construction are still found.
    PlanetManager::Hooks hooks;
    PlanetManager pm(nullptr, nullptr, &hooks);
    ASSERT_FALSE(pm.planetsDB_orig.empty());
    std::vector<int32_t> explored;
    hooks.systemExplored = [&] { explored.push_back(1); };
    const uint32_t seed = GalaxyCoords::GetStarGlobalId(GalaxyCoords::startX, GalaxyCoords::startY, 0);
    pm.MakePlanets(PT::StarG_WhiteYellow, seed, "Sol", GalaxyCoords::startX, GalaxyCoords::startY);

    struct Want {
        const char* fullName;
        const char* shortName;
        int32_t indexInGroup;
        double orbit;
    };
    // indexInGroup counts the belt but the label number does not, so Jupiter has index 6 and label
    // A5. The belt's orbit is the middle of its edges: (1100 + 1700) / 2 = 1400.
    const std::vector<Want> want = {
        {"Sol", "A0", 0, 0},           {"Mercury", "A1", 1, 218},   {"Venus", "A2", 2, 385},
        {"Earth", "A3", 3, 524},       {"Mars", "A4", 4, 785},      {"Main Belt", "", 5, 1400},
        {"Jupiter", "A5", 6, 2620},    {"Saturn", "A6", 7, 4775},   {"Uranus", "A7", 8, 9605},
        {"Neptune", "A8", 9, 15025},
    };
    ASSERT_EQ(pm.systemObjects.size(), want.size());
    double previousAngle = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        const PlanetConfig& c = body(pm, i);
        SCOPED_TRACE(want[i].fullName);
        EXPECT_EQ(c.fullName, want[i].fullName);
        EXPECT_EQ(c.shortName, want[i].shortName);
        EXPECT_EQ(c.indexInGroup, want[i].indexInGroup);
        EXPECT_EQ(c.group, 0);
        EXPECT_TRUE(c.discovered);  // near the Sun everything is known
        EXPECT_NEAR(std::hypot(c.x, c.y), want[i].orbit, 1e-6);
        EXPECT_DOUBLE_EQ(c.x_real, c.x * screen::systemScale);
        // Starts at Venus, because Mercury has no earlier orbiting body to measure from. A body
        // lies 60 to 180 degrees past the one before it, belt included. Eight such steps exceed a
        // full turn, so the angles must be left unwrapped or a step would come out negative.
        if (i >= 2) {
            const double step = c.angle - previousAngle;
            EXPECT_GE(step, kPi / 3);
            EXPECT_LE(step, kPi);
        }
        if (i >= 1) previousAngle = c.angle;
    }
    EXPECT_EQ(body(pm, 0).name, "A0 Sol");
    EXPECT_EQ(body(pm, 3).name, "A3 Earth");
    EXPECT_EQ(body(pm, 5).centerObject, &body(pm, 0));
    EXPECT_EQ(body(pm, 5).orbitFrom, 1100);
    EXPECT_EQ(body(pm, 5).orbitTo, 1700);
    EXPECT_EQ(body(pm, 5)._prop_Materials.size(), 3u);
    EXPECT_TRUE(PlanetManager::AsteroidsExist);
    EXPECT_EQ(pm.Stars.size(), 1u);
    // The blue-white star's size acts as a lower bound, so a smaller star does not shorten the
    // distance. The product is cut to a whole number.
    EXPECT_EQ(PlanetManager::warpOutDist,
              static_cast<int32_t>(1.3 * std::max(PT::StarG_WhiteYellow->sizeTo, PT::StarA_BlueWhite->sizeTo)));
    // The first body is already known, so the build does not count as an exploration.
    EXPECT_TRUE(explored.empty());

    // A quarter day of play later the planets have turned by a quarter turn.
    const double earthAngle = body(pm, 3).angle;
    // The rebuild uses the same seed and so the same starting angles, which leaves the turn alone
    // in the difference: 21600 of 86400 seconds is a quarter of 2 * pi.
    Save::current->_progress->timeSpentInGame = 86400 / 4.0;
    pm.MakePlanets(PT::StarG_WhiteYellow, seed, "Sol", GalaxyCoords::startX, GalaxyCoords::startY);
    EXPECT_NEAR(body(pm, 3).angle - earthAngle, kPi / 2, 1e-9);
}

// No two bodies of a real system share a label: Sirius's belt, which takes no
// label number, does not take the label of the planet after it.
TEST_F(PlanetManagerTest, EveryBodyOfARealSystemHasALabelOfItsOwn) {
    DBs::LoadDB();
    StarConfig::init();
    PlanetManager pm(nullptr);
    // Sol has to come last, since the checks after the loop read Jupiter from the system left
    // standing.
    for (const char* name : {"Sirius", "Sol"}) {
        SCOPED_TRACE(name);
        const PlanetType* star = std::string(name) == "Sol" ? PT::StarG_WhiteYellow : PT::StarA_BlueWhite;
        pm.MakePlanets(star, 77, name, GalaxyCoords::startX, GalaxyCoords::startY);
        ASSERT_GE(pm.systemObjects.size(), 3u);
        std::vector<std::string> labels;
        bool belt = false;
        for (const auto& c : pm.systemObjects) {
            // Belts leave the loop before the uniqueness check. Their labels are all empty, so two
            // belts would otherwise count as a clash.
            if (c->type == PT::Asteroids) {
                belt = true;
                EXPECT_EQ(c->shortName, "") << c->fullName;
                continue;
            }
            EXPECT_EQ(std::count(labels.begin(), labels.end(), c->shortName), 0) << c->shortName << " " << c->fullName;
            labels.push_back(c->shortName);
        }
        // Without a belt in the system the numbering after a belt would not be tested at all, and
        // the loop would pass for nothing.
        EXPECT_TRUE(belt);
    }
    EXPECT_EQ(body(pm, 6).fullName, "Jupiter");
    EXPECT_EQ(body(pm, 6).name, "A5 Jupiter");
}

// Every planet's shading (whose art is lit from +x) is turned towards the star
// it circles, whichever side of the star it is on; stars are not turned.
TEST_F(PlanetManagerTest, EveryPlanetIsLitFromItsStar) {
    StarConfig::init();
    PlanetManager pm(nullptr);
    bool left = false, right = false;
    int planets = 0;
    for (uint32_t seed : {7u, 1234567u, 4242u, 99u}) {
        pm.MakePlanets(PT::StarK_YellowOrange, seed, "Nowhere", 100, 100);
        for (size_t i = 0; i < pm.systemObjects.size(); ++i) {
            const PlanetConfig& c = body(pm, i);
            auto* shown = dynamic_cast<PlanetSputAst*>(pm.bodyObject(i).get());
            // The cast gives null where there is no display object of this class. Bodies with no
            // centre have no direction to compare with.
            if (!shown || !shown->planet || !c.centerObject) continue;
            SCOPED_TRACE(c.name);
            const double towardsX = c.centerObject->x - c.x, towardsY = c.centerObject->y - c.y;
            const double length = std::hypot(towardsX, towardsY);
            // A star that got this far has a centre of its own, so membership in Stars has to
            // decide, not centerObject.
            if (std::find(pm.Stars.begin(), pm.Stars.end(), pm.bodyObject(i)) != pm.Stars.end()) {
                EXPECT_EQ(shown->planet->shadeRotation(), 0);
                continue;
            }
            // The direction is divided by this length below, so a body sitting on its centre has
            // to stop the test here.
            ASSERT_GT(length, 0);
            const double r = shown->planet->shadeRotation();
            // Cosine and sine are compared instead of the angle, so angles a full turn apart count
            // as equal. With the star straight to the left the direction is (-1, 0), and both pi
            // and -pi pass.
            EXPECT_NEAR(std::cos(r), towardsX / length, 1e-9);
            EXPECT_NEAR(std::sin(r), towardsY / length, 1e-9);
            ++planets;
            (towardsX < 0 ? left : right) = true;
        }
    }
    // The loop skips many bodies, so these totals show that it did check some. Both sides are
    // needed: with the star towards +x the art is nearly right without a turn, and only a star on
    // the other side shows a real one.
    EXPECT_GT(planets, 2);
    EXPECT_TRUE(left && right) << "bodies on both sides of a star";
}

TEST_F(PlanetManagerTest, DatabaseGroupsTemperaturesAndLetters) {
    oneSunTable();
    // Primary G + K on one ring, a planet, then a companion group with its own planet.
    addRow("Pairland", "Kay", PT::StarK_YellowOrange, 0);
    addRow("Pairland", "Home", PT::planetEarth, 499);
    // A star row at a distance opens a new group, and the rows after it belong to that group: the
    // next planet has Em as its centre, not the primary.
    addRow("Pairland", "Em", PT::StarM_RedDwarf, 3000);
    addRow("Pairland", "", PT::planetRocky, 100);
    addRow("Pairland", "Ring", PT::Asteroids, 300, 50);
    addRow("Pairland", "XY", PT::planetIcy, 700);
    addRow("Sagittarius A*", "Lonely", PT::planetRocky, 900);
    PlanetManager pm(nullptr);
    pm.MakePlanets(PT::StarG_WhiteYellow, 5, "Pairland", 100, 100);
    // The primary comes from the MakePlanets argument and is body 0. The six Pairland rows follow
    // in order, and the row of the other system is left out.
    ASSERT_EQ(pm.systemObjects.size(), 7u);
    const double S = std::max({PT::StarG_WhiteYellow->sizeTo, PT::StarK_YellowOrange->sizeTo,
                               PT::StarA_BlueWhite->sizeTo});
    // Sol gets the factor 1.3 alone; this system gets a further 1.5. The value is truncated twice,
    // and that can matter: an S of 103 would give 133 and then 199, where a single truncation
    // would give 200.
    EXPECT_EQ(PlanetManager::warpOutDist, static_cast<int32_t>(static_cast<int32_t>(S * 1.3) * 1.5));
    const PlanetConfig &g = body(pm, 0), &k = body(pm, 1), &home = body(pm, 2), &m = body(pm, 3);
    // The ring's radius S / 1.3 is in pixels, while x and y are in system units, hence the
    // division by systemScale.
    EXPECT_NEAR(std::hypot(g.x, g.y), S / 1.3 / screen::systemScale, 1e-9);
    EXPECT_NEAR(g.x, -k.x, 1e-9);  // two stars face each other on the ring
    EXPECT_EQ(k.indexInGroup, 1);
    EXPECT_EQ(home.temperature, 294);
    // The two stars use up numbers 0 and 1. The planet's centre is the first star, not a point
    // between the two.
    EXPECT_EQ(home.shortName, "A2");
    EXPECT_EQ(home.centerObject, &g);
    EXPECT_EQ(m.group, 1);
    EXPECT_EQ(m.shortName, "B0");
    EXPECT_EQ(m.indexInGroup, 0);
    // The companion stands at twice the distance in its row, 3000 becoming 6000, give or take 1.
    EXPECT_NEAR(std::hypot(m.x, m.y), 2.0 * 3000, 1.0);
    // A nameless planet takes its short name alone; a belt takes no label number.
    EXPECT_EQ(body(pm, 4).fullName, "");
    EXPECT_EQ(body(pm, 4).shortName, "B1");
    EXPECT_EQ(body(pm, 4).name, "B1");
    EXPECT_EQ(body(pm, 4).centerObject, &m);
    EXPECT_EQ(body(pm, 5).shortName, "");
    // The belt holds index 2 in this group, so the planet after it has index 3. Its label is built
    // from that index, not from the count that leaves belts out, which would give 2.
    EXPECT_EQ(body(pm, 6).indexInGroup, 3);
    EXPECT_EQ(body(pm, 6).shortName, "B3");  // a two-letter name gives way to letter and index
    EXPECT_EQ(body(pm, 6).fullName, "");
    EXPECT_FALSE(PlanetManager::AsteroidsExist);  // the belt is not in the first group
    // A ship inside the belt around the companion group is inside it (measured in pixels).
    pm.onShipPositionChanged(m.x_real + 320 * screen::systemScale, m.y_real);
    // A distance of 0 means inside. The belt is found although AsteroidsExist is false, since that
    // flag speaks for the first group alone.
    EXPECT_EQ(PlanetManager::currentAsteroidBeltDistance, 0);
    EXPECT_EQ(PlanetManager::currentAsteroidBelt.get(), &body(pm, 5));

    pm.MakePlanets(PT::BlackHole, 6, "Sagittarius A*", 100, 100);
    EXPECT_EQ(body(pm, 0).fullName, "Sagittarius A*");
    // The hole's size is doubled before the comparison, and 350 is added after the truncation.
    // With sizes of 100 for the hole and 150 for the star this would be 200 * 1.3 + 350 = 610.
    EXPECT_EQ(PlanetManager::warpOutDist,
              static_cast<int32_t>(std::max(2 * PT::BlackHole->sizeTo, PT::StarA_BlueWhite->sizeTo) * 1.3) + 350);
}

TEST_F(PlanetManagerTest, StormLightningAndBlackHoleHalo) {
    oneSunTable();
    auto storm = std::make_shared<AnomalyDBItem>();
    storm->system = "Stormy";
    storm->type = "Storm";
    storm->param = 5.5;
    AnomaliesDB::ANOMALIES.push_back(storm);
    addRow("Stormy", "Companion", PT::StarG_WhiteYellow, 0);  // joins the primary group
    addRow("Stormy", "Rock", PT::planetRocky, 400);
    PlanetManager pm(nullptr);
    struct Case {
        const PlanetType* primary;
        double lightning;
    };
    // The storm is the same in all three cases, but the primary decides whether its param reaches
    // the lightning: the white-yellow star gets 0. The anomaly itself is listed each time, and the
    // count of 1 shows that rebuilding does not pile them up.
    for (const Case& c : {Case{PT::StarB_BlueWhite, 5.5}, Case{PT::StarG_WhiteYellow, 0}, Case{PT::BlackHole, 5.5}}) {
        SCOPED_TRACE(c.primary->typeName());
        // No case expects -1, so the case with 0 proves that MakePlanets writes the value and does
        // not just leave it alone.
        SpaceParticalsSystem::updateLighting = -1;
        pm.MakePlanets(c.primary, 11, "Stormy", 100, 100);
        EXPECT_EQ(SpaceParticalsSystem::updateLighting, c.lightning);
        ASSERT_EQ(pm.anomalies.size(), 1u);
    }
    // The black hole takes the colour of the star beside it in its group.
    auto hole = std::dynamic_pointer_cast<PlanetSputAst>(body(pm, 0).obj.lock());
    // The black hole has to be the last case, because these checks read the system it left behind.
    ASSERT_TRUE(hole);
    EXPECT_TRUE(hole->planet->blackHoleHalo);
    EXPECT_EQ(hole->planet->blackHoleColor, PT::StarG_WhiteYellow->color);
    // The hole counts as a star, next to its companion.
    EXPECT_EQ(pm.Stars.size(), 2u);
}

TEST_F(PlanetManagerTest, DiscoveriesBeyondTheThirtySecondBodyAreKeptApart) {
    oneSunTable();
    // With the primary as body 0 these dwarfs are bodies 1 to 33, and the planet after them is
    // body 34, which makes 35.
    for (int i = 0; i < 33; ++i) addRow("Crowd", "s" + std::to_string(i), PT::StarM_RedDwarf, 0);
    addRow("Crowd", "World", PT::planetRocky, 400);
    PlanetManager::Hooks hooks;
    PlanetManager pm(nullptr, nullptr, &hooks);
    const uint32_t seed = 0x12345678;
    ScanData& scan = *Save::current->_scan;
    scan.FreshData.at(static_cast<size_t>(scan.GetDataId(seed)))->discovered = 1u;  // body 0 only
    // discovered is a mask with bit i for body i, so 33 has no bit there. Wrapped round at 32 it
    // would land on bit 1 and make body 1 look known. The mask checked below, 0b1001, holds bodies
    // 0 and 3 alone.
    PlanetManager::MarkDiscovered(seed, 33);
    PlanetManager::MarkDiscovered(seed, 3);
    PlanetManager::MarkDiscovered(seed, -1);  // refused
    EXPECT_TRUE(PlanetManager::IsDiscoveredSaved(seed, 3));
    // 35 wraps to 3, and bit 3 has just been set, so a false answer shows that reading does not
    // wrap either.
    EXPECT_FALSE(PlanetManager::IsDiscoveredSaved(seed, 35));
    int explored = 0;
    hooks.systemExplored = [&] { ++explored; };
    // Far from the Sun and from the void point: the save decides.
    pm.MakePlanets(PT::StarG_WhiteYellow, seed, "Crowd", 100, 100);
    ASSERT_EQ(pm.systemObjects.size(), 35u);
    std::vector<size_t> known;
    for (size_t i = 0; i < 35; ++i)
        if (body(pm, i).discovered) known.push_back(i);
    EXPECT_EQ(known, (std::vector<size_t>{0, 3, 33, 34}));  // 32 and 1 do not alias bits 0 and 1
    EXPECT_EQ(explored, 0);
    // Marking and building under one seed share a single record.
    EXPECT_EQ(scan.FreshData.size(), 1u);
    EXPECT_EQ(scan.FreshData[0]->discovered, 0b1001u);

    // A system whose first body is unknown reports one exploration.
    pm.MakePlanets(PT::StarG_WhiteYellow, seed + 1, "Crowd", 100, 100);
    // One call for the whole system, not one for each unknown body.
    EXPECT_EQ(explored, 1);
    EXPECT_FALSE(body(pm, 0).discovered);
    EXPECT_TRUE(body(pm, 34).discovered);  // database planets always are
}

TEST_F(PlanetManagerTest, NearestStarAndAsteroidBelts) {
    DBs::LoadDB();
    StarConfig::init();
    BusRecorder bus({Events::BG_COLOR_CHANGED, Events::ASTEROID_BELT_IN});
    {
        // No stars at all: a black background at brightness 0.3 and no belt report.
        PlanetManager empty(nullptr);
        empty.onShipPositionChanged(5, 5);
        const auto* bg = bus.last<std::shared_ptr<BG_Data>>(Events::BG_COLOR_CHANGED);
        ASSERT_TRUE(bg);
        EXPECT_EQ((*bg)->Color, 0xFF000000u);
        EXPECT_DOUBLE_EQ((*bg)->Brightness, 0.3);
        EXPECT_TRUE((*bg)->StarsInGroup.empty());
        EXPECT_EQ(bus.count(Events::ASTEROID_BELT_IN), 0u);
        // With no belt the distance is the largest double, because 0 already means inside one.
        EXPECT_EQ(PlanetManager::currentAsteroidBeltDistance, std::numeric_limits<double>::max());
    }
    const size_t rows = DBs::PLANETS.size();
    PlanetManager pm(nullptr);  // the second manager does not read the database again
    EXPECT_EQ(DBs::PLANETS.size(), rows);
    pm.MakePlanets(PT::StarG_WhiteYellow, 77, "Sol", GalaxyCoords::startX, GalaxyCoords::startY);
    ASSERT_EQ(pm.systemObjects.size(), 10u);
    // No group has this number, so the first position after a build reads as a change of group and
    // sends the background. Later positions in the same group do not.
    EXPECT_EQ(pm.nearestStarGroup, 99999);
    // The build itself sends ASTEROID_BELT_IN, which would spoil the list of names expected below.
    bus.clear();
    const double scale = screen::systemScale;
    const PlanetConfig& belt = body(pm, 5);
    // The expected colour is picked from the temperature the belt was built with: exactly 250
    // takes the second one.
    const uint32_t beltColour = belt.temperature > 250 ? 0xFFC7A99Eu : 0xFF8CBDC8u;

    engine::Bus::get().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point{0, 0});
    ASSERT_EQ(bus.names(), (std::vector<std::string>{Events::BG_COLOR_CHANGED, Events::ASTEROID_BELT_IN}));
    const auto* bg = bus.last<std::shared_ptr<BG_Data>>(Events::BG_COLOR_CHANGED);
    ASSERT_TRUE(bg);
    EXPECT_EQ((*bg)->StarsInGroup.size(), 1u);
    EXPECT_EQ((*bg)->Color, pm.Stars[0]->planet->bg_color);
    const auto* info = bus.last<std::shared_ptr<AsteroidInfo>>(Events::ASTEROID_BELT_IN);
    ASSERT_TRUE(info);
    // From the centre the gap runs to the inner edge at 1100. The event carries it as a whole
    // number, while the static field keeps the fraction.
    EXPECT_EQ((*info)->distance, static_cast<int32_t>(1100 * scale));
    EXPECT_EQ((*info)->color, beltColour);

    // Same group again: only the belt report. Inside the belt: distance 0.
    bus.clear();
    // 1400 is halfway between the edges at 1100 and 1700. This position lies on the y axis and the
    // next on the x axis, so the distance has to be measured radially.
    const double mid = 1400 * scale;
    engine::Bus::get().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point{0, mid});
    EXPECT_EQ(bus.names(), (std::vector<std::string>{Events::ASTEROID_BELT_IN}));
    EXPECT_EQ(PlanetManager::currentAsteroidBeltDistance, 0);
    EXPECT_EQ(PlanetManager::currentAsteroidBelt.get(), &belt);
    // Beyond it: the gap to the outer edge.
    engine::Bus::get().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point{2000 * scale, 0});
    // 2000 less the outer edge at 1700 leaves 300.
    EXPECT_EQ(PlanetManager::currentAsteroidBeltDistance, 300 * scale);

    // After the system is gone its listeners are too.
    pm.Destroy();
    // Cleared after Destroy, so anything sent during the teardown does not count. The manager
    // object still exists at this point; only Destroy can have ended its listening.
    bus.clear();
    engine::Bus::get().dispatchEventWith(Events::SHIP_POSITION, true, engine::Point{0, 0});
    EXPECT_TRUE(bus.heard.empty());
}

TEST_F(PlanetManagerTest, OneScanAtATime) {
    DBs::LoadDB();
    StarConfig::init();
    PlanetManager::Hooks hooks;
    PlanetManager pm(nullptr, nullptr, &hooks);
    std::vector<PlanetSputAst*> drones;
    // The hook just notes the body and finishes nothing, so a scan stays open until the test
    // itself sends PLANET_SCAN_COMPLETED.
    hooks.startScanDrone = [&](PlanetSputAst* b) { drones.push_back(b); };
    pm.MakePlanets(PT::StarG_WhiteYellow, 77, "Sol", GalaxyCoords::startX, GalaxyCoords::startY);
    BusRecorder bus({Events::PLANET_SCAN_COMPLETED_ID});
    auto earth = std::dynamic_pointer_cast<PlanetSputAst>(body(pm, 3).obj.lock());
    ASSERT_TRUE(earth);

    auto& b = engine::Bus::get();
    b.dispatchEventWith(Events::PLANET_START_SCAN, true, int32_t{3});
    b.dispatchEventWith(Events::PLANET_START_SCAN, true, int32_t{4});  // a drone is out: ignored
    ASSERT_EQ(drones, (std::vector<PlanetSputAst*>{earth.get()}));
    b.dispatchEventWith(Events::PLANET_SCAN_COMPLETED, true, earth);
    const auto* id = bus.last<int32_t>(Events::PLANET_SCAN_COMPLETED_ID);
    ASSERT_TRUE(id);
    // The completion event carries the object, and the manager answers with that body's index in
    // systemObjects.
    EXPECT_EQ(*id, 3);
    // A body that is not in the system completes the scan but sends nothing.
    b.dispatchEventWith(Events::PLANET_START_SCAN, true, int32_t{4});
    // The second drone shows that the completed scan freed the slot: the same request for body 4
    // was ignored before.
    EXPECT_EQ(drones.size(), 2u);
    auto stranger = std::make_shared<PlanetSputAst>(PT::planetRocky, 200, 0, 0, 0, 0, "Stranger", 0);
    b.dispatchEventWith(Events::PLANET_SCAN_COMPLETED, true, stranger);
    EXPECT_EQ(bus.count(Events::PLANET_SCAN_COMPLETED_ID), 1u);
    EXPECT_FALSE(pm.scanInProcess);
    // Bad indices and belts are refused without a drone.
    b.dispatchEventWith(Events::PLANET_START_SCAN, true, int32_t{5});
    b.dispatchEventWith(Events::PLANET_START_SCAN, true, int32_t{40});
    EXPECT_EQ(drones.size(), 2u);
    EXPECT_FALSE(pm.scanInProcess);
}

} // namespace

// A system the database does not describe is the generator's own: the manager
// hands it the seed and the companions, and the lookup's draws come first.
TEST_F(PlanetManagerTest, GeneratedSystemIsTheGeneratorsSystem) {
    StarConfig::init();
    PlanetManager pm(nullptr);
    bool lookupMatters = false;
    for (uint32_t seed : {7u, 0x00ABCDEFu, 4242u}) {
        pm.MakePlanets(PT::StarK_YellowOrange, seed, "Nowhere", 100, 100);
        const auto built = shoot(pm);
        // MakePlanets searches the database first, and that takes random draws. This start point
        // puts the generator behind those draws, so both streams line up.
        const auto made = StarSystemGenerator::GenerateSystem(PT::StarK_YellowOrange, seed, nullptr,
                                                              StarSystemGenerator::AfterDatabaseLookup);
        // The same system without the lookup's draws, built just to show that they make a
        // difference.
        const auto fresh = StarSystemGenerator::GenerateSystem(PT::StarK_YellowOrange, seed, nullptr);
        // Stops on a size mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(built.size(), made.size()) << seed;
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(built[i].type, made[i]->type->_id) << seed << " body " << i;
            EXPECT_EQ(built[i].seed, made[i]->seed) << seed << " body " << i;
            EXPECT_EQ(built[i].group, made[i]->group) << seed << " body " << i;
            EXPECT_EQ(built[i].temperature, made[i]->temperature) << seed << " body " << i;
        }
        // The order of the tests protects the indexing: fresh[0] and made[0] are read only when
        // the sizes match and the list is not empty.
        lookupMatters |= fresh.size() != made.size() || (!fresh.empty() && fresh[0]->seed != made[0]->seed);
    }
    // One differing seed is enough. If none differed, the match above would not show that the
    // start point matters.
    EXPECT_TRUE(lookupMatters) << "the lookup's draws shift the stream";
}
