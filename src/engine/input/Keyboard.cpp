/*
 * Translates SDL key codes to the runtime's: runs that are consecutive in both sets go by offset,
 * the other keys through a switch. Left and right modifiers share one code, and so do the two
 * Enter keys, so a listener cannot tell them apart by key code.
 */
#include "engine/input/Keyboard.h"

#include <SDL_keycode.h>

namespace engine::Keyboard {

uint32_t fromSdlKey(int32_t k) {
    // SDL uses the lower-case letter and the runtime the capital: SDLK_c is 2 past SDLK_a, which
    // gives 65 + 2 = 67.
    if (k >= SDLK_a && k <= SDLK_z) return A + static_cast<uint32_t>(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return NUMBER_0 + static_cast<uint32_t>(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return F1 + static_cast<uint32_t>(k - SDLK_F1);
    // SDL places keypad 0 after keypad 9, so this run starts at 1 and 0 has its own case below.
    // Keypad 5 gives 96 + 1 + 4 = 101.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return NUMPAD_0 + 1 + static_cast<uint32_t>(k - SDLK_KP_1);
    switch (k) {
    case SDLK_BACKSPACE: return BACKSPACE;
    case SDLK_TAB: return TAB;
    case SDLK_RETURN: return ENTER;
    case SDLK_KP_ENTER: return ENTER;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return SHIFT;
    case SDLK_LCTRL: case SDLK_RCTRL: return CONTROL;
    case SDLK_LALT: case SDLK_RALT: return ALTERNATE;
    case SDLK_CAPSLOCK: return CAPS_LOCK;
    case SDLK_ESCAPE: return ESCAPE;
    case SDLK_SPACE: return SPACE;
    case SDLK_PAGEUP: return PAGE_UP;
    case SDLK_PAGEDOWN: return PAGE_DOWN;
    case SDLK_END: return END;
    case SDLK_HOME: return HOME;
    case SDLK_LEFT: return LEFT;
    case SDLK_UP: return UP;
    case SDLK_RIGHT: return RIGHT;
    case SDLK_DOWN: return DOWN;
    case SDLK_INSERT: return INSERT;
    case SDLK_DELETE: return DELETE;
    case SDLK_KP_0: return NUMPAD_0;
    case SDLK_KP_MULTIPLY: return NUMPAD_MULTIPLY;
    case SDLK_KP_PLUS: return NUMPAD_ADD;
    case SDLK_KP_MINUS: return NUMPAD_SUBTRACT;
    case SDLK_KP_PERIOD: return NUMPAD_DECIMAL;
    case SDLK_KP_DIVIDE: return NUMPAD_DIVIDE;
    case SDLK_SEMICOLON: return SEMICOLON;
    case SDLK_EQUALS: return EQUAL;
    case SDLK_COMMA: return COMMA;
    case SDLK_MINUS: return MINUS;
    case SDLK_PERIOD: return PERIOD;
    case SDLK_SLASH: return SLASH;
    case SDLK_BACKQUOTE: return BACKQUOTE;
    case SDLK_LEFTBRACKET: return LEFTBRACKET;
    case SDLK_BACKSLASH: return BACKSLASH;
    case SDLK_RIGHTBRACKET: return RIGHTBRACKET;
    case SDLK_QUOTE: return QUOTE;
    case SDLK_AC_BACK: return BACK;
    case SDLK_MENU: return MENU;
    default: return 0;
    }
}

} // namespace engine::Keyboard
