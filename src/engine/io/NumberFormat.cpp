/*
 * Converts doubles to text and back by ECMAScript rules, using the C and C++ libraries for raw
 * digits and decimal parsing. Reading trims white space, then measures the longest valid decimal
 * literal or walks digits in a given radix; toNumber demands that the literal span the whole text,
 * while parseFloat takes whatever prefix it gets. Writing places the sign, point and exponent
 * itself around the library's digits. withThousands builds on toFixed, and both fall back to
 * toString for magnitudes from 1e21 up. No state is kept between calls.
 */
#include "engine/io/NumberFormat.h"
#include "engine/MathConstants.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace engine {

namespace {

// ECMAScript StrWhiteSpaceChar, as UTF-8 sequences.
size_t whitespaceLength(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r') return 1;
    // Yields 0 past the end, so a sequence cut short by the end of the text matches no pattern
    // below and nothing outside the view is read.
    auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    if (c == 0xC2 && at(1) == 0xA0) return 2;                              // NBSP
    if (c == 0xEF && at(1) == 0xBB && at(2) == 0xBF) return 3;             // BOM
    if (c == 0xE1 && at(1) == 0x9A && at(2) == 0x80) return 3;             // U+1680
    if (c == 0xE2 && at(1) == 0x80 && (at(2) <= 0x8A || at(2) == 0xA8 || at(2) == 0xA9 || at(2) == 0xAF) &&
        at(2) >= 0x80)
        return 3;                                                           // U+2000..200A, 2028, 2029, 202F
    if (c == 0xE2 && at(1) == 0x81 && at(2) == 0x9F) return 3;             // U+205F
    if (c == 0xE3 && at(1) == 0x80 && at(2) == 0x80) return 3;             // U+3000
    return 0;
}

std::string_view trimStart(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        size_t n = whitespaceLength(s, i);
        if (n == 0) break;
        i += n;
    }
    return s.substr(i);
}

std::string_view trim(std::string_view s) {
    s = trimStart(s);
    // Trim from the end: test each possible trailing sequence length.
    for (;;) {
        bool cut = false;
        for (size_t n = 1; n <= 3 && n <= s.size(); ++n) {
            // The match must be exactly n bytes long, so it ends at the end of the text. A lone
            // continuation byte matches nothing, which keeps the tail of another character from
            // being cut.
            if (whitespaceLength(s, s.size() - n) == n) {
                s.remove_suffix(n);
                cut = true;
                break;
            }
        }
        if (!cut) return s;
    }
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    // Larger than any radix, so callers that compare with the radix stop at or reject the
    // character without a separate test.
    return 99;
}

// Length of the longest StrDecimalLiteral prefix (sign, "Infinity", digits,
// fraction, exponent); 0 when there is none.
size_t decimalPrefix(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (s.substr(i).starts_with("Infinity")) return i + 8;
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isDigit(s[i])) { ++i; ++intDigits; }
    // `end` marks the last position at which the text was a complete literal; `i` may run ahead of
    // it while an optional part is tried.
    size_t end = intDigits ? i : 0;
    if (i < s.size() && s[i] == '.') {
        size_t j = i + 1;
        while (j < s.size() && isDigit(s[j])) { ++j; ++fracDigits; }
        // A point needs digits on at least one side: "5." and ".5" are taken whole, a lone "."
        // gives 0.
        if (intDigits || fracDigits) { i = j; end = i; }
    }
    if (!intDigits && !fracDigits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) { ++j; ++expDigits; }
        // An exponent counts only with digits after it. For "1e+" the result stays 1, so
        // parseFloat gives 1 and toNumber, seeing 1 of 3 bytes used, gives NaN.
        if (expDigits) end = j;
    }
    return end;
}

double decimalValue(std::string_view lit) {
    bool negative = false;
    if (!lit.empty() && (lit[0] == '+' || lit[0] == '-')) {
        negative = lit[0] == '-';
        lit.remove_prefix(1);
    }
    double v;
    if (lit == "Infinity") {
        v = std::numeric_limits<double>::infinity();
    } else {
        std::string text(lit); // strtod: from_chars does not take a leading "."
        v = std::strtod(text.c_str(), nullptr);
    }
    // Negating at the end keeps the sign of zero: "-0" becomes -0.0.
    return negative ? -v : v;
}

double digitsValue(std::string_view digits, int radix) {
    if (radix == 10) return std::strtod(std::string(digits).c_str(), nullptr);
    double v = 0;
    // Accumulating in a double lets a very long digit string grow toward infinity instead of
    // overflowing an integer.
    for (char c : digits) v = v * radix + digitValue(c);
    return v;
}
} // namespace

std::string NumberFormat::toString(double value) {
    if (std::isnan(value)) return "NaN";
    // Catches -0 as well, before a sign is chosen.
    if (value == 0) return "0";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::string sign = value < 0 ? "-" : "";
    char buf[64];
    // Without a precision argument to_chars writes the shortest digits that read back as the same
    // double. 123.45 comes out as "1.2345e+02", which gives digits "12345", k = 5 and n = 3, the
    // position of the decimal point within the digits.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());
    int k = static_cast<int>(digits.size());
    int n = exponent + 1;
    std::string out;
    // Integers that need no point are padded with zeros: 1e20 has k = 1 and n = 21, so 20 zeros
    // follow. 1e21 has n = 22 and falls through to the exponent form.
    if (k <= n && n <= 21) {
        out = digits + std::string(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, static_cast<size_t>(n)) + "." + digits.substr(static_cast<size_t>(n));
    } else if (-6 < n && n <= 0) {
        // 0.000001 has n = -5 and prints five zeros after the point; 1e-7 has n = -6 and takes the
        // exponent form.
        out = "0." + std::string(static_cast<size_t>(-n), '0') + digits;
    } else {
        int e = n - 1;
        std::string exp = std::string(e < 0 ? "-" : "+") + std::to_string(std::abs(e));
        out = k == 1 ? digits + "e" + exp : digits.substr(0, 1) + "." + digits.substr(1) + "e" + exp;
    }
    return sign + out;
}

std::string NumberFormat::toString(double value, int radix) {
    if (radix == 10 || radix < 2 || radix > 36 || !std::isfinite(value)) return toString(value);
    static constexpr const char* kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    bool negative = value < 0;
    double v = std::fabs(value);
    double ip = std::floor(v);
    double fp = v - ip;
    std::string intPart;
    if (ip == 0) intPart = "0";
    while (ip >= 1) {
        double q = std::floor(ip / radix);
        int d = static_cast<int>(ip - q * radix);
        // The clamp keeps the table index in range should the division round for a large value.
        intPart.insert(intPart.begin(), kDigits[d < 0 ? 0 : (d >= radix ? radix - 1 : d)]);
        ip = q;
    }
    std::string out = (negative ? "-" : "") + intPart;
    if (fp > 0) {
        out += '.';
        // Enough digits to identify the double; stop once the fraction is exhausted.
        for (int i = 0; i < 52 && fp > 0; ++i) {
            fp *= radix;
            int d = static_cast<int>(fp);
            out += kDigits[d];
            fp -= d;
        }
    }
    return out;
}

double NumberFormat::toNumber(std::string_view text) {
    std::string_view s = trim(text);
    if (s.empty()) return 0.0;
    // Hex is tested before any sign is handled, so "-0x10" goes on to the decimal check and gives
    // NaN, whereas parseInt gives -16 for it. A bare "0x" also ends as NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        std::string_view hex = s.substr(2);
        for (char c : hex)
            if (digitValue(c) >= 16) return kNaN;
        return digitsValue(hex, 16);
    }
    size_t n = decimalPrefix(s);
    if (n == 0 || n != s.size()) return kNaN;
    return decimalValue(s);
}

double NumberFormat::parseInt(std::string_view text, int radix) {
    std::string_view s = trimStart(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    bool stripPrefix = true;
    if (radix != 0) {
        if (radix < 2 || radix > 36) return kNaN;
        if (radix != 16) stripPrefix = false;
    } else {
        radix = 10;
    }
    // The prefix is removed only for radix 0 or 16. With radix 10, "0x1A" stops at the "x" and
    // gives 0.
    if (stripPrefix && s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        radix = 16;
    }
    size_t end = 0;
    while (end < s.size() && digitValue(s[end]) < radix) ++end;
    // No digit at all, which includes a bare "0x" once its prefix is gone.
    if (end == 0) return kNaN;
    double v = digitsValue(s.substr(0, end), radix);
    return negative ? -v : v;
}

double NumberFormat::parseFloat(std::string_view text) {
    std::string_view s = trimStart(text);
    size_t n = decimalPrefix(s);
    if (n == 0) return kNaN;
    return decimalValue(s.substr(0, n));
}

std::string NumberFormat::toFixed(double value, int fractionDigits) {
    if (fractionDigits < 0) fractionDigits = 0;
    if (fractionDigits > 20) fractionDigits = 20;
    if (std::isnan(value)) return "NaN";
    // Also takes both infinities, so the code below sees finite values with at most 21 integer
    // digits.
    if (std::fabs(value) >= 1e21) return toString(value);
    std::string sign;
    if (value < 0) {
        sign = "-";
        value = -value;
    }
    if (value == 0) value = 0.0; // -0 prints as "0"
    // The exact decimal expansion of the double (glibc prints it exactly), then
    // round half up at the wanted digit: ties pick the larger n.
    std::vector<char> buf(1200);
    // No double has more than 1074 fraction digits, so 1100 show it exactly, and the integer
    // digits and the point still fit in the buffer. 1.005 shows up as 1.00499..., which is why two
    // digits give "1.00".
    int len = std::snprintf(buf.data(), buf.size(), "%.1100f", value);
    std::string exact(buf.data(), static_cast<size_t>(len));
    size_t dot = exact.find('.');
    std::string intPart = exact.substr(0, dot);
    std::string frac = exact.substr(dot + 1);
    std::string kept = intPart + frac.substr(0, static_cast<size_t>(fractionDigits));
    bool roundUp = frac[static_cast<size_t>(fractionDigits)] >= '5';
    // Carries through the digits with the point left out. 9.96 to one digit keeps "99", which
    // turns into "00" and then gets a leading 1: "100", printed as "10.0".
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0) {
            if (kept[static_cast<size_t>(i)] == '9') {
                kept[static_cast<size_t>(i)] = '0';
                --i;
            } else {
                ++kept[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) kept.insert(kept.begin(), '1');
    }
    // Must be taken after the carry, which can lengthen the integer part by one digit.
    size_t intLen = kept.size() - static_cast<size_t>(fractionDigits);
    std::string out = kept.substr(0, intLen);
    if (fractionDigits > 0) {
        out += '.';
        out.append(kept, intLen, std::string::npos);
    }
    return sign + out;
}

std::string NumberFormat::groupDigits(std::string_view digits) {
    std::string sign;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+')) {
        sign = std::string(1, digits[0]);
        digits.remove_prefix(1);
    }
    std::string out;
    size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: for seven
        // digits, before indexes 1 and 4.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return sign + out;
}

std::string NumberFormat::withThousands(double value, int fractionDigits) {
    if (!std::isfinite(value)) return toString(value);
    // toFixed would return exponent text here, and grouping would break it up: "1e+21" would
    // become "1e,+21".
    if (std::fabs(value) >= 1e21) return toString(value);
    // Rounding comes before grouping, so 999.5 with no fraction digits becomes "1000" and then
    // "1,000".
    std::string fixed = toFixed(value, fractionDigits);
    size_t dot = fixed.find('.');
    std::string intPart = fixed.substr(0, dot);
    std::string rest = dot == std::string::npos ? std::string() : fixed.substr(dot);
    // toFixed keeps the sign of a small negative that rounds to zero: -0.04 with one digit gives
    // "-0.0", shown here as "0.0".
    if (intPart == "-0" && rest.find_first_not_of(".0") == std::string::npos) intPart = "0";
    return groupDigits(intPart) + rest;
}

} // namespace engine
