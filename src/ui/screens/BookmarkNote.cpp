/*
 * Shortens a long note: 46 units become 39, 45 stay whole.
 */
#include "ui/screens/BookmarkNote.h"

#include "engine/io/Utf16.h"

std::string BookmarkNote::Shorten(const std::string& note) {
    if (engine::Utf16::length(note) <= noteLimit) return note;
    return engine::Utf16::substring(note, 0, 36) + "...";
}
