// Route planning over fixture sectors: database stars on an empty density picture.
#include "GalaxyTestSupport.h"

#include "data/PlanetType.h"
#include "data/SystemSafety.h"
#include "universe/Galaxy/RoutePlanner.h"
#include "assets/RoutePoint.h"

namespace {

using PT = PlanetType;

class RouteTest : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        GalaxyCoords::GenSectorsFrom(nullptr);
        GalaxyStars::densityMap = PixelTable(8, 8);  // no generated stars around the fixtures
        stars = std::make_unique<GalaxyStars>();
    }
    void TearDown() override {
        stars.reset();
        GalaxyTest::TearDown();
    }
    // Database stars at map pixels (y = 1500.5), with an optional type.
    void place(std::vector<std::pair<std::string, double>> at, const std::string& typeMain = "*",
               const std::string& spectral = "G") {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& [name, x] : at) {
            rows.push_back(starRow(name, GalaxyCoords::pixelToYearX(x), GalaxyCoords::pixelToYearY(1500.5), 0,
                                   typeMain, spectral, "*"));
        }
        loadStars(rows);
    }
    RoutePoint point(const std::string& name) {
        for (int x = 1095; x <= 1110; ++x) {
            for (const MarkerInfo& m : stars->GetStars(x, 1500)) {
                if (m.Name == name) return *RoutePoint::fromMarker(m);
            }
        }
        ADD_FAILURE() << "no star " << name;
        return {};
    }
    static RoutePlanner::JumpFigures range(double pixels) {
        RoutePlanner::JumpFigures f;
        f.known = true;
        f.JumpMaxFullFuel = pixels * GalaxyCoords::yearsInPixel;
        return f;
    }
    static std::vector<std::string> names(const Route& r) {
        std::vector<std::string> n;
        for (const auto& p : r) n.push_back(p->name);
        return n;
    }

    std::unique_ptr<GalaxyStars> stars;
    Route route;
};

TEST_F(RouteTest, LineOfSectors) {
    auto line = RoutePlanner::GetRouteLine(0, 0, 3, 0);
    ASSERT_EQ(line.size(), 4u);
    EXPECT_EQ(line.back().x, 3);
    line = RoutePlanner::GetRouteLine(0, 0, 2, 2);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[1].x, 1);
    EXPECT_EQ(line[1].y, 1);
    line = RoutePlanner::GetRouteLine(5, 5, 5, 5);
    ASSERT_EQ(line.size(), 1u);
    line = RoutePlanner::GetRouteLine(0, 0, 500, -20);
    EXPECT_EQ(line.size(), 98u);  // cut: the target is not reached
    EXPECT_NE(line.back().x, 500);
    line = RoutePlanner::GetRouteLine(10, 10, 10 - 97, 10);
    EXPECT_EQ(line.size(), 98u);
    EXPECT_EQ(line.back().x, 10 - 97);
}

TEST_F(RouteTest, PlansHopByHopToTheTarget) {
    place({{"Start", 1100.5}, {"A", 1101.5}, {"B", 1102.5}, {"C", 1103.5}, {"Target", 1104.5}});
    const RoutePoint start = point("Start"), target = point("Target");

    auto res = RoutePlanner::calculatePath(route, start, target, range(1.1), *stars);
    EXPECT_TRUE(res.routeChanged);
    EXPECT_FALSE(res.noRouteDialog);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "A", "B", "C", "Target"}));

    // Within one jump: current and target only.
    res = RoutePlanner::calculatePath(route, start, point("A"), range(1.1), *stars);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "A"}));
    EXPECT_FALSE(res.noRouteDialog);

    // The greatest progress wins: with range 2.1 every other star.
    RoutePoint second = start;
    res = RoutePlanner::calculatePath(route, second, target, range(2.1), *stars);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "B", "Target"}));
}

TEST_F(RouteTest, NoRouteWithoutReachableStars) {
    place({{"Start", 1100.5}, {"Behind", 1099.9}, {"Target", 1104.5}});
    const RoutePoint start = point("Start"), target = point("Target");
    // A star behind the ship is never chosen, however close.
    auto res = RoutePlanner::calculatePath(route, start, target, range(1.1), *stars);
    EXPECT_TRUE(res.routeChanged);
    EXPECT_TRUE(res.noRouteDialog);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start"}));

    // A route that stood gives way to the partial plan all the same.
    route = {start.Clone(), point("Behind").Clone()};
    res = RoutePlanner::calculatePath(route, start, target, range(1.1), *stars);
    EXPECT_TRUE(res.routeChanged);
    EXPECT_TRUE(res.noRouteDialog);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start"}));

    // Before the ship has sent its figures the range counts as 0: same outcome, no fault.
    res = RoutePlanner::calculatePath(route, start, target, RoutePlanner::JumpFigures{}, *stars);
    EXPECT_TRUE(res.noRouteDialog);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start"}));
    res = RoutePlanner::addNextRoutePoint(route, start, target, RoutePlanner::JumpFigures{});
    EXPECT_TRUE(res.errorSound);

    // The selected point at the current position: an empty route and nothing to send.
    res = RoutePlanner::calculatePath(route, start, start, range(1.1), *stars);
    EXPECT_FALSE(res.routeChanged);
    EXPECT_TRUE(route.empty());
}

// A plan that gets part of the way is the route, stopping at the last star it
// reached, with the "no route" line.
TEST_F(RouteTest, APartialPlanEndsAtTheLastStarItReaches) {
    place({{"Start", 1100.5}, {"A", 1101.5}, {"B", 1102.5}, {"Target", 1104.5}});
    const RoutePoint start = point("Start"), target = point("Target");
    const auto res = RoutePlanner::calculatePath(route, start, target, range(1.1), *stars);
    EXPECT_TRUE(res.routeChanged);
    EXPECT_TRUE(res.noRouteDialog);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "A", "B"}));
}

TEST_F(RouteTest, BoostsOfTheFirstJump) {
    place({{"Start", 1100.5}, {"Target", 1102.5}, {"Far", 1103.6}});
    const RoutePoint start = point("Start");
    // Neutron charge: range 0.5 pixel, target 2 pixels away, limit 2.5.
    auto charged = range(0.5);
    charged.neutronCharging = 1;
    RoutePlanner::calculatePath(route, start, point("Target"), charged, *stars);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "Target"}));
    // Hull overcharge 3 and no charge: the direct jump reaches three ranges.
    auto hull = range(1.1);
    hull.baseOvercharge = 3;
    RoutePlanner::calculatePath(route, start, point("Far"), hull, *stars);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "Far"}));
    // Without either the hops stop short.
    auto res = RoutePlanner::calculatePath(route, start, point("Far"), range(1.1), *stars);
    EXPECT_TRUE(res.noRouteDialog);
}

TEST_F(RouteTest, AddingHopsByHand) {
    place({{"Start", 1100.5}, {"A", 1101.5}, {"B", 1102.5}, {"Far", 1106.5}});
    const RoutePoint start = point("Start");
    auto res = RoutePlanner::addNextRoutePoint(route, start, point("A"), range(1.1));
    EXPECT_TRUE(res.routeChanged);
    EXPECT_FALSE(res.errorSound);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "A"}));
    RoutePlanner::addNextRoutePoint(route, start, point("B"), range(1.1));
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "A", "B"}));
    // Out of reach: the error sound, the route unchanged and sent again.
    res = RoutePlanner::addNextRoutePoint(route, start, point("Far"), range(1.1));
    EXPECT_TRUE(res.errorSound);
    EXPECT_TRUE(res.routeChanged);
    EXPECT_EQ(route.size(), 3u);
    // The last hop again: taken back, nothing sent.
    res = RoutePlanner::addNextRoutePoint(route, start, point("B"), range(1.1));
    EXPECT_FALSE(res.routeChanged);
    EXPECT_EQ(names(route), (std::vector<std::string>{"Start", "A"}));
    // A one-point route with the current star selected becomes empty.
    route.clear();
    RoutePlanner::addNextRoutePoint(route, start, start, range(1.1));
    EXPECT_TRUE(route.empty());
}

TEST_F(RouteTest, NeutronStarsBoostHandMadeHops) {
    place({{"Pulsar", 1100.5}, {"Far", 1104.5}}, "N*", "N");
    const RoutePoint pulsar = point("Pulsar");
    ASSERT_EQ(pulsar.star, PT::StarN_RadioPulsar);
    EXPECT_TRUE(RoutePlanner::isBoostingNeutronStar(PT::StarN_Burster));
    EXPECT_TRUE(RoutePlanner::isBoostingNeutronStar(PT::StarN_XRay));
    EXPECT_FALSE(RoutePlanner::isBoostingNeutronStar(PT::StarN_Quark));
    auto res = RoutePlanner::addNextRoutePoint(route, pulsar, point("Far"), range(1.0));
    EXPECT_FALSE(res.errorSound);
    EXPECT_EQ(route.size(), 2u);
}

TEST_F(RouteTest, PointsCloneAndNameTheirStar) {
    RoutePoint p(1025, 1591, 1025.5, 1591.5, "Sol", PT::StarG_WhiteYellow, 3, nullptr, &SystemSafety::High, 100);
    auto c = p.Clone();
    EXPECT_NE(c.get(), &p);
    EXPECT_EQ(c->name, "Sol");
    EXPECT_EQ(c->density, 100);
    EXPECT_EQ(c->security, &SystemSafety::High);
    EXPECT_EQ(p.globalId(), GalaxyCoords::GetStarGlobalId(1025, 1591, 3));
}

} // namespace
