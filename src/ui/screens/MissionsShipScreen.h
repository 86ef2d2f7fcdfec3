#pragma once
// The pilot log: credits and ranks, karma, faction standings, the accepted
// missions as cards, fines and claimable bounties, the stories in progress,
// and, with online tasks on, the daily task and the expedition. A card's tap
// removes a failed mission (with its reputation loss), questions a running
// one (show on the map, carry on, give up) or sends the player to the home
// station of a completed one; a side quest's row offers its cancelling; the
// task rows pay their rewards once. Drawing also checks the rank and faction
// achievements.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/screens/ShipMenuPage.h"

class ColumnsLayout;
class DailyTaskItem;
class ExpeditionTaskItem;
class MissionCard;
class MissionCardPanel;
class QuestItemPlnel;

class MissionsShipScreen : public ShipMenuPage {
public:
    // What a story runner shows in its row: slot -1 is the main story, 0..2
    // the side-quest slots.
    struct QuestRow {
        std::string portrait;   // texture name in the portrait atlas ("" none)
        std::string title;      // the first speaker's name
        std::string text;       // the current step's goal
    };
    // The row of the world's runner of a slot: its current step's goal, the
    // step's first speaker and last portrait; none without a running step.
    static std::optional<QuestRow> questRow(int32_t slot);
    // Stops the side-story runner of a slot after its quest was cancelled
    // (the main story is never stopped from the log).
    static void stopSideStory(int32_t slot);

    MissionsShipScreen();
    ~MissionsShipScreen() override;

    int32_t selectedMission = -1;
    int32_t selectedQuestLocalIndex = -1;
    int32_t selectedQuestIndex = -1;
    int32_t selectedQuestID = -1;
    ColumnsLayout* columnLayout = nullptr;
    std::vector<MissionCardPanel*> cards;
    std::vector<QuestItemPlnel*> questPanels;
    DailyTaskItem* dailyTask = nullptr;
    ExpeditionTaskItem* expeditionTask = nullptr;

    void DrawMissions();
    void backButton_triggeredHandler();

    // Mission actions.
    void onMissionSelect(int32_t index);
    void MissionStillActive_Handler(const std::string* chosen);
    void CompletedMission_Handler(const std::string* chosen);
    void GoToMissionPoint();
    // Redraws once the event in hand has been handled (its row may be one that goes).
    void redrawSoon();
    // Removes a failed or given-up mission with its reputation loss.
    void FailMission(const std::shared_ptr<MissionCard>& card);
    static void ShowMissionResult(const std::string& title, double reputation, const std::string& station,
                                  int32_t credits, const std::string& materials);

    // Quest, daily task and expedition actions.
    void onQuestSelected(int32_t slot);
    void QuestCancel_Handler(const std::string* chosen);
    void onDailyChanged();
    void onDailySelected();
    void onExpeditionChanged();
    void onExpeditionSelected();

    // The rank and faction achievements the current progress earns.
    static void CheckAchievements();
    void dispose() override;

protected:
    void buildPage() override;

private:
    std::shared_ptr<MissionCard> cardAt(int32_t index) const;
    void sectionHeader(const std::string& text, int column, bool upper = true);
    void addTo(int column, std::shared_ptr<engine::DisplayObject> item);
    int32_t panelSize() const;
    std::vector<std::shared_ptr<MissionCard>> shownCards_;
};
