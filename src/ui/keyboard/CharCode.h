/*
 * Compile-time integer codes that Key stores, compares and reports in its events. From 32 to 126
 * each value is the character's ASCII code, so Key turns a code into text with a plain cast. The
 * negative values mark keys that stand for no character and cannot clash with one.
 */
#pragma once
// Named key codes of the on-screen keyboard: fifteen special codes and the
// printable ASCII characters under their names.
#include <cstdint>

struct CharCode {
    // Key hides a SPACER key and raises no key-down for SWITCH_LAYOUT. RETURN and ENTER are both
    // 13, so one switch cannot have a case for each.
    static constexpr int32_t SWITCH_LAYOUT = -1, DONE = -2, SPACER = -3, BACKSPACE = 8, TAB = 9, RETURN = 13,
                             ENTER = 13, SHIFT = 16, CONTROL = 17, PAUSE_BREAK = 19, CAPS_LOCK = 20, ESCAPE = 27,
                             DELETE = 127, NUM_LOCK = 144, SCROLL_LOCK = 145;

    // HYPHEN and MINUS share 45 and cannot be told apart by code. The digits are consecutive:
    // DIGIT_0 + 7 is 55, DIGIT_7.
    static constexpr int32_t SPACE = 32, EXCLAMATION_MARK = 33, QUOTE = 34, HASH = 35, DOLLAR = 36, PERCENT = 37,
                             AMPERSAND = 38, APOSTROPHE = 39, LEFT_PARENTHESIS = 40, RIGHT_PARENTHESIS = 41,
                             ASTERISK = 42, PLUS = 43, COMMA = 44, HYPHEN = 45, MINUS = 45, PERIOD = 46, SLASH = 47,
                             DIGIT_0 = 48, DIGIT_1 = 49, DIGIT_2 = 50, DIGIT_3 = 51, DIGIT_4 = 52, DIGIT_5 = 53,
                             DIGIT_6 = 54, DIGIT_7 = 55, DIGIT_8 = 56, DIGIT_9 = 57, COLON = 58, SEMICOLON = 59,
                             LESS_THAN = 60, EQUAL = 61, GREATER_THAN = 62, QUESTION_MARK = 63, AT_SIGN = 64;
    // Each capital is 32 below its small letter: 65 + 32 = 97. Key's case change moves a key's
    // code between these two ranges.
    static constexpr int32_t UPPERCASE_A = 65, UPPERCASE_B = 66, UPPERCASE_C = 67, UPPERCASE_D = 68,
                             UPPERCASE_E = 69, UPPERCASE_F = 70, UPPERCASE_G = 71, UPPERCASE_H = 72,
                             UPPERCASE_I = 73, UPPERCASE_J = 74, UPPERCASE_K = 75, UPPERCASE_L = 76,
                             UPPERCASE_M = 77, UPPERCASE_N = 78, UPPERCASE_O = 79, UPPERCASE_P = 80,
                             UPPERCASE_Q = 81, UPPERCASE_R = 82, UPPERCASE_S = 83, UPPERCASE_T = 84,
                             UPPERCASE_U = 85, UPPERCASE_V = 86, UPPERCASE_W = 87, UPPERCASE_X = 88,
                             UPPERCASE_Y = 89, UPPERCASE_Z = 90;
    // These sit between the two letter ranges, so a test from 65 to 122 would take them for
    // letters.
    static constexpr int32_t LEFT_BRACKET = 91, BACKSLASH = 92, RIGHT_BRACKET = 93, CIRCUMFLEX_ACCENT = 94,
                             UNDERSCORE = 95, BACKTICK = 96;
    static constexpr int32_t LOWERCASE_A = 97, LOWERCASE_B = 98, LOWERCASE_C = 99, LOWERCASE_D = 100,
                             LOWERCASE_E = 101, LOWERCASE_F = 102, LOWERCASE_G = 103, LOWERCASE_H = 104,
                             LOWERCASE_I = 105, LOWERCASE_J = 106, LOWERCASE_K = 107, LOWERCASE_L = 108,
                             LOWERCASE_M = 109, LOWERCASE_N = 110, LOWERCASE_O = 111, LOWERCASE_P = 112,
                             LOWERCASE_Q = 113, LOWERCASE_R = 114, LOWERCASE_S = 115, LOWERCASE_T = 116,
                             LOWERCASE_U = 117, LOWERCASE_V = 118, LOWERCASE_W = 119, LOWERCASE_X = 120,
                             LOWERCASE_Y = 121, LOWERCASE_Z = 122;
    static constexpr int32_t LEFT_BRACE = 123, PIPE = 124, RIGHT_BRACE = 125, TILDE = 126;
};
