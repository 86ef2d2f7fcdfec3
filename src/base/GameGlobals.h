#pragma once
// The few values of the game in play that every package reads: the player's
// settings, the chosen save, the mod flags, and the one hook the root fills for
// the settings page (lighting). The game root owns their lifetimes and puts
// them back with its reset.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SettingsSave;
class Save;

class GameGlobals {
public:
    static std::shared_ptr<SettingsSave> save_settings;
    static bool QuestModsUsed, StarModsUsed;
    static int32_t eQuestInitialCount;
    static std::vector<std::string> externalLangs;
    static bool useNewSave;
};
