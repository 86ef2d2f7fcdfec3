#pragma once
// The application shell: a window (or an offscreen surface) with a GLES 3
// context, the stage, the painter, input, and the frame loop that sends
// enter-frame events, advances the frame hooks and draws.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>


namespace engine {

class Bitmap;
class DisplayObject;
class Juggler;
class Painter;
class Stage;
class TouchProcessor;

struct AppConfig {
    std::string title = "Orvandel";
    int width = 1280;            // window size in points
    int height = 720;
    bool headless = false;       // offscreen video and dummy audio drivers
    bool resizable = true;
    double frameRate = 60;
    // A fixed time step in seconds (0: measure real time). Headless runs use one.
    double fixedStep = 0;
    // With a fixed step: the clock advances by the step each frame instead of
    // with the wall, so every timer of the game follows the frames (scripted runs);
    // it starts at kVirtualClockStartMs and the unseeded random source starts
    // from kVirtualRunSeed, so such a run repeats exactly.
    bool virtualClock = false;
    uint32_t backgroundColor = 0x000000;
    // The frames are drawn at this fraction of the window's pixels (1: full
    // size), with the same stage and layout; screenshots are drawn at full
    // size. Scripted runs use it to spend less time filling pixels.
    double drawScale = 1;
};

// Where a run on the frames starts its clock, and the seed of its unseeded random source.
inline constexpr double kVirtualClockStartMs = 1000;
inline constexpr unsigned kVirtualRunSeed = 20261218;

class Application {
public:
    explicit Application(AppConfig config);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // False when the window or the GPU context could not be made (see error()).
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    static Application* current();
    // Frames the GPU may still be drawing when the next one starts. One: the
    // game thread makes a frame while the GPU draws the one before, and a
    // software rasteriser holds one binned scene behind it rather than two
    // (megabytes each on a busy map).
    static constexpr size_t kFramesInFlight = 1;
    size_t framesInFlight() const;

    Stage& stage();
    Painter& painter();
    TouchProcessor& touches();
    // The default juggler, advanced every frame after the enter-frame events.
    Juggler& juggler();

    // 0 pauses the loop: no enter-frame, no drawing, until set again.
    void setFrameRate(double fps);
    double frameRate() const { return frameRate_; }
    bool active() const { return active_; }

    // Called every frame after the enter-frame events, with the frame's time step.
    // Returns an id for removeFrameHook.
    int addFrameHook(std::function<void(double)> hook);
    void removeFrameHook(int id);

    // One frame: events, time, drawing. False once the user asked to quit.
    // Without `draw` the frame is updated and laid out as a drawn one (the
    // controls validate as a draw would have them) but not painted: scripted
    // runs paint only the frames they look at.
    bool step(bool draw = true);
    // Runs until quit, or for the given number of frames when > 0.
    void run(int frames = 0);
    void requestQuit() { quit_ = true; }

    // Draws the frames at this fraction of the window's pixels (clamped to 0.05..1).
    void setDrawScale(double scale);
    double drawScale() const { return drawScale_; }

    // Draws the stage now (also done by step()).
    void render();
    // The last drawn frame, read back from the GPU.
    Bitmap screenshot();
    // Frames run so far, those of them painted, and the draw calls of the last painted one.
    long frameCount() const { return frames_; }
    long paintedFrameCount() const { return paintedFrames_; }
    int lastDrawCalls() const;

    // A loading frame in the middle of a long step (a game being made): only
    // `shown` is painted (a loading page) and handed to the screen; nothing
    // else of a frame runs (no input, no time, no enter-frame, no frame hook)
    // and the frame count stays, so the step goes on as if nothing had come
    // between and a run on the frames plays out as ever. Painted only in a step
    // that paints; the loading-frame observers hear of it either way.
    void presentLoadingFrame(DisplayObject& shown);
    long loadingFrameCount() const { return loadingFrames_; }
    // Called after every loading frame (frame timers split the step there).
    // Returns an id for removeLoadingFrameObserver.
    int addLoadingFrameObserver(std::function<void()> observer);
    void removeLoadingFrameObserver(int id);

    // Reads the platform's pending input now (as every frame does first).
    // (Counted into the next frame of the frame report.)
    void pumpEvents();
    // The window's size in points (the coordinates of mouse events).
    void windowSize(int& w, int& h) const;
    // Resizes the window as a player dragging its edge would: the size change
    // reaches the stage through the platform's event queue.
    void setWindowSize(int w, int h);
    uint32_t windowId() const;

    // Sets the clock the loop measures time with when there is no fixed step.
    void setFixedStep(double seconds) { config_.fixedStep = seconds; }
    // Whether game time follows the frames (a fixed step on a virtual clock):
    // such a run must repeat exactly, so work spread over frames is measured
    // in frames there, never in wall time.
    bool onFrames() const { return config_.virtualClock && config_.fixedStep > 0; }

private:
    void pollEvents();
    void advance(double dt);
    void setActive(bool a);
    // The painter's back buffer: the window's drawable pixels times `scale`.
    void applyBackBuffer(double scale);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    AppConfig config_;
    bool ok_ = false;
    std::string error_;
    double frameRate_ = 60;
    bool active_ = true;
    bool quit_ = false;
    long frames_ = 0;
    long paintedFrames_ = 0;
    long loadingFrames_ = 0;
    bool painting_ = true;   // the step under way paints
    std::vector<std::pair<int, std::function<void()>>> loadingObservers_;
    double drawScale_ = 1;
    double virtualMs_ = 0;
    int lastTimer_ = 0;
    int nextHookId_ = 1;
    std::vector<std::pair<int, std::function<void(double)>>> hooks_;
};

} // namespace engine
