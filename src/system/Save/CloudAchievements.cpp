#include "system/Save/CloudAchievements.h"

#include "engine/services/GameServices.h"
#include "system/Save/GameServiceFlags.h"
#include "system/Save/Achievement.h"
#include "system/Save/GoogleGameServices.h"

void CloudAchievements::Unlock(const Achievement* achievement) {
    if (!GameServiceFlags::GameAchivesReady || !achievement || !GoogleGameServices::extension) return;
    GoogleGameServices::extension->unlock(achievement->_typeName);
}
