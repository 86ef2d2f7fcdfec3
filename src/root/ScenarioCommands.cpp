#include "root/ScenarioCommands.h"

#include <optional>

#include "engine/app/Application.h"
#include "engine/app/ScenarioHooks.h"
#include "root/Game.h"

void ScenarioCommands::install() {
    using engine::ScenarioHooks;
    // 1 once the start-up has reached the title state.
    ScenarioHooks::addProbe("title", []() -> std::optional<double> {
        if (!Game::instance) return std::nullopt;
        return Game::instance->titleReached() ? 1.0 : 0.0;
    });
    ScenarioHooks::addProbe("frame", []() -> std::optional<double> {
        auto* app = engine::Application::current();
        if (!app) return std::nullopt;
        return static_cast<double>(app->frameCount());
    });
    ScenarioHooks::addProbe("draw_calls", []() -> std::optional<double> {
        auto* app = engine::Application::current();
        if (!app) return std::nullopt;
        return static_cast<double>(app->lastDrawCalls());
    });
}
