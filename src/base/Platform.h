#pragma once
// The platform flags and screen constants every package reads: the build's
// flags, the console faces, the screen size and graphics scale, the safe-area
// shifts, the global pause, and the hooks through which the keys reach the
// parts that own their state. The document class sets them up at start.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Console;
}

class Platform {
public:
    // Version 1.6.5.
    static constexpr int32_t version1 = 1;
    static constexpr int32_t version2 = 6;
    static constexpr int32_t version3 = 5;

    // Build flags (plain statics so that tests can switch them).
    static bool isPC;                 // desktop build: keyboard control, debug console
    static bool isIOS;
    static bool isDebug;              // debug behaviour, the debug keys among it
    static bool isCloudSavesEnabled;
    static bool isBackupSaveEnabled;
    static bool isQarnversion;        // store edition

    static std::string Console2_name;          // the console-style face
    static int32_t ConsoleFontSizePlus;
    static const std::string Common_nameChina; // the common face

    static engine::Console* console;
    static bool PAUSE_GLOBAL;

    static int32_t screenWidth, screenHeight;
    static int32_t screenWidthDefault, screenHeightDefault;
    static double _graphics_scale;
    static std::string stage_quality;
    static double _SHIFT_TOP, _SHIFT_BOTTOM, _SHIFT_LEFT, _SHIFT_RIGHT;

    // What the keys reach in other parts of the game; each is filled by the
    // part that owns the state (ships manager, galaxy map, stick, story...).
    // Unset hooks do nothing.
    struct KeyHooks {
        std::function<int32_t()> mainStoryID;           // current main-story step (0 before the world)
        std::function<void()> stopWarpOut;              // stop a warp departure when one runs
        std::function<void(bool left, bool on)> engine; // left or right engine flag
        std::function<void()> zoomIn, zoomOut, calcPath, visibleChange, boost;
        // Whether the keys that fly the ship (the engines, the boost, the guns)
        // reach it now: not while a page, the galaxy map or the star-system map
        // stands over the flight view. Unset: always.
        std::function<bool()> flightKeys;
        std::function<void(double factor)> systemMapZoom;
        // The mouse wheel: zooms whichever map is open (in: toward the player's pick).
        std::function<void(bool in)> wheelZoom;
        // Debug: every loaded quest up to 100041 marked completed in the save.
        std::function<void()> debugCompleteQuests;
        // Debug: side story 1, 2 or 3 completes its current step.
        std::function<void(int index)> debugSideStoryStep;
    };
    // The table of the running application (Main), filled by the root's wiring when it starts.
    KeyHooks keyHooks;

    // The device's language code (desktop: from the environment's locale).
    static std::string deviceLanguage();

    // Flags and constants back to their build values (tests).
    static void reset();
};
