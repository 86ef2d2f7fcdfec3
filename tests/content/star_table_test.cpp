// The star table as shipped against the games saved before its last additions:
// the systems added since stand after every other, and each system a saved game
// knows keeps its place in the table, its name, its place on the map and the
// generated systems around it, with the same ids.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "assets/MarkerInfo.h"
#include "content/NamedPlaces.h"
#include "data/RealStar.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Galaxy/GalaxyStars.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kRoot = ORVANDEL_SOURCE_DIR;

std::string textOf(const fs::path& p) { return NamedPlaces::textOf(p); }

// The rows of the table's file, one a line as the star tool writes them.
std::vector<std::string> tableLines() {
    std::vector<std::string> rows;
    std::istringstream in(textOf(kRoot / "assets/data/starsDBv2.json"));
    for (std::string line; std::getline(in, line);) {
        if (line == "[" || line == "]") continue;
        if (!line.empty() && line.back() == ',') line.pop_back();
        rows.push_back(line);
    }
    return rows;
}

// The systems added after the table first shipped, in the order they were added.
std::vector<std::string> appendedNames() {
    std::vector<std::string> names;
    const json hand = json::parse(textOf(kRoot / "tools/stars/hand_stars.json"));
    for (const auto& a : hand.at("append")) names.push_back(a.at("name").get<std::string>());
    return names;
}

uint64_t fnv1a(const std::string& s) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// The stars of rows [0, count) as the game loads them (a fresh copy each time:
// the map names a nameless star of the table when it first draws it).
DBs::Stars loadRows(const json& rows, size_t count) {
    json part = json::array();
    for (size_t i = 0; i < count; ++i) part.push_back(rows[i]);
    return DBs::ParseStars(part, "starsDBv2");
}

struct GalaxyTables : ::testing::Test {
    static void SetUpTestSuite() {
        GalaxyStars::resetTables();
        GalaxyStars::prepareTables();
        GalaxyStars tables;
        tables.makeDistributionMap();  // the shipped pictures
        GalaxyCoords::GenSectors();
    }
    static void TearDownTestSuite() {
        DBs::reset();
        GalaxyStars::resetTables();
    }
};

}  // namespace

TEST(StarTable, TheSystemsOfTheFirstTableAreUnchangedAndTheAddedOnesStandLast) {
    const auto lines = tableLines();
    const auto added = appendedNames();
    ASSERT_GT(lines.size(), added.size());
    const size_t first = lines.size() - added.size();
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(json::parse(lines[first + i]).value("name", ""), added[i]) << "row " << first + i;
    // The 2,801 systems the table first shipped with, byte for byte.
    ASSERT_EQ(first, 2801u);
    std::string before;
    for (size_t i = 0; i < first; ++i) before += (i ? "\n" : "") + lines[i];
    EXPECT_EQ(fnv1a(before), 0xb72eb15f225058f0ull) << "a system a saved game knows has changed";
}

TEST_F(GalaxyTables, AddedSystemsLeaveTheSystemsAroundThemAsASavedGameKnowsThem) {
    const json rows = json::parse(textOf(kRoot / "assets/data/starsDBv2.json"));
    const auto added = appendedNames();
    const size_t first = rows.size() - added.size();
    GalaxyStars galaxy;
    // Every sector that holds an added system, with the names added there.
    std::map<std::pair<int32_t, int32_t>, std::vector<std::string>> sectors;
    for (const auto& s : loadRows(rows, rows.size())) {
        if (std::find(added.begin(), added.end(), s->Name) == added.end()) continue;
        sectors[{static_cast<int32_t>(std::floor(s->x_pixel)), static_cast<int32_t>(std::floor(s->y_pixel))}].push_back(
            s->Name);
    }
    ASSERT_FALSE(sectors.empty());
    for (const auto& [sector, names] : sectors) {
        const auto [x, y] = sector;
        const std::string where = "sector " + std::to_string(x) + "," + std::to_string(y);
        // What a saved game's id of each system found before the additions.
        auto resolve = [&](const std::vector<MarkerInfo>& list) {
            std::vector<std::string> names;
            for (const MarkerInfo& m : list) {
                MarkerInfo found;
                const uint32_t id = GalaxyCoords::GetStarGlobalId(static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                                                  static_cast<uint32_t>(m.starId));
                names.push_back(galaxy.FindStarById(id, found) ? found.Name : "");
            }
            return names;
        };
        DBs::reset();
        DBs::STARS(loadRows(rows, first));
        const std::vector<MarkerInfo> before = galaxy.GetStars(x, y);
        const std::vector<std::string> resolvedBefore = resolve(before);
        DBs::reset();
        DBs::STARS(loadRows(rows, rows.size()));
        const std::vector<MarkerInfo> after = galaxy.GetStars(x, y);
        const std::vector<std::string> resolvedAfter = resolve(before);
        // A saved id finds what it found, or an added system that carries the same
        // number: a sector numbers its generated systems after its nameless real
        // stars alone, so a named real star shares its number with a generated
        // system, as one does in nearly every sector that holds real stars.
        ASSERT_EQ(resolvedAfter.size(), resolvedBefore.size());
        for (size_t i = 0; i < resolvedBefore.size(); ++i) {
            if (resolvedAfter[i] == resolvedBefore[i]) continue;
            bool shared = false;
            for (const MarkerInfo& m : after)
                shared = shared || (m.realStar && m.Name == resolvedAfter[i] && m.starId == before[i].starId &&
                                    std::find(names.begin(), names.end(), m.Name) != names.end());
            EXPECT_TRUE(shared) << where << ": the saved id of " << resolvedBefore[i] << " finds \"" << resolvedAfter[i]
                                << "\"";
        }
        if (after.size() != before.size() + names.size()) {
            ADD_FAILURE() << where << ": " << before.size() << " systems before, " << after.size() << " with "
                          << names.size() << " added";
            continue;
        }
        // The systems before: the same, in the same order, with the same ids.
        size_t k = 0;
        for (const MarkerInfo& was : before) {
            while (k < after.size() && after[k].realStar && !was.realStar &&
                   std::find(names.begin(), names.end(), after[k].Name) != names.end())
                ++k;
            ASSERT_LT(k, after.size()) << where;
            const MarkerInfo& now = after[k++];
            EXPECT_EQ(now.Name, was.Name) << where;
            EXPECT_EQ(now.starId, was.starId) << where << " " << was.Name;
            EXPECT_EQ(now.x_pixel, was.x_pixel) << where << " " << was.Name;
            EXPECT_EQ(now.y_pixel, was.y_pixel) << where << " " << was.Name;
            EXPECT_EQ(now.star, was.star) << where << " " << was.Name;
            EXPECT_EQ(now.security, was.security) << where << " " << was.Name;
            EXPECT_EQ(now.realStar, was.realStar) << where << " " << was.Name;
        }
        // The added systems are drawn, after the real stars that were there.
        for (const std::string& name : names) {
            bool drawn = false;
            for (const MarkerInfo& m : after) drawn = drawn || (m.realStar && m.Name == name);
            EXPECT_TRUE(drawn) << name << " is not drawn in " << where;
        }
    }
}
