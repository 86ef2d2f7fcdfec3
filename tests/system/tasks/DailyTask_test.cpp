// The daily task: the day seed, the task of a day for given ranks, its stored
// text, the processor across a day boundary with a fake network date.
#include <gtest/gtest.h>

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"
#include "system/Missions/DailyEvent.h"
#include "system/Tasks/DailyTask.h"
#include "system/Tasks/DailyTaskProcessor.h"
#include "system/Missions/DailyTaskType.h"

namespace {

// Packed tasks of three fixed days for ranks 3, 2 and 4 (trader, exploration, combat).
const char* const PINNED_DAY_1 = "15022024|PiratesHunt|5||0|0|560000|ChemicalManipulators|Germanium|";
// Month 0 leaves two zeros between day and year, so 1 January 2025 starts with 1002025. After the
// seed come kind, count, info, done, rewardTaked, rewardCR and the materials, each closed by a
// bar.
const char* const PINNED_DAY_2 = "1002025|TouristWorker|2||0|0|322000|ChemicalManipulators|Vanadium|";
const char* const PINNED_DAY_3 = "17112026|IllegalTrader|34|Slaves|0|0|402000|ChemicalManipulators|Selenium|";

// The random stream, the dictionary, the save and the current task are static state shared by the
// whole test program. Without the resets a result would depend on which test ran before.
class DailyTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rndm::resetInstance();
        lang::reset();
        Save::resetStatics();
        Save::current = std::make_shared<Save>();
        DailyTaskProcessor::CurrentTask = nullptr;
    }
    void TearDown() override {
        DailyTaskProcessor::CurrentTask = nullptr;
        Save::resetStatics();
        Rndm::resetInstance();
    }
};

// The task of a kind at equal rank levels: the day seed is found that draws it.
std::shared_ptr<DailyTask> taskOfKind(const DailyTaskType& kind, uint32_t level) {
    // Stopping at day 28 keeps the date valid in every month and gives 28 * 12 = 336 seeds to try.
    for (int day = 1; day <= 28; ++day)
        for (int month = 0; month < 12; ++month) {
            Rndm::seed(1);  // a fresh stream for every try
            // All three ranks get the same level, so the caller needn't know which of them a kind
            // scales with.
            auto t = DailyTask::GetTodayEventFor(UtcDate::FromUtc(2030, month, day), level, level, level);
            // Kinds are compared by address: a task points at the static DailyTaskType object.
            if (t && t->type == &kind) return t;
        }
    return nullptr;
}

// The seed is day * 1000000 + month * 10000 + year, with months counted from 0: 15 March 2024
// gives 15000000 + 20000 + 2024 = 15022024.
TEST_F(DailyTaskTest, TheDaySeedJoinsDayMonthAndYear) {
    EXPECT_EQ(DailyTask::GetTodaySeed(UtcDate::FromUtc(2024, 2, 15)), 15022024u);
    EXPECT_EQ(DailyTask::GetTodaySeed(UtcDate::FromUtc(2025, 0, 1)), 1002025u);
    // The day changes at midnight UTC.
    EXPECT_EQ(DailyTask::GetTodaySeed(UtcDate::FromUtc(2025, 0, 1, 23, 59, 59)), 1002025u);
    EXPECT_EQ(DailyTask::GetTodaySeed(UtcDate::FromUtc(2025, 0, 2, 0, 0, 0)), 2002025u);
}

TEST_F(DailyTaskTest, AmountsAndRewardsAtRanksOneAndNine) {
    const struct {
        const DailyTaskType* kind;
        uint32_t count1, reward1, count9, reward9;
    } rows[] = {
        {&DailyTaskType::PiratesHunt, 2, 160000, 10, 5920000},
        {&DailyTaskType::PlanetExplorer, 7, 210000, 31, 4770000},
        {&DailyTaskType::SystemExplorer, 7, 210000, 31, 4770000},
        {&DailyTaskType::GuardsHunter, 1, 200000, 5, 3816000},
        {&DailyTaskType::IllegalTrader, 16, 348000, 1546, 4938000},
        {&DailyTaskType::MiningRush, 2, 600000, 10, 3000000},
        {&DailyTaskType::ModuleUpgrader, 1, 300000, 9, 2700000},
        {&DailyTaskType::CourierWork, 1, 300000, 9, 2700000},
        {&DailyTaskType::RareCannonUser, 2, 160000, 10, 3872000},
        {&DailyTaskType::TouristWorker, 1, 300000, 5, 3116000},
        {&DailyTaskType::NPCHelper, 1, 200000, 5, 3016000},
    };
    for (const auto& r : rows) {
        // The values come from the first date that draws the kind. The rows hold only while count
        // and reward follow from kind and rank; a share of the date in them would tie the table to
        // that one date.
        auto one = taskOfKind(*r.kind, 1);
        auto nine = taskOfKind(*r.kind, 9);
        ASSERT_TRUE(one && nine) << r.kind->_typeName;
        EXPECT_EQ(one->count, r.count1) << r.kind->_typeName;
        EXPECT_EQ(one->rewardCR, r.reward1) << r.kind->_typeName;
        EXPECT_EQ(nine->count, r.count9) << r.kind->_typeName;
        EXPECT_EQ(nine->rewardCR, r.reward9) << r.kind->_typeName;
        EXPECT_EQ(one->rewardMaterials.size(), 2u);
    }
}

TEST_F(DailyTaskTest, FixedDatesGiveFixedPackedTasks) {
    const struct { int y, m, d; const char* packed; } days[] = {
        {2024, 2, 15, PINNED_DAY_1},
        {2025, 0, 1, PINNED_DAY_2},
        {2026, 11, 17, PINNED_DAY_3},
    };
    for (const auto& day : days) {
        // Every day starts from the same stream state, so the draws for one day can't shift those
        // of the next.
        Rndm::seed(7);
        auto t = DailyTask::GetTodayEventFor(UtcDate::FromUtc(day.y, day.m, day.d), 3, 2, 4);
        ASSERT_TRUE(t);
        EXPECT_EQ(DailyTask::PackTask(*t), day.packed);
    }
}

TEST_F(DailyTaskTest, PackedTextsReadBack) {
    // Count, done and rewardTaked hold different numbers, so two swapped fields would show in the
    // packed text.
    DailyTask t;
    t.seed = 15022024;
    t.type = &DailyTaskType::MiningRush;
    t.count = 4;
    t.info = "Diamonds";
    t.done = 2;
    t.rewardTaked = 1;
    t.rewardCR = 1200000;
    t.rewardMaterials = {CraftMaterial::FocusCrystals, CraftMaterial::Cadmium};
    const std::string packed = DailyTask::PackTask(t);
    EXPECT_EQ(packed, "15022024|MiningRush|4|Diamonds|2|1|1200000|FocusCrystals|Cadmium|");
    auto back = DailyTask::UnpackTask(packed);
    ASSERT_TRUE(back);
    EXPECT_EQ(DailyTask::PackTask(*back), packed);
    EXPECT_EQ(back->type, &DailyTaskType::MiningRush);
    // Short texts give the empty task, an unknown kind none.
    for (const char* text : {"?", "1|PiratesHunt|2|x|0|0|5"}) {
        auto empty = DailyTask::UnpackTask(text);
        ASSERT_TRUE(empty) << text;
        // The second text has a seed and a known kind but lacks the bar after the reward. Nothing
        // of it is taken over, so a caller has to test type as well as the pointer.
        EXPECT_EQ(empty->type, nullptr);
        EXPECT_EQ(empty->seed, 0u);
    }
    // The closing bar adds an eighth, empty field. That makes the text long enough to read as a
    // task without materials.
    auto bare = DailyTask::UnpackTask("1|PiratesHunt|2|x|0|0|5|");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->rewardMaterials.empty());
    EXPECT_EQ(DailyTask::UnpackTask("1|Gardening|2||0|0|5|"), nullptr);
    EXPECT_EQ(DailyTask::UnpackTask("x|PiratesHunt|y||0|0|5|")->seed, 0u);
}

TEST_F(DailyTaskTest, TextsOfTheTask) {
    lang::dic["MiningRushDescript1"] = "Mine ";
    lang::dic["MiningRushDescript2"] = " today";
    lang::dic["GoodsDiamonds"] = "Diamonds";
    lang::dic["MiningRushDailyCount"] = "Mined: ";
    DailyTask t;
    t.type = &DailyTaskType::MiningRush;
    t.info = "Diamonds";
    t.count = 5;
    t.done = 3;
    EXPECT_EQ(t.TaskDescription(), "Mine Diamonds today");
    EXPECT_EQ(t.TaskDone(), "Mined: 3/5");
    t.lastTimeChecked = UtcDate::FromUtc(2025, 0, 1, 10, 30, 15);
    EXPECT_EQ(t.timeLeft(), "13:30:45");
    t.lastTimeChecked = UtcDate::FromUtc(2025, 0, 1, 0, 0, 0);
    EXPECT_EQ(t.timeLeft(), "23:60:60");
    lang::dic["MaterialFocusCrystals"] = "Focus Crystals";
    lang::dic["MaterialCadmium"] = "Cadmium";
    t.rewardMaterials = {CraftMaterial::FocusCrystals, CraftMaterial::Cadmium};
    // The task holds no amounts: the x3 is put before each name by rewardMaterialsStr.
    EXPECT_EQ(t.rewardMaterialsStr(), "x3 Focus Crystals, x3 Cadmium");
}

TEST_F(DailyTaskTest, TheProcessorKeepsTheDaysTaskAndRenewsItAfterMidnight) {
    // No method of the processor is called here. It has to exist before the first dispatch, as the
    // events reach it over the bus.
    DailyTaskProcessor processor;
    int announced = 0;
    // The pointer passed here is the key for removeListenersOf at the end. The lambda refers to a
    // local counter, so it must not outlive the test.
    engine::Bus::get().addEventListener(Events::DAILY_TASK_CHANGED, this, [&](engine::Event&) { ++announced; });
    // A reference, not a copy: the checks see what the processor writes, and an assignment changes
    // the save itself.
    auto& stored = Save::current->_extra->dailyTaskData;
    // UnpackTask reads "?" as the empty task, so the first time event has to draw a new one.
    ASSERT_EQ(stored, "?");
    const UtcDate evening = UtcDate::FromUtc(2025, 5, 10, 23, 59, 0);
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, evening.time);
    auto task = DailyTaskProcessor::CurrentTask;
    ASSERT_TRUE(task);
    EXPECT_EQ(task->seed, DailyTask::GetTodaySeed(evening));
    EXPECT_EQ(stored, DailyTask::PackTask(*task));
    EXPECT_EQ(announced, 1);
    // Progress of the task's kind is counted, stored and announced.
    engine::Bus::get().dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                                         std::make_shared<DailyEvent>(task->type, 1, task->info));
    EXPECT_EQ(DailyTaskProcessor::CurrentTask->done, 1u);
    // The flag is set with no event behind it, so the packed text is also written to the save by
    // hand to keep object and save in step.
    task->rewardTaked = 1;
    const std::string kept = DailyTask::PackTask(*task);
    stored = kept;
    // The same day again: the stored task with its progress.
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, evening.time + 30000);
    EXPECT_EQ(DailyTaskProcessor::CurrentTask->done, 1u);
    EXPECT_EQ(DailyTaskProcessor::CurrentTask->rewardTaked, 1u);
    EXPECT_EQ(stored, kept);
    // After midnight UTC: the new day's task, nothing done, no reward taken.
    const UtcDate morning = UtcDate::FromUtc(2025, 5, 11, 0, 1, 0);
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, morning.time);
    EXPECT_EQ(DailyTaskProcessor::CurrentTask->seed, DailyTask::GetTodaySeed(morning));
    EXPECT_EQ(DailyTaskProcessor::CurrentTask->done, 0u);
    EXPECT_EQ(DailyTaskProcessor::CurrentTask->rewardTaked, 0u);
    // A stored kind that no longer exists renews the task instead of leaving none.
    stored = std::to_string(DailyTask::GetTodaySeed(morning)) + "|Gardening|2||0|0|5|";
    // The stored seed matches this day, so a check of the seed alone would keep the text.
    // UnpackTask gives null for the unknown kind, and that has to lead to a new draw.
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, morning.time);
    ASSERT_TRUE(DailyTaskProcessor::CurrentTask);
    // Finding the new kind's name in the save shows that the replacement was written back, not
    // just set in memory.
    EXPECT_NE(stored.find(DailyTaskProcessor::CurrentTask->type->_typeName), std::string::npos);
    engine::Bus::get().removeListenersOf(this);
}

TEST_F(DailyTaskTest, ProgressMatchesItsKindAndDetail) {
    DailyTaskProcessor processor;
    auto task = std::make_shared<DailyTask>();
    task->type = &DailyTaskType::MiningRush;
    task->info = "Diamonds";
    task->count = 2;
    DailyTaskProcessor::CurrentTask = task;
    int announced = 0;
    engine::Bus::get().addEventListener(Events::DAILY_TASK_CHANGED, this, [&](engine::Event&) { ++announced; });
    processor.ProcessEvent(DailyEvent(&DailyTaskType::MiningRush, 1, "Monazite"));
    EXPECT_EQ(task->done, 0u);
    EXPECT_EQ(announced, 1);  // stored and announced all the same
    processor.ProcessEvent(DailyEvent(&DailyTaskType::MiningRush, 3, "Diamonds"));
    EXPECT_EQ(task->done, 3u);  // not capped at the count
    processor.ProcessEvent(DailyEvent(&DailyTaskType::PiratesHunt, 1, ""));
    // An event of another kind is dropped before the store and announce step, unlike the wrong
    // detail above.
    EXPECT_EQ(announced, 2);
    // The same object changes its kind, so done goes on from 3: 3 + 25 = 28. The event's amount is
    // added whole.
    task->type = &DailyTaskType::IllegalTrader;
    task->info = "Slaves";
    processor.ProcessEvent(DailyEvent(&DailyTaskType::IllegalTrader, 25, "Slaves"));
    EXPECT_EQ(task->done, 28u);
    engine::Bus::get().removeListenersOf(this);
}

} // namespace
