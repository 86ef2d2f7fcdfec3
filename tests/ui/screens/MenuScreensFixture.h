#pragma once
// The fixture of the title-menu page tests: stores in a fresh temporary folder
// of the test's own, the English texts, the game's theme.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>


#include "base/lang.h"
#include "engine/events/Bus.h"
#include "engine/ui/PopUpManager.h"
#include "root/Game.h"
#include "support/UiFixture.h"
#include "system/Input/GamePad.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "ui/MainMenu.h"
#include "ui/screens/MenuScreens.h"
#include "ui/skin/MetalWorksMobileTheme.h"
#include "support/EnglishTexts.h"

namespace ui_test {

// Stores in a fresh temporary folder, the English texts, the game's theme.
class MenuScreensTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("orvandel_screens_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        store_ = std::make_shared<SaveStore>();
        store_->folder = dir_.string();
        Save::resetStatics();
        Game::save_settings = SettingsSave::LoadSettings(4, store_);
        lang::reset();
        testing_support::addEnglishTexts();
        MetalWorksMobileTheme::shared();
    }
    void TearDown() override {
        stage().removeChildren(0, -1, true);
        engine::PopUpManager::removeAllPopUps(true);
        engine::Bus::reset();
        UiFixture::TearDown();
        MetalWorksMobileTheme::releaseShared();
        Game::save_settings = nullptr;
        store_ = nullptr;
        Save::resetStatics();
        GamePad::reset();
        lang::reset();
        std::filesystem::remove_all(dir_);
    }
    // A page on the stage, built at once (a save page keeps the test's games).
    template <typename T> std::shared_ptr<T> show() {
        std::shared_ptr<T> page;
        if constexpr (std::is_constructible_v<T, std::shared_ptr<SaveStore>>) page = std::make_shared<T>(store_);
        else page = std::make_shared<T>();
        page->setSize(kStageW, kStageH);
        stage().addChild(page);
        frame();
        return page;
    }
    // The title menu of the test's store on the stage, its first page shown.
    std::shared_ptr<MainMenu> showTitle() {
        auto host = std::make_shared<MainMenu>(MenuScreens::titlePages(nullptr, {}, store_));
        stage().addChild(host);
        frame();
        advance(1);
        frame();
        return host;
    }
    // A game of the test's store.
    std::shared_ptr<Save> played(double seconds, double savedAt, uint32_t balance = 20000) const {
        auto g = std::make_shared<Save>();
        g->store = store_;
        g->_progress->timeSpentInGame = seconds;
        g->_extra->saveTime = savedAt;
        g->_cargo->balance = balance;
        return g;
    }
    std::filesystem::path dir_;
    std::shared_ptr<SaveStore> store_;
};

} // namespace ui_test
