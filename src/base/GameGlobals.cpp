/*
 * Sets the starting state: no settings object, all flags off and no external languages.
 */
#include "base/GameGlobals.h"

std::shared_ptr<SettingsSave> GameGlobals::save_settings;
bool GameGlobals::QuestModsUsed = false;
bool GameGlobals::StarModsUsed = false;
int32_t GameGlobals::eQuestInitialCount = 0;
std::vector<std::string> GameGlobals::externalLangs;
bool GameGlobals::useNewSave = false;
