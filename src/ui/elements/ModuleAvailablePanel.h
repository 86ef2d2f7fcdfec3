#pragma once
// The card of one catalogue module a station offers for the chosen slot: its
// class and price, dimmed when the module cannot go into that slot (the
// screen's verdict). A tap sends MODULE_SHOP_AVAILABLE_SELECTED with the
// catalogue entry (const BaseModule*), whatever the verdict.
#include "ui/elements/ListRow.h"

class BaseModule;
namespace engine {
class Label;
}

class ModuleAvailablePanel : public ListRow {
public:
    ModuleAvailablePanel(const BaseModule* module, bool canUse);
    ~ModuleAvailablePanel() override;

    bool canUse_ = false;
    engine::Label* ClassLable = nullptr;
    engine::Label* PriceLabel = nullptr;
    const BaseModule* module_ = nullptr;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
