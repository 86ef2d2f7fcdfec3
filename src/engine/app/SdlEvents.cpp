/*
 * Fills a zeroed SDL_Event for one input, stamps it with the application's window id, pushes it on
 * SDL's queue and has the application pump its events before returning. The functions keep no
 * state between calls, so a click is made by calling them in its order: press, then release.
 * Positions come in as window points; the mouse passes them on cut to whole numbers, the finger as
 * shares of the window size.
 */
#include "engine/app/SdlEvents.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Application.h"

namespace engine {

void SdlEvents::key(Application& app, bool down, int32_t sym, uint16_t mod) {
    SDL_Event ev{};
    ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    ev.key.windowID = app.windowId();
    ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    ev.key.keysym.sym = sym;
    // Looked up through the current keyboard layout, so that handlers reading the scancode and
    // those reading the key code see the same key.
    ev.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    ev.key.keysym.mod = mod;
    SDL_PushEvent(&ev);
    app.pumpEvents();
}

void SdlEvents::mouse(Application& app, uint32_t sdlType, double x, double y) {
    SDL_Event ev{};
    ev.type = sdlType;
    // Motion and button events are different members of the SDL_Event union, so only the one that
    // fits the type is filled. Any type but motion is taken as a left button event.
    if (sdlType == SDL_MOUSEMOTION) {
        ev.motion.windowID = app.windowId();
        ev.motion.which = 0;
        ev.motion.x = static_cast<int32_t>(x);
        ev.motion.y = static_cast<int32_t>(y);
    } else {
        ev.button.windowID = app.windowId();
        ev.button.which = 0;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = sdlType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = static_cast<int32_t>(x);
        ev.button.y = static_cast<int32_t>(y);
    }
    SDL_PushEvent(&ev);
    app.pumpEvents();
}

void SdlEvents::wheel(Application& app, int notches) {
    SDL_Event ev{};
    ev.type = SDL_MOUSEWHEEL;
    ev.wheel.windowID = app.windowId();
    ev.wheel.which = 0;
    ev.wheel.y = notches;
    ev.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&ev);
    app.pumpEvents();
}

void SdlEvents::focus(Application& app, bool gained) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.windowID = app.windowId();
    ev.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&ev);
    app.pumpEvents();
}

void SdlEvents::text(Application& app, const std::string& text) {
    // One byte is kept for the closing zero: SDL2's array of 32 bytes leaves 31 for a piece.
    constexpr size_t kPiece = sizeof(SDL_TextInputEvent::text) - 1;
    for (size_t at = 0; at < text.size();) {
        // A piece must not end inside a UTF-8 character, so it shrinks while the byte after it is
        // a continuation byte. With 30 ASCII letters and a two-byte letter, n goes from 31 to 30
        // and that letter opens the next piece.
        size_t n = std::min(kPiece, text.size() - at);
        while (n > 0 && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) --n;
        // Reached only when every byte tested back to the start is a continuation byte, which
        // valid UTF-8 never has in such a run; without the break the loop would not move on.
        if (n == 0) break;
        SDL_Event ev{};
        ev.type = SDL_TEXTINPUT;
        ev.text.windowID = app.windowId();
        text.copy(ev.text.text, n, at);
        ev.text.text[n] = '\0';
        SDL_PushEvent(&ev);
        at += n;
    }
    app.pumpEvents();
}

void SdlEvents::composition(Application& app, const std::string& text) {
    SDL_Event ev{};
    ev.type = SDL_TEXTEDITING;
    ev.edit.windowID = app.windowId();
    const size_t n = std::min(sizeof(SDL_TextEditingEvent::text) - 1, text.size());
    text.copy(ev.edit.text, n);
    ev.edit.text[n] = '\0';
    SDL_PushEvent(&ev);
    app.pumpEvents();
}

void SdlEvents::finger(Application& app, uint32_t sdlType, int finger, double x, double y) {
    int w = 1, h = 1;
    // SDL gives finger positions as shares of the window: x = 320 in a window 1280 wide becomes
    // 0.25. A size of 0 is raised to 1 before the division.
    app.windowSize(w, h);
    SDL_Event ev{};
    ev.type = sdlType;
    ev.tfinger.touchId = 1;
    ev.tfinger.fingerId = finger;
    ev.tfinger.x = static_cast<float>(x / std::max(1, w));
    ev.tfinger.y = static_cast<float>(y / std::max(1, h));
    ev.tfinger.pressure = sdlType == SDL_FINGERUP ? 0.0f : 1.0f;
    ev.tfinger.windowID = app.windowId();
    SDL_PushEvent(&ev);
    app.pumpEvents();
}

} // namespace engine
