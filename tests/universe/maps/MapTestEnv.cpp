/*
 * Puts the global state behind the maps into a known condition and builds what the map tests draw.
 * A test first clears the shared statics, then either installs a few hand-made stars and stations
 * as the databases or loads the real atlases and data files into the shared asset manager.
 * Clearing has to come first, since it also resets the databases and the star tables. The asset
 * manager itself survives a clearing, so art loaded once stays there for later tests of the same
 * process.
 */
#include "universe/maps/MapTestEnv.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "assets/DBs.h"
#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/events/Bus.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/TextureAtlas.h"
#include "data/StationDBItem.h"
#include "objects/ui/PlanetSystemMapMarker.h"
#include "objects/ui/StarMarker.h"
#include "root/Game.h"
#include "base/Rndm.h"
#include "data/SystemSafety.h"
#include "system/VectorToRaster/DynamicAtlas.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "system/chances/StarConfig.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/GalaxyMap.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "assets/MapMarkersDB.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/NebulaDB.h"
#include "universe/PlanetSystemMap.h"
#include "data/RealStar.h"
#include "data/PlanetType.h"

namespace maptest {

namespace {
// Ends in a slash, so relative paths are appended to it directly.
const std::string kAssets = std::string(ORVANDEL_SOURCE_DIR) + "/assets/";
}

void resetWorld() {
    engine::Bus::reset();
    GalaxyMap::resetStatics();
    PlanetSystemMap::resetStatics();
    StarMarker::resetStatics();
    Rndm::resetInstance();
    GalaxyCoords::reset();
    NebulaDB::reset();
    MapMarkersDB::reset();
    DBs::reset();
    ShipsManager::warpIn = ShipsManager::warpOut = ShipsManager::jumpOut = false;
    ShipsManager::player_ship = nullptr;
    if (!Game::AM) Game::AM = std::make_shared<engine::AssetManager>();
    // Empty pictures: no generated stars anywhere, only database stars.
    GalaxyStars::resetTables();
    engine::Bitmap none(1, 1, 0xFF000000);
    // The object is a local, so the tables it fills have to outlive it. A test that wants the real
    // pictures calls GalaxyStars::resetTables() again after this function.
    GalaxyStars g;
    g.makeDistributionMap(none, none, none);
}

// The position comes in map pixels and is kept in both units: x and y hold the converted value,
// x_pixel and y_pixel the input. The two pairs must agree, or the star would stand in different
// places depending on which pair is read.
std::shared_ptr<RealStar> star(const std::string& name, double px, double py) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->type = PlanetType::StarG_WhiteYellow;
    s->x = GalaxyCoords::pixelToYearX(px);
    s->y = GalaxyCoords::pixelToYearY(py);
    s->z = 0;
    s->x_pixel = px;
    s->y_pixel = py;
    s->security = &SystemSafety::High;
    return s;
}

// Leaving out the stations passes on an empty list, so none remain from an earlier call.
void setDatabases(std::vector<std::shared_ptr<RealStar>> stars, std::vector<std::shared_ptr<StationDBItem>> stations) {
    DBs::STATIONS(std::move(stations));
    DBs::STARS(std::move(stars));
}

namespace {
// A missing file gives a null value silently; a malformed one is logged first and then gives null
// as well.
nlohmann::json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) return nlohmann::json();
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        engine::Log::error("map tests: " + path + ": " + e.what());
        return nlohmann::json();
    }
}

// An empty `only` takes the whole art folder, otherwise just the named drawings. Returns null when
// the sheet cannot be made.
std::shared_ptr<engine::TextureAtlas> sheetAtlas(const std::string& sheetClass, const std::vector<std::string>& only,
                                                 double scale) {
    namespace fs = std::filesystem;
    std::string folder = kAssets + "art/" + sheetClass;
    if (!only.empty()) {
        // The sheet is read from a folder as a whole, so a selection needs a folder of its own.
        // The process id keeps test programs running side by side out of each other's copies.
        fs::path tmp = fs::temp_directory_path() / ("maptest_" + sheetClass + "_" + std::to_string(::getpid()));
        fs::create_directories(tmp);
        for (const auto& name : only) {
            fs::copy_file(fs::path(folder) / (name + ".svg"), tmp / (name + ".svg"),
                          fs::copy_options::overwrite_existing);
        }
        folder = tmp.string();
    }
    auto sheet = VectorSheet::fromFolder(folder, sheetClass);
    return sheet ? DynamicAtlas::fromMovieClipContainer(*sheet, sheetClass, scale, 0, true, true) : nullptr;
}
} // namespace

void loadRealArtAndData() {
    static bool loaded = false;
    if (loaded) return;
    // Set before the work starts, so a second call returns at once.
    loaded = true;
    if (!Game::AM) Game::AM = std::make_shared<engine::AssetManager>();
    auto& am = *Game::AM;
    am.addTextureAtlas("Stars", engine::TextureAtlas::fromFiles(kAssets + "atlases/Stars.png",
                                                                kAssets + "atlases/Stars.xml"));
    am.addTextureAtlas("main", engine::TextureAtlas::fromFiles(kAssets + "atlases/main.png",
                                                               kAssets + "atlases/main.xml"));
    am.addTextureAtlas("galaxyMapColor",
                       engine::TextureAtlas::fromFiles(kAssets + "galaxy/galaxyMapColor.png",
                                                       kAssets + "galaxy/galaxyMapColor_atlas.xml"));
    Game::MAIN_SPRITES = am.getTextureAtlas("main");
    Game::VECTOR_SYSTEM_MAP = sheetAtlas("AtlasSystem", {}, 0.8);
    Game::VECTOR_SPRITES = sheetAtlas(
        "Atlas1", {"marketNormal", "missionMarker", "engineerMarker", "icon_map", "icon_route"}, 1.0);
    for (const char* name : {"Sectors", "NebulaDB", "MapPointsDB", "StarTypes", "starsDBv2", "StationsDB"}) {
        nlohmann::json j = readJson(kAssets + "data/" + name + ".json");
        // An unreadable file is left out rather than stored as a null object.
        if (!j.is_null()) am.addObject(name, j);
    }
}

} // namespace maptest
