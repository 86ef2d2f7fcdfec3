#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/RunOptions.h"
#include "engine/sound/SoundKit.h"
#include "engine/textures/Bitmap.h"
#include "root/Main.h"

int main(int argc, char** argv) {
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
    // A phone-like landscape window (16:9), resizable; --size overrides it.
    engine::AppConfig cfg;
    cfg.width = opts->width;
    cfg.height = opts->height;
    cfg.headless = opts->headless;
    cfg.resizable = true;
    if (opts->frames > 0) cfg.fixedStep = 1.0 / 60.0;
    engine::Application app(cfg);
    if (!app.ok()) {
        std::fprintf(stderr, "orvandel: %s\n", app.error().c_str());
        return 1;
    }
    {
        Main game(app);
        app.run(opts->frames);
        if (!opts->screenshot.empty()) {
            if (!app.screenshot().savePng(opts->screenshot)) return 1;
            std::printf("wrote %s\n", opts->screenshot.c_str());
        }
    }
    engine::SoundKit::shutdown();
    return 0;
}
