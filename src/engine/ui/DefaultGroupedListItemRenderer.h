#pragma once
// A row of a grouped list: a toggle button showing its item, which knows its
// group and its place in the group.
#include <any>

#include "engine/ui/ToggleButton.h"

namespace engine {

class GroupedList;

class DefaultGroupedListItemRenderer : public ToggleButton {
public:
    DefaultGroupedListItemRenderer() { setIsToggle(false); }
    const char* styleClassName() const override { return "DefaultGroupedListItemRenderer"; }
    int groupIndex() const { return group_; }
    int itemIndex() const { return item_; }
    const std::any& data() const { return data_; }
    void setData(int group, int item, std::any data, GroupedList* owner);

protected:
    void trigger() override;

private:
    int group_ = -1, item_ = -1;
    std::any data_;
    GroupedList* owner_ = nullptr;
};

} // namespace engine
