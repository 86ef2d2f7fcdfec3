// Expeditions: the month seed, the month's set for fixed dates, its stored
// text, and the processor across a month boundary with a fake network date.
#include <gtest/gtest.h>

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/PlanetType.h"
#include "base/lang.h"
#include "system/Events.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Tasks/ExpeditionEvent.h"
#include "system/Tasks/ExpeditionProcessor.h"
#include "system/Tasks/ExpeditionTask.h"
#include "system/Tasks/ExpeditionTasksItem.h"
#include "system/Tasks/ExpeditionType.h"
#include "assets/NebulaDB.h"
#include "data/NebulaItem.h"

namespace {

// Packed sets of three fixed months on the fixture nebulae.
const char* const PINNED_MONTH_1 =
    "false#22024|StarHunter|1|F-YellowSupergiant|0#22024|PlanetHunter|10|WaterWorld|0#22024|NebulaExploration|0|Veil|0#";
// The text opens with the reward flag. Each goal follows as seed, kind, count, info and done,
// closed by a hash sign. January is month 0, so its seed is just the year.
const char* const PINNED_MONTH_2 =
    "false#2025|FamousStarExploration|1|Mu Cephei|0#2025|LifeSearcher|5||0#2025|StarHunter|2|GasGiantClassIII|0#";
// One set may hold the same kind twice, here with two different nebulae. LifeSearcher has no
// target, so its info field stays empty.
const char* const PINNED_MONTH_3 =
    "false#112026|NebulaExploration|0|Veil|0#112026|LifeSearcher|4||0#112026|NebulaExploration|0|Rosette|0#";

std::shared_ptr<NebulaItem> nebula(const std::string& name, double x, double y) {
    auto n = std::make_shared<NebulaItem>();
    n->Name = name;
    n->x = x;
    n->y = y;
    return n;
}

class ExpeditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Rndm::resetInstance();
        lang::reset();
        NebulaDB::reset();
        // The distances from 0,0 are 500, about 500.6, 1500 and 30000. Near Cloud and Veil sit on
        // either side of the lower limit: exactly 500 is left out, a little more is kept.
        NebulaDB::nebulas = {nebula("Near Cloud", 400, 300), nebula("Veil", 400, 301), nebula("Rosette", -900, 1200),
                             nebula("Too Far", 30000, 0)};
        // This list is filled while goals are drawn, from the nebulae present at that time.
        // Entries left by another test would change which nebula a month gets.
        NebulaDB::nebulas_expeditions.clear();
        Save::resetStatics();
        Save::current = std::make_shared<Save>();
        ExpeditionProcessor::CurrentExpeditions = nullptr;
    }
    void TearDown() override {
        ExpeditionProcessor::CurrentExpeditions = nullptr;
        NebulaDB::reset();
        NebulaDB::nebulas_expeditions.clear();
        Save::resetStatics();
        Rndm::resetInstance();
    }
    // Raises the exploration progress until the rank reaches the level.
    void explorer(bool high) { Save::current->_progress->discoveryProgress = high ? 1e12 : 0; }
};

std::string packSet(const std::vector<std::shared_ptr<ExpeditionTask>>& goals, uint32_t seed) {
    // The reward flag keeps its default, which is why the pinned texts start with false.
    ExpeditionTasksItem set;
    set.CurrentExpeditions = goals;
    set.seed = seed;
    return ExpeditionTask::PackTasks(set);
}

// The seed is month * 10000 + year: March 2024 gives 20000 + 2024 = 22024, and April gives 32024.
// The day has no part in it, so the set holds for the whole month.
TEST_F(ExpeditionTest, TheMonthSeedIgnoresTheDay) {
    EXPECT_EQ(ExpeditionTask::GetTodaySeed(UtcDate::FromUtc(2024, 2, 1)), 22024u);
    EXPECT_EQ(ExpeditionTask::GetTodaySeed(UtcDate::FromUtc(2024, 2, 31, 23, 59, 59)), 22024u);
    EXPECT_EQ(ExpeditionTask::GetTodaySeed(UtcDate::FromUtc(2025, 0, 1)), 2025u);
    EXPECT_EQ(ExpeditionTask::GetTodaySeed(UtcDate::FromUtc(2024, 3, 1)), 32024u);
}

TEST_F(ExpeditionTest, FixedMonthsGiveFixedPackedSets) {
    const struct { int y, m; const char* packed; } months[] = {
        {2024, 2, PINNED_MONTH_1}, {2025, 0, PINNED_MONTH_2}, {2026, 11, PINNED_MONTH_3}};
    for (const auto& mo : months) {
        const UtcDate d = UtcDate::FromUtc(mo.y, mo.m, 12);
        // The test sets no random seed, and the second draw below uses a stream that has already
        // run. Equal texts therefore show that the date decides the set.
        const auto goals = ExpeditionTask::GetTodayEvents(d);
        ASSERT_EQ(goals.size(), 3u);
        EXPECT_EQ(packSet(goals, ExpeditionTask::GetTodaySeed(d)), mo.packed);
        // The whole month draws the same set.
        EXPECT_EQ(packSet(ExpeditionTask::GetTodayEvents(UtcDate::FromUtc(mo.y, mo.m, 27)),
                          ExpeditionTask::GetTodaySeed(d)),
                  mo.packed);
    }
}

TEST_F(ExpeditionTest, TheNebulaListKeepsTheMiddleDistances) {
    Rndm::seed(1);
    for (int i = 0; i < 40; ++i) {
        // The index runs over 40 months from January 2020: 13 gives month 1 of 2021, and the last,
        // 39, gives April 2023.
        auto goals = ExpeditionTask::GetTodayEvents(UtcDate::FromUtc(2020 + i / 12, i % 12, 1));
        for (const auto& g : goals)
            if (g && g->type == &ExpeditionType::NebulaExploration) {
                EXPECT_TRUE(g->info == "Veil" || g->info == "Rosette") << g->info;
            }
    }
    // The size is still 2 after 40 draws, so the list isn't extended again with each month.
    ASSERT_EQ(NebulaDB::nebulas_expeditions.size(), 2u);
}

TEST_F(ExpeditionTest, TheDocumentedTextReadsBack) {
    const std::string text =
        "false#22024|StarHunter|1|StarO_BlueSupergiant|0#22024|PlanetHunter|10|planetWaterWorld|4#"
        "22024|NebulaExploration|0|Veil|0#";
    Save::current->_extra2->expeditionsData = text;
    // The processor does nothing with a time event below its rank limit, so the progress has to be
    // raised before the stored text can be read.
    explorer(true);
    ExpeditionProcessor processor;
    // The date's seed, 22024, equals the stored one, so the text is read and no set is drawn. A
    // draw would show: its first goal for this month has F-YellowSupergiant, not
    // StarO_BlueSupergiant.
    processor.onGlobalTimeChanged(UtcDate::FromUtc(2024, 2, 20));
    auto set = ExpeditionProcessor::CurrentExpeditions;
    ASSERT_TRUE(set);
    ASSERT_EQ(set->CurrentExpeditions.size(), 3u);
    EXPECT_EQ(set->CurrentExpeditions[1]->done, 4u);
    EXPECT_FALSE(set->rewardTaked);
    EXPECT_EQ(Save::current->_extra2->expeditionsData, text);
    // A famous-star goal stored with count 0 reads as 1; short texts are empty goals.
    EXPECT_EQ(ExpeditionTask::UnpackTask("5|FamousStarExploration|0|Antares|0")->count, 1u);
    // Three fields are too few and give a goal with a null type, while an unknown kind gives a
    // null pointer. Code that reads goals has to expect both.
    EXPECT_EQ(ExpeditionTask::UnpackTask("5|FamousStarExploration|0")->type, nullptr);
    EXPECT_EQ(ExpeditionTask::UnpackTask("5|Diving|0|x|0"), nullptr);
}

TEST_F(ExpeditionTest, TheProcessorWaitsForRankSevenAndRenewsAtTheMonth) {
    ExpeditionProcessor processor;
    int announced = 0;
    engine::Bus::get().addEventListener(Events::EXPEDITION_TASK_CHANGED, this, [&](engine::Event&) { ++announced; });
    const UtcDate march = UtcDate::FromUtc(2024, 2, 31, 23, 0, 0);
    explorer(false);
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, march.time);
    EXPECT_EQ(ExpeditionProcessor::CurrentExpeditions, nullptr);
    // The save still holds its starting value: a time event that comes too early leaves no trace,
    // so the same event can create the set once the rank is reached.
    EXPECT_EQ(Save::current->_extra2->expeditionsData, "-");
    EXPECT_EQ(announced, 0);
    explorer(true);
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, march.time);
    auto set = ExpeditionProcessor::CurrentExpeditions;
    ASSERT_TRUE(set);
    EXPECT_EQ(set->seed, 22024u);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Save::current->_extra2->expeditionsData.substr(0, 6), "false#");
    // Progress on the first goal, the reward marked taken: both survive the same month.
    auto first = set->CurrentExpeditions[0];
    first->done = 1;
    set->rewardTaked = true;
    // The changes above were made on the objects directly. Writing them to the save keeps them
    // whether the next event reads the text or uses the set in memory.
    Save::current->_extra2->expeditionsData = ExpeditionTask::PackTasks(*set);
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, march.time + 1000);
    EXPECT_TRUE(ExpeditionProcessor::CurrentExpeditions->rewardTaked);
    EXPECT_EQ(ExpeditionProcessor::CurrentExpeditions->CurrentExpeditions[0]->done, 1u);
    // 1 April, 00:00 UTC: a new set, nothing done, reward not taken.
    const UtcDate april = UtcDate::FromUtc(2024, 3, 1, 0, 0, 1);
    engine::Bus::get().dispatchEventWith(Events::GLOBAL_TIME_RECEIVED, true, april.time);
    // The pointer is fetched again because the local one still holds the March set.
    set = ExpeditionProcessor::CurrentExpeditions;
    EXPECT_EQ(set->seed, 32024u);
    EXPECT_FALSE(set->rewardTaked);
    // A slot of the set may be null, so each goal is tested before use.
    for (const auto& g : set->CurrentExpeditions)
        if (g) {
            EXPECT_EQ(g->done, 0u);
        }
    engine::Bus::get().removeListenersOf(this);
}

TEST_F(ExpeditionTest, ProgressMatchesByKindAndTarget) {
    ExpeditionProcessor processor;
    auto set = std::make_shared<ExpeditionTasksItem>();
    auto famous = std::make_shared<ExpeditionTask>();
    famous->type = &ExpeditionType::FamousStarExploration;
    famous->info = "Antares";
    famous->count = 1;
    auto life = std::make_shared<ExpeditionTask>();
    life->type = &ExpeditionType::LifeSearcher;
    life->count = 3;
    auto water = std::make_shared<ExpeditionTask>();
    water->type = &ExpeditionType::PlanetHunter;
    lang::dic[std::string(PlanetType::planetWaterWorld->_typeName) + "Name"] = "Water world";
    water->info = PlanetType::planetWaterWorld->Name();  // an older save holding the display name
    // Makes sure the dictionary entry took effect. Otherwise info might not hold a display name,
    // and the PlanetHunter check below would prove nothing about older saves.
    ASSERT_EQ(water->info, "Water world");
    water->count = 10;
    set->CurrentExpeditions = {famous, life, water};
    ExpeditionProcessor::CurrentExpeditions = set;
    processor.ProcessEvent(ExpeditionEvent(&ExpeditionType::FamousStarExploration, 1, "Antares"));
    EXPECT_TRUE(famous->isCompleted());
    processor.ProcessEvent(ExpeditionEvent(&ExpeditionType::FamousStarExploration, 1, "Antares"));
    // Progress goes on past the count of 1 and isn't capped.
    EXPECT_EQ(famous->done, 2u);
    processor.ProcessEvent(ExpeditionEvent(&ExpeditionType::LifeSearcher, 1, PlanetType::planetGasGiantWaterLife->typeName()));
    processor.ProcessEvent(ExpeditionEvent(&ExpeditionType::LifeSearcher, 1, PlanetType::planetEarth->typeName()));
    // Two planets were reported but done is 1: a LifeSearcher goal has no info to match, yet it
    // doesn't accept every planet.
    EXPECT_EQ(life->done, 1u);
    // The event carries the type name while the goal holds the display name, so matching has to
    // accept either form.
    processor.ProcessEvent(ExpeditionEvent(&ExpeditionType::PlanetHunter, 1, PlanetType::planetWaterWorld->typeName()));
    EXPECT_EQ(water->done, 1u);
    // One finished goal isn't enough: the other two stand at 1 of 3 and 1 of 10.
    EXPECT_FALSE(set->isCompleted());
}

TEST_F(ExpeditionTest, TextsOfAGoalKeepItsTypeName) {
    lang::dic["ExpedPlanetTask"] = "Scan ";
    lang::dic[std::string(PlanetType::planetWaterWorld->_typeName) + "Name"] = "Water world";
    ExpeditionTask g;
    g.type = &ExpeditionType::PlanetHunter;
    g.info = PlanetType::planetWaterWorld->typeName();
    g.count = 10;
    g.done = 4;
    EXPECT_EQ(g.TaskDone(), "Scan " + PlanetType::planetWaterWorld->Name() + ": 4/10");
    // The translated name goes into the text only. If TaskDone wrote it back to info, a goal
    // packed afterwards would depend on the language in use.
    EXPECT_EQ(g.info, PlanetType::planetWaterWorld->typeName());
    g.lastTimeChecked = UtcDate::FromUtc(2024, 2, 10, 10, 30, 15);
    EXPECT_EQ(g.timeLeft(UtcDate::FromUtc(2024, 2, 29, 12, 0, 0)), "02d 13:30:45");
}

} // namespace
