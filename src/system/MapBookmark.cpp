/*
 * Packs a bookmark list into one string and reads it back. PackBookMarks picks the plain or the
 * escaped form for the whole list, and GetBookMarks recognises the form by the first character
 * before split takes the text apart. Both sides must agree on the order of the four fields.
 */
#include "system/MapBookmark.h"

#include <utility>

#include "engine/io/NumberFormat.h"

namespace {

// A lone backslash does not call for escaping, because the plain form reads backslashes literally.
bool needsEscape(const std::string& s) { return s.find_first_of("#|") != std::string::npos; }

std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\' || c == '#' || c == '|') out += '\\';
        out += c;
    }
    return out;
}

// Splits a packed text into items of fields; escapes are honoured only in the
// escaped form.
std::vector<std::vector<std::string>> split(const std::string& text, size_t from, bool escaped) {
    // Starts with one item holding one empty field, so the "|" after the last bookmark leaves a
    // one-field item that GetBookMarks drops.
    std::vector<std::vector<std::string>> items(1, std::vector<std::string>(1));
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (escaped && c == '\\' && i + 1 < text.size()) {
            items.back().back() += text[++i];
        } else if (c == '|') {
            items.emplace_back(1);
        } else if (c == '#') {
            items.back().emplace_back();
        } else {
            items.back().back() += c;
        }
    }
    return items;
}

} // namespace

std::string MapBookmark::PackBookMarks(const std::vector<MapBookmark>& list) {
    bool escaped = false;
    for (const MapBookmark& b : list)
        if (needsEscape(b.Name) || needsEscape(b.Description)) escaped = true;
    std::string out = escaped ? "|" : "";
    for (const MapBookmark& b : list) {
        out += escaped ? escape(b.Name) : b.Name;
        out += '#';
        out += escaped ? escape(b.Description) : b.Description;
        out += '#';
        out += engine::NumberFormat::toString(b.x);
        out += '#';
        out += engine::NumberFormat::toString(b.y);
        out += '|';
    }
    return out;
}

std::vector<MapBookmark> MapBookmark::GetBookMarks(const std::string& text) {
    // A plain text cannot start with "|": its first name holds none and is followed by "#".
    const bool escaped = !text.empty() && text[0] == '|';
    std::vector<MapBookmark> result;
    for (const auto& fields : split(text, escaped ? 1 : 0, escaped)) {
        if (fields.size() != 4) continue;
        MapBookmark b;
        b.Name = fields[0];
        b.Description = fields[1];
        b.x = engine::NumberFormat::toNumber(fields[2]);
        b.y = engine::NumberFormat::toNumber(fields[3]);
        result.push_back(std::move(b));
    }
    return result;
}
