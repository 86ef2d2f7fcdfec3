/*
 * Wraps one text field in a sprite: the constructor builds the field, hands it to the sprite as a
 * child and keeps a raw pointer to it, and the other methods work through that pointer until
 * Destroy clears it.
 */
#include "base/Text.h"

#include "engine/io/Utf16.h"
#include "engine/text/TextField.h"

namespace {
engine::Align alignOf(const std::string& a) {
    if (a == "center") return engine::Align::Center;
    if (a == "right") return engine::Align::Right;
    return engine::Align::Left;
}
} // namespace

Text::Text(const std::string& text, int32_t fontSize, uint32_t color, const std::string& hAlign,
           const std::string& fontName, bool bold)
    : size(fontSize) {
    // Character count times font size, so "Hello" at size 8 asks for a width of 40.
    requestedWidth_ = double(size) * double(engine::Utf16::length(text));
    engine::TextFormat format;
    format.horizontalAlign = alignOf(hAlign);
    format.size = size;
    format.font = fontName;
    // Drops the top byte: the default 0xFFFFFFFF becomes 0xFFFFFF.
    format.color = color & 0xFFFFFF;
    format.bold = bold;
    auto field = std::make_shared<engine::TextField>(requestedWidth_, size, text, format);
    field->setWordWrap(true);
    field->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    field->setPosition(0, 0);
    field->setTouchable(false);
    text_field = addChild(std::move(field));
}

std::string Text::text() const { return text_field ? text_field->text() : std::string(); }

// The box gets a new width for the new text and keeps its height.
void Text::setText(const std::string& value) {
    if (!text_field) return;
    text_field->setText(value);
    requestedWidth_ = double(size) * double(engine::Utf16::length(value));
    text_field->setBoxSize(requestedWidth_, text_field->boxHeight());
}

void Text::Destroy() {
    if (text_field) {
        removeChild(text_field, true);
        // Cleared so that text() then gives an empty string and setText returns early.
        text_field = nullptr;
    }
    removeFromParent(false);
}
