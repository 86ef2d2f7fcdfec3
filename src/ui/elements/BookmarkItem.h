#pragma once
// One row of the galaxy-map bookmark list: the bookmark's name with its
// galaxy coordinates, and its description below. A tap sends
// BOOKMARK_SELECTED with the row's list position (an int32_t).
#include <cstdint>
#include <string>

#include "ui/elements/ListRow.h"

class MapBookmark;
namespace engine {
class Label;
}

class BookmarkItem : public ListRow {
public:
    BookmarkItem(int32_t index, const MapBookmark& bookmark);
    ~BookmarkItem() override;

    // "Name [ x ; y ]" in the player's light-year coordinates (y grows upwards).
    static std::string MiddleLineText(const MapBookmark& bookmark);

    engine::Label* MiddleLine = nullptr;
    engine::Label* SecondLine = nullptr;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
