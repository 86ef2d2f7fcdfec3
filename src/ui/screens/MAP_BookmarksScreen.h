#pragma once
// The galaxy map's bookmarks: the list of saved places with their notes, and,
// when opened for the point selected on the map, a panel to bookmark it with a
// note of the player's own. A tapped bookmark moves the map there or is
// deleted. The list lives in the save (a packed text); adding is refused
// once it holds more than 50.
#include <cstdint>
#include <string>
#include <vector>

#include "system/MapBookmark.h"
#include "ui/screens/ShipMenuPage.h"

namespace engine {
class Button;
class TextInput;
}
class BookmarkItem;
class ColumnsLayout;
class KeyEvent;

class MAP_BookmarksScreen : public ShipMenuPage {
public:
    MAP_BookmarksScreen();
    ~MAP_BookmarksScreen() override;

    engine::TextInput* bookmarkNameNewInput = nullptr;
    ColumnsLayout* columnLayout = nullptr;
    std::vector<MapBookmark> bookMarksAll;
    std::vector<BookmarkItem*> bookmarksItems;
    engine::Button* AddBTN = nullptr;
    int32_t selectedIndex = -1;
    bool alreadyAdded = false;

    void backButton_triggeredHandler();
    void onAdd();
    void DrawMarks();
    void SaveMarks();
    void onBookmarkSelect(int32_t index);
    void use_alert_closeHandler(const std::string* chosen);
    void GoToMapSector(int32_t x, int32_t y, const std::string& name);
    void onKeyboardEvent(const KeyEvent& key);
    void dispose() override;

protected:
    void buildPage() override;

private:
    void leave();
};
