/*
 * Fills the galaxy tables and answers look-ups on them; they are static, so the whole program
 * shares one set. LoadDB fetches the JSON documents, LoadDBFrom turns them into rows, and the
 * STARS and STATIONS setters store these. Both setters end in MergeData, which links stations to
 * their stars by name once both tables have rows, so either may be set first. Station searches by
 * distance pass over a station until it has that link, while look-ups by name work without it.
 * Planets are read separately by LoadPlanetsDB. A row that cannot be used is logged and skipped,
 * and the rest of the table still loads.
 */
#include "assets/DBs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "assets/SectorStars.h"
#include "engine/Log.h"
#include "engine/io/NumberFormat.h"
#include "data/PlanetType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "base/Rndm.h"
#include "data/SystemSafety.h"
#include "assets/AnomaliesDB.h"
#include "data/AnomalyDBItem.h"
#include "data/GalaxyScale.h"
#include "assets/GalaxyDataFile.h"
#include "data/JsonFields.h"
#include "assets/MapMarkersDB.h"
#include "assets/NebulaDB.h"
#include "data/RealPlanetDBItem.h"
#include "data/RealStar.h"
#include "base/WorldProgress.h"

// Rows plus two indexes that store positions in them. Code that adds, removes or reorders rows
// must bring the indexes along, or GetSystem returns the wrong star.
DBs::StarTable DBs::_STARS;
DBs::Stations DBs::_STATIONS;
// Loading appends here and does not clear first; only rows with fromPlanetsFile set came in
// through LoadPlanetsDB.
DBs::Planets DBs::PLANETS;

using PT = PlanetType;

namespace {

// Keeps empty parts, so the result has at least one element: "" gives one empty text and "a,,b"
// gives "a", "", "b".
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    return out;
}

std::string upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold for bytes above 127.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// First and most specific step in typing a star. Codes are matched exactly, case included. The
// spectral letter counts only for the groups that test it below, and nullptr means "not decided
// here", which sends ParseStars on to its next step.
const PlanetType* mainCode(const std::string& code, const std::string& spectral) {
    if (code == "s*b") return PT::StarB_BlueWhiteSupergiant;
    if (code == "BH") return PT::BlackHole;
    if (code == "s*r") return PT::StarM_RedSupergiant;
    if (code == "g*K") return PT::StarK_OrangeGiant;
    if (code == "g*M") return PT::StarM_RedGiant;
    if (code == "WD*") return PT::StarD_WhiteDwarfDC;
    if (code == "DN*") return PT::StarD_WhiteDwarfDX;
    if (code == "ZZ*") return PT::StarD_WhiteDwarfDZ;
    if (code == "WD?") return PT::StarD_WhiteDwarfDAV;
    if (code == "BD*") return PT::StarL_BrownDwarf;
    if (code == "C*") return PT::StarCarbonCN;
    if (code == "S*") return PT::StarCarbonS;
    if (code == "CH*") return PT::StarCarbonCH;
    if (code == "N*") return PT::StarN_RadioPulsar;
    if (code == "Ae*") return PT::StarHerbigA;
    if (code == "WR*") return PT::StarWolfRayetWO;
    if (code == "Be*") return PT::StarHerbigB;
    if (code == "Psr") return PT::StarN_PulsarMillisecond;
    if (code == "TT*") {
        if (spectral == "M") return PT::StarT_TauriM;
        if (spectral == "K") return PT::StarT_TauriK;
        if (spectral == "G") return PT::StarT_TauriG;
        if (spectral == "F") return PT::StarT_TauriF;
        return nullptr;
    }
    // A letter outside this list, such as "K", gives nullptr, so a later step picks the type.
    if (code == "sg*") {
        if (spectral == "M") return PT::StarM_RedSupergiant;
        if (spectral == "O") return PT::StarO_BlueSupergiant;
        if (spectral == "B") return PT::StarB_BlueWhiteSupergiant;
        if (spectral == "A") return PT::StarA_BlueWhiteSupergiant;
        if (spectral == "F") return PT::StarF_WhiteSupergiant;
        return nullptr;
    }
    if (code == "pr*" || code == "s*p") return spectral == "P" ? PT::StarPreon : nullptr;
    return nullptr;
}

// Takes a lone letter in either case; a longer class such as "M5" matches nothing and gives
// nullptr. The letter maps to an ordinary star where there is one, so "M" is a red dwarf here,
// while "g*M" in mainCode is a red giant.
const PlanetType* spectralFallback(const std::string& spectral) {
    const std::string s = upper(spectral);
    if (s == "M") return PT::StarM_RedDwarf;
    if (s == "K") return PT::StarK_YellowOrange;
    if (s == "G") return PT::StarG_WhiteYellow;
    if (s == "F") return PT::StarF_White;
    if (s == "A") return PT::StarA_BlueWhite;
    if (s == "B") return PT::StarB_BlueWhite;
    if (s == "O") return PT::StarO_BlueWhite;
    if (s == "S") return PT::StarCarbonS;
    if (s == "C") return PT::StarCarbonCN;
    if (s == "W") return PT::StarWolfRayetWO;
    return nullptr;
}

// The codes are those of the "Satellites" text and differ from the ones in mainCode. The caller
// must drop a nullptr result, because nullptr in the companion list marks the end of a group.
const PlanetType* companionCode(const std::string& code) {
    if (code == "A") return PT::StarA_BlueWhite;
    if (code == "B") return PT::StarB_BlueWhite;
    if (code == "O") return PT::StarO_BlueWhite;
    if (code == "WD") return PT::StarD_WhiteDwarfDA;
    if (code == "BH") return PT::BlackHole;
    if (code == "K") return PT::StarK_YellowOrange;
    if (code == "G") return PT::StarG_WhiteYellow;
    if (code == "M") return PT::StarM_RedDwarf;
    if (code == "L") return PT::StarL_BrownDwarf;
    if (code == "S") return PT::StarCarbonS;
    if (code == "C") return PT::StarCarbonCN;
    if (code == "W") return PT::StarWolfRayetWO;
    if (code == "N") return PT::StarN_RadioPulsar;
    return nullptr;
}

// Treats a JSON null like an absent key, and a value that is not an object like an empty one, so
// callers test one pointer. The result points into obj and lives only as long as that document.
const nlohmann::json* member(const nlohmann::json& obj, const char* key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

const nlohmann::json* arrayOf(const nlohmann::json& root, const char* key, const std::string& source) {
    const nlohmann::json* rows = member(root, key);
    if (!rows || !rows->is_array()) {
        engine::Log::error(source + ": no array \"" + key + "\"; the table stays empty");
        return nullptr;
    }
    return rows;
}

// Distance in the map plane, left squared so that callers compare it with radius * radius and need
// no root. Height (z) plays no part.
double squared(double ax, double ay, double bx, double by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

} // namespace

// --- tables ---

void DBs::STARS(Stars table) {
    // The order matters: old index entries must go before the new rows are indexed, and MergeData
    // comes last because it finds stars through the new index.
    _STARS.clear();
    _STARS.rows = std::move(table);
    _STARS.index(0);
    MergeData();
}

// Indexes the rows from the given place on, so appending does not redo the earlier ones. Null rows
// keep their place but get no entry.
void DBs::StarTable::index(size_t from) {
    firstOfName.reserve(rows.size());
    placeOfStar.reserve(rows.size());
    for (size_t i = from; i < rows.size(); ++i) {
        const RealStar* s = rows[i].get();
        if (!s) continue;
        placeOfStar.emplace(s, i);
        // emplace leaves an existing entry alone, so of several stars with one name the first in
        // the table is the one found by name.
        firstOfName.emplace(s->Name, i);
    }
}

// Gives -1 for an unknown name. A place that is returned always refers to a non-null row, since
// index() skips null ones.
ptrdiff_t DBs::StarTable::placeOf(const std::string& name) const {
    const auto it = firstOfName.find(name);
    return it == firstOfName.end() ? -1 : static_cast<ptrdiff_t>(it->second);
}

void DBs::StarTable::clear() {
    rows.clear();
    firstOfName.clear();
    placeOfStar.clear();
}

// Renames a star and keeps the name index true to the rule that the first bearer of a name is
// found. With names A, B, A at places 0, 1, 2, renaming place 0 to B moves A to place 2 and B from
// place 1 to place 0. A star outside the table only gets its new name. Stations refer to systems
// by text, and those texts are not changed here.
void DBs::NameStar(RealStar& star, const std::string& name) {
    const std::string old = star.Name;
    star.Name = name;
    auto& index = _STARS.firstOfName;
    const auto at = _STARS.placeOfStar.find(&star);
    if (at == _STARS.placeOfStar.end() || old == name) return;  // not a star of the table
    const size_t place = at->second;
    // The old name goes to the next star that bears it, if any.
    if (const auto it = index.find(old); it != index.end() && it->second == place) {
        index.erase(it);
        // The search can start after this star: it was the indexed bearer of the old name, so no
        // earlier row has that name.
        for (size_t i = place + 1; i < _STARS.rows.size(); ++i) {
            if (_STARS.rows[i] && _STARS.rows[i]->Name == old) {
                index.emplace(old, i);
                break;
            }
        }
    }
    const auto [it, added] = index.emplace(name, place);
    // If the new name was already taken, the entry moves only when this star stands earlier in the
    // table.
    if (!added && it->second > place) it->second = place;
}

void DBs::STATIONS(Stations table) {
    _STATIONS = std::move(table);
    MergeData();
}

std::vector<std::shared_ptr<NebulaItem>>& DBs::NEBULAs() { return NebulaDB::nebulas; }
std::vector<std::shared_ptr<MapMarkerItem>>& DBs::MAP_MARKERS() { return MapMarkersDB::markers; }
// The three getters hand out the live tables, so changes through them are seen everywhere.
// Changing the length of this one does not update AnomaliesDB::anomalies_count, which has to be
// set along with it.
std::vector<std::shared_ptr<AnomalyDBItem>>& DBs::ANOMALIES() { return AnomaliesDB::ANOMALIES; }

// Links each station to its star and removes the NonLegal market entries that do not suit the
// star's security. It runs after each change made through the setters and Add methods, so it must
// stand being repeated: links are looked up afresh, and a station whose star was unknown gets
// linked once that star is added. A cleared market entry is not brought back by a later run.
void DBs::MergeData() {
    // With one table still empty no station could be linked, and each would log a warning; the
    // call that fills the other table does the work.
    if (_STARS.rows.empty() || _STATIONS.empty()) return;
    Stations kept;
    kept.reserve(_STATIONS.size());
    for (const auto& st : _STATIONS) {
        if (!st) continue;
        std::shared_ptr<RealStar> star = GetSystem(st->system);
        if (!star) {
            // Kept, with no star linked: look-ups by system still find it.
            engine::Log::warning("StationsDB: station \"" + st->Name + "\" names unknown system \"" + st->system +
                                 "\"; no star linked");
            st->systemObject = nullptr;
            kept.push_back(st);
            continue;
        }
        st->systemObject = star;
        // Entries are compared by address with the one NonLegal object. After this block a linked
        // station can hold it in GoodsSelling under Anarchy, in none of the three fields under
        // Low, and in GoodsBuyingHigh under any other security, a null one included.
        const MarketType* nonLegal = &MarketType::NonLegal;
        if (star->security == &SystemSafety::Anarchy) {
            if (st->GoodsBuyingHigh == nonLegal) st->GoodsBuyingHigh = nullptr;
        } else if (star->security == &SystemSafety::Low) {
            if (st->GoodsBuyingHigh == nonLegal) st->GoodsBuyingHigh = nullptr;
            if (st->GoodsBuyingNeutral == nonLegal) st->GoodsBuyingNeutral = nullptr;
            if (st->GoodsSelling == nonLegal) st->GoodsSelling = nullptr;
        } else {
            if (st->GoodsSelling == nonLegal) st->GoodsSelling = nullptr;
        }
        // Applies to every linked station, whatever its security.
        if (st->GoodsBuyingNeutral == nonLegal) st->GoodsBuyingNeutral = nullptr;
        kept.push_back(st);
    }
    _STATIONS = std::move(kept);
}

// --- loading ---

DBs::Stars DBs::ParseStars(const nlohmann::json& root, const std::string& source) {
    Stars out;
    if (!root.is_array()) {
        engine::Log::error(source + ": the star database must be an array; no stars loaded");
        return out;
    }
    out.reserve(root.size());
    for (size_t i = 0; i < root.size(); ++i) {
        const nlohmann::json& row = root[i];
        const std::string entry = source + ": entry " + std::to_string(i);
        if (!row.is_object()) {
            engine::Log::error(entry + ": not an object, skipped");
            continue;
        }
        auto s = std::make_shared<RealStar>();
        s->Name = JsonFields::text(row, "name");
        const std::string where = entry + " (\"" + s->Name + "\")";

        const std::string sec = JsonFields::text(row, "security");
        s->security = sec.empty() ? &SystemSafety::Anarchy : SystemSafety::getType(sec);
        // getType may answer Anarchy for a text it does not know, so the text is compared with
        // Anarchy's own type name to tell a real entry from a fallback.
        if (!sec.empty() && s->security == &SystemSafety::Anarchy && sec != SystemSafety::Anarchy._typeName) {
            engine::Log::warning(where + ": unknown security \"" + sec + "\", taken as Anarchy");
        }

        const nlohmann::json* coords = member(row, "coords");
        if (!coords || !JsonFields::isNumber(*coords, "x") || !JsonFields::isNumber(*coords, "y") ||
            !JsonFields::isNumber(*coords, "z")) {
            engine::Log::error(where + ": \"coords\" needs numbers x, y and z, skipped");
            continue;
        }
        s->x = JsonFields::number(*coords, "x");
        // The file's y and z change places: coords x 1, y 2, z 3 become x 1, y 3, z 2. From here
        // on x and y span the map plane that the distance searches use, and z is the height above
        // it.
        s->y = JsonFields::number(*coords, "z");
        s->z = JsonFields::number(*coords, "y");
        s->x_pixel = GalaxyScale::yearToPixelX(s->x);
        // The sign flips because pixel rows count downward while y counts upward. GetAreaCoords
        // undoes this same formula, so the two must change together.
        s->y_pixel = -s->y / GalaxyScale::yearsInPixel + GalaxyScale::startY;

        const nlohmann::json* refs = member(row, "references");
        const nlohmann::json* simbad = refs ? member(*refs, "simbad") : nullptr;
        if (!simbad || !simbad->is_object()) {
            engine::Log::warning(where + ": no \"references\".\"simbad\"; typed by its main category");
        }
        // Stands in for a missing "simbad" object so that the reads below need no null tests. It
        // is static because sb is a reference and must not outlive what it refers to.
        static const nlohmann::json empty = nlohmann::json::object();
        const nlohmann::json& sb = simbad && simbad->is_object() ? *simbad : empty;
        const bool hasSpectral = JsonFields::has(sb, "SpectralType");
        const std::string spectral = JsonFields::text(sb, "SpectralType");
        std::string typeMain = JsonFields::text(sb, "typeMain");
        // A plain "*" is tried as a giant: with spectral "K" it becomes "g*K", an orange giant.
        // With "G" it becomes "g*G", which mainCode does not know, so the steps below decide.
        if (typeMain == "*") typeMain = "g*" + spectral;
        const auto list = split(JsonFields::text(sb, "typeAll"), ',');
        auto listed = [&list](const char* code) {
            for (const auto& c : list) {
                if (c == code) return true;
            }
            return false;
        };

        // The type is settled in falling order of precision: main code, listed codes and Tauri
        // names, spectral letter, then category. Each step runs only if the ones before left the
        // type null.
        s->type = mainCode(typeMain, spectral);
        if (!s->type) {
            static const std::pair<const char*, const PlanetType* const*> order[] = {
                {"BD*", &PT::StarL_BrownDwarf}, {"WD*", &PT::StarD_WhiteDwarfDZ}, {"K*", &PT::StarK_YellowOrange},
                {"G*", &PT::StarG_WhiteYellow}, {"F*", &PT::StarF_White},         {"M*", &PT::StarM_RedDwarf},
                {"B*", &PT::StarB_BlueWhite},   {"O*", &PT::StarO_BlueWhite},     {"A*", &PT::StarA_BlueWhite},
            };
            // There is no break, so the last match in this order wins and not the first in the
            // file's list: "A*,WD*" gives the type for "A*".
            for (const auto& [code, type] : order) {
                if (listed(code)) s->type = *type;
            }
            // Overrides a type taken from the listed codes, but only for these spectral letters;
            // with another letter the listed type stays.
            if (s->Name.find(" Tauri") != std::string::npos) {
                if (spectral == "M") s->type = PT::StarT_TauriM;
                else if (spectral == "K") s->type = PT::StarT_TauriK;
                else if (spectral == "G") s->type = PT::StarT_TauriG;
                else if (spectral == "F") s->type = PT::StarT_TauriF;
                else if (spectral == "A") s->type = PT::StarHerbigA;
                else if (spectral == "B") s->type = PT::StarHerbigB;
            }
        }
        if (!s->type && hasSpectral) s->type = spectralFallback(spectral);
        // Last resort, which gives every remaining star a type, whatever its row leaves out.
        if (!s->type) {
            const std::string cat = JsonFields::text(row, "mainCategory");
            if (cat == "Young Stellar Object") s->type = PT::StarM_RedDwarf;
            else if (cat == "Emission-line Star") s->type = PT::StarK_YellowOrange;
            else s->type = PT::StarF_White;
        }

        // Flattens groups of companions into one list with a nullptr after each group: "A,B;M"
        // becomes A, B, nullptr, M, nullptr. Unknown codes are dropped, but their group still gets
        // its end mark.
        if (JsonFields::has(sb, "Satellites")) {
            std::vector<const PlanetType*> comp;
            for (const auto& group : split(JsonFields::text(sb, "Satellites"), ';')) {
                for (const auto& code : split(group, ',')) {
                    if (const PlanetType* t = companionCode(code)) comp.push_back(t);
                }
                comp.push_back(nullptr);
            }
            s->companions = std::move(comp);
        }
        out.push_back(s);
    }
    return out;
}

// Checks only what the row itself can show. Whether the system exists is left to MergeData, since
// the stars may not be loaded yet.
DBs::Stations DBs::ParseStations(const nlohmann::json& root, const std::string& source) {
    Stations out;
    const nlohmann::json* rows = arrayOf(root, "stations", source);
    if (!rows) return out;
    for (size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        const std::string entry = source + ": entry " + std::to_string(i);
        if (!row.is_object()) {
            engine::Log::error(entry + ": not an object, skipped");
            continue;
        }
        const std::string name = JsonFields::text(row, "Name");
        const std::string system = JsonFields::text(row, "system");
        if (name.empty() || system.empty()) {
            engine::Log::error(entry + ": needs texts \"Name\" and \"system\", skipped");
            continue;
        }
        const std::string typeName = JsonFields::text(row, "type");
        const StationType* type = StationType::GetByName(typeName);
        if (!type) {
            engine::Log::warning(entry + " (\"" + name + "\"): unknown station type \"" + typeName + "\", skipped");
            continue;
        }
        out.push_back(std::make_shared<StationDBItem>(name, system, type, JsonFields::text(row, "fraction"),
                                                      JsonFields::whole(row, "planetID")));
    }
    return out;
}

// Appends to PLANETS, so loading the same document twice doubles its rows; LoadPlanetsDB guards
// against that.
void DBs::LoadPlanets(const nlohmann::json& root, const std::string& source) {
    const nlohmann::json* rows = arrayOf(root, "planets", source);
    if (!rows) return;
    // Without stars every system would look unknown and all rows would be dropped, so the check is
    // made only when there are stars to check against.
    const bool checkSystems = !_STARS.rows.empty();
    for (size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        const std::string entry = source + ": entry " + std::to_string(i);
        if (!row.is_object()) {
            engine::Log::error(entry + ": not an object, skipped");
            continue;
        }
        const std::string name = JsonFields::text(row, "Name");
        const std::string system = JsonFields::text(row, "system");
        const std::string typeName = JsonFields::text(row, "type");
        const PlanetType* type = PlanetType::FindByTypeName(typeName);
        if (!type) {
            engine::Log::warning(entry + " (\"" + name + "\"): unknown body type \"" + typeName + "\", skipped");
            continue;
        }
        if (checkSystems && !GetSystem(system)) {
            engine::Log::warning(entry + " (\"" + name + "\"): unknown system \"" + system + "\", skipped");
            continue;
        }
        // Holds the known goods in key order without gaps: if "mater1" is unknown, the goods of
        // "mater2" come first.
        std::vector<const GoodsType*> materials;
        for (const char* key : {"mater1", "mater2", "mater3"}) {
            if (!JsonFields::has(row, key)) continue;
            const std::string goods = JsonFields::text(row, key);
            if (const GoodsType* g = GoodsType::getByName(goods)) {
                materials.push_back(g);
            } else {
                engine::Log::warning(entry + " (\"" + name + "\"): unknown goods \"" + goods + "\" in " + key);
            }
        }
        PLANETS.push_back(std::make_shared<RealPlanetDBItem>(
            name, system, type, JsonFields::whole(row, "dist"), JsonFields::whole(row, "sput"),
            JsonFields::whole(row, "size"), JsonFields::whole(row, "rings"), std::move(materials)));
    }
}

// Reads the file on first use and later answers from PLANETS by the fromPlanetsFile mark. If no
// row was loaded, nothing is marked and the next call tries the file again.
DBs::Planets DBs::LoadPlanetsDB() {
    Planets fromFile;
    for (const auto& p : PLANETS)
        if (p && p->fromPlanetsFile) fromFile.push_back(p);
    if (!fromFile.empty()) return fromFile;
    const std::shared_ptr<const nlohmann::json> root = GalaxyDataFile::get("PlanetsDB");
    if (!root) return fromFile;
    // Marks the end of the rows that were there before, so that only rows appended by this load
    // get the mark.
    const size_t before = PLANETS.size();
    LoadPlanets(*root, "PlanetsDB");
    GalaxyDataFile::release("PlanetsDB");
    for (size_t i = before; i < PLANETS.size(); ++i) {
        PLANETS[i]->fromPlanetsFile = true;
        fromFile.push_back(PLANETS[i]);
    }
    return fromFile;
}

// Replaces the tables from documents already read; a null pointer means the document is missing.
// Missing stations or stars leave an empty table and an error in the log.
void DBs::LoadDBFrom(const nlohmann::json* anomalies, const nlohmann::json* stations, const nlohmann::json* stars) {
    AnomaliesDB::SystemCheck known;
    // The check looks at the stars of an earlier load, if there are any. On a first load it stays
    // empty, and the filter at the end does the work.
    if (!_STARS.rows.empty()) known = [](const std::string& system) { return GetSystem(system) != nullptr; };
    AnomaliesDB::LoadFrom(anomalies, "AnomaliesDB", known);
    if (!stations) engine::Log::error("StationsDB: missing; no stations");
    STATIONS(stations ? ParseStations(*stations, "StationsDB") : Stations{});
    if (!stars) engine::Log::error("starsDBv2: missing; no stars");
    STARS(stars ? ParseStars(*stars, "starsDBv2") : Stars{});
    // Anomalies were read before the stars existed: drop those of unknown systems now.
    if (!_STARS.rows.empty()) {
        auto& table = AnomaliesDB::ANOMALIES;
        std::vector<std::shared_ptr<AnomalyDBItem>> kept;
        for (const auto& a : table) {
            if (a && GetSystem(a->system)) {
                kept.push_back(a);
            } else if (a) {
                engine::Log::warning("AnomaliesDB: anomaly \"" + a->name + "\" names unknown system \"" + a->system +
                                     "\", skipped");
            }
        }
        table = std::move(kept);
        // The count is stored apart from the list, so it has to follow each replacement.
        AnomaliesDB::anomalies_count = static_cast<uint32_t>(table.size());
    }
}

// The local shared pointers keep the documents alive until parsing is done; the releases come only
// after that.
void DBs::LoadDB() {
    const std::shared_ptr<const nlohmann::json> anomalies =
        AnomaliesDB::inited ? nullptr : GalaxyDataFile::get("AnomaliesDB");
    const std::shared_ptr<const nlohmann::json> stations = GalaxyDataFile::get("StationsDB");
    const std::shared_ptr<const nlohmann::json> stars = GalaxyDataFile::get("starsDBv2");
    if (AnomaliesDB::inited) {
        // Already loaded this run: keep that table.
        auto keep = AnomaliesDB::ANOMALIES;
        LoadDBFrom(nullptr, stations.get(), stars.get());
        // Puts back the copy made before the load, so the earlier anomalies survive whatever
        // LoadDBFrom did to the live list, which was given no document this time.
        AnomaliesDB::ANOMALIES = keep;
        AnomaliesDB::anomalies_count = static_cast<uint32_t>(keep.size());
    } else {
        LoadDBFrom(anomalies.get(), stations.get(), stars.get());
    }
    GalaxyDataFile::release("starsDBv2");
    GalaxyDataFile::release("StationsDB");
}

void DBs::AddStars(const Stars& more) {
    // Must be taken before the insert: it is the place of the first new row, where indexing
    // starts. An added star whose name is already in the table joins the rows, but look-ups by
    // name still find the earlier one.
    const size_t from = _STARS.rows.size();
    _STARS.rows.insert(_STARS.rows.end(), more.begin(), more.end());
    _STARS.index(from);
    MergeData();
}

void DBs::AddStations(const Stations& more) {
    _STATIONS.insert(_STATIONS.end(), more.begin(), more.end());
    MergeData();
}

// --- queries ---

DBs::Stations DBs::GetStations(const std::string& systemName) {
    Stations out;
    for (const auto& st : _STATIONS) {
        if (st && st->system == systemName) out.push_back(st);
    }
    return out;
}

// Matches the start of the name, not just any part of it. Only the station's name is lowered, so
// part must come in lower case: "eart" finds "Earth Base", "Eart" does not. Fewer than four bytes
// find nothing, and the first match in table order wins.
std::shared_ptr<StationDBItem> DBs::GetStationByNamePart(const std::string& part) {
    if (part.size() < 4) return nullptr;
    for (const auto& st : _STATIONS) {
        if (!st) continue;
        std::string lower = st->Name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower.compare(0, part.size(), part) == 0) return st;
    }
    return nullptr;
}

std::shared_ptr<StationDBItem> DBs::GetStation(const std::string& name) {
    for (const auto& st : _STATIONS) {
        if (st && st->Name == name) return st;
    }
    return nullptr;
}

std::shared_ptr<RealStar> DBs::GetSystem(const std::string& name) {
    const ptrdiff_t i = _STARS.placeOf(name);
    return i < 0 ? nullptr : _STARS.rows[static_cast<size_t>(i)];
}

// Gives a rough position as text, shifted by an amount that depends on the star's place in the
// table, so reordering the rows changes the result. An unknown name gives "0 x 0".
std::string DBs::GetAreaCoords(const std::string& name) {
    const ptrdiff_t i = _STARS.placeOf(name);
    if (i < 0) return "0 x 0";
    const auto& s = _STARS.rows[static_cast<size_t>(i)];
    // Ranges from -7 to 6. Place 16 gives 2 - 7 = -5, so a star 100.5 years along x from the start
    // point shows as 95. The same shift is added on both axes.
    const double k = static_cast<double>(static_cast<int64_t>(i % 14)) - 7;
    const double x = std::floor((s->x_pixel - GalaxyScale::startX) * GalaxyScale::yearsInPixel + k);
    const double y = std::floor(k - (s->y_pixel - GalaxyScale::startY) * GalaxyScale::yearsInPixel);
    return engine::NumberFormat::toString(x) + " x " + engine::NumberFormat::toString(y);
}

// Picks at random among the stars closer than radius. The starting system is at distance 0 and so
// is among them: with a radius above 0 the result may be the system asked about.
std::shared_ptr<RealStar> DBs::GetNextSystem(const std::string& name, double radius) {
    auto c = GetSystem(name);
    if (!c) return nullptr;
    Stars list;
    for (const auto& s : _STARS.rows) {
        if (s && squared(s->x, s->y, c->x, c->y) < radius * radius) list.push_back(s);
    }
    if (list.empty()) return nullptr;
    const int32_t i = Rndm::integer(0, static_cast<double>(list.size()));
    // The clamp keeps the index inside the list even if the random call returns its upper bound,
    // which is one past the last element.
    return list[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(list.size()) - 1))];
}

// Picks a random showy star in the ring between inner and outer, then tests that one pick. A
// failed test gives nullptr with no second try, so callers must expect nullptr even where other
// stars would do.
std::shared_ptr<RealStar> DBs::GetNextTouristSystem(const std::string& system, double outer, double inner,
                                                    bool includeCommon, SectorStars* sectors) {
    auto c = GetSystem(system);
    if (!c) return nullptr;
    // 200 years expressed in pixels. Stars within that distance of the start point on both axes
    // must lie near the plane (height under 7); farther out any height is accepted.
    const double t = 200 / GalaxyScale::yearsInPixel;
    static const PlanetType* const* const remarkable[] = {
        &PT::BlackHole,           &PT::StarN_RadioPulsar,     &PT::StarO_BlueSupergiant,
        &PT::StarO_BlueWhite,     &PT::StarA_BlueWhiteSupergiant, &PT::StarM_RedSupergiant,
        &PT::StarN_Magnetar,      &PT::StarF_WhiteSupergiant, &PT::StarO_Hypergiant,
        &PT::StarA_BlueWhite,     &PT::StarF_YellowGiant};
    static const PlanetType* const* const common[] = {&PT::StarG_WhiteYellow, &PT::StarK_OrangeGiant, &PT::StarF_White};
    auto isOneOf = [](const PlanetType* type, const auto& list) {
        for (const auto* p : list) {
            if (*p == type) return true;
        }
        return false;
    };
    Stars candidates;
    for (const auto& s : _STARS.rows) {
        if (!s) continue;
        if (!(std::fabs(s->z) < 7 || std::fabs(s->x_pixel - GalaxyScale::startX) > t ||
              std::fabs(s->y_pixel - GalaxyScale::startY) > t)) {
            continue;
        }
        const double d2 = squared(s->x, s->y, c->x, c->y);
        // Both bounds are strict, so even with inner 0 the starting star is left out.
        if (!(d2 < outer * outer && d2 > inner * inner)) continue;
        if (isOneOf(s->type, remarkable) || (includeCommon && isOneOf(s->type, common))) candidates.push_back(s);
    }
    if (candidates.empty()) return nullptr;
    const int32_t i = Rndm::integer(0, static_cast<double>(candidates.size()));
    auto pick = candidates[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(candidates.size()) - 1))];
    // Rejects a pick that shares its exact map position with a differently named star near the
    // plane.
    for (const auto& s : _STARS.rows) {
        if (s && std::fabs(s->z) < 7 && s->Name != pick->Name && s->x == pick->x && s->y == pick->y) return nullptr;
    }
    if (pick->Name == "Zeta Aquilae") return nullptr;
    // Without a galaxy map there is no sector list to check against: the pick stands.
    if (!sectors) return pick;
    const auto& list = sectors->inSector(std::floor(pick->x_pixel), std::floor(pick->y_pixel));
    for (const auto& s : list) {
        if (s && s->Name == pick->Name && s->x == pick->x && s->y == pick->y) return pick;
    }
    return nullptr;
}

// Picks at random among linked stations that pass all the filters below. The closeness is that of
// their stars, so with allowSameSystem set, other stations of the same system count as distance 0.
std::shared_ptr<StationDBItem> DBs::GetNextStation(const std::string& system, const std::string& stationName,
                                                   double radius, bool allowSameSystem, int32_t minPolice) {
    auto c = GetSystem(system);
    if (!c) return nullptr;
    Stations candidates;
    for (const auto& st : _STATIONS) {
        if (!st || !st->systemObject) continue;  // a station without its star is passed over
        const RealStar& s = *st->systemObject;
        // A star without a security counts as having no police, so it passes only if minPolice is
        // 0 or less.
        const int32_t cops = s.security ? s.security->_CopsCount : 0;
        if (!(cops >= minPolice)) continue;
        if (!(squared(s.x, s.y, c->x, c->y) < radius * radius)) continue;
        if (st->Name == stationName) continue;
        if (WorldProgress::mainStoryID > 65 && st->system == "Sol") continue;
        if (!allowSameSystem && st->system == system) continue;
        candidates.push_back(st);
    }
    if (candidates.empty()) return nullptr;
    const int32_t i = Rndm::integer(0, static_cast<double>(candidates.size()));
    return candidates[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(candidates.size()) - 1))];
}

// The point is given in star coordinates, not pixels, and need not be the position of the named
// system, which serves only to leave that system out. Sol is left out too, as is a star exactly at
// the point. On equal distance the station earlier in the table stays.
std::shared_ptr<StationDBItem> DBs::GetNearestStation(const std::string& system, double x, double y) {
    double best = std::numeric_limits<double>::max();
    std::shared_ptr<StationDBItem> result;
    for (const auto& st : _STATIONS) {
        if (!st || !st->systemObject) continue;
        const RealStar& s = *st->systemObject;
        if (s.Name == system || s.Name == "Sol") continue;
        const double d2 = squared(s.x, s.y, x, y);
        if (d2 == 0) continue;
        if (best > d2) {
            result = st;
            best = d2;
        }
    }
    return result;
}

// Uses the same exclusions as GetNearestStation, but a station exactly at the radius counts. The
// result is in table order, not sorted by distance.
DBs::Stations DBs::GetNearestStations(const std::string& system, double x, double y, double radius) {
    Stations out;
    for (const auto& st : _STATIONS) {
        if (!st || !st->systemObject) continue;
        const RealStar& s = *st->systemObject;
        if (s.Name == system || s.Name == "Sol") continue;
        const double d2 = squared(s.x, s.y, x, y);
        if (d2 == 0) continue;
        if (d2 <= radius * radius) out.push_back(st);
    }
    return out;
}

// Leaves out only the star's own name, so unlike GetNearestStation it can return a station at Sol
// or one at distance 0.
std::shared_ptr<StationDBItem> DBs::GetNearestStationOnOtherSystem(const RealStar& star) {
    double best = std::numeric_limits<double>::max();
    std::shared_ptr<StationDBItem> result;
    for (const auto& st : _STATIONS) {
        if (!st || !st->systemObject) continue;
        const RealStar& s = *st->systemObject;
        if (s.Name == star.Name) continue;
        const double d2 = squared(s.x, s.y, star.x, star.y);
        if (best > d2) {
            result = st;
            best = d2;
        }
    }
    return result;
}

std::vector<std::shared_ptr<AnomalyDBItem>> DBs::GetAnomalies(const std::string& systemName) {
    std::vector<std::shared_ptr<AnomalyDBItem>> out;
    for (const auto& a : AnomaliesDB::ANOMALIES) {
        if (a && a->system == systemName) out.push_back(a);
    }
    return out;
}

// Empties the tables here and in the classes they rest on. Objects that callers still hold through
// shared pointers stay alive but are no longer found, and the next LoadPlanetsDB reads its file
// again because no marked rows remain.
void DBs::reset() {
    _STARS.clear();
    _STATIONS.clear();
    PLANETS.clear();
    AnomaliesDB::reset();
    NebulaDB::reset();
    MapMarkersDB::reset();
}
