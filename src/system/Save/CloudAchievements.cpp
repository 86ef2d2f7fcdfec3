/*
 * Passes an achievement's identifier to the game service, or does nothing while achievements are
 * not ready.
 */
#include "system/Save/CloudAchievements.h"

#include "engine/services/GameServices.h"
#include "system/Save/GameServiceFlags.h"
#include "system/Save/Achievement.h"

void CloudAchievements::Unlock(const Achievement* achievement) {
    if (!GameServiceFlags::GameAchivesReady || !achievement || !service) return;
    service->unlock(achievement->_typeName);
}
