/*
 * Works out an escort's reward share, checks it against rank limits, creates new pilots and
 * converts fleets to and from text. The isAllowed checks each test a separate limit, so passing
 * one says nothing about the others. GetPilot draws from the shared generator, while PackFleet and
 * GetFleet are a matched pair: the order in which one writes fields and the indexes the other
 * reads must change together.
 */
#include "system/Fleet.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/NumberFormat.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "system/NameGenerator.h"
#include "system/Ranks/CombatRanks.h"
#include "base/Rndm.h"
#include "data/CharacterType.h"

namespace {

// Keeps empty pieces, so "a##b" gives "a", "" and "b" and later fields hold their index. Even
// empty text yields one piece, which is why GetFleet may read f[0] unchecked.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return parts;
        start = at + 1;
    }
}

// Separators cannot appear inside a field.
std::string clean(std::string s) {
    for (char& c : s)
        if (c == '#' || c == '|') c = ' ';
    return s;
}

// Leaves `out` untouched on failure, so callers must test the result before using it.
bool number(const std::vector<std::string>& f, size_t i, double& out) {
    if (i >= f.size() || f[i].empty()) return false;
    const double v = engine::NumberFormat::toNumber(f[i]);
    if (std::isnan(v)) return false;
    out = v;
    return true;
}

} // namespace

// Level share 5 on a ship of size 2 gives 5 x 2 x 0.8 = 8; without a level or ship type the share
// is 0.
double Fleet::RewardPercent() const {
    if (!Level || !shipType) return 0;
    return Level->rewardPercent * shipType->shipSize() * 0.8;
}

bool Fleet::isAllowedByLevel(const CombatRanks& rank) const {
    return shipType && shipType->baseCost <= rank._maxFleetShipCost;
}

bool Fleet::isAllowedByFleetSize(const std::vector<std::shared_ptr<Fleet>>& fleet, const CombatRanks& rank) {
    int32_t n = 0;
    for (const auto& f : fleet)
        if (f) ++n;
    return n < rank._maxFleetSize;
}

// Smaller ships, and escorts without a type, pass without counting. The candidate itself is not
// counted unless it is already in `fleet`.
bool Fleet::isAllowedByBigShips(const std::vector<std::shared_ptr<Fleet>>& fleet, const CombatRanks& rank) const {
    if (!shipType || shipType->shipSize() < 3) return true;
    int32_t big = 0;
    for (const auto& f : fleet)
        if (f && f->shipType && f->shipType->shipSize() > 2) ++big;
    return big < rank._maxBigShips;
}

// The order of the draws decides the pilot: swapping two of them gives a different escort from the
// same generator state.
std::shared_ptr<Fleet> Fleet::GetPilot(uint32_t seed) {
    auto f = std::make_shared<Fleet>();
    f->seed = seed;
    f->Name = NameGenerator::GetName();
    const auto& types = ShipType::enumForFleet();
    const int32_t t = Rndm::integer(0, static_cast<double>(types.size()));
    // An index outside the list falls back to the first type; with an empty list shipType stays
    // nullptr.
    if (!types.empty()) f->shipType = types[static_cast<size_t>(t >= 0 && static_cast<size_t>(t) < types.size() ? t : 0)];
    f->Level = ShipLevel::GetLevelByDraw(Rndm::random());
    f->Char = Rndm::boolean(0.5) ? CharacterType::GetRandomPirateChar() : CharacterType::GetRandomTouristChar();
    return f;
}

std::string Fleet::PackFleet(const std::vector<std::shared_ptr<Fleet>>& fleet) {
    using engine::NumberFormat;
    std::string out;
    bool first = true;
    for (const auto& f : fleet) {
        if (!f) continue;
        // A flag rather than the position decides on the separator, because skipped null entries
        // must not leave empty records.
        if (!first) out += '|';
        first = false;
        // Only the name goes through clean, so type and portrait names must not contain "#" or
        // "|". The damage and shipLink fields are not written.
        out += clean(f->Name) + '#' + (f->shipType ? f->shipType->_typeName : std::string()) + '#' +
               std::to_string(f->seed) + '#' + (f->Level ? f->Level->_typeName : "") + '#' +
               std::to_string(f->Hull) + '#' + std::to_string(f->Shields) + '#' + NumberFormat::toString(f->Ammo) +
               '#' + std::to_string(f->awayFromPlayer) + '#' + NumberFormat::toString(f->maxJump) + '#' +
               (f->Char ? f->Char->constName : std::string());
    }
    return out;
}

std::vector<std::shared_ptr<Fleet>> Fleet::GetFleet(const std::string& text) {
    std::vector<std::shared_ptr<Fleet>> fleet;
    if (text.empty() || text == "?") return fleet;
    for (const std::string& record : split(text, '|')) {
        const std::vector<std::string> f = split(record, '#');
        const ShipType* type = f.size() > 1 ? ShipType::GetTypeByName(f[1]) : nullptr;
        if (!type) {
            engine::Log::error("Fleet: dropped an escort record with an unknown ship type: \"" + record + "\"");
            continue;
        }
        auto e = std::make_shared<Fleet>();
        e->Name = f[0];
        e->shipType = type;
        double v = 0;
        if (number(f, 2, v)) e->seed = engine::toUint32(v);
        e->Level = f.size() > 3 ? ShipLevel::GetTypeByName(f[3]) : nullptr;
        // Level is never left null on a loaded escort.
        if (!e->Level) e->Level = &ShipLevel::Level1;
        if (number(f, 4, v)) e->Hull = engine::toInt32(v);
        if (number(f, 5, v)) e->Shields = engine::toInt32(v);
        if (number(f, 6, v)) e->Ammo = v;
        if (number(f, 7, v)) e->awayFromPlayer = engine::toInt32(v);
        if (number(f, 8, v)) e->maxJump = v;
        e->Char = f.size() > 9 ? CharacterType::GetTypeByName(f[9]) : nullptr;
        fleet.push_back(std::move(e));
    }
    return fleet;
}
