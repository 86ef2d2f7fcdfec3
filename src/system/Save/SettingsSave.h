#pragma once
// The player's settings: five records kept in the store "OV2_settings" + slot
// (slot 4), read before anything else at start-up. A missing store or record
// gives defaults; a store that cannot be read gives all defaults (logged).
// Writing replaces the store atomically.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/io/IoResult.h"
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
    // Who tells the player that a write failed: the game, the first time, as
    // of every write it makes by itself (SaveStore::noteWrite), or the page
    // that asked for the write, there and then.
    enum class Teller { Game, Caller };
    // Stamps the running version and rewrites the store. A failure (logged)
    // leaves the stored settings unchanged; its reason is the system's own
    // words ("Read-only file system"), empty when there are none.
    engine::IoResult<void> SaveSettings(Teller teller = Teller::Game);

private:
    static int32_t slot_;
};
