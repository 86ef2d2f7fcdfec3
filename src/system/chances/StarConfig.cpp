/*
 * Reads the table of star records and picks records from it by star type. init() fetches the JSON
 * once and passes it to initFrom(), which turns each row's short code into a PlanetType through
 * typeOfCode() and keeps the row's numbers. The lookups call init() themselves when nothing is
 * loaded yet, so callers need no set order. A type without a record gets a default one, so
 * getRandomStar() and getStar() do not return null. The table and its flag are static, shared by
 * all callers.
 */
#include "system/chances/StarConfig.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Log.h"
#include "data/PlanetType.h"
#include "base/Rndm.h"
#include "assets/GalaxyDataFile.h"

std::vector<std::shared_ptr<StarConfig>> StarConfig::typeDB;
// True once a read has been tried, even a failed one, so that a bad table is not read again at
// each lookup.
bool StarConfig::loaded = false;

namespace {

using PT = PlanetType;

// The table keeps the addresses of the PlanetType pointers and follows them at lookup, so it does
// not depend on their values at the moment it is built.
const PlanetType* wholeCode(const std::string& code) {
    static const std::map<std::string, const PlanetType* const*> table{
        {"WN", &PT::StarWolfRayetWN},        {"WNC", &PT::StarWolfRayetWNC},      {"WC", &PT::StarWolfRayetWC},
        {"WO", &PT::StarWolfRayetWO},        {"DA", &PT::StarD_WhiteDwarfDA},     {"DAV", &PT::StarD_WhiteDwarfDAV},
        {"DZ", &PT::StarD_WhiteDwarfDZ},     {"DB", &PT::StarD_WhiteDwarfDB},     {"DBV", &PT::StarD_WhiteDwarfDBV},
        {"DC", &PT::StarD_WhiteDwarfDC},     {"DCV", &PT::StarD_WhiteDwarfDCV},   {"DO", &PT::StarD_WhiteDwarfDO},
        {"DOV", &PT::StarD_WhiteDwarfDOV},   {"DQ", &PT::StarD_WhiteDwarfDQ},     {"DX", &PT::StarD_WhiteDwarfDX},
    };
    auto it = table.find(code);
    return it == table.end() ? nullptr : *it->second;
}

// The second character matters only after H, Q and P. Elsewhere it is ignored, so "G2" and "G"
// give the same type. Codes of four or more characters also come here, with an empty second.
const PlanetType* byFirstLetter(char first, const std::string& second) {
    switch (first) {
    case 'M': return PT::StarM_RedDwarf;
    case 'F': return PT::StarF_White;
    case 'B': return PT::StarB_BlueWhite;
    case 'G': return PT::StarG_WhiteYellow;
    case 'K': return PT::StarK_YellowOrange;
    case 'A': return PT::StarA_BlueWhite;
    case 'L': return PT::StarL_BrownDwarf;
    case 'Y': return PT::StarY_BrownDwarf;
    case 'T': return PT::StarT_BrownDwarf;
    case 'O': return PT::StarO_BlueWhite;
    case 'N': return PT::StarN_RadioPulsar;
    case 'W': return PT::StarWolfRayetW;
    case 'C': return PT::StarCarbonS;
    case 'X': return PT::BlackHole;
    case 'H':
        if (second == "A") return PT::StarHerbigA;
        if (second == "B") return PT::StarHerbigB;
        return nullptr;
    case 'Q': return second == "k" ? PT::StarN_Quark : nullptr;
    case 'P': return second == "r" ? PT::StarPreon : nullptr;
    default: return nullptr;
    }
}

// Expects exactly three characters. In the four "T" codes the middle character chooses the type;
// in the codes below it is ignored, so "M5g" and "M0g" are both StarM_RedGiant. An unlisted last
// character gives null, with no fallback to the first letter alone.
const PlanetType* threeChar(const std::string& code) {
    if (code == "T0t") return PT::StarT_TauriF;
    if (code == "T1t") return PT::StarT_TauriG;
    if (code == "T2t") return PT::StarT_TauriK;
    if (code == "T3t") return PT::StarT_TauriM;
    const char f = code[0], t = code[2];
    switch (f) {
    case 'N':
        if (t == 's') return PT::StarN_Magnetar;
        if (t == 'm') return PT::StarN_PulsarMillisecond;
        if (t == 'b') return PT::StarN_Burster;
        if (t == 'x') return PT::StarN_XRay;
        return nullptr;
    case 'C':
        if (t == 'r') return PT::StarCarbonCR;
        if (t == 'd') return PT::StarCarbonCHd;
        if (t == 'h') return PT::StarCarbonCH;
        if (t == 'j') return PT::StarCarbonCJ;
        if (t == 'n') return PT::StarCarbonCN;
        if (t == 's') return PT::StarCarbonCS;
        if (t == 'm') return PT::StarCarbonMS;
        return nullptr;
    case 'A': return t == 's' ? PT::StarA_BlueWhiteSupergiant : nullptr;
    case 'B': return t == 's' ? PT::StarB_BlueWhiteSupergiant : nullptr;
    case 'O':
        if (t == 'h') return PT::StarO_Hypergiant;
        if (t == 's') return PT::StarO_BlueSupergiant;
        return nullptr;
    case 'G': return t == 'g' ? PT::StarG_YellowGiant : nullptr;
    case 'F':
        if (t == 'g') return PT::StarF_YellowGiant;
        if (t == 's') return PT::StarF_WhiteSupergiant;
        return nullptr;
    case 'K': return t == 'g' ? PT::StarK_OrangeGiant : nullptr;
    case 'M':
        if (t == 'g') return PT::StarM_RedGiant;
        if (t == 's') return PT::StarM_RedSupergiant;
        return nullptr;
    default: return nullptr;
    }
}

// A missing or non-numeric field reads as 0, so a row with gaps still makes a record.
double numberOf(const nlohmann::json& row, const char* key) {
    auto it = row.find(key);
    if (it == row.end() || !it->is_number()) return 0;
    return it->get<double>();
}

// The fixed sun-like record that stands in for a type the table lacks: a new
// one each time, the caller's own.
std::shared_ptr<StarConfig> defaultRecord(const PlanetType* type) {
    auto fb = std::make_shared<StarConfig>();
    fb->starType = type;
    fb->temperature = 5778;
    fb->luminosity = 1;
    fb->magnitude = 4.83;
    return fb;
}

} // namespace

const PlanetType* StarConfig::typeOfCode(const std::string& code, std::string* subclass, std::string* subType) {
    if (code.empty()) return nullptr;
    // A two-character code fills only the subclass and a three-character code only the subtype:
    // "G2" gives "2" and "", "M5g" gives "" and "g". Both outputs are written even when the code
    // turns out to be unknown, but are left untouched when it is empty.
    const std::string second = code.size() == 2 ? code.substr(1, 1) : std::string();
    const std::string third = code.size() == 3 ? code.substr(2, 1) : std::string();
    if (subclass) *subclass = second;
    if (subType) *subType = third;
    // Whole codes go first because the other lookups would lose them: "WN" would come back as
    // plain StarWolfRayetW, and "DA" as unknown, since D has no case of its own.
    if (const PlanetType* t = wholeCode(code)) return t;
    if (code.size() != 3) return byFirstLetter(code[0], second);
    return threeChar(code);
}

// Replaces the whole table at each call, whether or not one was loaded. Records handed out earlier
// stay alive through their shared pointers.
void StarConfig::initFrom(const nlohmann::json& root, const std::string& source) {
    typeDB.clear();
    loaded = true;
    const nlohmann::json* rows = nullptr;
    if (root.is_object()) {
        auto it = root.find("starTypes");
        if (it != root.end() && it->is_array()) rows = &*it;
    }
    if (!rows) {
        engine::Log::error(source + ": no array \"starTypes\"; star types fall back to default records");
        return;
    }
    // Record i belongs to row i. A skipped row leaves its slot null, so three rows with a bad
    // middle one give record, null, record; loops over typeDB must test each pointer.
    typeDB.resize(rows->size());
    for (size_t i = 0; i < rows->size(); ++i) {
        const nlohmann::json& row = (*rows)[i];
        const std::string entry = source + ": entry " + std::to_string(i);
        if (!row.is_object()) {
            engine::Log::error(entry + ": not an object, skipped");
            continue;
        }
        auto c = row.find("type");
        std::string code;
        if (c != row.end() && c->is_string()) code = c->get<std::string>();
        else if (c != row.end() && c->is_number()) code = c->dump();
        // A missing or empty code is passed over silently. A numeric one was turned into its text
        // above, 7 into "7", so it goes on to the unknown-code warning.
        if (code.empty()) continue;
        // Made before the code is known to be good, because typeOfCode() writes straight into its
        // fields; it is dropped if the code is unknown.
        auto rec = std::make_shared<StarConfig>();
        rec->starType = typeOfCode(code, &rec->subclass, &rec->subType);
        if (!rec->starType) {
            engine::Log::warning(entry + ": unknown star type code \"" + code + "\", skipped");
            continue;
        }
        rec->magnitude = numberOf(row, "magnitude");
        rec->luminosity = numberOf(row, "luminosity");
        rec->temperature = numberOf(row, "temp");
        typeDB[i] = rec;
    }
    // Each star type the table lacks is said once, with the table.
    for (const PlanetType& t : PlanetType::Enum) {
        if (!t.isStar()) continue;
        // Types are matched by address, and the null slots of skipped rows are passed over.
        const bool found = std::any_of(typeDB.begin(), typeDB.end(),
                                       [&](const std::shared_ptr<StarConfig>& r) { return r && r->starType == &t; });
        if (!found)
            engine::Log::warning(source + ": no record for star type " + t._typeName + "; using a default record");
    }
}

void StarConfig::init() {
    if (loaded) return;
    const std::shared_ptr<const nlohmann::json> root = GalaxyDataFile::get("StarTypes");
    if (!root) {
        // Marked as loaded although nothing was read, so the error is logged once and later
        // lookups go straight to default records.
        loaded = true;
        engine::Log::error("StarTypes: missing; star types fall back to default records");
        return;
    }
    initFrom(*root, "StarTypes");
}

// Collects the records of the type and picks one with Rndm. A record found this way is the table's
// own object, so a change made to it is seen by everyone who holds it; a default record is new at
// each call.
std::shared_ptr<StarConfig> StarConfig::getRandomStar(const PlanetType* type) {
    if (!loaded) init();
    std::vector<std::shared_ptr<StarConfig>> list;
    for (const auto& r : typeDB) {
        if (r && r->starType == type) list.push_back(r);
    }
    // Drawn before the list is tested, so an empty list calls the generator too. Moving this
    // inside the test would change the number of calls made to it.
    const int32_t pick = Rndm::integer(0, static_cast<double>(list.size()));
    if (!list.empty()) {
        // A pick outside the list takes the last record: with three records, a pick of 3 returns
        // the one at index 2.
        if (pick < 0 || static_cast<size_t>(pick) >= list.size()) return list.back();
        return list[static_cast<size_t>(pick)];
    }
    // No record of that type: a fixed sun-like record of the type, never an empty pick.
    // A star type the table lacks was said when the table was read; anything else is said here.
    if (!type || !type->isStar())
        engine::Log::warningOnce(std::string("StarTypes: no record for ") + (type ? type->_typeName : "(none)") +
                                 ", not a star type; using a default record");
    return defaultRecord(type);
}

// The first record in table order with both the type and the subclass wins. Without one, a random
// record of the type is taken whatever its subclass, or a default record if the type has none.
std::shared_ptr<StarConfig> StarConfig::getStar(const PlanetType* type, const std::string& subclass) {
    if (!loaded) init();
    for (const auto& r : typeDB) {
        if (r && r->starType == type && r->subclass == subclass) return r;
    }
    return getRandomStar(type);
}

// Clearing the flag along with the table makes the next lookup read it again; with the flag left
// set, each lookup would fall back to a default record.
void StarConfig::reset() {
    typeDB.clear();
    loaded = false;
}
