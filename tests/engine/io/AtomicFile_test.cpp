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
            if (!AtomicFile::write(target, bytes)) ++failed;
        }
    };
    std::thread first(writer, std::cref(a), std::ref(failedA));
    std::thread second(writer, std::cref(b), std::ref(failedB));
    first.join();
    second.join();
    EXPECT_EQ(failedA, 0);
    EXPECT_EQ(failedB, 0);
    const auto written = Folders::readBytes(target, Folders::kMaxStoreBytes);
    ASSERT_TRUE(written.has_value());
    EXPECT_TRUE(*written == a || *written == b);
    EXPECT_EQ(Folders::list(dir.path()).value_or({}), std::vector<std::string>{"OV2_1.sol"});
}

// A second game on the data folder cannot take its lock, and is told who
// holds it; once the first lets it go, it can. A folder where the lock file
// goes is locked as a file is; a missing folder has no lock to take.
TEST_F(AtomicFileTest, OneGameToADataFolder) {
    FolderLock first, second;
    ASSERT_EQ(first.acquire(dir.path()).answer, FolderLock::Answer::Taken);
    const FolderLock::Result busy = second.acquire(dir.path());
    EXPECT_EQ(busy.answer, FolderLock::Answer::Busy);
    EXPECT_FALSE(second.held());
    EXPECT_NE(busy.reason.find("already using the data folder " + dir.path()), std::string::npos) << busy.reason;
    EXPECT_NE(busy.reason.find(std::to_string(::getpid())), std::string::npos) << busy.reason;
    first.release();
    EXPECT_EQ(second.acquire(dir.path()).answer, FolderLock::Answer::Taken);
    second.release();

    ASSERT_TRUE(Folders::createDirectories(dir.file("other/") + FolderLock::fileName));
    const FolderLock::Result folder = first.acquire(dir.file("other"));
    EXPECT_EQ(folder.answer, FolderLock::Answer::Taken);
    EXPECT_NE(folder.reason.find("cannot be written"), std::string::npos) << folder.reason;
    EXPECT_EQ(second.acquire(dir.file("other")).answer, FolderLock::Answer::Busy);
    const FolderLock::Result none = second.acquire(dir.file("missing"));
    EXPECT_EQ(none.answer, FolderLock::Answer::Unavailable);
    EXPECT_NE(none.reason.find("No such file or directory"), std::string::npos) << none.reason;
    EXPECT_TRUE(logged.empty()) << "the file layer tells nobody";
}

// The writer's temporary names and the clean-up's predicate are one pair:
// every name the writer makes is one, and nothing else is, so the clean-up
// removes what killed writes left and none of the player's ".tmp" files.
TEST_F(AtomicFileTest, TheCleanUpRemovesOnlyTheWritersTemporaryNames) {
    for (const std::string& made : {AtomicFile::temporaryName("OV2_1.sol", 4242, 7),
                                    AtomicFile::temporaryName("a.tmp.b", 1, 1),
                                    AtomicFile::temporaryName("/x/y/txtr_main.png", 99999, 1234567)})
        EXPECT_TRUE(AtomicFile::isTemporaryName(made.substr(made.find_last_of('/') + 1))) << made;
    for (const char* other : {"notes.tmp", "OV2_1.sol.tmp", "backup.tmp.1", ".tmp.1.2", "a.tmp.1.", "a.tmp..2",
                              "a.tmp.x.2", "a.tmp.1.2x", "a.tmp.1", "plan.tmp.txt", "OV2_1.sol"})
        EXPECT_FALSE(AtomicFile::isTemporaryName(other)) << other;
    // The writer a temporary name names: a start sweeping a folder other games share keeps a live one's.
    EXPECT_EQ(AtomicFile::writerOf("OV2_1.sol.tmp.4242.7"), 4242);
    for (const char* other : {"notes.tmp", "a.tmp.x.2", "a.tmp.99999999999999999999.1"})
        EXPECT_EQ(AtomicFile::writerOf(other), -1) << other;

    // A write killed half-way leaves its temporary file, which the clean-up takes.
    AtomicFile::setInterruptAfterBytes(2);
    EXPECT_FALSE(AtomicFile::write(dir.file("OV2_4.sol"), std::vector<uint8_t>(10, 'x')));
    AtomicFile::setInterruptAfterBytes(std::nullopt);
    for (const char* name : {"notes.tmp", "OV2_1.sol.tmp", "OV2_4.sol"})
        ASSERT_TRUE(Folders::writeText(dir.file(name), "the player's"));
    ASSERT_TRUE(Folders::createDirectories(dir.file("x.tmp.1.1")));
    auto before = Folders::list(dir.path());
    ASSERT_TRUE(before);
    ASSERT_EQ(before->size(), 5u);
    const Folders::Sweep sweep = Folders::removeLeftovers(dir.path());
    ASSERT_EQ(sweep.removed.size(), 1u);
    EXPECT_TRUE(AtomicFile::isTemporaryName(sweep.removed[0])) << sweep.removed[0];
    EXPECT_EQ(sweep.removed[0].rfind("OV2_4.sol.tmp.", 0), 0u) << sweep.removed[0];
    EXPECT_TRUE(sweep.reason.empty()) << sweep.reason;
    EXPECT_EQ(Folders::list(dir.path()).value_or({}),
              (std::vector<std::string>{"OV2_1.sol.tmp", "OV2_4.sol", "notes.tmp", "x.tmp.1.1"}));
    EXPECT_TRUE(Folders::removeLeftovers(dir.file("missing")).reason.empty());
}
