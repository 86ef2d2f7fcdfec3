#pragma once
// Finds font files for family names. The game's own list (assets/fonts/fonts.txt:
// family, file, package) comes first, then well-known system places. Text whose
// characters a face lacks falls back along the chain of fallbackFiles().
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class FontLibrary {
public:
    // The file for a family (and bold, where a bold file exists); empty when none.
    static std::string resolve(const std::string& family, bool bold = false);
    // Files tried, in order, for characters the chosen face lacks.
    static const std::vector<std::string>& fallbackFiles();
    // Adds or replaces a family (tests, mods).
    static void registerFamily(const std::string& family, const std::string& file, bool bold = false);
    static void reset();
    // Counts the changes to the families and fonts known (kept measurements of text follow it).
    static uint32_t generation();
    static void changed();
};

} // namespace engine
