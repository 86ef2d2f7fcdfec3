#pragma once
// One row of the power table of the in-flight modules screen: an on/off
// check box, the module's kind and class, its share of the ship's required
// power, its priority and its integrity. The header mode makes the column
// titles. A tap on the check box sends MODULE_ITEM_CHECKED, a tap elsewhere
// on the row MODULE_ITEM_SELECTED, both with a RowIndexData; the screen
// applies the change and redraws every row through RecheckBG.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/elements/ListRow.h"

class Module;
namespace engine {
class Event;
class Image;
class Label;
class LayoutGroup;
}

class ModulesPanlelItem : public ListRow {
public:
    static constexpr uint32_t blueColor = 0xFF9FEBFFu;
    static constexpr uint32_t redColor = 0xFFE8A9A9u;
    static constexpr uint32_t greenColor = 0xFFD0E8A9u;
    static constexpr uint32_t greyColor = 0xFFAAAAAAu;

    // `module` null: the header row.
    ModulesPanlelItem(int32_t index, const std::shared_ptr<Module>& module, double totalPower);
    ~ModulesPanlelItem() override;

    // Redraws power, priority, integrity, background and check box; unless
    // forced, only when one of the three values changed since the last draw.
    void RecheckBG(bool isOnManual, bool isOnAuto, int32_t priority, bool force);
    void Destroy() override;

    int32_t powerPercent = 0;
    bool isOnManualSaved = false;
    bool isOnAutoSaved = false;
    int32_t prioritySaved = 1;
    engine::LayoutGroup* checkLayout = nullptr;
    engine::Image* isOnCheckbox = nullptr;
    std::vector<engine::Label*> labels;
    engine::Label* ModulePower = nullptr;
    engine::Label* ModulePriority = nullptr;
    engine::Label* ModuleHealth = nullptr;
    std::shared_ptr<Module> moduleLink;
    double _totalPower = 0;

protected:
    void OnRowTap() override;
    void ClearFields() override;

private:
    void onCheckTouch(engine::Event& e);
};
