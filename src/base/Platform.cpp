/*
 * Holds the process-wide flags and screen values, and works out the language code from the
 * environment. The values are plain statics, so a change is seen by every reader at once.
 */
#include "base/Platform.h"

#include <cstdlib>

bool Platform::isPC = true;
bool Platform::isIOS = false;
bool Platform::isDebug = false;
bool Platform::isCloudSavesEnabled = true;
bool Platform::isBackupSaveEnabled = false;
bool Platform::isQarnversion = false;
std::string Platform::Console2_name = "basis33";
int32_t Platform::ConsoleFontSizePlus = 6;
const std::string Platform::Common_nameChina = "DejaVu Sans";
engine::Console* Platform::console = nullptr;
bool Platform::PAUSE_GLOBAL = false;
int32_t Platform::screenWidth = 480;
int32_t Platform::screenHeight = 800;
int32_t Platform::screenWidthDefault = 320;
int32_t Platform::screenHeightDefault = 320;
double Platform::_graphics_scale = 0;
std::string Platform::stage_quality = "medium";
double Platform::_SHIFT_TOP = 4;
double Platform::_SHIFT_BOTTOM = 2;
double Platform::_SHIFT_LEFT = 2;
double Platform::_SHIFT_RIGHT = 2;

void Platform::reset() {
    isPC = true;
    isIOS = false;
    isDebug = false;
    isCloudSavesEnabled = true;
    isBackupSaveEnabled = false;
    isQarnversion = false;
    Console2_name = "basis33";
    ConsoleFontSizePlus = 6;
    // Only the pointer is cleared; the console itself is not destroyed here.
    console = nullptr;
    PAUSE_GLOBAL = false;
    screenWidth = 480;
    screenHeight = 800;
    _graphics_scale = 0;
    stage_quality = "medium";
    _SHIFT_TOP = 4;
    _SHIFT_BOTTOM = _SHIFT_LEFT = _SHIFT_RIGHT = 2;
}

std::string Platform::deviceLanguage() {
    // "de_DE.UTF-8" -> "de"; "zh_CN" -> "zh"; "C"/"POSIX" -> "en".
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset, so the next one is tried.
        if (!v || !*v) continue;
        std::string s(v);
        // With no separator the whole string is kept, so "de" stays "de".
        s = s.substr(0, s.find_first_of("_.@-"));
        // This ends the search: LC_ALL=C gives "en" even when LANG is "de_DE". "C.UTF-8" has
        // already been cut to "C".
        if (s.empty() || s == "C" || s == "POSIX") return "en";
        return s;
    }
    return "en";
}
