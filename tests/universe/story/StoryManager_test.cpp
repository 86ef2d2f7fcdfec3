// The story runner without a live world: steps completed by awaited and held
// ids, dialogs shown and repeated on the clock, answers taken only by the
// runner whose quest they belong to, side stories paid or failed, ships sent
// out, and the step reached kept in the save and resumed by a new runner.
#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/io/AmfReader.h"
#include "engine/io/AmfWriter.h"
#include "engine/io/ByteArray.h"
#include "data/PlanetType.h"
#include "data/ShipLevel.h"
#include "system/ShipType.h"
#include "base/lang.h"
#include "system/ActionHooker.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "system/Missions/ShipControl.h"
#include "system/Missions/ShipSpawn.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Quests/QuestSettings.h"
#include "system/Quests/StoryPart.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "data/CharacterType.h"
#include "data/DialogAnswer.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/ShipsManager.h"
#include "data/SystemSafety.h"
#include "universe/Managers/StoryManager.h"
#include "data/RealStar.h"

namespace {

using Names = std::vector<std::string>;

// The galaxy map as the story reads it: standing at one point.
class MapPoint : public GalaxyMapView {
public:
    explicit MapPoint(std::shared_ptr<RoutePoint> at) : at_(std::move(at)) {}
    const Route& plannedRoute() const override { return route_; }
    const std::shared_ptr<RoutePoint>& currentPoint() const override { return at_; }
    double distFromSol() const override { return 0; }

private:
    std::shared_ptr<RoutePoint> at_;
    Route route_;
};
const std::string L = "BUTTON_ENGINE_LEFT", R = "BUTTON_ENGINE_RIGHT", A = "BUTTON_A", B = "BUTTON_B", C_ID = "BUTTON_C";
constexpr uint32_t kQuest = 100009;

std::shared_ptr<RealStar> star(const std::string& name, double x, double y) {
    auto s = std::make_shared<RealStar>();
    s->Name = name;
    s->x = x;
    s->y = y;
    s->z = 0;
    s->type = PlanetType::StarG_WhiteYellow;
    return s;
}

std::shared_ptr<DialogText> line(const std::string& text) {
    auto d = std::make_shared<DialogText>();
    d->text = text;
    d->character = &CharacterType::Eva;
    return d;
}

// A step awaiting `ids` (released) and `held` (held), with one line named after `text`.
std::shared_ptr<StoryPart> step(Names ids, Names held = {}, const std::string& text = "", bool canSave = false) {
    auto s = std::make_shared<StoryPart>();
    s->buttons_task = std::move(ids);
    s->buttons_task_hold = std::move(held);
    if (!text.empty()) s->dialogText = {line(text)};
    s->canSave = canSave;
    return s;
}

// The step spawns one ship named `name` and commands it.
void withShip(StoryPart& s, const std::string& name) {
    auto spawn = std::make_shared<ShipSpawn>();
    spawn->Name = name;
    s.shipSpawn = {spawn};
    auto control = std::make_shared<ShipControl>();
    control->ShipName = name;
    s.shipControl = {control};
}

class StoryManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Bus::reset();
        ShipType::Init();
        DBs::reset();
        DBs::STARS({star("Sol", 0, 0), star("Sirius", 3, 4)});
        lang::reset();
        lang::dic = {{"QuestEND", "Quest complete: "}, {"Ev_Reward", "Reward"}, {"MissionFailed", "Failed"},
                     {"TutorialText1", "Hello, pilot."}, {"TutorialText2", "Shall we fly?"},
                     {"TutorialText2.1", "Teach me"}, {"TutorialText2.2", "I know how"},
                     {"TutorialText72", "You are on your own now."}};
        Save::resetStatics();
        Save::current = std::make_shared<Save>();
        Rndm::resetInstance();
        auto& h = hooks;
        h.dialogOpen = [this] { return dialogOpen; };
        h.currentSystem = [] { return std::string("Sol"); };
        h.saveGame = [this] { ++saves; };
        h.unlockFinalAchievement = [this] { ++achievements; };
        h.fleetReward = [this] { return fleetShare; };
        h.questHeader = [this](uint32_t id) { return id == kQuest ? &quest : nullptr; };
        h.showResult = [this](const std::string& header, int32_t credits) { results.push_back({header, credits}); };
        h.playRewardSound = [this] { ++sounds; };
        h.playerShipType = [this] { return playerType; };
        quest.ID = kQuest;
        quest.QuestName = "Machines";
        auto& bus = engine::Bus::get();
        bus.addEventListener(Events::SHOW_DIALOG, this, [this](engine::Event& e) {
            const auto* lines = std::any_cast<std::vector<std::shared_ptr<DialogText>>>(&e.data());
            std::string shown;
            if (lines)
                for (const auto& l : *lines) shown += (shown.empty() ? "" : "|") + l->text;
            dialogs.push_back(shown);
        });
        bus.addEventListener(Events::SPAWN_SHIP, this, [this](engine::Event& e) {
            if (const auto* s = std::any_cast<std::shared_ptr<ShipSpawn>>(&e.data())) spawns.push_back(*s);
        });
        bus.addEventListener(Events::CONTROL_SHIP, this, [this](engine::Event& e) {
            if (const auto* c = std::any_cast<std::shared_ptr<ShipControl>>(&e.data())) controls.push_back((*c)->ShipName);
        });
        bus.addEventListener(Events::SHOW_MESSAGE, this, [this](engine::Event&) { ++messages; });
    }
    void TearDown() override {
        engine::Bus::reset();
        Save::resetStatics();
        DBs::reset();
        lang::reset();
    }

    static void press(const std::string& id) { engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, id); }
    static void release(const std::string& id) { engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, id); }
    static void answer(int32_t stepID, int32_t questID) {
        DialogAnswer a;
        a.stepID = stepID;
        a.questID = questID;
        engine::Bus::get().dispatchEventWith(Events::DIALOG_BUTTON_END_TOUCH, false, a);
    }
    // One check of the runner (a little over the check period, with no dialog open:
    // updates of exactly one second reach a check only every other time).
    static void check(StoryManager& m) { m.Update(1.25); }

    // A side runner in slot 1 playing `steps` of the quest, already started.
    std::unique_ptr<StoryManager> side(const StoryManager::Steps& steps, int32_t at = 0) {
        auto m = std::make_unique<StoryManager>(1, &hooks);
        Save::current->_quests->questsActiveID[1] = kQuest;
        m->SetStory(steps, kQuest);
        m->storyQuestID = at;
        m->hooker->Clear();
        return m;
    }
    // The main runner with its own table replaced.
    std::unique_ptr<StoryManager> mainWith(const StoryManager::Steps& steps, int32_t at = 0) {
        auto m = std::make_unique<StoryManager>(-1, &hooks);
        m->storyTasks = std::make_shared<StoryManager::Steps>(steps);
        m->storyQuestID = at;
        m->hooker->Clear();
        return m;
    }

    StoryManager::Hooks hooks;  // the table every runner of a test is handed
    bool dialogOpen = false;
    int saves = 0, achievements = 0, sounds = 0, messages = 0;
    double fleetShare = 0;
    const ShipType* playerType = nullptr;
    QuestSettings quest;
    struct Result {
        std::string header;
        int32_t credits;
    };
    std::vector<Result> results;
    std::vector<std::string> dialogs;
    std::vector<std::shared_ptr<ShipSpawn>> spawns;
    std::vector<std::string> controls;
};

TEST_F(StoryManagerTest, StepCompletionByAwaitedAndHeldIds) {
    // Actions: "+X" press, "-X" release, "c" one check, "t" a minute of ticks.
    struct Case {
        const char* what;
        Names awaited, held;
        std::vector<std::string> actions;
        bool done;
    };
    const Case cases[] = {
        {"held through two checks", {}, {L}, {"+" + L, "c", "c"}, true},
        {"held through one check only", {}, {L}, {"+" + L, "c"}, false},
        {"released before the second check", {}, {L}, {"+" + L, "c", "-" + L, "c", "c"}, false},
        {"one engine of two", {}, {L, R}, {"+" + L, "c", "c", "c"}, false},
        {"both engines and a third button", {}, {L, R}, {"+" + L, "+" + R, "+" + A, "c", "c", "c"}, false},
        {"both engines", {}, {L, R}, {"+" + L, "+" + R, "c", "c"}, true},
        {"two ids in either order", {A, B}, {}, {"-" + B, "-X", "-" + A}, true},
        {"one id of two", {A, B}, {}, {"-" + A, "c", "c"}, false},
        {"the first id outlives a minute of ticks", {A, B}, {}, {"-" + A, "t", "-" + B}, true},
        {"a step with no lists", {}, {}, {"c"}, true},
    };
    for (const Case& c : cases) {
        auto m = side({step(c.awaited, c.held), step({"NEVER"})});
        for (const std::string& a : c.actions) {
            if (a == "c") check(*m);
            else if (a == "t") for (int i = 0; i < 60; ++i) m->Update(1);
            else if (a[0] == '+') press(a.substr(1));
            else release(a.substr(1));
        }
        EXPECT_EQ(m->storyQuestID, c.done ? 1 : 0) << c.what;
    }
}

TEST_F(StoryManagerTest, TicksCountWholeSecondsOfTheStepAndEndStepsThatWaitForThem) {
    auto m = side({step({"BUTTON_TIME_TICK_3"}), step({"NEVER"})});
    ASSERT_EQ((*m->storyTasks)[0]->buttons_task[0], "BUTTON_TIME_TICK_3_1");
    std::vector<std::string> ticks;
    engine::Bus::get().addEventListener(Events::BUTTON_END_TOUCH, &ticks, [&ticks](engine::Event& e) {
        ticks.push_back(std::any_cast<std::string>(e.data()));
    });
    m->Update(0.6);
    m->Update(2.5);  // 0.6 -> 3.1: one tick, for second 3 (1 and 2 are never sent)
    EXPECT_EQ(ticks, Names{"BUTTON_TIME_TICK_3_1"});
    EXPECT_EQ(m->storyQuestID, 1);
    engine::Bus::get().removeListenersOf(&ticks);
}

TEST_F(StoryManagerTest, AStepBegunByAnAnswerCountsItsTicksFromItsStart) {
    // A step waiting for second 5 of its own, begun by an answer 40 s into the
    // step before: it ends 5 s later, neither at once nor never.
    auto ask = step({"NEVER"}, {}, "Wait here?");
    auto wait = step({"BUTTON_TIME_TICK_5"});
    wait->questID = 3;
    auto m = side({ask, wait, step({"NEVER"})});
    for (int i = 0; i < 40; ++i) m->Update(1);
    answer(3, static_cast<int32_t>(kQuest));
    ASSERT_EQ(m->storyQuestID, 1);
    for (int i = 0; i < 4; ++i) m->Update(1);
    EXPECT_EQ(m->storyQuestID, 1);
    m->Update(1);
    EXPECT_EQ(m->storyQuestID, 2);
}

TEST_F(StoryManagerTest, SetStoryLeavesTheQuestsOwnStepsAsLoaded) {
    StoryManager::Steps quest = {step({"BUTTON_ACTION_WARP_END", "BUTTON_TIME_TICK_60"}), step({"BUTTON_TIME_TICK_30"})};
    auto m = side(quest);
    EXPECT_EQ((*m->storyTasks)[0]->buttons_task, (Names{"BUTTON_ACTION_WARP_END", "BUTTON_TIME_TICK_60"}));
    EXPECT_EQ((*m->storyTasks)[1]->buttons_task, Names{"BUTTON_TIME_TICK_30_1"});
    EXPECT_EQ(quest[1]->buttons_task, Names{"BUTTON_TIME_TICK_30"});  // a second start waits for the same tick
}

TEST_F(StoryManagerTest, ANewGameShowsTheFirstDialogThenOnceMoreAfterTwentyIdleSeconds) {
    Save::current->_progress->storyQuestID = -1;
    StoryManager m(-1, &hooks);
    ASSERT_EQ(m.questCount(), 71);
    dialogOpen = true;
    m.Update(0.5);
    EXPECT_TRUE(dialogs.empty());  // no check while a dialog is open
    dialogOpen = false;
    m.Update(0.5);
    ASSERT_EQ(dialogs, Names{"Hello, pilot.|Shall we fly?"});
    EXPECT_EQ(m.storyQuestID, 0);
    EXPECT_EQ((*m.storyTasks)[0]->dialogText[1]->options, "1=Teach me;34=I know how;");
    for (int i = 0; i < 20; ++i) m.Update(1);
    EXPECT_EQ(dialogs.size(), 1u);
    m.Update(1);  // more than 20 s: the first repeat shows the whole dialog
    EXPECT_EQ(dialogs.size(), 2u);
    for (int i = 0; i < 100; ++i) m.Update(1);
    // Later repeats send step 1's empty repeat list: nothing more is shown.
    ASSERT_GT(dialogs.size(), 2u);
    for (size_t i = 2; i < dialogs.size(); ++i) EXPECT_EQ(dialogs[i], "");
}

TEST_F(StoryManagerTest, RepeatsFollowTheStepsRepeatListAndTime) {
    // A runner just made (a game begun or loaded) at a step with lines "One|Two",
    // a ship it spawns and a command it sends; checks 1.25 s apart, no dialog open
    // unless said. The first repeat brings the whole dialog back on the tutorial's
    // steps (index below 33) of the main story, and sends the commands again.
    enum Repeat { None, Empty, Second };
    struct Case {
        const char* what;
        int32_t slot;  // -1 main story, 1 a side story
        int32_t index;
        Repeat repeat;
        double seconds;  // NaN: not set
        int checks;
        bool open;
        Names shown;
        size_t commands;
    };
    const double unset = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"tutorial step: the whole dialog, then its repeat", -1, 2, Second, 30, 30, false, {"One|Two", "Two"}, 1},
        {"last step below 33 still shows the whole dialog", -1, 32, Second, 30, 1, false, {"One|Two"}, 1},
        {"from index 33 the repeat list only", -1, 33, Second, 30, 1, false, {"Two"}, 1},
        {"long repeat: 140 s more after a load", -1, 40, Second, 240, 112, false, {}, 0},
        {"long repeat: shown past 240 s", -1, 40, Second, 240, 113, false, {"Two"}, 1},
        {"later repeats send no commands", -1, 40, Second, 240, 306, false, {"Two", "Two"}, 1},
        {"an empty list: the dialog once, then nothing to show", -1, 2, Empty, 20, 30, false, {"One|Two", ""}, 1},
        {"no repeat list: nothing comes back", -1, 2, None, 20, 100, false, {}, 0},
        {"no repeat time: nothing comes back", -1, 2, Second, unset, 100, false, {}, 0},
        {"a side story repeats its list", 1, 2, Second, 30, 30, false, {"Two", "Two"}, 1},
        {"nothing while the player reads", -1, 2, Second, 30, 100, true, {}, 0},
    };
    for (const Case& c : cases) {
        auto s = step({"NEVER"}, {}, "One");
        s->dialogText.push_back(line("Two"));
        if (c.repeat != None) s->dialogTextRepeat = std::make_shared<std::vector<std::shared_ptr<DialogText>>>();
        if (c.repeat == Second) s->dialogTextRepeat->push_back(s->dialogText[1]);
        s->repeatTextTimeSec = c.seconds;
        withShip(*s, "Escort");
        StoryManager::Steps list(static_cast<size_t>(c.index) + 2);
        for (auto& other : list) other = step({"NEVER"});
        list[static_cast<size_t>(c.index)] = s;
        auto m = c.slot < 0 ? mainWith(list, c.index) : side(list, c.index);
        dialogs.clear();
        spawns.clear();
        controls.clear();
        dialogOpen = c.open;
        for (int i = 0; i < c.checks; ++i) check(*m);
        dialogOpen = false;
        EXPECT_EQ(dialogs, c.shown) << c.what;
        EXPECT_EQ(controls.size(), c.commands) << c.what;
        EXPECT_TRUE(spawns.empty()) << c.what;  // ships come only when a step begins
        EXPECT_EQ(m->storyQuestID, c.index) << c.what;
    }
}

TEST_F(StoryManagerTest, ASavedStepWaitingForTheArrivalHereIsMetOnlyByARunnerJustMade) {
    // Runners are made in "Sol" and their side story put at its saved step, which
    // waits for the arrival in Sol: a world just made has that arrival; a game
    // loaded in play has its own arrival sent after the load, not this one.
    struct Case {
        bool forgetHeard;
        int32_t after;
    };
    for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
        auto m = std::make_unique<StoryManager>(1, &hooks);
        Save::current->_quests->questsActiveID[1] = kQuest;
        m->SetStory({step({"BUTTON_ACTION_WARP_END_SYSTEM_Sol"}), step({"NEVER"})}, kQuest);
        m->ResumeAt(0, c.forgetHeard);
        check(*m);
        EXPECT_EQ(m->storyQuestID, c.after) << c.forgetHeard;
    }
}

TEST_F(StoryManagerTest, AnswersNameTheirStepAndBelongToOneRunner) {
    struct Case {
        int32_t stepID;
        int32_t questID;
        int32_t mainAt;  // the main runner's index afterwards
        bool saved;      // step 35 keeps its index
    };
    const Case cases[] = {
        {1, 0, 1, false},         // "1=": step 2
        {34, 0, 34, true},        // "34=": step 35, index 34 kept
        {34, 100009, 0, false},   // a side quest's answer
        {99997, 0, 0, false},     // an event dialog's code
        {-1, 0, 0, false},
        {500, 0, 1, false},       // names no step: one on
    };
    for (const Case& c : cases) {
        Save::current->_progress->storyQuestID = 0;
        StoryManager m(-1, &hooks);
        m.storyQuestID = 0;
        answer(c.stepID, c.questID);
        EXPECT_EQ(m.storyQuestID, c.mainAt) << c.stepID << "/" << c.questID;
        EXPECT_EQ(Save::current->_progress->storyQuestID, c.saved ? 34 : 0) << c.stepID;
    }
}

TEST_F(StoryManagerTest, SideQuestAnswersComeBackToTheirRunnerOnly) {
    auto jump = step({"NEVER"}, {}, "Which way?");
    auto target = step({"NEVER"}, {}, "Here.");
    target->questID = 7;
    auto m = side({jump, step({"NEVER"}), target});
    auto mainRunner = mainWith({step({"NEVER"}), step({"NEVER"})});
    EXPECT_EQ(jump->dialogText[0]->questID, static_cast<int32_t>(kQuest));  // stamped with the quest
    answer(7, 0);  // the main story's: not this runner's
    EXPECT_EQ(m->storyQuestID, 0);
    EXPECT_EQ(mainRunner->storyQuestID, 1);
    answer(7, static_cast<int32_t>(kQuest));
    EXPECT_EQ(m->storyQuestID, 2);
    EXPECT_EQ(mainRunner->storyQuestID, 1);
}

TEST_F(StoryManagerTest, SideStoryEndPaysTheQuest) {
    struct Case {
        const char* what;
        int32_t reward;
        double share;
        bool byAnswer;
        int32_t paid;  // 0: no pop-up
        int saved;
    };
    const Case cases[] = {
        {"by actions", 1000, 0.25, false, 1000, 1},
        {"by an answer, the fleet's share taken", 1000, 0.25, true, 750, 0},
        {"by an answer, capped", 900000, 0, true, 450000, 0},
        {"no reward", 0, 0, false, 0, 1},
    };
    for (const Case& c : cases) {
        quest.Reward = c.reward;
        fleetShare = c.share;
        Save::current->_cargo->balance = 10;
        results.clear();
        saves = messages = sounds = 0;
        auto m = side({step({A}, {}, "Last words.")});
        if (c.byAnswer)
            answer(9, static_cast<int32_t>(kQuest));
        else
            release(A);
        EXPECT_FALSE(m->storyTasks) << c.what;
        EXPECT_EQ(m->storyQuestID, -1) << c.what;
        EXPECT_EQ(Save::current->_quests->questsActiveID[1], StoryManager::kFreeSlot) << c.what;
        auto record = Save::current->_quests->FindQuestSaveData(kQuest);
        ASSERT_TRUE(record) << c.what;
        EXPECT_EQ(record->step, 1) << c.what;
        EXPECT_EQ(Save::current->_cargo->balance, 10u + static_cast<uint32_t>(c.paid)) << c.what;
        EXPECT_EQ(results.size(), c.paid > 0 ? 1u : 0u) << c.what;
        EXPECT_EQ(messages, 1) << c.what;
        EXPECT_EQ(sounds, 1) << c.what;
        EXPECT_EQ(saves, c.saved) << c.what;
    }
}

TEST_F(StoryManagerTest, AQuestTakenNowWaitsForItsFirstStepsIdsHeardAfterIt) {
    // The runner heard the id its new quest's first step awaits before the
    // quest was taken (a dialog read before the bar's offer): it does not count.
    StoryManager m(1, &hooks);
    Save::current->_quests->questsActiveID[1] = kQuest;
    release(A);
    m.StartQuest({step({A}, {}, "Talk to me first."), step({B}, {}, "Now fly.")}, kQuest);
    EXPECT_EQ(m.storyQuestID, -1);
    check(m);
    ASSERT_EQ(m.storyQuestID, 0);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_EQ(dialogs.back(), "Talk to me first.");
    release(C_ID);
    check(m);
    EXPECT_EQ(m.storyQuestID, 0) << "met by an id heard before the quest was taken";
    release(A);
    EXPECT_EQ(m.storyQuestID, 1);
    EXPECT_EQ(dialogs.back(), "Now fly.");
}

TEST_F(StoryManagerTest, AGameLoadedInPlayHandsEachRunnerTheQuestItsSaveHolds) {
    const StoryManager::Steps quest = {step({A}, {}, "One."), step({B}, {}, "Two."), step({C_ID})};
    const StoryManager::Steps other = {step({B}), step({A})};
    constexpr uint32_t kOther = 100039;
    struct Case {
        const char* what;
        const StoryManager::Steps* playing;   // null: the runner is idle (the quest dropped since the save)
        uint32_t playingId;
        const StoryManager::Steps* saved;     // null: the save's slot is free
        int32_t step;                         // the runner's step afterwards
        bool sameList;                        // the runner's list is the one it had
    };
    const Case cases[] = {
        {"the quest it plays is kept at its step", &quest, kQuest, &quest, 2, true},
        {"a dropped quest is taken up at its first step", nullptr, kQuest, &quest, 0, false},
        {"another quest gives way to the save's", &other, kOther, &quest, 0, false},
        {"a free slot stops the runner", &quest, kQuest, nullptr, -1, false},
    };
    for (const Case& c : cases) {
        StoryManager m(1, &hooks);
        if (c.playing) {
            m.SetStory(*c.playing, c.playingId);
            m.storyQuestID = 2 % static_cast<int32_t>(c.playing->size());
        }
        const auto before = m.storyTasks;
        release(A);   // heard in the game left behind
        m.TakeSavedQuest(c.saved, kQuest);
        EXPECT_EQ(m.storyQuestID, c.step) << c.what;
        EXPECT_EQ(m.storyTasks == before && before, c.sameList) << c.what;
        if (!c.saved) {
            EXPECT_FALSE(m.storyTasks) << c.what;
            continue;
        }
        ASSERT_TRUE(m.storyTasks) << c.what;
        ASSERT_EQ(m.storyTasks->size(), quest.size()) << c.what;
        if (c.sameList) continue;
        // Taken up afresh: the step waits for its own id heard from now on.
        check(m);
        EXPECT_EQ(m.storyQuestID, 0) << c.what;
        release(A);
        EXPECT_EQ(m.storyQuestID, 1) << c.what;
    }
}

TEST_F(StoryManagerTest, AQuestNoLongerInstalledStillFreesItsSlot) {
    auto m = side({step({A})});
    Save::current->_quests->questsActiveID[1] = 4242;  // not among the installed quests
    release(A);
    EXPECT_FALSE(m->storyTasks);
    EXPECT_EQ(Save::current->_quests->questsActiveID[1], StoryManager::kFreeSlot);
    EXPECT_EQ(messages, 0);
}

TEST_F(StoryManagerTest, FailureActionsDropTheSideStory) {
    auto failing = step({A});
    failing->failureActions = std::make_shared<Names>(Names{B, ""});  // a trailing ";" names nothing
    auto m = side({failing, step({A})});
    Save::current->_quests->SaveQuestStep(kQuest, 0, LoadedQuests());
    release(B);
    check(*m);
    EXPECT_FALSE(m->storyTasks);
    EXPECT_EQ(Save::current->_quests->questsActiveID[1], StoryManager::kFreeSlot);
    EXPECT_FALSE(Save::current->_quests->FindQuestSaveData(kQuest));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].header, "Failed");
    EXPECT_EQ(saves, 0);

    // Failure actions without awaited ids never fail.
    auto idle = std::make_shared<StoryPart>();
    idle->failureActions = std::make_shared<Names>(Names{B});
    idle->buttons_task_hold = {L};
    auto n = side({idle});
    release(B);
    check(*n);
    EXPECT_TRUE(n->storyTasks);
}

TEST_F(StoryManagerTest, CompletionSendsTheNextStepsDialogShipsAndSave) {
    auto next = step({"NEVER"}, {}, "Incoming!", true);
    next->slowMo = true;
    withShip(*next, "Raider");
    auto m = mainWith({step({A}), next});
    release(A);
    EXPECT_EQ(m->storyQuestID, 1);
    EXPECT_EQ(dialogs, Names{"Incoming!"});
    EXPECT_EQ(Save::current->_progress->storyQuestID, 1);
    EXPECT_TRUE(m->slowMo);
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(controls, Names{"Raider"});
}

TEST_F(StoryManagerTest, AutoLevelSpawnsPickABattleTypeNearThePlayersCost) {
    const ShipType* near = nullptr;
    for (const ShipType* t : ShipType::enumBattle())
        if (t->baseCost >= 50000) {
            near = t;
            break;
        }
    ASSERT_TRUE(near);
    struct Case {
        const ShipType* player;
        bool picked;
    };
    for (const Case& c : {Case{near, true}, Case{nullptr, false}}) {
        playerType = c.player;
        auto spawn = std::make_shared<ShipSpawn>();
        spawn->autoLVL = true;
        spawn->shipModel = ShipType::ION;
        spawn->shipLevel = &ShipLevel::Level1;
        auto st = step({"NEVER"});
        st->shipSpawn = {spawn};
        auto m = side({step({A}), st});
        release(A);
        ASSERT_EQ(spawns.size(), 1u);
        if (c.picked) {
            const double p = near->baseCost;
            EXPECT_GT(spawn->shipModel->baseCost, 0.7 * p);
            EXPECT_LT(spawn->shipModel->baseCost, 1.3 * p);
            EXPECT_EQ(spawn->shipLevel, &ShipLevel::Level5);
        } else {
            EXPECT_EQ(spawn->shipModel, ShipType::ION);
            EXPECT_EQ(spawn->shipLevel, &ShipLevel::Level1);
        }
        spawns.clear();
    }
}

TEST_F(StoryManagerTest, TheLastMainStepUnlocksTheAchievementOnce) {
    auto m = mainWith({step({A})});
    release(A);
    release(A);
    m->Update(5);
    EXPECT_EQ(m->storyQuestID, 1);
    EXPECT_EQ(achievements, 1);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(StoryManagerTest, ALoadedGameResumesAtTheLastSavingStepAndShowsItAgain) {
    Save::current->_progress->storyQuestID = -1;
    StoryManager first(-1, &hooks);
    // Step 1 answered "34=": step 35 allows saving and keeps index 34.
    first.Update(1);
    answer(34, 0);
    ASSERT_EQ(first.storyQuestID, 34);
    // Step 35 is read to its end: step 36 (saving) keeps 35; the player goes on
    // to step 37 and leaves in the middle of it.
    release("BUTTON_ACTION_DIALOG_COMPLETE");
    release("BUTTON_CLICK_ACCEPT_STORY_MISSION");
    ASSERT_EQ(first.storyQuestID, 36);
    EXPECT_EQ(Save::current->_progress->storyQuestID, 36);
    first.Destroy();
    // The progress record is written and read back.
    engine::ByteArray bytes;
    engine::AmfWriter out(bytes);
    Save::current->_progress->writeExternal(out);
    bytes.setPosition(0);
    engine::AmfReader in(bytes);
    auto back = std::make_shared<ProgressData>();
    back->readExternal(in);
    Save::current->_progress = back;
    StoryManager loaded(-1, &hooks);
    EXPECT_EQ(loaded.storyQuestID, 36);
    dialogs.clear();
    for (int i = 0; i < 5; ++i) loaded.Update(1);
    EXPECT_TRUE(dialogs.empty());  // steps from 36 on have no repeat: nothing comes back
    release("BUTTON_GET_STORY_REWARD");
    EXPECT_EQ(loaded.storyQuestID, 37);
}

TEST_F(StoryManagerTest, ANewRunnerTakesTheArrivalUnderTheNameTheSystemWasEnteredBy) {
    // A game loaded in Sol late in the story stands in "Black Sol", the map's
    // current point as the arrival changed it: the step waiting for that
    // arrival is met at the first check.
    hooks.currentSystem = nullptr;
    MapPoint map(std::make_shared<RoutePoint>(1025, 1591, 1025, 1591, "Black Sol", PlanetType::BlackHole, 0, nullptr,
                                              &SystemSafety::Anarchy, 1));
    GalaxyMapView::_view = &map;
    StoryManager loaded(-1, &hooks);
    GalaxyMapView::_view = nullptr;
    loaded.storyTasks = std::make_shared<StoryManager::Steps>(
        StoryManager::Steps{step({"BUTTON_ACTION_WARP_END_SYSTEM_Black Sol"}), step({C_ID})});
    loaded.storyQuestID = 0;
    loaded.Update(1);
    EXPECT_EQ(loaded.storyQuestID, 1);
}

TEST_F(StoryManagerTest, OnlyStepsThatAllowSavingKeepTheirIndex) {
    auto repeating = step({C_ID}, {}, "Again.");
    repeating->dialogTextRepeat = std::make_shared<std::vector<std::shared_ptr<DialogText>>>(repeating->dialogText);
    repeating->repeatTextTimeSec = 30;
    auto m = mainWith({step({A}), step({B}, {}, "", true), repeating, step({"NEVER"})});
    release(A);
    release(B);
    ASSERT_EQ(m->storyQuestID, 2);  // in the middle of step 3, which does not save
    EXPECT_EQ(Save::current->_progress->storyQuestID, 1);
    m->Destroy();
    auto loaded = mainWith({step({A}), step({B}, {}, "", true), repeating, step({"NEVER"})}, -99);
    loaded->storyQuestID = Save::current->_progress->storyQuestID;
    release(B);  // step 2 is played again from its start
    EXPECT_EQ(loaded->storyQuestID, 2);
    dialogs.clear();
    StoryManager fresh(-1, &hooks);  // a runner made at step 3: its dialog comes back at the first repeat
    fresh.storyTasks = loaded->storyTasks;
    fresh.storyQuestID = 2;
    for (int i = 0; i < 2; ++i) fresh.Update(1);
    EXPECT_EQ(dialogs, Names{"Again."});  // 100 s counted as idle at construction, above 30
}

TEST_F(StoryManagerTest, AGameLoadedInPlayWaitsForTheSavedStepsIdsAgain) {
    // The player touches B (step 2 saves), then B once more during step 3,
    // which does not save, and loads the game saved there: the runner stays,
    // put back at step 2, and B heard before the load must not end it.
    auto m = mainWith({step({A}), step({B}, {}, "", true), step({C_ID}), step({"NEVER"})});
    release(A);
    release(B);
    release(B);
    ASSERT_EQ(m->storyQuestID, 2);
    m->ResumeAt(Save::current->_progress->storyQuestID);
    ASSERT_EQ(m->storyQuestID, 1);
    check(*m);
    check(*m);
    EXPECT_EQ(m->storyQuestID, 1);
    release(B);
    EXPECT_EQ(m->storyQuestID, 2);
}

TEST_F(StoryManagerTest, WithoutSiriusTheMainStoryStaysIdle) {
    DBs::reset();
    DBs::STARS({star("Sol", 0, 0)});
    StoryManager m(-1, &hooks);
    EXPECT_FALSE(m.storyTasks);
    EXPECT_EQ(m.questCount(), 0);
    m.Update(30);
    release(L);
    answer(1, 0);
    EXPECT_TRUE(dialogs.empty());
}

} // namespace
