/*
 * Fills ArenaLevel::Levels in two passes: AddLevels turns the fixed opponent table into levels,
 * then BuildWith gives each level its reward and a system taken in turn from Candidates. AddLevels
 * appends without clearing, so the ladder must be empty before a build or the old levels stay in
 * front of the new ones.
 */
#include "system/Arena/ArenaLevels.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

#include "assets/DBs.h"
#include "engine/Log.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "system/Arena/ArenaLevel.h"
#include "data/SystemSafety.h"
#include "data/RealStar.h"

namespace {

// One opponent of the table: the ship-type constant (filled when the ship
// types are made) and the pilot rank 1 to 6.
struct ArenaRow {
    // Points at the ship-type constant rather than at the ship type, so the table may be made
    // while the constant is still unset. The value is read only when AddLevels dereferences it.
    const ShipType* const* ship;
    int32_t rank;
};
using T = ShipType;

// The ladder, level 1 first.
const std::vector<std::vector<ArenaRow>>& arenaTable() {
    // A row's position decides its seed, its reward, its system and the index the save counter
    // refers to. Inserting or moving a row therefore changes all of these for the rows behind it.
    static const std::vector<std::vector<ArenaRow>> table = {
        {{&T::ION, 2}},
        {{&T::ION, 4}},
        {{&T::ATOM, 2}},
        {{&T::ION, 6}},
        {{&T::ATOM, 4}},
        {{&T::CHASER, 4}},
        {{&T::ATOM, 6}},
        {{&T::CHASER, 6}},
        {{&T::VERTEX, 3}},
        {{&T::PHOENIX, 3}},
        {{&T::VERTEX, 6}},
        {{&T::PHOENIX, 6}},
        {{&T::VERTEX, 4}, {&T::ION, 3}},
        {{&T::VERTEX, 3}, {&T::ATOM, 5}},
        {{&T::VERTEX, 4}, {&T::PHOENIX, 4}},
        {{&T::KLA6, 4}, {&T::ATOM, 4}},
        {{&T::PANGOLINMK2, 4}, {&T::ION, 6}},
        {{&T::HAWK, 6}, {&T::CHASER, 4}},
        {{&T::WASP, 5}},
        {{&T::FALCON, 5}},
        {{&T::WASP, 6}, {&T::PANGOLINMK2, 3}},
        {{&T::PANGOLINMK2, 6}, {&T::FALCON, 3}},
        {{&T::KLA6, 6}, {&T::ATOM, 3}, {&T::CHASER, 3}},
        {{&T::OVERSEER, 4}, {&T::ION, 3}},
        {{&T::VALKIRIA, 4}},
        {{&T::GLADIATOR, 4}},
        {{&T::THERION, 5}},
        {{&T::VALKIRIA, 6}, {&T::CHASER, 6}},
        {{&T::GLADIATOR, 6}, {&T::ATOM, 5}},
        {{&T::THERION, 6}, {&T::WASP, 5}},
        {{&T::SCORPION, 5}},
        {{&T::ZEUS, 4}},
        {{&T::VIKING, 5}},
        {{&T::SCORPION, 6}, {&T::ION, 6}},
        {{&T::KLA8M, 4}},
        {{&T::AVANT, 6}},
        {{&T::SPECTER, 5}, {&T::PHOENIX, 5}},
        {{&T::KRAKEN, 4}},
        {{&T::SCORPION, 6}, {&T::THERION, 5}},
        {{&T::CARDINAL, 4}},
        {{&T::KLA9, 6}, {&T::VIKING, 5}},
        {{&T::MANTIS, 4}},
        {{&T::KRAKEN, 6}, {&T::ZEUS, 5}},
        {{&T::CARDINAL, 6}, {&T::VALKIRIA, 4}, {&T::ATOM, 6}},
        {{&T::MANTIS, 6}, {&T::AVANT, 4}},
        {{&T::KRAKEN, 6}, {&T::KLA9, 6}},
        {{&T::CARDINAL, 6}, {&T::FALCON, 6}, {&T::KLA8M, 4}},
        {{&T::NEMESIS, 4}, {&T::WASP, 6}},
        {{&T::HYPERION, 3}},
        {{&T::MANTIS, 6}, {&T::MANTIS, 6}},
        {{&T::NEMESIS, 6}, {&T::VALKIRIA, 6}, {&T::ION, 6}},
        {{&T::TITAN, 3}, {&T::PANGOLINMK2, 6}},
        {{&T::MANTIS, 4}, {&T::CARDINAL, 4}, {&T::KRAKEN, 5}, {&T::ION, 3}},
        {{&T::HYPERION, 5}, {&T::ATOM, 6}},
        {{&T::TITAN, 5}, {&T::SCORPION, 6}, {&T::CHASER, 6}},
        {{&T::CARDINAL, 5}, {&T::CARDINAL, 5}, {&T::CARDINAL, 5}},
        {{&T::KRAKEN, 6}, {&T::HYPERION, 6}, {&T::GLADIATOR, 6}},
        {{&T::MANTIS, 6}, {&T::GOLIATH, 6}, {&T::ZEUS, 6}, {&T::SCORPION, 6}},
        {{&T::TITAN, 6}, {&T::MANTIS, 5}, {&T::CARDINAL, 5}},
        {{&T::VALKIRIA, 6}, {&T::VALKIRIA, 6}, {&T::VALKIRIA, 6}, {&T::KRAKEN, 6}},
        {{&T::MANTIS, 6}, {&T::CARDINAL, 6}, {&T::GOLIATH, 6}, {&T::SCORPION, 6}},
        {{&T::TITAN, 5}, {&T::HYPERION, 5}, {&T::OVERSEER, 4}},
        {{&T::TITAN, 6}, {&T::NEMESIS, 6}, {&T::VIKING, 6}},
        {{&T::HYPERION, 5}, {&T::HYPERION, 5}, {&T::THERION, 5}, {&T::VALKIRIA, 5}},
        {{&T::TITAN, 5}, {&T::TITAN, 5}, {&T::MANTIS, 5}, {&T::ZEUS, 5}},
        {{&T::TITAN, 6}, {&T::HYPERION, 6}, {&T::NEMESIS, 6}, {&T::ATOM, 6}},
        {{&T::TITAN, 3}, {&T::TITAN, 3}, {&T::TITAN, 3}, {&T::SPECTER, 6}},
        {{&T::HYPERION, 4}, {&T::HYPERION, 4}, {&T::HYPERION, 4}, {&T::GOLIATH, 4}, {&T::CARDINAL, 4}},
        {{&T::MANTIS, 5}, {&T::NEMESIS, 5}, {&T::CARDINAL, 5}, {&T::KRAKEN, 6}, {&T::GOLIATH, 6}},
        {{&T::TITAN, 5}, {&T::TITAN, 5}, {&T::TITAN, 5}, {&T::KRAKEN, 6}, {&T::NEMESIS, 6}},
        {{&T::HYPERION, 6}, {&T::TITAN, 6}, {&T::GOLIATH, 6}, {&T::MANTIS, 6}, {&T::NEMESIS, 6}},
        {{&T::HYPERION, 6}, {&T::TITAN, 6}, {&T::HYPERION, 6}, {&T::VALKIRIA, 6}, {&T::FALCON, 6}},
        {{&T::TITAN, 4}, {&T::TITAN, 4}, {&T::TITAN, 4}, {&T::TITAN, 4}, {&T::OVERSEER, 6}},
        {{&T::HYPERION, 6}, {&T::TITAN, 6}, {&T::HYPERION, 4}, {&T::TITAN, 4}, {&T::NEMESIS, 6}},
        {{&T::HYPERION, 6}, {&T::HYPERION, 6}, {&T::HYPERION, 6}, {&T::HYPERION, 6}, {&T::GOLIATH, 6}},
        {{&T::HYPERION, 6}, {&T::TITAN, 6}, {&T::HYPERION, 6}, {&T::TITAN, 6}, {&T::HYPERION, 6}},
        {{&T::TITAN, 6}, {&T::DISCORDIA, 6}, {&T::HYPERION, 6}, {&T::DISCORDIA, 6}, {&T::HYPERION, 6}},
    };
    return table;
}

const ShipLevel* arenaRank(int32_t rank) {
    // Rank 1 is entry 0 and rank 6 is entry 5. A rank outside the range is pulled to the nearest
    // end, so 9 also reads entry 5, and AllTypes must already hold six entries.
    return ShipLevel::AllTypes[static_cast<size_t>(std::clamp(rank, 1, 6) - 1)];
}

} // namespace

void ArenaLevels::AddLevels() {
    uint32_t seed = firstSeed;
    for (const auto& row : arenaTable()) {
        ArenaLevel level;
        // The ship types must exist by now, because the pointer stored here is not read again from
        // the constant later.
        for (const ArenaRow& bot : row) level.Bots.emplace_back(*bot.ship, arenaRank(bot.rank), "", seed);
        ArenaLevel::Levels.push_back(std::move(level));
        // The seed advances per level and not per opponent: the third level uses 23134236 for its
        // whole row, and two equal opponents in one level share it.
        ++seed;
    }
}

std::vector<std::shared_ptr<RealStar>> ArenaLevels::Candidates(
    const std::vector<std::shared_ptr<StationDBItem>>& stations, const std::shared_ptr<RealStar>& sol) {
    std::vector<std::shared_ptr<RealStar>> out;
    // Without Sol there is no point to measure from, so the result is empty and BuildWith logs the
    // lack of systems.
    if (!sol) return out;
    // Names taken so far, each followed by ";", searched as one text: a name
    // that ends a longer name taken before ("Ostra" after "Greater Ostra") counts as taken.
    std::string taken;
    const size_t n = stations.size();
    for (size_t i = 0; i < n; ++i) {
        const auto& st = stations[i];
        const std::shared_ptr<RealStar> s = st ? st->systemObject : nullptr;
        // Security levels are compared by address, so only the shared Anarchy object counts as
        // lawless.
        if (!s || s->security != &SystemSafety::Anarchy) continue;
        const double dx = s->x - sol->x, dy = s->y - sol->y;
        // Squares are compared to spare the root, and the limit itself is outside: offsets 60 and
        // 80 give exactly 10000 and are refused. The negated test also refuses a distance that is
        // not a number.
        if (!(dx * dx + dy * dy < 10000)) continue;
        // Sol lies at distance 0 from itself and would pass the range test, so it is excluded by
        // name.
        if (s->Name == sol->Name) continue;
        // Several stations can share a system, and this keeps only the first. The closing ";"
        // stops a shorter name from matching the start of a longer one: "Ostra;" is not found in
        // "Ostra Minor;".
        if (taken.find(s->Name + ";") != std::string::npos) continue;
        taken += s->Name + ";";
        out.push_back(s);
    }
    return out;
}

void ArenaLevels::BuildWith(const std::vector<std::shared_ptr<StationDBItem>>& stations,
                            const std::shared_ptr<RealStar>& sol) {
    AddLevels();
    const auto candidates = Candidates(stations, sol);
    // The build goes on after the error, so the levels still receive their opponents and rewards.
    if (candidates.empty()) engine::Log::error("ArenaLevels: no lawless system with a station near Sol; the arena has no systems");
    const size_t L = ArenaLevel::Levels.size();
    for (size_t j = 0; j < L; ++j) {
        ArenaLevel& level = ArenaLevel::Levels[j];
        // The empty test also guards the remainder against division by zero. With three
        // candidates, levels 0 to 3 get candidates 0, 1, 2 and 0 again.
        if (!candidates.empty()) level.systemName = candidates[j % candidates.size()]->Name;
        // The index starts at 0, so the first level pays 80000 and the eleventh 180000. This
        // replaces the default reward of each level.
        level.reward = static_cast<uint32_t>(80000 + 10000 * j);
    }
}

// The result for Sol is passed on unchecked, since Candidates accepts a null one.
void ArenaLevels::Build() { BuildWith(DBs::STATIONS(), DBs::GetSystem("Sol")); }
