#pragma once
// A key of the on-screen keyboard pressed or released. The code is unsigned:
// the layout-switch code -1 travels as 4294967295. Keys made with a label
// (space, TAB, RETURN, BACKSPACE, CAPSLOCK, the switch key) carry no character.
#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"

class KeyEvent : public engine::Event {
public:
    static constexpr const char* KEY_UP = "softKeyboard_keyUp";
    static constexpr const char* KEY_DOWN = "softKeyboard_keyDown";
    static constexpr const char* SHOW_VARIANTS = "softKeyboard_showVariants";

    KeyEvent(const std::string& type, uint32_t charCode, std::optional<std::string> character = std::nullopt,
             std::any data = {});

    const std::optional<std::string>& Char() const { return _char; }
    uint32_t charCode() const { return _charCode; }

    std::string toString() const;
    // Every "{i}" in the format replaced by the i-th value.
    static std::string formatString(std::string format, const std::vector<std::string>& values);

private:
    std::optional<std::string> _char;
    uint32_t _charCode;
};
