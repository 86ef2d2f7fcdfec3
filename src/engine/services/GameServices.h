#pragma once
// The desktop stand-in for the platform's game services: initialisation,
// sign-in (always succeeds locally unless refused for a test), achievements,
// leaderboards and saved games. Achievements and scores live in a JSON file in
// the data folder; saved games are files in its "cloud" folder, each write
// replacing the whole snapshot (the last write wins). Every request answers
// later, as an event sent from pump() on the game thread.
#include <any>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/io/IoResult.h"

namespace engine {

class GameServices : public EventDispatcher {
public:
    // Notices (the data of each in brackets).
    static constexpr const char* INITIALISED = "initialised";                    // none
    static constexpr const char* SIGN_IN_SUCCEEDED = "signInSucceeded";          // Player
    static constexpr const char* SIGN_IN_FAILED = "signInFailed";                // std::string
    static constexpr const char* ACHIEVEMENT_UPDATED = "achievementUpdated";     // Achievement
    static constexpr const char* ACHIEVEMENTS_LOADED = "achievementsLoaded";     // std::vector<Achievement>
    static constexpr const char* SCORE_SUBMITTED = "scoreSubmitted";             // Score
    static constexpr const char* SCORES_LOADED = "scoresLoaded";                 // ScoreList
    static constexpr const char* LIST_SUCCEEDED = "savedGamesListSucceeded";     // std::vector<SavedGame>
    static constexpr const char* LIST_ERROR = "savedGamesListError";             // std::string
    static constexpr const char* CREATE_SUCCEEDED = "savedGamesCreateSucceeded"; // std::vector<SavedGame>
    static constexpr const char* CREATE_ERROR = "savedGamesCreateError";         // std::string
    static constexpr const char* OPEN_SUCCEEDED = "savedGamesOpenSucceeded";     // std::vector<SavedGame>
    static constexpr const char* OPEN_ERROR = "savedGamesOpenError";             // std::string
    static constexpr const char* OPEN_NOT_FOUND = "savedGamesOpenNotFound";      // std::string (the name)
    static constexpr const char* SAVE_SUCCEEDED = "savedGamesSaveSucceeded";     // SavedGame (without data)
    static constexpr const char* SAVE_ERROR = "savedGamesSaveError";             // std::string
    static constexpr const char* DELETE_SUCCEEDED = "savedGamesDeleteSucceeded"; // std::string (the name)
    static constexpr const char* DELETE_ERROR = "savedGamesDeleteError";         // std::string

    struct Player {
        std::string id;
        std::string displayName;
        std::string alias;
    };
    struct Achievement {
        std::string id;
        bool unlocked = false;
        int32_t currentSteps = 0;
        int32_t totalSteps = 0;  // 0: not incremental
        double unlockedAt = 0;   // ms since 1970
    };
    struct Score {
        std::string playerId;
        std::string playerName;
        int64_t value = 0;
        std::string tag;
        int32_t rank = 0;  // 1 = best
        double timestamp = 0;
    };
    struct ScoreList {
        std::string leaderboard;
        std::vector<Score> scores;
    };
    struct SavedGame {
        std::string uniqueName;
        std::string description;
        double lastModified = 0;  // ms since 1970
        bool hasData = false;
        std::vector<uint8_t> data;
    };

    // Keeps its store in `folder` (the data folder when empty).
    explicit GameServices(std::string folder = {});
    ~GameServices() override;

    static bool isSupported() { return true; }
    void initialize();
    bool isInitialised() const { return initialised_; }
    bool savedGamesSupported() const { return initialised_; }
    bool achievementsSupported() const { return initialised_; }
    bool leaderboardsSupported() const { return initialised_; }

    // Sign-in: the local player. setSignInAllowed(false) makes sign-ins fail.
    bool isSignedIn() const { return signedIn_; }
    void signIn(bool silent = false);
    void signOut() { signedIn_ = false; }
    std::optional<Player> currentPlayer() const;
    void setSignInAllowed(bool allowed) { signInAllowed_ = allowed; }

    // Achievements: a step total makes one incremental (unlocked at the total).
    void defineSteps(const std::string& id, int32_t totalSteps);
    void unlock(const std::string& id);
    void increment(const std::string& id, int32_t steps);
    void loadAchievements();

    // Leaderboards: each player's best score per board.
    void submitScore(const std::string& leaderboard, int64_t score, const std::string& tag = "");
    void loadTopScores(const std::string& leaderboard, int32_t maxResults = 25);
    void loadPlayerScore(const std::string& leaderboard);
    // There is no leaderboard screen here: the board's top scores come back
    // as SCORES_LOADED, for the game to show on a page of its own.
    void showLeaderboard(const std::string& leaderboard);

    // Saved games. create opens the named snapshot, making an empty one when
    // there is none; save writes a snapshot's data and description. A
    // snapshot whose file is there but cannot be read (a named pipe, a link
    // to nothing, a file of another user or of a size no snapshot has) is
    // listed with its data left out, and opening it answers OPEN_ERROR with why.
    void listSavedGames(bool forceReload = false);
    void createSavedGame(const std::string& name);
    void openSavedGame(const std::string& name);
    void saveSavedGame(const SavedGame& game);
    void deleteSavedGame(const std::string& name);
    // There is no saved-games screen here; logged and otherwise ignored.
    void showSavedGamesScreen(const std::string& title, bool allowAdd, bool allowDelete, int32_t maxShown);

    // Sends the answers queued since the last call (game thread, once per frame).
    void pump();

    const std::string& folder() const { return folder_; }

private:
    struct Store;
    void post(std::string type, std::any data = {});
    bool ready(const char* what) const;
    std::string snapshotPath(const std::string& name, const char* ext) const;
    // The snapshot with its data; missing() when there is none, else why it cannot be read.
    IoResult<SavedGame> readSnapshot(const std::string& name) const;
    void saveStore();

    std::string folder_;
    std::unique_ptr<Store> store_;
    bool initialised_ = false;
    bool signedIn_ = false;
    bool signInAllowed_ = true;
    std::deque<std::pair<std::string, std::any>> pending_;
};

} // namespace engine
