#pragma once
// A font made at run time from a family, size and style, registered under a
// name that text fields can use. Its glyphs are drawn at the native size and
// scaled, so it keeps its look (a pixel font stays crisp).
#include <string>

namespace engine {

class BitmapFont {
public:
    struct Info {
        std::string file;
        int nativeSize = 12;
        bool bold = false;
        bool smoothing = true;
    };
    // Registers (or replaces) a font name; false when the family has no file.
    static bool registerFont(const std::string& name, const std::string& family, int size, bool bold = false);
    static const Info* find(const std::string& name);
    static void reset();
};

} // namespace engine
