#pragma once
// The mods page of the title menu: for quests, stars and stations, and
// textures, where the game looks, whether the files are there, and a switch
// for each; under them, what became of each mod file the title page loaded
// (a broken file is named with the reason it was skipped).
#include <string>

#include "ui/screens/ScreenFrame.h"

class CheckBox;
class ColumnsLayout;

class ModsScreen : public ScreenFrame {
public:
    ModsScreen();
    ~ModsScreen() override;

    CheckBox* storyCheck = nullptr;
    CheckBox* starsCheck = nullptr;
    CheckBox* texturesCheck = nullptr;
    ColumnsLayout* columnLayout = nullptr;

    // Quest files 0..199 present in the folder (0 when the folder is missing).
    static int CountQuestFiles(const std::string& folder);
    // The path shown for a part of the mod folder.
    static std::string ShownPath(const std::string& part);

    void onStoryChange();
    void onStarsChange();
    void onTexturesChange();
    void closeButton_triggeredHandler();

    void dispose() override;

protected:
    void buildPage() override;

private:
    // Stores the switches. A write that fails is told here, on the page where
    // the switch was changed (the change holds until the game is closed);
    // false then.
    bool storeSwitches();
    // A failed write was told on this page: leaving it does not tell it again.
    bool toldWriteFailure_ = false;
    void addSection(int column, const std::string& headerKey, const std::string& shownPart, bool exists, int count,
                    CheckBox*& check, bool selected, void (ModsScreen::*handler)());
    void addReports();
};
