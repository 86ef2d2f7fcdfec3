/*
 * Builds one headless engine application on first use and returns that same instance on later
 * calls.
 */
#pragma once
// One offscreen application for this test program, wide enough for the board.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/app/Application.h"

namespace dialog_test {

inline constexpr int kW = 480, kH = 150;

inline engine::Application& app() {
    static std::unique_ptr<engine::Application> instance = [] {
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.width = kW;
        cfg.height = kH;
        cfg.fixedStep = 1.0 / 60.0;
        cfg.backgroundColor = 0x04070D;
        auto a = std::make_unique<engine::Application>(cfg);
        // Aborts the whole program when start-up fails, so callers can use the returned reference
        // without checking it for errors first.
        if (!a->ok()) {
            std::fprintf(stderr, "no offscreen GPU context: %s\n", a->error().c_str());
            std::abort();
        }
        return a;
    }();
    return *instance;
}

} // namespace dialog_test
