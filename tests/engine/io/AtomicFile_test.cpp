// Whole-file writes, the temporary files they go through, and the lock that
// keeps one game to a data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/FolderLock.h"
#include "engine/io/Folders.h"

using namespace engine;
using engine::testing::TempFolder;

namespace {
class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setSink([this](LogLevel, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override { Log::reset(); }
    TempFolder dir;
    std::vector<std::string> logged;
};

struct DataFolderOverride {
    std::optional<std::string> old;
    explicit DataFolderOverride(const std::string& path) {
        if (const char* o = std::getenv("ORVANDEL_DATA_DIR")) old = o;
        setenv("ORVANDEL_DATA_DIR", path.c_str(), 1);
    }
    ~DataFolderOverride() {
        if (old) setenv("ORVANDEL_DATA_DIR", old->c_str(), 1);
        else unsetenv("ORVANDEL_DATA_DIR");
    }
};
} // namespace

// Two writers of one file (two games on one folder, as two threads here) each
// go through a temporary file of their own: every write lands whole, and none
// fails because the other renamed a shared temporary file away.
TEST_F(AtomicFileTest, TwoWritersOfOneFileNeverShareATemporaryFile) {
    const std::string target = dir.file("OV2_1.sol");
    const std::vector<uint8_t> a(3000, 'a'), b(2000, 'b');
    int failedA = 0, failedB = 0;
    auto writer = [&](const std::vector<uint8_t>& bytes, int& failed) {
        for (int i = 0; i < 150; ++i) {
            std::string error;
            if (!AtomicFile::write(target, bytes, &error)) ++failed;
        }
    };
    std::thread first(writer, std::cref(a), std::ref(failedA));
    std::thread second(writer, std::cref(b), std::ref(failedB));
    first.join();
    second.join();
    EXPECT_EQ(failedA, 0);
    EXPECT_EQ(failedB, 0);
    const auto written = Folders::readBytes(target);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(*written == a || *written == b);
    EXPECT_EQ(Folders::list(dir.path()), std::vector<std::string>{"OV2_1.sol"});
}

// A second game on the data folder cannot take its lock, and is told so; once
// the first lets it go, it can.
TEST_F(AtomicFileTest, OneGameToADataFolder) {
    FolderLock first, second;
    ASSERT_TRUE(first.acquire(dir.path()));
    std::string error;
    EXPECT_FALSE(second.acquire(dir.path(), &error));
    EXPECT_FALSE(second.held());
    EXPECT_NE(error.find("already using the data folder " + dir.path()), std::string::npos) << error;
    EXPECT_NE(error.find(std::to_string(::getpid())), std::string::npos) << error;
    first.release();
    EXPECT_TRUE(second.acquire(dir.path()));
}

// At start-up the game claims its data folder and clears the temporary files
// killed writes left (of the slots and of the settings, older single names
// and per-write names), keeping every other file; a second game claims
// nothing and removes nothing.
TEST_F(AtomicFileTest, StartUpClearsTemporaryFilesOfKilledWrites) {
    DataFolderOverride data(dir.path());
    const std::vector<std::string> stray = {"stores/OV2_2.sol.tmp", "stores/OV2_4.sol.tmp.4242.7",
                                            "stores/settings.sol.tmp.1.1", "OV2_9.sol.tmp"};
    const std::vector<std::string> kept = {"stores/OV2_2.sol", "stores/notes.tmp.txt", "stores/OV2_3.sol.tmp.x",
                                           "documents/plan.tmp.1"};
    for (const auto& name : stray) ASSERT_TRUE(Folders::writeText(dir.file(name), "half"));
    for (const auto& name : kept) ASSERT_TRUE(Folders::writeText(dir.file(name), "whole"));
    {
        // Another game holds the folder: nothing is removed.
        FolderLock other, late;
        ASSERT_TRUE(other.acquire(dir.path()));
        std::string error;
        EXPECT_FALSE(late.claimDataFolder(&error));
        EXPECT_FALSE(error.empty());
        for (const auto& name : stray) EXPECT_TRUE(Folders::exists(dir.file(name))) << name;
    }
    FolderLock lock;
    ASSERT_TRUE(lock.claimDataFolder());
    for (const auto& name : stray) EXPECT_FALSE(Folders::exists(dir.file(name))) << name;
    for (const auto& name : kept) EXPECT_TRUE(Folders::exists(dir.file(name))) << name;
    size_t told = 0;
    for (const auto& line : logged) told += line.find("left by a write that never ended") != std::string::npos;
    EXPECT_EQ(told, stray.size());
}
