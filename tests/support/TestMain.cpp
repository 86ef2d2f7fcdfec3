#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Folders.h"
#include "support/ScopedEnv.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"

namespace {

std::optional<std::string> envValue(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

// The player's own data folder: where the game keeps games and settings when
// nothing names another.
std::string defaultDataFolder() {
    const testing_support::ScopedEnv none("ORVANDEL_DATA_DIR", nullptr);
    return engine::Folders::dataFolder();
}

// Keeps every test of the program off the player's own data folder: a test
// never starts while the data folder is the default one, and a test that
// leaves the variables that place it changed fails, and they are put back for
// the tests after it.
class DataFolderGuard : public ::testing::EmptyTestEventListener {
public:
    DataFolderGuard() : players_(defaultDataFolder()) {
        for (const char* name : kPlacing) kept_.push_back(envValue(name));
    }
    // Whether the program may run its tests at all.
    bool safe() const { return engine::Folders::dataFolder() != players_; }

    void OnTestStart(const ::testing::TestInfo& test) override {
        if (safe()) return;
        std::fprintf(stderr, "%s.%s: refused: the data folder is the player's own (%s)\n", test.test_suite_name(),
                     test.name(), players_.c_str());
        std::fflush(stderr);
        std::_Exit(3);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (size_t i = 0; i < kept_.size(); ++i) {
            if (envValue(kPlacing[i]) == kept_[i]) continue;
            ADD_FAILURE() << "the test left " << kPlacing[i] << " changed: set it through a ScopedEnv";
            if (kept_[i]) setenv(kPlacing[i], kept_[i]->c_str(), 1);
            else unsetenv(kPlacing[i]);
        }
    }

private:
    static constexpr const char* kPlacing[] = {"ORVANDEL_DATA_DIR", "XDG_DATA_HOME", "HOME"};
    std::string players_;
    std::vector<std::optional<std::string>> kept_;
};

} // namespace

int main(int argc, char** argv) {
    // A test program is also its own drawing process (see SvgDrawingProcess).
    if (const int drawn = SvgDrawingProcess::serveIfAsked(argc, argv); drawn >= 0) return drawn;
    // Tests never open a real window or sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ORVANDEL_TEST", "1", 0);
    // Nor do they touch the player's own data: stores, settings and saves go to a
    // fresh folder of this run.
    if (!std::getenv("ORVANDEL_DATA_DIR")) {
        std::string tmpl = ::testing::TempDir() + "orvandel-test-XXXXXX";
        if (char* dir = mkdtemp(tmpl.data())) setenv("ORVANDEL_DATA_DIR", dir, 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    auto* guard = new DataFolderGuard();
    if (!guard->safe()) {
        std::fprintf(stderr, "refused: no data folder of the tests' own (the player's is %s)\n",
                     engine::Folders::dataFolder().c_str());
        return 3;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(guard);   // the listeners own it
    return RUN_ALL_TESTS();
}
