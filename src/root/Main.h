#pragma once
// The document class: made first, with the application's stage. Reads the
// player's settings, waits until the stage is ready, sets up the device
// (screen metrics, graphics scale, safe-area insets, keyboard listeners),
// starts the game root and follows the application going to the background
// and coming back. Its statics are the platform flags and screen constants.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Application;
class Console;
class Event;
}
class Game;
class GamePad;

class Main {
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
    static Main* _instance;
    static bool PAUSE_GLOBAL;
    static std::unique_ptr<GamePad> Gamepad;  // null when it could not be made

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
        std::function<void(double factor)> systemMapZoom;
        // Debug: every loaded quest up to 100041 marked completed in the save.
        std::function<void()> debugCompleteQuests;
        // Debug: side story 1, 2 or 3 completes its current step.
        std::function<void(int index)> debugSideStoryStep;
    };
    static KeyHooks keyHooks;

    // The device's language code (desktop: from the environment's locale).
    static std::string deviceLanguage();
    static std::string deviceLanguageOverride;  // tests

    explicit Main(engine::Application& app);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    void StartLauncher();
    void stage_enterFrame();
    void CheckCanLaunch();
    void Init();
    void StartStarling();
    void stage_deactivateHandler();
    void stage_activateHandler();
    void CheckKeypress(uint32_t keyCode);
    void CheckKeyUnpress(uint32_t keyCode);

    bool launched() const { return _launcher_started; }
    double timeWaited() const { return _launcher_time_waited; }
    Game* game() const { return game_.get(); }
    void markResized() { _launcher_resized = true; }

    // Statics back to their build values (tests).
    static void reset();

private:
    void fitRoot();

    engine::Application& app_;
    std::shared_ptr<Game> game_;
    int frameHook_ = 0;
    int padHook_ = 0;
    bool _launcher_added_to_stage = false;
    bool _launcher_resized = false;
    bool _launcher_started = false;
    double _launcher_max_time_wait = 5;
    double _launcher_time_waited = 0;
    double _launcher_deltaTime = 0;
    double _launcher_lastTick = 0;
};
