// The test runner's guard refuses the player's own data folder however the
// folder is written: the folders are compared, not the strings that name them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "engine/io/Folders.h"
#include "support/DataFolderGuard.h"
#include "support/ScopedEnv.h"

namespace {

using testing_support::DataFolderGuard;
using testing_support::ScopedEnv;

TEST(DataFolderGuard, RefusesThePlayersFolderHoweverItIsWritten) {
    engine::testing::TempFolder home;
    ASSERT_FALSE(home.path().empty());
    const ScopedEnv ownHome("HOME", home.path());
    const ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    const std::string players = home.path() + "/.local/share/orvandel";
    struct Case {
        std::string folder;
        bool players;   // the player's own folder, written another way
    };
    const Case cases[] = {
        {players, true},
        {players + "/", true},                                         // a trailing "/"
        {home.path() + "/.local//share/orvandel", true},               // a doubled "/"
        {home.path() + "/.local/share/./orvandel", true},              // a "." segment
        {home.path() + "/.local/share/orvandel/../orvandel/", true},   // a ".." segment
        {home.path() + "/.local/share/orvandel-tests", false},
        {home.path() + "/.local/share/orvandel/tests", false},
        {home.path() + "/.local/orvandel", false},
    };
    // Before the player's folder is made and after: both are refused.
    for (bool made : {false, true}) {
        if (made) ASSERT_TRUE(std::filesystem::create_directories(players));
        const DataFolderGuard guard;
        EXPECT_EQ(guard.playersFolder(), players);
        for (const Case& c : cases) {
            const ScopedEnv data("ORVANDEL_DATA_DIR", c.folder);
            EXPECT_EQ(guard.safe(), !c.players) << c.folder << (made ? " (made)" : " (not made)");
        }
    }
    // A link to the player's folder is the player's folder.
    const std::string link = home.path() + "/link-to-data";
    std::filesystem::create_directory_symlink(players, link);
    const DataFolderGuard guard;
    const ScopedEnv data("ORVANDEL_DATA_DIR", link + "/");
    EXPECT_FALSE(guard.safe());
}

// The default folder placed by XDG_DATA_HOME, itself written with a trailing
// "/", is the player's too.
TEST(DataFolderGuard, RefusesTheFolderThatXdgDataHomePlaces) {
    engine::testing::TempFolder xdg;
    const ScopedEnv placed("XDG_DATA_HOME", xdg.path() + "/");
    const DataFolderGuard guard;
    {
        const ScopedEnv data("ORVANDEL_DATA_DIR", xdg.path() + "//orvandel/.");
        EXPECT_FALSE(guard.safe());
    }
    const ScopedEnv data("ORVANDEL_DATA_DIR", xdg.path() + "/other");
    EXPECT_TRUE(guard.safe());
}

} // namespace
