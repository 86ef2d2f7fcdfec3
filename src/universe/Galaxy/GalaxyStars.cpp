/*
 * Makes the density, zone and background tables from the galaxy pictures, and from them the star
 * list of a sector. The tables are made on the spot or by a worker whose result waits in
 * gPreparation until makeDistributionMap takes it; both ways end in takeTables, which also sets
 * the shared generator. GetStars then puts the database stars first and fills a jittered grid
 * around them with generated ones. It seeds the shared generator anew on each call, so a caller in
 * the middle of its own sequence loses its place.
 */
#include "universe/Galaxy/GalaxyStars.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <set>
#include <string>

#include "assets/DBs.h"
#include "assets/galaxyMap.h"
#include "assets/galaxyMap2.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/Folders.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/PngRows.h"
#include "data/PlanetType.h"
#include "base/Rndm.h"
#include "data/SystemSafety.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "assets/NebulaDB.h"
#include "data/NebulaItem.h"
#include "data/RealStar.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"

GalaxyStars* GalaxyStars::_instance = nullptr;
PixelTable GalaxyStars::densityMap;
PixelTable GalaxyStars::starClassMap;
PixelTable GalaxyStars::bgBrightnessMap;
bool GalaxyStars::tablesMade = false;

GalaxyStars::GalaxyStars() : ReservedStarArray(100) {
    for (auto& col : ReservedStarArray) col.fill(false);
    // StarGr keeps the address of the static table, so tables moved in later are seen without
    // setting it again.
    StarGr.zones = &starClassMap;
    _instance = this;
}

GalaxyStars::~GalaxyStars() {
    // An older instance that goes after a newer one was made must not clear the newer one's
    // pointer.
    if (_instance == this) _instance = nullptr;
}

namespace {

// The three tables and where their draws left the generator.
struct GalaxyTables {
    PixelTable density, zones, background;
    uint32_t pointer = 0;
    engine::Bitmap corner;
};

// A density from the picture's blue, thinned by one draw.
uint32_t densityOf(uint32_t v, Rndm& draws) {
    // The draw comes before the test of v, so a dark pixel uses one as well and the number of
    // draws depends on the picture's size alone.
    const int32_t d = draws.nextInteger(0, 100);
    if (v >= 4) {
        // A value of 90 becomes 30 for draws up to 9, 45 for 10 to 29, 60 for 30 to 49, and stays
        // 90 above that.
        if (d <= 9) v = engine::toUint32(v / 3.0);
        else if (d < 30) v = engine::toUint32(v * 0.5);
        else if (d <= 49) v = engine::toUint32(v / 1.5);
    }
    return v;
}

uint32_t argbOf(const uint8_t* p) {
    // Bytes come in the order red, green, blue, alpha: 11 22 33 FF in hex gives 0xFF112233.
    return (static_cast<uint32_t>(p[3]) << 24) | (static_cast<uint32_t>(p[0]) << 16) |
           (static_cast<uint32_t>(p[1]) << 8) | static_cast<uint32_t>(p[2]);
}

uint32_t argbAt(const engine::Bitmap& b, size_t index) { return argbOf(b.data() + index * 4); }

PixelTable densityTable(const engine::Bitmap& bw, Rndm& draws) {
    return PixelTable::fromRows(bw.width(), bw.height(), [&](int32_t y, uint32_t* out) {
        const size_t first = static_cast<size_t>(y) * static_cast<size_t>(bw.width());
        // Each pixel takes its draw from left to right, so changing the order of the pixels would
        // change every density after it.
        for (int32_t x = 0; x < bw.width(); ++x) out[x] = densityOf(argbAt(bw, first + static_cast<size_t>(x)) & 0xFFu, draws);
    });
}

PixelTable zoneTable(const engine::Bitmap& rgb) {
    if (rgb.empty()) return PixelTable(rgb.width(), rgb.height());
    return PixelTable::fromRows(rgb.width(), rgb.height(), [&](int32_t y, uint32_t* out) {
        const size_t first = static_cast<size_t>(y) * static_cast<size_t>(rgb.width());
        for (int32_t x = 0; x < rgb.width(); ++x) out[x] = argbAt(rgb, first + static_cast<size_t>(x));
    });
}

PixelTable backgroundTable(const engine::Bitmap& color) {
    const int32_t w = color.width();
    const int32_t h = color.height();
    if (color.empty()) return PixelTable((w + 7) / 8, (h + 7) / 8);
    // Each 8 x 8 block keeps its last pixel (row 8k + 7, column 8m + 7, or
    // the picture's last row and column for a block cut short by its edge).
    return PixelTable::fromRows((w + 7) / 8, (h + 7) / 8, [&](int32_t by, uint32_t* out) {
        const int32_t row = std::min(by * 8 + 7, h - 1);
        for (int32_t bx = 0; bx < (w + 7) / 8; ++bx) {
            // A picture 20 pixels wide gives 3 blocks, which keep columns 7, 15 and 19.
            const int32_t col = std::min(bx * 8 + 7, w - 1);
            out[bx] = argbAt(color, static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col));
        }
    });
}

// The density draws come first (seed 0, from the start), as they always did.
GalaxyTables makeTables(const engine::Bitmap& bw, const engine::Bitmap& rgb, const engine::Bitmap& color) {
    GalaxyTables t;
    Rndm draws(0);
    t.density = densityTable(bw, draws);
    // Read right after the density, the only table that draws, so that takeTables can bring the
    // shared generator to this same place.
    t.pointer = draws.getPointer();
    t.zones = zoneTable(rgb);
    t.background = backgroundTable(color);
    return t;
}

// The path of a shipped picture, or empty (logged) when the catalogue has none of that name.
std::string picturePath(const engine::AssetCatalogue& catalogue, const std::string& name) {
    for (const auto& item : catalogue.items) {
        if (item.name != name) continue;
        // A path that starts with a slash is used as it stands; others are taken from the
        // application folder.
        if (!item.path.empty() && item.path[0] == '/') return item.path;
        return engine::Folders::join(engine::Folders::applicationFolder(), item.path);
    }
    engine::Log::error("galaxy picture \"" + name + "\" is not in the catalogue " + catalogue.name);
    return {};
}

// A shipped picture turned into a table a row at a time: `perRow(y, rgba, out)`
// makes row y of the table from picture row `pictureRow(y)` (rows only go down).
PixelTable tableFromPicture(const std::string& path, const std::string& name, int32_t shrink,
                            const std::function<void(const uint8_t* rgba, int32_t w, uint32_t* out)>& perRow,
                            const std::function<void(int32_t y, const uint8_t* rgba, int32_t w)>& everyRow = {}) {
    // picturePath has already logged the missing name. No row is made, so a density picture
    // without a path uses no draws either.
    if (path.empty()) return PixelTable();
    engine::PngRows rows(path);
    if (!rows.ok()) {
        engine::Log::error("galaxy picture \"" + name + "\" could not be read from " + path);
        return PixelTable();
    }
    const int32_t w = rows.width(), h = rows.height();
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * 4);
    int32_t read = -1;
    return PixelTable::fromRows((w + shrink - 1) / shrink, (h + shrink - 1) / shrink, [&](int32_t y, uint32_t* out) {
        // A shrunk table keeps the last row of each block (the picture's last for a short block).
        const int32_t want = std::min(y * shrink + shrink - 1, h - 1);
        // The reader only moves forward. With a shrink of 8, table row 0 reads on to picture row 7
        // and table row 1 to row 15, and everyRow sees the rows in between that perRow never gets.
        while (read < want && rows.next(rgba.data())) {
            ++read;
            if (everyRow) everyRow(read, rgba.data(), w);
        }
        // The row is cleared so that the last good one is not repeated down the table. perRow
        // still runs on it, so the density's draws go on at one a pixel.
        if (read < want) std::fill(rgba.begin(), rgba.end(), uint8_t{0});   // broken off: logged by the reader
        perRow(rgba.data(), w, out);
    });
}

// Where the shipped pictures are, found by the caller's thread: a worker
// reading them holds nothing of the catalogues, which go at the program's end.
struct PicturePaths {
    std::string bw, rgb, color;
};
PicturePaths shippedPicturePaths() {
    return {picturePath(galaxyMap::catalogue(), "galaxyMapBW_2048"),
            picturePath(galaxyMap::catalogue(), "galaxyMapRGB_2048"),
            picturePath(galaxyMap2::catalogue(), "galaxyMapColor")};
}

// The shipped pictures, read a row at a time: only a row of each is ever in
// memory. `progress` goes up a third a picture.
GalaxyTables shippedTables(const PicturePaths& paths, std::atomic<double>* progress) {
    GalaxyTables t;
    Rndm draws(0);
    t.density = tableFromPicture(paths.bw, "galaxyMapBW_2048", 1,
                                 [&](const uint8_t* rgba, int32_t w, uint32_t* out) {
                                     // Byte 2 is the blue that densityTable masks out, and the
                                     // pixels come in the same order, so a picture gives the same
                                     // densities by either way.
                                     for (int32_t x = 0; x < w; ++x)
                                         out[x] = densityOf(rgba[static_cast<size_t>(x) * 4 + 2], draws);
                                 });
    t.pointer = draws.getPointer();
    if (progress) progress->store(1.0 / 3);
    t.zones = tableFromPicture(paths.rgb, "galaxyMapRGB_2048", 1,
                               [](const uint8_t* rgba, int32_t w, uint32_t* out) {
                                   for (int32_t x = 0; x < w; ++x) out[x] = argbOf(rgba + static_cast<size_t>(x) * 4);
                               });
    if (progress) progress->store(2.0 / 3);
    engine::Bitmap corner(GalaxyStars::kCornerSide, GalaxyStars::kCornerSide);
    bool cornerRead = false;
    t.background = tableFromPicture(
        paths.color, "galaxyMapColor", 8,
        [](const uint8_t* rgba, int32_t w, uint32_t* out) {
            for (int32_t bx = 0; bx < (w + 7) / 8; ++bx)
                out[bx] = argbOf(rgba + static_cast<size_t>(std::min(bx * 8 + 7, w - 1)) * 4);
        },
        [&](int32_t y, const uint8_t* rgba, int32_t w) {
            // The corner is picture rows 144 to 207 and columns 64 to 127, copied as the rows pass
            // so that the picture need not be opened twice.
            const int32_t cy = y - GalaxyStars::kCornerY;
            if (cy < 0 || cy >= GalaxyStars::kCornerSide || w < GalaxyStars::kCornerX + GalaxyStars::kCornerSide) return;
            std::memcpy(corner.data() + static_cast<size_t>(cy) * GalaxyStars::kCornerSide * 4,
                        rgba + static_cast<size_t>(GalaxyStars::kCornerX) * 4, GalaxyStars::kCornerSide * 4);
            // Rows arrive in order, so reaching the corner's last one means that all 64 were
            // copied. A picture that breaks off earlier leaves t.corner empty.
            cornerRead = cy == GalaxyStars::kCornerSide - 1;
        });
    if (cornerRead) t.corner = std::move(corner);
    if (progress) progress->store(1.0);
    return t;
}

struct TablesPreparation {
    std::future<GalaxyTables> tables;
    std::atomic<double> progress{0};
};
std::unique_ptr<TablesPreparation> gPreparation;

} // namespace

void GalaxyStars::prepareTables() {
    if (tablesMade || gPreparation) return;
    gPreparation = std::make_unique<TablesPreparation>();
    // The worker writes through this raw pointer, so the preparation must stay alive until the
    // worker ends. makeDistributionMap and resetTables both wait for the result before they free
    // it.
    std::atomic<double>* progress = &gPreparation->progress;
    // The async policy matters: a deferred task would start only when waited for, and tablesReady
    // would never see it ready. The paths are looked up while the capture is built, still on the
    // calling thread.
    gPreparation->tables = std::async(std::launch::async, [paths = shippedPicturePaths(), progress] {
        return shippedTables(paths, progress);
    });
}

void GalaxyStars::finishPreparation() {
    // wait leaves the result in the future, where get would use it up, so makeDistributionMap can
    // still take the tables afterwards.
    if (gPreparation && gPreparation->tables.valid()) gPreparation->tables.wait();
}

bool GalaxyStars::tablesReady() {
    if (tablesMade) return true;
    return gPreparation &&
           gPreparation->tables.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

double GalaxyStars::tablesProgress() {
    if (tablesMade) return 1;
    return gPreparation ? gPreparation->progress.load() : 0;
}

namespace {

// Takes the tables into the statics; the corner they read goes to the instance that takes them.
void takeTables(GalaxyTables t, engine::Bitmap& corner) {
    GalaxyStars::densityMap = std::move(t.density);
    GalaxyStars::starClassMap = std::move(t.zones);
    GalaxyStars::bgBrightnessMap = std::move(t.background);
    // Tables made from given bitmaps carry an empty corner, so the instance loses any corner it
    // held.
    corner = std::move(t.corner);
    // The shared generator where the density's draws leave it.
    Rndm::seed(0);
    Rndm::reset();
    Rndm::pointer(t.pointer);
    GalaxyStars::tablesMade = true;
}

} // namespace

void GalaxyStars::makeDistributionMap() {
    // Set before the early return, so that an instance made after the tables is tied to them too.
    StarGr.zones = &starClassMap;
    if (tablesMade) return;
    if (gPreparation) {
        // Moving the preparation out empties gPreparation before get can throw. After a failed
        // worker, the next call then reads the pictures itself.
        std::unique_ptr<TablesPreparation> preparation = std::move(gPreparation);
        takeTables(preparation->tables.get(), pictureCorner);
        return;
    }
    takeTables(shippedTables(shippedPicturePaths(), nullptr), pictureCorner);
}

void GalaxyStars::makeDistributionMap(const engine::Bitmap& bw, const engine::Bitmap& rgb,
                                      const engine::Bitmap& color) {
    // Replaces the tables even when they are already made, unlike the call without pictures.
    takeTables(makeTables(bw, rgb, color), pictureCorner);
    StarGr.zones = &starClassMap;
}

// Draws on from wherever the shared generator stands, without seeding it. This and the two
// functions below leave tablesMade alone, so a later makeDistributionMap() still replaces their
// tables.
void GalaxyStars::makeDensity(const engine::Bitmap& bw) { densityMap = densityTable(bw, Rndm::instance()); }

void GalaxyStars::makeZones(const engine::Bitmap& rgb) { starClassMap = zoneTable(rgb); }

void GalaxyStars::makeBackground(const engine::Bitmap& color) { bgBrightnessMap = backgroundTable(color); }

void GalaxyStars::resetTables() {
    if (gPreparation) {
        if (gPreparation->tables.valid()) gPreparation->tables.wait();
        gPreparation.reset();
    }
    densityMap = PixelTable();
    starClassMap = PixelTable();
    bgBrightnessMap = PixelTable();
    tablesMade = false;
}

uint32_t GalaxyStars::GetPixelBrightness(uint32_t c) {
    // The alpha byte is left out: 0xFF102030 gives 16 + 32 + 48 = 96.
    return ((c >> 16) & 0xFFu) + ((c >> 8) & 0xFFu) + (c & 0xFFu);
}

const std::vector<std::shared_ptr<RealStar>>& GalaxyStars::GetRealStars(double x, double y) {
    for (auto& col : ReservedStarArray) col.fill(false);
    realStarsTemp = {};
    const double near = 200.0 / GalaxyCoords::yearsInPixel;
    for (const auto& s : DBs::STARS()) {
        if (!s) continue;
        // The upper edges are left out, so a star exactly on a border belongs to one sector only.
        if (!(x <= s->x_pixel && s->x_pixel < x + 1 && y <= s->y_pixel && s->y_pixel < y + 1)) continue;
        // Near Sol, stars at 7 or more above or below the plane are hidden. Each axis is tested by
        // itself, so the area is a square reaching 200 light-years to each side.
        if (std::fabs(s->z) >= 7 && std::fabs(s->x_pixel - GalaxyCoords::startX) <= near &&
            std::fabs(s->y_pixel - GalaxyCoords::startY) <= near) {
            continue;
        }
        // The sector is split into 100 x 100 cells and the offset is rounded to the nearest: 0.123
        // gives 12, while 0.997 gives 100 and is brought back to 99.
        int32_t cx = engine::toInt32(std::floor((s->x_pixel - x) * 100 + 0.5));
        int32_t cy = engine::toInt32(std::floor((s->y_pixel - y) * 100 + 0.5));
        if (cx > 99) cx = 99;
        if (cy > 99) cy = 99;
        if (cx < 0) cx = 0;
        if (cy < 0) cy = 0;
        bool& cell = ReservedStarArray[static_cast<size_t>(cx)][static_cast<size_t>(cy)];
        // The first star in a cell keeps it, so the order of the database decides which of two
        // close stars is shown.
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
    // nm refers to the shared name that the next GetSecName call overwrites, so both parts are
    // copied at once.
    const std::string zone = nm.zone;
    const std::string sector = nm.sector;
    const int32_t density0 = densityAt(x, y);
    int32_t nameCount = 0;

    const auto reals = GetRealStars(x, y);
    // The stations where the game in play keeps ships of the player's fleet.
    std::set<std::string> fleetStations;
    if (!reals.empty() && Save::current)
        for (const auto& ship : Save::current->_ships)
            if (ship) fleetStations.insert(ship->Station);
    // The place in this list becomes the star's index, so a change to the filter or to the
    // database order changes which star an index names.
    for (size_t i = 0; i < reals.size(); ++i) {
        RealStar& s = *reals[i];
        if (s.Name.empty()) {
            ++nameCount;
            DBs::NameStar(s, zone + " " + sector + std::to_string(nameCount));
        }
        if (s.type) s.type->statisticReal += 1;
        result.emplace_back(s.x_pixel, s.y_pixel, s.type, secId, s.Name, static_cast<int32_t>(i),
                            engine::toInt32(std::floor(s.x_pixel)), engine::toInt32(std::floor(s.y_pixel)),
                            s.security ? s.security : &SystemSafety::Anarchy, density0, true, &fleetStations);
    }

    // Must stay ahead of the first draw below, with no other draws in between, or the sector would
    // no longer give the same stars on each visit.
    Rndm::seed(static_cast<uint32_t>(secId));
    Rndm::reset();
    int32_t count = densityAt(x, y);
    // The 3 x 3 sectors around Sol get at most one generated star each, whatever the picture says.
    if (x >= GalaxyCoords::startX - 1 && x <= GalaxyCoords::startX + 1 && y >= GalaxyCoords::startY - 1 &&
        y <= GalaxyCoords::startY + 1) {
        count = 1;
    } else if (count >= 2) {
        count = engine::toInt32(count / 1.5);
    }
    // Rounds the count down to a square so that the stars fill a whole grid: density 90 gives 60,
    // root 7 and 49 cells. The cap of 100 is a 10 x 10 grid.
    const int32_t root = engine::toInt32(std::sqrt(static_cast<double>(count)));
    uint32_t n = static_cast<uint32_t>(root) * static_cast<uint32_t>(root);
    if (n > 100) n = 100;
    double side = std::sqrt(static_cast<double>(n));
    // A sector with database stars but no density still tries one generated star.
    if (side == 0 && !result.empty()) side = 1;

    if (side > 0) {
        const double cell = 1 / side;
        const double firstX = x + cell * 0.5;
        double cx = firstX;
        double cy = y;
        const double jitter = cell / 1.3;
        // Two stars must be at least about 0.71 of a cell apart. With 7 cells a side, a cell is
        // 0.143 wide, the jitter goes up to 0.110 and the least distance is 0.101.
        const double minDist2 = cell * cell * 0.5;
        for (int32_t k = 0; k < side * side; ++k) {
            // Both position draws are made even for a place that turns out to be taken.
            const double px = cx + Rndm::Float(0, jitter);
            const double py = cy + Rndm::Float(0, jitter);
            bool free = true;
            // The list already holds the database stars, so generated ones keep clear of them as
            // well as of each other.
            for (const MarkerInfo& m : result) {
                const double ddx = m.x_pixel - px, ddy = m.y_pixel - py;
                if (ddx * ddx + ddy * ddy < minDist2) {
                    free = false;
                    break;
                }
            }
            if (free) {
                const PlanetType* star = StarGr.GetByZone(x, y);
                // The index comes from the grid cell and not from the number of stars placed, so a
                // skipped cell leaves a gap: with nameCount 2, cell 5 gives 7.
                const int32_t id = nameCount + k;
                // The sector is passed as x and y because the jitter can carry px or py slightly
                // past the sector's edge, where rounding down would name a neighbour.
                result.emplace_back(px, py, star, secId, zone + " " + sector + std::to_string(id), id, x, y,
                                    &SystemSafety::Anarchy, count, false);
                // Counts on every call, so listing a sector twice counts its stars twice.
                if (star) star->statisticGen += 1;
            }
            cx += cell;
            // Cell middles start half a cell in, so with 7 cells the eighth would lie at 7.5 / 7,
            // past the edge, and a new row begins.
            if (cx > x + 1) {
                cy += cell;
                cx = firstX;
            }
        }
    }

    // NebulaDB gets the sector's offset from Sol in pixels with y turned to point up; each star is
    // then tested at its own map position.
    auto nebula = NebulaDB::Find(x - GalaxyCoords::startX, engine::toInt32(GalaxyCoords::startY - y),
                                 GalaxyCoords::yearsInPixel);
    if (nebula) {
        for (MarkerInfo& m : result) {
            if (nebula->CheckInside(m.x_pixel, m.y_pixel, 0)) m.Nebula = nebula;
        }
    }
    return result;
}

bool GalaxyStars::FindStarById(uint32_t id, MarkerInfo& out) {
    const SystemInfo info = GalaxyCoords::GetStarInfoById(id);
    // Rebuilds the whole sector, and so reseeds the shared generator, just to find one star. When
    // none matches, out keeps its old value.
    const auto stars = GetStars(static_cast<int32_t>(info.secX), static_cast<int32_t>(info.secY));
    for (const MarkerInfo& m : stars) {
        if (static_cast<uint32_t>(m.starId) == info.planetId) {
            out = m;
            return true;
        }
    }
    return false;
}

void GalaxyStars::CalcStatisticFunc() {
    for (int32_t x = 1023; x <= 1025; ++x) {
        // The lists are thrown away; what stays is the raised statisticReal and statisticGen of
        // the star types, over 3 x 2020 sectors.
        for (int32_t y = 0; y < 2020; ++y) GetStars(x, y);
    }
}
