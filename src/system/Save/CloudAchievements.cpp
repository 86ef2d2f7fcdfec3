#include "system/Save/CloudAchievements.h"

#include "engine/services/GameServices.h"
#include "root/Game.h"
#include "system/Save/Achievement.h"
#include "system/Save/GoogleGameServices.h"

void CloudAchievements::Unlock(const Achievement* achievement) {
    if (!Game::GameAchivesReady || !achievement || !GoogleGameServices::extension) return;
    GoogleGameServices::extension->unlock(achievement->_typeName);
}
