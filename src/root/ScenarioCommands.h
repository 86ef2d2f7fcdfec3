#pragma once
// The game's own actions and probes for scripted scenarios (engine::ScenarioHooks):
// what the root can start and read. Other parts of the game add theirs where
// their state lives.
class ScenarioCommands {
public:
    static void install();
};
