#pragma once
// Text helpers for prices and counters.
#include <cstdint>
#include <string>
#include <vector>

class StringSupport {
public:
    StringSupport() = delete;

    // The whole number with "," between groups of three digits counted from
    // the right (a negative number starts with "-"), then the suffix as given:
    // 12345 with " CR" gives "12,345 CR".
    static std::string PriceAddDots(int32_t value, const std::string& suffix = {});
    // The same for amounts that do not fit an int32 (credits above 2^31 stay positive).
    static std::string PriceAddDotsUnsigned(uint64_t value, const std::string& suffix = {});
    // "0" put in front while the text is shorter than `length`.
    static std::string zeroPad(const std::string& text, int32_t length);
    // The pieces between each `sep`, empty pieces kept: "a||b" gives "a", "", "b"
    // and "" gives one empty piece.
    static std::vector<std::string> split(const std::string& text, char sep);
};
