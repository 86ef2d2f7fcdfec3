/*
 * Shows up to three expeditions in a TaskRow, one progress label each, with the state and reward
 * lines of the base below them. ChangeData rewrites the labels from the record on each call and
 * chooses between no record, in progress, claimed and reward waiting.
 */
#include "ui/elements/ExpeditionTaskItem.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "system/Events.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

ExpeditionTaskItem::ExpeditionTaskItem(int32_t index, int32_t rowWidth) {
    engine::LayoutGroup* column = BuildFrame(index, rowWidth);
    Text1 = AddLine(column);
    Text2 = AddLine(column);
    Text3 = AddLine(column);
    AddStateLines(column);
}

ExpeditionTaskItem::~ExpeditionTaskItem() = default;

void ExpeditionTaskItem::ChangeData(const std::shared_ptr<engine::Texture>& texture, const std::string& /*name*/,
                                    bool tintIcon, int32_t iconSize, const ExpeditionRowData* item) {
    // After destruction the label pointers are null, so nothing below may run.
    if (destroyed()) return;
    // A null record, or one without entries, is framed as unpaid.
    const bool paid = item && !item->CurrentExpeditions.empty() && item->rewardTaked;
    ShowFrame(texture, tintIcon, iconSize, paid, "ExpeditionTaskHeader", {Text1, Text2, Text3});
    engine::Label* lines[3] = {Text1, Text2, Text3};
    if (!item) {
        for (auto* l : lines) l->setText("");
        DiffText->setText(Tools::Text("DailyTaskNoConn"));
        return;
    }
    // Only the entries the record has; missing ones leave their lines empty.
    const auto& list = item->CurrentExpeditions;
    // With two entries the third line is blanked, which also removes text from an earlier call;
    // entries past the third are not shown.
    for (size_t i = 0; i < 3; ++i) lines[i]->setText(i < list.size() ? list[i].TaskDone : std::string());
    // The row has a single time, taken from the first entry.
    const std::string firstLeft = list.empty() ? std::string() : list[0].timeLeft;
    // Claimed wins over completed: once rewardTaked is set, isCompleted no longer matters. The
    // last branch is left with records that are completed but unclaimed.
    if (!item->rewardTaked && !item->isCompleted) {
        DiffText->setText(Tools::Text("MissionTileLeft") + firstLeft);
        RowLook::SetColor(DiffText, TextColorScreens::Gold->_color);
        RewardText->setText(Tools::Text("ExpeditionRewardDiscr") + Tools::Text("ExpeditionReward"));
    } else if (item->rewardTaked) {
        DiffText->setText(Tools::Text("DailyTaskCompleted"));
        RowLook::SetColor(DiffText, TextColorScreens::Green->_color);
        RewardText->setText("");
    } else {
        DiffText->setText(Tools::Text("DailyTaskGetReward") + "   " + Tools::Text("MissionTileLeft") + firstLeft);
        RowLook::SetColor(DiffText, TextColorScreens::Green->_color);
        RewardText->setText("");
    }
}

void ExpeditionTaskItem::OnRowTap() { DispatchRowEvent(Events::EXPEDITIONTASK_SELECTED, std::any()); }

void ExpeditionTaskItem::ClearFields() {
    // The base clears its own labels; the three lines are known only here.
    TaskRow::ClearFields();
    Text1 = Text2 = Text3 = nullptr;
}
