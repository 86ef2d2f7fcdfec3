// The galaxy's database files through their loaders: the first byte picks the
// table (stars, stations, planets, nebulae, map points, anomalies, sectors,
// star types), the rest is the file. A file that is not JSON is refused as
// the asset manager refuses it; a parsed one gives a table of usable rows
// (every row typed, named where the game looks rows up by name, star
// positions finite) that answers the game's look-ups.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "assets/DBs.h"
#include "engine/io/JsonFile.h"
#include "data/PlanetType.h"
#include "data/StationDBItem.h"
#include "system/chances/StarConfig.h"
#include "assets/AnomaliesDB.h"
#include "data/AnomalyDBItem.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "data/MapMarkerItem.h"
#include "assets/MapMarkersDB.h"
#include "assets/NebulaDB.h"
#include "data/NebulaItem.h"
#include "data/RealPlanetDBItem.h"
#include "data/RealStar.h"

namespace {

// The position of an entry is the value the first input byte selects, so reordering or inserting
// entries changes what existing inputs test. TableCount must stay last, as it is the divisor.
enum Table { Stars, Stations, Planets, Nebulae, MapPoints, Anomalies, Sectors, StarTypes, TableCount };

// The tables are static and outlive an input, so without this the rows of one input could affect
// the checks of the next.
void resetTables() {
    DBs::reset();
    NebulaDB::reset();
    MapMarkersDB::reset();
    AnomaliesDB::reset();
    GalaxyCoords::reset();
    StarConfig::reset();
}

// STARS with an argument sets the table, and without one it reads it back. The look-ups below work
// on the table, so it has to be set first.
void stars(const nlohmann::json& root) {
    DBs::STARS(DBs::ParseStars(root, "starsDBv2"));
    for (const auto& s : DBs::STARS()) {
        FUZZ_CHECK(s && s->type && s->security);
        FUZZ_CHECK(std::isfinite(s->x) && std::isfinite(s->y) && std::isfinite(s->x_pixel) &&
                   std::isfinite(s->y_pixel));
        // Only a hit is asked for, not this very row, so two stars with the same name pass.
        FUZZ_CHECK(DBs::GetSystem(s->Name) != nullptr);
        // The results of these two calls are not checked; they only have to return for whatever
        // name the file gave.
        DBs::GetNextSystem(s->Name, 50);
        DBs::GetAreaCoords(s->Name);
    }
}

void stations(const nlohmann::json& root) {
    DBs::STATIONS(DBs::ParseStations(root, "StationsDB"));
    for (const auto& st : DBs::STATIONS()) {
        FUZZ_CHECK(st && st->type && !st->Name.empty() && !st->system.empty());
        FUZZ_CHECK(DBs::GetStation(st->Name) != nullptr);
        // The row itself lies in this system, so the list must hold at least one station.
        FUZZ_CHECK(!DBs::GetStations(st->system).empty());
    }
}

void planets(const nlohmann::json& root) {
    DBs::LoadPlanets(root, "PlanetsDB");
    for (const auto& p : DBs::PLANETS) FUZZ_CHECK(p && p->type);
}

void nebulae(const nlohmann::json& root) {
    NebulaDB::LoadFrom(&root, "NebulaDB");
    // The count is kept apart from the list, so the two could disagree after a load.
    FUZZ_CHECK(NebulaDB::nebulas_count == NebulaDB::nebulas.size());
    for (const auto& n : NebulaDB::nebulas) {
        FUZZ_CHECK(n && std::isfinite(n->x) && std::isfinite(n->y));
        FUZZ_CHECK(NebulaDB::GetNebulaByName(n->Name) != nullptr);
    }
    // Also runs when the file gave no rows, so the search has to cope with an empty table.
    NebulaDB::Find(0, 0, 1);
}

void mapPoints(const nlohmann::json& root) {
    MapMarkersDB::LoadFrom(&root, "MapPointsDB");
    FUZZ_CHECK(MapMarkersDB::markersCount == MapMarkersDB::markers.size());
    for (const auto& m : MapMarkersDB::markers) FUZZ_CHECK(m != nullptr);
}

void anomalies(const nlohmann::json& root) {
    AnomaliesDB::LoadFrom(&root, "AnomaliesDB");
    FUZZ_CHECK(AnomaliesDB::anomalies_count == AnomaliesDB::ANOMALIES.size());
    for (const auto& a : AnomaliesDB::ANOMALIES) {
        FUZZ_CHECK(a != nullptr);
        // The system name comes from the file and may match nothing; the result is not checked.
        DBs::GetAnomalies(a->system);
    }
}

void sectors(const nlohmann::json& root) {
    GalaxyCoords::GenSectorsFrom(&root, "Sectors");
    // The length is fixed by ZONE_COUNT, however many sectors the file describes.
    FUZZ_CHECK(GalaxyCoords::Sectors.size() == static_cast<size_t>(GalaxyCoords::ZONE_COUNT));
    FUZZ_CHECK(GalaxyCoords::SectorsX.size() == GalaxyCoords::Sectors.size() &&
               GalaxyCoords::SectorsY.size() == GalaxyCoords::Sectors.size());
    // Steps through 0, 511, 1022, 1533 and 2044 on both axes, which makes 25 look-ups.
    for (int32_t x = 0; x < 2048; x += 511)
        for (int32_t y = 0; y < 2048; y += 511) GalaxyCoords::GetSecName(x, y);
}

void starTypes(const nlohmann::json& root) {
    StarConfig::initFrom(root, "StarTypes");
    // Empty slots are allowed in this table, but a filled one needs its type.
    for (const auto& r : StarConfig::typeDB) FUZZ_CHECK(!r || r->starType);
    for (const PlanetType& t : PlanetType::Enum) {
        if (!t.isStar()) continue;
        auto pick = StarConfig::getRandomStar(&t);
        // The types are compared by address, so the loop must take the entries of Enum by
        // reference; a copy would not match. A star type the file leaves out must still get a
        // pick.
        FUZZ_CHECK(pick && pick->starType == &t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzz::prepareGameTables();
    fuzz::startInput();
    resetTables();
    nlohmann::json root;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    // Returning here skips the reset at the end, which is harmless because nothing has been loaded
    // since the reset above.
    if (!engine::JsonFile::parse(text, root)) return 0;
    // The remainder makes any byte a valid choice: 10 % 8 is 2, which picks Planets.
    switch (data[0] % TableCount) {
    case Stars: stars(root); break;
    case Stations: stations(root); break;
    case Planets: planets(root); break;
    case Nebulae: nebulae(root); break;
    case MapPoints: mapPoints(root); break;
    case Anomalies: anomalies(root); break;
    case Sectors: sectors(root); break;
    case StarTypes: starTypes(root); break;
    }
    resetTables();
    return 0;
}
