/*
 * Fills a static table of map points shared by all instances. The first construction loads it and
 * later ones return at once until reset() allows a new load; LoadFrom() replaces the table
 * whenever it is called.
 */
#include "assets/MapMarkersDB.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "assets/GalaxyDataFile.h"
#include "data/JsonFields.h"
#include "data/MapMarkerItem.h"

uint32_t MapMarkersDB::markersCount = 0;
bool MapMarkersDB::inited = false;
std::vector<std::shared_ptr<MapMarkerItem>> MapMarkersDB::markers;

MapMarkersDB::MapMarkersDB() {
    if (inited) return;
    LoadFrom(GalaxyDataFile::get("MapPointsDB").get(), "MapPointsDB");
}

void MapMarkersDB::LoadFrom(const nlohmann::json* root, const std::string& source) {
    markers.clear();
    markersCount = 0;
    // Set before the rows are checked, so a missing or malformed file leaves an empty table that
    // the next constructor does not try to load again.
    inited = true;
    const nlohmann::json* rows = JsonFields::rows(root, "points", source, "no map points");
    if (!rows) return;
    for (size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        if (!row.is_object()) {
            engine::Log::error(source + ": entry " + std::to_string(i) + ": not an object, skipped");
            continue;
        }
        markers.push_back(std::make_shared<MapMarkerItem>(&row));
        ++markersCount;
    }
}

void MapMarkersDB::reset() {
    markers.clear();
    markersCount = 0;
    inited = false;
}
