#pragma once
// The limits of the galaxy-map bookmarks: when the list refuses one more and
// how long a note is kept whole (longer notes keep their first 36 characters and
// "..."); lengths count as the runtime's string length (UTF-16 units).
#include <cstddef>
#include <string>

class BookmarkNote {
public:
    BookmarkNote() = delete;

    static constexpr size_t listLimit = 50;
    static constexpr size_t noteLimit = 45;

    // True unless the list holds more than the limit: a list at the limit
    // still takes one more.
    static bool HasRoom(size_t count) { return count <= listLimit; }
    static std::string Shorten(const std::string& note);
};
