/*
 * Fills quest, daily task and expedition rows through ChangeData and checks the texts, colours,
 * skins and widths that result, then the event a tap sends. A row is created with only an index
 * and a width and gets its content afterwards, as often as needed. Several tests therefore refill
 * the same row to show that nothing of the earlier content is left behind. For daily tasks and
 * expeditions a null record is a valid input and gives a text of its own.
 */
#include <gtest/gtest.h>

#include "RowsEnv.h"
#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "system/Events.h"
#include "ui/elements/DailyTaskItem.h"
#include "ui/elements/ExpeditionTaskItem.h"
#include "ui/elements/QuestItemPlnel.h"
#include "ui/elements/RowIndexData.h"

namespace {

class TaskRowsTest : public rows12::RowsTest {};

TEST_F(TaskRowsTest, QuestRowFillsAndRefills) {
    // The row is 2 in its list and 400 wide. Until the first ChangeData it has no skin, but its
    // header already has its width of 338.
    auto r = std::make_shared<QuestItemPlnel>(2, 400);
    EXPECT_EQ(skinName(r.get()), "");
    EXPECT_DOUBLE_EQ(r->Header->width(), 338);
    // The empty title still gets its brackets, and the text "ignored" appears in none of the
    // labels checked. The width of 400 again gives 338 for header and difficulty line and 317 for
    // the body.
    r->ChangeData(1, spriteTexture("icon_deliver"), "ignored", true, "", "Body", 48, QuestItemPlnel::Difficulty::Hard());
    EXPECT_EQ(r->Header->text(), "[]");
    EXPECT_EQ(r->Text->text(), "Body");
    EXPECT_DOUBLE_EQ(r->Text->width(), 317);
    EXPECT_DOUBLE_EQ(r->Header->width(), 338);
    EXPECT_DOUBLE_EQ(r->DiffText->width(), 338);
    EXPECT_TRUE(r->DiffText->visible());
    EXPECT_EQ(r->DiffText->text(), "<QuestDiff>: Hard!");
    EXPECT_EQ(r->DiffText->fontStyles().color, 0xFFAE6Cu);
    EXPECT_EQ(skinName(r.get()), "BG_storyMission");
    EXPECT_EQ(r->Header->fontStyles().color, 0xFFE2ADu);
    ASSERT_NE(r->Icon, nullptr);
    // The size comes from the argument 48. The tint equals the header colour, because the flag
    // after the third argument asks for it.
    EXPECT_DOUBLE_EQ(r->Icon->width(), 48);
    EXPECT_EQ(r->Icon->color(), 0xFFE2ADu);
    // Kept for a comparison by identity: a refill with the same kind must leave this very skin in
    // place, not an equal new one.
    auto firstSkin = r->backgroundSkin();

    // Another quest kind keeps the look; the background is rebuilt only on a change of kind.
    r->ChangeData(1, nullptr, "", true, "T", "", 32, QuestItemPlnel::Difficulty::Story());
    EXPECT_EQ(r->backgroundSkin(), firstSkin);
    EXPECT_EQ(r->Icon, nullptr);
    EXPECT_FALSE(r->DiffText->visible());
    // The first argument goes from 1 to 0, which is the change that replaces skin and header
    // colour.
    r->ChangeData(0, nullptr, "", false, "T", "", 32, QuestItemPlnel::Difficulty::Easy());
    EXPECT_EQ(skinName(r.get()), "BG_ActiveMission");
    EXPECT_EQ(r->Header->fontStyles().color, 0x9FEBFFu);
    EXPECT_EQ(r->DiffText->text(), "<QuestDiff>: Easy");   // untranslated name falls back to the type name

    press(r.get());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Events::QUEST_SELECTED);
    // The index given to the constructor survives the three refills.
    EXPECT_EQ(std::any_cast<RowIndexData>(heard[0].data).index, 2);
}

// One state of the daily task row with the look expected for it. The field what only labels a
// failed check, and the three colours belong to the header, the description and the state line.
struct DailyCase {
    const char* what;
    uint32_t rewardTaked;
    bool completed;
    const char* skin;
    uint32_t header, text, state;
    std::string stateText, rewardText;
};

TEST_F(TaskRowsTest, DailyTaskStates) {
    // rewardTaked decides before completed does: a finished task is still purple and asks to
    // collect until the reward is taken. The reward line is filled only while the task runs, with
    // 12500 grouped as 12,500, and the time left disappears once the task is paid.
    const DailyCase cases[] = {
        {"running", 0, false, "BG_Purple", 0xFFFFFF, 0xECD2FF, 0xFFE2AD,
         "Done 3/10   <MissionTileLeft>01:02:03", "<Reward>12,500 CR | x3 Iron, x3 Gold"},
        {"reward waiting", 0, true, "BG_Purple", 0xFFFFFF, 0xECD2FF, 0xD0E8A9,
         "<DailyTaskGetReward>   <MissionTileLeft>01:02:03", ""},
        {"paid", 1, true, "BG_ActiveMission", 0x9FEBFF, 0x9FEBFF, 0xD0E8A9, "<DailyTaskCompleted>", ""},
    };
    for (const auto& c : cases) {
        // A new row for each case, so a wrong colour can't be left over from the state before.
        auto r = std::make_shared<DailyTaskItem>(0, 400);
        DailyTaskRowData task;
        task.rewardTaked = c.rewardTaked;
        task.isCompleted = c.completed;
        task.rewardCR = 12500;
        task.TaskDescription = "Kill pirates";
        task.TaskDone = "Done 3/10";
        task.timeLeft = "01:02:03";
        task.rewardMaterialsStr = "x3 Iron, x3 Gold";
        r->ChangeData(spriteTexture("icon_deliver"), "", false, 48, &task);
        EXPECT_EQ(skinName(r.get()), c.skin) << c.what;
        EXPECT_EQ(r->Header->text(), "[<DailyTaskHeader>]");
        EXPECT_EQ(r->Header->fontStyles().color, c.header) << c.what;
        EXPECT_EQ(r->Text->fontStyles().color, c.text) << c.what;
        EXPECT_EQ(r->Text->text(), "Kill pirates");
        EXPECT_EQ(r->DiffText->fontStyles().color, c.state) << c.what;
        EXPECT_EQ(r->DiffText->text(), c.stateText) << c.what;
        EXPECT_EQ(r->RewardText->text(), c.rewardText) << c.what;
        EXPECT_DOUBLE_EQ(r->Text->width(), 317);
        EXPECT_DOUBLE_EQ(r->DiffText->width(), 338);
        EXPECT_EQ(r->Icon->color(), 0xFFFFFFu);   // no tint asked
    }
}

TEST_F(TaskRowsTest, DailyTaskEdgeCases) {
    auto r = std::make_shared<DailyTaskItem>(0, 400);
    DailyTaskRowData task;
    // Only the progress text is set. The reward line then shows 0 credits and nothing after the
    // separator, so it must cope with an empty material list.
    task.TaskDone = "0/1";
    r->ChangeData(nullptr, "", true, 48, &task);
    EXPECT_EQ(r->RewardText->text(), "<Reward>0 CR | ");
    auto icon = spriteTexture("icon_deliver");
    r->ChangeData(icon, "", true, 48, &task);
    auto* first = r->Icon;
    r->ChangeData(icon, "", true, 48, &task);
    EXPECT_NE(r->Icon, nullptr);
    // Two fills with the same icon must leave one child; adding without removing the old one would
    // make it 2.
    EXPECT_EQ(r->leftRows->numChildren(), 1);   // replaced, not stacked
    (void)first;
    // Losing the record after a good fill has to replace the state text, not keep the last one.
    r->ChangeData(icon, "", true, 48, nullptr);
    EXPECT_EQ(r->DiffText->text(), "<DailyTaskNoConn>");

    // The two presses differ by half a unit, 110 against 110.5, and just one event arrives. The
    // border of what counts as a tap lies between them.
    press(r.get(), 100, 110);
    press(r.get(), 100, 110.5);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Events::DAILYTASK_SELECTED);
    // This event has no payload, so a listener must not cast its data to a row index.
    EXPECT_FALSE(heard[0].data.has_value());
}

TEST_F(TaskRowsTest, ExpeditionStates) {
    auto r = std::make_shared<ExpeditionTaskItem>(0, 400);
    // The same row passes through all the states below, so every refill has to overwrite what the
    // previous one set. It starts with no record at all.
    r->ChangeData(nullptr, "", false, 48, nullptr);
    EXPECT_EQ(skinName(r.get()), "BG_Purple");
    EXPECT_EQ(r->Header->text(), "[<ExpeditionTaskHeader>]");
    EXPECT_EQ(r->Text1->text(), "");
    EXPECT_EQ(r->DiffText->text(), "<DailyTaskNoConn>");

    ExpeditionRowData item;
    // Each entry pairs a text with a time. The state line takes the time of the first entry; "x"
    // or "y" would appear there if another one were used.
    item.CurrentExpeditions = {{"A 1/3", "2d 01:00:00"}, {"B 0/2", "x"}, {"C 5/5", "y"}};
    r->ChangeData(nullptr, "", false, 48, &item);
    EXPECT_EQ(r->Text1->text(), "A 1/3");
    EXPECT_EQ(r->Text3->text(), "C 5/5");
    EXPECT_EQ(r->DiffText->text(), "<MissionTileLeft>2d 01:00:00");
    EXPECT_EQ(r->DiffText->fontStyles().color, 0xFFE2ADu);
    EXPECT_EQ(r->RewardText->text(), "<ExpeditionRewardDiscr><ExpeditionReward>");
    EXPECT_EQ(r->Text2->fontStyles().color, 0xECD2FFu);
    EXPECT_DOUBLE_EQ(r->Text2->width(), 317);

    // Finishing changes the state line to the collect text, keeps the time and empties the reward
    // line.
    item.isCompleted = true;
    r->ChangeData(nullptr, "", false, 48, &item);
    EXPECT_EQ(r->DiffText->text(), "<DailyTaskGetReward>   <MissionTileLeft>2d 01:00:00");
    EXPECT_EQ(r->DiffText->fontStyles().color, 0xD0E8A9u);
    EXPECT_EQ(r->RewardText->text(), "");

    // Both flags are now set and the taken reward wins: the row gets the paid look and the time is
    // dropped.
    item.rewardTaked = true;
    r->ChangeData(nullptr, "", false, 48, &item);
    EXPECT_EQ(skinName(r.get()), "BG_ActiveMission");
    EXPECT_EQ(r->Header->fontStyles().color, 0x9FEBFFu);
    EXPECT_EQ(r->Text1->fontStyles().color, 0x9FEBFFu);
    EXPECT_EQ(r->DiffText->text(), "<DailyTaskCompleted>");

    // Fewer entries than lines: the missing lines stay empty.
    ExpeditionRowData one;
    one.CurrentExpeditions = {{"only", "t"}};
    // The row held three lines before, so the second and third must be cleared, not just left
    // alone.
    r->ChangeData(nullptr, "", false, 48, &one);
    EXPECT_EQ(r->Text1->text(), "only");
    EXPECT_EQ(r->Text2->text(), "");
    EXPECT_EQ(r->Text3->text(), "");
    ExpeditionRowData none;
    none.rewardTaked = true;   // paid, but nothing listed: not the paid look
    r->ChangeData(nullptr, "", false, 48, &none);
    EXPECT_EQ(skinName(r.get()), "BG_Purple");

    // The tap reports even with an empty list, and it is the only event, since refilling sends
    // none.
    press(r.get());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].name, Events::EXPEDITIONTASK_SELECTED);
}

} // namespace
