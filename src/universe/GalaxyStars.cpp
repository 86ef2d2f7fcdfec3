/*
 * Turns three galaxy pictures into static lookup tables and builds the stars of one map pixel,
 * here called a sector, on request. GetStars first takes the catalogue stars that GetRealStars
 * finds in the sector, then scatters generated ones over a grid whose fineness follows the density
 * table. The generator is reseeded for the tables and again for each sector, so the order of draws
 * is part of the result. The tables are shared by the instances and should be made before sectors
 * are asked for.
 */
#include "universe/GalaxyStars.h"

#include <algorithm>
#include <cmath>

#include "assets/DBs.h"
#include "assets/SectorStars.h"
#include "assets/galaxyMap.h"
#include "assets/galaxyMap2.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/Folders.h"
#include "engine/textures/Bitmap.h"
#include "data/PlanetType.h"
#include "base/Rndm.h"
#include "data/SystemSafety.h"
#include "universe/GalaxyCoords.h"
#include "assets/NebulaDB.h"
#include "data/NebulaItem.h"
#include "data/RealStar.h"

GalaxyStars* GalaxyStars::_instance = nullptr;
PixelTable GalaxyStars::densityMap;
PixelTable GalaxyStars::starClassMap;
PixelTable GalaxyStars::bgBrightnessMap;
bool GalaxyStars::tablesMade = false;
bool (*GalaxyStars::shipStoredAt)(const std::string& stationName) = nullptr;

GalaxyStars::GalaxyStars() : ReservedStarArray(100) {
    for (auto& col : ReservedStarArray) col.fill(false);
    StarGr.zones = &starClassMap;
    _instance = this;
    // The hook captures this object, so it must not outlive it; the destructor takes it down
    // again.
    SectorStars::inSector = [this](double x, double y) -> const SectorStars::List& { return GetRealStars(x, y); };
}

GalaxyStars::~GalaxyStars() {
    // An older instance that dies after a newer one was made leaves the newer one's pointer and
    // hook in place.
    if (_instance == this) {
        _instance = nullptr;
        SectorStars::inSector = nullptr;
    }
}

namespace {

// Packs the four bytes of a pixel as alpha, red, green, blue from the top: bytes 11 22 33 FF (hex)
// become FF112233. The casts come before the shifts so that a high alpha byte is not shifted into
// the sign bit of an int.
uint32_t argbAt(const engine::Bitmap& b, size_t index) {
    const uint8_t* p = b.data() + index * 4;
    return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
           (static_cast<uint32_t>(p[1]) << 8) | static_cast<uint32_t>(p[2]);
}

// A relative path is taken from the application folder. An unknown name and an unreadable file are
// both logged and give an empty bitmap, from which the callers make an empty table.
engine::Bitmap loadPicture(const engine::AssetCatalogue& catalogue, const std::string& name) {
    for (const auto& item : catalogue.items) {
        if (item.name != name) continue;
        std::string path = item.path;
        if (!path.empty() && path[0] != '/') path = engine::Folders::join(engine::Folders::applicationFolder(), path);
        engine::Bitmap b = engine::Bitmap::loadPng(path);
        if (b.empty()) engine::Log::error("galaxy picture \"" + name + "\" could not be read from " + path);
        return b;
    }
    engine::Log::error("galaxy picture \"" + name + "\" is not in the catalogue " + catalogue.name);
    return {};
}

} // namespace

void GalaxyStars::makeDistributionMap() {
    StarGr.zones = &starClassMap;
    // The tables are static, so a second instance only needs its zones pointer set. resetTables
    // clears the flag and thereby allows a new build.
    if (tablesMade) return;
    // One picture in memory at a time: each is read, turned into its table
    // and dropped before the next is read. The order (density first) keeps
    // the seeded draws where they were.
    Rndm::seed(0);
    Rndm::reset();
    makeDensity(loadPicture(galaxyMap::catalogue(), "galaxyMapBW_2048"));
    makeZones(loadPicture(galaxyMap::catalogue(), "galaxyMapRGB_2048"));
    makeBackground(loadPicture(galaxyMap2::catalogue(), "galaxyMapColor"));
    tablesMade = true;
}

void GalaxyStars::makeDistributionMap(const engine::Bitmap& bw, const engine::Bitmap& rgb,
                                      const engine::Bitmap& color) {
    // The same seed and the same order as in the catalogue variant, so equal pictures give equal
    // tables. This variant ignores tablesMade and rebuilds on each call.
    Rndm::seed(0);
    Rndm::reset();
    makeDensity(bw);
    makeZones(rgb);
    makeBackground(color);
    tablesMade = true;
    StarGr.zones = &starClassMap;
}

void GalaxyStars::makeDensity(const engine::Bitmap& bw) {
    densityMap = PixelTable(bw.width(), bw.height());
    const size_t n = bw.empty() ? 0 : static_cast<size_t>(bw.width()) * static_cast<size_t>(bw.height());
    for (size_t j = 0; j < n; ++j) {
        // Only the lowest byte, the blue channel, is read as density.
        uint32_t v = argbAt(bw, j) & 0xFFu;
        // The draw is made even for pixels too dark to use it, which ties the n-th draw to the
        // n-th pixel. A value of 90 becomes 30 for a draw of 5, 45 for 20, 60 for 40 and stays 90
        // for 70.
        const int32_t d = Rndm::integer(0, 100);
        if (v >= 4) {
            if (d <= 9) v = engine::toUint32(v / 3.0);
            else if (d < 30) v = engine::toUint32(v * 0.5);
            else if (d <= 49) v = engine::toUint32(v / 1.5);
        }
        densityMap.setAt(j, v);
    }
}

void GalaxyStars::makeZones(const engine::Bitmap& rgb) {
    starClassMap = PixelTable(rgb.width(), rgb.height());
    if (rgb.empty()) return;
    const size_t m = static_cast<size_t>(rgb.width()) * static_cast<size_t>(rgb.height());
    for (size_t j = 0; j < m; ++j) starClassMap.setAt(j, argbAt(rgb, j));
}

void GalaxyStars::makeBackground(const engine::Bitmap& color) {
    // Rounded up so that a cut block at the edge gets its own cell: a width of 2048 gives 256
    // cells, 2050 gives 257.
    bgBrightnessMap = PixelTable((color.width() + 7) / 8, (color.height() + 7) / 8);
    if (color.empty()) return;
    const int32_t w = color.width();
    const int32_t h = color.height();
    // Each 8 x 8 block keeps its last pixel (row 8k + 7, column 8m + 7, or
    // the picture's last row and column for a block cut short by its edge).
    for (int32_t by = 0; by < bgBrightnessMap.height; ++by) {
        const int32_t row = std::min(by * 8 + 7, h - 1);
        for (int32_t bx = 0; bx < bgBrightnessMap.width; ++bx) {
            const int32_t col = std::min(bx * 8 + 7, w - 1);
            bgBrightnessMap.set(bx, by, argbAt(color, static_cast<size_t>(row) * static_cast<size_t>(w) +
                                                          static_cast<size_t>(col)));
        }
    }
}

void GalaxyStars::resetTables() {
    densityMap = PixelTable();
    starClassMap = PixelTable();
    bgBrightnessMap = PixelTable();
    tablesMade = false;
}

// The sum of red, green and blue without alpha, from 0 to 765: FF102030 (hex) gives 16 + 32 + 48 =
// 96.
uint32_t GalaxyStars::GetPixelBrightness(uint32_t c) {
    return ((c >> 16) & 0xFFu) + ((c >> 8) & 0xFFu) + (c & 0xFFu);
}

// The result refers to a member that the next call refills, so a caller that keeps the list has to
// copy it.
const std::vector<std::shared_ptr<RealStar>>& GalaxyStars::GetRealStars(double x, double y) {
    for (auto& col : ReservedStarArray) col.fill(false);
    realStarsTemp = {};
    const double near = 200.0 / GalaxyCoords::yearsInPixel;
    for (const auto& s : DBs::STARS()) {
        if (!s) continue;
        // Half-open on both axes: a star exactly on a border belongs to one sector only.
        if (!(x <= s->x_pixel && s->x_pixel < x + 1 && y <= s->y_pixel && s->y_pixel < y + 1)) continue;
        // Leaves out stars far off the plane, but only within a square around the start point;
        // elsewhere their height does not matter.
        if (std::fabs(s->z) >= 7 && std::fabs(s->x_pixel - GalaxyCoords::startX) <= near &&
            std::fabs(s->y_pixel - GalaxyCoords::startY) <= near) {
            continue;
        }
        // Places the star on a 100 x 100 grid inside the sector, where the first star of a cell
        // wins and later ones are dropped. An offset of 0.254 gives cell 25; 0.997 rounds to 100
        // and is pulled back to 99 to stay inside the array.
        int32_t cx = engine::toInt32(std::floor((s->x_pixel - x) * 100 + 0.5));
        int32_t cy = engine::toInt32(std::floor((s->y_pixel - y) * 100 + 0.5));
        if (cx > 99) cx = 99;
        if (cy > 99) cy = 99;
        if (cx < 0) cx = 0;
        if (cy < 0) cy = 0;
        bool& cell = ReservedStarArray[static_cast<size_t>(cx)][static_cast<size_t>(cy)];
        if (cell) continue;
        cell = true;
        realStarsTemp.push_back(s);
    }
    return realStarsTemp;
}

std::vector<MarkerInfo> GalaxyStars::GetStars(int32_t x, int32_t y) {
    std::vector<MarkerInfo> result;
    const int32_t secId = GalaxyCoords::GetSectorId(x, y);
    const SectorName& nm = GalaxyCoords::GetSecName(x, y);
    const std::string zone = nm.zone;
    const std::string sector = nm.sector;
    const int32_t density0 = densityAt(x, y);
    int32_t nameCount = 0;

    // A copy, because GetRealStars returns its shared buffer.
    const auto reals = GetRealStars(x, y);
    for (size_t i = 0; i < reals.size(); ++i) {
        RealStar& s = *reals[i];
        if (s.Name.empty()) {
            ++nameCount;
            // The name is written into the shared catalogue star, so it is still there the next
            // time the star is read.
            s.Name = zone + " " + sector + std::to_string(nameCount);
        }
        if (s.type) s.type->statisticReal += 1;
        result.emplace_back(s.x_pixel, s.y_pixel, s.type, secId, s.Name, static_cast<int32_t>(i),
                            engine::toInt32(std::floor(s.x_pixel)), engine::toInt32(std::floor(s.y_pixel)),
                            s.security ? s.security : &SystemSafety::Anarchy, density0, true);
    }

    // Seeding with the sector id makes the draws independent of which sectors were built before.
    Rndm::seed(static_cast<uint32_t>(secId));
    Rndm::reset();
    int32_t count = densityAt(x, y);
    if (x >= GalaxyCoords::startX - 1 && x <= GalaxyCoords::startX + 1 && y >= GalaxyCoords::startY - 1 &&
        y <= GalaxyCoords::startY + 1) {
        count = 1;
    } else if (count >= 2) {
        count = engine::toInt32(count / 1.5);
    }
    // The count is cut down to a square number so that it fills a grid. Density 30 becomes 20,
    // root 4, so 16 places in a 4 x 4 grid with cells of 0.25. The cap of 100 limits the grid to
    // 10 x 10.
    const int32_t root = engine::toInt32(std::sqrt(static_cast<double>(count)));
    uint32_t n = static_cast<uint32_t>(root) * static_cast<uint32_t>(root);
    if (n > 100) n = 100;
    double side = std::sqrt(static_cast<double>(n));
    // A sector with a catalogue star but no density still gets one place to try.
    if (side == 0 && !result.empty()) side = 1;

    if (side > 0) {
        const double cell = 1 / side;
        const double firstX = x + cell * 0.5;
        double cx = firstX;
        double cy = y;
        const double jitter = cell / 1.3;
        // Squared distance, which saves a root for each pair: stars keep at least about 0.71 of a
        // cell apart, or 0.177 for cells of 0.25.
        const double minDist2 = cell * cell * 0.5;
        for (int32_t k = 0; k < side * side; ++k) {
            const double px = cx + Rndm::Float(0, jitter);
            const double py = cy + Rndm::Float(0, jitter);
            bool free = true;
            // The list already holds the catalogue stars, so generated ones give way to them as
            // well as to each other.
            for (const MarkerInfo& m : result) {
                const double ddx = m.x_pixel - px, ddy = m.y_pixel - py;
                if (ddx * ddx + ddy * ddy < minDist2) {
                    free = false;
                    break;
                }
            }
            if (free) {
                const PlanetType* star = StarGr.GetByZone(x, y);
                const int32_t id = nameCount + k;
                result.emplace_back(px, py, star, secId, zone + " " + sector + std::to_string(id), id, x, y,
                                    &SystemSafety::Anarchy, count, false);
                if (star) star->statisticGen += 1;
            }
            cx += cell;
            // Columns start half a cell in, so the step past the last one lands half a cell beyond
            // the edge (1.125 for four columns) and rounding cannot add or lose a column.
            if (cx > x + 1) {
                cy += cell;
                cx = firstX;
            }
        }
    }

    // The nebula lookup wants offsets from the start point with y pointing up, while map rows grow
    // downwards.
    auto nebula = NebulaDB::Find(x - GalaxyCoords::startX, engine::toInt32(GalaxyCoords::startY - y),
                                 GalaxyCoords::yearsInPixel);
    if (nebula) {
        for (MarkerInfo& m : result) {
            if (nebula->CheckInside(m.x_pixel, m.y_pixel, 0)) m.Nebula = nebula;
        }
    }
    return result;
}

// Rebuilds the whole sector named by the id and searches it for the star's number. On a miss the
// output argument stays as it was.
bool GalaxyStars::FindStarById(uint32_t id, MarkerInfo& out) {
    const SystemInfo info = GalaxyCoords::GetStarInfoById(id);
    const auto stars = GetStars(static_cast<int32_t>(info.secX), static_cast<int32_t>(info.secY));
    for (const MarkerInfo& m : stars) {
        if (static_cast<uint32_t>(m.starId) == info.planetId) {
            out = m;
            return true;
        }
    }
    return false;
}

// Runs 3 x 2020 = 6060 sectors only for the counters that GetStars raises on the star types; the
// markers are thrown away.
void GalaxyStars::CalcStatisticFunc() {
    for (int32_t x = 1023; x <= 1025; ++x) {
        for (int32_t y = 0; y < 2020; ++y) GetStars(x, y);
    }
}
