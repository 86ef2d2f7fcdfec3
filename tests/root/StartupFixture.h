#pragma once
// What the start-up tests share: the game as Main builds it with small
// sheets, folders of a test's own, the steps to the title and a player's taps
// there, and what a test reads of the player's folder and the toasts.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "LaunchFixture.h"
#include "engine/app/Application.h"
#include "engine/app/SdlEvents.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/geom/Rectangle.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Label.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/Toast.h"
#include "root/Game.h"
#include "root/GameParts.h"
#include "root/Main.h"
#include "support/OddFiles.h"
#include "support/ScopedEnv.h"
#include "system/VectorToRaster/VectorSheet.h"
#include "ui/MainMenu.h"
#include "ui/elements/SideButton.h"
#include "ui/screens/MainMenuScreen.h"

namespace root_test {

namespace fs = std::filesystem;
using testing_support::ScopedEnv;

// Small sheets keep the drawing at the start short; two sheets are the real ones.
inline void drawSmallSheets(GameParts& parts) {
    parts.sheetLoader = [](const std::string& cls) {
        return VectorSheet::load(cls == "AtlasSystem" ? cls : std::string("AtlasAnomalies"));
    };
}

// A file's bytes, as they stand.
inline std::string fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A fresh folder of the test's own under the temporary folder (NAME and this
// process's id), the one the variable names while it lives; removed after.
struct StartupFolder {
    StartupFolder(const char* variable, const std::string& name)
        : path(fs::temp_directory_path() / (name + std::to_string(::getpid()))), env(variable, path.string()) {
        fs::remove_all(path);
    }
    ~StartupFolder() { fs::remove_all(path); }
    StartupFolder(const StartupFolder&) = delete;
    StartupFolder& operator=(const StartupFolder&) = delete;
    const fs::path path;
    const ScopedEnv env;
};

class StartupTest : public LaunchFixture {
protected:
    // The game stepped to the title and what the title's alert says a few
    // frames on, where it tells what the start skipped.
    void titleNoticeAfterStart(Main& main, std::string& said) {
        ASSERT_TRUE(stepToTheTitle(main));
        for (int i = 0; i < 5; ++i) app().step();
        auto* alert = dynamic_cast<engine::Alert*>(engine::PopUpManager::topModalPopUp());
        ASSERT_NE(alert, nullptr) << "the title tells what was skipped";
        said = alert->messageLabel()->text();
    }
};

// What stands in a folder and its sub-folders: for each path, its standing
// and, for a plain file, its bytes' checksum (a test's check that the game
// left every file of the player's as it was).
inline std::map<std::string, std::string> folderStanding(const fs::path& folder) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::string what = testing_support::standing(it->path().string());
        if (it->symlink_status(ec).type() == fs::file_type::regular) {
            const std::string bytes = fileBytes(it->path());
            what += " crc " + std::to_string(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()),
                                                   static_cast<uInt>(bytes.size())));
        }
        out[fs::relative(it->path(), folder).string()] = what;
    }
    return out;
}

// The files of `before` that stand otherwise in `after` (new files are the game's own).
inline std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [path, what] : before)
        if (auto it = after.find(path); it == after.end() || it->second != what) changed.push_back(path);
    return changed;
}

// A player's tap at the centre of what is drawn (pressed and let go, a frame
// between, as the mouse does it).
inline void tapCentreOf(engine::Application& app, engine::DisplayObject* target) {
    engine::Stage& stage = app.stage();
    const engine::Rectangle r = target->getBounds(&stage);
    int w = 1, h = 1;
    app.windowSize(w, h);
    const double x = (r.x + r.width / 2) * w / stage.stageWidth(), y = (r.y + r.height / 2) * h / stage.stageHeight();
    engine::SdlEvents::mouse(app, SDL_MOUSEBUTTONDOWN, x, y);
    app.step();
    engine::SdlEvents::mouse(app, SDL_MOUSEBUTTONUP, x, y);
}

// A tap on the title's PLAY, and whether the title went on to the saved games.
inline bool playLeadsOn(engine::Application& app) {
    MainMenu* host = MainMenu::_instance;
    if (!host || !host->navigator()) return false;
    auto* title = dynamic_cast<MainMenuScreen*>(host->navigator()->activeScreen());
    if (!title || !title->btn_play) return false;
    tapCentreOf(app, title->btn_play);
    for (int i = 0; i < 40 && host->navigator()->activeScreenID() != MainMenu::LOAD_SLOTS_SCREEN_ID; ++i) app.step();
    return host->navigator()->activeScreenID() == MainMenu::LOAD_SLOTS_SCREEN_ID;
}

// The texts of the toasts shown now.
inline void collectToasts(engine::DisplayObject* o, std::vector<std::string>& out) {
    if (auto* t = dynamic_cast<engine::Toast*>(o)) {
        if (t->messageLabel()) out.push_back(t->messageLabel()->text());
        return;
    }
    if (auto* c = dynamic_cast<engine::DisplayObjectContainer*>(o))
        for (int i = 0; i < c->numChildren(); ++i) collectToasts(c->getChildAt(i), out);
}

} // namespace root_test
