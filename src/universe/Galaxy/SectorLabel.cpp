/*
 * Turns an offset from a zone's label point into a short text and back. Encode writes the sizes as
 * letter pairs and leaves the signs to the quadrant letter; Decode reverses both steps. FindStar
 * splits a full star name, has Decode read its last two words, and subtracts the offset from the
 * zone's point in the GalaxyCoords tables. The letter arithmetic in letters and readPair must stay
 * in step, or written names no longer read back.
 */
#include "universe/Galaxy/SectorLabel.h"

#include <cmath>
#include <vector>

#include "engine/io/NumberFormat.h"
#include "engine/io/Utf16.h"
#include "system/StringSupport.h"
#include "universe/Galaxy/GalaxyCoords.h"

namespace {
void appendCodePoint(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Two letters: a capital counting 26s and a small one for the rest (far
// offsets run past "Z" as the character codes do).
std::string letters(int32_t v) {
    std::string s;
    // An offset of 55 is 2 * 26 + 3 and gives "Cd". The value must not be negative, so callers
    // pass sizes without sign.
    appendCodePoint(s, static_cast<uint32_t>(65 + v / 26));
    appendCodePoint(s, static_cast<uint32_t>(97 + v % 26));
    return s;
}

// A letter pair back into its offset; false unless it is exactly two characters.
bool readPair(const std::string& pair, int32_t& v) {
    // Length is counted in UTF-16 units rather than bytes, because letters far past "Z" take two
    // or three bytes in the string.
    if (engine::Utf16::length(pair) != 2) return false;
    const double hi = engine::Utf16::charCodeAt(pair, 0);
    const double lo = engine::Utf16::charCodeAt(pair, 1);
    if (std::isnan(hi) || std::isnan(lo)) return false;
    v = (static_cast<int32_t>(hi) - 65) * 26 + (static_cast<int32_t>(lo) - 97);
    return true;
}
} // namespace

char SectorLabel::Quadrant(int32_t dx, int32_t dy) {
    if (dx < 0) return dy < 0 ? 'D' : 'E';
    return dy < 0 ? 'C' : 'B';
}

std::string SectorLabel::Encode(int32_t dx, int32_t dy) {
    // For (-5, 30) the sizes 5 and 30 give "Af-Be", and the negative dx gives the quadrant E.
    const int32_t ax = dx < 0 ? -dx : dx;
    const int32_t ay = dy < 0 ? -dy : dy;
    return letters(ax) + "-" + letters(ay) + " " + Quadrant(dx, dy);
}

bool SectorLabel::Decode(const std::string& pairs, const std::string& quadrant, int32_t& dx, int32_t& dy) {
    const size_t dash = pairs.find('-');
    if (dash == std::string::npos || pairs.find('-', dash + 1) != std::string::npos) return false;
    // dx may already be written when the second pair fails, so the outputs count only after a true
    // result.
    if (!readPair(pairs.substr(0, dash), dx) || !readPair(pairs.substr(dash + 1), dy)) return false;
    if (quadrant.empty()) return false;
    // Just the first character is read, which lets FindStar pass a whole tail such as "E12".
    // Letters other than C, D and E leave both signs positive.
    const int32_t q = static_cast<int32_t>(engine::Utf16::charCodeAt(quadrant, 0)) - 65;
    if (q == 4) {
        dx = -dx;
    } else if (q == 3) {
        dx = -dx;
        dy = -dy;
    } else if (q == 2) {
        dy = -dy;
    }
    return true;
}

namespace {
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
} // namespace

bool SectorLabel::FindStar(const std::string& fullName, int32_t& x, int32_t& y, int32_t& number) {
    const std::vector<std::string> parts = StringSupport::split(fullName, ' ');
    if (parts.size() < 3) return false;
    std::string zone = parts[0];
    // The last two words are the pairs and the tail; whatever stands before them is the zone name,
    // joined again with blanks.
    for (size_t i = 1; i + 2 < parts.size(); ++i) zone += " " + parts[i];
    const std::string& pairs = parts[parts.size() - 2];
    const std::string& tail = parts[parts.size() - 1];
    int32_t dx = 0, dy = 0;
    if (!Decode(pairs, tail, dx, dy)) return false;
    const double n = engine::NumberFormat::parseInt(engine::Utf16::substring(tail, 1), 10);
    number = std::isnan(n) ? 0 : static_cast<int32_t>(n);
    const std::string wanted = lower(zone);
    x = y = 0;
    for (size_t i = 0; i < GalaxyCoords::Sectors.size(); ++i) {
        if (lower(GalaxyCoords::Sectors[i]) != wanted) continue;
        if (i < GalaxyCoords::SectorsX.size() && i < GalaxyCoords::SectorsY.size() && GalaxyCoords::SectorsX[i] != -1) {
            // The offset is zone point minus pixel, hence the subtraction: a zone at 100 with dx
            // -5 gives pixel 105. A zone whose x is -1 is skipped, so x and y stay 0 and the
            // search fails.
            x = GalaxyCoords::SectorsX[i] - dx;
            y = GalaxyCoords::SectorsY[i] - dy;
        }
        break;
    }
    return x != 0 && y != 0 && number != 0;
}
