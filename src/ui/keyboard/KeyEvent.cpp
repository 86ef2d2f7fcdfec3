/*
 * Carries a key's code and optional character in an event that does not bubble, and renders it as
 * text through a small placeholder formatter.
 */
#include "ui/keyboard/KeyEvent.h"

KeyEvent::KeyEvent(const std::string& type, uint32_t charCode, std::optional<std::string> character, std::any data)
    : engine::Event(type, false, std::move(data)), _char(std::move(character)), _charCode(charCode) {}

std::string KeyEvent::toString() const {
    return formatString("[KeyEvent type=\"{0}\" char=\"{1}\" charCode={2} bubbles={3}]",
                        {type(), _char ? *_char : "null", std::to_string(_charCode), bubbles() ? "true" : "false"});
}

std::string KeyEvent::formatString(std::string format, const std::vector<std::string>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        size_t at = 0;
        while ((at = format.find(placeholder, at)) != std::string::npos) {
            format.replace(at, placeholder.size(), values[i]);
            // The search resumes behind the inserted text, so a value containing its own
            // placeholder is not replaced again endlessly.
            at += values[i].size();
        }
    }
    return format;
}
