#pragma once
// Keeps every test of a program off the player's own data folder: a test
// never starts while the data folder is the default one (however it is
// written: with a trailing or doubled "/", a "." or ".." in it, or through a
// link: the folders themselves are compared), and a test that leaves the
// variables that place it changed fails, and they are put back for the tests
// after it. The test programs' main installs one (TestMain.cpp).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace testing_support {

class DataFolderGuard : public ::testing::EmptyTestEventListener {
public:
    // The player's folder is the default one of the environment as it stands.
    DataFolderGuard();
    // Whether the program may run its tests at all: the data folder the game
    // would use now is not the player's.
    bool safe() const;
    const std::string& playersFolder() const { return players_; }

    // Whether two paths name one folder: the same folder on disk (device and
    // inode) when both stand, else the same path once "." and "..", links and
    // doubled or trailing "/" are resolved.
    static bool sameFolder(const std::string& a, const std::string& b);
    // The player's own data folder: where the game keeps games and settings
    // when nothing names another.
    static std::string defaultDataFolder();

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    static constexpr const char* kPlacing[] = {"ORVANDEL_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::string players_;
    std::vector<std::optional<std::string>> kept_;
};

} // namespace testing_support
