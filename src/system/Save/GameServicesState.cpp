/*
 * Creates the snapshot, achievements and leaderboards front ends during static initialization, so
 * their constructors can't rely on statics of other source files being ready. The sign-in worker
 * stays null until it is assigned.
 */
#include "system/Save/GameServicesState.h"

#include "system/Save/CloudAchievements.h"
#include "system/Save/CloudLeaderboards.h"
#include "system/Save/CloudSave.h"
#include "system/Save/GoogleGameServices.h"

std::shared_ptr<CloudSave> GameServicesState::CloudSaves = std::make_shared<CloudSave>();
std::shared_ptr<CloudAchievements> GameServicesState::CloudAchives = std::make_shared<CloudAchievements>();
std::shared_ptr<CloudLeaderboards> GameServicesState::CloudLeaderbords = std::make_shared<CloudLeaderboards>();
std::shared_ptr<GoogleGameServices> GameServicesState::GameServicesWorker;
