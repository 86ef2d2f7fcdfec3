// The store file of the local game services (achievements and leaderboards in
// the player's data folder), as the game reads it at start-up. Whatever the
// file holds, the services answer: achievements load, an unlocked one comes
// back unlocked, steps never pass a goal, scores come ranked best first and
// cut to the count asked for, and what was stored reads back the same.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/events/Event.h"
#include "engine/io/Folders.h"
#include "engine/services/GameServices.h"

namespace {

using GS = engine::GameServices;

// The listeners capture this object's address, so it must not be copied or moved while registered,
// and it has to be removed from the services before it goes away.
struct Answers {
    std::vector<std::pair<std::string, std::any>> got;
    void listen(GS& gs) {
        for (const char* type : {GS::ACHIEVEMENTS_LOADED, GS::ACHIEVEMENT_UPDATED, GS::SCORES_LOADED})
            gs.addEventListener(type, this, [this](engine::Event& e) { got.emplace_back(e.type(), e.data()); });
    }
    // Expects exactly one answer from one pump, so make a single request before each call. Older
    // events are dropped first, and the value is returned as a copy because the next call clears
    // the list.
    template <class T> T take(GS& gs) {
        got.clear();
        gs.pump();
        FUZZ_CHECK(got.size() == 1);
        // The pointer form gives null for an answer of another type instead of throwing.
        const T* v = std::any_cast<T>(&got[0].second);
        FUZZ_CHECK(v != nullptr);
        return *v;
    }
};

// Keyed by id, so the order of the list does not matter; if an id occurs twice, the later entry
// wins.
std::map<std::string, std::pair<bool, int32_t>> summary(const std::vector<GS::Achievement>& list) {
    std::map<std::string, std::pair<bool, int32_t>> out;
    for (const auto& a : list) out[a.id] = {a.unlocked, a.currentSteps};
    return out;
}

// Ranks count from 1 without gaps and equal scores are allowed: 900, 900, 500 must be ranked 1, 2,
// 3.
void checkRanked(const GS::ScoreList& list, size_t most) {
    FUZZ_CHECK(list.scores.size() <= most);
    for (size_t i = 0; i < list.scores.size(); ++i) {
        FUZZ_CHECK(list.scores[i].rank == static_cast<int32_t>(i + 1));
        if (i > 0) FUZZ_CHECK(list.scores[i - 1].value >= list.scores[i].value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::startInput();
    const std::string folder = engine::Folders::join(fuzz::scratchFolder(), "services");
    fuzz::clearFolder(folder);
    fuzz::writeFile(engine::Folders::join(folder, "gameservices.json"), data, size);

    // Declared outside the block so that it outlives the first services and can be compared with
    // the second.
    std::vector<GS::Achievement> before;
    {
        GS gs(folder);
        Answers answers;
        answers.listen(gs);
        gs.initialize();
        gs.pump();
        gs.loadAchievements();
        before = answers.take<std::vector<GS::Achievement>>(gs);
        gs.unlock("first_jump");
        FUZZ_CHECK(answers.take<GS::Achievement>(gs).unlocked);
        gs.defineSteps("explorer", 3);
        gs.increment("explorer", 2);
        GS::Achievement a = answers.take<GS::Achievement>(gs);
        // The file may already hold steps for this id: 2 stored and 2 added must stop at 3.
        FUZZ_CHECK(a.totalSteps == 3 && a.currentSteps >= 0 && a.currentSteps <= 3);
        // Tries one step on the first achievement from the file that has a goal, is still locked
        // and has an id.
        for (const auto& x : before) {
            if (x.totalSteps <= 0 || x.unlocked || x.id.empty()) continue;
            gs.increment(x.id, 1);
            GS::Achievement b = answers.take<GS::Achievement>(gs);
            FUZZ_CHECK(b.currentSteps <= b.totalSteps);
            break;
        }
        gs.loadTopScores("arena", 3);
        checkRanked(answers.take<GS::ScoreList>(gs), 3);
        gs.submitScore("arena", 1000, "t");
        gs.pump();
        gs.loadTopScores("arena", -1);
        // With SIZE_MAX as the limit the length test cannot fail, so only ranks and order are
        // checked.
        checkRanked(answers.take<GS::ScoreList>(gs), SIZE_MAX);
        gs.loadAchievements();
        // Taken again after the changes, so the comparison below covers them too.
        before = answers.take<std::vector<GS::Achievement>>(gs);
        // answers is destroyed before gs, being declared after it, so its listeners must be gone
        // by then.
        gs.removeListenersOf(&answers);
    }
    // The first services are already destroyed, so these have only the folder to read from.
    GS again(folder);
    Answers answers;
    answers.listen(again);
    again.initialize();
    again.pump();
    again.loadAchievements();
    FUZZ_CHECK(summary(answers.take<std::vector<GS::Achievement>>(again)) == summary(before));
    again.removeListenersOf(&answers);
    return 0;
}
