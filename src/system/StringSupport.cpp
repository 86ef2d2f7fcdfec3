/*
 * Formats whole numbers with thousands separators, pads text with zeros and cuts text at a
 * separator, all without shared state.
 */
#include "system/StringSupport.h"

#include <cstdlib>

std::string StringSupport::PriceAddDots(int32_t value, const std::string& suffix) {
    // Widen first: the magnitude of INT32_MIN does not fit in 32 bits.
    const int64_t v = value;
    const std::string digits = std::to_string(v < 0 ? -v : v);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1 + suffix.size());
    if (v < 0) out += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: for 12345 that is at i = 2,
        // with three left. The i > 0 test keeps 123 from starting with a comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out + suffix;
}

std::string StringSupport::PriceAddDotsUnsigned(uint64_t value, const std::string& suffix) {
    const std::string digits = std::to_string(value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + suffix.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out + suffix;
}

// Never shortens: text already long enough, or a length of zero or below, comes back unchanged.
std::string StringSupport::zeroPad(const std::string& text, int32_t length) {
    std::string out = text;
    while (static_cast<int64_t>(out.size()) < length) out.insert(out.begin(), '0');
    return out;
}

std::vector<std::string> StringSupport::split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(sep, start);
        // A separator at the very end leaves start equal to the text's size, which substr accepts,
        // so the last piece is empty.
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}
