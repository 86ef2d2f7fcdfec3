#pragma once
#include <cstdint>
#include <string>

namespace engine {

enum class Align { Left, Center, Right, Top, Bottom };

struct TextFormat {
    std::string font = "DejaVu Sans";   // a family name, or the name of a registered bitmap font
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    Align horizontalAlign = Align::Center;
    Align verticalAlign = Align::Center;
    double leading = 0;         // extra space between lines
    double letterSpacing = 0;   // extra space between characters
};

enum class TextFieldAutoSize { None, Horizontal, Vertical, BothDirections };

} // namespace engine
