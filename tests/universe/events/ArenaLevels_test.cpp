// The arena ladder: its opponents, seeds and rewards as the table gives them,
// and the systems it is fought in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "system/Arena/ArenaLevel.h"
#include "system/Arena/ArenaLevels.h"
#include "data/SystemSafety.h"
#include "data/RealStar.h"

namespace {

// Builds a bare star with just the fields these tests vary: name, position and safety. The safety
// pointer is stored as given, so callers pass the address of one of the SystemSafety constants.
std::shared_ptr<RealStar> arenaStar(const std::string& name, double x, double y, const SystemSafety* sec) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->x = x;
    s->y = y;
    s->security = sec;
    return s;
}

// Takes the station's system name and its systemObject from the same star, so the two agree. The
// star must not be null, because its Name is read first.
std::shared_ptr<StationDBItem> arenaStation(const std::shared_ptr<RealStar>& system) {
    auto st = std::make_shared<StationDBItem>("Port", system->Name, nullptr, "", 0);
    st->systemObject = system;
    return st;
}

// The ladder lives in static state that outlasts a test, so it is cleared both before and after.
// Without that, levels built here could reach the next test. ShipType::Init runs in SetUp because
// the ladder's opponents are checked against ship types such as ION.
class ArenaTable : public ::testing::Test {
protected:
    void SetUp() override {
        ShipType::Init();
        ArenaLevel::reset();
    }
    void TearDown() override { ArenaLevel::reset(); }
};

} // namespace

TEST_F(ArenaTable, LadderHasTheStatedLevelsOpponentsSeedsAndRewards) {
    auto sol = arenaStar("Sol", 0, 0, &SystemSafety::High);
    // Kessel's squared distance from Sol is 10*10 + 10*10 = 200, well under the limit of 10000, so
    // it is the sole candidate and all levels must carry its name.
    ArenaLevels::BuildWith({arenaStation(arenaStar("Kessel", 10, 10, &SystemSafety::Anarchy))}, sol);
    const auto& L = ArenaLevel::Levels;
    ASSERT_EQ(L.size(), 77u);
    size_t bots = 0;
    std::map<size_t, int> bySize;
    // n counts from zero while the failure message counts levels from one. Reward and seed both
    // grow with n: n = 41 gives 80000 + 410000 = 490000, the figure checked again below.
    for (size_t n = 0; n < L.size(); ++n) {
        bots += L[n].Bots.size();
        bySize[L[n].Bots.size()] += 1;
        EXPECT_TRUE(L[n].message.empty());
        EXPECT_EQ(L[n].reward, 80000u + 10000u * n);
        EXPECT_EQ(L[n].systemName, "Kessel");
        for (const ArenaBot& b : L[n].Bots) {
            EXPECT_EQ(b.seed, 23134234u + n) << "level " << n + 1;
            EXPECT_TRUE(b.name.empty());
            EXPECT_NE(b.ship, nullptr);
        }
    }
    EXPECT_EQ(bots, 184u);
    // The two totals agree: 26 + 23 + 10 + 8 + 10 = 77 levels, and 26*1 + 23*2 + 10*3 + 8*4 + 10*5
    // = 184 bots.
    EXPECT_EQ(bySize, (std::map<size_t, int>{{1, 26}, {2, 23}, {3, 10}, {4, 8}, {5, 10}}));
    EXPECT_EQ(L[0].Bots[0].ship, ShipType::ION);
    EXPECT_EQ(L[0].Bots[0].level, &ShipLevel::Level2);
    EXPECT_EQ(L[41].reward, 490000u);
    EXPECT_EQ(L[76].reward, 840000u);
    EXPECT_EQ(L[76].Bots[1].ship, ShipType::DISCORDIA);
    for (const ArenaBot& b : L[76].Bots) EXPECT_EQ(b.level, &ShipLevel::Level6);
    // The last valid index is 76, so 77 is the first one past the end and must give null.
    EXPECT_EQ(ArenaLevel::At(77), nullptr);
}

TEST_F(ArenaTable, CandidatesAreLawlessSystemsNearSolEachOnce) {
    // Sol is lawless here and has a station, yet it is missing from the expected names: the centre
    // is never its own candidate.
    auto sol = arenaStar("Sol", 100, 100, &SystemSafety::Anarchy);
    auto edge = arenaStar("Edge", 200, 100, &SystemSafety::Anarchy);          // exactly 10000: out
    // 99.99 squared is 9998.0001, just below the limit that Edge meets exactly.
    auto inside = arenaStar("Inside", 199.99, 100, &SystemSafety::Anarchy);   // just inside
    auto safe = arenaStar("Safe", 110, 100, &SystemSafety::High);             // not lawless
    auto longName = arenaStar("Greater Ostra", 120, 100, &SystemSafety::Anarchy);
    auto shortName = arenaStar("Ostra", 130, 100, &SystemSafety::Anarchy);     // ends the longer name: taken
    auto begins = arenaStar("Greater", 140, 100, &SystemSafety::Anarchy);      // begins it: free
    auto inner = arenaStar("ter Ostra", 150, 100, &SystemSafety::Anarchy);     // ends it too: taken
    auto partOf = arenaStar("Ost", 160, 100, &SystemSafety::Anarchy);          // inside it, not at its end: free
    // Inside is listed twice to show that a repeat is dropped, and the closing null must be passed
    // over. The expected names follow the order of this list.
    const std::vector<std::shared_ptr<StationDBItem>> stations = {
        arenaStation(sol),      arenaStation(edge),      arenaStation(inside), arenaStation(safe),
        arenaStation(inside),   arenaStation(longName),  arenaStation(shortName), arenaStation(begins),
        arenaStation(inner),    arenaStation(partOf),    nullptr};
    const auto c = ArenaLevels::Candidates(stations, sol);
    std::vector<std::string> names;
    for (const auto& s : c) names.push_back(s->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Inside", "Greater Ostra", "Greater", "Ost"}));
    // Taken first, the shorter name leaves the longer one free.
    const auto d = ArenaLevels::Candidates({arenaStation(shortName), arenaStation(longName)}, sol);
    ASSERT_EQ(d.size(), 2u);
}

TEST_F(ArenaTable, SystemsRepeatInTurnAndNoCandidateLeavesThemEmpty) {
    auto sol = arenaStar("Sol", 0, 0, &SystemSafety::High);
    // With two candidates, level n takes number n % 2: 0 gives A, 1 gives B, 2 gives A again.
    ArenaLevels::BuildWith({arenaStation(arenaStar("A", 1, 0, &SystemSafety::Anarchy)),
                            arenaStation(arenaStar("B", 2, 0, &SystemSafety::Anarchy))},
                           sol);
    EXPECT_EQ(ArenaLevel::Levels[0].systemName, "A");
    EXPECT_EQ(ArenaLevel::Levels[1].systemName, "B");
    EXPECT_EQ(ArenaLevel::Levels[2].systemName, "A");
    // Cleared between builds, so the checks that follow see only what the next build made.
    ArenaLevel::reset();
    // Without candidates the ladder keeps its full length and its rewards, 80000 + 5 * 10000 =
    // 130000 for index 5; just the system names stay empty.
    ArenaLevels::BuildWith({}, sol);
    ASSERT_EQ(ArenaLevel::Levels.size(), 77u);
    EXPECT_TRUE(ArenaLevel::Levels[5].systemName.empty());
    EXPECT_EQ(ArenaLevel::Levels[5].reward, 130000u);
    ArenaLevel::reset();
    ArenaLevels::BuildWith({arenaStation(arenaStar("A", 1, 0, &SystemSafety::Anarchy))}, nullptr);
    EXPECT_TRUE(ArenaLevel::Levels[0].systemName.empty()) << "no Sol in the database: no arena systems";
}
