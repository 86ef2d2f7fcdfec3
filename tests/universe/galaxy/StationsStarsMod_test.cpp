// The stars-and-stations mod merged into a small galaxy: changed and new
// stars, planets by distance, stations by planet, their markets by weekday.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/DBs.h"
#include "assets/StationsStarsMod.h"
#include "data/PlanetType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "data/MarketType.h"
#include "data/SystemSafety.h"
#include "data/RealPlanetDBItem.h"
#include "data/RealStar.h"

namespace {

using json = nlohmann::json;

// Each star starts as a G type with high security, so a change to either by the mod can be told
// from the starting state.
std::shared_ptr<RealStar> modStar(const std::string& name, double x) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->x = x;
    s->y = 0;
    s->z = 0;
    s->type = PlanetType::StarG_WhiteYellow;
    s->security = &SystemSafety::High;
    return s;
}

// The day the mod is loaded on: Tuesday, an even day.
constexpr int32_t kTuesday = 2;

class StationsStarsModTest : public ::testing::Test {
protected:
    // PLANETS is cleared next to the reset, so the planet counts below hold just what the mod
    // added. Sol is there as a star the mod file does not list, Old Star as one it changes, and
    // Sagittarius A* as one that must stay at 900.
    void SetUp() override {
        DBs::reset();
        DBs::PLANETS.clear();
        DBs::STARS({modStar("Sol", 0), modStar("Old Star", 10), modStar("Sagittarius A*", 900)});
        DBs::STATIONS({std::make_shared<StationDBItem>("Old Port", "Old Star", &StationType::OrbitalDark, "USA", 1)});
    }
    void TearDown() override {
        DBs::reset();
        DBs::PLANETS.clear();
    }
};

// Nearly every row stands for one merge rule, and the counts in the test below depend on the rows,
// so a row added here can change them.
json fixture() {
    json mod;
    mod["Stars"] = json::array({
        {{"Name", "Old Star"}, {"X", 11}, {"Y", 2}, {"Z", 0}, {"security", "Low"}, {"type", "Quarkstar"}},
        {{"Name", "New Star"}, {"X", 20}, {"Y", 5}, {"Z", 1}, {"security", "Anarchy"}, {"type", "M-RedDwarf"}},
        {{"Name", "Calm Star"}, {"X", 30}, {"Y", 5}, {"Z", 1}, {"security", "High"}},
        {{"Name", "Sagittarius A*"}, {"X", 1}},
        "not an object",
    });
    // 1234 and 1250 both round down to 1200 in the same system, so N1 stays and N1b is dropped.
    // Bad has a type that is not accepted, which leaves N1 and C1.
    mod["Planets"] = json::array({
        {{"Name", "N1"}, {"system", "New Star"}, {"type", "EarthLikePlanet"}, {"dist", 1234}, {"mater1", "Water"}},
        {{"Name", "N1b"}, {"system", "New Star"}, {"type", "EarthLikePlanet"}, {"dist", 1250}},
        {{"Name", "C1"}, {"system", "Calm Star"}, {"type", "EarthLikePlanet"}, {"dist", 500}},
        {{"Name", "Bad"}, {"system", "New Star"}, {"type", "Asteroids"}, {"dist", 900}},
    });
    // PlanetID 1 finds a planet in New Star and in Calm Star, while 0 finds none. Elsewhere names
    // Sol, which is in the galaxy but not among the stars of the file, and Castle is no known
    // station type.
    mod["Stations"] = json::array({
        {{"Name", "Free Port"}, {"StarSystem", "New Star"}, {"PlanetID", 1}, {"type", "OrbitalWhite"},
         {"Faction", "Independent"}},
        {{"Name", "Calm Port"}, {"StarSystem", "Calm Star"}, {"PlanetID", 1}, {"type", "FarmStation"},
         {"Faction", "USA"}},
        {{"Name", "No Planet"}, {"StarSystem", "New Star"}, {"PlanetID", 0}, {"type", "OrbitalWhite"},
         {"Faction", "USA"}},
        {{"Name", "Elsewhere"}, {"StarSystem", "Sol"}, {"PlanetID", 1}, {"type", "OrbitalWhite"}, {"Faction", "USA"}},
        {{"Name", "Odd Kind"}, {"StarSystem", "New Star"}, {"PlanetID", 1}, {"type", "Castle"}, {"Faction", "USA"}},
    });
    return mod;
}

TEST_F(StationsStarsModTest, TheFixtureMergesAsTheRulesSay) {
    const auto report = StationsStarsMod::Load(fixture(), kTuesday);
    // The existing star moved and changed; the Quark type is refused.
    auto old = DBs::GetSystem("Old Star");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->x, 11);
    EXPECT_EQ(old->security, &SystemSafety::Low);
    // The star was a G type before the load, so a refused type does not leave the old one in
    // place: it turns into a red dwarf.
    EXPECT_EQ(old->type, PlanetType::StarM_RedDwarf);
    EXPECT_EQ(DBs::GetSystem("Sagittarius A*")->x, 900);
    EXPECT_EQ(report.starsChanged, 1);
    // New Star and Calm Star; the string in the list adds nothing.
    EXPECT_EQ(report.starsAdded, 2);
    // Planets: distance rounded down; the second at the same distance dropped.
    ASSERT_EQ(DBs::PLANETS.size(), 2u);
    EXPECT_EQ(DBs::PLANETS[0]->dist, 1200);
    EXPECT_TRUE(DBs::PLANETS[0]->discovered);
    ASSERT_EQ(DBs::PLANETS[0]->materials.size(), 1u);
    // Stations: only those on a planet of a star of the file.
    auto freePort = DBs::GetStation("Free Port");
    auto calm = DBs::GetStation("Calm Port");
    ASSERT_TRUE(freePort && calm);
    EXPECT_FALSE(DBs::GetStation("No Planet"));
    EXPECT_FALSE(DBs::GetStation("Elsewhere"));
    EXPECT_FALSE(DBs::GetStation("Odd Kind"));
    // Compares pointers: the station must hold the very star object that the table returns, not an
    // equal copy.
    EXPECT_EQ(freePort->systemObject, DBs::GetSystem("New Star"));
    // Markets by the weekday: an anarchy star sells the non-legal market.
    const auto& T = MarketType::Enum;
    // With the weekday at 2, Free Port buys from T[0] and T[1], and Calm Port takes T[1], T[2] and
    // T[3] for selling, neutral and high. The picks are tied to the order of MarketType::Enum.
    EXPECT_EQ(freePort->GoodsBuyingHigh, T[0]);
    EXPECT_EQ(freePort->GoodsBuyingNeutral, T[1]);
    EXPECT_EQ(freePort->GoodsSelling, &MarketType::NonLegal);
    // A star that is not an anarchy must not sell the non-legal market: if the weekday's pick
    // happens to be that one, the station sells nothing and the pointer is null.
    EXPECT_EQ(calm->GoodsSelling, T[1] == &MarketType::NonLegal ? nullptr : T[1]);
    EXPECT_EQ(calm->GoodsBuyingNeutral, T[2]);
    EXPECT_EQ(calm->GoodsBuyingHigh, T[3]);
}

TEST_F(StationsStarsModTest, BrokenFilesAddNothingAndNeverFail) {
    // Covers a null root, an array as root, a number where a list belongs, list entries that are
    // no objects, and a planet whose type is a number.
    for (const json& bad : {json(), json::array(), json{{"Stars", 5}}, json{{"Stations", json::array({1, nullptr})}},
                            json{{"Planets", json::array({{{"type", 5}}})}}}) {
        EXPECT_NO_THROW(StationsStarsMod::Load(bad, kTuesday));
    }
    // The files are loaded one after another with no reset between them, so the sizes from SetUp
    // show that none of them added a star or a station.
    EXPECT_EQ(DBs::STARS().size(), 3u);
    EXPECT_EQ(DBs::STATIONS().size(), 1u);
}

TEST_F(StationsStarsModTest, EntriesWithoutNameOrPlaceAreSkippedAndNamesStayUnique) {
    json mod;
    mod["Stars"] = json::array({
        {{"Name", "Lost"}},                                  // no place
        {{"Name", "Old Star"}, {"X", "far"}, {"Y", 0}},      // unreadable place: the star stays as it was
        {{"Name", ""}, {"X", 1}, {"Y", 1}},                  // no name
        {{"Name", "Deep"}, {"X", 1e308}, {"Y", 1}},          // beyond the galaxy's pixels
        {{"Name", "Twin"}, {"X", 1}, {"Y", 1}},
        {{"Name", "Twin"}, {"X", 2}, {"Y", 3}, {"security", "High"}},  // the later entry changes the first
    });
    // Without this planet PlanetID 1 would find nothing at Twin, and the ports would be dropped
    // for that reason instead of for their names.
    mod["Planets"] = json::array({{{"Name", "T1"}, {"system", "Twin"}, {"type", "EarthLikePlanet"}, {"dist", 500}}});
    json port = {{"StarSystem", "Twin"}, {"PlanetID", 1}, {"type", "OrbitalWhite"}, {"Faction", "USA"}};
    mod["Stations"] = json::array();
    for (const char* name : {"Dup Port", "Dup Port", ""}) {
        port["Name"] = name;
        // push_back copies the object, so the next name written to port leaves the entries already
        // in the list alone.
        mod["Stations"].push_back(port);
    }
    const auto report = StationsStarsMod::Load(mod, kTuesday);
    EXPECT_EQ(report.skipped, 5);  // four stars, the nameless station
    // The second Twin entry changes a star that this same load added, so it counts neither as
    // changed nor as another added star. The second Dup Port is likewise not among the five
    // skipped.
    EXPECT_EQ(report.starsChanged, 0);
    EXPECT_EQ(report.starsAdded, 1);
    EXPECT_EQ(report.stationsAdded, 1);
    EXPECT_FALSE(DBs::GetSystem("Lost"));
    EXPECT_FALSE(DBs::GetSystem("Deep"));
    EXPECT_EQ(DBs::GetSystem("Old Star")->x, 10);
    ASSERT_EQ(DBs::STARS().size(), 4u);
    auto twin = DBs::GetSystem("Twin");
    ASSERT_TRUE(twin);
    EXPECT_EQ(twin->x, 2);
    EXPECT_EQ(twin->security, &SystemSafety::High);
    // Old Port from SetUp and a single Dup Port.
    ASSERT_EQ(DBs::STATIONS().size(), 2u);
    EXPECT_EQ(DBs::GetStation("Dup Port")->systemObject, twin);
}

} // namespace
