#pragma once
// The runtime's key codes, and the mapping from SDL's.
#include <cstdint>

namespace engine {

namespace Keyboard {
inline constexpr uint32_t BACKSPACE = 8, TAB = 9, ENTER = 13, SHIFT = 16, CONTROL = 17, ALTERNATE = 18,
                          CAPS_LOCK = 20, ESCAPE = 27, SPACE = 32, PAGE_UP = 33, PAGE_DOWN = 34, END = 35, HOME = 36,
                          LEFT = 37, UP = 38, RIGHT = 39, DOWN = 40, INSERT = 45, DELETE = 46,
                          NUMBER_0 = 48, NUMBER_9 = 57, A = 65, Z = 90,
                          NUMPAD_0 = 96, NUMPAD_9 = 105, NUMPAD_MULTIPLY = 106, NUMPAD_ADD = 107, NUMPAD_ENTER = 108,
                          NUMPAD_SUBTRACT = 109, NUMPAD_DECIMAL = 110, NUMPAD_DIVIDE = 111,
                          F1 = 112, F12 = 123, SEMICOLON = 186, EQUAL = 187, COMMA = 188, MINUS = 189, PERIOD = 190,
                          SLASH = 191, BACKQUOTE = 192, LEFTBRACKET = 219, BACKSLASH = 220, RIGHTBRACKET = 221,
                          QUOTE = 222, BACK = 0x01000016, MENU = 0x01000012;

// The runtime's code for an SDL key code; 0 when it has none.
uint32_t fromSdlKey(int32_t sdlKey);
} // namespace Keyboard

} // namespace engine
