#pragma once
// Command-line options of the game.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RunOptions {
    bool headless = false;
    int frames = 0;                  // 0: run until closed
    std::string screenshot;          // PNG written after the last frame
    std::string scenario;            // a scripted play-through to run, then exit
    std::string output;              // the scripted run's output folder (empty: the default)
    int width = 1280, height = 720;  // window size in points
    std::string bench;               // a measurement to run and print, then exit ("startup", "memory", "frames")
    double drawScale = 1;            // frames drawn at this fraction of the window's pixels
    bool help = false;

    // Parses argv; on a bad option or value gives nullopt and sets error.
    static std::optional<RunOptions> parse(const std::vector<std::string>& args, std::string& error);
    static const char* usage();
};

} // namespace engine
