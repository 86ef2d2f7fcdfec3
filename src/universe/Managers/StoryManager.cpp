/*
 * Plays a list of story steps, each waiting for recorded actions or a dialog answer before the
 * next begins. The runner with managerID -1 plays the main story; those from 0 up play side
 * quests, each bound to the save's active quest slot of the same number. Update runs the clocks,
 * sends a tick for the step clock and calls check at intervals, while button and answer events can
 * move the story between checks. storyQuestID is the index of the step: -1 means not yet begun,
 * and the list's length or more means ended. The recorder is cleared at each completion or answer,
 * so what was heard for one step does not count for the next.
 */
#include "universe/Managers/StoryManager.h"

#include "data/StoryStepNotice.h"

#include <any>
#include <cmath>

#include "engine/TimedSection.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/Ships/Ship.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/ActionHooker.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "base/screen.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Quests/MainStory.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryMod.h"
#include "system/Quests/StoryPart.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData.h"
#include "system/Save/CargoData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "data/DialogAnswer.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/DialogView.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Managers/ManagersWorld.h"
#include "system/Save/Achievement.h"

namespace {

// The table of a runner made without one.
const StoryManager::Hooks& noHooks() {
    // A single table that lives as long as the program, so a runner may keep a plain pointer to
    // it. Its hooks are unset, which sends the helpers below to the live game objects.
    static const StoryManager::Hooks none;
    return none;
}

engine::EventDispatcher& storyBus() { return engine::Bus::get(); }

std::string storyText(const std::string& key) {
    // A lookup with find adds no entry to the dictionary; a missing key gives an empty text.
    const auto it = lang::dic.find(key);
    return it != lang::dic.end() ? it->second : std::string();
}

// A hook decides alone when it is set. Without one, a board that does not exist counts as closed,
// so the story clocks run.
bool storyDialogOpen(const StoryManager::Hooks& hooks) {
    if (hooks.dialogOpen) return hooks.dialogOpen();
    return DialogManager::board && DialogManager::board->isOpen();
}

std::string storyCurrentSystem(const StoryManager::Hooks& hooks) {
    if (hooks.currentSystem) return hooks.currentSystem();
    if (GalaxyMapView::_view && GalaxyMapView::_view->currentPoint()) return GalaxyMapView::_view->currentPoint()->name;
    return {};
}

const ShipType* storyPlayerType(const StoryManager::Hooks& hooks) {
    if (hooks.playerShipType) return hooks.playerShipType();
    const auto& p = ShipsManager::player_ship;
    return p ? p->type : nullptr;
}

void storySaveGame(const StoryManager::Hooks& hooks) {
    if (hooks.saveGame) {
        hooks.saveGame();
        return;
    }
    if (Save::current) Save::current->SaveGame(-1, true);
}

const QuestSettings* storyQuestHeader(const StoryManager::Hooks& hooks, uint32_t id) {
    if (hooks.questHeader) return hooks.questHeader(id);
    const int32_t i = StoryMod::QuestIndex(id);
    // Null means the quest is not among the installed ones; callers have to cope with that.
    if (i < 0 || static_cast<size_t>(i) >= StoryMod::eQuestsSettings.size()) return nullptr;
    return StoryMod::eQuestsSettings[static_cast<size_t>(i)].get();
}

void storyShowResult(const StoryManager::Hooks& hooks, const std::string& header, int32_t credits) {
    if (hooks.showResult) hooks.showResult(header, credits);
}

void storyAddCredits(int64_t credits) {
    Save* save = Save::current.get();
    if (!save || !save->_cargo || credits <= 0) return;
    // Summed in 64 bits and capped at the largest 32-bit value, so a rich player does not wrap
    // round to a small balance: 4294967000 plus 500 gives 4294967295.
    const int64_t sum = static_cast<int64_t>(save->_cargo->balance) + credits;
    save->_cargo->balance = static_cast<uint32_t>(std::min<int64_t>(sum, 4294967295LL));
}

QuestsSave* storyQuests() {
    Save* save = Save::current.get();
    return save && save->_quests ? save->_quests.get() : nullptr;
}

} // namespace

// Answer codes that are not step ids of a story. onDialogButtonEnd drops them, so they neither
// move a story nor clear its recorder.
bool StoryManager::isForeignAnswerCode(int32_t stepID) {
    switch (stepID) {
    case 99995:
    case 99996:
    case 99997:
    case 99998:
    case 99999:
    case 199981:
    case 199982:
        return true;
    default:
        return false;
    }
}

// The main runner builds its story here and takes up the step stored in the save; a side runner is
// given its steps later through SetStory, StartQuest or TakeSavedQuest.
StoryManager::StoryManager(int32_t id, const Hooks* hooks) : managerID(id), hooks_(hooks ? hooks : &noHooks()) {
    // The recorder listens first, so it has recorded an id before this runner checks its step.
    hooker = std::make_shared<ActionHooker>();
    if (!storyTasks && managerID == -1) initStory();
    // As if a warp into the present system had just ended: a step waiting for
    // that arrival is met at its first check.
    const std::string here = storyCurrentSystem(*hooks_);
    if (!here.empty()) hooker->clickedHistory.push_back(std::string("BUTTON_ACTION_WARP_END_SYSTEM_") + here);
    if (managerID == -1) {
        Save* save = Save::current.get();
        // Without saved progress the index is -1, and the first check then opens the story at step
        // 0.
        storyQuestID = save && save->_progress ? save->_progress->storyQuestID : -1;
    }
    // The repeat timer starts well advanced, so a step resumed from a save whose repeat time is
    // under 100 seconds shows its text at the first check instead of after a full wait.
    timeSpentTillDialog = 100;
    auto& bus = storyBus();
    bus.addEventListener(Events::BUTTON_END_TOUCH, this, [this](engine::Event& e) {
        // The cast yields null for a payload of another type, and such an event is ignored.
        if (const auto* s = std::any_cast<std::string>(&e.data())) onBTNEndTouch(*s);
    });
    bus.addEventListener(Events::DIALOG_BUTTON_END_TOUCH, this, [this](engine::Event& e) {
        if (const auto* a = std::any_cast<DialogAnswer>(&e.data())) onDialogButtonEnd(a->stepID, a->questID);
    });
    listening_ = true;
}

StoryManager::~StoryManager() { removeListeners(); }

// Sets the index only: no dialog or ship order goes out and no clock is touched. With -1 the next
// check opens step 0 in full; with a later index that step's text comes back through the repeat
// branch of check.
void StoryManager::ResumeAt(int32_t step, bool forgetHeard) {
    storyQuestID = step;
    if (hooker && forgetHeard) hooker->Clear();
    announce();
}

// Tells the hook which step is current and which ids it awaits, hold ids first. A notice equal to
// the last accepted one is not sent again. One the hook refuses by returning false is not
// remembered, so the next call, at the latest on the next Update, offers it again.
void StoryManager::announce() {
    if (!hooks_->stepChanged) return;
    StoryStepNotice n;
    n.managerID = managerID;
    if (managerID >= 0) n.questId = storyTasks ? slotQuestId() : kFreeSlot;
    if (const StoryPart* step = currentStep()) {
        n.step = storyQuestID;
        n.awaited = step->buttons_task_hold;
        n.awaited.insert(n.awaited.end(), step->buttons_task.begin(), step->buttons_task.end());
    }
    if (told_ && *told_ == n) return;
    if (hooks_->stepChanged(n)) told_ = std::make_shared<StoryStepNotice>(n);
}

void StoryManager::removeListeners() {
    // Destroy and the destructor both come here; the flag makes the second call do nothing.
    if (!listening_) return;
    storyBus().removeEventListener(Events::BUTTON_END_TOUCH, this);
    storyBus().removeEventListener(Events::DIALOG_BUTTON_END_TOUCH, this);
    listening_ = false;
}

void StoryManager::Destroy() {
    removeListeners();
    ManagerBase::Destroy();
}

void StoryManager::SetStory(const Steps& steps) { SetStory(steps, kFreeSlot); }

void StoryManager::SetStory(const Steps& steps, uint32_t questId) {
    ORVANDEL_TIMED_SECTION("story.SetStory");
    // The runner keeps its own copies of the steps: the quest's list stays as
    // loaded, so a quest played a second time waits for its ticks unchanged.
    auto own = std::make_shared<Steps>();
    own->reserve(steps.size());
    const std::string suffix = "_" + std::to_string(managerID);
    for (const auto& s : steps) {
        if (!s) {
            // A null step becomes an empty one rather than being dropped, so the indexes stay
            // those of the given list and a saved step number still points at the same step.
            own->push_back(std::make_shared<StoryPart>());
            continue;
        }
        auto step = std::make_shared<StoryPart>(*s);
        // advance ends its tick ids with the runner's number, so the awaited id needs the same
        // ending: for runner 0, an id ending in "_5" becomes one ending in "_5_0". Ticks of other
        // runners then do not complete this step. Only the first awaited id is treated so.
        if (!step->buttons_task.empty() && step->buttons_task[0].find("BUTTON_TIME_TICK") != std::string::npos)
            step->buttons_task[0] += suffix;
        // onDialogButtonEnd compares an answer's questID with the id in the slot, so the lines of
        // a side quest carry that id.
        if (questId != kFreeSlot)
            for (const auto& line : step->dialogText)
                if (line) line->questID = static_cast<int32_t>(questId);
        own->push_back(step);
    }
    storyTasks = own;
    sideQuestID = questId;
    announce();
}

void StoryManager::StartQuest(const Steps& steps, uint32_t questId) {
    SetStory(steps, questId);
    // Starting from -1 makes the next check open step 0 with its dialog, spawns and ship orders.
    ResumeAt(-1, true);
    timeSpentTillDialog = 4294967295.0;
}

// Brings the runner in line with the save's slot. Null steps empty it; a quest it is already
// playing is left alone, so its progress is not thrown back; any other quest is loaded at step 0
// with its text due to be shown again.
void StoryManager::TakeSavedQuest(const Steps* steps, uint32_t id) {
    if (!steps) {
        storyTasks = nullptr;
        storyQuestID = -1;
        sideQuestID = kFreeSlot;
        slowMo = false;
        announce();
        return;
    }
    if (storyTasks && sideQuestID == id) return;
    SetStory(*steps, id);
    ResumeAt(0, true);
    timeSpentTillDialog = 100;
    initDialog = true;
}

int32_t StoryManager::questCount() const { return storyTasks ? static_cast<int32_t>(storyTasks->size()) : 0; }

// Null when the runner is idle, has not begun or has ended, so callers need only this one test.
StoryPart* StoryManager::currentStep() const {
    if (!storyTasks || storyQuestID < 0 || storyQuestID >= questCount()) return nullptr;
    return (*storyTasks)[static_cast<size_t>(storyQuestID)].get();
}

// The free-slot value covers a main runner, a missing save and a slot number past the save's list.
// Any other result therefore proves that managerID is a valid index there.
uint32_t StoryManager::slotQuestId() const {
    if (managerID < 0) return kFreeSlot;
    const QuestsSave* q = storyQuests();
    if (!q || static_cast<size_t>(managerID) >= q->questsActiveID.size()) return kFreeSlot;
    return q->questsActiveID[static_cast<size_t>(managerID)];
}

void StoryManager::sendDialog(const std::vector<std::shared_ptr<DialogText>>& lines) const {
    storyBus().dispatchEventWith(Events::SHOW_DIALOG, true, lines);
}

// ------------------------------------------------------------------ frame

void StoryManager::Update(double dt) {
    advance(dt);
    // Also after a change made from outside (the settings' skip, a restart).
    announce();
}

// Moves the step clock first, even while a dialog is open; only what follows the dialog test
// stands still.
void StoryManager::advance(double dt) {
    if (!storyTasks) return;
    timeAfterLastPoint += dt;
    const double before = std::floor(timeAfterLastPoint_prev);
    const double now = std::floor(timeAfterLastPoint);
    timeAfterLastPoint_prev = timeAfterLastPoint;
    // Sent when the clock enters a new whole second: going from 1.8 to 2.2 sends tick 2. A long
    // frame sends one tick, for the second it ends in. After the clock is set back to 0 the
    // earlier value is the larger one, so that frame sends none.
    if (before < now)
        storyBus().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                     std::string(ActionHooker::kTickPrefix) + std::to_string(engine::toInt32(now)) +
                                         "_" + std::to_string(managerID));
    // The tick may have completed the step or ended a side story.
    if (!storyTasks) return;
    // While the player reads, neither the repeat timer nor the hold times advance.
    if (storyDialogOpen(*hooks_)) return;
    timeSpentTillDialog += dt;
    checkTimeIntervalTemp += dt;
    if (checkTimeIntervalTemp > checkTimeInterval) check();
    ManagerBase::Update(dt);
}

void StoryManager::check() {
    ORVANDEL_TIMED_SECTION("story.check");
    // The part beyond the interval is kept for the next check: with an interval of 1 and 1.2
    // gathered, 0.2 stays. The recorder's hold times advance by one interval per check.
    checkTimeIntervalTemp = std::fmod(checkTimeIntervalTemp, checkTimeInterval);
    hooker->Update(checkTimeInterval);
    if (storyQuestID >= questCount()) return;
    // Opening the story: the clocks restart, then the first step's dialog goes out before its ship
    // orders. Its completion is not tested until a later event or check.
    if (storyQuestID < 0) {
        timeSpentTillDialog = 0;
        timeAfterLastPoint = 0;
        storyQuestID += 1;
        // An empty list ends here quietly: the index now equals its length.
        StoryPart* first = currentStep();
        if (!first) return;
        sendDialog(first->dialogText);
        CheckCurrentMission(true);
        return;
    }
    StoryPart* step = currentStep();
    if (!step) return;
    // A step without repeat lines is never shown again by this timer, however long the player
    // takes.
    if (step->dialogTextRepeat && timeSpentTillDialog > step->repeatTextTimeSec) {
        if (initDialog) {
            initDialog = false;
            // The first repeat after the runner was made brings the step back:
            // the whole dialog on the tutorial's steps, its commands on every step.
            const bool whole = storyQuestID < 33 && managerID < 0;
            // A copy, so the lines stay valid if a listener replaces the steps while the event
            // goes out.
            const auto lines = whole ? step->dialogText : *step->dialogTextRepeat;
            sendDialog(lines);
            // Without force the control orders are repeated but the spawns are not, which keeps a
            // resumed step from spawning its ships twice.
            CheckCurrentMission(false);
        } else {
            const auto lines = *step->dialogTextRepeat;
            sendDialog(lines);
        }
        timeSpentTillDialog = 0;
    }
    // Completion is tried before failure. If both are met in one check, completion wins: it clears
    // the recorder, and CheckFailure then looks at the step that follows.
    CheckBtns(false);
    CheckFailure();
}

// ------------------------------------------------------------------ completion

void StoryManager::onBTNEndTouch(const std::string&) { CheckBtns(false); }

// Completes the current step when its hold ids and its click ids are both met. An empty list
// counts as met, so a step with neither completes at its first test. With force the step completes
// whatever has been recorded.
void StoryManager::CheckBtns(bool force) {
    StoryPart* step = currentStep();
    if (!step) return;
    // The recorder serves all steps in turn, so it must be told whether this one wants its ids in
    // order before it is asked.
    hooker->OrderCheck = step->buttons_task_order;
    const bool held = step->buttons_task_hold.empty() || hooker->CheckButtonsHold(step->buttons_task_hold);
    const bool done = step->buttons_task.empty() || hooker->CheckClickedButtons(step->buttons_task);
    if (!force && !(held && done)) return;
    // Completion by actions.
    hooker->Clear();
    timeAfterLastPoint = 0;
    // From here on the index is the new step's; the old step pointer must not be used for what
    // follows.
    findNextStep();
    announce();
    // Past the last step: the ending has its own rewards and saving, so none of the work for a
    // next step is done.
    if (storyQuestID >= questCount()) {
        if (managerID < 0)
            finishMainStory();
        else
            endSideStory(false);
        return;
    }
    StoryPart* next = currentStep();
    timeSpentTillDialog = 0;
    // Sent on each move to a further step, not at the end of the whole quest.
    storyBus().dispatchEventWith(Events::QUEST_END, true);
    if (!next) return;
    if (!next->dialogText.empty()) sendDialog(next->dialogText);
    // SaveProgress only puts the step number into the save object. It has to come before
    // storySaveGame for the saved game to contain it.
    if (next->canSave) SaveProgress();
    slowMo = next->slowMo;
    storySaveGame(*hooks_);
    CheckCurrentMission(true);
}

// After an answer the target is found by the steps' questID, not by index: with ids 10, 20 and 30,
// answer 30 leads to index 2. The first match wins. With no answer chosen or no match, the next
// index is taken.
void StoryManager::findNextStep() {
    ORVANDEL_TIMED_SECTION("story.findNextStep");
    if (nextQuestSelected >= 0 && storyTasks) {
        for (size_t i = 0; i < storyTasks->size(); ++i) {
            const auto& s = (*storyTasks)[i];
            if (s && s->questID == nextQuestSelected) {
                storyQuestID = static_cast<int32_t>(i);
                nextQuestSelected = -1;
                return;
            }
        }
    }
    storyQuestID += 1;
}

void StoryManager::finishMainStory() {
    ++finalUnlocks;
    if (hooks_->unlockFinalAchievement) {
        hooks_->unlockFinalAchievement();
        return;
    }
    if (ManagersWorld* w = ManagersWorld::_world) w->unlockAchievement(Achievement::SeeYouAgain);
}

// Pays out, records the last step, frees the slot and leaves the runner idle. By actions the full
// reward is paid; by an answer the fleet's share comes off first and the rest is capped at 450000,
// so 1000 with a share of 0.25 pays 750.
void StoryManager::endSideStory(bool byAnswer) {
    // Read before the slot is freed below, since afterwards the quest's id could no longer be
    // found there.
    const uint32_t id = slotQuestId();
    QuestsSave* quests = storyQuests();
    // Without its header (a quest no longer installed) there is nothing to pay:
    // the slot is still freed and the runner still goes idle.
    if (const QuestSettings* q = id != kFreeSlot ? storyQuestHeader(*hooks_, id) : nullptr) {
        storyBus().dispatchEventWith(
            Events::SHOW_MESSAGE, true,
            std::make_shared<MessageInfo>(storyText("QuestEND") + q->QuestName, 2, &TextColor::Green, "questEnd"));
        if (hooks_->playRewardSound)
            hooks_->playRewardSound();
        else if (SoundLite* sound = SoundLite::get())
            sound->play_effect(EffectsSound::missionReward, 0);
        int64_t credits = q->Reward;
        if (byAnswer) {
            const double share = hooks_->fleetReward ? hooks_->fleetReward() : FleetManager::GetFleetReward();
            credits = static_cast<int64_t>(std::min(std::floor(q->Reward * (1 - share)), 450000.0));
        }
        // A quest that pays nothing shows no reward result; its message, sound and karma do not
        // depend on this.
        if (credits >= 1) {
            storyAddCredits(credits);
            storyShowResult(*hooks_, storyText("Ev_Reward"), static_cast<int32_t>(credits));
        }
        if (q->KarmaReward != 0 && Save::current && Save::current->_extra)
            Save::current->_extra->AddKarma(q->KarmaReward, "");
    } else {
        engine::Log::warning("StoryManager: side story " + std::to_string(managerID) +
                             " ended without its quest among the installed ones; no reward");
    }
    // An id other than the free value came from this very slot, so managerID is a valid index for
    // the write below.
    if (quests && id != kFreeSlot) {
        quests->SaveQuestStep(id, storyQuestID, LoadedQuests());
        quests->questsActiveID[static_cast<size_t>(managerID)] = kFreeSlot;
    }
    storyTasks = nullptr;
    storyQuestID = -1;
    announce();
    if (!byAnswer) storySaveGame(*hooks_);
}

// An answer moves the story at once, whatever the step's awaited ids. Negative steps and foreign
// codes are ignored, as is an answer to an idle runner. The main story takes questID 0 only.
void StoryManager::onDialogButtonEnd(int32_t stepID, int32_t questID) {
    if (stepID < 0 || isForeignAnswerCode(stepID) || !storyTasks) return;
    if (managerID < 0) {
        if (questID != 0) return;
    } else {
        // Only answers to this runner's own quest; an empty slot takes none.
        const uint32_t id = slotQuestId();
        if (id == kFreeSlot || static_cast<uint32_t>(questID) != id) return;
    }
    // Has to be set before findNextStep, which reads it to pick the target step and resets it once
    // found.
    nextQuestSelected = stepID;
    hooker->Clear();
    // The step clock restarts here as on a completion by actions: a step that
    // waits for a second of its own counts it from its own start, not from the
    // start of the step that asked the question (it would end at once).
    timeAfterLastPoint = 0;
    findNextStep();
    announce();
    if (storyQuestID >= questCount()) {
        if (managerID < 0)
            finishMainStory();
        else
            endSideStory(true);
        return;
    }
    StoryPart* next = currentStep();
    timeSpentTillDialog = 0;
    storyBus().dispatchEventWith(Events::QUEST_END, true);
    if (!next) return;
    sendDialog(next->dialogText);
    if (next->canSave) SaveProgress();
    CheckCurrentMission(true);
}

// Only says whether the current step waits for this id; it asks nothing of the recorder and
// changes nothing.
bool StoryManager::CheckEventsForComplete(const std::string& id) const {
    const StoryPart* step = currentStep();
    if (!step) return false;
    for (const auto& h : step->buttons_task_hold)
        if (h == id) return true;
    for (const auto& b : step->buttons_task)
        if (b == id) return true;
    return false;
}

// ------------------------------------------------------------------ ships, failure, saving

void StoryManager::pickAutoLevel(ShipSpawn& spawn) const {
    // Replaces the spawn's ship with a random battle type of similar cost at Level5. The bounds
    // are exclusive: for a player's ship costing 1000, types above 700 and below 1300 fit. With no
    // player type or no fit the spawn stays as the step defines it.
    const ShipType* player = storyPlayerType(*hooks_);
    if (!player) return;
    const double p = player->baseCost;
    std::vector<const ShipType*> fit;
    for (const ShipType* t : ShipType::enumBattle())
        if (t && t->baseCost > 0.7 * p && t->baseCost < 1.3 * p) fit.push_back(t);
    if (fit.empty()) return;
    const int32_t i = Rndm::integer(0, static_cast<double>(fit.size()));
    // The clamp keeps the index inside the list even if the draw returns its upper bound. The
    // spawn is the step's own object, so the choice stays in the step until it is drawn again.
    spawn.shipModel = fit[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(fit.size()) - 1))];
    spawn.shipLevel = &ShipLevel::Level5;
}

// Sends the current step's ship orders: with force its spawns and then its controls, without force
// the controls alone.
void StoryManager::CheckCurrentMission(bool force) {
    StoryPart* step = currentStep();
    if (!step) return;
    // Copies: a handler may change the story while the orders go out.
    const auto spawns = step->shipSpawn;
    const auto controls = step->shipControl;
    if (force)
        for (const auto& s : spawns) {
            if (!s) continue;
            if (s->autoLVL) pickAutoLevel(*s);
            storyBus().dispatchEventWith(Events::SPAWN_SHIP, true, s);
        }
    for (const auto& c : controls)
        if (c) storyBus().dispatchEventWith(Events::CONTROL_SHIP, true, c);
}

void StoryManager::CheckFailure() {
    StoryPart* step = currentStep();
    // Only a side story can fail, and only on a step that names failure actions and also awaits at
    // least one click id.
    if (managerID < 0 || !step || !step->failureActions || step->buttons_task.empty()) return;
    // Empty pieces (a trailing ";" in a quest file) name nothing and are not awaited.
    std::vector<std::string> actions;
    for (const auto& a : *step->failureActions)
        if (!a.empty()) actions.push_back(a);
    // A list left with nothing in it must not count as met, or such a step would fail at its first
    // check.
    if (actions.empty() || !hooker->CheckClickedButtons(actions)) return;
    hooker->Clear();
    // The id has to be read first: it names the saved progress to delete, and the slot that holds
    // it is freed right after.
    const uint32_t id = slotQuestId();
    if (QuestsSave* quests = storyQuests(); quests && managerID >= 0) {
        if (id != kFreeSlot) quests->DeleteQuestSave(id, managerID);
        if (static_cast<size_t>(managerID) < quests->questsActiveID.size())
            quests->questsActiveID[static_cast<size_t>(managerID)] = kFreeSlot;
    }
    // The runner goes idle before the result is shown, so a hook that looks at it finds no step in
    // play.
    storyTasks = nullptr;
    storyQuestID = -1;
    announce();
    storyShowResult(*hooks_, storyText("MissionFailed"), 0);
}

// Stores the step in the save object, the main story in the progress data and a side quest under
// its own id. It writes no saved game by itself.
void StoryManager::SaveProgress() {
    ORVANDEL_TIMED_SECTION("story.SaveProgress");
    if (managerID < 0) {
        if (Save::current && Save::current->_progress) Save::current->_progress->storyQuestID = storyQuestID;
        return;
    }
    const uint32_t id = slotQuestId();
    if (QuestsSave* quests = storyQuests(); quests && id != kFreeSlot) quests->SaveQuestStep(id, storyQuestID, LoadedQuests());
}

// With storyTasks null, advance returns at once and currentStep gives null, so neither frames nor
// button events move the story.
void StoryManager::initStory() {
    // A table that cannot be made (a star of its first mission missing) leaves the story idle.
    storyTasks = MainStory::Build(MaxReadDelay, static_cast<double>(screen::width));
}
