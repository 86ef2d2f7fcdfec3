/*
 * Fills a TaskRow with the daily task: the base supplies frame, header and state lines, and this
 * class adds the description label. ChangeData can be called repeatedly and picks one of four
 * looks: no task, reward waiting, in progress or claimed.
 */
#include "ui/elements/DailyTaskItem.h"

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "system/Events.h"
#include "system/StringSupport.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

DailyTaskItem::DailyTaskItem(int32_t index, int32_t rowWidth) {
    engine::LayoutGroup* column = BuildFrame(index, rowWidth);
    // Added before the state lines so that the description stands above them.
    Text = AddLine(column);
    AddStateLines(column);
}

DailyTaskItem::~DailyTaskItem() = default;

void DailyTaskItem::ChangeData(const std::shared_ptr<engine::Texture>& texture, const std::string& /*name*/,
                               bool tintIcon, int32_t iconSize, const DailyTaskRowData* task) {
    // ClearFields nulls the labels, so a destroyed row must stop before using them.
    if (destroyed()) return;
    const bool paid = task && task->rewardTaked == 1;
    ShowFrame(texture, tintIcon, iconSize, paid, "DailyTaskHeader", {Text});
    if (!task) {
        // No task known yet (no network time): say so instead of failing.
        Text->setText("");
        DiffText->setText(Tools::Text("DailyTaskNoConn"));
        RewardText->setText("");
        return;
    }
    Text->setText(task->TaskDescription);
    const std::string left = Tools::Text("MissionTileLeft") + task->timeLeft;
    // An unclaimed, completed task is tested first. With rewardTaked 0 and isCompleted false the
    // next branch shows progress; with 1 the last branch applies whatever isCompleted says.
    if (task->rewardTaked == 0 && task->isCompleted) {
        DiffText->setText(Tools::Text("DailyTaskGetReward") + "   " + left);
        RowLook::SetColor(DiffText, TextColorScreens::Green->_color);
        RewardText->setText("");
    } else if (task->rewardTaked != 1) {
        DiffText->setText(task->TaskDone + "   " + left);
        RowLook::SetColor(DiffText, TextColorScreens::Gold->_color);
        RewardText->setText(Tools::Text("Reward") +
                            StringSupport::PriceAddDots(engine::toInt32(static_cast<double>(task->rewardCR)), " CR") +
                            " | " + task->rewardMaterialsStr);
    } else {
        DiffText->setText(Tools::Text("DailyTaskCompleted"));
        RowLook::SetColor(DiffText, TextColorScreens::Green->_color);
        // Labels keep their text between calls, so a state without a reward line has to blank it.
        RewardText->setText("");
    }
}

void DailyTaskItem::OnRowTap() { DispatchRowEvent(Events::DAILYTASK_SELECTED, std::any()); }

void DailyTaskItem::ClearFields() {
    TaskRow::ClearFields();
    Text = nullptr;
}

