#pragma once
// The document class: made first, with the application's stage. Reads the
// player's settings, waits until the stage is ready, sets up the device
// (screen metrics, graphics scale, safe-area insets, keyboard listeners),
// starts the game root and follows the application going to the background
// and coming back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/Platform.h"
#include "root/DataFolderClaim.h"

namespace engine {
class Application;
class DisplayObjectContainer;
class Event;
}
class Game;
class GameParts;
class GamePad;
class SaveStore;

class Main : public Platform {
public:
    // The platform flags, screen constants and key hooks live below the root
    // (Platform); the root reaches them through Main as well.
    static Main* _instance;
    static std::unique_ptr<GamePad> Gamepad;  // null when it could not be made

    // `adjustParts` sees the game's parts as the wiring filled them before the
    // game is made with them (tests put their stand-ins there). The first
    // thing made is the claim of the player's data folder: when another game
    // holds it, nothing more is made (refused()).
    explicit Main(engine::Application& app, std::function<void(GameParts&)> adjustParts = {});
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    void StartLauncher();
    void stage_enterFrame();
    void CheckCanLaunch();
    void Init();
    void StartStarling();
    // Background and foreground: the sound muted and, with the pause-in-background
    // setting, the loop stopped; then both restored. Desktop builds do neither.
    void stage_deactivateHandler();
    void stage_activateHandler();
    void CheckKeypress(uint32_t keyCode);
    void CheckKeyUnpress(uint32_t keyCode);
    // A desktop mouse's wheel zooms the open map, as the zoom keys do.
    void CheckWheel(int32_t notches);

    // Another game holds the data folder: this one does not start, and
    // refusal() says so for the player.
    bool refused() const { return !dataFolder_.refusal().empty(); }
    const std::string& refusal() const { return dataFolder_.refusal(); }
    const DataFolderClaim& dataFolder() const { return dataFolder_; }

    bool launched() const { return _launcher_started; }
    double timeWaited() const { return _launcher_time_waited; }
    Game* game() const { return game_.get(); }
    // Where the settings and games are kept: made before the settings are read,
    // handed to the game root.
    const std::shared_ptr<SaveStore>& saves() const { return saves_; }
    void markResized() { _launcher_resized = true; }

    // Statics back to their build values (tests).
    static void reset();

private:
    // The graphics scale and the logical screen of a window W x H points.
    static void measureScreen(double W, double H);
    // Scales the game to the window and tells every part of the new screen.
    void fitRoot();
    // Hands screenWidth/screenHeight to the screen figures the pages lay out by.
    static void publishScreenSize();

    engine::Application& app_;
    // Held for as long as the game runs: its lock keeps a second game off the folder.
    DataFolderClaim dataFolder_;
    std::function<void(GameParts&)> adjustParts_;
    std::shared_ptr<SaveStore> saves_;
    std::shared_ptr<Game> game_;
    int frameHook_ = 0;
    int padHook_ = 0;
    // The owner of the activation listener a deactivation installs.
    int activateListener_ = 0;
    bool _launcher_added_to_stage = false;
    bool _launcher_resized = false;
    bool _launcher_started = false;
    double _launcher_max_time_wait = 5;
    double _launcher_time_waited = 0;
    double _launcher_deltaTime = 0;
    double _launcher_lastTick = 0;
    // The layer of pop-ups over the game, scaled as the game is.
    std::shared_ptr<engine::DisplayObjectContainer> popUps_;
};
