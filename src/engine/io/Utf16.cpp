/*
 * Performs string operations on UTF-8 text by UTF-16 position: each call decodes its input to code
 * units, turns the double arguments into valid positions, works on the units and encodes any text
 * result again. Since nothing is cached, every call costs time in proportion to the whole string,
 * which matters in loops over characters. Malformed input never fails; it turns into U+FFFD during
 * decoding or encoding.
 */
#include "engine/io/Utf16.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr char16_t kReplacement = 0xFFFD;

bool isHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Runtime index conversion: NaN -> 0, truncation toward zero, kept as double
// so that huge values clamp instead of overflowing.
double toIndex(double v) {
    if (std::isnan(v)) return 0;
    return std::trunc(v);
}

// The bounds are compared as doubles before the cast, because casting a double that does not fit
// in size_t is undefined. Infinity thus becomes the length and NaN becomes 0.
size_t clampIndex(double v, size_t length) {
    v = toIndex(v);
    if (v <= 0) return 0;
    if (v >= static_cast<double>(length)) return length;
    return static_cast<size_t>(v);
}

size_t relativeIndex(double v, size_t length) {
    v = toIndex(v);
    // Negative positions count from the end: -2 in a string of 5 becomes 3, while -9 becomes -4
    // and is then clamped to 0.
    if (v < 0) v += static_cast<double>(length);
    return clampIndex(v, length);
}
} // namespace

std::u16string Utf16::fromUtf8(std::string_view s) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one unit: a four-byte sequence makes
    // two, an invalid byte one.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        size_t n;
        // Lead bytes C0 and C1 are left out because they could only begin overlong forms, and
        // those above F4 because they pass U+10FFFF.
        if (c < 0x80) { cp = c; n = 1; }
        else if (c >= 0xC2 && c <= 0xDF) { cp = c & 0x1F; n = 2; }
        else if (c >= 0xE0 && c <= 0xEF) { cp = c & 0x0F; n = 3; }
        else if (c >= 0xF0 && c <= 0xF4) { cp = c & 0x07; n = 4; }
        else { out += kReplacement; ++i; continue; }
        bool ok = i + n <= s.size();
        for (size_t k = 1; ok && k < n; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        // Rejects what the lead byte alone cannot rule out: overlong forms, encoded surrogates and
        // values beyond U+10FFFF.
        if (ok && ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
            ok = false;
        // Only the lead byte is skipped, so decoding resumes at the next one. ED A0 80, an encoded
        // surrogate, therefore gives three U+FFFD.
        if (!ok) { out += kReplacement; ++i; continue; }
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += n;
    }
    return out;
}

std::string Utf16::toUtf8(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char16_t c = s[i];
        if (isHigh(c) && i + 1 < s.size() && isLow(s[i + 1])) {
            uint32_t cp = 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(s[i + 1]) - 0xDC00);
            appendUtf8(out, cp);
            // The low half has been used up with the high one; without this step it would be
            // written again as U+FFFD.
            ++i;
        } else if (isHigh(c) || isLow(c)) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, c);
        }
    }
    return out;
}

size_t Utf16::length(std::string_view utf8) {
    size_t n = 0;
    for (char16_t c : fromUtf8(utf8)) { (void)c; ++n; }
    return n;
}

std::string Utf16::charAt(std::string_view utf8, double index) {
    std::u16string s = fromUtf8(utf8);
    double i = toIndex(index);
    // Out of range gives an empty result rather than the nearest character, as clamping would. NaN
    // has already become 0 and so reads the first unit.
    if (i < 0 || i >= static_cast<double>(s.size())) return {};
    return toUtf8(std::u16string_view(s).substr(static_cast<size_t>(i), 1));
}

double Utf16::charCodeAt(std::string_view utf8, double index) {
    std::u16string s = fromUtf8(utf8);
    double i = toIndex(index);
    if (i < 0 || i >= static_cast<double>(s.size())) return std::numeric_limits<double>::quiet_NaN();
    // Half of a surrogate pair is returned as its own number here, as it does not pass through
    // UTF-8.
    return s[static_cast<size_t>(i)];
}

std::string Utf16::substring(std::string_view utf8, double start, double end) {
    std::u16string s = fromUtf8(utf8);
    size_t a = clampIndex(start, s.size());
    size_t b = clampIndex(end, s.size());
    if (a > b) std::swap(a, b);
    return toUtf8(std::u16string_view(s).substr(a, b - a));
}

std::string Utf16::substring(std::string_view utf8, double start) {
    return substring(utf8, start, std::numeric_limits<double>::infinity());
}

std::string Utf16::substr(std::string_view utf8, double start, double length) {
    std::u16string s = fromUtf8(utf8);
    size_t a = relativeIndex(start, s.size());
    double len = std::isnan(length) ? 0 : std::trunc(length);
    if (len <= 0) return {};
    // `a` is at most the length, so the subtraction cannot wrap. For "hello", -3, 2 the start is 2
    // and the result "ll".
    size_t n = clampIndex(len, s.size() - a);
    return toUtf8(std::u16string_view(s).substr(a, n));
}

std::string Utf16::slice(std::string_view utf8, double start, double end) {
    std::u16string s = fromUtf8(utf8);
    size_t a = relativeIndex(start, s.size());
    size_t b = relativeIndex(end, s.size());
    // Reversed bounds give an empty string, where substring swaps them: for "hello", 3, 1 the
    // latter gives "el".
    if (b <= a) return {};
    return toUtf8(std::u16string_view(s).substr(a, b - a));
}

int32_t Utf16::indexOf(std::string_view utf8, std::string_view needle, double from) {
    std::u16string s = fromUtf8(utf8);
    std::u16string n = fromUtf8(needle);
    // Clamping to the length lets an empty needle match at the end even when `from` lies beyond
    // it.
    size_t start = clampIndex(from, s.size());
    size_t pos = s.find(n, start);
    return pos == std::u16string::npos ? -1 : static_cast<int32_t>(pos);
}

int32_t Utf16::lastIndexOf(std::string_view utf8, std::string_view needle) {
    std::u16string s = fromUtf8(utf8);
    std::u16string n = fromUtf8(needle);
    // An empty needle matches at the very end, so the result is then the length.
    size_t pos = s.rfind(n);
    return pos == std::u16string::npos ? -1 : static_cast<int32_t>(pos);
}

} // namespace engine
