#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/screen.h"
#include "base/lang.h"
#include "engine/app/SdlEvents.h"
#include "engine/console/Console.h"
#include "engine/console/ConsolePanel.h"
#include "engine/events/Bus.h"
#include "engine/text/TextField.h"
#include "root/Game.h"
#include "root/Main.h"
#include "LaunchFixture.h"
#include "support/GlFixture.h"
#include "system/PlayerControls.h"

namespace {

// The desktop game as the application starts it, with keys and typed text
// coming through the platform's event queue as a player's do.
class DebugConsoleTest : public root_test::LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        engine::Console::reset();
        stage().setStageSize(1280, 800);
    }
    void TearDown() override {
        engine::Console::reset();
        LaunchFixture::TearDown();
    }

    void key(bool down, SDL_Keycode sym) { engine::SdlEvents::key(app(), down, sym); }
    void press(SDL_Keycode sym) {
        key(true, sym);
        key(false, sym);
    }
    void type(const std::string& text) { engine::SdlEvents::text(app(), text); }
    // The panel's rows that read the text, as drawn.
    static int rowsReading(const engine::ConsolePanel& panel, const std::string& text) {
        int n = 0;
        for (int i = 0; i < panel.rowCount(); ++i)
            if (panel.row(i)->text() == text) ++n;
        return n;
    }
};

TEST_F(DebugConsoleTest, TheConsoleKeyOpensAPanelWhereGcIsTyped) {
    Main main(app());
    main.CheckCanLaunch();
    ASSERT_NE(main.game(), nullptr);
    PlayerControls& controls = *main.game()->controls;
    ASSERT_NE(Main::console, nullptr);
    engine::ConsolePanel* panel = Main::console->panel();
    ASSERT_NE(panel, nullptr) << "the console stands on the stage";
    EXPECT_EQ(panel->stage(), &stage());
    EXPECT_FALSE(panel->visible());
    EXPECT_EQ(stage().getChildAt(-1), panel) << "over the game and its pop-ups";

    // Closed: the game's keys are the game's.
    key(true, SDLK_SPACE);
    EXPECT_TRUE(controls.fire);
    key(false, SDLK_SPACE);
    EXPECT_FALSE(controls.fire);

    // A left engine held as the console opens is let go in the game.
    key(true, SDLK_LEFT);
    EXPECT_TRUE(controls.turnLeft);
    press(SDLK_BACKQUOTE);
    type("`");  // the key's own character does not reach the command line
    EXPECT_TRUE(panel->visible());
    EXPECT_TRUE(Main::console->visible());
    key(false, SDLK_LEFT);
    EXPECT_FALSE(controls.turnLeft);

    // Open: presses type, the game hears none of them.
    for (SDL_Keycode k : {SDLK_SPACE, SDLK_LEFT, SDLK_RIGHT, SDLK_BACKSPACE}) key(true, k);
    EXPECT_FALSE(controls.fire);
    EXPECT_FALSE(controls.turnLeft);
    EXPECT_FALSE(controls.turnRight);
    EXPECT_FALSE(controls.boost);
    for (SDL_Keycode k : {SDLK_SPACE, SDLK_LEFT, SDLK_RIGHT}) key(false, k);
    type("gx");
    press(SDLK_BACKSPACE);
    type("c");
    EXPECT_EQ(Main::console->commandLine(), "gc");
    EXPECT_EQ(panel->commandRow()->text(), "> gc_");
    press(SDLK_RETURN);
    EXPECT_EQ(Main::console->commandLine(), "");
    EXPECT_EQ(rowsReading(*panel, "GC is running now!"), 1);
    EXPECT_EQ(rowsReading(*panel, "> gc"), 1);
    // Up recalls it; twice typed, twice written, nothing else changes.
    press(SDLK_UP);
    EXPECT_EQ(Main::console->commandLine(), "gc");
    press(SDLK_RETURN);
    EXPECT_EQ(rowsReading(*panel, "GC is running now!"), 2);
    int dataRows = 0;
    for (int i = 0; i < panel->rowCount(); ++i)
        if (panel->row(i)->text() == "GC is running now!" &&
            panel->row(i)->color() == engine::ConsolePanel::levelColor(engine::Console::DATA))
            ++dataRows;
    EXPECT_EQ(dataRows, 2) << "drawn in the data level's colour";

    // Closed again: the game has its keys back.
    press(SDLK_BACKQUOTE);
    EXPECT_FALSE(panel->visible());
    key(true, SDLK_SPACE);
    EXPECT_TRUE(controls.fire);
    key(false, SDLK_SPACE);
    // Escape closes it too.
    press(SDLK_BACKQUOTE);
    EXPECT_TRUE(panel->visible());
    press(SDLK_ESCAPE);
    EXPECT_FALSE(panel->visible());
}

TEST_F(DebugConsoleTest, ThePanelFitsTheWindow) {
    struct Case {
        int w, h;
    };
    for (const Case& c : {Case{1280, 800}, Case{800, 480}}) {
        stage().setStageSize(c.w, c.h);
        Main main(app());
        main.CheckCanLaunch();
        ASSERT_NE(Main::console, nullptr);
        engine::ConsolePanel* panel = Main::console->panel();
        ASSERT_NE(panel, nullptr);
        EXPECT_GE(panel->fontSize(), 11) << c.w << "x" << c.h;
        EXPECT_GE(panel->rowCount(), 4) << c.w << "x" << c.h;
        EXPECT_LT(panel->panelHeight(), c.h * 0.5) << "the game stays in sight below";
        EXPECT_NEAR(panel->width(), c.w, 1) << c.w << "x" << c.h;
        Game::reset();
        Main::reset();
    }
}

TEST_F(DebugConsoleTest, OnlyDesktopBuildsHaveTheConsole) {
    Main::isPC = false;
    Main main(app());
    main.CheckCanLaunch();
    EXPECT_EQ(Main::console, nullptr);
    EXPECT_EQ(engine::Console::getInstance().panel(), nullptr);
    // The key is no one's: nothing opens.
    press(SDLK_BACKQUOTE);
    EXPECT_FALSE(engine::Console::getInstance().visible());
}

} // namespace
