#pragma once
// The runtime measures and indexes strings in UTF-16 code units; our strings
// are UTF-8. These helpers do the runtime's string operations by UTF-16 index.
// Invalid UTF-8 bytes count as one U+FFFD each. A cut through a surrogate pair
// (an index landing between its halves) gives U+FFFD for the lone half, since
// UTF-8 cannot hold it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Utf16 {
public:
    static std::u16string fromUtf8(std::string_view utf8);
    static std::string toUtf8(std::u16string_view utf16);

    static size_t length(std::string_view utf8);
    // "" when the index is out of range.
    static std::string charAt(std::string_view utf8, double index);
    // The code unit, or NaN when the index is out of range.
    static double charCodeAt(std::string_view utf8, double index);
    // String.substring: arguments clamped to 0..length, swapped when start > end.
    static std::string substring(std::string_view utf8, double start, double end);
    static std::string substring(std::string_view utf8, double start);
    // String.substr: negative start counts from the end.
    static std::string substr(std::string_view utf8, double start, double length);
    // String.slice: negative arguments count from the end.
    static std::string slice(std::string_view utf8, double start, double end);
    // UTF-16 index of the first match at or after `from`, or -1.
    static int32_t indexOf(std::string_view utf8, std::string_view needle, double from = 0);
    static int32_t lastIndexOf(std::string_view utf8, std::string_view needle);
};

} // namespace engine
