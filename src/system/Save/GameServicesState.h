#pragma once
// The game service's front ends as the game in play holds them: cloud
// snapshot, achievements, leaderboards, sign-in (whether each is ready is in
// GameServiceFlags). The game root makes them anew with its reset.
#include <memory>

class CloudSave;
class CloudAchievements;
class CloudLeaderboards;
class GoogleGameServices;

class GameServicesState {
public:
    static std::shared_ptr<CloudSave> CloudSaves;
    static std::shared_ptr<CloudAchievements> CloudAchives;
    static std::shared_ptr<CloudLeaderboards> CloudLeaderbords;
    static std::shared_ptr<GoogleGameServices> GameServicesWorker;
};
