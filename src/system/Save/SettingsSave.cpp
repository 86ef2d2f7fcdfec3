#include "system/Save/SettingsSave.h"

#include "engine/Log.h"

std::shared_ptr<SettingsSave> SettingsSave::LoadSettings(int32_t slot) {
    auto s = std::make_shared<SettingsSave>();
    s->_slot = slot;
    // No settings store is read yet: every record starts with its defaults.
    return s;
}

bool SettingsSave::SaveSettings() {
    engine::Log::debug("settings: storing the settings is not available yet");
    return false;
}
