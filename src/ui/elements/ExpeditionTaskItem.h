#pragma once
// The pilot log's row of the current expeditions: a portrait, a header, one
// progress line per expedition (three), a state line and a reward line.
// Empty until the first ChangeData; a tap sends EXPEDITIONTASK_SELECTED
// without payload.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/elements/ExpeditionRowData.h"
#include "ui/elements/TaskRow.h"

namespace engine {
class Label;
class Texture;
}

class ExpeditionTaskItem : public TaskRow {
public:
    ExpeditionTaskItem(int32_t index, int32_t rowWidth);
    ~ExpeditionTaskItem() override;

    // `name` carries no meaning here; a null record shows the no-connection text.
    // Entries missing from the record leave their lines empty.
    void ChangeData(const std::shared_ptr<engine::Texture>& texture, const std::string& name, bool tintIcon,
                    int32_t iconSize, const ExpeditionRowData* item);

    engine::Label* Text1 = nullptr;
    engine::Label* Text2 = nullptr;
    engine::Label* Text3 = nullptr;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
