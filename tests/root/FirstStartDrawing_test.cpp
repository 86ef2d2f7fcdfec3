// A first start (no sheet kept) whose drawing process stops: stopped before
// it draws anything, or stopped in the middle of a drawing. The game waits
// for it no longer than its one bound, draws the sheets itself and comes to
// the title; the stopped process is ended and reaped.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "LaunchFixture.h"
#include "engine/Log.h"
#include "engine/textures/TextureAtlas.h"
#include "root/Game.h"
#include "root/GameParts.h"
#include "root/Main.h"
#include "support/ScopedEnv.h"
#include "system/VectorToRaster/SheetMaker.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"

namespace {

namespace fs = std::filesystem;

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The drawing process this one started (its child started with the drawing
// argument), or 0.
pid_t drawingChild() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/proc", ec)) {
        const std::string pid = entry.path().filename().string();
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = fileText(entry.path() / "stat");
        const size_t close = stat.rfind(')');
        if (close == std::string::npos || close + 4 >= stat.size()) continue;
        // "PID (NAME) STATE PPID ..."
        if (std::strtol(stat.c_str() + close + 4, nullptr, 10) != ::getpid()) continue;
        const std::string line = fileText(entry.path() / "cmdline");
        if (line.find(std::string(SvgDrawingProcess::kArgument) + '\0') != std::string::npos)
            return static_cast<pid_t>(std::stol(pid));
    }
    return 0;
}

// Threads of a process now (a drawing process draws on several, and has one
// between drawings).
size_t threadsOf(pid_t pid) {
    std::error_code ec;
    size_t n = 0;
    for (auto it = fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec);
         !ec && it != fs::directory_iterator(); it.increment(ec))
        ++n;
    return n;
}

class FirstStartDrawingTest : public root_test::LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        dir_ = fs::temp_directory_path() / ("orvandel_first_drawing_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Log::setSink([this](engine::LogLevel level, std::string_view msg) {
            if (level >= engine::LogLevel::Warning) log_.emplace_back(msg);
        });
    }
    void TearDown() override {
        engine::Log::reset();
        fs::remove_all(dir_);
        LaunchFixture::TearDown();
    }
    bool logged(const std::string& part) const {
        for (const auto& l : log_)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir_;
    std::vector<std::string> log_;
};

TEST_F(FirstStartDrawingTest, AStoppedDrawingProcessHoldsTheStartForItsBoundAtMost) {
    stage().setStageSize(640, 400);
    // Stops itself before it is the drawing process.
    const std::string stopsAtOnce = (dir_ / "stops-at-once.sh").string();
    {
        std::ofstream(stopsAtOnce) << "#!/bin/sh\nkill -STOP $$\nexec '" << SvgDrawingProcess::ownProgram()
                                   << "' \"$@\"\n";
    }
    fs::permissions(stopsAtOnce, fs::perms::owner_all);
    struct Case {
        const char* what;
        std::string program;
        bool stopHere;   // stopped from here once it draws on several threads
    };
    const Case cases[] = {
        {"stopped at once", stopsAtOnce, false},
        {"stopped mid-draw", SvgDrawingProcess::ownProgram(), true},
    };
    // A few seconds at the most.
    const auto bound = SvgDrawingProcess::Bounds{}.answers;
    EXPECT_LE(bound, std::chrono::seconds(10));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log_.clear();
        // No sheet kept: every sheet is drawn.
        const fs::path sheets = dir_ / "sheets";
        fs::remove_all(sheets);
        const testing_support::ScopedEnv kept("ORVANDEL_SHEETS_DIR", sheets.string());
        std::atomic<bool> done{false}, stopped{false};
        std::thread stopper;
        if (c.stopHere)
            stopper = std::thread([&] {
                while (!done) {
                    const pid_t pid = drawingChild();
                    if (pid > 0 && threadsOf(pid) > 1) {
                        stopped = ::kill(pid, SIGSTOP) == 0;
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            });
        const auto began = std::chrono::steady_clock::now();
        {
            const std::string program = c.program;
            Main main(app(), [program](GameParts& parts) { parts.drawingProgram = program; });
            const bool titled = stepToTheTitle(main);
            const auto took = std::chrono::steady_clock::now() - began;
            done = true;
            if (stopper.joinable()) stopper.join();
            ASSERT_TRUE(titled);
            if (c.stopHere) {
                EXPECT_TRUE(stopped) << "stopped while it drew";
            }
            const SheetMaker& maker = main.game()->sheetMaker();
            EXPECT_TRUE(maker.drawing().gaveUp());
            EXPECT_FALSE(maker.drawing().running()) << "ended at once";
            EXPECT_TRUE(logged("did not answer within " + std::to_string(bound.count() / 1000) + " s in all"));
            EXPECT_TRUE(logged("drawn here"));
            // The bound, then the sheets drawn here (about a second): never
            // the minute a stopped process once held the start for.
            EXPECT_LT(took, bound + std::chrono::seconds(15));
            ASSERT_NE(Game::VECTOR_SPRITES, nullptr) << "the sheets were drawn all the same";
            EXPECT_NE(Game::VECTOR_SPRITES->getTexture("sideButton_00000"), nullptr);
        }
        // Every child of this process is gone and reaped.
        errno = 0;
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
        Game::reset();
        Main::reset();
    }
}

} // namespace
