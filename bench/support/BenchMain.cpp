// The main of every benchmark program. A benchmark never touches the player's
// own data folder: the run gets a fresh data folder of its own under the
// system's temporary folder, removed when the run ends, whatever the
// environment names. The vector sheets the game draws at its first start are
// kept between runs in a folder of the build tree (ORVANDEL_SHEETS_DIR, unless
// set), as the scenario tests keep theirs, so that only the first run draws
// them. Benchmarks never open a window or a sound device.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#ifndef ORVANDEL_BENCH_SHEETS_DIR
#define ORVANDEL_BENCH_SHEETS_DIR ""
#endif

namespace {

// Removes the run's data folder when the program ends, by any return from main.
class OwnDataFolder {
public:
    OwnDataFolder() {
        std::error_code ec;
        std::string tmpl = (std::filesystem::temp_directory_path(ec) / "orvandel-bench-XXXXXX").string();
        if (ec) tmpl = "/tmp/orvandel-bench-XXXXXX";
        if (char* dir = ::mkdtemp(tmpl.data())) path_ = dir;
    }
    ~OwnDataFolder() {
        if (path_.empty() || ::getpid() != owner_) return;  // a forked child leaves it to its parent
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    OwnDataFolder(const OwnDataFolder&) = delete;
    OwnDataFolder& operator=(const OwnDataFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
    pid_t owner_ = ::getpid();
};

} // namespace

int main(int argc, char** argv) {
    const OwnDataFolder data;
    if (data.path().empty()) {
        std::fprintf(stderr, "refused: no data folder of the benchmark's own could be made\n");
        return 3;
    }
    ::setenv("ORVANDEL_DATA_DIR", data.path().c_str(), 1);
    if (*ORVANDEL_BENCH_SHEETS_DIR) ::setenv("ORVANDEL_SHEETS_DIR", ORVANDEL_BENCH_SHEETS_DIR, 0);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
