/*
 * Defines the three readiness flags, which start out false.
 */
#include "system/Save/GameServiceFlags.h"

bool GameServiceFlags::GameServiceReady = false;
bool GameServiceFlags::GameAchivesReady = false;
bool GameServiceFlags::GameLeaderboardsReady = false;
