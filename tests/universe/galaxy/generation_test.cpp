// Stars of a sector: the density picture, the real-star filter and the seeded grid.
#include "GalaxyTestSupport.h"

#include <cmath>
#include <set>

#include "assets/galaxyMap.h"
#include "assets/galaxyMap2.h"
#include "engine/io/Folders.h"
#include "engine/textures/Bitmap.h"
#include "data/PlanetType.h"
#include "data/SystemSafety.h"
#include "data/RealStar.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"

namespace {

class GenerationTest : public GalaxyTest {
protected:
    void SetUp() override {
        GalaxyTest::SetUp();
        GalaxyCoords::GenSectorsFrom(nullptr);
        stars = std::make_unique<GalaxyStars>();
    }
    void TearDown() override {
        stars.reset();
        GalaxyTest::TearDown();
    }
    // A small synthetic density table: one value at one sector, 0 elsewhere.
    static void density(int x, int y, uint32_t v, int size = 16) {
        if (GalaxyStars::densityMap.width != size) GalaxyStars::densityMap = PixelTable(size, size);
        GalaxyStars::densityMap.set(x, y, v);
    }
    static double lyX(double px) { return GalaxyCoords::pixelToYearX(px); }
    static double lyY(double py) { return GalaxyCoords::pixelToYearY(py); }

    std::unique_ptr<GalaxyStars> stars;
};

TEST_F(GenerationTest, DistributionMapFromASyntheticPicture) {
    engine::Bitmap bw(16, 16, 0xFF000000u), rgb(16, 16, 0xFF102030u), color(16, 16, 0xFF000000u);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const uint32_t v = static_cast<uint32_t>(x * 16 + y) & 0xFFu;
            bw.setPixel32(x, y, 0xFF000000u | (v << 16) | (v << 8) | v);
            color.setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(y * 16 + x));
        }
    }
    stars->makeDistributionMap(bw, rgb, color);
    EXPECT_EQ(Rndm::pointer(), 256u);  // one draw per pixel
    ASSERT_EQ(GalaxyStars::densityMap.width, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const uint32_t v = static_cast<uint32_t>(x * 16 + y);
            const uint32_t got = GalaxyStars::densityMap.at(x, y);
            if (v < 4) {
                EXPECT_EQ(got, v);
            } else {
                const std::set<uint32_t> allowed{v, static_cast<uint32_t>(v / 3.0), static_cast<uint32_t>(v * 0.5),
                                                 static_cast<uint32_t>(v / 1.5)};
                EXPECT_TRUE(allowed.count(got)) << x << "," << y << ": " << got;
            }
        }
    }
    EXPECT_EQ(GalaxyStars::starClassMap.at(3, 3), 0xFF102030u);
    // The colour picture shrinks 8 : 1 and keeps each block's last pixel.
    ASSERT_EQ(GalaxyStars::bgBrightnessMap.width, 2);
    EXPECT_EQ(GalaxyStars::bgBrightnessMap.at(0, 0), 0xFF000000u | (7 * 16 + 7));
    EXPECT_EQ(GalaxyStars::bgBrightnessMap.at(1, 1), 0xFF000000u | (15 * 16 + 15));
    // Reads outside the picture stay in bounds and give 0.
    EXPECT_EQ(GalaxyStars::densityAt(-1, 3), 0);
    EXPECT_EQ(GalaxyStars::densityAt(16, 3), 0);

    // The same picture gives the same tables.
    const PixelTable first = GalaxyStars::densityMap;
    stars->makeDistributionMap(bw, rgb, color);
    EXPECT_TRUE(GalaxyStars::densityMap == first);
    EXPECT_EQ(GalaxyStars::GetPixelBrightness(0xFF010203u), 6u);
    EXPECT_EQ(GalaxyStars::GetPixelBrightness(0x00FFFFFFu), 765u);
}

TEST_F(GenerationTest, EmptySectorMakesNoDraw) {
    density(5, 5, 0);
    EXPECT_TRUE(stars->GetStars(5, 5).empty());
    EXPECT_EQ(Rndm::seed(), static_cast<uint32_t>(GalaxyCoords::GetSectorId(5, 5)));
    EXPECT_EQ(Rndm::pointer(), 0u);
}

TEST_F(GenerationTest, GridOfASectorIsSeededBySectorAlone) {
    density(2, 3, 12);  // 12 / 1.5 = 8 -> a 2 x 2 grid
    const auto list = stars->GetStars(2, 3);
    ASSERT_FALSE(list.empty());
    EXPECT_LE(list.size(), 4u);
    const std::string prefix = GalaxyCoords::GetSecName(2, 3).zone + " " + GalaxyCoords::GetSecName(2, 3).sector;
    int lastId = -1;
    for (const MarkerInfo& m : list) {
        EXPECT_FALSE(m.realStar);
        EXPECT_GE(m.x_pixel, 2.0);
        EXPECT_LT(m.x_pixel, 3.0 + 0.5 * 0.27 + 1e-9);
        EXPECT_GE(m.y_pixel, 3.0);
        EXPECT_LT(m.y_pixel, 4.0);
        EXPECT_GT(m.starId, lastId);
        EXPECT_LT(m.starId, 4);
        lastId = m.starId;
        EXPECT_EQ(m.Name, prefix + std::to_string(m.starId));
        EXPECT_EQ(m.security, &SystemSafety::Anarchy);
        EXPECT_EQ(m.density, 8);
        EXPECT_EQ(m.secId, GalaxyCoords::GetSectorId(2, 3));
        ASSERT_NE(m.star, nullptr);
        EXPECT_TRUE(m.star->isStar());
        EXPECT_EQ(m.xSec, 2);
        EXPECT_EQ(m.ySec, 3);
    }
    // Other work on the shared generator in between changes nothing.
    Rndm::seed(77);
    Rndm::Float(0, 1);
    const auto again = stars->GetStars(2, 3);
    ASSERT_EQ(again.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(again[i].x_pixel, list[i].x_pixel);
        EXPECT_EQ(again[i].y_pixel, list[i].y_pixel);
        EXPECT_EQ(again[i].star, list[i].star);
        EXPECT_EQ(again[i].Name, list[i].Name);
        EXPECT_EQ(again[i].starId, list[i].starId);
    }
}

TEST_F(GenerationTest, DensityRulesAndGridSize) {
    struct Case {
        uint32_t density;
        size_t maxStars;
    };
    // count = int(d / 1.5) for d >= 2; cells = floor(sqrt(count))^2, at most 100.
    const Case cases[] = {{1, 1}, {2, 1}, {3, 1}, {12, 4}, {255, 100}};
    for (const Case& c : cases) {
        density(4, 4, c.density);
        const auto list = stars->GetStars(4, 4);
        EXPECT_GE(list.size(), 1u) << c.density;
        EXPECT_LE(list.size(), c.maxStars) << c.density;
    }
}

TEST_F(GenerationTest, SolAndItsNeighboursHoldOneCellEach) {
    // Outside the small table the density reads 0, yet Sol's block gets one cell.
    density(0, 0, 0);
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            EXPECT_EQ(stars->GetStars(1025 + dx, 1591 + dy).size(), 1u) << dx << "," << dy;
        }
    }
    EXPECT_TRUE(stars->GetStars(1027, 1591).empty());
}

TEST_F(GenerationTest, RealStarsComeFirstAndNamelessOnesAreNamed) {
    density(0, 0, 0);
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(starRow("", lyX(1100.30), lyY(1500.40), 0));
    rows.push_back(starRow("", lyX(1100.70), lyY(1500.80), 0));
    rows.push_back(starRow("Shadow", lyX(1100.301), lyY(1500.401), 0));  // same 1/100 cell as the first
    rows.push_back(starRow("Elsewhere", lyX(1200.5), lyY(1500.5), 0));
    loadStars(rows);
    const SectorName names = GalaxyCoords::GetSecName(1100, 1500);
    const std::string prefix = names.zone + " " + names.sector;
    const auto list = stars->GetStars(1100, 1500);
    ASSERT_GE(list.size(), 2u);
    EXPECT_TRUE(list[0].realStar);
    EXPECT_TRUE(list[1].realStar);
    EXPECT_EQ(list[0].Name, prefix + "1");
    EXPECT_EQ(list[1].Name, prefix + "2");
    EXPECT_EQ(list[0].starId, 0);
    EXPECT_EQ(list[1].starId, 1);
    EXPECT_EQ(list[0].security, &SystemSafety::High);
    // The database record keeps its new name.
    EXPECT_EQ(DBs::STARS()[0]->Name, prefix + "1");
    for (const MarkerInfo& m : list) EXPECT_NE(m.Name, "Shadow");
    // Real stars give one cell even at density 0; a generated star there is numbered from 2.
    for (size_t i = 2; i < list.size(); ++i) {
        EXPECT_FALSE(list[i].realStar);
        EXPECT_EQ(list[i].starId, 2);
    }
}

TEST_F(GenerationTest, ARealStarsMarkerKnowsTheFleetsShipsStoredAtItsStations) {
    density(6, 7, 0);
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(starRow("Beacon", lyX(6.5), lyY(7.5), 0));
    loadStars(rows);
    loadStations({stationRow("Beacon Port", "Beacon"), stationRow("Far Port", "Far Star")});
    const auto beacon = [this] {
        for (const MarkerInfo& m : stars->GetStars(6, 7))
            if (m.Name == "Beacon") return m;
        return MarkerInfo();
    };
    ASSERT_TRUE(beacon().realStar);
    EXPECT_TRUE(beacon().hasStations);
    EXPECT_FALSE(beacon().hasShips);  // no game in play
    Save::current = std::make_shared<Save>();
    auto stored = std::make_shared<ShipData>();
    stored->Station = "Far Port";
    Save::current->_ships = {nullptr, stored};
    EXPECT_FALSE(beacon().hasShips);
    stored->Station = "Beacon Port";
    EXPECT_TRUE(beacon().hasShips);
    Save::current.reset();
}

TEST_F(GenerationTest, NearSolOnlyStarsCloseToThePlaneShow) {
    density(0, 0, 0);
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(starRow("High Above", lyX(1027.2), lyY(1592.3), 50));
    rows.push_back(starRow("In Plane", lyX(1027.6), lyY(1592.6), 3));
    loadStars(rows);
    const auto& reals = stars->GetRealStars(1027, 1592);
    ASSERT_EQ(reals.size(), 1u);
    EXPECT_EQ(reals[0]->Name, "In Plane");
}

TEST_F(GenerationTest, StarsAreFoundAgainByTheirGlobalId) {
    density(6, 7, 100);
    nlohmann::json rows = nlohmann::json::array();
    rows.push_back(starRow("Beacon", lyX(6.5), lyY(7.5), 0));
    loadStars(rows);
    const auto list = stars->GetStars(6, 7);
    ASSERT_GT(list.size(), 2u);
    for (const MarkerInfo& m : list) {
        const uint32_t id = GalaxyCoords::GetStarGlobalId(m.xSec, m.ySec, static_cast<uint32_t>(m.starId));
        MarkerInfo found;
        ASSERT_TRUE(stars->FindStarById(id, found));
        // A real and a generated star may share index 0: the id means the first, the real one.
        if (m.starId == 0) {
            EXPECT_EQ(found.Name, "Beacon");
        } else {
            EXPECT_EQ(found.Name, m.Name);
            EXPECT_EQ(found.x_pixel, m.x_pixel);
        }
    }
    MarkerInfo none;
    EXPECT_FALSE(stars->FindStarById(GalaxyCoords::GetStarGlobalId(9, 9, 200), none));
}

TEST_F(GenerationTest, SectorsAtAndPastTheEdgeStayInBounds) {
    density(0, 0, 50);
    for (auto [x, y] : {std::pair{2047, 2047}, {0, 0}, {-3, 5}, {5000, -7}}) {
        const auto list = stars->GetStars(x, y);
        for (const MarkerInfo& m : list) EXPECT_NE(m.star, nullptr);
    }
}

TEST_F(GenerationTest, ShippedPicturesGiveAFullMap) {
    stars->makeDistributionMap();
    ASSERT_EQ(GalaxyStars::densityMap.width, 2048);
    ASSERT_EQ(GalaxyStars::starClassMap.height, 2048);
    ASSERT_EQ(GalaxyStars::bgBrightnessMap.width, 256);
    size_t around = 0;
    for (int dx = -10; dx <= 10; ++dx) around += stars->GetStars(1025 + dx, 1560).size();
    EXPECT_GT(around, 0u);
}

TEST_F(GenerationTest, TablesPreparedAheadAreTheTablesMadeInPlace) {
    stars->makeDistributionMap();
    const PixelTable density = GalaxyStars::densityMap, zones = GalaxyStars::starClassMap,
                     background = GalaxyStars::bgBrightnessMap;
    // One draw a pixel of the density picture, from seed 0.
    EXPECT_EQ(Rndm::seed(), 0u);
    EXPECT_EQ(Rndm::pointer(), (2048u * 2048u) % Rndm::TABLE_SIZE);
    const double nextDraw = Rndm::random();

    GalaxyStars::resetTables();
    EXPECT_FALSE(GalaxyStars::tablesReady());
    GalaxyStars::prepareTables();
    GalaxyStars::prepareTables();  // once: the second call finds it under way
    // The shared generator is the game's own meanwhile: the preparation draws from one of its own.
    Rndm::seed(77);
    Rndm::reset();
    const double first = Rndm::random();
    Rndm mine(77);
    EXPECT_EQ(first, mine.next());

    stars->makeDistributionMap();  // waits for the preparation and takes its tables
    EXPECT_TRUE(GalaxyStars::tablesReady());
    EXPECT_EQ(GalaxyStars::tablesProgress(), 1.0);
    EXPECT_TRUE(GalaxyStars::densityMap == density);
    EXPECT_TRUE(GalaxyStars::starClassMap == zones);
    EXPECT_TRUE(GalaxyStars::bgBrightnessMap == background);
    EXPECT_EQ(Rndm::seed(), 0u);
    EXPECT_EQ(Rndm::pointer(), (2048u * 2048u) % Rndm::TABLE_SIZE);
    EXPECT_EQ(Rndm::random(), nextDraw);
    // Read a row at a time, the shipped pictures give the tables their whole pictures give.
    auto whole = [](const engine::AssetCatalogue& c, const std::string& name) {
        for (const auto& item : c.items)
            if (item.name == name) return engine::Bitmap::loadPng(engine::Folders::join(engine::Folders::applicationFolder(), item.path));
        return engine::Bitmap();
    };
    GalaxyStars wholePictures;
    wholePictures.makeDistributionMap(whole(galaxyMap::catalogue(), "galaxyMapBW_2048"),
                                      whole(galaxyMap::catalogue(), "galaxyMapRGB_2048"),
                                      whole(galaxyMap2::catalogue(), "galaxyMapColor"));
    EXPECT_TRUE(GalaxyStars::densityMap == density);
    EXPECT_TRUE(GalaxyStars::starClassMap == zones);
    EXPECT_TRUE(GalaxyStars::bgBrightnessMap == background);
    EXPECT_EQ(Rndm::pointer(), (2048u * 2048u) % Rndm::TABLE_SIZE);
    // The tables of a run are made once: a later preparation does nothing.
    GalaxyStars::prepareTables();
    EXPECT_EQ(GalaxyStars::tablesProgress(), 1.0);
    // Far smaller than a 32-bit value a pixel: the zones' red, blue and alpha, and the
    // density outside the galaxy, are the same over most tiles.
    EXPECT_LT(GalaxyStars::starClassMap.bytes() + GalaxyStars::densityMap.bytes(), 12u << 20);
}

} // namespace
