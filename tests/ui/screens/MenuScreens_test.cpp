// The title, save-slot, loading, in-flight save, settings and game-pad pages:
// slot rows and their texts, the autosave ring of a new game, damaged slots,
// the cloud row, the backup restore, the loading progress, settings that
// survive a restart, and binding a pad control through a virtual joystick.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "MenuScreensFixture.h"
#include "support/OddFiles.h"
#include "support/UiFixture.h"
#include "ui/elements/Tools.h"
#include "engine/Clock.h"
#include "engine/display/Image.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/geom/Matrix.h"
#include "engine/geom/Rectangle.h"
#include "engine/rendering/Painter.h"
#include "engine/textures/Bitmap.h"
#include "base/GameAtlases.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/input/GameInput.h"
#include "engine/io/ByteArray.h"
#include "engine/io/Folders.h"
#include "engine/io/JsonFile.h"
#include "engine/app/PlayerNotices.h"
#include "engine/ui/Alert.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/ButtonGroup.h"
#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Header.h"
#include "engine/ui/Label.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toast.h"
#include "engine/ui/StackScreenNavigator.h"
#include "root/Game.h"
#include "base/lang.h"
#include "system/Events.h"
#include "system/Input/GamePad.h"
#include "system/GamePadButtonState.h"
#include "system/GamePadButtons.h"
#include "engine/services/GameServices.h"
#include "system/Save/CargoData.h"
#include "system/Save/CloudSave.h"
#include "system/Save/GameServiceFlags.h"
#include "system/Save/GameServicesState.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "render/Render.h"
#include "universe/Managers/StoryManager.h"
#include "universe/Universe.h"
#include "system/Save/SettingsSave.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "ui/MainMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/ShotTools.h"
#include "ui/screens/MenuScreens.h"
#include "ui/elements/ButtonPanleWithIcon.h"
#include "ui/elements/SaveSlotPanel.h"
#include "ui/elements/SideButton.h"
#include "ui/screens/GamePadScreen.h"
#include "ui/screens/LoadingScreen.h"
#include "ui/screens/MainMenuScreen.h"
#include "ui/screens/ModsScreen.h"
#include "ui/screens/SaveInGameScreen.h"
#include "ui/screens/SaveSlotsScreen.h"
#include "ui/screens/ScreenFrame.h"
#include "ui/screens/SettingsComboScreen.h"
#include "ui/skin/MetalWorksMobileTheme.h"

using namespace engine;
namespace fs = std::filesystem;

using ui_test::MenuScreensTest;

TEST_F(MenuScreensTest, SlotRowWritesTimeAndBalanceOfAnyGame) {
    const struct {
        double seconds;
        const char* text;
    } times[] = {{0, "0:00:00"}, {0.4, "0:00:00"}, {3725, "1:02:05"}, {360000, "100:00:00"},
                 {-5, "0:00:00"}, {std::numeric_limits<double>::quiet_NaN(), "0:00:00"}};
    for (const auto& t : times) EXPECT_EQ(SaveSlotPanel::FormatTime(t.seconds), t.text) << t.seconds;

    // A balance above the largest signed 32-bit number stays positive.
    auto rich = played(10, 0, 3000000000u);
    SaveSlotPanel row(2, rich);
    EXPECT_EQ(row.balanceStr, "3,000,000,000 CR");
    EXPECT_EQ(SaveSlotPanel::FormatCredits(20000, " CR"), "20,000 CR");
    EXPECT_EQ(SaveSlotPanel::FormatCredits(0, " CR"), "0 CR");

    // An empty slot shows the default game it holds, dimmed: never saved, no
    // time, the starting balance, no system.
    SaveSlotPanel empty(0, std::make_shared<Save>());
    EXPECT_EQ(empty.MiddleLine->text(), "--:--:--  __.__.__");
    EXPECT_EQ(empty.FirstLine->text().rfind(ScreenFrame::Text("TimeInGame") + ": 0:00:00", 0), 0u)
        << empty.FirstLine->text();
    EXPECT_EQ(empty.SecondLine->text(), ScreenFrame::Text("MarketSellBuyBalance") + ": 20,000 CR | " +
                                            ScreenFrame::Text("SystemText") + ": -");
    EXPECT_DOUBLE_EQ(empty.MiddleLine->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(empty.FirstLine->alpha(), 0.5 / 1.4);
    EXPECT_DOUBLE_EQ(empty.SecondLine->alpha(), 0.5 / 1.4);
    EXPECT_EQ(empty.timeStr, "0:00:00");
    EXPECT_EQ(empty.balanceStr, "20,000 CR");

    // A game that could not be read says so instead of looking empty.
    auto broken = std::make_shared<Save>();
    broken->damaged = true;
    SaveSlotPanel damaged(1, broken);
    EXPECT_EQ(damaged.MiddleLine->text(), ScreenFrame::Text("SaveSlotDamaged"));
    EXPECT_FALSE(damaged.MiddleLine->text().empty());
}

TEST_F(MenuScreensTest, WhiteTabsAreTintedUnderTheirWhiteTitles) {
    const auto keep = GameAtlases::VECTOR_INTERFACE;
    auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmap(Bitmap(32, 32, 0xFFFFFFFF)));
    atlas->addRegion("bg_tab_bg_white", Rectangle(0, 0, 32, 16));
    atlas->addRegion("bg_tab_bg", Rectangle(0, 16, 32, 16));
    GameAtlases::VECTOR_INTERFACE = atlas;
    const auto white = ScreenFrame::InterfaceTexture("bg_tab_bg_white");
    const auto dark = ScreenFrame::InterfaceTexture("bg_tab_bg");
    ASSERT_TRUE(white && dark && white != dark);
    EXPECT_EQ(ScreenFrame::TabSkin(white, 1)->color(), Tools::kWhiteTabTint);
    EXPECT_EQ(ScreenFrame::TabSkin(dark, 1)->color(), 0xFFFFFFu) << "other tabs keep their colours";
    auto header = SaveSlotsScreen::ListHeader("ManualSaveHeader", white);
    auto* skin = dynamic_cast<Image*>(header->backgroundSkin());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->color(), Tools::kWhiteTabTint);
    GameAtlases::VECTOR_INTERFACE = keep;
}

TEST_F(MenuScreensTest, SlotPageOrdersAutosavesAndLoadsEveryReadableRow) {
    ASSERT_TRUE(played(100, 1)->SaveGame(0, false));
    ASSERT_TRUE(played(5000, 2)->SaveGame(1, false));
    ASSERT_TRUE(played(300, 3)->SaveGame(2, false));
    auto page = show<SaveSlotsScreen>();
    ASSERT_EQ(page->panels.size(), 6u);
    EXPECT_DOUBLE_EQ(page->panels[3]->time, 5000);
    EXPECT_DOUBLE_EQ(page->panels[4]->time, 300);
    EXPECT_DOUBLE_EQ(page->panels[5]->time, 100);
    EXPECT_EQ(page->panels[3]->saveSlot->_slot, 1);
    EXPECT_EQ(page->SlotSelectedLabel->text(), "- - -");

    int moves = 0;
    page->addEventListener(MainMenu::LOADING_SCREEN_ID, this, [&](Event&) { ++moves; });
    // Load without a row: a notice, no move.
    page->LoadButton_triggeredHandler();
    EXPECT_NE(ScreenFrame::OpenAlert(), nullptr);
    EXPECT_EQ(moves, 0);
    PopUpManager::removeAllPopUps(true);

    // The top autosave row: number 4, its time and balance, and it loads.
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(3));
    EXPECT_EQ(page->SlotSelectedLabel->text(), "4");
    EXPECT_EQ(page->SlotTimeLabel->text(), "1:23:20");
    EXPECT_EQ(page->SlotBalanceLabel->text(), "20,000 CR");
    page->LoadButton_triggeredHandler();
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(SaveSlotsScreen::selectedSave->_slot, 1);

    // An empty manual row loads too: the default game it shows, stamped with its slot.
    for (int32_t row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        page->LoadButton->setAlpha(0.5);
        Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, row);
        EXPECT_DOUBLE_EQ(page->LoadButton->alpha(), 1);
        EXPECT_EQ(page->SlotTimeLabel->text(), "0:00:00");
        page->LoadButton_triggeredHandler();
        EXPECT_EQ(ScreenFrame::OpenAlert(), nullptr);
        EXPECT_EQ(moves, 2 + row);
        EXPECT_EQ(SaveSlotsScreen::selectedSave->_slot, 3 + row);
        EXPECT_DOUBLE_EQ(SaveSlotsScreen::selectedSave->_progress->timeSpentInGame, 0);
    }

    // A damaged game is never handed to the world.
    page->panels[0]->saveSlot->damaged = true;
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(0));
    page->LoadButton_triggeredHandler();
    EXPECT_EQ(moves, 4);
    EXPECT_NE(ScreenFrame::OpenAlert(), nullptr);
    PopUpManager::removeAllPopUps(true);

    // New game, answered yes: a fresh game stamped with slot 0 whatever row was
    // chosen, then the loading page.
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(4));
    page->NewGameButton_triggeredHandler();
    ASSERT_NE(ScreenFrame::OpenAlert(), nullptr);
    ASSERT_NE(ScreenFrame::OpenAlert()->messageLabel(), nullptr);
    EXPECT_EQ(ScreenFrame::OpenAlert()->messageLabel()->text(), ScreenFrame::Text("NewGameAlert"));
    ASSERT_TRUE(ScreenFrame::AnswerAlert(0));
    EXPECT_EQ(moves, 5);
    EXPECT_EQ(SaveSlotsScreen::selectedSave->_slot, 0);
    EXPECT_DOUBLE_EQ(SaveSlotsScreen::selectedSave->_progress->timeSpentInGame, 0);
    page->removeEventListener(MainMenu::LOADING_SCREEN_ID, this);
}

namespace {

// The messages of the toasts on show, oldest first.
void collectToasts(DisplayObject* o, std::vector<std::string>& out) {
    if (auto* t = dynamic_cast<Toast*>(o)) {
        if (t->messageLabel()) out.push_back(t->messageLabel()->text());
        return;
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i) collectToasts(c->getChildAt(i), out);
}

// A game service of its own in the folder, ready, that the cloud saves go to.
std::shared_ptr<engine::GameServices> connectCloudSaves(const fs::path& folder) {
    auto service = std::make_shared<engine::GameServices>(folder.string());
    service->initialize();
    service->pump();
    GameServiceFlags::GameServiceReady = true;
    GameServicesState::CloudSaves = std::make_shared<CloudSave>();
    GameServicesState::CloudSaves->service = service;
    return service;
}

} // namespace

// Both save pages head their summary with captions over smaller figures, one
// size smaller each in the two-column layout.
TEST_F(MenuScreensTest, SlotSummaryShowsItsFiguresUnderLargerCaptions) {
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape" : "portrait");
        Game::save_settings->_settings2.landscape = landscape;
        const double caption = landscape ? 11 : 12, figure = landscape ? 8 : 9;
        const auto expectSizes = [&](ScreenFrame& page, const std::vector<Label*>& values) {
            ASSERT_GE(page.labels.size(), 6u);
            // The summary is the page's first table: its captions, then its figures.
            for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(page.labels[i]->fontStyles().size, caption) << i;
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_EQ(values[i], page.labels[3 + i]);
                EXPECT_DOUBLE_EQ(values[i]->fontStyles().size, figure) << i;
                EXPECT_EQ(values[i]->text(), "- - -");
            }
        };
        auto title = show<SaveSlotsScreen>();
        expectSizes(*title, {title->SlotSelectedLabel, title->SlotTimeLabel, title->SlotBalanceLabel});
        title->removeFromParent(true);
        auto flight = show<SaveInGameScreen>();
        expectSizes(*flight, {flight->SlotSelectedLabel, flight->SlotTimeLabel, flight->SlotBalanceLabel});
        flight->removeFromParent(true);
    }
}

TEST_F(MenuScreensTest, InGameSavePageAsksBeforeEverySaveAndLoadsAnyRow) {
    ASSERT_TRUE(played(700, 1)->SaveGame(4, false));
    Save::current = played(900, 2, 777);
    auto page = show<SaveInGameScreen>();
    ASSERT_EQ(page->panels.size(), 6u);
    EXPECT_DOUBLE_EQ(page->SaveButton->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(page->LoadButton->alpha(), 1);
    // Nothing chosen: neither button does anything.
    page->SaveButton_triggeredHandler();
    page->LoadButton_triggeredHandler();
    EXPECT_EQ(ScreenFrame::OpenAlert(), nullptr);

    // An empty manual slot asks before the save as a full one does.
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(0));
    EXPECT_DOUBLE_EQ(page->SaveButton->alpha(), 1);
    page->SaveButton_triggeredHandler();
    ASSERT_NE(ScreenFrame::OpenAlert(), nullptr);
    EXPECT_EQ(ScreenFrame::OpenAlert()->messageLabel()->text(), ScreenFrame::Text("ManualSaveReplaceAlert"));
    EXPECT_FALSE(Save::LoadGame(3, store_)->_progress->timeSpentInGame > 0) << "nothing written before the answer";
    ASSERT_TRUE(ScreenFrame::AnswerAlert(0));
    EXPECT_DOUBLE_EQ(Save::LoadGame(3, store_)->_progress->timeSpentInGame, 900);
    EXPECT_DOUBLE_EQ(page->panels[0]->time, 900);
    // The summary shows the game just written, not the empty slot it replaced.
    EXPECT_EQ(page->SlotSelectedLabel->text(), "1");
    EXPECT_EQ(page->SlotTimeLabel->text(), "0:15:00");
    EXPECT_EQ(page->SlotBalanceLabel->text(), "777 CR");
    EXPECT_DOUBLE_EQ(SaveInGameScreen::selectedSave->_progress->timeSpentInGame, 900);

    // Load asks on any row, an empty autosave slot too.
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(5));
    EXPECT_DOUBLE_EQ(page->SaveButton->alpha(), 0.5);
    page->LoadButton_triggeredHandler();
    ASSERT_NE(ScreenFrame::OpenAlert(), nullptr);
    EXPECT_EQ(ScreenFrame::OpenAlert()->messageLabel()->text(), ScreenFrame::Text("LoadAlertQ"));
    PopUpManager::removeAllPopUps(true);
}

TEST_F(MenuScreensTest, ASaveIntoAReadOnlyFolderSaysSoAndKeepsTheEarlierGame) {
    ASSERT_TRUE(played(700, 1, 555)->SaveGame(3, false));
    Save::current = played(900, 2, 777);
    auto page = show<SaveInGameScreen>();
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(0));
    page->SaveButton_triggeredHandler();
    ASSERT_NE(ScreenFrame::OpenAlert(), nullptr) << "the slot holds a game";

    // The folder becomes read-only; for the superuser, who may write anywhere,
    // the answer is given as an ordinary user.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) ASSERT_EQ(::seteuid(65534), 0);
    const bool answered = ScreenFrame::AnswerAlert(0);
    if (asRoot) ASSERT_EQ(::seteuid(0), 0);
    fs::permissions(dir_, fs::perms::owner_all);
    ASSERT_TRUE(answered);

    std::vector<std::string> toasts;
    collectToasts(&stage(), toasts);
    ASSERT_FALSE(toasts.empty());
    const std::string failed = ScreenFrame::Text("ManualSaveFailed");
    EXPECT_EQ(toasts.back().rfind(failed, 0), 0u) << toasts.back();
    EXPECT_GT(toasts.back().size(), failed.size()) << "a reason follows";
    for (const auto& t : toasts) EXPECT_NE(t, ScreenFrame::Text("ManualSaveDone"));

    SaveSlotPanel* row = page->panels[0];
    EXPECT_EQ(row->MiddleLine->text().rfind(ScreenFrame::Text("SlotSaveFailed"), 0), 0u) << row->MiddleLine->text();
    // The note wraps within its row, clear of the autosave column beside it.
    frame();
    const Rectangle note = row->MiddleLine->getBounds(&stage());
    const Rectangle box = row->getBounds(&stage());
    EXPECT_LE(note.right(), box.right());
    EXPECT_LT(box.right(), page->panels[3]->getBounds(&stage()).x + 1);
    EXPECT_GT(note.height, row->FirstLine->getBounds(&stage()).height * 1.5) << "on two lines";
    EXPECT_DOUBLE_EQ(row->time, 700) << "the row shows the game the slot still holds";
    EXPECT_EQ(page->SlotTimeLabel->text(), "0:11:40") << "and so does the summary";
    EXPECT_EQ(page->SlotBalanceLabel->text(), "555 CR");
    auto kept = Save::LoadGame(3, store_);
    ASSERT_TRUE(kept && !kept->damaged);
    EXPECT_DOUBLE_EQ(kept->_progress->timeSpentInGame, 700);
    EXPECT_EQ(kept->_cargo->balance, 555u);
}

TEST_F(MenuScreensTest, CloudRowAppearsOnlyAfterASuccessfulSendAndRestoreNeedsAYes) {
    ASSERT_TRUE(played(700, 1)->SaveGame(3, false));
    auto page = show<SaveSlotsScreen>();
    ASSERT_EQ(page->panels.size(), 6u);

    page->pendingCloudSave = page->panels[0]->saveSlot;
    Bus::get().dispatchEventWith(Events::CLOUDSAVE_ERROR, true, std::string("CLOUD SAVE ERROR: 67 no network"));
    EXPECT_EQ(page->panels.size(), 6u) << "a failed send shows no cloud row";
    EXPECT_EQ(page->pendingCloudSave, nullptr);

    page->pendingCloudSave = page->panels[0]->saveSlot;
    Bus::get().dispatchEventWith(Events::CLOUDSAVE_ERROR, true, std::string("CLOUD SAVE SUCCESS"));
    ASSERT_EQ(page->panels.size(), 7u);
    EXPECT_DOUBLE_EQ(page->panels[6]->time, 700);

    // A fetched game with under a second of play is not shown; a real one replaces the row.
    Bus::get().dispatchEventWith(Events::SAVE_LOADED, false, played(0.5, 1));
    EXPECT_DOUBLE_EQ(page->panels[6]->time, 700);
    Bus::get().dispatchEventWith(Events::SAVE_LOADED, false, played(42, 1));
    EXPECT_EQ(page->panels.size(), 7u);
    EXPECT_DOUBLE_EQ(page->panels[6]->time, 42);

    // The restore question closed without a choice restores nothing.
    auto before = page->panels[0]->saveSlot;
    page->savesRestore_alert_closeHandler(nullptr);
    const std::string no = ScreenFrame::Text("NoAnswer");
    page->savesRestore_alert_closeHandler(&no);
    EXPECT_EQ(page->panels[0]->saveSlot, before);
    EXPECT_DOUBLE_EQ(Save::LoadGame(3, store_)->_progress->timeSpentInGame, 700);
}

// Send to cloud: with no row chosen nothing happens, without a word; a chosen
// local row always brings the question, an empty cloud too, and only a yes
// sends it. A game that could not be read is never sent.
TEST_F(MenuScreensTest, SendToCloudAlwaysAsksAndWithoutARowDoesNothing) {
    auto service = connectCloudSaves(dir_ / "service");
    auto pump = [&] {
        for (int i = 0; i < 6; ++i) service->pump();
    };
    ASSERT_TRUE(played(700, 1)->SaveGame(3, false));
    auto page = show<SaveSlotsScreen>();
    ASSERT_EQ(page->panels.size(), 6u);
    auto toasts = [&] {
        std::vector<std::string> shown;
        collectToasts(&stage(), shown);
        return shown.size();
    };
    auto asked = [&](const char* key) {
        Alert* a = ScreenFrame::OpenAlert();
        return a && a->messageLabel() && a->messageLabel()->text() == ScreenFrame::Text(key);
    };

    // Nothing chosen: no question, no message, nothing sent.
    page->SaveToCloudButton_triggeredHandler();
    pump();
    EXPECT_EQ(ScreenFrame::OpenAlert(), nullptr);
    EXPECT_EQ(toasts(), 0u);
    EXPECT_EQ(page->panels.size(), 6u);

    // The played game, into an empty cloud: asked all the same; No sends nothing.
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(0));
    page->SaveToCloudButton_triggeredHandler();
    ASSERT_TRUE(asked("CloudSaveReplaceAlert")) << "the question comes at once";
    ASSERT_TRUE(ScreenFrame::AnswerAlert(1));
    pump();
    EXPECT_EQ(page->panels.size(), 6u);
    // Yes sends it, and the cloud row shows it once the service has it.
    page->SaveToCloudButton_triggeredHandler();
    ASSERT_TRUE(asked("CloudSaveReplaceAlert"));
    ASSERT_TRUE(ScreenFrame::AnswerAlert(0));
    pump();
    ASSERT_EQ(page->panels.size(), 7u);
    EXPECT_DOUBLE_EQ(page->panels[6]->time, 700);

    // The cloud row itself is not sent.
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(6));
    page->SaveToCloudButton_triggeredHandler();
    EXPECT_EQ(ScreenFrame::OpenAlert(), nullptr);

    // A game that could not be read: told so, never asked about or sent.
    page->panels[1]->saveSlot->damaged = true;
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(1));
    page->SaveToCloudButton_triggeredHandler();
    EXPECT_TRUE(asked("SaveSlotDamagedAlert"));
    PopUpManager::removeAllPopUps(true);

    GameServicesState::CloudSaves = nullptr;
    GameServiceFlags::GameServiceReady = false;
}

// "Load from cloud" with a snapshot that is there but cannot be read (each
// of the odd files in its place) tells the player why, as an open that the
// service refused; no cloud row appears and the snapshot is left as it was.
// A snapshot that can be read still comes as the cloud row.
TEST_F(MenuScreensTest, LoadFromCloudTellsWhyASnapshotCannotBeRead) {
    const fs::path cloud = dir_ / "service" / "cloud";
    const fs::path snapshot = cloud / (std::string(CloudSave::SnapshotName) + ".sav");
    for (const testing_support::OddFile& odd : testing_support::oddFiles()) {
        SCOPED_TRACE(odd.what);
        fs::remove_all(dir_ / "service");
        auto service = connectCloudSaves(dir_ / "service");
        odd.make(snapshot.string());
        const std::string before = testing_support::standing(snapshot.string());
        auto page = show<SaveSlotsScreen>();
        ASSERT_EQ(page->panels.size(), 6u);
        page->LoadCloudBTN_triggeredHandler();
        for (int i = 0; i < 6; ++i) service->pump();
        std::vector<std::string> toasts;
        collectToasts(&stage(), toasts);
        ASSERT_EQ(toasts.size(), 1u);
        // The cloud's code, then what happened in words, then the service's reason.
        EXPECT_EQ(toasts[0].rfind("CLOUD SAVE ERROR: 47: " + lang::textOr("CloudOpenError", "?") + ": ", 0), 0u)
            << toasts[0];
        EXPECT_NE(toasts[0].find(snapshot.string()), std::string::npos) << toasts[0];
        EXPECT_NE(toasts[0].find(odd.reason), std::string::npos) << toasts[0];
        EXPECT_EQ(page->panels.size(), 6u) << "no cloud row";
        EXPECT_FALSE(GameServicesState::CloudSaves->inProcessLoad) << "a later load is taken again";
        EXPECT_EQ(testing_support::standing(snapshot.string()), before);
        stage().removeChildren();
        Toast::hideAll();
        GameServicesState::CloudSaves = nullptr;
    }
    // A readable one comes as the cloud row.
    fs::remove_all(dir_ / "service");
    auto service = connectCloudSaves(dir_ / "service");
    auto bytes = Save::CreateByteSave(*played(321, 1));
    ASSERT_NE(bytes, nullptr);
    ASSERT_TRUE(Folders::writeBytes(snapshot.string(), bytes->data()));
    auto page = show<SaveSlotsScreen>();
    page->LoadCloudBTN_triggeredHandler();
    for (int i = 0; i < 6; ++i) service->pump();
    ASSERT_EQ(page->panels.size(), 7u);
    EXPECT_DOUBLE_EQ(page->panels[6]->time, 321);
    GameServicesState::CloudSaves = nullptr;
    GameServiceFlags::GameServiceReady = false;
}

TEST_F(MenuScreensTest, LoadingPageShowsWholePercentsAndHidesTheTitleOnlyAtTheEnd) {
    auto host = std::make_shared<MainMenu>();
    ASSERT_EQ(MainMenu::_instance, host.get());
    auto page = show<LoadingScreen>();
    const std::string head = ScreenFrame::Text("MenuLoadingHeader");
    const struct {
        double fraction;
        const char* percent;
        bool visible;
    } steps[] = {{0.1, "10%", true}, {0.65, "65%", true}, {0.95, "95%", true}, {0.999, "99%", true}, {1, "100%", false}};
    for (const auto& s : steps) {
        page->onProgress(s.fraction);
        EXPECT_EQ(page->loadingLabel->text(), head + " " + s.percent);
        EXPECT_EQ(host->visible(), s.visible) << s.fraction;
    }
}

TEST_F(MenuScreensTest, LoadingPageBuildsTheWorldOnceThroughItsMenu) {
    auto host = std::make_shared<MainMenu>();
    int builds = 0;
    host->loadUniverse = [&](const std::function<void(double)>& progress) {
        ++builds;
        progress(0.5);
    };
    auto page = show<LoadingScreen>();
    page->onStart();
    page->onStart();
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(page->loadingLabel->text(), ScreenFrame::Text("MenuLoadingHeader") + " 50%");
}

// The title menu as the game makes it, from the saves page to the loading
// page: the world is built once the fade ends, whether the fade runs over many
// short frames or ends inside one frame longer than itself (a slow machine),
// before the loading page was first laid out.
TEST_F(MenuScreensTest, TheLoadingPageBuildsTheWorldAfterAFadeOfAnyFrameLength) {
    for (const double step : {1.0 / 60, 0.75}) {
        SCOPED_TRACE(step);
        auto menu = std::dynamic_pointer_cast<MainMenu>(MenuScreens::makeTitleMenu(nullptr, {}, store_));
        ASSERT_NE(menu, nullptr);
        int builds = 0;
        menu->loadUniverse = [&](const std::function<void(double)>&) { ++builds; };
        menu->setSize(kStageW, kStageH);
        stage().addChild(menu);
        frame();
        StackScreenNavigator* nav = menu->navigator();
        ASSERT_NE(nav, nullptr);
        // The application's own frames of the step's length: the time step
        // first, then the layout. The fixture's step comes back however the
        // case ends.
        struct Step {
            explicit Step(double s) { app().setFixedStep(s); }
            ~Step() { app().setFixedStep(1.0 / 60); }
        } const frames(step);
        auto go = [&](const std::string& id) {
            nav->activeScreen()->dispatchEventWith(id, false);
            for (double t = 0; t < 1.5; t += step) app().step(false);
        };
        go(MainMenu::LOAD_SLOTS_SCREEN_ID);
        ASSERT_EQ(nav->activeScreenID(), MainMenu::LOAD_SLOTS_SCREEN_ID);
        go(MainMenu::LOADING_SCREEN_ID);
        ASSERT_EQ(nav->activeScreenID(), MainMenu::LOADING_SCREEN_ID);
        EXPECT_EQ(builds, 1);
        stage().removeChildren(0, -1, true);
        Bus::reset();
    }
}

TEST_F(MenuScreensTest, SettingsChangedOnThePageSurviveARestart) {
    auto page = show<SettingsComboScreen>();
    ASSERT_TRUE(page->inited);
    // The language list names Spanish as a language.
    const auto langs = SettingsComboScreen::LanguageEntries();
    ASSERT_GE(langs.size(), 5u);
    EXPECT_EQ(langs[4].code, "es");
    EXPECT_EQ(langs[4].header.rfind("Spanish", 0), 0u);

    page->comboBoxParticles->setSelectedIndex(3);   // low
    page->comboBoxFPS->setSelectedIndex(0);         // 30 fps
    page->comboBoxControl->setSelectedIndex(1);     // inverted
    page->comboBoxBackground->setSelectedIndex(0);  // realistic
    page->comboBindFN2List->setSelectedIndex(5);
    page->comboBoxLang->setSelectedIndex(4);
    page->slider_music->setValue(35);
    page->cameraZoomSlider->setValue(0.25);
    PopUpManager::removeAllPopUps(true);
    page->closeButton_triggeredHandler();  // leaving stores everything

    auto again = SettingsSave::LoadSettings(4, store_);
    ASSERT_TRUE(again);
    EXPECT_DOUBLE_EQ(again->_settings.graphics_particles, 0);
    EXPECT_DOUBLE_EQ(again->_settings2.fps, 30);
    EXPECT_TRUE(again->_settings.gameplay_control_invert);
    EXPECT_FALSE(again->_settings2.colorBG);
    EXPECT_EQ(again->_settings2.binded2Button, 5u);
    EXPECT_EQ(again->_settings.lang, "es");
    EXPECT_NEAR(again->_settings.sound_music, 0.35, 1e-9);
    EXPECT_NEAR(again->_settings.gameplay_zoom, 0.25, 1e-9);

    // A page built from the stored settings shows them.
    Game::save_settings = again;
    stage().removeChildren(0, -1, true);
    auto shown = show<SettingsComboScreen>();
    EXPECT_EQ(shown->comboBoxParticles->selectedIndex(), 3);
    EXPECT_EQ(shown->comboBoxFPS->selectedIndex(), 0);
    EXPECT_EQ(shown->comboBoxControl->selectedIndex(), 1);
    EXPECT_EQ(shown->comboBoxLang->selectedIndex(), 4);
    EXPECT_NEAR(shown->slider_music->value(), 35, 1e-9);
}

// Skipping the tutorial and resetting the story move the saved step and the
// running main story's step alike.
TEST_F(MenuScreensTest, SkippingAndResettingTheStoryMoveTheRunningStory) {
    Universe::resetStatics();
    auto hooks = std::make_shared<WorldHooks>();
    hooks->makeRender = [] { return std::shared_ptr<Render>(); };
    auto world = std::make_shared<Universe>(hooks);
    Save::current = std::make_shared<Save>();   // reset with the fixture's statics
    auto story = std::make_shared<StoryManager>(-1);
    world->storyManager = story;
    ASSERT_TRUE(Save::current->_progress);
    Save::current->_progress->storyQuestID = 12;
    story->storyQuestID = 12;
    story->timeSpentTillDialog = 5;
    auto page = show<SettingsComboScreen>();
    const std::string yes = ScreenFrame::Text("YesAnswer");
    page->skipTutorial_alert_closeHandler(&yes);
    EXPECT_EQ(Save::current->_progress->storyQuestID, 35);
    EXPECT_EQ(story->storyQuestID, 35);
    EXPECT_DOUBLE_EQ(story->timeSpentTillDialog, 1000000000);
    page->resetStory_alert_closeHandler(&yes);
    EXPECT_EQ(Save::current->_progress->storyQuestID, -1);
    EXPECT_EQ(story->storyQuestID, -1);
    EXPECT_DOUBLE_EQ(story->timeSpentTillDialog, 0);
    PopUpManager::removeAllPopUps(true);
    world.reset();
    Universe::resetStatics();
}

namespace {
constexpr Uint32 kScreensJoystick = SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER;
}

TEST_F(MenuScreensTest, GamePadPageBindsAControlOfAVirtualPad) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (!GameInput::isSupported() || SDL_InitSubSystem(kScreensJoystick) != 0) GTEST_SKIP() << "no joystick subsystem";
    ManualClock clock;
    clock.install();
    GamePad::reset();
    GamePadScreen::SyncPad();
    auto pad = std::make_unique<GamePad>();

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 2;
    desc.name = "Screens Pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* js = SDL_JoystickOpen(index);
    auto step = [&] {
        clock.advance(20);
        pad->Update();
    };
    step();

    auto page = show<GamePadScreen>();
    EXPECT_EQ(page->connectedInfo->text(), "Screens Pad");
    ButtonPanleWithIcon* fire = nullptr;
    for (auto* p : page->ButtonPanels)
        if (p->_btnName == "Panel_BTN_B") fire = p;
    ASSERT_NE(fire, nullptr);

    std::vector<std::string> events;
    Bus::get().addEventListener(GamePad::GAMEPAD_EVENT, this, [&](Event& e) {
        if (auto* s = e.dataAs<GamePadButtonState*>(); s && (*s)->btn && (*s)->value != 0)
            events.push_back((*s)->btn->_typeName);
    });

    // Tap the fire row: it waits for a control.
    Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string("Panel_BTN_B"));
    EXPECT_TRUE(GamePad::SendRawButtons);
    EXPECT_EQ(fire->Line2->text(), ScreenFrame::Text("GamePad_PressKey"));

    // A stick nudged inside the dead zone binds nothing; a button press binds.
    SDL_JoystickSetVirtualAxis(js, 0, 1000);
    step();
    EXPECT_TRUE(GamePad::SendRawButtons);
    SDL_JoystickSetVirtualButton(js, 1, SDL_PRESSED);
    step();
    EXPECT_FALSE(GamePad::SendRawButtons);
    const std::string bound = Game::save_settings->_settings3.GetBindValueByButtonName("BTN_B");
    EXPECT_FALSE(bound.empty());
    EXPECT_EQ(fire->Line2->text(), bound);
    SDL_JoystickSetVirtualButton(js, 1, SDL_RELEASED);
    step();

    // The binding works at once: the button now fires.
    events.clear();
    SDL_JoystickSetVirtualButton(js, 1, SDL_PRESSED);
    step();
    EXPECT_EQ(events, std::vector<std::string>{"BTN_B"});

    // Back stores it.
    page->backButton_triggeredHandler();
    auto again = SettingsSave::LoadSettings(4, store_);
    EXPECT_EQ(again->_settings3.GetBindValueByButtonName("BTN_B"), bound);

    Bus::get().removeListenersOf(this);
    stage().removeChildren(0, -1, true);
    pad.reset();
    SDL_JoystickID id = SDL_JoystickInstanceID(js);
    SDL_JoystickClose(js);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    SDL_QuitSubSystem(kScreensJoystick);
    Clock::reset();
}

namespace {

// Draws the stage off-screen at twice its size into <folder of this test program>/screens/<name>.
void menuScreensShoot(engine::Stage& stage, double W, double H, const std::string& name) {
    std::error_code ec;
    fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path() / "screens";
    if (ec) dir = fs::current_path() / "screens";
    fs::create_directories(dir, ec);
    EXPECT_TRUE(ui_shots::SaveStageShot(stage, W, H, (dir / name).string()));
}

} // namespace

namespace {
class HeaderPage : public ScreenFrame {
public:
    HeaderPage(HeaderForm form, const std::string& key) : ScreenFrame("MenuCreditsBTN") { setHeaderForm(form, key); }
};
} // namespace

// The header's button takes the form the page asks for, whatever its label:
// the back form is the back arrow at the left, the others a plain button at
// the right.
TEST_F(MenuScreensTest, HeaderButtonFollowsThePagesForm) {
    using F = ScreenFrame::HeaderForm;
    const struct {
        F form;
        const char* key;
        bool left;
    } cases[] = {
        {F::Back, "MenuReturn", true},   {F::Back, "MenuClose", true},     {F::Return, "MenuReturn", false},
        {F::Return, "MenuClose", false}, {F::Close, "MenuClose", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " form " + std::to_string(static_cast<int>(c.form)));
        auto page = std::make_shared<HeaderPage>(c.form, c.key);
        page->setSize(kStageW, kStageH);
        stage().addChild(page);
        frame();
        ASSERT_NE(page->header(), nullptr);
        const auto& items = c.left ? page->header()->leftItems() : page->header()->rightItems();
        const auto& others = c.left ? page->header()->rightItems() : page->header()->leftItems();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(others.empty());
        auto* button = dynamic_cast<Button*>(items.front().get());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->hasStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON), c.left);
        EXPECT_EQ(button->label(), ScreenFrame::Text(c.key));
        page->removeFromParent(true);
    }
}

// The title menu's pages with a header button have the return form: a plain
// "MenuReturn" button, the header's only right item.
TEST_F(MenuScreensTest, TitleMenuPagesReturnWithAPlainButtonAtTheRight) {
    auto host = showTitle();
    for (const std::string& id : {MainMenu::CREDITS_SCREEN_ID, MainMenu::MODS_SCREEN_ID, MainMenu::SETTINGS_SCREEN_ID,
                                  MainMenu::LOAD_SLOTS_SCREEN_ID}) {
        SCOPED_TRACE(id);
        auto* title = dynamic_cast<ScreenFrame*>(host->navigator()->activeScreen());
        ASSERT_NE(title, nullptr);
        title->go(id);
        frame();
        advance(1);
        frame();
        auto* page = dynamic_cast<ScreenFrame*>(host->navigator()->activeScreen());
        ASSERT_EQ(host->navigator()->activeScreenID(), id);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->header(), nullptr);
        EXPECT_TRUE(page->header()->leftItems().empty());
        ASSERT_EQ(page->header()->rightItems().size(), 1u);
        auto* button = dynamic_cast<Button*>(page->header()->rightItems().front().get());
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->hasStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON));
        EXPECT_EQ(button->label(), ScreenFrame::Text("MenuReturn"));
        page->go(MainMenu::MAIN_SCREEN_ID);
        frame();
        advance(1);
        frame();
    }
    // The in-flight save page has the same form.
    auto save = show<SaveInGameScreen>();
    ASSERT_NE(save->header(), nullptr);
    EXPECT_TRUE(save->header()->leftItems().empty());
    ASSERT_EQ(save->header()->rightItems().size(), 1u);
    auto* button = dynamic_cast<Button*>(save->header()->rightItems().front().get());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->hasStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON));
    host->removeFromParent(true);
}

// The title menu as the game shows it, page by page, drawn into the build folder.
TEST_F(MenuScreensTest, TheTitlesEmptyHeaderTakesNoTouch) {
    auto host = showTitle();
    auto* page = dynamic_cast<MainMenuScreen*>(host->navigator()->activeScreen());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->header(), nullptr);
    EXPECT_DOUBLE_EQ(page->header()->height(), 0);
    auto within = [](DisplayObject* hit, DisplayObject* owner) {
        for (DisplayObject* o = hit; o; o = o->parent())
            if (o == owner) return true;
        return false;
    };
    for (double y = 1; y < kStageH; y += 16)
        EXPECT_FALSE(within(stage().hitTest(Point(kStageW / 2.0, y)), page->header())) << "y " << y;
    host->removeFromParent(true);
}

// Without the language's texts (lang_en.json broken) the title's buttons show
// their text keys, as the notice about the broken file says, not blanks; and
// the notice's answer can be read too.
TEST_F(MenuScreensTest, TitleButtonsShowTheirKeysWithoutTexts) {
    lang::reset();
    engine::PlayerNotices::reset();
    engine::PlayerNotices::add("NoticeDataDamaged", "lang_en.json");
    auto host = showTitle();
    auto* page = dynamic_cast<MainMenuScreen*>(host->navigator()->activeScreen());
    ASSERT_NE(page, nullptr);
    page->validate();
    struct Case {
        SideButton* button;
        const char* key;
    } cases[] = {{page->btn_play, "MenuPlayBTN"},
                 {page->btn_settings, "MenuSettingsBTN"},
                 {page->btn_credits, "MenuCreditsBTN"},
                 {page->btn_mods, "ModsHeader"}};
    for (const auto& c : cases) {
        ASSERT_NE(c.button, nullptr) << c.key;
        ASSERT_NE(c.button->label, nullptr) << c.key;
        // The title's buttons write their captions in capitals.
        std::string upper = c.key;
        for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_EQ(c.button->label->text(), upper);
    }
    auto* alert = dynamic_cast<Alert*>(PopUpManager::topModalPopUp());
    ASSERT_NE(alert, nullptr) << "the notice is shown";
    const auto& answers = alert->buttonGroup()->dataProvider();
    ASSERT_NE(answers, nullptr);
    ASSERT_EQ(answers->length(), 1);
    const auto* answer = std::any_cast<std::string>(answers->getItemAt(0));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(*answer, "ModsLoadedOk");
    host->removeFromParent(true);
    engine::PlayerNotices::reset();
}

TEST_F(MenuScreensTest, TitleMenuPagesAreDrawn) {
    ASSERT_TRUE(played(3725, 1.7e12, 48200)->SaveGame(3, false));
    ASSERT_TRUE(played(120, 1.6e12)->SaveGame(1, false));
    auto host = showTitle();
    auto showPage = [&](const std::string& id, const std::string& file) {
        auto* page = dynamic_cast<ScreenFrame*>(host->navigator()->activeScreen());
        ASSERT_NE(page, nullptr);
        page->go(id);
        frame();
        advance(1);
        frame();
        EXPECT_EQ(host->navigator()->activeScreenID(), id);
        menuScreensShoot(stage(), kStageW, kStageH, file);
    };
    menuScreensShoot(stage(), kStageW, kStageH, "title.png");
    showPage(MainMenu::CREDITS_SCREEN_ID, "credits.png");
    showPage(MainMenu::MAIN_SCREEN_ID, "title_again.png");
    showPage(MainMenu::SETTINGS_SCREEN_ID, "settings.png");
    showPage(MainMenu::MAIN_SCREEN_ID, "title_third.png");
    showPage(MainMenu::LOAD_SLOTS_SCREEN_ID, "save_slots.png");
    Bus::get().dispatchEventWith(Events::SAVE_SLOT_SELECTED, true, int32_t(0));
    frame();
    menuScreensShoot(stage(), kStageW, kStageH, "save_slots_selected.png");
    host->removeFromParent(true);
}

