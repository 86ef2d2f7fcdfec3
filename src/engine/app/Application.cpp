#include "engine/app/Application.h"

#include <SDL.h>
#include <epoxy/gl.h>
#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/FrameReport.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TimedSection.h"
#include "engine/anim/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/input/TouchProcessor.h"
#include "engine/rendering/GpuWorker.h"
#include "engine/rendering/Painter.h"
#include "engine/ui/DeviceCapabilities.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutPass.h"
#include "engine/textures/Bitmap.h"

namespace engine {

namespace {

// libepoxy looks up each GL function on its first call, and each look-up asks
// the dynamic loader whether the GLX library is loaded; while it is not, every
// such question searches the loader's cache anew (mapping and unmapping it),
// which cost a sixth of the start-up's CPU time on an EGL context. Loaded
// once, it is found at once; an EGL context stays what it is (GLX has no
// current context, so libepoxy goes on asking EGL).
void keepGlxLibraryLoaded() {
#if defined(__linux__) && !defined(__ANDROID__)
    static void* handle = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    (void)handle;
#endif
}

// The driver library that the context loaded (Mesa's "*_dri.so") stays loaded
// until the process ends. Unloaded when the video ends, it takes with it the
// only pointers to a few small blocks it keeps, and the leak checker of the
// test builds, which looks after that, reports them as our leaks.
void keepGlDriverLoaded() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so")) static_cast<std::vector<std::string>*>(out)->emplace_back(name);
            return 0;
        },
        &drivers);
    // Outside the walk: the loader's list is locked while it runs.
    for (const std::string& path : drivers) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

Application* g_app = nullptr;
}

struct Application::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::shared_ptr<Stage> stage;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<GpuWorker> gpuWorker;   // makes large textures on a context of its own
    std::unique_ptr<TouchProcessor> touches;
    std::unique_ptr<Juggler> juggler = std::make_unique<Juggler>();
    bool mouseDown = false;
    // Where the mouse was last seen, in stage points (the wheel acts there).
    double pointerX = 0, pointerY = 0;
    // Without a display the window's own surface keeps the size it was made
    // at (one pixel, see the constructor), so headless frames go into a
    // framebuffer of ours that follows the window's size.
    GLuint frameFbo = 0, frameColor = 0, frameStencil = 0;
    int frameWidth = 0, frameHeight = 0;

    // The headless frame's framebuffer at (at least) the given pixel size; 0 when it cannot be made.
    GLuint headlessFrame(int pw, int ph) {
        if (frameFbo && pw <= frameWidth && ph <= frameHeight) return frameFbo;
        releaseHeadlessFrame();
        glGenFramebuffers(1, &frameFbo);
        glGenRenderbuffers(1, &frameColor);
        glGenRenderbuffers(1, &frameStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, frameColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pw, ph);
        glBindRenderbuffer(GL_RENDERBUFFER, frameStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, pw, ph);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, frameFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frameColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, frameStencil);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            Log::errorOnce("headless frame buffer is incomplete; frames go to the window's surface");
            releaseHeadlessFrame();
            return 0;
        }
        frameWidth = pw;
        frameHeight = ph;
        return frameFbo;
    }
    void releaseHeadlessFrame() {
        if (frameFbo) glDeleteFramebuffers(1, &frameFbo);
        if (frameColor) glDeleteRenderbuffers(1, &frameColor);
        if (frameStencil) glDeleteRenderbuffers(1, &frameStencil);
        frameFbo = frameColor = frameStencil = 0;
        frameWidth = frameHeight = 0;
    }

    // Frames handed to the GPU and not yet known to be drawn, oldest first.
    // A driver keeps each such frame's commands (a software rasteriser its
    // binned scene, megabytes a frame) until it is drawn; without a bound a
    // game thread that runs ahead of the GPU, with no vertical sync to hold
    // it, queues frame after frame.
    std::deque<GLsync> framesInFlight;

    // Called after each frame is handed over: waits until no more than
    // kFramesInFlight frames are still being drawn.
    void boundFramesInFlight() {
        if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) framesInFlight.push_back(fence);
        while (framesInFlight.size() > kFramesInFlight) {
            GLsync oldest = framesInFlight.front();
            framesInFlight.pop_front();
            // A second at most: a lost context must not hang the game.
            glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1000000000ull);
            glDeleteSync(oldest);
        }
    }

    void releaseFramesInFlight() {
        for (GLsync fence : framesInFlight) glDeleteSync(fence);
        framesInFlight.clear();
    }
};

Application* Application::current() { return g_app; }

namespace {

// The kit tells phones from tablets and desktops by the screen's size in
// inches. A real window reports its display; without it (headless runs) the
// kit keeps its phone-sized defaults, which the scenarios are laid out for.
void readDeviceScreen(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0) return;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return;
    float ddpi = 0;
    // Desktop monitors that do not report their density are taken at the
    // common 96 dots per inch.
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0 || !(ddpi > 0)) ddpi = 96;
    DeviceCapabilities::screenPixelWidth = mode.w;
    DeviceCapabilities::screenPixelHeight = mode.h;
    DeviceCapabilities::dpi = ddpi;
    Log::info("screen: " + std::to_string(mode.w) + "x" + std::to_string(mode.h) + " at " +
              std::to_string(static_cast<int>(ddpi)) + " dpi, " +
              (DeviceCapabilities::isTablet() ? "tablet-sized" : "phone-sized"));
}

} // namespace

Application::Application(AppConfig config) : impl_(std::make_unique<Impl>()), config_(std::move(config)) {
    if (config_.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    frameRate_ = config_.frameRate;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error_ = std::string("video could not start: ") + SDL_GetError();
        Log::error(error_);
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config_.resizable && !config_.headless) flags |= SDL_WINDOW_RESIZABLE;
    // Without a display the window's own surface is never shown: headless frames
    // go into a framebuffer of ours (see Impl). So the window is made one pixel
    // large, and its surface with it, and takes its size once its GL context is
    // current: a surface of the window's size would be a second set of
    // screen-sized buffers drawn into by nobody.
    const int madeWidth = config_.headless ? 1 : config_.width;
    const int madeHeight = config_.headless ? 1 : config_.height;
    impl_->window = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     madeWidth, madeHeight, flags);
    if (!impl_->window) {
        error_ = std::string("window could not be made: ") + SDL_GetError();
        Log::error(error_);
        return;
    }
    if (!config_.headless) readDeviceScreen(impl_->window);
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) {
        error_ = std::string("no OpenGL ES 3 context: ") + SDL_GetError();
        Log::error(error_);
        return;
    }
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    if (config_.headless) {
        SDL_SetWindowSize(impl_->window, config_.width, config_.height);
        // The game starts at this size: the change is no event of its.
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_WINDOWEVENT);
    }
    keepGlxLibraryLoaded();
    keepGlDriverLoaded();
    SDL_GL_SetSwapInterval(config_.headless ? 0 : 1);
    impl_->stage = std::make_shared<Stage>(config_.width, config_.height, config_.backgroundColor);
    impl_->painter = std::make_unique<Painter>();
    Painter::setCurrent(impl_->painter.get());
    impl_->gpuWorker = std::make_unique<GpuWorker>(impl_->window, impl_->context);
    impl_->painter->setGpuWorker(impl_->gpuWorker.get());
    impl_->touches = std::make_unique<TouchProcessor>(impl_->stage.get());
    g_app = this;
    FeathersControl::setHost(impl_->stage.get(), impl_->juggler.get());
    setDrawScale(config_.drawScale);
    ok_ = true;
    if (config_.virtualClock && config_.fixedStep > 0) {
        // A run on the frames starts at the same instant and draws the same
        // "unseeded" numbers every time, so it plays out alike however loaded
        // the machine is (the wall's start would shift the millisecond
        // rounding of every later frame, and with it the fights).
        virtualMs_ = kVirtualClockStartMs;
        Clock::setSource([this] { return static_cast<int32_t>(virtualMs_); });
        Random::seed(kVirtualRunSeed);
    }
    lastTimer_ = Clock::getTimer();
}

Application::~Application() {
    impl_->juggler->purge();
    if (impl_->stage) impl_->stage->dispose();
    impl_->touches.reset();
    impl_->stage.reset();
    if (Painter::current() == impl_->painter.get()) Painter::setCurrent(nullptr);
    impl_->painter.reset();
    impl_->gpuWorker.reset();
    if (impl_->context) impl_->releaseFramesInFlight();
    if (impl_->context) impl_->releaseHeadlessFrame();
    if (impl_->context) SDL_GL_DeleteContext(impl_->context);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (ok_ && config_.virtualClock && config_.fixedStep > 0) Clock::reset();
    if (g_app == this) {
        g_app = nullptr;
        FeathersControl::setHost(nullptr, nullptr);
    }
}

Stage& Application::stage() { return *impl_->stage; }

size_t Application::framesInFlight() const { return impl_->framesInFlight.size(); }
Painter& Application::painter() { return *impl_->painter; }
TouchProcessor& Application::touches() { return *impl_->touches; }
Juggler& Application::juggler() { return *impl_->juggler; }
int Application::lastDrawCalls() const { return impl_->painter ? impl_->painter->lastFrameDrawCount() : 0; }

void Application::windowSize(int& w, int& h) const {
    w = 1;
    h = 1;
    if (impl_ && impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
}

void Application::setWindowSize(int w, int h) {
    if (!impl_ || !impl_->window) return;
    SDL_SetWindowSize(impl_->window, w, h);
    pollEvents();
}

uint32_t Application::windowId() const { return impl_ && impl_->window ? SDL_GetWindowID(impl_->window) : 0; }

void Application::setDrawScale(double scale) {
    drawScale_ = std::clamp(std::isfinite(scale) ? scale : 1.0, 0.05, 1.0);
    applyBackBuffer(drawScale_);
}

void Application::applyBackBuffer(double scale) {
    if (!impl_->window || !impl_->painter) return;
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(impl_->window, &pw, &ph);
    pw = std::max(1, pw);
    ph = std::max(1, ph);
    const GLuint frame = config_.headless ? impl_->headlessFrame(pw, ph) : 0;
    const Stage& stage = *impl_->stage;
    // The stage keeps its size in points: only the pixels drawn per point shrink.
    impl_->painter->setBackBuffer(std::max(1, static_cast<int>(std::lround(pw * scale))),
                                  std::max(1, static_cast<int>(std::lround(ph * scale))), stage.stageWidth(),
                                  stage.stageHeight(), frame);
}

void Application::setFrameRate(double fps) { frameRate_ = fps < 0 ? 0 : fps; }

int Application::addFrameHook(std::function<void(double)> hook) {
    int id = nextHookId_++;
    hooks_.emplace_back(id, std::move(hook));
    return id;
}

void Application::removeFrameHook(int id) {
    for (auto& h : hooks_)
        if (h.first == id) h.second = nullptr;
}

void Application::setActive(bool a) {
    if (a == active_) return;
    active_ = a;
    const char* type = a ? EventType::ACTIVATE : EventType::DEACTIVATE;
    impl_->stage->dispatchEventWith(type);
    Bus::get().dispatchEventWith(type);
}

void Application::pumpEvents() {
    FrameReport::beginCarried();
    pollEvents();
    FrameReport::endCarried();
}

void Application::pollEvents() {
    SDL_Event ev;
    Stage& stage = *impl_->stage;
    auto toStage = [&](double wx, double wy, double& sx, double& sy) {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(impl_->window, &ww, &wh);
        sx = wx * stage.stageWidth() / std::max(1, ww);
        sy = wy * stage.stageHeight() / std::max(1, wh);
    };
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                stage.setStageSize(ev.window.data1, ev.window.data2);
                applyBackBuffer(drawScale_);
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                setActive(true);
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                setActive(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            if (ev.type != SDL_MOUSEMOTION && ev.button.which == SDL_TOUCH_MOUSEID) break;
            if (ev.type == SDL_MOUSEMOTION && ev.motion.which == SDL_TOUCH_MOUSEID) break;
            double sx, sy;
            int mx = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
            int my = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
            toStage(mx, my, sx, sy);
            TouchPhase ph;
            if (ev.type == SDL_MOUSEBUTTONDOWN) { impl_->mouseDown = true; ph = TouchPhase::Began; }
            else if (ev.type == SDL_MOUSEBUTTONUP) { impl_->mouseDown = false; ph = TouchPhase::Ended; }
            else ph = impl_->mouseDown ? TouchPhase::Moved : TouchPhase::Hover;
            impl_->touches->enqueue(0, ph, sx, sy);
            impl_->pointerX = sx;
            impl_->pointerY = sy;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            double sx = ev.tfinger.x * stage.stageWidth(), sy = ev.tfinger.y * stage.stageHeight();
            TouchPhase ph = ev.type == SDL_FINGERDOWN ? TouchPhase::Began
                            : ev.type == SDL_FINGERUP ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
            // Finger ids are large; keep them apart from the mouse's 0.
            impl_->touches->enqueue(1 + static_cast<int>(ev.tfinger.fingerId & 0x3FFFFFFF), ph, sx, sy);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
            int32_t notches = ev.wheel.y;
            if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            if (notches != 0) {
                // The wheel acts on what is under the pointer: a list or page there
                // scrolls; what none of them takes reaches the stage.
                Event wheel(EventType::MOUSE_WHEEL, true, notches);
                DisplayObject* under = stage.hitTest({impl_->pointerX, impl_->pointerY});
                if (under) under->dispatchEvent(wheel);
                else stage.dispatchEvent(wheel);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            uint32_t code = Keyboard::fromSdlKey(ev.key.keysym.sym);
            if (!code) break;
            uint32_t ch = (ev.key.keysym.sym >= 32 && ev.key.keysym.sym < 127) ? static_cast<uint32_t>(ev.key.keysym.sym) : 0;
            SDL_Keymod mod = static_cast<SDL_Keymod>(ev.key.keysym.mod);
            KeyboardEvent ke(ev.type == SDL_KEYDOWN ? EventType::KEY_DOWN : EventType::KEY_UP, code, ch,
                             (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0);
            // The owner of the typing hears the key first; what it takes goes no further.
            const bool press = ev.type == SDL_KEYDOWN;
            const std::string typed = press && ch ? std::string(1, static_cast<char>(ch)) : std::string();
            stage.textFocus().deliverKey(ke, press, typed, [&] { stage.broadcastEvent(ke); });
            break;
        }
        case SDL_TEXTINPUT: stage.textFocus().deliverText(ev.text.text); break;
        case SDL_TEXTEDITING: stage.textFocus().deliverComposition(ev.edit.text); break;
        default: break;
        }
    }
}

void Application::advance(double dt) {
    {
        ORVANDEL_TIMED_SECTION("touches");
        impl_->touches->advanceTime(dt);
    }
    {
        ORVANDEL_TIMED_SECTION("stage");
        impl_->stage->advanceTime(dt);
    }
    {
        ORVANDEL_TIMED_SECTION("tweens");
        impl_->juggler->advanceTime(dt);
    }
    ORVANDEL_TIMED_SECTION("frame hooks");
    // Index loop: a hook may add hooks; removed ones are skipped and pruned after.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        auto fn = hooks_[i].second;
        if (fn) fn(dt);
    }
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](auto& h) { return !h.second; }), hooks_.end());
}

void Application::render() {
    Painter& p = *impl_->painter;
    p.beginFrame(impl_->stage->color());
    impl_->stage->render(p);
    p.endFrame();
}

void Application::presentLoadingFrame(DisplayObject& shown) {
    if (!ok_) return;
    ++loadingFrames_;
    if (painting_) {
        Painter& p = *impl_->painter;
        p.beginFrame(impl_->stage->color());
        p.pushState();
        p.state().modelview = shown.getTransformationMatrix(nullptr);
        p.state().alpha = shown.alpha();
        shown.render(p);
        p.popState();
        p.endFrame();
        SDL_GL_SwapWindow(impl_->window);
        impl_->boundFramesInFlight();
    }
    FrameReport::loadingFrame(painting_);
    // Index loop: an observer may add observers; removed ones are skipped and pruned after.
    for (size_t i = 0; i < loadingObservers_.size(); ++i)
        if (auto fn = loadingObservers_[i].second) fn();
    loadingObservers_.erase(std::remove_if(loadingObservers_.begin(), loadingObservers_.end(),
                                           [](const auto& o) { return !o.second; }),
                            loadingObservers_.end());
}

int Application::addLoadingFrameObserver(std::function<void()> observer) {
    const int id = nextHookId_++;
    loadingObservers_.emplace_back(id, std::move(observer));
    return id;
}

void Application::removeLoadingFrameObserver(int id) {
    for (auto& o : loadingObservers_)
        if (o.first == id) o.second = nullptr;
}

bool Application::step(bool draw) {
    if (!ok_) return false;
    painting_ = draw;
    // The frame report's bracket: what the frame did, painted or not.
    struct ReportedFrame {
        bool painted = false;
        ReportedFrame() { FrameReport::beginFrame(); }
        ~ReportedFrame() { FrameReport::endFrame(painted); }
    } reported;
    {
        ORVANDEL_TIMED_SECTION("input");
        pollEvents();
    }
    if (quit_) return false;
    if (config_.virtualClock && config_.fixedStep > 0) virtualMs_ += config_.fixedStep * 1000.0;
    int now = Clock::getTimer();
    double dt = config_.fixedStep > 0 ? config_.fixedStep : (now - lastTimer_) / 1000.0;
    lastTimer_ = now;
    if (frameRate_ <= 0) {
        // Paused: keep listening for input and activation, nothing else.
        if (config_.fixedStep <= 0) SDL_Delay(50);
        return !quit_;
    }
    advance(dt);
    if (draw) {
        {
            ORVANDEL_TIMED_SECTION("render");
            render();
        }
        ++frames_;
        ++paintedFrames_;
        reported.painted = true;
        ORVANDEL_TIMED_SECTION("swap");
        SDL_GL_SwapWindow(impl_->window);
        impl_->boundFramesInFlight();
    } else {
        ORVANDEL_TIMED_SECTION("layout");
        LayoutPass::run(*impl_->stage);
        ++frames_;
    }
    if (config_.fixedStep <= 0 && frameRate_ > 0) {
        int spent = Clock::getTimer() - now;
        int want = static_cast<int>(1000.0 / frameRate_);
        if (spent < want) SDL_Delay(static_cast<Uint32>(want - spent));
    }
    return !quit_;
}

void Application::run(int frames) {
    for (int i = 0; (frames <= 0 || i < frames) && step(); ++i) {
    }
}

Bitmap Application::screenshot() {
    Painter& p = *impl_->painter;
    // Draw again so the back buffer holds the frame (swapping may have dropped
    // it), at full size whatever the frames are drawn at.
    if (drawScale_ < 1) applyBackBuffer(1);
    render();
    int w = p.pixelWidth(), h = p.pixelHeight();
    std::vector<uint32_t> px = p.readPixels(0, 0, w, h);
    if (drawScale_ < 1) applyBackBuffer(drawScale_);
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel32(x, y, px[static_cast<size_t>(y) * w + x] | 0xFF000000u);
    return b;
}

} // namespace engine
