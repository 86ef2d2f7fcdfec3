#pragma once
// The player's settings: the records read before anything else at start-up.
// Loading from storage fills each record that the store holds; a missing store
// or record gives the defaults.
#include <cstdint>
#include <memory>

#include "system/Save/ModsData.h"
#include "system/Save/SettingsData.h"
#include "system/Save/SettingsData2.h"

class SettingsSave {
public:
    SettingsData _settings;
    ModsData _mods;
    SettingsData2 _settings2;
    int32_t _slot = 4;

    // The settings of the slot (4 at start-up), with default records where one is missing.
    static std::shared_ptr<SettingsSave> LoadSettings(int32_t slot);
    // Writes the records to storage. Not stored yet: the save format comes with
    // the saving code; until then this reports false.
    bool SaveSettings();
};
