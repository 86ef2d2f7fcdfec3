#pragma once
// A bookmarked star of the galaxy map with the player's note, and the packing
// of the whole list into the one text field the save keeps.
//
// Packed text: per bookmark  Name "#" Description "#" x "#" y "|"  (numbers in
// the runtime's shortest number-to-text form). When a name or note holds "#"
// or "|", the text starts with a "|" and every name and note is escaped with
// "\" ("\\", "\#", "\|"); a text without that leading "|" is read as before,
// so every older list still reads the same.
#include <string>
#include <vector>

class MapBookmark {
public:
    MapBookmark() = default;

    static std::string PackBookMarks(const std::vector<MapBookmark>& list);
    // Items without exactly four fields are skipped; a coordinate that is not a
    // number reads as NaN.
    static std::vector<MapBookmark> GetBookMarks(const std::string& text);

    std::string Name;
    std::string Description;
    double x = 0;
    double y = 0;
};
