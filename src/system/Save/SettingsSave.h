#pragma once
// The player's settings: five records kept in the store "OV2_settings" + slot
// (slot 4), read before anything else at start-up. A missing store or record
// gives defaults; a store that cannot be read gives all defaults (logged).
// Writing replaces the store atomically.
#include <cstdint>
#include <memory>
#include <string>

#include "system/Save/ModsData.h"
#include "system/Save/SettingsData.h"
#include "system/Save/SettingsData2.h"
#include "system/Save/SettingsData3.h"
#include "system/Save/SettingsData4.h"

class SaveStore;

class SettingsSave {
public:
    SettingsData _settings;
    ModsData _mods;
    SettingsData2 _settings2;
    SettingsData3 _settings3;
    SettingsData4 _settings4;
    int32_t _slot = 4;

    // Not stored: where the settings are kept (the folder of the store they
    // were read from, written back there); null for the default store folder.
    std::shared_ptr<const SaveStore> store;
    static std::string StoreName(int32_t slot) { return "OV2_settings" + std::to_string(slot); }
    static void registerAliases();

    // The settings of the slot (4 at start-up) in the folder of `store`, with
    // default records where one is missing; they keep the store.
    static std::shared_ptr<SettingsSave> LoadSettings(int32_t slot, std::shared_ptr<const SaveStore> store = nullptr);
    // Stamps the running version and rewrites the store. False (logged) when
    // the store could not be written; the stored settings are then unchanged.
    bool SaveSettings();

private:
    static int32_t slot_;
};
