#pragma once
// Plays one list of story steps from the first to the last: the main story
// (managerID -1, its own table of 71 steps) or one of the three side stories
// (managerID 0..2, a quest's steps handed over with SetStory). At any moment
// one step is current: the runner shows its dialog, repeats it while the
// player idles, sends its ship spawns and commands, waits on the button
// channel until the step's awaited ids have occurred (or its held buttons
// have been held through two checks), then saves and moves on. Dialog
// answers of its own quest jump to the step they name. It keeps the step
// reached in the save and, for a side story, pays the quest's reward at the
// end or drops the quest when one of the step's failure actions happens.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "universe/Managers/ManagerBase.h"

class ActionHooker;
class DialogText;
class ShipSpawn;
class StoryPart;
class QuestSettings;
struct StoryStepNotice;
class ShipType;

class StoryManager : public ManagerBase {
public:
    using Steps = std::vector<std::shared_ptr<StoryPart>>;

    // The side-story slot value of an empty slot.
    static constexpr uint32_t kFreeSlot = 4294967295u;
    // Answer codes of the star-system event, own-station and gate dialogs.
    static bool isForeignAnswerCode(int32_t stepID);

    // What the runner reaches outside itself. Every unset entry but showResult
    // falls back to the live game's own (dialog board, galaxy map, save, ships,
    // fleet, game service, sound); the game's composition shows the cards; tests
    // set them to watch or steer.
    struct Hooks {
        std::function<bool()> dialogOpen;
        std::function<std::string()> currentSystem;
        std::function<const ShipType*()> playerShipType;
        std::function<void()> saveGame;                 // the whole game into the next autosave slot
        std::function<void()> unlockFinalAchievement;   // the main story is over
        std::function<double()> fleetReward;            // share of a reward the escort fleet takes
        std::function<const QuestSettings*(uint32_t questId)> questHeader;
        // The screens show the reward or failure card (header text and credits) in a
        // toast that stays; unset: no card is shown.
        std::function<void(const std::string& header, int32_t credits)> showResult;
        std::function<void()> playRewardSound;
        // What the current step waits for, told whenever that changes (the
        // HUD offers the jump gate's repair while a quest waits for it); true
        // when it was heard (false: told again at the next update).
        std::function<bool(const StoryStepNotice&)> stepChanged;
    };
    // How often the end of the story unlocked its achievement in this runner's life.
    int32_t finalUnlocks = 0;

    // `hooks`: the table the world hands it (none: an empty one); it outlives the runner.
    explicit StoryManager(int32_t managerID, const Hooks* hooks = nullptr);
    const Hooks& hooks() const { return *hooks_; }
    ~StoryManager() override;

    // A side story's steps (a quest's list): an awaited time tick in the first
    // entry of a step's awaited list gets this runner's suffix; the steps are
    // kept as they are (shared, changed in place). `questId` stamps the quest
    // on every dialog line of the list so that the answers come back to this
    // runner and to no other. storyQuestID and the timers stay as they are.
    void SetStory(const Steps& steps, uint32_t questId);
    void SetStory(const Steps& steps);
    // A side quest taken now (at a bar, or found in space): SetStory, then the
    // runner waits to start at the first step with no delay, its recorder
    // emptied, so that nothing the player did before meets that step.
    void StartQuest(const Steps& steps, uint32_t questId);
    // The quest a save loaded in play holds in this runner's slot (null steps:
    // the slot is free, or its quest is not installed). The quest the runner
    // plays already keeps its step; another one, or one the player had
    // dropped since the save, is taken up at its first step (the save's quest
    // record then sets the step, when it has one); a free slot stops the runner.
    void TakeSavedQuest(const Steps* steps, uint32_t questId);

    void Update(double dt) override;
    void Destroy() override;

    // Puts the runner back at `step`, as a loaded game has it. `forgetHeard`:
    // the game changed under a running runner (a load in flight, a respawn);
    // the ids heard before belong to the game left behind and count for
    // nothing, so the step waits for its ids to come again. A runner just made
    // for this game keeps what it took at its making (the arrival in the
    // present system), so a saved step waiting for that arrival is met.
    void ResumeAt(int32_t step, bool forgetHeard = true);

    int32_t questCount() const;
    // The current step, or null when there is none (no list, not started, over).
    StoryPart* currentStep() const;

    // Builds the main story's table (the language's texts at this moment).
    void initStory();

    void CheckBtns(bool force);
    bool CheckEventsForComplete(const std::string& id) const;
    void CheckCurrentMission(bool force);
    void CheckFailure();
    void SaveProgress();
    void onBTNEndTouch(const std::string& id);
    void onDialogButtonEnd(int32_t stepID, int32_t questID);

    // The slot's quest id in the save (kFreeSlot when none or for the main story).
    uint32_t slotQuestId() const;

    std::shared_ptr<ActionHooker> hooker;
    std::shared_ptr<Steps> storyTasks;   // null: no story runs
    uint32_t sideQuestID = kFreeSlot;    // the side quest handed over with the steps
    int32_t storyQuestID = 0;
    double timeSpentTillDialog = 0;
    bool initDialog = true;
    bool slowMo = false;
    int32_t nextQuestSelected = -1;
    int32_t managerID = -1;
    int32_t MaxReadDelay = 2;
    double timeAfterLastPoint_prev = 0;
    double timeAfterLastPoint = 0;
    double checkTimeInterval = 1;
    double checkTimeIntervalTemp = 20;

private:
    bool listening_ = false;
    const Hooks* hooks_;
    // Moves storyQuestID to the step a pending answer names, else one on.
    void findNextStep();
    void sendDialog(const std::vector<std::shared_ptr<DialogText>>& lines) const;
    void endSideStory(bool byAnswer);
    void finishMainStory();
    void removeListeners();
    void pickAutoLevel(ShipSpawn& spawn) const;
    void check();
    // The frame's work of Update, before it tells what the step waits for.
    void advance(double dt);
    // Tells stepChanged what the current step waits for, when that differs
    // from what it told last.
    void announce();
    std::shared_ptr<StoryStepNotice> told_;
};
