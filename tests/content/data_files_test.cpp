// The galaxy databases, language files and pictures as shipped: each parses in
// the format the loaders read, and every system, station and body that the
// story, the engineers, the missions, the rumours and the arena name is there.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

const fs::path kDataSource = ORVANDEL_SOURCE_DIR;
// Has to stay below kDataSource: objects at namespace scope are initialised in the order they are
// written, and this one is built from the other.
const fs::path kData = kDataSource / "assets/data";

// A missing file reads as empty text, which the JSON parser then rejects, so it is reported as
// invalid JSON.
std::string readDataText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// With exceptions turned off, a parse error returns a discarded value, which is neither object nor
// array. The failure is recorded but the test goes on, so callers still have to check the type
// before reading.
json load(const std::string& name) {
    const json doc = json::parse(readDataText(kData / (name + ".json")), nullptr, false);
    EXPECT_FALSE(doc.is_discarded()) << name << " is not valid JSON";
    return doc;
}

// Any failure returns an empty array, so a caller's loop simply runs zero times after the failure
// has been recorded. The contains() test must come before doc[key], because operator[] on a const
// document requires the key to exist.
json rows(const std::string& name, const char* key) {
    const json doc = load(name);
    if (!doc.is_object() || !doc.contains(key) || !doc[key].is_array()) {
        ADD_FAILURE() << name << " lacks the array \"" << key << "\"";
        return json::array();
    }
    return doc[key];
}

// contains() is false for a row that is not an object, so these helpers accept any JSON value; the
// test must stay in front of the lookup.
bool isString(const json& row, const char* key) { return row.contains(key) && row[key].is_string(); }
bool isNumber(const json& row, const char* key) { return row.contains(key) && row[key].is_number(); }
// Tests the value and not the notation: 3 and 3.0 both pass, 3.5 does not.
bool isWhole(const json& row, const char* key) {
    return isNumber(row, key) && std::floor(row[key].get<double>()) == row[key].get<double>();
}

// These three sets are closed lists. A table row with a new security level, station type or
// faction fails until the value is added here as well.
const std::set<std::string> kSecurity = {"Anarchy", "Low", "Medium", "High", "Only", "NoOne", "Conflict"};
const std::set<std::string> kStationTypes = {"OrbitalDark", "OrbitalWhite", "NovaStation",
                                             "FarmStation", "StationHighTech", "AsteroidStation"};
const std::set<std::string> kFactions = {"Russian", "USA", "China", "Independent", "Pirates"};

// Body type names (the game's "_typeName"s), planets and belt first, then stars.
const std::vector<std::string> kBodyTypes = {
    "EarthLikePlanet", "GasGiantClassI", "GasGiantClassII", "GasGiantClassIII", "GasGiantClassIV",
    "GasGiantClassV", "HeliumRichGasGiant", "GasGiantwithAmmoniaLife", "GasGiantwithWaterLife", "WaterWorld",
    "IcePlanet", "RockPlanet", "HighMetalPlanet", "MetalRichPlanet", "AmmoniaPlanet", "WaterGiant", "Asteroids",
    "M-RedDwarf", "K-YellowOrange", "G-WhiteYellow", "F-White", "A-BlueWhite", "B-BlueWhite", "O-BlueWhite",
    "WolfRayetStar", "WC-WolfRayetStar", "WN-WolfRayetStar", "WNC-WolfRayetStar", "WO-WolfRayetStar",
    "DA-WhiteDwarf", "DAV-WhiteDwarf", "DAZ-WhiteDwarf", "DB-WhiteDwarf", "DBV-WhiteDwarf", "DC-WhiteDwarf",
    "DCV-WhiteDwarf", "DO-WhiteDwarf", "DOV-WhiteDwarf", "DQ-WhiteDwarf", "DX-WhiteDwarf", "HerbigAeStar",
    "HerbigBeStar", "L-BrownDwarf", "T-BrownDwarf", "TauriG", "TauriK", "TauriF", "TauriM", "Y-BrownDwarf",
    "BursterPulsar", "RadioPulsar", "MillisecondPulsar", "SoftGammaRepeaterMagnetar", "AnomalousX-rayMagnetar",
    "Quarkstar", "Preonstar", "BlackHole", "K-RedGiant", "M-RedGiant", "G-YellowGiant", "F-YellowGiant",
    "M-RedSupergiant", "F-YellowSupergiant", "A-BlueWhiteSupergiant", "B-BlueWhiteSupergiant",
    "O-BlueSupergiant", "O-Hypergiant", "CarbonC-RStar", "CarbonC-HdStar", "CarbonC-HStar", "CarbonC-JStar",
    "CarbonC-NStar", "CarbonC-SStar", "CarbonM-SStar", "S-Star"};
// Index of "M-RedDwarf" in kBodyTypes; entries 0 to 16 are the planets and "Asteroids". It must
// move when a type is added ahead of the stars.
constexpr size_t kFirstStar = 17;

// The star type a "StarTypes" code stands for, by the spectral-code rules;
// empty when the code names none.
std::string starTypeOfCode(const std::string& code) {
    // Tried first, since the later rules would lose these codes: "WN" would fall back to plain
    // WolfRayetStar by its first letter, and "DA" would match nothing because D is no key of
    // byFirst.
    static const std::map<std::string, std::string> whole = {
        {"WN", "WN-WolfRayetStar"}, {"WNC", "WNC-WolfRayetStar"}, {"WC", "WC-WolfRayetStar"},
        {"WO", "WO-WolfRayetStar"}, {"DA", "DA-WhiteDwarf"},      {"DAV", "DAV-WhiteDwarf"},
        {"DZ", "DAZ-WhiteDwarf"},   {"DB", "DB-WhiteDwarf"},      {"DBV", "DBV-WhiteDwarf"},
        {"DC", "DC-WhiteDwarf"},    {"DCV", "DCV-WhiteDwarf"},    {"DO", "DO-WhiteDwarf"},
        {"DOV", "DOV-WhiteDwarf"},  {"DQ", "DQ-WhiteDwarf"},      {"DX", "DX-WhiteDwarf"}};
    // Used for codes that are not three characters long, where only the first letter counts: "G2"
    // gives G-WhiteYellow.
    static const std::map<char, std::string> byFirst = {
        {'M', "M-RedDwarf"},   {'F', "F-White"},      {'B', "B-BlueWhite"},   {'G', "G-WhiteYellow"},
        {'K', "K-YellowOrange"}, {'A', "A-BlueWhite"}, {'L', "L-BrownDwarf"}, {'Y', "Y-BrownDwarf"},
        {'T', "T-BrownDwarf"}, {'O', "O-BlueWhite"},  {'N', "RadioPulsar"},   {'W', "WolfRayetStar"},
        {'C', "S-Star"},       {'X', "BlackHole"}};
    static const std::map<std::string, std::string> three = {
        {"T0t", "TauriF"}, {"T1t", "TauriG"}, {"T2t", "TauriK"}, {"T3t", "TauriM"}};
    // Keyed by the first and third characters of a three-character code, whatever stands between
    // them: "K0g" becomes "Kg" and gives K-RedGiant.
    static const std::map<std::string, std::string> firstThird = {
        {"Ns", "SoftGammaRepeaterMagnetar"}, {"Nm", "MillisecondPulsar"}, {"Nb", "BursterPulsar"},
        {"Nx", "AnomalousX-rayMagnetar"},    {"Cr", "CarbonC-RStar"},     {"Cd", "CarbonC-HdStar"},
        {"Ch", "CarbonC-HStar"},             {"Cj", "CarbonC-JStar"},     {"Cn", "CarbonC-NStar"},
        {"Cs", "CarbonC-SStar"},             {"Cm", "CarbonM-SStar"},     {"As", "A-BlueWhiteSupergiant"},
        {"Bs", "B-BlueWhiteSupergiant"},     {"Oh", "O-Hypergiant"},      {"Gg", "G-YellowGiant"},
        {"Fg", "F-YellowGiant"},             {"Fs", "F-YellowSupergiant"}, {"Kg", "K-RedGiant"},
        {"Mg", "M-RedGiant"},                {"Ms", "M-RedSupergiant"},   {"Os", "O-BlueSupergiant"}};
    // Returning here keeps the code[0] below within the string.
    if (code.empty()) return "";
    if (auto it = whole.find(code); it != whole.end()) return it->second;
    // Three-character codes never reach the first-letter rule. "G2V" has no entry in the two
    // tables further down, so it yields an empty string and not G-WhiteYellow.
    if (code.size() != 3) {
        if (auto it = byFirst.find(code[0]); it != byFirst.end()) return it->second;
        // H, Q and P are not keys of byFirst, so these pairs are still undecided here. A lone "H"
        // falls through to the empty result.
        if (code.size() == 2 && code[0] == 'H' && code[1] == 'A') return "HerbigAeStar";
        if (code.size() == 2 && code[0] == 'H' && code[1] == 'B') return "HerbigBeStar";
        if (code.size() == 2 && code[0] == 'Q' && code[1] == 'k') return "Quarkstar";
        if (code.size() == 2 && code[0] == 'P' && code[1] == 'r') return "Preonstar";
        return "";
    }
    // Here the middle digit decides the type ("T0t" is TauriF, "T1t" is TauriG), so the whole code
    // is compared before the digit is dropped.
    if (auto it = three.find(code); it != three.end()) return it->second;
    // The braces build a string of exactly these two characters; parentheses would select the
    // constructor that takes a count and a character.
    if (auto it = firstThird.find(std::string{code[0], code[2]}); it != firstThird.end()) return it->second;
    return "";
}

// x and up span the map plane and height is the distance from it, while the file's own axis names
// differ; loadStars does the mapping.
struct Star {
    std::string security;
    double x = 0, up = 0, height = 0;
    std::string typeMain, spectral;
};

// Checks the format of each named row and returns the stars by name. Most checks are expectations,
// so one run can report many bad rows. A document that is not an array gives an empty map, on
// which at() throws.
std::map<std::string, Star> loadStars() {
    std::map<std::string, Star> stars;
    const json doc = load("starsDBv2");
    if (!doc.is_array()) {
        ADD_FAILURE() << "starsDBv2 is not an array";
        return stars;
    }
    for (const auto& row : doc) {
        EXPECT_TRUE(isString(row, "name")) << row.dump();
        if (!isString(row, "name")) continue;
        const std::string name = row["name"];
        EXPECT_TRUE(isString(row, "security") && kSecurity.count(row["security"])) << name;
        EXPECT_TRUE(row.contains("coords") && isNumber(row["coords"], "x") && isNumber(row["coords"], "y") &&
                    isNumber(row["coords"], "z"))
            << name;
        // Points into the current row and is null when the row has no references, which is why the
        // uses below test it first.
        const json* simbad = row.contains("references") ? &row["references"]["simbad"] : nullptr;
        EXPECT_TRUE(simbad && isString(*simbad, "typeMain") && isString(*simbad, "SpectralType") &&
                    isString(*simbad, "typeAll"))
            << name;
        // Skipped rows have already been through the format checks above, so an unnamed or
        // repeated record must still be well formed.
        if (name.empty() || stars.count(name)) continue;  // the first record of a name is the one found
        Star s;
        s.security = row.value("security", "");
        s.x = row["coords"].value("x", 0.0);
        // The file's y is the height and its z the second map axis: coords of x 1, y 2, z 3 become
        // x 1, height 2, up 3. Swapping them would upset the plane test and the arena distance.
        s.height = row["coords"].value("y", 0.0);
        s.up = row["coords"].value("z", 0.0);
        if (simbad) {
            s.typeMain = simbad->value("typeMain", "");
            s.spectral = simbad->value("SpectralType", "");
        }
        stars[name] = s;
    }
    return stars;
}

}  // namespace

TEST(DataFiles, StarsHoldEveryNamedSystem) {
    const auto stars = loadStars();
    EXPECT_GT(stars.size(), 1000u);
    const char* named[] = {
        // story
        "Sol", "Sirius", "Eta Serpentis", "Ross 720", "Alpha Centauri", "LHS 2447", "Wolf 359", "LTT 6774",
        "LP 104-2", "Wolf 851", "Zeta Aquilae", "Altair", "Sagittarius A*",
        // engineers, home and remote
        "93 Ceti", "Stein 2051", "LHS 3595", "58 Ophiuchi", "Z-635", "Octanur", "Galar", "Hauron", "Vega 6",
        // both ends of the jump gates a new game's save holds
        "Wolf 1462", "Isar", "LP 157-32", "Merida", "PPM 41187", "Terminus"};
    // An expectation per name lists all absent systems in one run, before at() below throws on the
    // first of them.
    for (const char* n : named) EXPECT_TRUE(stars.count(n)) << n;

    const Star& sol = stars.at("Sol");
    // Exact comparison is fine here, as the value is read straight from the file with no
    // arithmetic.
    EXPECT_EQ(sol.x, 0.0);
    EXPECT_EQ(sol.up, 0.0);
    EXPECT_EQ(sol.security, "High");

    // Near Sol the galaxy map shows only stars within 7 ly of the plane; the
    // systems the story sends the player to must be among them.
    for (const char* n : {"Alpha Centauri", "Sirius", "Wolf 359", "Ross 720", "Eta Serpentis", "LHS 2447",
                          "LTT 6774", "LP 104-2", "Wolf 851", "Zeta Aquilae", "Altair", "Wolf 1462", "LP 157-32",
                          "PPM 41187"}) {
        // Height is signed, so the absolute value covers stars on both sides of the plane. The
        // bound is strict: exactly 7.0 fails.
        EXPECT_LT(std::fabs(stars.at(n).height), 7.0) << n;
    }
}

TEST(DataFiles, DwarfsAreNotClassifiedAsGiants) {
    // The main code "*" turns a K or M star into a giant; nearby dwarfs carry another code.
    const auto stars = loadStars();
    for (const char* n : {"Wolf 359", "Barnard's Star", "Epsilon Eridani", "Ross 720", "LP 104-2", "Wolf 851"}) {
        // Has to be an ASSERT, because at() on the next line throws for an absent name.
        ASSERT_TRUE(stars.count(n)) << n;
        const Star& s = stars.at(n);
        // The spectral field must be the bare letter; a value such as "M5" would fail here.
        EXPECT_TRUE(s.spectral == "K" || s.spectral == "M") << n;
        EXPECT_NE(s.typeMain, "*") << n;
    }
    // No giant lies within 30 ly of Sol: every K or M star that near is a dwarf.
    size_t nearDwarfs = 0;
    for (const auto& [name, s] : stars) {
        if (s.spectral != "K" && s.spectral != "M") continue;
        // Measured from the origin, where the test above expects Sol on the map axes. The limit
        // itself is excluded: x 10, up 20, height 20 gives sqrt(900) = 30 and is skipped.
        if (std::sqrt(s.x * s.x + s.up * s.up + s.height * s.height) >= 30.0) continue;
        EXPECT_NE(s.typeMain, "*") << name;
        ++nearDwarfs;
    }
    // Guards against a loop that matched nothing, for instance if the spectral letters were
    // written differently, and so passed without checking a star.
    EXPECT_GT(nearDwarfs, 10u);
}

TEST(DataFiles, StationsAndPlanetsFitTheirSystems) {
    const auto stars = loadStars();
    // Both maps are filled from the planet table and read by the station loop below, so that table
    // has to be processed in full first.
    std::map<std::string, int> bodies;  // rows per system
    std::map<std::string, std::vector<bool>> starRows;  // per system, whether each row is a star
    std::set<std::string> planetNames;
    for (const auto& row : rows("PlanetsDB", "planets")) {
        // Stops the test, since the conversions to string below would throw on a row without these
        // fields.
        ASSERT_TRUE(isString(row, "Name") && isString(row, "system") && isString(row, "type")) << row.dump();
        for (const char* k : {"dist", "sput", "size", "rings"}) EXPECT_TRUE(isWhole(row, k)) << row.dump();
        const std::string type = row["type"];
        EXPECT_NE(std::find(kBodyTypes.begin(), kBodyTypes.end(), type), kBodyTypes.end()) << type;
        EXPECT_TRUE(stars.count(row["system"])) << row["system"];
        ++bodies[row["system"]];
        // Row order matters, because planetID refers to it. "Asteroids" at index 16 gives false
        // and "M-RedDwarf" at 17 gives true. An unknown type lands on the end index and counts as
        // a star, but it has already failed above.
        starRows[row["system"]].push_back(std::find(kBodyTypes.begin(), kBodyTypes.end(), type) - kBodyTypes.begin() > 16);
        planetNames.insert(row["Name"].get<std::string>());
    }
    for (const char* n : {"Tetra", "R CrA A2", "Earth"}) EXPECT_TRUE(planetNames.count(n)) << n;

    std::set<std::string> stations;
    std::vector<std::string> arena;
    const Star& sol = stars.at("Sol");
    for (const auto& row : rows("StationsDB", "stations")) {
        ASSERT_TRUE(isString(row, "Name") && isString(row, "system") && isString(row, "type") &&
                    isString(row, "fraction") && isWhole(row, "planetID"))
            << row.dump();
        const std::string name = row["Name"], system = row["system"];
        // insert() reports false in second when the name is already there, so one call both
        // records the station and detects the duplicate.
        EXPECT_TRUE(stations.insert(name).second) << "duplicate station " << name;
        EXPECT_TRUE(kStationTypes.count(row["type"])) << name;
        EXPECT_TRUE(kFactions.count(row["fraction"])) << name;
        // Ends the test early because stars.at(system) below would throw.
        ASSERT_TRUE(stars.count(system)) << name << " in " << system;
        // The station stands beside body planetID: the primary star plus one body per planet row.
        EXPECT_LT(row["planetID"].get<int>(), 1 + bodies[system]) << name;
        EXPECT_GE(row["planetID"].get<int>(), 0) << name;
        // Never beside a star: a ship docked there would lie on the star's disc
        // (body 0 is the primary, body i the system's row i - 1).
        const int id = row["planetID"].get<int>();
        const auto& kinds = starRows[system];
        // The range tests must precede the lookup, as && stops before indexing outside the list.
        // planetID 3 looks at row 2. Since 0 is refused, every station needs a system with at
        // least one row that is not a star.
        EXPECT_TRUE(id >= 1 && id - 1 < static_cast<int>(kinds.size()) && !kinds[id - 1]) << name << " stands at a star";
        const Star& s = stars.at(system);
        // Distance in the map plane only; height is left out. Comparing squares avoids the root:
        // dx 60 and dy 80 give 3600 + 6400 = 10000, which is exactly 100 ly and no longer counts.
        const double dx = s.x - sol.x, dy = s.up - sol.up;
        // The search in arena keeps a system with several stations from being added twice, so the
        // final size counts systems.
        if (s.security == "Anarchy" && dx * dx + dy * dy < 10000 && system != "Sol" &&
            std::find(arena.begin(), arena.end(), system) == arena.end()) {
            arena.push_back(system);
        }
    }
    const char* named[] = {"Frontier Lab", "Cooper City", "Thunder Station", "Abyss Station", "Terminus Starport",
                           "Quessar Hub", "Kowald Station", "Tsar Station", "Meridian City", "Dorvane Hub",
                           "Manson Orbital", "Mark-01 Outpost", "New Horizon", "Laickoms Station", "Astro City",
                           "GIF Orbital", "Kuaku Station", "Shahta Outpost", "Ziyou Base", "Element Orbital",
                           "Galar Orbital", "Huaisi Starport", "Avanpost Hub"};
    for (const char* n : named) EXPECT_TRUE(stations.count(n)) << n;
    // The arena fights in lawless systems with a station within 100 ly of Sol.
    EXPECT_GE(arena.size(), 5u);
}

TEST(DataFiles, TheStorysStationsAndTetraStandWhereTheStorySendsThePlayer) {
    // A story card names a system and a station in it; the story's lines send
    // the player to these places by name.
    std::map<std::string, std::string> systemOf;
    for (const auto& row : rows("StationsDB", "stations")) systemOf[row["Name"]] = row["system"];
    // Planets go into the same map after the stations, so a body sharing a station's name would
    // replace its system. A repeated name keeps the last row's system.
    for (const auto& row : rows("PlanetsDB", "planets")) systemOf[row["Name"]] = row["system"];
    const std::pair<const char*, const char*> places[] = {
        {"Tsar Station", "Eta Serpentis"}, {"Meridian City", "Ross 720"}, {"Dorvane Hub", "Alpha Centauri"},
        {"Manson Orbital", "Wolf 359"},    {"Mark-01 Outpost", "LP 104-2"}, {"New Horizon", "Wolf 851"},
        {"Tetra", "LHS 2447"},
    };
    // operator[] gives an empty string for an unknown place, so an absent station or planet shows
    // up as a mismatch and not as an exception.
    for (const auto& [place, system] : places) EXPECT_EQ(systemOf[place], system) << place;
}

TEST(DataFiles, TablesHaveTheirFormats) {
    const auto sectors = rows("Sectors", "sec");
    EXPECT_EQ(sectors.size(), 96u);
    std::set<std::string> sectorNames;
    for (const auto& s : sectors) {
        ASSERT_TRUE(isString(s, "Name"));
        sectorNames.insert(s["Name"].get<std::string>());
    }
    // Together with the row count above this rules out repeated sector names: 96 rows with one
    // duplicate would leave 95 names.
    EXPECT_EQ(sectorNames.size(), 96u);

    std::set<std::string> nebulae;
    for (const auto& n : rows("NebulaDB", "nebulas")) {
        ASSERT_TRUE(isString(n, "Name") && isString(n, "type") && isString(n, "colors")) << n.dump();
        for (const char* k : {"x", "y", "z"}) EXPECT_TRUE(isNumber(n, k)) << n.dump();
        EXPECT_TRUE(isWhole(n, "size")) << n.dump();
        // "colour,colour:steps:noise"
        const std::string c = n["colors"];
        // For "0xFF0000,0x00FF00:5:3" a is 17 and b is 19. Without any colon, a + 1 wraps round to
        // 0 and b is npos as well, so the ASSERT below stops the test before substr uses either.
        const size_t a = c.find(':'), b = c.find(':', a + 1);
        ASSERT_TRUE(a != std::string::npos && b != std::string::npos && c.find(':', b + 1) == std::string::npos) << c;
        // stoul throws when the field does not start with a number, which also fails the test.
        EXPECT_GT(std::stoul(c.substr(a + 1, b - a - 1)), 0u) << c;
        EXPECT_GT(std::stoul(c.substr(b + 1)), 0u) << c;
        size_t start = 0;
        const std::string list = c.substr(0, a);
        while (start < list.size()) {
            size_t comma = list.find(',', start);
            // The last colour has no comma after it. Setting comma to the size takes the rest of
            // the list and puts start past the end, which finishes the loop.
            if (comma == std::string::npos) comma = list.size();
            // Base 0 lets the prefix choose the notation: "0x10" is 16, "10" is ten and "010" is
            // octal 8. The limit allows 24 bits, so a value with an extra alpha byte above them
            // fails.
            EXPECT_LE(std::stoul(list.substr(start, comma - start), nullptr, 0), 0xFFFFFFul) << c;
            start = comma + 1;
        }
        nebulae.insert(n["Name"].get<std::string>());
    }
    // The title background shows these nebula pictures by name.
    for (const char* n : {"Horsehead", "Pencil", "Barnards Loop", "CrA", "California", "Eagle"})
        EXPECT_TRUE(nebulae.count(n)) << n;

    const auto stars = loadStars();
    for (const auto& a : rows("AnomaliesDB", "anomalies")) {
        ASSERT_TRUE(isString(a, "system") && isString(a, "name") && isString(a, "type")) << a.dump();
        EXPECT_TRUE(isNumber(a, "param") && isWhole(a, "x") && isWhole(a, "y")) << a.dump();
        // An anomaly is tied to its system by name, so renaming a star means changing this table
        // too.
        EXPECT_TRUE(stars.count(a["system"])) << a.dump();
    }
    std::set<std::string> points;
    for (const auto& p : rows("MapPointsDB", "points")) {
        ASSERT_TRUE(isString(p, "Name") && isString(p, "description")) << p.dump();
        EXPECT_TRUE(isWhole(p, "x") && isWhole(p, "y")) << p.dump();
        points.insert(p["Name"].get<std::string>());
    }
    EXPECT_TRUE(points.count("Beagle Point"));
}

TEST(DataFiles, StarTypesCoverEveryStarType) {
    std::set<std::string> covered;
    for (const auto& r : rows("StarTypes", "starTypes")) {
        ASSERT_TRUE(isString(r, "type") && isNumber(r, "magnitude") && isNumber(r, "luminosity") &&
                    isNumber(r, "temp"))
            << r.dump();
        const std::string t = starTypeOfCode(r["type"]);
        EXPECT_FALSE(t.empty()) << "code names no star type: " << r["type"];
        EXPECT_GE(r["luminosity"].get<double>(), 0.0);
        // An empty type from an unknown code may enter the set without harm, since the loop below
        // looks up only real type names.
        covered.insert(t);
    }
    // Starts at kFirstStar, so planet types need no StarTypes row.
    for (size_t i = kFirstStar; i < kBodyTypes.size(); ++i) EXPECT_TRUE(covered.count(kBodyTypes[i])) << kBodyTypes[i];
    // Ties the index to the list: 75 entries less 17 leave 58. Adding a type without adjusting the
    // numbers fails here.
    EXPECT_EQ(kBodyTypes.size() - kFirstStar, 58u);
}

TEST(DataFiles, LanguageFilesAreArraysOfNameAndText) {
    for (const char* file : {"lang_en.json", "lang_ru.json"}) {
        const json doc = json::parse(readDataText(kDataSource / "assets/lang" / file), nullptr, false);
        // Discarded JSON is not an array, so a missing or malformed file stops the test before the
        // loop.
        ASSERT_TRUE(doc.is_array()) << file;
        std::set<std::string> keys;
        for (const auto& row : doc) {
            ASSERT_TRUE(isString(row, "Name") && isString(row, "Text")) << file << row.dump();
            EXPECT_TRUE(keys.insert(row["Name"].get<std::string>()).second) << file << " repeats " << row["Name"];
        }
    }
    // Every body type has its display texts.
    const json en = json::parse(readDataText(kDataSource / "assets/lang/lang_en.json"), nullptr, false);
    std::set<std::string> keys;
    for (const auto& row : en) keys.insert(row.value("Name", ""));
    for (const auto& t : kBodyTypes) {
        // Each type needs three keys, for example "WaterWorldName", "WaterWorldNameS" and
        // "WaterWorldDesc". Only the English file is asked for them.
        for (const char* suffix : {"Name", "NameS", "Desc"}) EXPECT_TRUE(keys.count(t + suffix)) << t + suffix;
    }
}

TEST(DataFiles, GalaxyPicturesAre2048Square) {
    struct Pic {
        const char* file;
        int colourType;  // 0 grey, 2 RGB
    };
    for (const Pic& p : {Pic{"galaxyMapBW_2048.png", 0}, Pic{"galaxyMapRGB_2048.png", 2},
                         Pic{"galaxyMapColor.png", 2}}) {
        const std::string bytes = readDataText(kDataSource / "assets/galaxy" / p.file);
        // 33 bytes are the 8-byte PNG signature plus the complete IHDR chunk (4 length, 4 type, 13
        // data, 4 checksum). The ASSERT keeps the fixed offsets below, up to 25, inside the
        // string.
        ASSERT_GT(bytes.size(), 33u) << p.file;
        EXPECT_EQ(bytes.substr(1, 3), "PNG") << p.file;
        EXPECT_EQ(bytes.substr(12, 4), "IHDR") << p.file;
        // Reads a big-endian 32-bit number. Each char goes through uint8_t first, because a signed
        // char of 0x80 or more would otherwise extend its sign into the higher bytes. 2048 is
        // stored as 00 00 08 00, and 8 shifted left by 8 gives it back.
        auto be32 = [&](size_t at) {
            return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16) |
                   (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
        };
        EXPECT_EQ(be32(16), 2048u) << p.file;
        EXPECT_EQ(be32(20), 2048u) << p.file;
        EXPECT_EQ(int(bytes[24]), 8) << p.file;
        EXPECT_EQ(int(bytes[25]), p.colourType) << p.file;
        // The upper limit is 2097152 bytes per picture, and a file of exactly that size already
        // fails.
        EXPECT_LT(bytes.size(), 2u * 1024 * 1024) << p.file;
    }
}

TEST(DataFiles, StarToolReproducesTheCommittedFile) {
    // Machines without the star data or python3 skip the test and do not fail it, so a pass
    // elsewhere does not prove that the comparison ran.
    if (!fs::exists("/usr/share/kstars/stars.dat")) GTEST_SKIP() << "kstars-data is not installed";
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is missing";
    const fs::path out = fs::temp_directory_path() / "orvandel_starsDBv2_check.json";
    // Single quotes keep paths with spaces in one piece for the shell. Only standard output is
    // dropped, so the tool's error messages still reach the log.
    const std::string cmd = "python3 '" + (kDataSource / "tools/stars/make_stars.py").string() + "' --out '" +
                            out.string() + "' > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // Compared inside EXPECT_TRUE so that a difference prints the short message and not both whole
    // files. The match is byte for byte, so a change of formatting alone fails too.
    EXPECT_TRUE(readDataText(out) == readDataText(kData / "starsDBv2.json")) << "tools/stars/make_stars.py output differs";
    fs::remove(out);
}
