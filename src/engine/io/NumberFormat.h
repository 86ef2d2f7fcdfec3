#pragma once
// The runtime's number <-> text conversions.
//
// toString: ECMAScript Number::toString (shortest round-trip digits; 1e21 ->
// "1e+21", 1e20 -> "100000000000000000000", 1e-7 -> "1e-7", -0 -> "0").
// toNumber: Number(String): trimmed, "" -> 0, "0x1A" -> 26, "Infinity",
// anything else that is not a whole decimal literal -> NaN.
// parseInt / parseFloat: the global functions (longest valid prefix).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class NumberFormat {
public:
    static std::string toString(double value);
    // Number.toString(radix), radix 2..36 (other radixes give base 10).
    static std::string toString(double value, int radix);
    static double toNumber(std::string_view text);
    // radix 0: 10, or 16 with a "0x" prefix; a radix outside 2..36 gives NaN.
    static double parseInt(std::string_view text, int radix = 0);
    static double parseFloat(std::string_view text);
    // Number.toFixed: fractionDigits clamped to 0..20; |value| >= 1e21 gives toString.
    static std::string toFixed(double value, int fractionDigits);
    // en-US grouping of the integer part: 1234567.5 with 1 digit -> "1,234,567.5".
    static std::string withThousands(double value, int fractionDigits = 0);
    // Inserts "," every three digits of a plain digit string (keeps a leading sign).
    static std::string groupDigits(std::string_view digits);
};

} // namespace engine
