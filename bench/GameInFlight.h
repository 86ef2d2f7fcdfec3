// What the benchmarks that play the whole game share: the game thread's own CPU
// time, which a loaded machine does not stretch, and the game started headless
// (an offscreen GPU context, every atlas, the title) up to a new game's world,
// on the data folder the benchmarks' main gives each run (never the player's:
// see support/BenchMain.cpp).
#pragma once

#include <ctime>
#include <memory>

#include "engine/Log.h"
#include "engine/app/Application.h"
#include "root/Game.h"
#include "root/Main.h"
#include "system/Save/Save.h"
#include "ui/screens/SaveSlotsScreen.h"

// The calling thread's CPU time so far, in milliseconds.
inline double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1.0e6;
}

// Starts the game at 1280x720 with a fixed step and a virtual clock (no waiting
// between frames), runs it to the title and makes a new game's world; false when
// the title is not reached (no GPU context, missing assets).
inline bool startNewGame(std::unique_ptr<engine::Application>& app, std::unique_ptr<Main>& main) {
    engine::Log::setMinLevel(engine::LogLevel::Error);
    engine::AppConfig cfg;
    cfg.width = 1280;
    cfg.height = 720;
    cfg.headless = true;
    cfg.fixedStep = 1.0 / 60.0;
    cfg.virtualClock = true;
    app = std::make_unique<engine::Application>(cfg);
    if (!app->ok()) return false;
    main = std::make_unique<Main>(*app);
    for (int i = 0; i < 3000 && !(main->game() && main->game()->titleReached()); ++i) app->step();
    if (!main->game() || !main->game()->titleReached()) return false;
    SaveSlotsScreen::selectedSave = std::make_shared<Save>();
    Game::instance->LoadUniverse();
    return true;
}
