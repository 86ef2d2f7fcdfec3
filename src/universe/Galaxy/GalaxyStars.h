#pragma once
// The stars of the galaxy, sector by sector. Only the database stars are
// stored; every other star is rebuilt on demand from three galaxy pictures
// (density, zones, colour) and the shared seeded generator seeded with the
// sector id, so the same sector always gives the same list.
//
// The tables built from the pictures are statics that live for the run; the
// instance keeps the star-type picker and the scratch state of a sector's
// real-star filter. The galaxy map owns the one instance (`_instance`).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/Bitmap.h"
#include "system/chances/PixelTable.h"
#include "system/chances/StarGroups.h"
#include "assets/MarkerInfo.h"
#include "assets/SectorStars.h"


class RealStar;

class GalaxyStars final : public SectorStars {
public:
    static constexpr int32_t MAP_SIZE = 2048;

    GalaxyStars();
    ~GalaxyStars() override;
    GalaxyStars(const GalaxyStars&) = delete;
    GalaxyStars& operator=(const GalaxyStars&) = delete;

    // The instance the galaxy map made (the last one constructed), or nullptr.
    static GalaxyStars* _instance;

    // Density (only the blue channel counts), zone picture (whole ARGB) and the
    // colour picture reduced 8 : 1 (256 x 256).
    static PixelTable densityMap;
    static PixelTable starClassMap;
    static PixelTable bgBrightnessMap;
    static bool tablesMade;
    // Texels (kCornerX, kCornerY) to kCornerSide further of the shipped colour
    // picture, kept as the tables read it: the galaxy map's first frame, drawn
    // before it lays itself out, shows a few of them (see GalaxyMapPicture.cpp).
    static constexpr int32_t kCornerX = 64, kCornerY = 144, kCornerSide = 64;

    // Builds the three tables once per run from the pictures of the application
    // folder (galaxyMapBW_2048, galaxyMapRGB_2048, galaxyMapColor); a missing
    // picture is logged and leaves its table empty (no generated stars there).
    // Makes 4,194,304 draws of the shared generator (seed 0). Points StarGr at the zones.
    // Tables prepared ahead (prepareTables) are taken instead, waiting for them if need be.
    void makeDistributionMap();
    // The same from given pictures (any size; tests use small synthetic ones).
    void makeDistributionMap(const engine::Bitmap& bw, const engine::Bitmap& rgb, const engine::Bitmap& color);
    // Starts making the tables of the shipped pictures on a worker thread, so
    // that the first galaxy map finds them made. The density's draws come from
    // a generator of their own with the same seed, and the shared generator is
    // left where those draws would have left it when the tables are taken.
    // Once a run: a call while the tables are made or being made does nothing.
    static void prepareTables();
    // True when the tables are made, or prepared and waiting to be taken.
    static bool tablesReady();
    // Waits for a preparation under way to end (its tables stay to be taken):
    // the game's teardown, so that no worker reads on while the program ends.
    static void finishPreparation();
    // How far the preparation has come, 0 to 1 (1 once the tables are ready).
    static double tablesProgress();
    // The three tables, one picture each (density draws from the shared generator).
    static void makeDensity(const engine::Bitmap& bw);
    static void makeZones(const engine::Bitmap& rgb);
    static void makeBackground(const engine::Bitmap& color);
    // Drops the tables (tests); waits for a preparation under way and drops it too.
    static void resetTables();

    // r + g + b of an ARGB value (0 to 765).
    static uint32_t GetPixelBrightness(uint32_t c);
    // The density value of a sector; 0 outside the map.
    static int32_t densityAt(int32_t x, int32_t y) { return static_cast<int32_t>(densityMap.at(x, y)); }

    // The database stars shown in sector (x, y) (a new list each call).
    const std::vector<std::shared_ptr<RealStar>>& GetRealStars(double x, double y);
    // The same list, as the databases ask for it.
    const List& inSector(double x, double y) override { return GetRealStars(x, y); }
    // The stars of sector (x, y): database stars first, then generated ones.
    std::vector<MarkerInfo> GetStars(int32_t x, int32_t y);

    // The star a global id names (the first of its sector's list with that
    // index); false when the sector has no such star.
    bool FindStarById(uint32_t id, MarkerInfo& out);

    // Generates the star lists of the columns 1023 to 1025 (statistics only).
    void CalcStatisticFunc();

    // The corner above, held by the instance that made the tables from the
    // shipped pictures (the galaxy map's); empty on any other, whose map reads
    // those texels from the picture file instead.
    engine::Bitmap pictureCorner;

    StarGroups StarGr;
    std::vector<std::shared_ptr<RealStar>> realStarsTemp;
    std::vector<std::array<bool, 100>> ReservedStarArray;  // [column][row]
};
