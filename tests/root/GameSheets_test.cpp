// The game's sheet maker: made with the game, with the drawing program the
// start-up hands it, and its drawing process ended (and waited for) with it.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "base/lang.h"
#include "base/screen.h"
#include "engine/events/Bus.h"
#include "root/Game.h"
#include "root/Main.h"
#include "support/GlFixture.h"
#include "system/VectorToRaster/SheetMaker.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"
#include "system/VectorToRaster/VectorSheet.h"

namespace {

namespace fs = std::filesystem;

class GameSheetsTest : public testing_support::GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        Game::reset();
        Main::reset();
        lang::reset();
        screen::reset();
        engine::Bus::reset();
        app().setFixedStep(1.0 / 60.0);
        if (const char* v = std::getenv("ORVANDEL_SHEETS_DIR")) sheetsBefore_ = v;
        sheets_ = fs::temp_directory_path() / ("orvandel_game_sheets_" + std::to_string(::getpid()));
        fs::remove_all(sheets_);
        setenv("ORVANDEL_SHEETS_DIR", sheets_.c_str(), 1);
    }
    void TearDown() override {
        if (sheetsBefore_) setenv("ORVANDEL_SHEETS_DIR", sheetsBefore_->c_str(), 1);
        else unsetenv("ORVANDEL_SHEETS_DIR");
        fs::remove_all(sheets_);
        engine::Bus::reset();
        Game::reset();
        Main::reset();
        lang::reset();
        screen::reset();
        stage().setStageSize(kWidth, kHeight);
        app().setFrameRate(60);
        GlFixture::TearDown();
    }
    fs::path sheets_;
    std::optional<std::string> sheetsBefore_;
};

// A first start (no sheet kept) that ends at the title, its late atlases not
// all made: the drawing process that drew its sheets is ended and waited for
// as the game goes, not left to the system.
TEST_F(GameSheetsTest, AFirstStartEndedAtTheTitleLeavesNoDrawingProcess) {
    stage().setStageSize(640, 400);
    long started = 0;
    {
        Main main(app(), [](GameParts& parts) {
            parts.drawingProgram = SvgDrawingProcess::ownProgram();
            // Small sheets keep the drawing short.
            parts.sheetLoader = [](const std::string& cls) {
                return VectorSheet::load(cls == "AtlasSystem" ? cls : std::string("AtlasAnomalies"));
            };
        });
        for (int i = 0; i < 2000 && !(main.game() && main.game()->titleReached()); ++i) app().step();
        ASSERT_TRUE(main.game() && main.game()->titleReached());
        const SheetMaker& maker = main.game()->sheetMaker();
        EXPECT_EQ(maker.cacheFolder(), sheets_.string());
        started = maker.drawing().processesStarted();
        EXPECT_GT(maker.drawing().drawnElsewhere(), 0) << "the sheets were drawn by the drawing process";
        EXPECT_GT(main.game()->lateAtlasesLeft(), 0u) << "ended before the late atlases were all made";
    }
    EXPECT_GE(started, 1);
    // Every child of this process is gone and reaped: none running, none left a zombie.
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

} // namespace
