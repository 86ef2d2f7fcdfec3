// Star types, weighted choices, star pairs, zones, marker looks and bar rumours.
#include "GalaxyTestSupport.h"

#include <functional>

#include "data/PlanetType.h"
#include "system/chances/BarRumor.h"
#include "system/chances/PixelTable.h"
#include "system/chances/RGBZone.h"
#include "system/chances/StarGroup.h"
#include "system/chances/StarGroups.h"
#include "system/chances/StarPairs.h"
#include "system/chances/externalRMR.h"
#include "data/MapMarkerType.h"

namespace {

using PT = PlanetType;
class ChancesTest : public GalaxyTest {};

// In a two-character code the second character is the subclass; in a three-character code the
// third is the sub type and the subclass stays empty. "G5g" thus gives "" and "g", while "M4"
// gives "4" and "". H needs its second letter to name a type, so "H" alone gives null.
TEST_F(ChancesTest, SpectralCodesNameStarTypes) {
    struct Case {
        const char* code;
        const PlanetType* type;
        const char* subclass;
        const char* subType;
    };
    const Case cases[] = {
        {"M4", PT::StarM_RedDwarf, "4", ""},
        {"G5g", PT::StarG_YellowGiant, "", "g"},
        {"DAV", PT::StarD_WhiteDwarfDAV, "", "V"},
        {"WN", PT::StarWolfRayetWN, "N", ""},
        {"HA", PT::StarHerbigA, "A", ""},
        {"HB", PT::StarHerbigB, "B", ""},
        {"H", nullptr, "", ""},
        {"HC", nullptr, "C", ""},
        {"Qk", PT::StarN_Quark, "k", ""},
        {"Qx", nullptr, "x", ""},
        {"Pr", PT::StarPreon, "r", ""},
        {"T2t", PT::StarT_TauriK, "", "t"},
        {"N0x", PT::StarN_XRay, "", "x"},
        {"K5Q", nullptr, "", "Q"},
        {"K123", PT::StarK_YellowOrange, "", ""},  // four characters: the first letter decides
        {"X", PT::BlackHole, "", ""},
        {"C", PT::StarCarbonS, "", ""},
        {"C0n", PT::StarCarbonCN, "", "n"},
        {"", nullptr, "", ""},
    };
    for (const Case& c : cases) {
        std::string sub, type;
        EXPECT_EQ(StarConfig::typeOfCode(c.code, &sub, &type), c.type) << c.code;
        // The two strings are compared only for codes that name a type, so the strings in the null
        // rows are not checked.
        if (c.type) {
            EXPECT_EQ(sub, c.subclass) << c.code;
            EXPECT_EQ(type, c.subType) << c.code;
        }
    }
}

TEST_F(ChancesTest, TableLoadingSkipsUnknownCodesWithAWarning) {
    LogRecorder log;
    nlohmann::json root = {{"starTypes", nlohmann::json::array({
        {{"type", "M4"}, {"magnitude", 12}, {"luminosity", 0.002}, {"temp", 3100}},
        {{"type", "Zz"}, {"magnitude", 1}, {"luminosity", 1}, {"temp", 1}},
        {{"type", ""}},
        7,
        {{"type", "G2"}, {"magnitude", 4.8}, {"luminosity", 1}, {"temp", 5800}},
    })}};
    StarConfig::initFrom(root, "StarTypes");
    // A refused row keeps its place as a null entry, so an index in typeDB matches the entry
    // number in the log. Code that walks the table has to test each entry for null first.
    ASSERT_EQ(StarConfig::typeDB.size(), 5u);
    EXPECT_TRUE(StarConfig::typeDB[0]);
    EXPECT_FALSE(StarConfig::typeDB[1]);
    EXPECT_FALSE(StarConfig::typeDB[2]);
    EXPECT_FALSE(StarConfig::typeDB[3]);
    EXPECT_EQ(StarConfig::typeDB[4]->temperature, 5800);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "StarTypes: entry 1"));
    // An unknown code is a warning, but a row that is no object, the 7 here, is an error.
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "StarTypes: entry 3"));

    // One record of a type: still one draw. getStar finds by subclass without a draw.
    Rndm::seed(5);
    Rndm::reset();
    EXPECT_EQ(StarConfig::getRandomStar(PT::StarM_RedDwarf)->temperature, 3100);
    // The pointer counts the draws since the reset. Fixing one draw even for a single candidate
    // keeps the rest of a seeded sequence independent of how many records a type has.
    EXPECT_EQ(Rndm::pointer(), 1u);
    EXPECT_EQ(StarConfig::getStar(PT::StarG_WhiteYellow, "2")->temperature, 5800);
    EXPECT_EQ(Rndm::pointer(), 1u);
}

TEST_F(ChancesTest, TypeWithoutRecordsNeverPicksFromAnEmptyList) {
    LogRecorder log;
    nlohmann::json root = {{"starTypes", nlohmann::json::array({{{"type", "G2"}, {"luminosity", 1}, {"temp", 5800}}})}};
    StarConfig::initFrom(root, "StarTypes");
    Rndm::seed(9);
    Rndm::reset();
    auto r = StarConfig::getRandomStar(PT::BlackHole);
    ASSERT_TRUE(r);
    // A type without records still gets a usable record that carries the type asked for and a
    // luminosity above zero.
    EXPECT_EQ(r->starType, PT::BlackHole);
    EXPECT_GT(r->luminosity, 0);
    EXPECT_EQ(Rndm::pointer(), 1u);  // the draw is still taken
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "no record"));

    // The lack is said once with the table, however often the type is picked, and
    // again when the table is read again.
    auto saidOfBlackHole = [&] {
        size_t n = 0;
        for (const auto& [level, line] : log.lines)
            n += level == engine::LogLevel::Warning && line.find("no record for star type BlackHole") != std::string::npos;
        return n;
    };
    EXPECT_EQ(saidOfBlackHole(), 1u);
    auto again = StarConfig::getRandomStar(PT::BlackHole);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->temperature, r->temperature);
    EXPECT_EQ(saidOfBlackHole(), 1u);
    StarConfig::reset();
    StarConfig::initFrom(root, "StarTypes");
    // No star has been picked since the reset, so this second warning comes from reading the
    // table, not from getRandomStar.
    EXPECT_EQ(saidOfBlackHole(), 2u);
}

TEST_F(ChancesTest, ShippedTableCoversEveryStarType) {
    StarConfig::init();
    // The loop variable must be a reference: records point at the entries of the Enum, and the
    // address of a copy would match none of them.
    for (const PlanetType& t : PlanetType::Enum) {
        if (!t.isStar()) continue;
        bool found = false;
        for (const auto& r : StarConfig::typeDB) found = found || (r && r->starType == &t);
        EXPECT_TRUE(found) << t._typeName;
    }
}

// The chance of a type is its weight over the sum, here 3 / (1 + 3) = 0.75. Over 4000 draws the
// standard deviation is about 0.007, so the margin of 0.05 is wide, and the pointer check shows
// that a choice costs exactly one draw.
TEST_F(ChancesTest, WeightedChoice) {
    StarGroup g(1);
    g.Add(PT::StarM_RedDwarf, 1);
    g.Add(PT::StarK_YellowOrange, 3);
    Rndm::seed(3);
    Rndm::reset();
    int counts[2] = {0, 0};
    for (int i = 0; i < 4000; ++i) counts[g.GetType() == PT::StarM_RedDwarf ? 0 : 1]++;
    EXPECT_EQ(Rndm::pointer(), 4000u);
    EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.05);
}

TEST_F(ChancesTest, ZonePictureRatesTypes) {
    StarGroups groups;
    // The two tables are the extremes: dark has all three colour bytes at 0, bright has them at
    // 255. A type must come out of both, so ratings of zero must not leave the choice empty.
    PixelTable dark(4, 4, 0xFF000000u);
    PixelTable bright(4, 4, 0xFFFFFFFFu);
    Rndm::seed(11);
    Rndm::reset();
    groups.zones = &bright;
    for (int i = 0; i < 200; ++i) ASSERT_NE(groups.GetByZone(1, 1), nullptr);
    groups.zones = &dark;
    for (int i = 0; i < 200; ++i) ASSERT_NE(groups.GetByZone(1, 1), nullptr);
    // Off the picture every channel reads 0: still a type.
    EXPECT_NE(groups.GetByZone(-5, 99), nullptr);
    EXPECT_EQ(RGBZone::NoZone.Name(), "All");
    // Each zone reads one byte of the pixel, shifted down to 0..255: Center bits 16 to 23,
    // OuterArmSide bits 8 to 15, AnomalyZones bits 0 to 7.
    EXPECT_EQ(RGBZone::Center.channelOf(0x00AB0000u), 0xABu);
    EXPECT_EQ(RGBZone::OuterArmSide.channelOf(0x0000CD00u), 0xCDu);
    EXPECT_EQ(RGBZone::AnomalyZones.channelOf(0x000000EFu), 0xEFu);
}

TEST_F(ChancesTest, StarPairsStayWithinThreeStars) {
    StarConfig::init();
    Rndm::seed(21);
    Rndm::reset();
    for (int i = 0; i < 300; ++i) {
        auto main = StarConfig::getRandomStar(PT::StarG_WhiteYellow);
        StarPairs p(main, true);
        ASSERT_GE(p.stars.size(), 1u);
        ASSERT_LE(p.stars.size(), 3u);
        // The main star is always first and is the same object that was passed in; the limit of
        // three includes it.
        EXPECT_EQ(p.stars[0], main);
        StarPairs alone(main, false);
        EXPECT_LE(alone.stars.size(), 3u);
    }
    // A brown dwarf of type T sits at the table's end: at most one companion, of its own type.
    for (int i = 0; i < 300; ++i) {
        StarPairs p(StarConfig::getRandomStar(PT::StarT_BrownDwarf), true);
        ASSERT_LE(p.stars.size(), 2u);
        // The second star exists only when a companion was drawn, so the size is tested before the
        // index is used.
        if (p.stars.size() == 2) EXPECT_EQ(p.stars[1]->starType, PT::StarT_BrownDwarf);
    }
    EXPECT_EQ(StarPairs::starBinarySystemList.size(), 48u);
}

TEST_F(ChancesTest, MarkerLooks) {
    EXPECT_EQ(MapMarkerType::blackHole.Name(), "starBH");
    EXPECT_DOUBLE_EQ(MapMarkerType::starRed.scale, 0.6);
    EXPECT_DOUBLE_EQ(MapMarkerType::starRed.alpha, 0.8);
    EXPECT_EQ(MapMarkerType::of(PT::StarM_RedDwarf), &MapMarkerType::starRed);
    EXPECT_EQ(MapMarkerType::of(PT::planetEarth), nullptr);
    for (const PlanetType& t : PlanetType::Enum) {
        // of() gives null for a planet but must give a marker for every star type, so a star type
        // added to PlanetType::Enum needs a marker as well as a record in the shipped star table.
        if (t.isStar()) EXPECT_NE(MapMarkerType::of(&t), nullptr) << t._typeName;
    }
}

TEST_F(ChancesTest, BuiltInRumours) {
    std::vector<BarRumor> list;
    externalRMR::LoadExternalRMR(&list, "ru");
    ASSERT_EQ(list.size(), 7u);
    for (const BarRumor& r : list) EXPECT_EQ(r.Lang, "ru");
    EXPECT_TRUE(list[0].isGlobal);
    EXPECT_EQ(list[1].StationName, "Abyss Station");
    EXPECT_FALSE(list[1].isGlobal);
    EXPECT_EQ(list[6].StationName, "Kowald Station");

    std::vector<BarRumor> en;
    externalRMR::LoadExternalRMR(&en, "de");
    ASSERT_EQ(en.size(), 7u);
    // Lang holds the code that was asked for, here "de", and the text is not the Russian one.
    EXPECT_EQ(en[0].Lang, "de");
    EXPECT_NE(en[0].text, list[0].text);
    EXPECT_NE(en[0].text.find("Fearaksis"), std::string::npos);
    externalRMR::LoadExternalRMR(nullptr, "en");  // nothing to add to, nothing fails
    // Every station a rumour names is a station of the database.
    DBs::LoadDB();
    for (const BarRumor& r : en) {
        if (!r.isGlobal) EXPECT_TRUE(DBs::GetStation(r.StationName)) << r.StationName;
    }
}

} // namespace

TEST(PixelTableTest, ReadsBackEveryValueAndStoresOnlyTheBytesThatVary) {
    // Each tile keeps a byte once where it is the same over the tile, a byte a
    // pixel where it varies: the size follows how many bytes vary, and where.
    // Set pixel by pixel or made row by row, the table reads the same.
    constexpr int W = 100, H = 60;
    // Rounds up to whole tiles of 32 by 32 pixels: 100 by 60 needs 4 * 2 = 8. A byte that varies
    // over a tile costs 32 * 32 = 1024 bytes there.
    const size_t tiles = static_cast<size_t>((W + 31) / 32) * ((H + 31) / 32);
    struct Case {
        const char* what;
        std::function<uint32_t(int, int)> value;
        size_t mostBytes;  // beyond the tiles' own bookkeeping
    };
    // The limits follow from the bytes that vary. In "5000 values" the largest sum is 99 * 7 + 59
    // * 13 = 1460, so the low two bytes change and no more. "every byte" wraps in unsigned
    // arithmetic, which is well defined. The patch lies within one tile, columns 32 to 63 of the
    // top row, and changes one byte there.
    const Case cases[] = {
        {"three values", [](int x, int y) { return 0xFF000000u + static_cast<uint32_t>((x * 7 + y * 13) % 3); },
         tiles * 1024},
        {"5000 values", [](int x, int y) { return 0xFF000000u + static_cast<uint32_t>((x * 7 + y * 13) % 5000); },
         tiles * 2 * 1024},
        {"every byte", [](int x, int y) { return static_cast<uint32_t>(x * 0x01030507u + y * 0x0B0D1113u); },
         tiles * 4 * 1024},
        {"one patch", [](int x, int y) { return x >= 40 && x < 50 && y >= 5 && y < 9 ? 0xFF00FF00u : 0xFF000000u; },
         2 * 1024},
        {"one value", [](int, int) { return 0xFF123456u; }, 0},
    };
    for (const Case& c : cases) {
        PixelTable bySet(W, H, 0xFF000000u);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) bySet.set(x, y, c.value(x, y));
        int nextRow = 0;
        PixelTable byRows = PixelTable::fromRows(W, H, [&](int32_t y, uint32_t* out) {
            EXPECT_EQ(y, nextRow++) << c.what;  // top down, each row once
            for (int x = 0; x < W; ++x) out[x] = c.value(x, y);
        });
        EXPECT_EQ(nextRow, H) << c.what;
        for (const PixelTable* t : {&bySet, &byRows}) {
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) ASSERT_EQ(t->at(x, y), c.value(x, y)) << c.what << " at " << x << "," << y;
            // Column 100 still falls inside the last tile, since four tiles reach to 128, but it
            // is outside the table and must read 0.
            EXPECT_EQ(t->at(W, 0), 0u) << c.what;
            EXPECT_EQ(t->at(-1, 5), 0u) << c.what;
        }
        // Made row by row, each tile keeps a byte a pixel only where that byte varies in it.
        EXPECT_LE(byRows.bytes(), c.mostBytes + tiles * 32) << c.what;
        // Equality goes by the pixels, however each table came to be filled.
        EXPECT_TRUE(bySet == byRows) << c.what;
        // A copy reads the same; a write changes one pixel of the copy alone.
        PixelTable copy = byRows;
        EXPECT_TRUE(copy == byRows) << c.what;
        // In the "one value" case this write lands in a tile that stored each byte once, so the
        // tile has to spread out while the neighbour at (4, 4) keeps its value and the source
        // table stays as it was.
        copy.set(3, 4, 0x00ABCDEFu);
        EXPECT_EQ(copy.at(3, 4), 0x00ABCDEFu) << c.what;
        EXPECT_EQ(copy.at(4, 4), c.value(4, 4)) << c.what;
        EXPECT_EQ(byRows.at(3, 4), c.value(3, 4)) << c.what;
        EXPECT_FALSE(copy == byRows) << c.what;
    }
    // A table smaller than one tile, read at its last pixel without any write, shows that the fill
    // value reaches the corner.
    PixelTable filled(2, 2, 0xFF123456u);
    EXPECT_EQ(filled.at(1, 1), 0xFF123456u);
}
