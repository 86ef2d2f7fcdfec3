#pragma once
// The second help page: four rows that ask the game services to show the
// leaderboards of explored systems, explored planets and arena score, and the
// achievements. The page shows no scores itself. Its back button hides the
// help menu, leaving the page active.
#include <functional>
#include <string>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

class ButtonPanleWithIcon;
class ColumnsLayout;

class LeadersAndAchivsScreen : public ShipMenuPage {
public:
    static inline LeadersAndAchivsScreen* _instance = nullptr;
    // Asks the game services for their achievements screen; set by the game.
    static std::function<void()> showAchievements;

    LeadersAndAchivsScreen();
    ~LeadersAndAchivsScreen() override;

    ColumnsLayout* columnLayout = nullptr;
    std::vector<ButtonPanleWithIcon*> buttons;

    void OnButtonEndTouch(const std::string& name);
    void ExplSysRatings_triggeredHandler();
    void ExplPlnsRatings_triggeredHandler();
    void ArenaScore_triggeredHandler();
    void Achievements_triggeredHandler();
    void backButton_triggeredHandler();
    void dispose() override;

protected:
    void buildPage() override;
};
