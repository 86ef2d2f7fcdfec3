/*
 * Lists the saved bookmarks in two columns and lets the player add, visit or delete one. buildPage
 * copies the list from the save into bookMarksAll; adding and deleting change that copy, then call
 * DrawMarks to rebuild the rows and SaveMarks to pack it back into the save. A row is known by its
 * index in the list, which arrives with BOOKMARK_SELECTED and waits in selectedIndex until the
 * dialog is answered. The place offered for a new bookmark comes from the statics of
 * HudScreenData, so they must be set before the page is built.
 */
#include "ui/screens/MAP_BookmarksScreen.h"

#include "base/Platform.h"
#include "engine/Convert.h"
#include "engine/events/Event.h"
#include "engine/input/TouchEvent.h"
#include "engine/io/Utf16.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "ui/MapMenu.h"
#include "ui/elements/BookmarkItem.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/hud/HudScreenData.h"
#include "ui/keyboard/KeyEvent.h"
#include "ui/keyboard/SoftKeyboard.h"
#include "ui/screens/BookmarkNote.h"
#include "universe/GalaxyMap.h"

using namespace engine;

MAP_BookmarksScreen::MAP_BookmarksScreen() : ShipMenuPage("BTN_Bookmarks") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

MAP_BookmarksScreen::~MAP_BookmarksScreen() = default;

void MAP_BookmarksScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    useColumnLayout(10, 10);
    Save* save = GameSave();
    bookMarksAll = save && save->_extra ? MapBookmark::GetBookMarks(save->_extra->MapBookmarks) : std::vector<MapBookmark>{};
    // A reference, not a copy: clearing it below also empties the name in HudScreenData, so a
    // place already bookmarked gets the alert and no add panel.
    std::string& proposed = HudScreenData::newBookmarkStarName;
    if (!proposed.empty()) {
        for (const MapBookmark& b : bookMarksAll) {
            if (b.Name != proposed) continue;
            proposed.clear();
            PlaySound(EffectsSound::error);
            ShowAlert("BookmarkExistT", "BookmarkExistH", {"OkButton"});
            // The loop has to stop here, because the name it compares with is now empty.
            break;
        }
    }
    auto input = std::make_shared<TextInput>();
    input->setStyleName(TextInput::ALTERNATE_STYLE_NAME_SEARCH_TEXT_INPUT);
    input->setPrompt(Text("BTN_ADD_PROMT_BOOKMARK"));
    // On iOS the field takes no direct typing. A finished touch shows or hides the game's own
    // keyboard, whose keys come in as TEXTINPUT events.
    if (Platform::isIOS) {
        input->setIsEditable(false);
        input->addEventListener(EventType::TOUCH, this, [](Event& e) {
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (!te || !SoftKeyboardNow()) return;
            for (const Touch& t : te->touches())
                if (t.phase == TouchPhase::Ended) SoftKeyboardNow()->setVisible(!SoftKeyboardNow()->visible());
        });
        listen(Events::TEXTINPUT, [this](Event& e) {
            if (const auto* k = e.dataAs<std::shared_ptr<KeyEvent>>(); k && *k) onKeyboardEvent(**k);
        });
    }
    if (!proposed.empty()) {
        auto label = std::make_shared<Label>();
        label->setPadding(10);
        label->setWordWrap(true);
        label->setText(Text("SelectedSystemBookmark") + proposed);
        labels.push_back(addItem(label));
        bookmarkNameNewInput = addItem(input);
        auto add = std::make_shared<Button>();
        add->setLabel(Text("BTN_ADD_BOOKMARK"));
        AddBTN = addItem(add);
        AddBTN->addEventListener(EventType::TRIGGERED, this, [this](Event&) { onAdd(); });
    }
    // Made after the add panel, so the list stands below it, and before DrawMarks, which puts its
    // rows into it.
    columnLayout = addItem(std::make_shared<ColumnsLayout>(Columns(), "justify", "justify"));
    DrawMarks();
    listen(Events::BOOKMARK_SELECTED, [this](Event& e) {
        if (const int32_t* i = e.dataAs<int32_t>()) onBookmarkSelect(*i);
    });
}

void MAP_BookmarksScreen::leave() {
    go(MapMenu::MAP_MAIN_SCREEN_ID);
    hideMapMenu();
}

void MAP_BookmarksScreen::backButton_triggeredHandler() {
    if (SoftKeyboardNow()) SoftKeyboardNow()->setVisible(false);
    PlayButton();
    leave();
}

// Runs from the add button and from key code 13 of the soft keyboard, so each check has to stand
// here and not at the button.
void MAP_BookmarksScreen::onAdd() {
    if (!BookmarkNote::HasRoom(bookMarksAll.size())) {
        PlaySound(EffectsSound::error);
        ShowAlert("BOOKMARK_TOO_MANY_text", "BOOKMARK_TOO_MANY_header", {"OkButton"});
        return;
    }
    if (alreadyAdded || !bookmarkNameNewInput) return;
    PlayButton();
    const std::string note = bookmarkNameNewInput->text();
    // An empty note adds nothing and leaves the panel open for another try.
    if (note.empty()) return;
    MapBookmark mark;
    mark.Name = HudScreenData::newBookmarkStarName;
    mark.Description = BookmarkNote::Shorten(note);
    mark.x = HudScreenData::newBookmarkStarX;
    mark.y = HudScreenData::newBookmarkStarY;
    bookMarksAll.push_back(mark);
    if (AddBTN) AddBTN->setAlpha(0.5);
    bookmarkNameNewInput->setText("");
    bookmarkNameNewInput->setIsEnabled(false);
    bookmarkNameNewInput->setAlpha(0.5);
    // One bookmark can be added per visit. The faded button still has its listener, so it is this
    // flag that stops a second press from storing the same place twice.
    alreadyAdded = true;
    DrawMarks();
    SaveMarks();
}

// Makes every row anew, since each carries its index: once entry 1 of four is deleted, the former
// 2 and 3 must report 1 and 2.
void MAP_BookmarksScreen::DrawMarks() {
    for (BookmarkItem* row : bookmarksItems)
        if (row) row->Destroy();
    bookmarksItems.clear();
    for (size_t i = 0; i < bookMarksAll.size(); ++i) {
        auto row = std::make_shared<BookmarkItem>(static_cast<int32_t>(i), bookMarksAll[i]);
        bookmarksItems.push_back(row.get());
        // Entries 0, 2 and 4 go to the first column, 1, 3 and 5 to the second, so the list reads
        // across.
        if (columnLayout) columnLayout->addChildToColumn(row, static_cast<int>(i % 2));
    }
}

// Replaces the packed text in the Save object; without a save or its extra data the change stays
// on this page.
void MAP_BookmarksScreen::SaveMarks() {
    Save* save = GameSave();
    if (save && save->_extra) save->_extra->MapBookmarks = MapBookmark::PackBookMarks(bookMarksAll);
}

void MAP_BookmarksScreen::onBookmarkSelect(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= bookMarksAll.size()) return;
    selectedIndex = index;
    AskPage("BOOKMARK_USE_text", "BOOKMARK_USE_header", {"BOOKMARK_USE_goto", "BOOKMARK_USE_delete", "GarageActionCancel"},
            [this](const std::string* chosen) { use_alert_closeHandler(chosen); });
}

// The answer is compared with the translated button texts; cancelling or a null answer changes
// nothing. The index is checked again because the answer comes later than the tap.
void MAP_BookmarksScreen::use_alert_closeHandler(const std::string* chosen) {
    if (!chosen || selectedIndex < 0 || static_cast<size_t>(selectedIndex) >= bookMarksAll.size()) return;
    if (*chosen == Text("BOOKMARK_USE_goto")) {
        const MapBookmark& b = bookMarksAll[static_cast<size_t>(selectedIndex)];
        GoToMapSector(engine::toInt32(b.x), engine::toInt32(b.y), b.Name);
    } else if (*chosen == Text("BOOKMARK_USE_delete")) {
        bookMarksAll.erase(bookMarksAll.begin() + selectedIndex);
        DrawMarks();
        SaveMarks();
    }
}

void MAP_BookmarksScreen::GoToMapSector(int32_t x, int32_t y, const std::string& name) {
    if (GalaxyMap::_instance) {
        GalaxyMap::_instance->MoveToPoint(x, y);
        GalaxyMap::_instance->SelectStarByName(name);
    }
    leave();
}

void MAP_BookmarksScreen::onKeyboardEvent(const KeyEvent& key) {
    if (!bookmarkNameNewInput) return;
    const std::string t = bookmarkNameNewInput->text();
    // A key that brings a character is appended as it is; the others are told apart by code: 8
    // deletes, 13 adds the bookmark, 32 is a blank.
    if (key.Char()) {
        bookmarkNameNewInput->setText(t + *key.Char());
        return;
    }
    switch (key.charCode()) {
    case 8:
        // Length and cut are both counted by Utf16, not in bytes: "abc" has length 3 and keeps 0
        // to 2, "ab".
        if (!t.empty()) bookmarkNameNewInput->setText(Utf16::substring(t, 0, static_cast<double>(Utf16::length(t)) - 1));
        break;
    case 13: onAdd(); break;
    case 32: bookmarkNameNewInput->setText(t + " "); break;
    default: break;
    }
}

void MAP_BookmarksScreen::dispose() {
    if (isDisposed()) return;
    if (bookmarkNameNewInput) bookmarkNameNewInput->removeEventListener(EventType::TOUCH, this);
    // With these null, a late key or add call returns early instead of using a control that is
    // gone.
    AddBTN = nullptr;
    bookmarkNameNewInput = nullptr;
    for (BookmarkItem* row : bookmarksItems)
        if (row) row->Destroy();
    bookmarksItems.clear();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    ShipMenuPage::dispose();
}
