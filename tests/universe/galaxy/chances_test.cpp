// Star types, weighted choices, star pairs, zones, marker looks and bar rumours.
#include "GalaxyTestSupport.h"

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
    ASSERT_EQ(StarConfig::typeDB.size(), 5u);
    EXPECT_TRUE(StarConfig::typeDB[0]);
    EXPECT_FALSE(StarConfig::typeDB[1]);
    EXPECT_FALSE(StarConfig::typeDB[2]);
    EXPECT_FALSE(StarConfig::typeDB[3]);
    EXPECT_EQ(StarConfig::typeDB[4]->temperature, 5800);
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "StarTypes: entry 1"));
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "StarTypes: entry 3"));

    // One record of a type: still one draw. getStar finds by subclass without a draw.
    Rndm::seed(5);
    Rndm::reset();
    EXPECT_EQ(StarConfig::getRandomStar(PT::StarM_RedDwarf)->temperature, 3100);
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
    EXPECT_EQ(r->starType, PT::BlackHole);
    EXPECT_GT(r->luminosity, 0);
    EXPECT_EQ(Rndm::pointer(), 1u);  // the draw is still taken
    EXPECT_TRUE(log.has(engine::LogLevel::Warning, "no record"));
}

TEST_F(ChancesTest, ShippedTableCoversEveryStarType) {
    StarConfig::init();
    for (const PlanetType& t : PlanetType::Enum) {
        if (!t.isStar()) continue;
        bool found = false;
        for (const auto& r : StarConfig::typeDB) found = found || (r && r->starType == &t);
        EXPECT_TRUE(found) << t._typeName;
    }
}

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
        EXPECT_EQ(p.stars[0], main);
        StarPairs alone(main, false);
        EXPECT_LE(alone.stars.size(), 3u);
    }
    // A brown dwarf of type T sits at the table's end: at most one companion, of its own type.
    for (int i = 0; i < 300; ++i) {
        StarPairs p(StarConfig::getRandomStar(PT::StarT_BrownDwarf), true);
        ASSERT_LE(p.stars.size(), 2u);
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

TEST(PixelTableTest, ReadsBackEveryValueWhetherNarrowOrWide) {
    // A few distinct values stay one byte a pixel; the 257th distinct value widens the table.
    struct Case {
        uint32_t distinct;
        bool wide;
    };
    for (const Case& c : {Case{3, false}, Case{256, false}, Case{257, true}, Case{5000, true}}) {
        PixelTable t(100, 60, 0xFF000000u);
        auto value = [&](int x, int y) { return 0xFF000000u + static_cast<uint32_t>((x * 7 + y * 13) % c.distinct); };
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) t.set(x, y, value(x, y));
        EXPECT_EQ(!t.wide.empty(), c.wide) << c.distinct;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 100; ++x) ASSERT_EQ(t.at(x, y), value(x, y)) << c.distinct << " at " << x << "," << y;
        EXPECT_EQ(t.at(100, 0), 0u);
        EXPECT_EQ(t.at(-1, 5), 0u);
        if (!c.wide) {
            EXPECT_LT(t.bytes(), 100u * 60u + 256u * 4u + 1u);
        }
    }
    PixelTable filled(2, 2, 0xFF123456u);
    EXPECT_EQ(filled.at(1, 1), 0xFF123456u);
}
