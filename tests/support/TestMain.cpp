#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/Folders.h"
#include "support/DataFolderGuard.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"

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
    auto* guard = new testing_support::DataFolderGuard();
    if (!guard->safe()) {
        std::fprintf(stderr, "refused: no data folder of the tests' own (the player's is %s)\n",
                     engine::Folders::dataFolder().c_str());
        return 3;
    }
    ::testing::UnitTest::GetInstance()->listeners().Append(guard);   // the listeners own it
    return RUN_ALL_TESTS();
}
