#pragma once
// The fixed galaxy: real stars, stations, real planets, nebulae, anomalies and
// named map points, each table in file order, with the look-ups the game asks
// (by name, by distance, and seeded random picks for missions and quests).
//
// Loading validates what it reads: a malformed file or row is logged as an
// error naming the file and the entry and skipped; a row naming an unknown
// system, station type or body type is skipped with a warning. Player mods go
// through the same parsers.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class AnomalyDBItem;
class MapMarkerItem;
class NebulaItem;
class RealPlanetDBItem;
class RealStar;
class SectorStars;
class StationDBItem;

class DBs {
public:
    using Stars = std::vector<std::shared_ptr<RealStar>>;
    using Stations = std::vector<std::shared_ptr<StationDBItem>>;
    using Planets = std::vector<std::shared_ptr<RealPlanetDBItem>>;

    // --- tables ---
    static const Stars& STARS() { return _STARS.rows; }
    static const Stations& STATIONS() { return _STATIONS; }
    // Setters store the table and link stations to their stars.
    static void STARS(Stars table);
    static void STATIONS(Stations table);
    static Planets PLANETS;
    static std::vector<std::shared_ptr<NebulaItem>>& NEBULAs();
    static std::vector<std::shared_ptr<MapMarkerItem>>& MAP_MARKERS();
    static std::vector<std::shared_ptr<AnomalyDBItem>>& ANOMALIES();

    // Links every station to its star; once stars exist, a station whose
    // system names no star is dropped with a warning.
    static void MergeData();

    // --- loading ---
    // The start-up step: anomalies, stations and stars from the game's asset
    // manager, then the parsed star and station files are released.
    static void LoadDB();
    // The same from parsed objects (any may be nullptr: that table stays empty
    // and an error names the missing file).
    static void LoadDBFrom(const nlohmann::json* anomalies, const nlohmann::json* stations,
                           const nlohmann::json* stars);
    // Star rows (a top-level array); `source` names the file in messages.
    static Stars ParseStars(const nlohmann::json& root, const std::string& source);
    // Station rows (object with "stations"); unknown station types are skipped.
    static Stations ParseStations(const nlohmann::json& root, const std::string& source);
    // Planet rows (object with "planets") appended to PLANETS; rows of unknown
    // systems (once stars exist) or body types are skipped with a warning.
    static void LoadPlanets(const nlohmann::json& root, const std::string& source);
    // Reads "PlanetsDB" from the game's asset manager and drops it there, once
    // per table: while rows of the file stand in PLANETS it reads nothing again.
    // The file's rows in PLANETS (after those already there, a mod's), in file order.
    static Planets LoadPlanetsDB();
    // Adds records after start-up (star mods); the new stars and stations are merged.
    static void AddStars(const Stars& more);
    static void AddStations(const Stations& more);
    // Gives a star of the table its name (a system without one is named after its
    // sector when the galaxy map first draws it); the look-ups by name follow it.
    static void NameStar(RealStar& star, const std::string& name);

    // --- queries (table order, first match; distances in light-years) ---
    static Stations GetStations(const std::string& systemName);
    static std::shared_ptr<StationDBItem> GetStationByNamePart(const std::string& part);
    static std::shared_ptr<StationDBItem> GetStation(const std::string& name);
    // Through the name index kept with the star table (the first star of a name).
    static std::shared_ptr<RealStar> GetSystem(const std::string& name);
    static std::string GetAreaCoords(const std::string& name);
    static std::shared_ptr<RealStar> GetNextSystem(const std::string& name, double radius);
    // A pick the galaxy map must show in its sector (`sectors`, none: no map to ask).
    static std::shared_ptr<RealStar> GetNextTouristSystem(const std::string& system, double outer, double inner,
                                                          bool includeCommon, SectorStars* sectors);
    static std::shared_ptr<StationDBItem> GetNextStation(const std::string& system, const std::string& stationName,
                                                         double radius, bool allowSameSystem = true,
                                                         int32_t minPolice = -1);
    static std::shared_ptr<StationDBItem> GetNearestStation(const std::string& system, double x, double y);
    static Stations GetNearestStations(const std::string& system, double x, double y, double radius);
    static std::shared_ptr<StationDBItem> GetNearestStationOnOtherSystem(const RealStar& star);
    static std::vector<std::shared_ptr<AnomalyDBItem>> GetAnomalies(const std::string& systemName);

    // Empties every table (tests).
    static void reset();

private:
    // The stars in file order with their index, kept together by every change
    // of the table: the place of the first star of each name, and of each star.
    struct StarTable {
        Stars rows;
        std::unordered_map<std::string, size_t> firstOfName;
        std::unordered_map<const RealStar*, size_t> placeOfStar;
        // Indexes the rows from place `from` on: each name keeps its first star.
        void index(size_t from);
        // The place of the first star of a name, or -1.
        ptrdiff_t placeOf(const std::string& name) const;
        void clear();
    };

    static StarTable _STARS;
    static Stations _STATIONS;
};
