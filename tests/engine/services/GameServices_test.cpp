/*
 * Runs the desktop game services against a temporary data folder and checks what they answer and
 * what they keep on disk. A request gives its answer as an event during pump(), so the tests
 * follow one pattern: listen, request, then take the single expected answer with its payload.
 * Persistence is checked by opening a second service on the same folder, or by writing store files
 * by hand before a service reads them. The remaining tests cover the application extension and the
 * choice of the data folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/services/ApplicationExtension.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalDataFolder.h"
#include "support/ScopedEnv.h"

namespace fs = std::filesystem;
using namespace engine;
using GS = GameServices;

namespace {

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        // Removing the folder first matters too, since ids are reused and an old store would be
        // loaded as this test's own.
        dir_ = fs::temp_directory_path() / ("orvandel_services_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        // The variable has to be set before a test creates its service, because the service takes
        // its folder from it.
        dataFolder_.emplace("ORVANDEL_DATA_DIR", dir_.string());
        Log::setMinLevel(LogLevel::Error);
    }
    void TearDown() override {
        dataFolder_.reset();
        ApplicationExtension::reset();
        Log::reset();
        fs::remove_all(dir_);
    }
    // Records every answer of a service by event type.
    void listen(GS& s) {
        // The listener captures the fixture and copies type and payload into got_, so an answer
        // can still be examined after its event is gone. The services are locals of the test
        // bodies and end before the fixture does.
        for (const char* type :
             {GS::INITIALISED, GS::SIGN_IN_SUCCEEDED, GS::SIGN_IN_FAILED, GS::ACHIEVEMENT_UPDATED,
              GS::ACHIEVEMENTS_LOADED, GS::SCORE_SUBMITTED, GS::SCORES_LOADED, GS::LIST_SUCCEEDED, GS::LIST_ERROR,
              GS::CREATE_SUCCEEDED, GS::CREATE_ERROR, GS::OPEN_SUCCEEDED, GS::OPEN_ERROR, GS::OPEN_NOT_FOUND,
              GS::SAVE_SUCCEEDED, GS::SAVE_ERROR, GS::DELETE_SUCCEEDED, GS::DELETE_ERROR})
            s.addEventListener(type, this, [this](Event& e) { got_.emplace_back(e.type(), e.data()); });
    }
    // Pumps and returns the one answer expected.
    template <typename T> T answer(GS& s, const char* type) {
        // Clearing first means that only events from this pump count. Exactly one is expected, so
        // a test that makes two requests before calling this fails even when both succeed.
        got_.clear();
        s.pump();
        EXPECT_EQ(got_.size(), 1u);
        // Returning a default value here keeps got_[0] from being read when nothing arrived. The
        // failure is recorded without ending the test, so callers must be able to go on with an
        // empty T.
        if (got_.empty() || got_[0].first != type) {
            ADD_FAILURE() << "expected " << type << ", got " << (got_.empty() ? "nothing" : got_[0].first);
            return T{};
        }
        // The pointer form of any_cast gives null for a payload of another type instead of
        // throwing, so a wrong type shows up as a failed expectation that names the event.
        const T* v = std::any_cast<T>(&got_[0].second);
        EXPECT_NE(v, nullptr) << type;
        return v ? *v : T{};
    }
    fs::path dir_;
    std::optional<testing_support::ScopedEnv> dataFolder_;
    std::vector<std::pair<std::string, std::any>> got_;
};

TEST_F(GameServicesTest, AnswersWaitForPumpAndNeedInitialisation) {
    GS s;
    listen(s);
    EXPECT_EQ(s.folder(), dir_.string());
    s.signIn();
    EXPECT_FALSE(s.isSignedIn());
    answer<std::string>(s, GS::SIGN_IN_FAILED);
    // Before initialize() a saved game request is answered with the error event of its own kind,
    // never with silence, so a game waiting for an answer is not left hanging. Each request is
    // pumped on its own because answer() accepts one event at a time.
    for (auto [request, error] : std::vector<std::pair<std::function<void()>, const char*>>{
             {[&] { s.listSavedGames(); }, GS::LIST_ERROR},
             {[&] { s.createSavedGame("Orvandel0"); }, GS::CREATE_ERROR},
             {[&] { s.openSavedGame("Orvandel0"); }, GS::OPEN_ERROR},
             {[&] { s.saveSavedGame({"Orvandel0", "", 0, true, {1}}); }, GS::SAVE_ERROR},
             {[&] { s.deleteSavedGame("Orvandel0"); }, GS::DELETE_ERROR}}) {
        request();
        answer<std::string>(s, error);
    }
    s.unlock("a");
    s.submitScore("b", 5);
    got_.clear();
    s.pump();
    EXPECT_TRUE(got_.empty()) << "achievements and scores before initialisation are dropped";

    // initialize() sends nothing by itself: got_ is still empty after the call, and INITIALISED
    // arrives with the next pump.
    s.initialize();
    EXPECT_TRUE(got_.empty());
    got_.clear();
    s.pump();
    ASSERT_EQ(got_.size(), 1u);
    EXPECT_EQ(got_[0].first, GS::INITIALISED);
    EXPECT_TRUE(s.savedGamesSupported());

    s.signIn();
    GS::Player p = answer<GS::Player>(s, GS::SIGN_IN_SUCCEEDED);
    EXPECT_TRUE(s.isSignedIn());
    EXPECT_FALSE(p.id.empty());
    EXPECT_EQ(s.currentPlayer()->id, p.id);
    // A refused sign-in also ends the session that was open: the player from the successful
    // sign-in above is gone afterwards, not kept as the current one.
    s.setSignInAllowed(false);
    s.signIn(true);
    answer<std::string>(s, GS::SIGN_IN_FAILED);
    EXPECT_FALSE(s.isSignedIn());
    EXPECT_FALSE(s.currentPlayer().has_value());
}

TEST_F(GameServicesTest, AchievementsUnlockCountStepsAndPersist) {
    {
        // The inner block destroys this service before the second one is created, so what the
        // second one lists can come only from the data folder.
        GS s;
        listen(s);
        s.initialize();
        s.pump();
        s.defineSteps("miner", 3);
        s.increment("miner", 2);
        GS::Achievement a = answer<GS::Achievement>(s, GS::ACHIEVEMENT_UPDATED);
        EXPECT_EQ(a.currentSteps, 2);
        EXPECT_FALSE(a.unlocked);
        // Steps stop at the defined total: 2 + 5 would be 7, but the answer says 3, and reaching
        // the total unlocks the achievement without a call to unlock().
        s.increment("miner", 5);
        a = answer<GS::Achievement>(s, GS::ACHIEVEMENT_UPDATED);
        EXPECT_EQ(a.currentSteps, 3);
        EXPECT_TRUE(a.unlocked);
        s.unlock("explorer");
        EXPECT_TRUE(answer<GS::Achievement>(s, GS::ACHIEVEMENT_UPDATED).unlocked);
        s.unlock("explorer");  // again: still unlocked, same time
        answer<GS::Achievement>(s, GS::ACHIEVEMENT_UPDATED);
    }
    GS again;
    listen(again);
    again.initialize();
    again.pump();
    again.loadAchievements();
    auto list = answer<std::vector<GS::Achievement>>(again, GS::ACHIEVEMENTS_LOADED);
    std::map<std::string, GS::Achievement> byId;
    for (auto& a : list) byId[a.id] = a;
    // Two entries, although "explorer" was unlocked twice. The size is asserted before the lookups
    // because operator[] on a map adds a default entry for a missing id.
    ASSERT_EQ(byId.size(), 2u);
    EXPECT_TRUE(byId["miner"].unlocked);
    EXPECT_EQ(byId["miner"].totalSteps, 3);
    EXPECT_TRUE(byId["explorer"].unlocked);
    EXPECT_GT(byId["explorer"].unlockedAt, 0);
}

TEST_F(GameServicesTest, LeaderboardsKeepTheBestScore) {
    GS s;
    listen(s);
    s.initialize();
    s.signIn();
    // Initialisation and sign-in both have an answer waiting here, so this is a plain pump;
    // answer() would reject two events.
    s.pump();
    // The answer repeats the score just submitted, even 30 and 60, which do not beat the best so
    // far. The board itself keeps one entry for the player: 50, still 50, then 70, still 70.
    for (int64_t score : {50, 30, 70, 60}) {
        s.submitScore("arena", score, "t");
        EXPECT_EQ(answer<GS::Score>(s, GS::SCORE_SUBMITTED).value, score);
    }
    s.loadTopScores("arena", 10);
    GS::ScoreList top = answer<GS::ScoreList>(s, GS::SCORES_LOADED);
    EXPECT_EQ(top.leaderboard, "arena");
    ASSERT_EQ(top.scores.size(), 1u);
    EXPECT_EQ(top.scores[0].value, 70);
    EXPECT_EQ(top.scores[0].rank, 1);
    s.loadPlayerScore("arena");
    EXPECT_EQ(answer<GS::ScoreList>(s, GS::SCORES_LOADED).scores.at(0).value, 70);
    // A board nobody has submitted to is not an error: it loads as an empty list.
    s.loadTopScores("unknown");
    EXPECT_TRUE(answer<GS::ScoreList>(s, GS::SCORES_LOADED).scores.empty());
    // The board's screen: the game gets the board's scores to show them itself.
    s.showLeaderboard("arena");
    GS::ScoreList shown = answer<GS::ScoreList>(s, GS::SCORES_LOADED);
    EXPECT_EQ(shown.leaderboard, "arena");
    ASSERT_EQ(shown.scores.size(), 1u);
    EXPECT_EQ(shown.scores[0].value, 70);
}

TEST_F(GameServicesTest, SnapshotRoundTripLastWriteWins) {
    GS s;
    listen(s);
    s.initialize();
    s.pump();

    s.openSavedGame("Orvandel0");
    // A name without a saved game has its own answer, distinct from OPEN_ERROR, and carries the
    // name, so the game can tell "create it" from "something failed".
    EXPECT_EQ(answer<std::string>(s, GS::OPEN_NOT_FOUND), "Orvandel0");
    s.createSavedGame("Orvandel0");
    auto created = answer<std::vector<GS::SavedGame>>(s, GS::CREATE_SUCCEEDED);
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].uniqueName, "Orvandel0");
    EXPECT_TRUE(created[0].data.empty());

    GS::SavedGame game = created[0];
    game.data = {1, 2, 3, 4};
    game.description = "first";
    s.saveSavedGame(game);
    answer<GS::SavedGame>(s, GS::SAVE_SUCCEEDED);
    // The second save starts from the same local copy as the first, not from what the service
    // answered. It is accepted without a conflict and replaces both data and description.
    game.data = {9, 8};
    game.description = "second";
    s.saveSavedGame(game);
    answer<GS::SavedGame>(s, GS::SAVE_SUCCEEDED);

    // A second service on the same folder (another device) sees the last write.
    GS other;
    listen(other);
    other.initialize();
    other.pump();
    other.listSavedGames();
    auto list = answer<std::vector<GS::SavedGame>>(other, GS::LIST_SUCCEEDED);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(list[0].hasData);
    EXPECT_EQ(list[0].data, (std::vector<uint8_t>{9, 8}));
    EXPECT_EQ(list[0].description, "second");
    // Creating a name that exists must not wipe it: the answer is a success that carries the
    // stored bytes 9 and 8.
    other.createSavedGame("Orvandel0");
    EXPECT_EQ(answer<std::vector<GS::SavedGame>>(other, GS::CREATE_SUCCEEDED).at(0).data,
              (std::vector<uint8_t>{9, 8}));
    other.openSavedGame("Orvandel0");
    EXPECT_EQ(answer<std::vector<GS::SavedGame>>(other, GS::OPEN_SUCCEEDED).at(0).data,
              (std::vector<uint8_t>{9, 8}));

    s.deleteSavedGame("Orvandel0");
    EXPECT_EQ(answer<std::string>(s, GS::DELETE_SUCCEEDED), "Orvandel0");
    // Deleting is not repeatable: the second request finds nothing and answers with an error. The
    // other service notices the deletion at its next request, without being initialised again.
    s.deleteSavedGame("Orvandel0");
    answer<std::string>(s, GS::DELETE_ERROR);
    other.openSavedGame("Orvandel0");
    answer<std::string>(other, GS::OPEN_NOT_FOUND);

    // Names end up in file names under the data folder, so an empty name, a path leading out, a
    // leading dot and a separator are each refused with SAVE_ERROR.
    for (const char* bad : {"", "../escape", ".hidden", "a/b"}) {
        s.saveSavedGame({bad, "", 0, true, {1}});
        answer<std::string>(s, GS::SAVE_ERROR);
    }
}

TEST_F(GameServicesTest, SnapshotDescriptionOfAnotherKindIsIgnored) {
    GS s;
    listen(s);
    s.initialize();
    s.pump();
    s.saveSavedGame({"Orvandel0", "kept", 0, true, {7}});
    answer<GS::SavedGame>(s, GS::SAVE_SUCCEEDED);
    const std::string meta = (dir_ / "cloud" / "Orvandel0.meta.json").string();
    // The first two texts have fields of the wrong kind, the third is valid JSON but not an
    // object. In each case the description reads as empty and the time as 0, while the data byte
    // 7, stored apart from this file, still opens.
    for (const char* text : {R"({"description": 5, "lastModified": "soon"})", R"({"description": ["a"]})", "[1, 2]"}) {
        std::string json = text;
        ASSERT_TRUE(LocalDataFolder::writeFile(meta, std::vector<uint8_t>(json.begin(), json.end())));
        s.openSavedGame("Orvandel0");
        auto opened = answer<std::vector<GS::SavedGame>>(s, GS::OPEN_SUCCEEDED);
        ASSERT_EQ(opened.size(), 1u) << text;
        EXPECT_EQ(opened[0].data, std::vector<uint8_t>{7}) << text;
        EXPECT_EQ(opened[0].description, "") << text;
        EXPECT_EQ(opened[0].lastModified, 0) << text;
    }
}

TEST_F(GameServicesTest, StoreFieldsOfAnotherKindReadAsDefaults) {
    fs::create_directories(dir_);
    // Every field here is valid JSON of an unusable kind or size. 1e30 and 1e300 fit no integer
    // type, and converting such a double to an integer is undefined in C++, so they have to be
    // caught before the conversion.
    std::string text = R"({"achievements": {"a": {"unlocked": "yes", "steps": 1e30, "total": "x"}},
                           "leaderboards": {"b": {"p": {"score": "high", "name": 5, "time": [1]},
                                                  "q": {"score": 1e300, "name": "Q"}}}})";
    ASSERT_TRUE(LocalDataFolder::writeFile((dir_ / "gameservices.json").string(),
                                           std::vector<uint8_t>(text.begin(), text.end())));
    GS s;
    listen(s);
    s.initialize();
    s.pump();
    s.loadAchievements();
    auto achievements = answer<std::vector<GS::Achievement>>(s, GS::ACHIEVEMENTS_LOADED);
    ASSERT_EQ(achievements.size(), 1u);
    EXPECT_FALSE(achievements[0].unlocked);
    EXPECT_EQ(achievements[0].totalSteps, 0);
    // The count after this is 2, which shows that the stored 1e30 steps were read as 0 and not as
    // some huge or capped number.
    s.increment("a", 2);
    EXPECT_EQ(answer<GS::Achievement>(s, GS::ACHIEVEMENT_UPDATED).currentSteps, 2);
    s.loadTopScores("b", 10);
    auto scores = answer<GS::ScoreList>(s, GS::SCORES_LOADED).scores;
    // Bad fields do not cost a player the entry: both are still listed, each with the score 0.
    ASSERT_EQ(scores.size(), 2u);
    EXPECT_EQ(scores[0].value, 0);
    EXPECT_EQ(scores[1].value, 0);
    s.submitScore("b", 5, "t");
    answer<GS::Score>(s, GS::SCORE_SUBMITTED);
}

TEST_F(GameServicesTest, DamagedStoreStartsEmpty) {
    fs::create_directories(dir_);
    // An opening brace followed by x cannot be parsed as JSON, so the whole store is unreadable,
    // unlike a store with a few odd fields.
    std::vector<uint8_t> junk{'{', 'x'};
    ASSERT_TRUE(LocalDataFolder::writeFile((dir_ / "gameservices.json").string(), junk));
    GS s;
    listen(s);
    s.initialize();
    s.pump();
    s.loadAchievements();
    EXPECT_TRUE(answer<std::vector<GS::Achievement>>(s, GS::ACHIEVEMENTS_LOADED).empty());
    // The service has to stay usable after the failed load. The check for the .damaged copy comes
    // after this change, so a new store must not cost the player the old bytes.
    s.unlock("x");
    answer<GS::Achievement>(s, GS::ACHIEVEMENT_UPDATED);
    EXPECT_TRUE(fs::exists(dir_ / "gameservices.json.damaged")) << "the damaged file is kept aside";
}

TEST_F(GameServicesTest, ApplicationExtensionOnTheDesktop) {
    ApplicationExtension& ext = ApplicationExtension::getInstance();
    EXPECT_TRUE(ApplicationExtension::isSupported());
    EXPECT_FALSE(ext.hasDisplayCutout());
    ApplicationExtension::Insets in = ext.getSafeInsets();
    EXPECT_EQ(in.top + in.left + in.right + in.bottom, 0);
    ext.setDisplayMode(ApplicationExtension::DISPLAY_MODE_IMMERSIVE, ApplicationExtension::LAYOUT_MODE_SHORT_EDGES);
    ext.hideStatusBar("none");
    EXPECT_EQ(ext.displayMode(), "immersive");
    EXPECT_TRUE(ext.statusBarHidden());
    // The external files folder lies inside the data folder, so it follows the fixture's override
    // instead of touching the real one.
    std::string external = ext.getExternalFilesDir();
    EXPECT_EQ(fs::path(external), dir_ / "external");
}

TEST(LocalDataFolderPaths, FollowTheEnvironment) {
    fs::path base = fs::temp_directory_path() / ("orvandel_xdg_" + std::to_string(::getpid()));
    {
        // A value already set for the game's own variable would win over XDG_DATA_HOME, so it is
        // taken out of the way first.
        const testing_support::ScopedEnv none("ORVANDEL_DATA_DIR", nullptr);
        const testing_support::ScopedEnv xdg("XDG_DATA_HOME", base.string());
        EXPECT_EQ(fs::path(LocalDataFolder::path()), base / "orvandel");
        // The game's own variable wins over XDG_DATA_HOME and is used exactly as given, whereas
        // the XDG folder gets "orvandel" appended. Locals end in reverse order, so this override
        // ends before the one above for the same variable.
        const testing_support::ScopedEnv own("ORVANDEL_DATA_DIR", (base / "own").string());
        EXPECT_EQ(fs::path(LocalDataFolder::path()), base / "own");
    }
    fs::remove_all(base);
}

} // namespace
