#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/FrameReport.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetPrefetch.h"
#include "engine/app/RunOptions.h"
#include "engine/app/Scenario.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/events/Bus.h"
#include "engine/io/Folders.h"
#include "engine/sound/SoundKit.h"
#include "engine/textures/Bitmap.h"
#include "engine/textures/GlTexture.h"
#include "root/Game.h"
#include "root/Main.h"
#include "root/ScenarioCommands.h"
#include "sound/SoundLite.h"
#include "system/VectorToRaster/SvgDrawingProcess.h"
#include "ui/skin/MetalWorksMobileTheme.h"

namespace {

// Where a scripted run writes: the folder asked for, else scenario-out/NAME
// in the run's data folder (ORVANDEL_DATA_DIR). The data folder is held by one
// game at a time, so two runs at once (of one scenario too) never share their
// screenshots or temporary stores, and a run's output stays beside the rest of
// what it wrote.
std::string scenarioOutputFolder(const engine::RunOptions& o) {
    if (!o.output.empty()) return o.output;
    using engine::Folders;
    return Folders::join(Folders::join(Folders::dataFolder(), "scenario-out"),
                         std::filesystem::path(o.scenario).stem().string());
}

// Peak resident memory of the process so far, in megabytes.
double peakResidentMb() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<double>(use.ru_maxrss) / 1024.0;
}

// CPU seconds of the process so far (user and system, every thread).
double cpuSeconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(use.ru_utime) + s(use.ru_stime);
}

// Resident memory of the process now, in megabytes (0 where it cannot be read).
double residentMbNow() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return 0;
    const int got = std::fscanf(f, "%ld %ld", &pages, &resident);
    std::fclose(f);
    return got == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

double megabytes(uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

double msSince(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

// Runs frames until the start-up reaches the title (at most 30 s) and prints
// the time since the process started, the frames it took and the peak memory,
// then when each start-up step began.
int benchStartup(engine::Application& app, Main& game, std::chrono::steady_clock::time_point began,
                 const std::vector<std::pair<std::string, double>>& marks) {
    const auto limit = began + std::chrono::seconds(30);
    std::string frames = "frames (ms):";
    auto timedStep = [&] {
        const auto t = std::chrono::steady_clock::now();
        const bool more = app.step();
        frames += " " + std::to_string(std::lround(msSince(t)));
        return more;
    };
    while (!(game.game() && game.game()->titleReached()) && std::chrono::steady_clock::now() < limit && timedStep()) {
    }
    const bool reached = game.game() && game.game()->titleReached();
    if (reached) timedStep();  // the title's first frame on screen
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    std::printf("startup: %s in %.0f ms (CPU %.0f ms), %ld frames, peak resident memory %.0f MB, "
                "textures %.0f MB\n",
                reached ? "title" : "no title", ms, cpuSeconds() * 1000.0, app.frameCount(), peakResidentMb(),
                megabytes(engine::GlTexture::liveBytes()));
    const double origin =
        std::chrono::duration<double, std::milli>(began.time_since_epoch()).count();
    std::string steps = "steps (ms):";
    for (const auto& [name, at] : marks) steps += " " + name + " " + std::to_string(std::lround(at));
    if (const Game* root = game.game())
        for (size_t i = 0; i < root->startupSteps.size() && i < root->startupStepTimes.size(); ++i)
            steps += " " + root->startupSteps[i] + " " +
                     std::to_string(std::lround(root->startupStepTimes[i] - origin));
    std::printf("%s\n%s\n", steps.c_str(), frames.c_str());
    return reached ? 0 : 1;
}

// Texture storage, decoded pictures and sound buffers are large blocks that the
// C library maps afresh and the kernel then fills one 4 KiB page at a time; at
// start-up those page faults cost about a fifth of the time to the title. The C
// library puts transparent huge pages under its large blocks when its tunable
// says so (512 times fewer faults), but reads the tunable only when a program
// starts: so the game starts itself once more with it, unless the environment
// already sets the tunables, the system has huge pages off, or a sanitizer owns
// the allocator. The first start's clock travels along, so the bench counts both.
#if defined(__SANITIZE_ADDRESS__)
#define ORVANDEL_ALLOCATOR_OWNED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVANDEL_ALLOCATOR_OWNED 1
#endif
#endif
constexpr const char* kStartedAt = "ORVANDEL_STARTED_AT_NS";

void restartWithLargePages(char** argv, std::chrono::steady_clock::time_point began) {
#if defined(__linux__) && defined(__GLIBC__) && !defined(ORVANDEL_ALLOCATOR_OWNED)
    if (std::getenv("GLIBC_TUNABLES") || std::getenv("ORVANDEL_NO_LARGE_PAGES")) return;
    std::FILE* f = std::fopen("/sys/kernel/mm/transparent_hugepage/enabled", "r");
    if (!f) return;
    char mode[128] = {};
    const size_t n = std::fread(mode, 1, sizeof mode - 1, f);
    std::fclose(f);
    if (n == 0 || std::string(mode).find("[never]") != std::string::npos) return;
    setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
    setenv(kStartedAt, std::to_string(began.time_since_epoch().count()).c_str(), 1);
    execv("/proc/self/exe", argv);
    // Not restarted: carry on as we are.
    unsetenv("GLIBC_TUNABLES");
    unsetenv(kStartedAt);
#else
    (void)argv;
    (void)began;
#endif
}

// Pictures, texture storage and decoded sounds are blocks of a megabyte and
// more that live a while and go. The C library maps such a block apart only
// while it is larger than a threshold that it raises to the size of the
// largest block freed so far (up to 32 MiB): once a picture has been decoded
// and dropped, every later picture comes from the heap, and the heap keeps
// what they leave behind between smaller blocks that stay, resident for the
// rest of the run. A fixed threshold keeps every block of a megabyte or more
// apart, so that freeing it gives its memory back at once.
void keepLargeBlocksApart() {
#if defined(__GLIBC__) && !defined(ORVANDEL_ALLOCATOR_OWNED)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // A fixed threshold also fixes how much free memory at the heap's top is
    // handed back to the system: 128 KiB (the library raises that with its
    // threshold otherwise). The software rasteriser takes a 64 KiB block of its
    // scene for about every draw call that changes texture and frees a frame's
    // blocks together once the frame is drawn, megabytes on a busy page: handed
    // back, they come again the next frame as fresh pages, small ones after
    // the title (LargePages), thousands of faults in one frame. The top keeps
    // what a few such frames take.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    // Each thread that allocates gets a heap of its own by default, each
    // keeping what it freed: the worker threads (pictures, sheets, sounds, the
    // software rasteriser's) share two.
    mallopt(M_ARENA_MAX, 2);
#endif
}

// When the first start of the process began (see restartWithLargePages).
std::chrono::steady_clock::time_point startedAt() {
    const auto now = std::chrono::steady_clock::now();
    const char* v = std::getenv(kStartedAt);
    if (!v) return now;
    char* end = nullptr;
    const long long ticks = std::strtoll(v, &end, 10);
    unsetenv(kStartedAt);
    const std::chrono::steady_clock::time_point t{std::chrono::steady_clock::duration(ticks)};
    return end && *end == '\0' && ticks > 0 && t <= now ? t : now;
}

} // namespace

int main(int argc, char** argv) {
    // Started again to draw vector pictures for a game (see SvgDrawingProcess).
    if (const int drawn = SvgDrawingProcess::serveIfAsked(argc, argv); drawn >= 0) return drawn;
    restartWithLargePages(argv, std::chrono::steady_clock::now());
    keepLargeBlocksApart();
    const auto began = startedAt();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = engine::RunOptions::parse(args, error);
    if (!opts) {
        std::fprintf(stderr, "orvandel: %s\n%s", error.c_str(), engine::RunOptions::usage());
        return 2;
    }
    if (opts->help) {
        std::printf("%s", engine::RunOptions::usage());
        return 0;
    }
    std::optional<engine::Scenario> scenario;
    if (!opts->scenario.empty()) {
        scenario = engine::Scenario::load(opts->scenario, error);
        if (!scenario) {
            std::fprintf(stderr, "orvandel: %s\n", error.c_str());
            return 2;
        }
    }
    // A phone-like landscape window (16:9), resizable; --size overrides it.
    engine::AppConfig cfg;
    cfg.width = opts->width;
    cfg.height = opts->height;
    // A scenario that opens with a window step starts at that size, as a player
    // who launches the game in such a window.
    if (scenario && !scenario->steps().empty() && scenario->steps().front().command == "window") {
        cfg.width = std::stoi(scenario->steps().front().args[0]);
        cfg.height = std::stoi(scenario->steps().front().args[1]);
    }
    cfg.headless = opts->headless;
    cfg.resizable = true;
    cfg.drawScale = opts->drawScale;
    // Counted runs (scripted or a number of frames) play at a fixed 60 frames a
    // second of game time, however fast the machine draws them.
    if (opts->frames > 0 || scenario) {
        cfg.fixedStep = 1.0 / 60.0;
        cfg.virtualClock = true;
    }
    std::vector<std::pair<std::string, double>> marks{{"main", msSince(began)}};
    // The start-up's pictures and documents are read while the GPU context is made.
    Game::prefetchStartupFiles();
    engine::Application app(cfg);
    marks.emplace_back("Application", msSince(began));
    if (!app.ok()) {
        std::fprintf(stderr, "orvandel: %s\n", app.error().c_str());
        return 1;
    }
    int status = 0;
    {
        // Vector sheets not kept yet are drawn by this program started again: the
        // drawing library and what it takes never join the game's own memory.
        // The game owns that process and ends it (and waits for it) as it goes.
        Main game(app, [](GameParts& parts) { parts.drawingProgram = SvgDrawingProcess::ownProgram(); });
        marks.emplace_back("Main", msSince(began));
        // Another game holds the data folder (see DataFolderClaim).
        if (game.refused()) {
            std::fprintf(stderr, "orvandel: %s\n", game.refusal().c_str());
            if (!opts->headless)
                SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Orvandel", game.refusal().c_str(), nullptr);
            status = 1;
        } else if (opts->bench == "startup") {
            status = benchStartup(app, game, began, marks);
        } else if (scenario) {
            engine::ScenarioHooks::setOutputFolder(scenarioOutputFolder(*opts));
            ScenarioCommands::install();
            engine::ScenarioRunner runner(app, engine::Bus::get());
            // The memory read-out follows the resident size frame by frame, so
            // that the frame where the peak was made can be found.
            std::vector<int> residentByFrame;
            int memoryHook = 0;
            if (opts->bench == "memory")
                memoryHook = app.addFrameHook(
                    [&residentByFrame](double) { residentByFrame.push_back(static_cast<int>(std::lround(residentMbNow()))); });
            // The frame report's summary counts the frames from the title on.
            int framesHook = 0;
            if (opts->bench == "frames") {
                engine::FrameReport::start();
                engine::EventDispatcher::timeDispatches(&engine::Bus::get());
                framesHook = app.addFrameHook([&game, &app, &framesHook](double) {
                    if (!game.game() || !game.game()->titleReached()) return;
                    engine::FrameReport::countFromNextFrame();
                    app.removeFrameHook(framesHook);
                });
            }
            bool passed = runner.run(*scenario);
            if (memoryHook) app.removeFrameHook(memoryHook);
            if (framesHook) app.removeFrameHook(framesHook);
            engine::FrameReport::stop();
            engine::EventDispatcher::timeDispatches(nullptr);
            for (const auto& line : runner.report()) std::printf("%s\n", line.c_str());
            if (opts->bench == "frames")
                for (const auto& line : engine::FrameReport::lines()) std::printf("%s\n", line.c_str());
            status = passed ? 0 : 1;
            if (opts->bench == "memory")
                std::printf("memory: peak resident %.0f MB, textures at most %.0f MB (%.0f MB at the end), "
                            "CPU %.1f s\n",
                            peakResidentMb(), megabytes(engine::GlTexture::peakLiveBytes()),
                            megabytes(engine::GlTexture::liveBytes()), cpuSeconds());
            if (opts->bench == "memory") {
                const auto top = std::max_element(residentByFrame.begin(), residentByFrame.end());
                std::string line = "resident by frame (MB):";
                for (int mb : residentByFrame) line += " " + std::to_string(mb);
                if (top != residentByFrame.end())
                    std::printf("memory: the most resident after a frame %d MB, at frame %ld\n%s\n", *top,
                                static_cast<long>(top - residentByFrame.begin()) + 1, line.c_str());
            }
        } else {
            app.run(opts->frames);
        }
        if (!game.refused() && !opts->screenshot.empty()) {
            if (!app.screenshot().savePng(opts->screenshot)) return 1;
            std::printf("wrote %s\n", opts->screenshot.c_str());
        }
    }
    // Shared services go before the statics they use: the theme before the
    // style registry, the sound manager before the sound kit.
    engine::AssetPrefetch::clear();
    MetalWorksMobileTheme::releaseShared();
    SoundLite::reset();
    engine::SoundKit::shutdown();
    return status;
}
