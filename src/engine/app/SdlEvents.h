#pragma once
// The platform's input events made by hand, as SDL would hand them to the
// application: a key, the mouse, its wheel, typed and composed text, a finger,
// the window's focus. The scripted runs and the tests press, click and type
// through these, so that their input takes the path a player's input takes.
// Each is pumped into the application at once.
#include <cstdint>
#include <string>

namespace engine {

class Application;

class SdlEvents {
public:
    // `sym` is an SDL key code (SDLK_...).
    // `mod`: the modifier keys held with it (KMOD_CTRL, ...), none by default.
    static void key(Application& app, bool down, int32_t sym, uint16_t mod = 0);
    // `sdlType`: SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN or SDL_MOUSEBUTTONUP; window points.
    static void mouse(Application& app, uint32_t sdlType, double x, double y);
    // The wheel turned by `notches` (positive away from the player) where the mouse is.
    static void wheel(Application& app, int notches);
    static void focus(Application& app, bool gained);
    // Handed over in pieces of whole characters, as the platform does.
    static void text(Application& app, const std::string& text);
    // Text still being composed (an input method's draft), not yet typed.
    static void composition(Application& app, const std::string& text);
    // `sdlType`: SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP; window points.
    static void finger(Application& app, uint32_t sdlType, int finger, double x, double y);
};

} // namespace engine
