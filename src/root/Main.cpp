#include "root/Main.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/sound/SoundKit.h"
#include "engine/app/Application.h"
#include "engine/console/Console.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "engine/input/Keyboard.h"
#include "engine/input/KeyboardEvent.h"
#include "engine/services/ApplicationExtension.h"
#include "engine/text/TextField.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/PopUpManager.h"
#include "engine/geom/Point.h"
#include "base/screen.h"
#include "root/ConsoleMethods.h"
#include "root/Game.h"
#include "root/GameWiring.h"
#include "system/Events.h"
#include "system/Input/GamePad.h"
#include "universe/Managers/ShipsManager.h"
#include "system/Save/SaveStore.h"
#include "system/PlayerControls.h"
#include "system/Save/SettingsSave.h"
#include "ui/skin/BaseMetalWorksMobileTheme.h"

Main* Main::_instance = nullptr;
std::unique_ptr<GamePad> Main::Gamepad;

namespace {
constexpr uint32_t KEY_BACK = 16777238, KEY_MENU = 16777234, KEY_SEARCH = 16777247;
// Letter and digit keys by their runtime codes.
constexpr uint32_t KEY_0 = 48, KEY_1 = 49, KEY_2 = 50, KEY_3 = 51, KEY_A = 65, KEY_M = 77, KEY_P = 80, KEY_Q = 81;
}

void Main::reset() {
    Platform::reset();
    engine::TextField::setSmallestSize(0);
    Gamepad.reset();
    GamePad::reset();
}

Main::Main(engine::Application& app, std::function<void(GameParts&)> adjustParts)
    : app_(app), adjustParts_(std::move(adjustParts)), saves_(std::make_shared<SaveStore>()) {
    _instance = this;
    // One game to a data folder: a second one would write the same stores.
    if (!dataFolder_.claim()) return;
    Game::save_settings = SettingsSave::LoadSettings(4, saves_);
    if (Game::save_settings && Game::save_settings->_settings.lang.empty())
        Game::save_settings->_settings.lang = deviceLanguage();
    // The pad reads the stored bindings from the first frame.
    GamePad::UseSettings();
    try {
        Gamepad = std::make_unique<GamePad>();
    } catch (const std::exception& e) {
        engine::Log::error(std::string("game pad could not be made: ") + e.what());
        Gamepad.reset();
    }
    padHook_ = app_.addFrameHook([sinceTrim = 0.0](double dt) mutable {
        if (Gamepad) Gamepad->Update();
        // Sound completions and fades are delivered on the game thread, once a frame.
        engine::SoundKit::pump();
        // The C library gives back the free pages within its heaps every two seconds:
        // with huge pages under its blocks, freed memory would otherwise stay resident.
        sinceTrim += dt;
        if (sinceTrim >= 2.0) {
            sinceTrim = 0;
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
        }
    });
    if (!isIOS && engine::ApplicationExtension::isSupported()) {
        auto& ext = engine::ApplicationExtension::getInstance();
        ext.setStage(&app_.stage());
        ext.setDisplayMode(engine::ApplicationExtension::DISPLAY_MODE_IMMERSIVE,
                           engine::ApplicationExtension::LAYOUT_MODE_SHORT_EDGES);
        ext.hideStatusBar("none");
    }
    frameHook_ = app_.addFrameHook([this](double) { stage_enterFrame(); });
    StartLauncher();
}

Main::~Main() {
    // The console's panel and keys go with the game they stood over.
    if (console) console->detach();
    if (frameHook_) app_.removeFrameHook(frameHook_);
    if (padHook_) app_.removeFrameHook(padHook_);
    app_.stage().removeListenersOf(this);
    engine::Bus::get().removeListenersOf(this);
    engine::Bus::get().removeListenersOf(&activateListener_);
    if (engine::PopUpManager::root() == popUps_.get()) engine::PopUpManager::setRoot(nullptr);
    if (popUps_) popUps_->removeFromParent(false);
    popUps_.reset();
    if (game_) game_->removeFromParent(false);
    game_.reset();
    if (_instance == this) _instance = nullptr;
    // The text size floor went with the screen it was measured for.
    engine::TextField::setSmallestSize(0);
}

void Main::StartLauncher() {
    // The application's stage exists from the start.
    _launcher_added_to_stage = true;
    // The shell sizes the stage before the first frame: that is the stage's resize notice.
    if (app_.stage().stageWidth() > 0 && app_.stage().stageHeight() > 0) _launcher_resized = true;
    app_.stage().addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) {
        if (!_launcher_started) _launcher_resized = true;
        else fitRoot();
    });
}

void Main::stage_enterFrame() {
    if (_launcher_started) return;
    const double now = engine::Clock::getTimer();
    _launcher_deltaTime = (now - _launcher_lastTick) / 1000.0;
    _launcher_time_waited += _launcher_deltaTime;
    CheckCanLaunch();
    _launcher_lastTick = now;
}

void Main::CheckCanLaunch() {
    if (_launcher_started) return;
    if (!_launcher_added_to_stage) return;
    if (!_launcher_resized && !(_launcher_time_waited > _launcher_max_time_wait)) return;
    if (isIOS && engine::ApplicationExtension::isSupported()) {
        auto& ext = engine::ApplicationExtension::getInstance();
        ext.setStage(&app_.stage());
        ext.setDisplayMode(engine::ApplicationExtension::DISPLAY_MODE_IMMERSIVE,
                           engine::ApplicationExtension::LAYOUT_MODE_SHORT_EDGES);
        ext.hideStatusBar("none");
    }
    _launcher_started = true;
    if (frameHook_) app_.removeFrameHook(frameHook_);
    frameHook_ = 0;
    // The activation listener comes with a deactivation (see stage_deactivateHandler).
    engine::Bus::get().addEventListener(engine::EventType::DEACTIVATE, this,
                                        [this](engine::Event&) { stage_deactivateHandler(); });
    Init();
}

void Main::Init() {
    engine::Stage& stage = app_.stage();
    stage.addEventListener(engine::EventType::KEY_DOWN, this, [this, &stage](engine::Event& e) {
        auto* ke = dynamic_cast<engine::KeyboardEvent*>(&e);
        // An open alert takes the arrows, Space and Enter for its buttons.
        if (ke && !engine::FocusManager::takesKey(stage, ke->keyCode())) CheckKeypress(ke->keyCode());
    });
    stage.addEventListener(engine::EventType::MOUSE_WHEEL, this, [this](engine::Event& e) {
        if (const auto* n = e.dataAs<int32_t>()) CheckWheel(*n);
    });
    stage.addEventListener(engine::EventType::KEY_UP, this, [this](engine::Event& e) {
        if (auto* ke = dynamic_cast<engine::KeyboardEvent*>(&e)) CheckKeyUnpress(ke->keyCode());
    });
    const double W = stage.stageWidth(), H = stage.stageHeight();
    screenWidth = engine::toInt32(W);
    screenHeight = engine::toInt32(H);
    SettingsData2* s2 = Game::save_settings ? &Game::save_settings->_settings2 : nullptr;
    if (s2) {
        s2->landscape = true;
        const double ratio = std::max(W, H) / std::max(1.0, std::min(W, H));
        if (s2->isNew && ratio < 1.61) s2->UIScale = 1.25;
    }
    measureScreen(W, H);
    auto& ext = engine::ApplicationExtension::getInstance();
    if (engine::ApplicationExtension::isSupported() && ext.hasDisplayCutout()) {
        auto in = ext.getSafeInsets();
        _SHIFT_TOP = std::max(_SHIFT_TOP, in.top / _graphics_scale);
        _SHIFT_BOTTOM = std::max(_SHIFT_BOTTOM, in.bottom / _graphics_scale);
        _SHIFT_LEFT = std::max(_SHIFT_LEFT, in.left / _graphics_scale);
        _SHIFT_RIGHT = std::max(_SHIFT_RIGHT, in.right / _graphics_scale);
        _SHIFT_TOP = _SHIFT_BOTTOM = std::max(_SHIFT_TOP, _SHIFT_BOTTOM);
        _SHIFT_LEFT = _SHIFT_RIGHT = std::max(_SHIFT_LEFT, _SHIFT_RIGHT);
    }
    publishScreenSize();
    StartStarling();
}

void Main::publishScreenSize() {
    screen::width = screenWidth;
    screen::width_no_shifts = engine::toInt32(screenWidth - _SHIFT_LEFT - _SHIFT_RIGHT);
    screen::height = screenHeight;
    screen::maxSide = std::max(screen::width, screen::height);
    screen::minSide = std::min(screen::width, screen::height);
}

void Main::measureScreen(double W, double H) {
    const SettingsData2* s2 = Game::save_settings ? &Game::save_settings->_settings2 : nullptr;
    const double uiScale = s2 && s2->UIScale > 0 ? s2->UIScale : 1.25;
    _graphics_scale = std::min(W / screenWidthDefault, H / screenHeightDefault) / uiScale;
    if (!(_graphics_scale > 0)) _graphics_scale = 1;
    screenWidth = engine::toInt32(W / _graphics_scale);
    screenHeight = engine::toInt32(H / _graphics_scale);
    publishScreenSize();
    // No text is drawn under the theme's smallest size on the window: a text
    // format smaller than that in the game's units is drawn at the smallest
    // whole size that is not.
    engine::TextField::setSmallestSize(std::ceil(BaseMetalWorksMobileTheme::SMALLEST_FONT_SIZE / _graphics_scale - 1e-9));
}

void Main::fitRoot() {
    if (!game_) return;
    const double W = app_.stage().stageWidth(), H = app_.stage().stageHeight();
    // A window of another size is measured as a window launched at that size
    // (the same graphics scale and logical screen), and everything on the
    // screen hears of it on the bus and lays itself out again.
    if (W > 0 && H > 0) measureScreen(W, H);
    game_->setScale(_graphics_scale);
    if (popUps_) popUps_->setScale(_graphics_scale);
    // Every control measures itself again (its text may be drawn at another size).
    engine::FeathersControl::invalidateTree(*game_);
    if (popUps_) engine::FeathersControl::invalidateTree(*popUps_);
    engine::Bus::get().dispatchEventWith(engine::EventType::RESIZE, false,
                                         engine::Point(screenWidth, screenHeight));
}

void Main::StartStarling() {
    GameWiring::install();
    GameParts parts = GameWiring::gameParts();
    if (adjustParts_) adjustParts_(parts);
    game_ = std::make_shared<Game>(std::move(parts), saves_);
    GameWiring::linkSaves(*game_->saves);
    GameWiring::linkKeys(keyHooks, game_->controls);
    GameWiring::linkMaps(*game_->mapLinks);
    GameWiring::linkShips(*game_->shipServices);
    GameWiring::linkWorld(*game_->worldHooks);
    app_.stage().addChild(game_);
    // Pop-ups (alerts, toasts, callouts) stand over the game in its units.
    popUps_ = std::make_shared<engine::Sprite>();
    app_.stage().addChild(popUps_);
    engine::PopUpManager::setRoot(popUps_.get());
    fitRoot();
    console = engine::Console::startIf(isPC, &app_.stage());
    if (console) console->Register([] { ConsoleMethods::GC(); }, "gc", "- runs garbage collection");
}

void Main::stage_deactivateHandler() {
    // A desktop window that loses the focus plays on, with its sound.
    if (isPC) return;
    if (game_ && game_->parts.onSoundOff) game_->parts.onSoundOff();
    if (Game::save_settings && Game::save_settings->_settings2.pauseInBG) {
        app_.setFrameRate(0);
        PAUSE_GLOBAL = true;
    }
    // Listened for only after a deactivation: the sound comes back only after it went.
    engine::Bus::get().addEventListener(engine::EventType::ACTIVATE, &activateListener_,
                                        [this](engine::Event&) { stage_activateHandler(); });
}

void Main::stage_activateHandler() {
    if (isPC) return;
    if (game_ && game_->parts.onSoundOn) game_->parts.onSoundOn();
    app_.setFrameRate(screen::fps);
    PAUSE_GLOBAL = false;
    engine::Bus::get().removeEventListener(engine::EventType::ACTIVATE, &activateListener_);
}

void Main::CheckWheel(int32_t notches) {
    if (notches == 0 || !keyHooks.wheelZoom) return;
    keyHooks.wheelZoom(notches > 0);
}

void Main::CheckKeypress(uint32_t keyCode) {
    if (!isPC) return;
    auto storyStep = [this] { return keyHooks.mainStoryID ? keyHooks.mainStoryID() : 0; };
    auto invert = [] { return Game::save_settings && Game::save_settings->_settings.gameplay_control_invert; };
    auto call = [](const std::function<void()>& f) { if (f) f(); };
    // A page, the galaxy map or the star-system map over the flight view takes
    // the keys that fly the ship, as it takes the touches from the HUD's
    // engine areas: a key pressed there neither turns, boosts nor fires the
    // ship out of sight (a docked ship stays at its station).
    const bool flying = !keyHooks.flightKeys || keyHooks.flightKeys();
    auto& bus = engine::Bus::get();
    switch (keyCode) {
    case engine::Keyboard::LEFT:
    case engine::Keyboard::RIGHT: {
        if (!flying) break;
        const bool left = keyCode == engine::Keyboard::LEFT;
        if (keyHooks.stopWarpOut) keyHooks.stopWarpOut();
        if (keyHooks.engine) keyHooks.engine(invert() ? !left : left, true);
        // The tutorial's engine lessons listen for these notices; the keys
        // send them for as long as the HUD's engine areas do, so a keyboard
        // passes every lesson, holding both engines at once included.
        if (storyStep() <= 9)
            bus.dispatchEventWith(Events::BUTTON_START_TOUCH, true,
                                  std::string(left ? "BUTTON_ENGINE_LEFT" : "BUTTON_ENGINE_RIGHT"));
        break;
    }
    case engine::Keyboard::UP: call(keyHooks.zoomIn); break;
    case engine::Keyboard::DOWN: call(keyHooks.zoomOut); break;
    case KEY_P: call(keyHooks.calcPath); break;
    case engine::Keyboard::BACKSPACE:
        if (flying) call(keyHooks.boost);
        break;
    case KEY_M: call(keyHooks.visibleChange); break;
    case engine::Keyboard::SPACE:
        if (flying && game_) game_->controls->fire = true;
        break;
    case KEY_BACK: case KEY_MENU: case KEY_SEARCH: break;
    case KEY_0:
        // Rewrites the save's quest list: never on a player's build.
        if (isDebug) call(keyHooks.debugCompleteQuests);
        break;
    case KEY_1:
    case KEY_2:
    case KEY_3:
        if (isDebug && keyHooks.debugSideStoryStep)
            keyHooks.debugSideStoryStep(static_cast<int>(keyCode - KEY_0));
        break;
    case KEY_Q: if (keyHooks.systemMapZoom) keyHooks.systemMapZoom(2.0); break;
    case KEY_A: if (keyHooks.systemMapZoom) keyHooks.systemMapZoom(0.5); break;
    default: break;
    }
}

void Main::CheckKeyUnpress(uint32_t keyCode) {
    auto invert = [] { return Game::save_settings && Game::save_settings->_settings.gameplay_control_invert; };
    auto& bus = engine::Bus::get();
    switch (keyCode) {
    case engine::Keyboard::LEFT:
    case engine::Keyboard::RIGHT: {
        const bool left = keyCode == engine::Keyboard::LEFT;
        if (keyHooks.engine) keyHooks.engine(invert() ? !left : left, false);
        bus.dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                              std::string(left ? "BUTTON_ENGINE_LEFT" : "BUTTON_ENGINE_RIGHT"));
        break;
    }
    case engine::Keyboard::SPACE:
        if (isPC && game_) game_->controls->fire = false;
        break;
    default: break;
    }
}
