#pragma once
// A row of a list: a toggle button that shows its item's label and is
// selected with it. A tap (not a drag of the list) on the row selects it.
#include <any>

#include "engine/ui/ToggleButton.h"

namespace engine {

class List;

class DefaultListItemRenderer : public ToggleButton {
public:
    static constexpr const char* ALTERNATE_STYLE_NAME_DRILL_DOWN = "feathers-drill-down-item-renderer";
    static constexpr const char* ALTERNATE_STYLE_NAME_CHECK = "feathers-check-item-renderer";

    DefaultListItemRenderer() { setIsToggle(false); }
    const char* styleClassName() const override { return "DefaultListItemRenderer"; }

    int index() const { return index_; }
    const std::any& data() const { return data_; }
    void setData(int index, std::any data, List* owner);
    List* owner() const { return owner_; }

protected:
    void trigger() override;

private:
    int index_ = -1;
    std::any data_;
    List* owner_ = nullptr;
};

} // namespace engine
