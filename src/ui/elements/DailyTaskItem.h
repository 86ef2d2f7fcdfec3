#pragma once
// The pilot log's row of the daily task: a portrait, then a header, the
// task's description, a state line (progress and time left, reward waiting,
// or done) and a reward line. Empty until the first ChangeData; a tap sends
// DAILYTASK_SELECTED without payload.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/elements/DailyTaskRowData.h"
#include "ui/elements/TaskRow.h"

namespace engine {
class Label;
class Texture;
}

class DailyTaskItem : public TaskRow {
public:
    DailyTaskItem(int32_t index, int32_t rowWidth);
    ~DailyTaskItem() override;

    // `name` carries no meaning here. Without a task the row shows the
    // no-connection text.
    void ChangeData(const std::shared_ptr<engine::Texture>& texture, const std::string& name, bool tintIcon,
                    int32_t iconSize, const DailyTaskRowData* task);

    engine::Label* Text = nullptr;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
