#pragma once
// The four leaderboards: their screens and score submissions. Nothing goes out
// for a game restored from another player's backup.
#include <cstdint>
#include <string>
#include <memory>

namespace engine {
class GameServices;
}

class CloudLeaderboards {
public:
    static constexpr const char* TimePlayedId = "lb_time_played";
    static constexpr const char* ArenaScoreId = "lb_arena_score";
    static constexpr const char* ExploredPlanetsId = "lb_explored_planets";
    static constexpr const char* ExploredSystemsId = "lb_explored_systems";

    void ShowTimePlayed();
    void ShowArenaScore();
    void ShowExploredPlanets();
    void ShowExploredSystems();
    void SubmitTimePlayed(int32_t score);
    void SubmitArenaScore(int32_t score);
    void SubmitExploredPlanets(int32_t score);
    void SubmitExploredSystems(int32_t score);

    // The game service the game root made (null: none on this device).
    std::shared_ptr<engine::GameServices> service;

private:
    bool allowed() const;
    void show(const char* board);
    void submit(const char* board, int32_t score);
};
