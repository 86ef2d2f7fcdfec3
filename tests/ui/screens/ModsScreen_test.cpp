// The mods page and the title's loading of the player's mods: broken and
// unreadable mod files are named and skipped alone, and a settings write that
// fails is told on the page where the switch was changed.
#include <gtest/gtest.h>


#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MenuScreensFixture.h"
#include "base/GameGlobals.h"
#include "engine/app/PlayerNotices.h"
#include "engine/io/Folders.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/StackScreenNavigator.h"
#include "support/OddFiles.h"
#include "support/ScopedEnv.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "ui/MainMenu.h"
#include "ui/screens/CheckBox.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/MenuScreens.h"
#include "ui/screens/ModsScreen.h"
#include "ui/screens/ScreenFrame.h"

using namespace engine;
namespace fs = std::filesystem;
using ui_test::MenuScreensTest;

namespace {
// The message of the alert on top, empty when none shows.
std::string alertSays() {
    auto* alert = dynamic_cast<Alert*>(PopUpManager::topModalPopUp());
    return alert && alert->messageLabel() ? alert->messageLabel()->text() : std::string();
}

// The title menu's first page, the title, laid out as the player sees it.
void layOutTheTitlePage(MainMenu& host) {
    ASSERT_NE(MainMenu::_instance, nullptr);
    auto* title = dynamic_cast<MainMenuScreen*>(host.navigator()->activeScreen());
    ASSERT_NE(title, nullptr);
    title->validate();
}
} // namespace

// A mod file that is there but cannot be read (a folder in its place, a read
// that fails) is reported and skipped like a broken one; the other mods load
// and the title goes on.
TEST_F(MenuScreensTest, ModFilesThatCannotBeReadAreSkipped) {
    const fs::path mods = dir_ / "mods";
    fs::create_directories(mods / "Quest3.json" / "inside");
    fs::create_symlink("/proc/self/mem", mods / "Quest5.json");
    fs::copy_file(fs::path(ORVANDEL_SOURCE_DIR) / "tests/system/quests/fixtures/QuestSmall.json", mods / "Quest0.json");
    MainMenuScreen::modFolder = mods.string();
    StoryMod::reset();
    Game::eQuestInitialCount = 0;
    Game::save_settings->_mods.isStarsOn = false;
    std::vector<MainMenuScreen::ModReport> reports;
    ASSERT_NO_THROW(reports = MainMenuScreen::LoadMods());
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_TRUE(reports[0].loaded);
    EXPECT_EQ(reports[1].file, "Quest3.json");
    EXPECT_FALSE(reports[1].loaded);
    EXPECT_NE(reports[1].message.find("Is a directory"), std::string::npos) << reports[1].message;
    EXPECT_EQ(reports[2].file, "Quest5.json");
    EXPECT_FALSE(reports[2].loaded);
    EXPECT_NE(reports[2].message.find("Input/output error"), std::string::npos) << reports[2].message;
    EXPECT_EQ(StoryMod::eQuestsSettings.size(), 1u);
    MainMenuScreen::modFolder.clear();
    StoryMod::reset();
}

// Mod files: quests by number 0..199 with gaps, the stars file only with its
// switch; a broken file is reported and skipped, the others still load.
TEST_F(MenuScreensTest, BrokenModsAreReportedAndSkipped) {
    const fs::path mods = dir_ / "mods";
    fs::create_directories(mods);
    auto write = [&](const std::string& name, const std::string& text) {
        ASSERT_TRUE(Folders::writeText((mods / name).string(), text));
    };
    fs::copy_file(fs::path(ORVANDEL_SOURCE_DIR) / "tests/system/quests/fixtures/QuestSmall.json", mods / "Quest0.json");
    write("Quest7.json", R"({"QuestName": "broken", )");
    write("Quest12.json", R"([1, 2, 3])");
    write("Quest200.json", R"({"QuestName": "never"})");
    write("StarsStations.json", R"({"Stars": 5})");
    MainMenuScreen::modFolder = mods.string();

    // The good quest goes into the game's quest list.
    StoryMod::reset();
    Game::eQuestInitialCount = 0;   // no built-in quests: every loaded one is a mod's
    auto questsLoaded = [] { return StoryMod::eQuestsSettings.size(); };
    Game::save_settings->_mods.isStarsOn = false;
    auto reports = MainMenuScreen::LoadMods();
    ASSERT_EQ(reports.size(), 3u);  // no stars file while its switch is off
    EXPECT_EQ(reports[0].file, "Quest0.json");
    EXPECT_TRUE(reports[0].loaded);
    EXPECT_EQ(reports[1].file, "Quest7.json");
    EXPECT_FALSE(reports[1].loaded);
    EXPECT_NE(reports[1].message.find("JSON"), std::string::npos);
    EXPECT_FALSE(reports[2].loaded) << "a quest file holds one object";
    ASSERT_EQ(questsLoaded(), 1u);
    EXPECT_EQ(StoryMod::eQuestsSettings.front()->ID, 900001u);

    Game::save_settings->_mods.isStarsOn = true;
    reports = MainMenuScreen::LoadMods();
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[3].file, "StarsStations.json");
    EXPECT_FALSE(reports[3].loaded);
    // Read again, the mod quest replaces its earlier copy.
    EXPECT_TRUE(reports[0].loaded) << reports[0].message;
    EXPECT_EQ(questsLoaded(), 1u);
    EXPECT_EQ(ModsScreen::CountQuestFiles(mods.string()), 3);
    EXPECT_EQ(ModsScreen::CountQuestFiles((dir_ / "missing").string()), 0);

    // The mods page lists the reports without failing.
    auto page = std::make_shared<ModsScreen>();
    stage().addChild(page);
    frame();
    page->setSize(kStageW, kStageH);
    frame();
    EXPECT_NE(page->storyCheck, nullptr);
    // Laid out first unsized, as the navigator shows it: a folder's path
    // wraps at its final width, its row is no taller than the path, and the
    // row's caption stands beside it.
    Label* path = nullptr;
    std::function<void(DisplayObject*)> find = [&](DisplayObject* o) {
        if (auto* l = dynamic_cast<Label*>(o); l && l->text().find("Quest*.json") != std::string::npos) path = l;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
            for (int i = 0; i < c->numChildren(); ++i) find(c->getChildAt(i));
    };
    find(page.get());
    ASSERT_NE(path, nullptr);
    ASSERT_NE(path->parent(), nullptr);
    auto* caption = path->parent()->getChildAt(0);
    EXPECT_LE(path->parent()->height(), path->height() + 4);
    const double mid = caption->y() + caption->height() / 2;
    EXPECT_GE(mid, path->y());
    EXPECT_LE(mid, path->y() + path->height());
    MainMenuScreen::resetStatics();
    StoryMod::reset();
}

// One mod file that cannot be read, here the first one the title looks at (a
// folder named "Quest1.json"), is skipped alone and named: the readable stars
// file still loads, and the player is told which file failed and why.
TEST_F(MenuScreensTest, AnUnreadableFirstModIsSkippedAloneAndNamed) {
    const testing_support::ScopedEnv here("ORVANDEL_DATA_DIR", (dir_ / "data").string());
    const fs::path mods = MainMenuScreen::ResolveModFolder();
    fs::create_directories(mods / "Quest1.json");
    ASSERT_TRUE(Folders::writeText((mods / "StarsStations.json").string(), R"({"Stars": [], "Stations": []})"));
    Game::save_settings->_mods.isStoryOn = true;
    Game::save_settings->_mods.isStarsOn = true;
    MainMenuScreen::resetStatics();
    StoryMod::reset();
    PlayerNotices::reset();
    GameGlobals::StarModsUsed = false;
    auto host = showTitle();
    ASSERT_NO_FATAL_FAILURE(layOutTheTitlePage(*host));
    const auto& reports = MainMenu::_instance->modReports;
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].file, "Quest1.json");
    EXPECT_FALSE(reports[0].loaded);
    EXPECT_NE(reports[0].message.find("Is a directory"), std::string::npos) << reports[0].message;
    EXPECT_EQ(reports[1].file, "StarsStations.json");
    EXPECT_TRUE(reports[1].loaded) << reports[1].message;
    EXPECT_TRUE(GameGlobals::StarModsUsed);
    const std::string said = alertSays();
    EXPECT_NE(said.find(ScreenFrame::Text("NoticeModFailed")), std::string::npos) << said;
    EXPECT_NE(said.find("Quest1.json"), std::string::npos) << said;
    host->removeFromParent(true);
    MainMenuScreen::resetStatics();
    StoryMod::reset();
    GameGlobals::StarModsUsed = false;
}

// Mod files that are none of the files the game may read (the odd files: a
// named pipe, a link to a device, to nothing or to itself, a sparse 200 GB
// file) are each named on the title with why, and left as they are; a link to
// nothing is a mod file too, not one passed over in silence. The readable
// quest still loads.
TEST_F(MenuScreensTest, OddModFilesAreEachNamedOnTheTitle) {
    const testing_support::ScopedEnv here("ORVANDEL_DATA_DIR", (dir_ / "data").string());
    const fs::path mods = MainMenuScreen::ResolveModFolder();
    fs::create_directories(mods);
    fs::copy_file(fs::path(ORVANDEL_SOURCE_DIR) / "tests/system/quests/fixtures/QuestSmall.json", mods / "Quest0.json");
    const auto& odd = testing_support::oddFiles();
    std::vector<std::string> before;
    for (size_t i = 0; i < odd.size(); ++i) {
        const fs::path file = mods / MainMenuScreen::QuestFileName(static_cast<int>(i) + 1);
        odd[i].make(file.string());
        before.push_back(testing_support::standing(file.string()));
    }
    Game::save_settings->_mods.isStoryOn = true;
    Game::save_settings->_mods.isStarsOn = false;
    MainMenuScreen::resetStatics();
    StoryMod::reset();
    Game::eQuestInitialCount = 0;
    PlayerNotices::reset();
    auto host = showTitle();
    ASSERT_NO_FATAL_FAILURE(layOutTheTitlePage(*host));
    const auto& reports = MainMenu::_instance->modReports;
    ASSERT_EQ(reports.size(), odd.size() + 1);
    EXPECT_TRUE(reports[0].loaded) << reports[0].message;
    EXPECT_EQ(StoryMod::eQuestsSettings.size(), 1u);
    const std::string said = alertSays();
    EXPECT_NE(said.find(ScreenFrame::Text("NoticeModFailed")), std::string::npos) << said;
    for (size_t i = 0; i < odd.size(); ++i) {
        SCOPED_TRACE(odd[i].what);
        const std::string name = MainMenuScreen::QuestFileName(static_cast<int>(i) + 1);
        EXPECT_EQ(reports[i + 1].file, name);
        EXPECT_FALSE(reports[i + 1].loaded);
        EXPECT_NE(reports[i + 1].message.find(odd[i].reason), std::string::npos) << reports[i + 1].message;
        EXPECT_NE(said.find(name + ": cannot be read: "), std::string::npos) << said;
        EXPECT_EQ(testing_support::standing((mods / name).string()), before[i]);
    }
    host->removeFromParent(true);
    MainMenuScreen::resetStatics();
    StoryMod::reset();
}

// A settings write that fails when a switch of the mods page changes is told
// there and then, with the system's reason; the switch holds for this run, and
// neither leaving the page nor the title tells it again.
TEST_F(MenuScreensTest, AFailedSettingsWriteIsToldOnTheModsPage) {
    ASSERT_TRUE(Folders::writeText((dir_ / "a file").string(), "not a folder"));
    store_->folder = (dir_ / "a file").string();
    std::vector<std::string> toldElsewhere;
    store_->writeFailed = [&](const std::string& what, const std::string&, const std::string&) {
        toldElsewhere.push_back(what);
    };
    auto page = show<ModsScreen>();
    struct Case {
        const char* what;
        CheckBox* box;
        std::function<bool()> on;
    };
    const Case cases[] = {
        {"quests", page->storyCheck, [] { return Game::save_settings->_mods.isStoryOn; }},
        {"stars", page->starsCheck, [] { return Game::save_settings->_mods.isStarsOn; }},
        {"textures", page->texturesCheck, [] { return Game::save_settings->_mods.isTexturesOn; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.box, nullptr);
        c.box->setIsSelected(true);
        frame();
        const std::string said = alertSays();
        EXPECT_EQ(said.rfind(ScreenFrame::Text("SettingsSaveFailed"), 0), 0u) << said;
        EXPECT_NE(said.find("Not a directory"), std::string::npos) << said;
        EXPECT_NE(said.find(ScreenFrame::Text("SettingsKeptThisRun")), std::string::npos) << said;
        EXPECT_TRUE(c.on());
        PopUpManager::removeAllPopUps(true);
    }
    page->closeButton_triggeredHandler();
    EXPECT_TRUE(toldElsewhere.empty());
    EXPECT_FALSE(PlayerNotices::pending()) << "the title does not tell it again";
}
