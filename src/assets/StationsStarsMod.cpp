/*
 * Merges a mod's stars, planets and stations into the galaxy databases and counts what was added,
 * changed or skipped. The three lists are read in that order, because a station is checked against
 * the bodies of its system, including the planets just added, and then linked to the stars read
 * from the file. Database stars named by the mod are edited in place and planets are stored as
 * they are read, while new stars and stations are collected and handed to DBs at the end. An early
 * return therefore does not undo the earlier steps.
 */
#include "assets/StationsStarsMod.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/DBs.h"
#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/NumberFormat.h"
#include "data/PlanetType.h"
#include "data/StationDBItem.h"
#include "data/StationType.h"
#include "data/FactionType.h"
#include "data/GoodsType.h"
#include "data/MarketType.h"
#include "data/SystemSafety.h"
#include "data/GalaxyScale.h"
#include "data/RealPlanetDBItem.h"
#include "data/RealStar.h"

namespace {

using json = nlohmann::json;

// A key holding null counts as missing. The pointer leads into the mod's own object, so it is
// valid only while that object stands unchanged.
const json* modField(const json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return nullptr;
    return &*it;
}

// Text of a string value; nothing for anything else.
bool modText(const json& o, const char* key, std::string& out) {
    const json* v = modField(o, key);
    if (!v || !v->is_string()) return false;
    out = v->get<std::string>();
    return true;
}

// Accepts a number or a number written as text. Anything else, a missing key included, gives NaN,
// which the coordinate check then refuses.
double modNumber(const json& o, const char* key) {
    const json* v = modField(o, key);
    if (v && v->is_number()) return v->get<double>();
    if (v && v->is_string()) return engine::NumberFormat::toNumber(v->get<std::string>());
    return std::numeric_limits<double>::quiet_NaN();
}

// A missing key gives 0 here, unlike the NaN of modNumber(), so an absent size or ring count reads
// as zero.
int32_t modInt(const json& o, const char* key) {
    const json* v = modField(o, key);
    if (!v) return 0;
    return engine::toInt32(modNumber(o, key));
}

const json* modList(const json& mod, const char* key) {
    const json* v = modField(mod, key);
    return v && v->is_array() ? v : nullptr;
}

// A coordinate in light-years from Sol that lies within reach of the galaxy (NaN does not).
bool modInGalaxy(double v) { return std::fabs(v) <= 1e6; }

// The weekday of the local date of the device clock (the engine's wall clock).
int32_t deviceWeekday() {
    // The clock counts milliseconds and time_t seconds, hence the division. The result runs from 0
    // for Sunday to 6 for Saturday.
    std::time_t now = static_cast<std::time_t>(engine::Clock::nowMs() / 1000);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_wday;
}

} // namespace

StationsStarsMod::Report StationsStarsMod::Load(const json& mod) { return Load(mod, deviceWeekday()); }

StationsStarsMod::Report StationsStarsMod::Load(const json& mod, int32_t weekday) {
    Report report;
    if (!mod.is_object()) return report;
    const auto& markets = MarketType::Enum;
    const size_t m = markets.size();
    // Only the parity of the weekday matters: it picks the market the first station starts from.
    // From there c moves through the market list, and f switches between the two ways of dealing
    // out goods.
    int32_t c = weekday % 2;
    int32_t f = 0;
    DBs::Stars newStars;
    DBs::Stations newStations;
    // Every look-up by name goes through an index (the table's own, and one of
    // this file's stars), so that the load takes time in step with the file and
    // the databases, however large.
    std::unordered_map<std::string, std::shared_ptr<RealStar>> newStar;

    if (const json* stars = modList(mod, "Stars")) {
        for (const json& s : *stars) {
            std::string name;
            if (!s.is_object() || !modText(s, "Name", name)) {
                ++report.skipped;
                continue;
            }
            // This name is passed over without being counted as skipped.
            if (name == "Sagittarius A*") continue;
            // A star needs a name and a place in the galaxy; without them the entry is skipped.
            const double x = modNumber(s, "X"), y = modNumber(s, "Y");
            // A missing Z means 0, but a Z that is present and neither number nor text becomes NaN
            // and costs the entry its place.
            const double z = modField(s, "Z") ? modNumber(s, "Z") : 0;
            if (name.empty() || !modInGalaxy(x) || !modInGalaxy(y) || !modInGalaxy(z)) {
                ++report.skipped;
                continue;
            }
            std::shared_ptr<RealStar> star = DBs::GetSystem(name);
            // A name given twice in the file: the later entry changes the star of the earlier.
            bool listed = false;
            // New stars reach the database only at the end, so GetSystem() cannot find an earlier
            // entry of this file; without this index a repeated name would make a second star. It
            // also keeps a database star from being counted as changed twice.
            if (auto it = newStar.find(name); it != newStar.end()) {
                star = it->second;
                listed = true;
            }
            if (star && !listed) ++report.starsChanged;
            else if (!star) star = std::make_shared<RealStar>();
            star->Name = name;
            star->x = x;
            star->y = y;
            star->z = z;
            // The map position is derived from x and y, so it must be renewed whenever they
            // change.
            star->x_pixel = GalaxyScale::yearToPixelX(x);
            star->y_pixel = GalaxyScale::yearToPixelY(y);
            // Security and type start from defaults even for a database star: an entry that leaves
            // them out, or names an unknown one, resets the star to Anarchy and a red dwarf.
            star->security = &SystemSafety::Anarchy;
            std::string security;
            if (modText(s, "security", security))
                for (const SystemSafety* k : SystemSafety::AllTypes)
                    if (security == k->_typeName) {
                        star->security = k;
                        break;
                    }
            star->type = PlanetType::StarM_RedDwarf;
            std::string type;
            if (modText(s, "type", type) && type != "Preonstar" && type != "Quarkstar") {
                // Types with an id below the red dwarf's are not accepted for a star, which then
                // keeps the default.
                const PlanetType* t = PlanetType::FindByTypeName(type);
                if (t && t->_id >= PlanetType::StarM_RedDwarf->_id) star->type = t;
            }
            // Changed database stars are listed too, so that stations can be linked to them; they
            // are filtered out again before the stars are added.
            if (!listed) {
                newStars.push_back(star);
                newStar.emplace(name, star);
            }
        }
    }
    // The orbits taken in each system (by distance).
    std::unordered_map<std::string, std::unordered_set<int32_t>> takenOrbits;
    for (const auto& other : DBs::PLANETS)
        if (other) takenOrbits[other->system].insert(other->dist);
    if (const json* planets = modList(mod, "Planets")) {
        for (const json& p : *planets) {
            std::string type;
            const PlanetType* t = nullptr;
            if (p.is_object() && modText(p, "type", type)) t = PlanetType::FindByTypeName(type);
            // Only types with ids below that of Asteroids may be added as planets.
            if (!t || t->_id >= PlanetType::Asteroids->_id) {
                ++report.skipped;
                continue;
            }
            auto planet = std::make_shared<RealPlanetDBItem>();
            modText(p, "Name", planet->Name);
            modText(p, "system", planet->system);
            planet->type = t;
            // Integer division cuts the distance to a multiple of 100, so 1250 and 1299 both
            // become 1200, and the second of them in one system is refused as a taken orbit.
            planet->dist = modInt(p, "dist") / 100 * 100;
            planet->sput = modInt(p, "sput");
            planet->size = modInt(p, "size");
            planet->rings = modInt(p, "rings");
            std::string mater;
            if (modText(p, "mater1", mater))
                if (const GoodsType* g = GoodsType::getByName(mater)) planet->materials.push_back(g);
            planet->discovered = true;
            // The insertion both tests and claims the orbit: it fails when the system already has
            // a body at this distance, from the database or from an earlier entry.
            if (!takenOrbits[planet->system].insert(planet->dist).second) {
                ++report.skipped;
                continue;
            }
            DBs::PLANETS.push_back(planet);
            ++report.planetsAdded;
        }
    }
    // The bodies of each system, in database order (a station names its body by number, from 1).
    std::unordered_map<std::string, std::vector<const RealPlanetDBItem*>> bodiesOf;
    // Built only after the mod's planets are stored, so a station may name one of them. The raw
    // pointers stay valid because PLANETS keeps the owners and is not changed again in this load.
    for (const auto& p : DBs::PLANETS)
        if (p) bodiesOf[p->system].push_back(p.get());
    if (const json* stations = modList(mod, "Stations")) {
        for (const json& t : *stations) {
            std::string name, system, type, faction;
            const bool complete = t.is_object() && modText(t, "Name", name) && modText(t, "StarSystem", system) &&
                                  modField(t, "PlanetID") && modText(t, "type", type) && modText(t, "Faction", faction) &&
                                  !name.empty();
            const StationType* kind = nullptr;
            const FactionType* side = nullptr;
            if (complete) {
                for (const StationType* k : StationType::Enum)
                    if (k->_typeName == type) {
                        kind = k;
                        break;
                    }
                for (const FactionType* k : FactionType::Enum)
                    if (faction == k->_typeName) {
                        side = k;
                        break;
                    }
            }
            // An incomplete entry ends here as well, since both pointers are then still null.
            if (!kind || !side) {
                ++report.skipped;
                continue;
            }
            const int32_t planetID = modInt(t, "PlanetID");
            auto station = std::make_shared<StationDBItem>(name, system, kind, side->_typeName, planetID);
            const RealPlanetDBItem* found = nullptr;
            // PlanetID counts from 1 and the list from 0: in a system of three bodies, 3 picks
            // index 2, while 0 and 4 pick nothing and the station is skipped. The lower bound must
            // be tested before the cast to an unsigned type.
            if (auto it = bodiesOf.find(system); it != bodiesOf.end() && planetID >= 1 &&
                                                 static_cast<size_t>(planetID) <= it->second.size())
                found = it->second[static_cast<size_t>(planetID) - 1];
            if (planetID >= 1 && found && found->type && found->type->_id < PlanetType::StarM_RedDwarf->_id)
                newStations.push_back(station);
            else
                ++report.skipped;
        }
    }
    if (DBs::STARS().empty() && newStars.empty()) return report;
    DBs::Stations linked;
    for (const auto& st : newStations) {
        // Goods are dealt only to stations whose system is among the file's stars. Any other
        // station stays only if it already carries a systemObject.
        if (auto it = newStar.find(st->system); it != newStar.end()) {
            const auto& star = it->second;
            st->systemObject = star;
            // Indexes wrap round the market list, which must not be empty.
            const auto idx = [&](int32_t k) { return markets[static_cast<size_t>(k) % m]; };
            // Stations alternate between two patterns. Starting from c = 1, the first buys high at
            // 1, buys neutral at 2 and sells 3, leaving c at 2; the next sells 2, buys neutral at
            // 3 and buys high at 4, leaving c at 5.
            if (f == 0) {
                st->GoodsBuyingHigh = idx(c);
                st->GoodsBuyingNeutral = idx(c + 1);
                st->GoodsSelling = idx(c + 2);
                c += 1;
                f = 1;
            } else {
                st->GoodsSelling = idx(c);
                st->GoodsBuyingNeutral = idx(c + 1);
                st->GoodsBuyingHigh = idx(c + 2);
                c += 3;
                f = 0;
            }
            // NonLegal goods are sold in Anarchy systems and nowhere else among these: there they
            // replace the dealt market, and elsewhere a dealt NonLegal is cleared to null.
            if (star->security == &SystemSafety::Anarchy) st->GoodsSelling = &MarketType::NonLegal;
            else if (st->GoodsSelling == &MarketType::NonLegal) st->GoodsSelling = nullptr;
        }
        if (st->systemObject) linked.push_back(st);
        else ++report.skipped;
    }
    DBs::Stars addStars;
    // Stars the database already knows were changed in place, so adding them again would double
    // their rows.
    for (const auto& star : newStars)
        if (!DBs::GetSystem(star->Name)) addStars.push_back(star);
    // A station name already in the database, or given twice (the first entry holds), adds nothing.
    std::unordered_set<std::string> stationNames;
    // Seeded with the database's names, the set then takes each new name as it is tested. Stations
    // dropped here are not counted as skipped.
    for (const auto& s : DBs::STATIONS())
        if (s) stationNames.insert(s->Name);
    DBs::Stations addStations;
    for (const auto& st : linked)
        if (stationNames.insert(st->Name).second) addStations.push_back(st);
    report.starsAdded = static_cast<int32_t>(addStars.size());
    report.stationsAdded = static_cast<int32_t>(addStations.size());
    // Stars go in first: the merge drops a station whose system names no star in the table.
    if (!addStars.empty()) DBs::AddStars(addStars);
    if (!addStations.empty()) DBs::AddStations(addStations);
    return report;
}
