/*
 * Keeps achievements, scores and saved games in local files and answers requests with events. The
 * work is done during the call, but its answer is only queued by post() and reaches listeners when
 * pump() runs. Achievements and scores share one JSON document in memory, which is written out
 * whole after a change. A snapshot is a data file with an optional description file beside it.
 * Before initialize(), achievement and score requests are logged and dropped, while snapshot
 * requests queue an error event.
 */
#include "engine/services/GameServices.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/io/Folders.h"
#include "engine/services/LocalDataFolder.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
constexpr const char* kStoreFile = "gameservices.json";
constexpr size_t kMaxSnapshotNameLength = 100;

// The name becomes part of a file name, so path separators are refused, and so is a leading dot,
// which listSavedGames() skips. "save.1" passes; ".save" and "a/b" do not. The unsigned char
// matters because isalnum is undefined for negative values.
bool validName(const std::string& name) {
    if (name.empty() || name.size() > kMaxSnapshotNameLength || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '.';
    });
}

std::string localPlayerName() {
    const char* user = std::getenv("USER");
    return user && *user ? user : "Pilot";
}
} // namespace

struct GameServices::Store {
    json data = json::object();
};

GameServices::GameServices(std::string folder) : folder_(std::move(folder)), store_(std::make_unique<Store>()) {
    if (folder_.empty()) folder_ = LocalDataFolder::path();
    std::error_code ec;
    if (!folder_.empty()) fs::create_directories(fs::path(folder_) / Folders::kCloudFolder, ec);
    if (auto bytes = LocalDataFolder::readFile((fs::path(folder_) / kStoreFile).string())) {
        // The last argument turns exceptions off: broken JSON yields a discarded value, which is
        // not an object and so takes the same path as a valid file holding, say, an array.
        json parsed = json::parse(bytes->begin(), bytes->end(), nullptr, false);
        if (parsed.is_object()) {
            store_->data = std::move(parsed);
        } else {
            std::string file = (fs::path(folder_) / kStoreFile).string();
            Log::error("game services: '" + file + "' is damaged; achievements and scores start empty (kept as " +
                       file + ".damaged)");
            std::error_code ec;
            // Moved aside because the next saveStore() would otherwise write over it.
            fs::rename(file, file + ".damaged", ec);
        }
    }
    // Both sections are objects from here on, so the other methods can index them by id; indexing
    // an array or a number with a string key would throw.
    for (const char* key : {"achievements", "leaderboards"})
        if (!store_->data[key].is_object()) store_->data[key] = json::object();
}

GameServices::~GameServices() = default;

void GameServices::post(std::string type, std::any data) { pending_.emplace_back(std::move(type), std::move(data)); }

void GameServices::pump() {
    // Answers queued by listeners wait for the next pump.
    std::deque<std::pair<std::string, std::any>> now;
    // The swap leaves pending_ empty, so a listener that posts again does not disturb this loop,
    // and a chain of requests answering each other cannot keep one pump running forever.
    now.swap(pending_);
    for (auto& [type, data] : now) dispatchEventWith(type, false, std::move(data));
}

bool GameServices::ready(const char* what) const {
    if (initialised_) return true;
    Log::info(std::string("game services: ") + what + " before initialisation is ignored");
    return false;
}

void GameServices::initialize() {
    initialised_ = true;
    post(INITIALISED);
}

void GameServices::signIn(bool silent) {
    (void)silent;
    if (!initialised_ || !signInAllowed_) {
        // A refused attempt also signs out a player who was signed in before.
        signedIn_ = false;
        post(SIGN_IN_FAILED, std::string(initialised_ ? "sign-in refused" : "not initialised"));
        return;
    }
    signedIn_ = true;
    // The dereference holds because currentPlayer() has a value whenever signedIn_ is true, as it
    // was just made.
    post(SIGN_IN_SUCCEEDED, *currentPlayer());
}

std::optional<GameServices::Player> GameServices::currentPlayer() const {
    if (!signedIn_) return std::nullopt;
    std::string name = localPlayerName();
    // The id keys the player's entry on each leaderboard: user "ann" becomes "local:ann", and
    // another user name gets an entry of its own.
    return Player{"local:" + name, name, name};
}

void GameServices::saveStore() {
    // The whole document is written each time. If that fails, the change stays in memory and goes
    // out with the next save that succeeds.
    std::string text = store_->data.dump(1);
    if (!LocalDataFolder::writeFile((fs::path(folder_) / kStoreFile).string(),
                                    std::vector<uint8_t>(text.begin(), text.end())))
        Log::errorOnce("game services: cannot store achievements and scores in '" + folder_ + "'");
}

namespace {
// Fields of the store file, which a player may edit: a field of another kind
// (or a number out of range) reads as its default instead of throwing.
bool flagOf(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}
double numberOf(const json& j, const char* key, double fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<double>() : fallback;
}
int32_t wholeOf(const json& j, const char* key) { return toInt32(numberOf(j, key)); }
int64_t scoreOf(const json& j, const char* key, int64_t fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    // Signed integers come back exactly; unsigned and fractional numbers go through a double, so
    // 12.7 reads as 12. The bounds lie just inside the int64 range, since converting a double
    // beyond it is undefined: 1e19 gives the fallback.
    if (it->is_number_integer() && !it->is_number_unsigned()) return it->get<int64_t>();
    const double v = it->get<double>();
    return v >= -9.2e18 && v <= 9.2e18 ? static_cast<int64_t>(v) : fallback;
}
std::string textOf(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

GameServices::Achievement toAchievement(const std::string& id, const json& j) {
    GameServices::Achievement a;
    a.id = id;
    a.unlocked = flagOf(j, "unlocked");
    // Steps stay within 0 and the goal, whatever the file says.
    a.totalSteps = std::max(0, wholeOf(j, "total"));
    a.currentSteps = std::max(0, wholeOf(j, "steps"));
    // A total of 0 means there is no goal, so the count is not capped: 14 steps read as 10 with a
    // total of 10, but stay 14 with a total of 0.
    if (a.totalSteps > 0) a.currentSteps = std::min(a.currentSteps, a.totalSteps);
    a.unlockedAt = numberOf(j, "unlockedAt");
    return a;
}
} // namespace

// Works before initialize() and posts no event. Progress and unlock state already stored under the
// id are kept; only the goal changes.
void GameServices::defineSteps(const std::string& id, int32_t totalSteps) {
    json& a = store_->data["achievements"][id];
    if (!a.is_object()) a = json::object();
    a["total"] = std::max<int32_t>(0, totalSteps);
    saveStore();
}

void GameServices::unlock(const std::string& id) {
    if (!ready("unlock") || id.empty()) return;
    json& a = store_->data["achievements"][id];
    if (!a.is_object()) a = json::object();
    // A repeated unlock keeps the first unlock time and writes nothing, yet the event below is
    // still posted.
    if (!flagOf(a, "unlocked")) {
        a["unlocked"] = true;
        a["unlockedAt"] = Clock::nowMs();
        // Fills the progress up to the goal, so an achievement unlocked at 4 of 10 steps shows 10
        // of 10.
        if (wholeOf(a, "total") > 0) a["steps"] = wholeOf(a, "total");
        saveStore();
    }
    post(ACHIEVEMENT_UPDATED, toAchievement(id, a));
}

void GameServices::increment(const std::string& id, int32_t steps) {
    if (!ready("increment") || id.empty() || steps <= 0) return;
    json& a = store_->data["achievements"][id];
    if (!a.is_object()) a = json::object();
    int32_t total = wholeOf(a, "total");
    if (!flagOf(a, "unlocked")) {
        // Summed in 64 bits so that a count near the int32 limit cannot overflow. With a goal of
        // 10 and 8 stored, adding 5 gives 13, is cut to 10 and unlocks. Without a goal the count
        // stops at INT32_MAX and unlocks nothing.
        int64_t now = static_cast<int64_t>(wholeOf(a, "steps")) + steps;
        if (total > 0) now = std::min<int64_t>(now, total);
        a["steps"] = static_cast<int32_t>(std::min<int64_t>(now, INT32_MAX));
        if (total > 0 && now >= total) {
            a["unlocked"] = true;
            a["unlockedAt"] = Clock::nowMs();
        }
        saveStore();
    }
    post(ACHIEVEMENT_UPDATED, toAchievement(id, a));
}

void GameServices::loadAchievements() {
    if (!ready("loadAchievements")) return;
    std::vector<Achievement> list;
    for (auto& [id, j] : store_->data["achievements"].items())
        if (j.is_object()) list.push_back(toAchievement(id, j));
    post(ACHIEVEMENTS_LOADED, list);
}

void GameServices::submitScore(const std::string& leaderboard, int64_t score, const std::string& tag) {
    if (!ready("submitScore") || leaderboard.empty()) return;
    std::optional<Player> p = currentPlayer();
    // Scores are taken without a sign-in too, under the same id the player would have when signed
    // in, so loadPlayerScore() finds them after a later sign-in.
    if (!p) p = Player{"local:" + localPlayerName(), localPlayerName(), localPlayerName()};
    json& board = store_->data["leaderboards"][leaderboard];
    if (!board.is_object()) board = json::object();
    json& entry = board[p->id];
    // A new entry is null here and gets filled. Otherwise only a higher score replaces the record;
    // an equal one leaves the older time, which decides ties in ranked().
    if (!entry.is_object() || score > scoreOf(entry, "score", INT64_MIN)) {
        entry = json{{"name", p->displayName}, {"score", score}, {"tag", tag}, {"time", Clock::nowMs()}};
        saveStore();
    }
    // Reports the score as submitted, with rank 0 for not ranked, even when the record stands:
    // after 500, submitting 400 keeps 500 in the file and posts 400.
    post(SCORE_SUBMITTED, Score{p->id, p->displayName, score, tag, 0, Clock::nowMs()});
}

namespace {
std::vector<GameServices::Score> ranked(const json& board) {
    std::vector<GameServices::Score> out;
    if (!board.is_object()) return out;
    for (auto& [id, e] : board.items()) {
        if (!e.is_object()) continue;
        out.push_back({id, textOf(e, "name"), scoreOf(e, "score", 0), textOf(e, "tag"), 0, numberOf(e, "time")});
    }
    // Best first; an equal score ranks the earlier one higher.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) {
        return a.value != b.value ? a.value > b.value : a.timestamp < b.timestamp;
    });
    // Equal scores still get ranks of their own: 300, 200, 200 become 1, 2, 3, with the earlier
    // 200 second.
    for (size_t i = 0; i < out.size(); ++i) out[i].rank = static_cast<int32_t>(i + 1);
    return out;
}
} // namespace

void GameServices::loadTopScores(const std::string& leaderboard, int32_t maxResults) {
    if (!ready("loadTopScores")) return;
    // value() reads without adding anything, where operator[] would leave an empty entry in the
    // store for an unknown leaderboard.
    ScoreList list{leaderboard, ranked(store_->data["leaderboards"].value(leaderboard, json::object()))};
    // A negative limit means no limit. The cut comes after the ranking, so the ranks kept are
    // those of the full board.
    if (maxResults >= 0 && list.scores.size() > static_cast<size_t>(maxResults)) list.scores.resize(maxResults);
    post(SCORES_LOADED, list);
}

void GameServices::loadPlayerScore(const std::string& leaderboard) {
    if (!ready("loadPlayerScore")) return;
    ScoreList list{leaderboard, {}};
    // Ranks the whole board before picking the player's entry, so its rank counts everyone. With
    // nobody signed in, the event carries an empty list.
    if (auto p = currentPlayer()) {
        for (auto& s : ranked(store_->data["leaderboards"].value(leaderboard, json::object())))
            if (s.playerId == p->id) list.scores.push_back(s);
    }
    post(SCORES_LOADED, list);
}

void GameServices::showLeaderboard(const std::string& leaderboard) {
    if (leaderboard.empty()) return;
    loadTopScores(leaderboard);
}

std::string GameServices::snapshotPath(const std::string& name, const char* ext) const {
    return (fs::path(folder_) / Folders::kCloudFolder / (name + ext)).string();
}

// The data file alone decides whether a snapshot exists; a missing or broken description only
// leaves defaults. The failure carries a missing flag, by which callers tell an absent snapshot
// from an unreadable one.
IoResult<GameServices::SavedGame> GameServices::readSnapshot(const std::string& name) const {
    auto bytes = LocalDataFolder::readFile(snapshotPath(name, ".sav"));
    if (!bytes) return IoFailure{bytes.reason(), bytes.missing()};
    SavedGame g;
    g.uniqueName = name;
    if (auto meta = LocalDataFolder::readFile(snapshotPath(name, ".meta.json"))) {
        json m = json::parse(meta->begin(), meta->end(), nullptr, false);
        // A description file edited by hand may hold anything: fields of
        // another kind are left at their defaults.
        if (m.is_object()) {
            if (auto d = m.find("description"); d != m.end() && d->is_string()) g.description = d->get<std::string>();
            if (auto t = m.find("lastModified"); t != m.end() && t->is_number()) g.lastModified = t->get<double>();
        }
    }
    g.data = std::move(*bytes);
    g.hasData = true;
    return g;
}

void GameServices::listSavedGames(bool forceReload) {
    (void)forceReload;
    if (!initialised_) return post(LIST_ERROR, std::string("not initialised"));
    std::vector<SavedGame> list;
    const auto names = Folders::list((fs::path(folder_) / Folders::kCloudFolder).string());
    if (!names) return post(LIST_ERROR, names.reason());
    for (const std::string& file : *names) {
        const fs::path entry(file);
        // Description files end in ".json" and drop out here. stem() removes only the last
        // extension, so "a.b.sav" gives back the name "a.b".
        if (entry.extension() != ".sav" || file[0] == '.') continue;
        auto g = readSnapshot(entry.stem().string());
        // A file that vanished between the listing and this read counts as missing and is passed
        // over.
        if (g) {
            list.push_back(std::move(*g));
        } else if (!g.missing()) {
            // There, but it cannot be read: listed as a snapshot with data
            // (as the platform's service lists one), so that opening it
            // answers why instead of the list passing over it in silence.
            SavedGame unread;
            unread.uniqueName = entry.stem().string();
            unread.hasData = true;
            list.push_back(std::move(unread));
        }
    }
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.uniqueName < b.uniqueName; });
    post(LIST_SUCCEEDED, list);
}

void GameServices::createSavedGame(const std::string& name) {
    if (!initialised_) return post(CREATE_ERROR, std::string("not initialised"));
    if (!validName(name)) return post(CREATE_ERROR, "invalid snapshot name '" + name + "'");
    // A readable snapshot of this name is answered with its contents instead of being emptied.
    if (auto g = readSnapshot(name)) return post(CREATE_SUCCEEDED, std::vector<SavedGame>{*g});
    SavedGame fresh;
    fresh.uniqueName = name;
    fresh.lastModified = Clock::nowMs();
    fresh.hasData = true;
    if (!LocalDataFolder::writeFile(snapshotPath(name, ".sav"), {}))
        return post(CREATE_ERROR, "cannot make snapshot '" + name + "'");
    post(CREATE_SUCCEEDED, std::vector<SavedGame>{fresh});
}

void GameServices::openSavedGame(const std::string& name) {
    if (!initialised_) return post(OPEN_ERROR, std::string("not initialised"));
    if (!validName(name)) return post(OPEN_ERROR, "invalid snapshot name '" + name + "'");
    auto g = readSnapshot(name);
    if (g) return post(OPEN_SUCCEEDED, std::vector<SavedGame>{*g});
    // An unreadable snapshot is an error with its reason; only an absent one is answered as not
    // found.
    if (!g.missing()) return post(OPEN_ERROR, g.reason());
    post(OPEN_NOT_FOUND, name);
}

void GameServices::saveSavedGame(const SavedGame& game) {
    if (!initialised_) return post(SAVE_ERROR, std::string("not initialised"));
    if (!validName(game.uniqueName)) return post(SAVE_ERROR, "invalid snapshot name '" + game.uniqueName + "'");
    // Taken once, so the time in the description file and the time in the event agree.
    double now = Clock::nowMs();
    std::string meta = json{{"description", game.description}, {"lastModified", now}}.dump();
    // Data first, then its description: each file is replaced whole.
    if (!LocalDataFolder::writeFile(snapshotPath(game.uniqueName, ".sav"), game.data) ||
        !LocalDataFolder::writeFile(snapshotPath(game.uniqueName, ".meta.json"),
                                    std::vector<uint8_t>(meta.begin(), meta.end())))
        return post(SAVE_ERROR, "cannot write snapshot '" + game.uniqueName + "'");
    // The answer leaves out the data and says so with hasData false; a listener that needs the
    // bytes opens the snapshot.
    SavedGame saved{game.uniqueName, game.description, now, false, {}};
    post(SAVE_SUCCEEDED, saved);
}

void GameServices::deleteSavedGame(const std::string& name) {
    if (!initialised_) return post(DELETE_ERROR, std::string("not initialised"));
    if (!validName(name)) return post(DELETE_ERROR, "invalid snapshot name '" + name + "'");
    std::error_code ec;
    // With an error code, remove() returns false instead of throwing. Only this result decides the
    // answer, since a snapshot fresh from createSavedGame() may have no description file yet.
    bool removed = fs::remove(snapshotPath(name, ".sav"), ec);
    fs::remove(snapshotPath(name, ".meta.json"), ec);
    if (!removed) return post(DELETE_ERROR, "no snapshot '" + name + "'");
    post(DELETE_SUCCEEDED, name);
}

// Posts no event, so a caller must not wait for an answer.
void GameServices::showSavedGamesScreen(const std::string& title, bool, bool, int32_t) {
    Log::info("game services: no saved-games screen on this platform (" + title + ")");
}

} // namespace engine
