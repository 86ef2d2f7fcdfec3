#pragma once
// The galaxy's two coordinate systems and its naming: map pixels (a 2048 x 2048
// square, y down; one pixel is one sector) and light-years from Sol (y up);
// the 96 named zones around Sol (12 slices of 30 degrees x 8 rings of
// 10,000 ly); sector ids (the seed of a sector's stars); and the 32-bit star
// global id (sector x: 12 bits, sector y: 12 bits, index in the sector: 8 bits)
// by which a star is saved, seeded and found again.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/GalaxyScale.h"
#include "system/chances/SystemInfo.h"
#include "universe/Galaxy/SectorName.h"

class GalaxyCoords : public GalaxyScale {
public:
    static constexpr int32_t ZoneLen = 10000;
    static constexpr double ZoneAngle = 0.5235987755982988;
    static constexpr int32_t ZONE_COUNT = 96;
    // The map point of the distant colony (distances "from the void").
    static constexpr int32_t voidX = 973;
    static constexpr int32_t voidY = 1682;

    static std::vector<std::string> Sectors;
    static std::vector<int32_t> SectorsX;
    static std::vector<int32_t> SectorsY;
    static SectorName SectorNameTemp;

    // int(x * 10000 + y): the seed and key of a sector's generated stars.
    static int32_t GetSectorId(int32_t x, int32_t y);
    // The named-zone index (0 to 95) of a map pixel; fills the zone's label point on first use.
    static int32_t GetSectorID(int32_t x, int32_t y);
    // Zone name and in-zone designation of a map pixel. Returns the shared
    // SectorNameTemp, overwritten by every call.
    static SectorName& GetSecName(int32_t x, int32_t y);
    // Zone names from the asset "Sectors" of the game's asset manager, then the
    // warm-up of the label points. Only the first call of a run does anything.
    static void GenSectors();
    // The same from a parsed "Sectors" object (nullptr: every zone "Sector-" + index).
    static void GenSectorsFrom(const nlohmann::json* root, const std::string& source = "Sectors");

    static SystemInfo GetStarInfoById(uint32_t id);

    // Light-years from Sol's map point and from the distant colony's.
    static double distFromSol(double secX, double secY);
    static double distFromVoid(double secX, double secY);

    // Empty zone tables (tests).
    static void reset();
    static bool sectorsMade;
};
