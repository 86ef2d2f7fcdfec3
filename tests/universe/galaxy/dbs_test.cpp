// The galaxy databases: loading with validation, classification, and every query.
#include "GalaxyTestSupport.h"

#include <cmath>

#include "engine/display/DisplayObjectContainer.h"
#include "data/PlanetType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "data/SystemSafety.h"
#include "assets/AnomaliesDB.h"
#include "data/AnomalyDBItem.h"
#include "data/MapMarkerItem.h"
#include "assets/MapMarkersDB.h"
#include "assets/NebulaDB.h"
#include "data/NebulaItem.h"
#include "data/RealPlanetDBItem.h"
#include "data/RealStar.h"

namespace {

using PT = PlanetType;
class DBsTest : public GalaxyTest {};

// Wraps the row in a one-element array and sends it through the same ParseStars the whole database
// uses. A rejected row comes back as null, so a test that expects a star has to assert on it
// before reading its fields.
std::shared_ptr<RealStar> parseOne(const nlohmann::json& row) {
    auto list = DBs::ParseStars(nlohmann::json::array({row}), "test-stars");
    return list.empty() ? nullptr : list[0];
}

TEST_F(DBsTest, StarClassification) {
    struct Case {
        const char* name;
        const char* typeMain;
        // A null mainCategory means the key is not added to the row at all, which is the usual
        // case; the two rows that set it have type and spectral codes that match nothing else.
        const char* spectral;
        const char* typeAll;
        const char* mainCategory;
        const PlanetType* expected;
    };
    // Types are compared by address. "T Tauri" and "Young A" carry identical codes and differ only
    // in name, yet one becomes StarHerbigA and the other StarA_BlueWhite, so the name takes part
    // in the choice. In "A wins" the A* in the full type list beats the spectral class M, and the
    // two sg* rows show that the case of the spectral letter separates a red dwarf from a
    // supergiant.
    const Case cases[] = {
        {"Plain K", "*", "K", "*,K*", nullptr, PT::StarK_OrangeGiant},
        {"Plain G", "*", "G", "*,G*", nullptr, PT::StarG_WhiteYellow},
        {"Plain M", "*", "M", "*,M*", nullptr, PT::StarM_RedGiant},
        {"T Tauri", "TT*", "A", "*", nullptr, PT::StarHerbigA},
        {"Young A", "TT*", "A", "*", nullptr, PT::StarA_BlueWhite},
        {"Old M", "TT*", "M", "*", nullptr, PT::StarT_TauriM},
        {"Mixed", "PM*", "K", "*,K*,M*,BD*", nullptr, PT::StarM_RedDwarf},
        {"A wins", "PM*", "M", "*,M*,A*", nullptr, PT::StarA_BlueWhite},
        {"Lower sg", "sg*", "m", "*", nullptr, PT::StarM_RedDwarf},
        {"Upper sg", "sg*", "M", "*", nullptr, PT::StarM_RedSupergiant},
        {"Preon", "pr*", "P", "*", nullptr, PT::StarPreon},
        {"Nothing", "??", "Z", "*", nullptr, PT::StarF_White},
        {"Young", "??", "Z", "*", "Young Stellar Object", PT::StarM_RedDwarf},
        {"Emission", "??", "Z", "*", "Emission-line Star", PT::StarK_YellowOrange},
        {"Dwarf", "WD*", "D", "*", nullptr, PT::StarD_WhiteDwarfDC},
        {"Hole", "BH", "X", "*", nullptr, PT::BlackHole},
    };
    for (const Case& c : cases) {
        nlohmann::json row = starRow(c.name, 1, 2, 3, c.typeMain, c.spectral, c.typeAll);
        if (c.mainCategory) row["mainCategory"] = c.mainCategory;
        auto s = parseOne(row);
        ASSERT_TRUE(s) << c.name;
        // The type may be null when the check fails, so the message tests the pointer before
        // reading its name.
        EXPECT_EQ(s->type, c.expected) << c.name << ": " << (s->type ? s->type->_typeName : "null");
    }
}

TEST_F(DBsTest, StarFieldsCompanionsAndSecurity) {
    auto s = parseOne(starRow("Axes", 10, 20, 5));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->x, 10);
    EXPECT_EQ(s->y, 20);
    EXPECT_EQ(s->z, 5);
    // Light-years are divided by 43.74 and offset from Sol's pixel: 10 ly gives about 1025.23. The
    // y axis is flipped, so 20 ly moves up the map, from 1591 to about 1590.54.
    EXPECT_DOUBLE_EQ(s->x_pixel, 10 / 43.74 + 1025);
    EXPECT_DOUBLE_EQ(s->y_pixel, 1591 - 20 / 43.74);
    // NaN compares unequal to everything, itself included, so an equality check could not be used
    // here.
    EXPECT_TRUE(std::isnan(s->diameter));
    // Having no companion text is kept apart from having an empty one: here the optional is unset,
    // while an empty text below gives a list holding one null.
    EXPECT_FALSE(s->companions.has_value());

    struct Comp {
        const char* text;
        std::vector<const PlanetType*> expected;
    };
    // Semicolons separate groups and commas separate the stars in a group; a null closes each
    // group. "M;WD,K" becomes M, null, WD, K, null. An unknown code adds no star but its group is
    // still closed, so "Q;M" starts with a null and "m" leaves just the closing null.
    const Comp comps[] = {
        {"M;WD,K", {PT::StarM_RedDwarf, nullptr, PT::StarD_WhiteDwarfDA, PT::StarK_YellowOrange, nullptr}},
        {"Q;M", {nullptr, PT::StarM_RedDwarf, nullptr}},
        {"", {nullptr}},
        {"m", {nullptr}},  // codes are compared exactly
    };
    for (const Comp& c : comps) {
        nlohmann::json row = starRow("Pair", 0, 0, 0);
        row["references"]["simbad"]["Satellites"] = c.text;
        auto p = parseOne(row);
        // Both the star and its optional list are checked, because the next line dereferences the
        // two of them.
        ASSERT_TRUE(p && p->companions);
        EXPECT_EQ(*p->companions, c.expected) << c.text;
    }

    // The recorder is created before the rows are parsed so that the warning about "Bogus" is
    // caught and can be checked at the end.
    LogRecorder log;
    struct Sec {
        const char* text;
        const SystemSafety* expected;
    };
    for (const Sec& c : {Sec{"", &SystemSafety::Anarchy}, Sec{"Bogus", &SystemSafety::Anarchy},
                         Sec{"Low", &SystemSafety::Low}, Sec{"High", &SystemSafety::High}}) {
        auto p = parseOne(starRow("Guarded", 0, 0, 0, "*", "G", "*", c.text));
        EXPECT_EQ(p->security, c.expected) << c.text;
    }
    nlohmann::json noSec = starRow("Open", 0, 0, 0);
    // A missing key is a different path from the empty text tried above, and it must end in
    // Anarchy as well.
    noSec.erase("security");
    EXPECT_EQ(parseOne(noSec)->security, &SystemSafety::Anarchy);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "Bogus"));
}

TEST_F(DBsTest, MalformedRowsAreNamedAndSkipped) {
    LogRecorder log;
    // The number in a log message is the row's place in the input, counted from 0 with rejected
    // rows included. "Bare" is therefore entry 4 in the log although it is stars[1] in the result.
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(starRow("Good", 0, 0, 0));
    rows.push_back(42);
    nlohmann::json noCoords = starRow("Lost", 0, 0, 0);
    noCoords.erase("coords");
    rows.push_back(noCoords);
    nlohmann::json textCoords = starRow("Wordy", 0, 0, 0);
    textCoords["coords"]["x"] = "far";
    rows.push_back(textCoords);
    nlohmann::json noRefs = starRow("Bare", 0, 0, 0);
    noRefs.erase("references");
    rows.push_back(noRefs);
    const auto stars = DBs::ParseStars(rows, "starsDBv2");
    // Five rows go in and two come out. The number 42, the row without coordinates and the row
    // with text as x are errors and are dropped; missing references cost a warning but the star
    // stays.
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_EQ(stars[1]->Name, "Bare");
    // With no references there are no codes to classify by, so the star gets the same fallback
    // type as the "Nothing" row of the classification test.
    EXPECT_EQ(stars[1]->type, PT::StarF_White);
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "starsDBv2: entry 1"));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "starsDBv2: entry 2 (\"Lost\")"));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "starsDBv2: entry 3 (\"Wordy\")"));
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "starsDBv2: entry 4 (\"Bare\")"));

    // The two databases have different root shapes: stars are a bare array, stations an object
    // with a "stations" array. Each root is given the other kind of container here, and the result
    // is an empty list plus an error, not an exception.
    EXPECT_TRUE(DBs::ParseStars(nlohmann::json::object(), "starsDBv2").empty());
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "starsDBv2: the star database must be an array"));
    EXPECT_TRUE(DBs::ParseStations(nlohmann::json::array(), "StationsDB").empty());
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "StationsDB: no array \"stations\""));
    // Absent sources are reported through the log and leave the star table empty, so the call must
    // get through three null pointers.
    DBs::LoadDBFrom(nullptr, nullptr, nullptr);
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "starsDBv2: missing"));
    EXPECT_TRUE(DBs::STARS().empty());
}

TEST_F(DBsTest, StationsAreValidatedAndLinked) {
    LogRecorder log;
    nlohmann::json stars = nlohmann::json::array({starRow("Home", 0, 0, 0, "*", "G", "*", "Anarchy"),
                                                  starRow("Safe", 5, 0, 0, "*", "G", "*", "Low")});
    // Stations are loaded ahead of the stars on purpose. The unknown type "Castle" and the row
    // without a name are rejected at once, leaving Alpha, Beta and Delta, while the check of
    // system names has to wait for a star table.
    loadStations({stationRow("Alpha", "Home"), stationRow("Beta", "Nowhere"), stationRow("Gamma", "Home", "Castle"),
                  nlohmann::json{{"system", "Home"}}, stationRow("Delta", "Safe", "AsteroidStation", 4)});
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "test-stations: entry 2 (\"Gamma\"): unknown station type"));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "test-stations: entry 3"));
    EXPECT_EQ(DBs::STATIONS().size(), 3u);  // no stars yet: nothing to check against
    loadStars(stars);
    // A station whose system names no star stays, with no star linked.
    ASSERT_EQ(DBs::STATIONS().size(), 3u);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "\"Beta\" names unknown system \"Nowhere\""));
    // Both sides are booleans, so this demands a null link for Beta and a set link for the other
    // two stations.
    for (const auto& st : DBs::STATIONS()) EXPECT_EQ(st->systemObject == nullptr, st->Name == "Beta") << st->Name;
    EXPECT_EQ(DBs::GetStations("Nowhere").size(), 1u);
    EXPECT_EQ(DBs::GetStation("Delta")->type, &StationType::AsteroidStation);
    EXPECT_EQ(DBs::GetStation("Delta")->planetID, 4);

    // Illegal goods by security level.
    auto alpha = DBs::GetStation("Alpha");
    auto delta = DBs::GetStation("Delta");
    // All three goods slots get the illegal market, because the rule treats selling and buying
    // differently and a slot left as loaded would show nothing.
    for (auto st : {alpha, delta}) {
        st->GoodsSelling = st->GoodsBuyingHigh = st->GoodsBuyingNeutral = &MarketType::NonLegal;
    }
    // The goods rule is applied during the merge, so it has to run again after the slots were
    // changed by hand. The outcome depends on the security of the linked star: Home is Anarchy,
    // Safe is Low.
    DBs::MergeData();
    EXPECT_EQ(alpha->GoodsSelling, &MarketType::NonLegal);  // anarchy sells them
    EXPECT_EQ(alpha->GoodsBuyingHigh, nullptr);
    EXPECT_EQ(alpha->GoodsBuyingNeutral, nullptr);
    EXPECT_EQ(delta->GoodsSelling, nullptr);  // low security: none
    EXPECT_EQ(delta->GoodsBuyingHigh, nullptr);
}

TEST_F(DBsTest, PlanetsOfKnownSystemsAndTypes) {
    LogRecorder log;
    // The star table must be filled first, since a planet whose system is not found in it is
    // skipped; with no stars even "Rocky" would be lost.
    loadStars(nlohmann::json::array({starRow("Home", 0, 0, 0)}));
    nlohmann::json root = {{"planets", nlohmann::json::array({
        {{"Name", "Rocky"}, {"system", "Home"}, {"type", "RockPlanet"}, {"dist", 300}, {"sput", 1}, {"size", 0},
         {"rings", 0}, {"mater1", GoodsType::Enum[0]->_typeName}, {"mater3", "Nothing"}},
        {{"Name", "Odd"}, {"system", "Home"}, {"type", "CheesePlanet"}},
        {{"Name", "Stray"}, {"system", "Nowhere"}, {"type", "IcePlanet"}},
        "broken",
    })}};
    DBs::LoadPlanets(root, "PlanetsDB");
    ASSERT_EQ(DBs::PLANETS.size(), 1u);
    const RealPlanetDBItem& p = *DBs::PLANETS[0];
    EXPECT_EQ(p.type, PT::planetRocky);
    EXPECT_EQ(p.dist, 300);
    EXPECT_EQ(p.sput, 1);
    // "Rocky" names a known good in mater1, has no mater2 and an unknown good in mater3. The list
    // holds just the known one: neither the gap nor the unknown name leaves a null behind.
    ASSERT_EQ(p.materials.size(), 1u);
    EXPECT_EQ(p.materials[0], GoodsType::Enum[0]);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "PlanetsDB: entry 1 (\"Odd\"): unknown body type"));
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "PlanetsDB: entry 2 (\"Stray\"): unknown system"));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "PlanetsDB: entry 3"));
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "unknown goods \"Nothing\""));
}

TEST_F(DBsTest, NebulaeAnomaliesAndMapPoints) {
    NebulaItem n;
    // Colons separate the colour list, the step count and the noise size; commas separate the
    // colours, which are written in hexadecimal.
    n.parseColors("0xFF0000,0x00FF00:5:40");
    EXPECT_EQ(n.colors, (std::vector<uint32_t>{0xFF0000u, 0x00FF00u}));
    EXPECT_EQ(n.colors_steps, 5u);
    EXPECT_EQ(n.colors_noiseSize, 40u);
    // Only the first blank turns into an underscore; the second stays, and the texture name
    // depends on that.
    EXPECT_EQ(NebulaItem::ownTextureName("Cat Eye Nebula"), "NebulaCat_Eye Nebula");

    EXPECT_FALSE(n.CheckInside(0, 0));  // not drawn yet
    engine::Sprite image;
    image.setPosition(100, 100);
    n.image = &image;
    // The size is a diameter, so the hit radius is 5 pixels. A point 4.9 away is inside and one
    // exactly 5 away is not.
    n.nebulaSizePixel = 10;
    EXPECT_TRUE(n.CheckInside(104.9, 100));
    EXPECT_FALSE(n.CheckInside(105, 100));  // exactly on the rim

    nlohmann::json root = {{"nebulas", nlohmann::json::array({
        {{"Name", "Tiny"}, {"type", "n"}, {"x", 0}, {"y", 0}, {"z", 0}, {"colors", "0x1:2:3"}, {"size", 10}},
        {{"Name", "Broken"}, {"x", "left"}},
    })}};
    LogRecorder log;
    NebulaDB::LoadFrom(&root, "NebulaDB");
    EXPECT_EQ(NebulaDB::nebulas_count, 1u);
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "NebulaDB: entry 1"));
    NebulaDB db;  // already loaded this run: no duplicates
    EXPECT_EQ(NebulaDB::nebulas.size(), 1u);
    // The nebula sits at 0,0. The diagonal neighbours (-1,-1) and (1,1) still hit, while two units
    // along either axis miss.
    for (int o : {-1, 0, 1}) EXPECT_TRUE(db.GetNebula(o, o, 0, 43.74)) << o;
    EXPECT_FALSE(db.GetNebula(2, 0, 0, 43.74));
    EXPECT_FALSE(db.GetNebula(0, -2, 0, 43.74));
    EXPECT_EQ(NebulaDB::GetNebulaByName("Tiny"), NebulaDB::nebulas[0]);
    EXPECT_EQ(NebulaDB::GetNebulaByName("None"), nullptr);
    // Comparing addresses proves that the accessor hands out the one shared list and not a copy.
    EXPECT_EQ(&DBs::NEBULAs(), &NebulaDB::nebulas);

    nlohmann::json anomalies = {{"anomalies", nlohmann::json::array({
        {{"system", "Home"}, {"name", "Squall"}, {"type", "Storm"}, {"param", 5.5}, {"x", 300}, {"y", -200}},
        {{"system", "Ghost"}, {"name", "Mist"}, {"type", "Storm"}, {"param", 1}, {"x", 0}, {"y", 0}},
    })}};
    // An empty but well-formed station list lets the load concentrate on the anomalies, which need
    // the star table to check their systems.
    nlohmann::json stations = {{"stations", nlohmann::json::array()}};
    nlohmann::json stars = nlohmann::json::array({starRow("Home", 0, 0, 0)});
    DBs::LoadDBFrom(&anomalies, &stations, &stars);
    ASSERT_EQ(DBs::GetAnomalies("Home").size(), 1u);
    EXPECT_DOUBLE_EQ(DBs::GetAnomalies("Home")[0]->param, 5.5);
    EXPECT_EQ(DBs::GetAnomalies("Home")[0]->y, -200);
    // An anomaly of an unknown system cannot be found afterwards, unlike a station, which stays in
    // its table without a link.
    EXPECT_TRUE(DBs::GetAnomalies("Ghost").empty());
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "\"Mist\" names unknown system \"Ghost\""));

    // The two values cannot share a 16-bit type, since one is negative and the other is above
    // 32767.
    nlohmann::json points = {{"points", nlohmann::json::array({{{"Name", "Rim"}, {"x", -2100}, {"y", 65500},
                                                                 {"description", "Far"}}})}};
    MapMarkersDB::LoadFrom(&points);
    ASSERT_EQ(DBs::MAP_MARKERS().size(), 1u);
    EXPECT_EQ(DBs::MAP_MARKERS()[0]->y, 65500);
    EXPECT_EQ(DBs::MAP_MARKERS()[0]->Description, "Far");
}

// Gives the queries a small galaxy where distances can be worked out by hand. Stars stand 10 ly
// apart on one line, so the distance between two regular stars is ten times the difference of
// their places in the table.
class QueryTest : public DBsTest {
protected:
    void SetUp() override {
        DBsTest::SetUp();
        // Stars on the plane's x axis (light-years), stations on most of them.
        nlohmann::json rows = nlohmann::json::array();
        const char* names[] = {"Sol", "Near", "Mid", "Far", "Quiet", "Twin", "Edge",
                               "S7", "S8", "S9", "S10", "S11", "S12", "S13"};
        for (int i = 0; i < 14; ++i) rows.push_back(starRow(names[i], i * 10.0 + 0.5, 0.5, 0, "*", "G", "*", "High"));
        // Quiet and Edge replace their rows in place, which keeps every star's index and so its
        // area coordinates. Quiet has no police, and Edge is a black hole 300 ly from Sol, far
        // beyond the rest.
        rows[4] = starRow("Quiet", 40.5, 0.5, 0, "*", "G", "*", "Anarchy");
        rows[6] = starRow("Edge", 300.5, 0.5, 0, "BH", "X", "*");
        loadStars(rows);
        // Edge and S7 to S13 get no station, so a station search must pass them over. The order of
        // the rows counts too, because the first match is returned when several fit.
        loadStations({stationRow("Sol One", "Sol"), stationRow("Near One", "Near"), stationRow("Near Two", "Near"),
                      stationRow("Mid One", "Mid"), stationRow("Far One", "Far"), stationRow("Quiet One", "Quiet"),
                      stationRow("Twin One", "Twin")});
    }
};

TEST_F(QueryTest, LookUpsByName) {
    EXPECT_EQ(DBs::GetStations("Near").size(), 2u);
    EXPECT_TRUE(DBs::GetStations("Nobody").empty());
    EXPECT_EQ(DBs::GetStation("Mid One")->system, "Mid");
    EXPECT_EQ(DBs::GetStation("mid one"), nullptr);
    EXPECT_EQ(DBs::GetSystem("Far")->x, 30.5);
    EXPECT_EQ(DBs::GetSystem("far"), nullptr);
    EXPECT_EQ(DBs::GetStationByNamePart("near"), DBs::GetStation("Near One"));
    EXPECT_EQ(DBs::GetStationByNamePart("nea"), nullptr);   // fewer than four characters
    EXPECT_EQ(DBs::GetStationByNamePart("NEAR"), nullptr);  // names are lower-cased, the part is not
    EXPECT_EQ(DBs::GetAnomalies("Sol").size(), 0u);
}

TEST_F(QueryTest, AreaCoordinatesAreShiftedPerStar) {
    // Index 7: k = 0; index 0: 7 less; index 13: 6 more.
    EXPECT_EQ(DBs::GetAreaCoords("S7"), "70 x 0");
    // The shift is the star's index minus 7 and is added to both coordinates once the fraction is
    // dropped: Sol gives 0 - 7 = -7 twice, S13 gives 130 + 6 = 136 and 0 + 6 = 6.
    EXPECT_EQ(DBs::GetAreaCoords("Sol"), "-7 x -7");
    EXPECT_EQ(DBs::GetAreaCoords("S13"), "136 x 6");
    EXPECT_EQ(DBs::GetAreaCoords("Unknown"), "0 x 0");
}

TEST_F(QueryTest, RandomPicksAreSeeded) {
    EXPECT_EQ(DBs::GetNextSystem("Near", 0), nullptr);
    EXPECT_EQ(DBs::GetNextSystem("Nobody", 50), nullptr);
    // Seeding fixes the sequence and reset rewinds it, so the second loop must repeat the first
    // one's picks name by name.
    Rndm::seed(31);
    Rndm::reset();
    std::vector<std::string> first;
    for (int i = 0; i < 20; ++i) {
        auto s = DBs::GetNextSystem("Near", 15);
        ASSERT_TRUE(s);
        EXPECT_LT(std::fabs(s->x - 10.5), 15);
        first.push_back(s->Name);
    }
    Rndm::reset();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(DBs::GetNextSystem("Near", 15)->Name, first[i]);
    // An empty candidate list takes no draw.
    const uint32_t before = Rndm::pointer();
    EXPECT_EQ(DBs::GetNextStation("Near", "x", 0), nullptr);
    EXPECT_EQ(Rndm::pointer(), before);
}

TEST_F(QueryTest, NextStationRules) {
    // The picks are random, so one draw could satisfy the rules by luck; the repeats give a
    // forbidden station many chances to turn up.
    for (int i = 0; i < 60; ++i) {
        // Mid, Far and Sol lie within 25 ly of Near; the last argument shuts out Near itself.
        auto st = DBs::GetNextStation("Near", "Near One", 25, false);
        ASSERT_TRUE(st);
        EXPECT_NE(st->system, "Near");
        EXPECT_NE(st->Name, "Near One");
        // A radius of 5 reaches no other star, so Near Two is the sole station left once Near One
        // is excluded.
        auto same = DBs::GetNextStation("Near", "Near One", 5);
        ASSERT_TRUE(same);
        EXPECT_EQ(same->Name, "Near Two");  // the same system is allowed, the named station never
    }
    // Police strength: anarchy has no police.
    for (int i = 0; i < 60; ++i) {
        // Mid, Far and Quiet are in reach. Asking for the police count of a High system leaves
        // Quiet out.
        auto st = DBs::GetNextStation("Far", "", 15, true, SystemSafety::High._CopsCount);
        ASSERT_TRUE(st);
        EXPECT_NE(st->system, "Quiet");
    }
    // Sol's stations leave the pool after main-story step 65.
    bool solSeen = false;
    Universe::mainStoryID = 65;
    for (int i = 0; i < 200; ++i) solSeen = solSeen || DBs::GetNextStation("Sol", "", 5)->system == "Sol";
    EXPECT_TRUE(solSeen);
    // Within 5 ly of Sol there are no stations but Sol's own, so removing them empties the pool
    // and the result is null.
    Universe::mainStoryID = 66;
    EXPECT_EQ(DBs::GetNextStation("Sol", "", 5), nullptr);
}

TEST_F(QueryTest, NearestStations) {
    // Never the named system, never Sol, never a star exactly at the point.
    EXPECT_EQ(DBs::GetNearestStation("Mid", 20.5, 0.5)->system, "Near");
    EXPECT_EQ(DBs::GetNearestStation("Near", 11.5, 0.5)->system, "Mid");
    EXPECT_EQ(DBs::GetNearestStation("Nobody", 10.5, 0.5)->system, "Mid");  // Near sits exactly at the point
    // Within 10 ly of Mid's position: Near on the radius (two stations); Mid itself is
    // at the point, Far is the named system, Sol never counts.
    const auto within = DBs::GetNearestStations("Far", 20.5, 0.5, 10);
    ASSERT_EQ(within.size(), 2u);
    EXPECT_EQ(within[0]->Name, "Near One");
    EXPECT_EQ(within[1]->Name, "Near Two");
}

TEST_F(QueryTest, NearestStationOfAnotherSystem) {
    auto near = DBs::GetSystem("Near");
    EXPECT_EQ(DBs::GetNearestStationOnOtherSystem(*near)->system, "Sol");  // no Sol rule here; ties keep the first
    auto edge = DBs::GetSystem("Edge");
    // S13 is closer to Edge, at 170 ly against 250, but has no station, so the search has to reach
    // back to Twin.
    EXPECT_EQ(DBs::GetNearestStationOnOtherSystem(*edge)->system, "Twin");
}

TEST_F(QueryTest, TouristSystems) {
    // The outer distance is passed before the inner one. With 10 and 20 no star can satisfy both
    // bounds.
    EXPECT_EQ(DBs::GetNextTouristSystem("Near", 10, 20, true, nullptr), nullptr);  // inner above outer
    EXPECT_EQ(DBs::GetNextTouristSystem("Nobody", 500, 0, true, nullptr), nullptr);
    // Only "Edge" (a black hole) is remarkable; common types join on request.
    auto edge = DBs::GetNextTouristSystem("Sol", 500, 0, false, nullptr);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->Name, "Edge");
    EXPECT_EQ(DBs::GetNextTouristSystem("Sol", 300, 0, false, nullptr), nullptr);  // exactly on the outer bound
    // With the galaxy map's sector lists the pick must be listed in its sector.
    GalaxyStars map;
    auto listed = DBs::GetNextTouristSystem("Sol", 500, 0, false, &map);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->Name, "Edge");
    Rndm::seed(3);
    Rndm::reset();
    for (int i = 0; i < 20; ++i) {
        auto s = DBs::GetNextTouristSystem("Sol", 200, 5, true, &map);
        // A null pick is accepted, because with the map given a chosen star may fail the sector
        // listing; the outer bound of 200 must still keep Edge out.
        if (s) EXPECT_NE(s->Name, "Edge");
    }
}

TEST_F(QueryTest, TouristPickOfZetaAquilaeIsDropped) {
    loadStars(nlohmann::json::array({starRow("Sol", 0.5, 0.5, 0), starRow("Zeta Aquilae", 50.5, 0.5, 0, "*", "A", "*,A*")}));
    const uint32_t before = Rndm::pointer();
    // The star enters the pool and is rejected after the draw. Filtering it out earlier would also
    // return null but would leave the random pointer in place and shift every later seeded pick.
    EXPECT_EQ(DBs::GetNextTouristSystem("Sol", 100, 0, false, nullptr), nullptr);
    EXPECT_EQ(Rndm::pointer(), before + 1);  // the draw is spent
}

TEST_F(DBsTest, ShippedDatabasesLoadCleanly) {
    // Recording starts before the first load, so a complaint from any of the databases is caught.
    LogRecorder log;
    DBs::LoadDB();
    DBs::LoadPlanetsDB();
    NebulaDB nebulae;
    MapMarkersDB points;
    GalaxyCoords::GenSectors();
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0u);
    // The counts above already fail on a warning or an error; this loop adds the text, so the
    // failure names the offending entry.
    for (const auto& [l, m] : log.lines) {
        if (l >= engine::LogLevel::Warning) ADD_FAILURE() << m;
    }
    EXPECT_GT(DBs::STARS().size(), 100u);
    ASSERT_TRUE(DBs::GetSystem("Sol"));
    EXPECT_EQ(DBs::GetSystem("Sol")->type, PT::StarG_WhiteYellow);
    EXPECT_GT(DBs::STATIONS().size(), 10u);
    for (const auto& st : DBs::STATIONS()) EXPECT_TRUE(st->systemObject) << st->Name;
    EXPECT_GT(DBs::PLANETS.size(), 10u);
    EXPECT_GT(NebulaDB::nebulas_count, 0u);
    EXPECT_GT(MapMarkersDB::markersCount, 0u);
    EXPECT_GT(DBs::ANOMALIES().size(), 0u);
}

TEST_F(DBsTest, PlanetsFileIsReadOncePerTable) {
    DBs::LoadDB();
    // A mod's row stands ahead of the file's and is not among them.
    auto modRow = std::make_shared<RealPlanetDBItem>("Mod World", "Sol", PT::planetEarth, 5, 0, 3, 0,
                                                     std::vector<const GoodsType*>{});
    DBs::PLANETS.push_back(modRow);
    // The returned list holds the file's rows alone, while the table also keeps the mod's row in
    // front, hence the difference of one in size.
    const DBs::Planets first = DBs::LoadPlanetsDB();
    ASSERT_GT(first.size(), 10u);
    ASSERT_EQ(DBs::PLANETS.size(), first.size() + 1);
    EXPECT_EQ(DBs::PLANETS.front(), modRow);
    EXPECT_EQ(DBs::PLANETS[1], first.front());

    // A second reader over the same table (the file is gone from the manager by
    // now) is handed the same rows and nothing is added.
    const DBs::Planets second = DBs::LoadPlanetsDB();
    // The lists hold shared pointers, so equality means the very same row objects and not equal
    // rows parsed again.
    EXPECT_EQ(second, first);
    EXPECT_EQ(DBs::PLANETS.size(), first.size() + 1);

    // An emptied table reads the file again.
    DBs::PLANETS.clear();
    const DBs::Planets again = DBs::LoadPlanetsDB();
    ASSERT_EQ(again.size(), first.size());
    // The first list still owns the old rows, so their memory cannot be reused and a different
    // address proves that new rows were built.
    EXPECT_NE(again.front(), first.front());
    EXPECT_EQ(again.front()->Name, first.front()->Name);
    EXPECT_EQ(DBs::PLANETS.size(), first.size());
}

} // namespace

// The look-ups by name read the index kept with the star table: whatever
// changes the table (loading, a mod's stars, the map naming a nameless star
// when it first draws its sector), each name finds what a pass over the table
// in its order finds: the first star of that name.
TEST_F(DBsTest, LookUpsByNameFindTheFirstStarOfTheNameAfterEveryChange) {
    // The reference answer is a plain pass over the table in order, with no use of the index under
    // test.
    auto scan = [](const std::string& name) -> std::shared_ptr<RealStar> {
        for (const auto& s : DBs::STARS())
            if (s && s->Name == name) return s;
        return nullptr;
    };
    auto agrees = [&](const char* step) {
        // Besides every name now in the table, the empty name and one that no star bears are
        // tried, so misses are compared as well.
        std::vector<std::string> names = {"", "Nobody"};
        for (const auto& s : DBs::STARS()) names.push_back(s->Name);
        for (const std::string& n : names) EXPECT_EQ(DBs::GetSystem(n), scan(n)) << step << ": \"" << n << "\"";
    };
    // These undo the light-year to pixel conversion so that a star can be put at a chosen pixel:
    // 1100.2 gives 75.2 x 43.74 = 3289.248 ly.
    auto px = [](double pixel) { return (pixel - GalaxyCoords::startX) * GalaxyCoords::yearsInPixel; };
    auto py = [](double pixel) { return (GalaxyCoords::startY - pixel) * GalaxyCoords::yearsInPixel; };
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(starRow("Twin", 5, 5, 0));
    rows.push_back(starRow("", px(1100.2), py(1500.2), 0));
    rows.push_back(starRow("Twin", 9, 9, 0));
    // Shares pixel 1100,1500 with the star at place 1, so drawing that sector names both. The next
    // row lies at 1200,1500 and stays nameless.
    rows.push_back(starRow("", px(1100.6), py(1500.6), 0));
    rows.push_back(starRow("", px(1200.5), py(1500.5), 0));
    loadStars(rows);
    agrees("loaded");
    EXPECT_EQ(DBs::GetSystem("Twin")->x, 5);
    EXPECT_EQ(DBs::GetAreaCoords("Twin"), "-2 x -2");  // shifted by its place in the table, 0
    // The empty name is indexed like any other, so it finds the first nameless star.
    EXPECT_EQ(DBs::GetSystem(""), DBs::STARS()[1]);

    // The map names the nameless stars of the sector it draws, and finds them by their new names.
    GalaxyCoords::GenSectorsFrom(nullptr);
    GalaxyStars galaxy;
    const auto drawn = galaxy.GetStars(1100, 1500);
    // Only a lower bound is checked, as the sector may hold more stars than the two from the
    // table; those two come first, in table order.
    ASSERT_GE(drawn.size(), 2u);
    agrees("drawn");
    EXPECT_EQ(DBs::GetSystem(drawn[0].Name), DBs::STARS()[1]);
    EXPECT_EQ(DBs::GetSystem(drawn[1].Name), DBs::STARS()[3]);
    EXPECT_EQ(DBs::GetSystem(""), DBs::STARS()[4]);  // the one left nameless

    // A mod's stars come after: an old name still finds the first star.
    DBs::AddStars({parseOne(starRow("Twin", 20, 20, 0)), parseOne(starRow("Modded", 30, 30, 0))});
    agrees("a mod's stars");
    EXPECT_EQ(DBs::GetSystem("Modded")->x, 30);

    // A first star renamed hands its old name to the next one that bears it.
    DBs::NameStar(*DBs::STARS()[0], "Renamed");
    agrees("renamed");
    EXPECT_EQ(DBs::GetSystem("Twin")->x, 9);
    EXPECT_EQ(DBs::GetAreaCoords("Twin"), "4 x 4");  // place 2
    // Taking the name back makes this star the first "Twin" again: the place in the table decides,
    // not who was named last.
    DBs::NameStar(*DBs::STARS()[0], "Twin");
    agrees("named back");
    EXPECT_EQ(DBs::GetSystem("Twin")->x, 5);
}
