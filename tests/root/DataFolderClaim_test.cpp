// The player's data folder as the game's start-up finds it: held by another
// game, read-only, of another user, with a lock file that is no file, or with
// what killed writes left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/lang.h"
#include "base/screen.h"
#include "engine/Log.h"
#include "engine/app/PlayerNotices.h"
#include "engine/events/Bus.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Folders.h"
#include "root/DataFolderClaim.h"
#include "root/Game.h"
#include "root/Main.h"
#include "LaunchFixture.h"
#include "support/GlFixture.h"
#include "support/OddFiles.h"
#include "support/ScopedEnv.h"
#include "system/Save/CargoData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

class DataFolderClaimTest : public root_test::LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        engine::PlayerNotices::reset();
        std::string pattern = (fs::temp_directory_path() / "orvandel-claim-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base_ = pattern;
        data_ = base_ / "data";
        fs::create_directories(data_);
    }
    void TearDown() override {
        engine::PlayerNotices::reset();
        std::error_code ec;
        fs::permissions(data_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(base_, ec);
        LaunchFixture::TearDown();
    }

    void write(const fs::path& file, const std::string& text = "half") {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // A player's settings and a game in manual slot 3, as an earlier run left them.
    void storeSettingsAndGame() {
        const ScopedEnv here("ORVANDEL_DATA_DIR", data_.string());
        auto settings = SettingsSave::LoadSettings(4);
        settings->_settings2.UIScale = 1.5;
        ASSERT_TRUE(settings->SaveSettings());
        auto game = std::make_shared<Save>();
        game->store = std::make_shared<SaveStore>();
        game->_cargo->balance = 4242;
        ASSERT_TRUE(game->SaveGame(3, false));
    }
    // Every file under the data folder with its bytes.
    std::map<std::string, std::string> contents() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(data_)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            out[fs::relative(e.path(), data_).string()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        return out;
    }
    static bool noticed(const std::string& key) {
        for (const auto& n : engine::PlayerNotices::take())
            if (n.key == key) return true;
        return false;
    }

    fs::path base_, data_;
};

// Only another live game on the folder stops the start, and it is told who;
// then nothing is read or made and nothing is removed. A lock file that is a
// folder, or none at all, is no such game.
TEST_F(DataFolderClaimTest, OnlyAnotherLiveGameKeepsTheGameFromStarting) {
    const ScopedEnv here("ORVANDEL_DATA_DIR", data_.string());
    const fs::path stray = data_ / "stores" / "OV2_3.sol.tmp.4242.7";
    write(stray);
    {
        engine::FolderLock other;
        ASSERT_EQ(other.acquire(data_.string()).answer, engine::FolderLock::Answer::Taken);
        Main main(app());
        ASSERT_TRUE(main.refused());
        EXPECT_NE(main.refusal().find("another Orvandel (process " + std::to_string(::getpid()) +
                                      ") is already using the data folder " + data_.string()),
                  std::string::npos)
            << main.refusal();
        EXPECT_NE(main.refusal().find("Close the other game first."), std::string::npos);
        EXPECT_EQ(Game::save_settings, nullptr) << "the settings are not even read";
        EXPECT_EQ(main.game(), nullptr);
        EXPECT_TRUE(fs::exists(stray)) << "the other game's write may still be going on";
        EXPECT_FALSE(fs::exists(data_ / DataFolderClaim::kLogFile)) << "nor is the other game's log touched";
    }
    // The other game is gone: this one starts and holds the folder.
    {
        Main main(app());
        EXPECT_FALSE(main.refused());
        EXPECT_TRUE(main.dataFolder().locked());
        EXPECT_TRUE(main.dataFolder().writable());
        ASSERT_NE(Game::save_settings, nullptr);
        engine::FolderLock late;
        EXPECT_EQ(late.acquire(data_.string()).answer, engine::FolderLock::Answer::Busy);
        for (const auto& sub : {"documents", "storage", "external", "stores"})
            EXPECT_TRUE(fs::is_directory(data_ / sub)) << sub;
        engine::Log::info("a line of this run");
    }
    // The game's log is kept in the folder while it runs.
    {
        std::ifstream log(data_ / DataFolderClaim::kLogFile);
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("[info] a line of this run"), std::string::npos) << text;
    }
    Game::reset();
    Main::reset();
    // A folder where the lock file goes is locked as it is.
    fs::remove(data_ / engine::FolderLock::fileName);
    fs::create_directories(data_ / engine::FolderLock::fileName);
    {
        Main main(app());
        EXPECT_FALSE(main.refused()) << main.refusal();
        EXPECT_TRUE(main.dataFolder().locked());
        EXPECT_TRUE(main.dataFolder().writable());
        EXPECT_FALSE(noticed("NoticeDataReadOnly"));
        engine::FolderLock late;
        EXPECT_EQ(late.acquire(data_.string()).answer, engine::FolderLock::Answer::Busy);
    }
}

// The start removes what the game's own writer leaves when it is killed, in
// the folders it writes, and nothing of the player's: a file named like one
// of them elsewhere, or a ".tmp" file of the player's own, stays.
TEST_F(DataFolderClaimTest, TheStartRemovesOnlyTheWritersOwnLeftovers) {
    const ScopedEnv here("ORVANDEL_DATA_DIR", data_.string());
    const ScopedEnv ownSheets("ORVANDEL_SHEETS_DIR", nullptr);   // the sheets kept in the data folder
    const std::vector<std::string> stray = {"stores/OV2_2.sol.tmp.4242.7", "stores/OV2_settings4.sol.tmp.1.1",
                                            "external/Save1.SOL.tmp.77.2", "gameservices.json.tmp.9.3",
                                            "cloud/Orvandel0.sav.tmp.9.4", "sheets/txtr_main.sheet.tmp.5.5",
                                            "documents/Orvandel/textures/txtr_main.png.tmp.6.1"};
    const std::vector<std::string> kept = {"stores/OV2_2.sol",           "stores/OV2_2.sol.tmp",
                                           "documents/notes.tmp",        "external/backup.tmp",
                                           "documents/plan.tmp.1.2",     "stores/OV2_3.sol.tmp.x.1",
                                           "storage/OV2_1.sol.tmp.4.4",  "external/music/a.ogg.tmp.1.1",
                                           "documents/Orvandel/Quest1.json"};
    for (const auto& name : stray) write(data_ / name);
    for (const auto& name : kept) write(data_ / name, "whole");
    std::vector<std::string> logged;
    engine::Log::setSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    {
        Main main(app());
        ASSERT_FALSE(main.refused());
    }
    engine::Log::reset();
    for (const auto& name : stray) EXPECT_FALSE(fs::exists(data_ / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(data_ / name)) << name;
    const auto told = std::count_if(logged.begin(), logged.end(), [](const std::string& line) {
        return line.find("left by a write that never ended") != std::string::npos;
    });
    EXPECT_EQ(told, static_cast<long>(stray.size()));
}

// Sheets kept in a folder of their own (ORVANDEL_SHEETS_DIR), which the games
// started on it share, are swept there and not in the data folder's sheets/,
// and only of what writers no longer running left: a game drawing its sheets
// there meanwhile keeps its write.
TEST_F(DataFolderClaimTest, TheSheetsAreSweptWhereTheyAreKeptAndAnotherGamesWriteStays) {
    const ScopedEnv here("ORVANDEL_DATA_DIR", data_.string());
    const fs::path shared = base_ / "shared sheets";
    const ScopedEnv sheets("ORVANDEL_SHEETS_DIR", shared.string());
    // A writer that is gone, and one still running (stopped until the test ends).
    const pid_t gone = ::fork();
    if (gone == 0) std::_Exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    struct Stopped {
        pid_t pid;
        ~Stopped() {
            if (pid <= 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } const running{::fork()};
    if (running.pid == 0) {
        ::pause();
        std::_Exit(0);
    }
    ASSERT_GT(running.pid, 0);
    const fs::path left = engine::AtomicFile::temporaryName((shared / "txtr_main.sheet").string(), gone, 3);
    const fs::path writing = engine::AtomicFile::temporaryName((shared / "txtr_ships.sheet").string(), running.pid, 1);
    const fs::path notTheSheets = data_ / "sheets" / "txtr_main.sheet.tmp.1.1";
    for (const fs::path& file : {left, writing, notTheSheets}) write(file);
    std::vector<std::string> logged;
    engine::Log::setSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
    {
        Main main(app());
        EXPECT_FALSE(main.refused());
    }
    engine::Log::reset();
    EXPECT_FALSE(fs::exists(left)) << "left by a writer that is gone";
    EXPECT_TRUE(fs::exists(writing)) << "another game's write, still going on";
    EXPECT_TRUE(fs::exists(notTheSheets)) << "the data folder's sheets/ is not where the sheets are kept";
    const auto told = std::count_if(logged.begin(), logged.end(), [&](const std::string& line) {
        return line.find("removed " + left.string() + ", left by a write that never ended") != std::string::npos;
    });
    EXPECT_EQ(told, 1);
}

// The whole process acts as "nobody" while it lives (the saved user id stays
// root's, so that it can come back).
class AsNobody {
public:
    AsNobody() { ok_ = ::setresgid(65534, 65534, 0) == 0 && ::setresuid(65534, 65534, 0) == 0; }
    ~AsNobody() {
        if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0) std::abort();
    }
    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

// A folder the game may read but not write (here one of another user, as the
// game run by "nobody" finds it): the game starts with the player's settings
// and games, says that nothing will be saved, and changes nothing there. It
// holds the folder all the same, by the folder's own lock where it can make
// no lock file. The same with a lock file of another user, which it holds for
// reading; with a folder it may write, that lock file does not stop it saving.
TEST_F(DataFolderClaimTest, AFolderOfAnotherUserStartsAndIsToldItCannotBeSaved) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to become another user";
    storeSettingsAndGame();
    struct Case {
        const char* what;
        bool lockFile;           // a lock file of root's, readable by all
        fs::perms folders;       // the data folder's and its sub-folders' permissions
        bool wantWritable;
    };
    const Case cases[] = {
        {"a folder of another user", false, fs::perms(0755), false},
        {"and its lock file", true, fs::perms(0755), false},
        {"a lock file of another user in a shared folder", true, fs::perms(0777), true},
    };
    fs::permissions(base_, fs::perms(0755));
    const ScopedEnv here("ORVANDEL_DATA_DIR", data_.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove(data_ / engine::FolderLock::fileName, ec);
        if (c.lockFile) write(data_ / engine::FolderLock::fileName, "1\n");
        for (const auto& e : fs::recursive_directory_iterator(data_))
            fs::permissions(e.path(), e.is_directory() ? c.folders : fs::perms(0644));
        fs::permissions(data_, c.folders);
        const auto before = contents();
        engine::PlayerNotices::reset();
        {
            const AsNobody nobody;
            ASSERT_TRUE(nobody.ok());
            Main main(app());
            ASSERT_FALSE(main.refused()) << main.refusal();
            EXPECT_TRUE(main.dataFolder().locked()) << "the folder's own lock, with a lock file or without";
            EXPECT_EQ(main.dataFolder().writable(), c.wantWritable);
            EXPECT_NE(noticed("NoticeDataReadOnly"), c.wantWritable);
            ASSERT_NE(Game::save_settings, nullptr);
            EXPECT_EQ(Game::save_settings->_settings2.UIScale, 1.5) << "the player's settings are read";
            auto game = Save::LoadGame(3, main.saves());
            ASSERT_NE(game, nullptr);
            EXPECT_FALSE(game->damaged) << game->loadError;
            EXPECT_EQ(game->_cargo->balance, 4242u) << "and the player's games";
            if (!c.wantWritable) {
                EXPECT_FALSE(Game::save_settings->SaveSettings());
                EXPECT_FALSE(game->SaveGame(4, false));
            }
        }
        Game::reset();
        Main::reset();
        if (!c.wantWritable) {
            EXPECT_EQ(contents(), before) << "nothing is written into a folder that cannot be written";
        }
    }
}

// A lock file the game cannot open or use (one of another user with mode
// 600 in the player's own folder, as the game run by "nobody" finds it; or
// one of the odd files) does not let two games share the folder: the game
// starts and holds the folder by its own lock, a second game is told who has
// it, and the lock file is left as it was (a link is never followed: a link
// to nothing makes no file where it points).
TEST_F(DataFolderClaimTest, ALockFileThatCannotBeUsedStillKeepsOneGameToTheFolder) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to become another user";
    const fs::path lock = data_ / engine::FolderLock::fileName;
    struct Case {
        std::string what;
        std::function<void()> make;
        bool asNobody;
    };
    std::vector<Case> cases = {{"a lock file of another user with mode 600",
                                [&] {
                                    write(lock, "1\n");
                                    fs::permissions(lock, fs::perms(0600));
                                    ASSERT_EQ(::chown(data_.c_str(), 65534, 65534), 0);
                                },
                                true}};
    for (const testing_support::OddFile& odd : testing_support::oddFiles())
        if (std::string(odd.what).find("sparse") == std::string::npos)   // a plain file: a lock file as any
            cases.push_back({std::string("a lock file that is ") + odd.what, [&, odd] { odd.make(lock.string()); }, false});
    fs::permissions(base_, fs::perms(0755));
    const ScopedEnv here("ORVANDEL_DATA_DIR", data_.string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::error_code ec;
        fs::remove_all(data_, ec);
        fs::create_directories(data_);
        c.make();
        const std::string before = testing_support::standing(lock);
        engine::PlayerNotices::reset();
        {
            std::optional<AsNobody> nobody;
            if (c.asNobody) ASSERT_TRUE(nobody.emplace().ok());
            Main main(app());
            ASSERT_FALSE(main.refused()) << main.refusal();
            EXPECT_TRUE(main.dataFolder().locked());
            EXPECT_TRUE(main.dataFolder().writable());
            EXPECT_FALSE(noticed("NoticeDataUnlocked"));
            engine::FolderLock second;
            const engine::FolderLock::Result busy = second.acquire(data_.string());
            EXPECT_EQ(busy.answer, engine::FolderLock::Answer::Busy) << busy.reason;
            EXPECT_NE(busy.reason.find("another Orvandel (process " + std::to_string(::getpid()) + ")"),
                      std::string::npos)
                << busy.reason;
        }
        Game::reset();
        Main::reset();
        EXPECT_EQ(testing_support::standing(lock), before);
        EXPECT_FALSE(fs::exists(fs::path(lock.string() + ".gone"), ec)) << "no file made through a link";
    }
}

// A process that holds the folder, started from here: a copy of this game
// (the child of a fork, holding the lock file as a game that could not write
// its id into it does), or another program (the child holding the folder and
// its lock file, then becoming "sleep").
class Holder {
public:
    Holder(const fs::path& folder, bool anotherProgram) {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(hold_) != 0) return;
        const std::string lock = (folder / engine::FolderLock::fileName).string();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(hold_[1]);
            const int file = ::open(lock.c_str(), O_RDONLY);
            if (file < 0 || ::flock(file, LOCK_EX) != 0) ::_exit(1);
            if (anotherProgram) {
                const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
                if (dir < 0 || ::flock(dir, LOCK_EX) != 0) ::_exit(1);
            }
            if (::write(ready[1], "x", 1) != 1) ::_exit(1);
            ::close(ready[1]);
            if (anotherProgram) {
                ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
                ::_exit(1);
            }
            char c;
            while (::read(hold_[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(hold_[0]);
        char c = 0;
        ok_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1;
        ::close(ready[0]);
        // Until it has become the other program, it is still this one.
        for (int i = 0; ok_ && anotherProgram && i < 500; ++i) {
            std::error_code ec;
            if (fs::read_symlink("/proc/" + std::to_string(pid_) + "/exe", ec).filename() == "sleep") return;
            ::usleep(10000);
        }
        if (anotherProgram) ok_ = false;
    }
    ~Holder() {
        ::close(hold_[1]);
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    bool ok() const { return ok_; }
    pid_t pid() const { return pid_; }

private:
    int hold_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool ok_ = false;
};

// The lock file still names an earlier run's process, whose id is now the
// system's first process: a game that holds the folder is named by its own
// id, as the system's table of locks has it, never by that one. A live holder
// keeps the folder whatever its program is called, here "sleep": the start is
// refused and names it, and the lock file is left as it was.
TEST_F(DataFolderClaimTest, OnlyALiveGameHoldsTheFolderAndItIsNamedByItsOwnId) {
    const ScopedEnv here("ORVANDEL_DATA_DIR", data_.string());
    write(data_ / engine::FolderLock::fileName, "1\n");
    {
        const Holder game(data_, false);
        ASSERT_TRUE(game.ok());
        Main main(app());
        ASSERT_TRUE(main.refused());
        EXPECT_NE(main.refusal().find("another Orvandel (process " + std::to_string(game.pid()) +
                                      ") is already using the data folder " + data_.string()),
                  std::string::npos)
            << main.refusal();
        EXPECT_EQ(main.refusal().find("(process 1)"), std::string::npos) << main.refusal();
    }
    Game::reset();
    Main::reset();
    {
        const Holder program(data_, true);
        ASSERT_TRUE(program.ok());
        Main main(app());
        ASSERT_TRUE(main.refused());
        EXPECT_NE(main.refusal().find("'sleep' (process " + std::to_string(program.pid()) +
                                      ") is already using the data folder " + data_.string() +
                                      ". Close 'sleep' first."),
                  std::string::npos)
            << main.refusal();
        EXPECT_EQ(Game::save_settings, nullptr) << "the settings are not even read";
    }
    Game::reset();
    Main::reset();
    EXPECT_EQ(engine::Folders::readText((data_ / engine::FolderLock::fileName).string(), 64).value_or({}), "1\n")
        << "the lock file is left as it was";
}

// The game's own program started with ORVANDEL_DATA_DIR at `folder`, its
// output to `output`; ended (and reaped) with the object.
class GameProcess {
public:
    GameProcess(const fs::path& program, const fs::path& folder, const std::vector<std::string>& args,
                const fs::path& output) {
        const ScopedEnv here("ORVANDEL_DATA_DIR", folder.string());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<std::string> words = {program.string()};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        if (pid_ <= 0 || exited_) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    pid_t pid() const { return pid_; }
    bool running() {
        if (pid_ <= 0 || exited_) return false;
        if (::waitpid(pid_, &status_, WNOHANG) == 0) return true;
        exited_ = true;
        return false;
    }
    // Its exit status once it has left within `bound`; nullopt when it runs on.
    std::optional<int> exitStatus(std::chrono::seconds bound) {
        for (const auto until = std::chrono::steady_clock::now() + bound; running();) {
            if (std::chrono::steady_clock::now() > until) return std::nullopt;
            ::usleep(20000);
        }
        if (!exited_ || !WIFEXITED(status_)) return std::nullopt;
        return WEXITSTATUS(status_);
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool exited_ = false;
};

// With the game running on a folder, a copy of its program under another name
// (a second install, a versioned copy, a launcher's copy) is refused as a
// second game is, and changes nothing there: two real games, each a process
// of its own.
TEST_F(DataFolderClaimTest, ARenamedCopyOfTheGameIsRefusedWhileAGameRuns) {
    const fs::path game = fs::path(SvgDrawingProcess::ownProgram()).parent_path() / "orvandel";
    ASSERT_TRUE(fs::exists(game)) << "the game is built beside the tests: " << game;
    const fs::path copy = base_ / "orvandel-1.6";
    fs::copy_file(game, copy);
    storeSettingsAndGame();
    const fs::path log = data_ / DataFolderClaim::kLogFile;
    GameProcess first(game, data_, {"--headless", "--frames", "100000000"}, base_ / "first.txt");
    ASSERT_GT(first.pid(), 0);
    // It holds the folder once it has come to the title.
    bool titled = false;
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
         !titled && first.running() && std::chrono::steady_clock::now() < until; ::usleep(50000))
        titled = engine::Folders::readText(log.string(), DataFolderClaim::kLogBytes)
                     .value_or({})
                     .find("start-up: title state reached") != std::string::npos;
    ASSERT_TRUE(titled) << engine::Folders::readText((base_ / "first.txt").string(), 1 << 20).value_or({});
    // The player's games and settings, and the lock file (the first game goes
    // on writing its log and its late sheets).
    auto players = [&] {
        std::map<std::string, std::string> files;
        for (const auto& [name, bytes] : contents())
            if (name.rfind("stores/", 0) == 0 || name == engine::FolderLock::fileName) files[name] = bytes;
        return files;
    };
    const auto before = players();
    ASSERT_EQ(before.count("stores/OV2_3.sol"), 1u);

    GameProcess second(copy, data_, {"--headless", "--frames", "600"}, base_ / "second.txt");
    ASSERT_GT(second.pid(), 0);
    const std::optional<int> status = second.exitStatus(std::chrono::seconds(120));
    const std::string said = engine::Folders::readText((base_ / "second.txt").string(), 1 << 20).value_or({});
    ASSERT_EQ(status, std::optional<int>(1)) << said;
    EXPECT_NE(said.find("Orvandel cannot start: 'orvandel' (process " + std::to_string(first.pid()) +
                        ") is already using the data folder " + data_.string() + ". Close 'orvandel' first."),
              std::string::npos)
        << said;
    EXPECT_TRUE(first.running()) << "the first game plays on";
    EXPECT_TRUE(players() == before) << "the copy changed nothing of the player's";
    EXPECT_EQ(engine::Folders::readText(log.string(), DataFolderClaim::kLogBytes).value_or({}).find("cannot start"),
              std::string::npos)
        << "nor wrote into the first game's log";
}

// With only the folder of games and settings (stores/) read-only, the game
// starts with the player's games and says that that folder, not the whole
// data folder, cannot be written; nothing in it changes.
TEST_F(DataFolderClaimTest, OnlyTheStoresFolderReadOnlyIsNamedAsTheOneThatCannotBeWritten) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to become another user";
    storeSettingsAndGame();
    fs::permissions(base_, fs::perms(0755));
    ASSERT_EQ(::chown(data_.c_str(), 65534, 65534), 0);
    const fs::path stores = data_ / "stores";
    for (const auto& e : fs::recursive_directory_iterator(stores)) fs::permissions(e.path(), fs::perms(0644));
    fs::permissions(stores, fs::perms(0755));   // root's: "nobody" may read it, not write it
    auto storesNow = [&] {
        std::map<std::string, std::string> out;
        for (const auto& [name, bytes] : contents())
            if (name.rfind("stores/", 0) == 0) out[name] = bytes;
        return out;
    };
    const auto before = storesNow();
    ASSERT_FALSE(before.empty());
    const ScopedEnv here("ORVANDEL_DATA_DIR", data_.string());
    {
        const AsNobody nobody;
        ASSERT_TRUE(nobody.ok());
        Main main(app());
        ASSERT_FALSE(main.refused()) << main.refusal();
        EXPECT_TRUE(main.dataFolder().locked());
        EXPECT_FALSE(main.dataFolder().writable());
        std::vector<engine::PlayerNotices::Notice> told = engine::PlayerNotices::take();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].key, "NoticeStoresReadOnly");
        EXPECT_EQ(told[0].detail, stores.string() + ": Permission denied");
        ASSERT_NE(Game::save_settings, nullptr);
        EXPECT_EQ(Game::save_settings->_settings2.UIScale, 1.5) << "the player's settings are read";
        auto game = Save::LoadGame(3, main.saves());
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->_cargo->balance, 4242u);
        EXPECT_FALSE(game->SaveGame(4, false));
    }
    Game::reset();
    Main::reset();
    EXPECT_EQ(storesNow(), before);
}

} // namespace
