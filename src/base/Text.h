#pragma once
// A text label: a sprite holding one text field, sized from the font size and
// the number of characters (size points per character, size points high) and
// then auto-sized to its text.
#include <cstdint>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class TextField;
}

class Text : public engine::Sprite {
public:
    explicit Text(const std::string& text = "", int32_t size = 8, uint32_t color = 0xFFFFFFFF,
                  const std::string& hAlign = "left", const std::string& fontName = "DejaVuSans", bool bold = false);

    std::string text() const;
    void setText(const std::string& value);
    // Releases the text field and leaves the parent; the label is not used afterwards.
    void Destroy();

    int32_t size = 8;
    engine::TextField* text_field = nullptr;
    // The width the label asked of its field (size x characters).
    double requestedWidth() const { return requestedWidth_; }

private:
    double requestedWidth_ = 0;
};
