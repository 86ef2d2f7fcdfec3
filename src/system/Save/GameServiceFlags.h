#pragma once
// Whether the game service, its achievements and its leaderboards are ready:
// set as the sign-in and its answers arrive, read by the front ends.
class GameServiceFlags {
public:
    static bool GameServiceReady, GameAchivesReady, GameLeaderboardsReady;
};
