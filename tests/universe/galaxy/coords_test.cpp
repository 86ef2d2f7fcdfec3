// Galaxy coordinates, named zones, sector ids and star global ids.
#include "GalaxyTestSupport.h"

#include <cctype>
#include <cmath>

#include "system/chances/SystemInfo.h"
#include "universe/Galaxy/SectorLabel.h"

namespace {

class CoordsTest : public GalaxyTest {};

TEST_F(CoordsTest, StarGlobalIdsRoundTrip) {
    struct Case {
        uint32_t secX, secY, index;
        uint32_t id;
        uint32_t backX, backY, backIndex;
    };
    const Case cases[] = {
        {1025, 1591, 0, 1075197696u, 1025, 1591, 0},
        {0, 0, 0, 0u, 0, 0, 0},
        {2047, 2047, 255, (2047u << 20) + (2047u << 8) + 255u, 2047, 2047, 255},
        {1025, 1591, 256, 1075197696u, 1025, 1591, 0},  // the index keeps 8 bits
        {4096, 5, 3, (5u << 8) + 3u, 0, 5, 3},           // sector x keeps 12 bits
        {7, 4096 + 9, 1, (7u << 20) + (9u << 8) + 1u, 7, 9, 1},
    };
    for (const Case& c : cases) {
        const uint32_t id = GalaxyCoords::GetStarGlobalId(c.secX, c.secY, c.index);
        EXPECT_EQ(id, c.id) << c.secX << "," << c.secY << "," << c.index;
        const SystemInfo info = GalaxyCoords::GetStarInfoById(id);
        EXPECT_EQ(info.secX, c.backX);
        EXPECT_EQ(info.secY, c.backY);
        EXPECT_EQ(info.planetId, c.backIndex);
    }
}

TEST_F(CoordsTest, SectorIdsAreTheSeedKeys) {
    EXPECT_EQ(GalaxyCoords::GetSectorId(0, 0), 0);
    EXPECT_EQ(GalaxyCoords::GetSectorId(2047, 2047), 20472047);
    EXPECT_EQ(GalaxyCoords::GetSectorId(1025, 1591), 10251591);
}

TEST_F(CoordsTest, ConversionsBetweenPixelsAndLightYears) {
    for (double p : {0.0, 1025.0, 1591.0, 2047.5, 13.25}) {
        EXPECT_NEAR(GalaxyCoords::yearToPixelX(GalaxyCoords::pixelToYearX(p)), p, 1e-9);
        EXPECT_NEAR(GalaxyCoords::yearToPixelY(GalaxyCoords::pixelToYearY(p)), p, 1e-9);
    }
    // 437.4 ly toward positive y lies ten pixels above Sol.
    EXPECT_NEAR(GalaxyCoords::yearToPixelY(437.4), 1581.0, 1e-9);
    EXPECT_DOUBLE_EQ(GalaxyCoords::distFromSol(1025, 1591), 0.0);
    EXPECT_NEAR(GalaxyCoords::distFromSol(1028, 1595), 5 * 43.74, 1e-9);
    EXPECT_NEAR(GalaxyCoords::distFromVoid(973, 1682), 0.0, 1e-12);
}

TEST_F(CoordsTest, ZonesAroundSol) {
    GalaxyCoords::GenSectors();
    ASSERT_EQ(GalaxyCoords::Sectors.size(), 96u);
    // Sol's own pixel: the angle is pi, zone 6 x 8 + 0.
    EXPECT_EQ(GalaxyCoords::GetSectorID(1025, 1591), 48);
    EXPECT_EQ(GalaxyCoords::Sectors[48], "Cygnus Cradle");
    EXPECT_EQ(GalaxyCoords::GetSecName(1025, 1591).zone, "Cygnus Cradle");
    // Sol's row to the right: the angle is 2 pi, index 96 and more becomes 0.
    for (int x : {1026, 1200, 1500, 2047}) EXPECT_EQ(GalaxyCoords::GetSectorID(x, 1591), 0) << x;
    // Every pixel lands in 0..95, corners included.
    for (int x : {0, 1, 1024, 2047}) {
        for (int y : {0, 1, 1590, 2047}) {
            const int id = GalaxyCoords::GetSectorID(x, y);
            EXPECT_GE(id, 0);
            EXPECT_LT(id, 96);
        }
    }
    // The top-left corner is farther than eight rings: its ring index is 8.
    const double r = std::sqrt(1025.0 * 1025.0 + 1591.0 * 1591.0);
    EXPECT_GT(r, 8 * 10000 / 43.74);
}

TEST_F(CoordsTest, DesignationInsideAZone) {
    GalaxyCoords::GenSectors();
    const int id = GalaxyCoords::GetSectorID(1025, 1591);
    const int lx = GalaxyCoords::SectorsX[id];
    const int ly = GalaxyCoords::SectorsY[id];
    ASSERT_NE(lx, -1);
    // A pixel 30 to the right of and 5 above the label point: dx = -30, dy = 5.
    struct Case {
        int dx, dy;
        const char* sector;
    };
    const Case cases[] = {{-30, 5, "Be-Af E"}, {30, 5, "Be-Af B"}, {-30, -5, "Be-Af D"},
                          {30, -5, "Be-Af C"}, {0, 5, "Aa-Af B"},  {26, 0, "Ba-Aa B"}};
    for (const Case& c : cases) {
        const int x = lx - c.dx, y = ly - c.dy;
        if (GalaxyCoords::GetSectorID(x, y) != id) continue;  // the point left the zone
        EXPECT_EQ(GalaxyCoords::GetSecName(x, y).sector, c.sector) << c.dx << "," << c.dy;
    }
    // The result is one shared object, overwritten by the next call.
    SectorName& first = GalaxyCoords::GetSecName(1025, 1591);
    const std::string before = first.sector;
    SectorName& second = GalaxyCoords::GetSecName(10, 10);
    EXPECT_EQ(&first, &second);
    EXPECT_NE(first.sector, before);
}

TEST_F(CoordsTest, MissingOrShortZoneNamesGetDefaults) {
    LogRecorder log;
    nlohmann::json root = {{"sec", nlohmann::json::array({{{"Name", "Alpha"}}, {{"Name", "Beta"}}, 5})}};
    GalaxyCoords::GenSectorsFrom(&root, "Sectors");
    ASSERT_EQ(GalaxyCoords::Sectors.size(), 96u);
    EXPECT_EQ(GalaxyCoords::Sectors[0], "Alpha");
    EXPECT_EQ(GalaxyCoords::Sectors[1], "Beta");
    EXPECT_EQ(GalaxyCoords::Sectors[2], "Sector-2");  // the malformed entry
    EXPECT_EQ(GalaxyCoords::Sectors[95], "Sector-95");
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "Sectors: entry 2"));

    GalaxyCoords::reset();
    nlohmann::json empty = {{"sec", nlohmann::json::array()}};
    GalaxyCoords::GenSectorsFrom(&empty);
    for (int i = 0; i < 96; ++i) EXPECT_EQ(GalaxyCoords::Sectors[i], "Sector-" + std::to_string(i));
}

} // namespace

namespace {

class GeneratedNames : public GalaxyTest {};

// A generated star's full name leads back to its sector, on both sides of
// every axis of its zone's label point, whatever blanks the zone name holds.
TEST_F(GeneratedNames, FullNamesLeadBackToTheirSector) {
    GalaxyCoords::GenSectors();
    const int id = GalaxyCoords::GetSectorID(1025, 1591);
    const int lx = GalaxyCoords::SectorsX[id], ly = GalaxyCoords::SectorsY[id];
    const int offsets[][2] = {{-30, 5}, {30, 5}, {-30, -5}, {30, -5}, {0, 5}, {0, -5}, {7, 0}, {-7, 0}};
    int checked = 0;
    for (const auto& o : offsets) {
        const int x = lx - o[0], y = ly - o[1];
        if (GalaxyCoords::GetSectorID(x, y) != id) continue;
        const SectorName& nm = GalaxyCoords::GetSecName(x, y);
        const std::string name = nm.zone + " " + nm.sector + "4";
        int32_t fx = 0, fy = 0, n = 0;
        ASSERT_TRUE(SectorLabel::FindStar(name, fx, fy, n)) << name;
        EXPECT_EQ(fx, x) << name;
        EXPECT_EQ(fy, y) << name;
        EXPECT_EQ(n, 4) << name;
        ++checked;
    }
    EXPECT_GT(checked, 4);
    int32_t x = 0, y = 0, n = 0;
    // The zone in another case still finds the point.
    std::string zone = GalaxyCoords::Sectors[static_cast<size_t>(id)];
    for (char& c : zone) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(SectorLabel::FindStar(zone + " Be-Af E3", x, y, n));
    EXPECT_FALSE(SectorLabel::FindStar("Nowhere Land Be-Af E3", x, y, n));
    EXPECT_FALSE(SectorLabel::FindStar(GalaxyCoords::Sectors[static_cast<size_t>(id)] + " Be-Af E", x, y, n)) << "no number";
    EXPECT_FALSE(SectorLabel::FindStar("Sol", x, y, n));
}

} // namespace
