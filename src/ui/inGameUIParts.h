#pragma once
// Helpers shared by the files that make up the in-flight interface: the
// player's settings, the status panel's read-outs and number texts.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "engine/Convert.h"
#include "engine/text/TextField.h"
#include "engine/text/TextFormat.h"
#include "system/Save/SettingsSave.h"

namespace {

inline SettingsData* ingameSettings() { return GameGlobals::save_settings ? &GameGlobals::save_settings->_settings : nullptr; }
inline SettingsData2* ingameSettings2() { return GameGlobals::save_settings ? &GameGlobals::save_settings->_settings2 : nullptr; }

inline bool ingameLandscape() {
    const SettingsData2* s = ingameSettings2();
    return s ? s->landscape : true;
}

// A read-out of the status panel.
inline std::shared_ptr<engine::TextField> ingameReadout(double width, const std::string& text, engine::Align align,
                                              int32_t sizeOffset, uint32_t argb) {
    engine::TextFormat f;
    f.font = Platform::Console2_name;
    f.size = Platform::ConsoleFontSizePlus + sizeOffset;
    f.color = argb & 0xFFFFFFu;
    f.horizontalAlign = align;
    auto t = std::make_shared<engine::TextField>(std::max(0, engine::toInt32(width)), 16, text, f);
    t->setTouchable(false);
    return t;
}

inline int64_t ingameRound(double v) { return static_cast<int64_t>(std::floor(v + 0.5)); }

inline std::string ingameWhole(double v) {
    if (!std::isfinite(v)) return "0";
    return std::to_string(ingameRound(v));
}

// Resident memory in MiB (the runtime's memory figure); 0 when unknown.
inline int32_t ingameMemoryMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<int32_t>(resident * 4096 / (1024 * 1024));
}

} // namespace
