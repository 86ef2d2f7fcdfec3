// The ways between the systems the story sends the player to, over the stars
// of the shipped star database that the galaxy map draws near Sol: each trip
// can be flown jump by jump with the range of the ship a player has by then.
// Near Sol the map draws only stars within 7 ly of the galactic plane, so a
// system with no drawn star within one jump is out of reach, whatever the
// route planner does; these checks catch a star database that leaves one so.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

struct DrawnStar {
    std::string name;
    double x = 0;   // light years to the right of Sol on the map
    double up = 0;  // light years up the map from Sol
};

// Every star the map draws within `radius` light years of Sol: near Sol (a
// square of 200 ly each way) only those less than 7 ly off the plane.
std::vector<DrawnStar> drawnStarsNearSol(double radius) {
    std::ifstream in(std::filesystem::path(ORVANDEL_SOURCE_DIR) / "assets/data/starsDBv2.json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<DrawnStar> stars;
    if (!doc.is_array()) {
        ADD_FAILURE() << "the star database is not a list";
        return stars;
    }
    for (const auto& row : doc) {
        const auto& c = row.value("coords", nlohmann::json::object());
        const double x = c.value("x", 0.0), up = c.value("z", 0.0), height = c.value("y", 0.0);
        const bool nearSol = std::fabs(x) <= 200 && std::fabs(up) <= 200;
        if (nearSol && std::fabs(height) >= 7) continue;
        if (std::hypot(x, up) > radius) continue;
        stars.push_back({row.value("name", ""), x, up});
    }
    return stars;
}

// The fewest jumps of at most `range` light years from one star to another,
// or -1 when no chain of drawn stars joins them.
int fewestJumps(const std::vector<DrawnStar>& stars, const std::string& from, const std::string& to, double range) {
    auto index = [&](const std::string& name) {
        for (size_t i = 0; i < stars.size(); ++i)
            if (stars[i].name == name) return static_cast<int>(i);
        return -1;
    };
    const int a = index(from), b = index(to);
    if (a < 0 || b < 0) {
        ADD_FAILURE() << "the map draws no star " << (a < 0 ? from : to);
        return -1;
    }
    std::vector<int> jumps(stars.size(), -1);
    std::deque<int> open{a};
    jumps[static_cast<size_t>(a)] = 0;
    while (!open.empty()) {
        const int u = open.front();
        open.pop_front();
        if (u == b) break;
        for (size_t v = 0; v < stars.size(); ++v) {
            if (jumps[v] >= 0) continue;
            const auto& p = stars[static_cast<size_t>(u)];
            if (std::hypot(p.x - stars[v].x, p.up - stars[v].up) > range) continue;
            jumps[v] = jumps[static_cast<size_t>(u)] + 1;
            open.push_back(static_cast<int>(v));
        }
    }
    return jumps[static_cast<size_t>(b)];
}

// Jump ranges of the ships of the story: the starter Ion, a Vertex with a
// launcher in each large mount, and a KLA-6 fitted at the Master rank.
constexpr double kIon = 7.68;
constexpr double kVertex = 7.2;
constexpr double kKla6 = 15.6;

TEST(StarRoutes, EveryTripOfTheStoryCanBeFlownJumpByJump) {
    const auto stars = drawnStarsNearSol(150);
    struct Trip {
        const char* from;
        const char* to;
        double range;
        int mostJumps;
    };
    const Trip trips[] = {
        {"Sol", "Sirius", kIon, 2},
        {"Sirius", "Sol", kIon, 2},
        {"Sol", "Ross 720", kIon, 4},
        {"Ross 720", "Alpha Centauri", kIon, 4},
        {"Sol", "LHS 2447", kIon, 2},
        {"Alpha Centauri", "LHS 2447", kVertex, 1},
        {"LHS 2447", "Wolf 359", kVertex, 1},
        {"Wolf 359", "LTT 6774", kVertex, 2},
        {"LTT 6774", "LHS 2447", kVertex, 2},
        {"Wolf 359", "Sol", kVertex, 1},
        {"Sol", "Wolf 359", kVertex, 1},
        {"Wolf 359", "LP 104-2", kVertex, 2},
        {"LP 104-2", "Wolf 851", kVertex, 3},
        {"Wolf 851", "LP 104-2", kVertex, 3},
        {"70 Ophiuchi", "Altair", kVertex, 1},
        {"Sol", "Eta Serpentis", kKla6, 7},
        {"Wolf 851", "Zeta Aquilae", kKla6, 9},
        {"Zeta Aquilae", "Altair", kKla6, 9},
        {"Altair", "Wolf 359", kKla6, 2},
        {"Wolf 359", "LP 104-2", kKla6, 1},
        {"LP 104-2", "Sol", kKla6, 1},
    };
    for (const Trip& t : trips) {
        const int n = fewestJumps(stars, t.from, t.to, t.range);
        EXPECT_GE(n, 1) << t.from << " to " << t.to << " at " << t.range << " ly: out of reach";
        EXPECT_LE(n, t.mostJumps) << t.from << " to " << t.to << " at " << t.range << " ly";
    }
}

TEST(StarRoutes, EverySystemANewGamesStationCanStandInCanBeFlownTo) {
    // The three placed by hand are in reach of the starter ship; the two real
    // stars of the catalogue stand where the map has few stars, in reach of a
    // ship a player has when the station's repair can be paid.
    const auto stars = drawnStarsNearSol(150);
    struct Trip {
        const char* to;
        double range;
        int mostJumps;
    };
    const Trip trips[] = {{"Wolf 1462", kIon, 4}, {"GD 219", kIon, 7},    {"LHS 3182", kIon, 4},
                          {"HR 244", kKla6, 5},   {"212 Puppis", kKla6, 9}};
    for (const Trip& t : trips) {
        const int n = fewestJumps(stars, "Sol", t.to, t.range);
        EXPECT_GE(n, 1) << t.to << " at " << t.range << " ly: out of reach";
        EXPECT_LE(n, t.mostJumps) << t.to << " at " << t.range << " ly";
    }
}

TEST(StarRoutes, AStarFartherThanOneJumpFromEveryDrawnStarIsOutOfReach) {
    // The measure itself: a made-up pair of stars 10 ly apart joins at 10 ly, not at 9.9.
    const std::vector<DrawnStar> stars = {{"A", 0, 0}, {"B", 6, 8}, {"C", 30, 0}};
    EXPECT_EQ(fewestJumps(stars, "A", "B", 10), 1);
    EXPECT_EQ(fewestJumps(stars, "A", "B", 9.9), -1);
    EXPECT_EQ(fewestJumps(stars, "A", "C", 26), 2);
    EXPECT_EQ(fewestJumps(stars, "A", "C", 20), -1);
}

}  // namespace
