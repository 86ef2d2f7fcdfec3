/*
 * Sends the four leaderboards' screens and scores through one shared check. Each public method
 * hands its board's identifier to show or submit, and both ask allowed() before they touch the
 * service. A refused call is dropped silently and not queued.
 */
#include "system/Save/CloudLeaderboards.h"

#include "engine/services/GameServices.h"
#include "system/Save/GameServiceFlags.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"

bool CloudLeaderboards::allowed() const {
    // The game in play: a game marked as restored from a foreign backup stays off the boards.
    const auto& game = Save::current;
    // No current game, or one without extra data, counts as unmarked and passes.
    if (game && game->_extra && game->_extra->restoredUnknownSave) return false;
    // The null test belongs here because show and submit use the service without testing it again.
    return GameServiceFlags::GameLeaderboardsReady && service != nullptr;
}

void CloudLeaderboards::show(const char* board) {
    if (allowed()) service->showLeaderboard(board);
}

void CloudLeaderboards::submit(const char* board, int32_t score) {
    if (allowed()) service->submitScore(board, score, "");
}

void CloudLeaderboards::ShowTimePlayed() { show(TimePlayedId); }
void CloudLeaderboards::ShowArenaScore() { show(ArenaScoreId); }
void CloudLeaderboards::ShowExploredPlanets() { show(ExploredPlanetsId); }
void CloudLeaderboards::ShowExploredSystems() { show(ExploredSystemsId); }
void CloudLeaderboards::SubmitTimePlayed(int32_t score) { submit(TimePlayedId, score); }
void CloudLeaderboards::SubmitArenaScore(int32_t score) { submit(ArenaScoreId, score); }
void CloudLeaderboards::SubmitExploredPlanets(int32_t score) { submit(ExploredPlanetsId, score); }
void CloudLeaderboards::SubmitExploredSystems(int32_t score) { submit(ExploredSystemsId, score); }
