#pragma once
// The second help page: four rows that ask the game services to show the
// leaderboards of explored systems, explored planets and arena score, and the
// achievements. The page shows no scores itself: the desktop's service has no
// screens and answers with the board's scores or the achievements, which the
// page hands to the game services' page (GameServicesScreen) and moves there.
// Its back button hides the help menu, leaving the page active.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

class ButtonPanleWithIcon;
class ColumnsLayout;
namespace engine {
class GameServices;
}

class LeadersAndAchivsScreen : public ShipMenuPage {
public:
    static inline LeadersAndAchivsScreen* _instance = nullptr;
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

    // The answer the page waits for: a leaderboard's identifier, kAchievements
    // or nothing. Only an awaited answer opens the game services' page.
    static constexpr const char* kAchievements = "achievements";
    std::string awaiting;

protected:
    void buildPage() override;

private:
    // The service listened to for its answers (the one the game made at start-up).
    std::shared_ptr<engine::GameServices> listened_;
    void stopListeningToServices();
};
