#pragma once
// One cell of the weapon-groups table: a weapon's class and kind, lit when
// the weapon belongs to this cell's fire group (0, 1 or 2). A tap sends
// WEAPON_IN_GROUP_SELECTED with a SelectedData (the module before the
// change), plays the button click, toggles the membership and redraws. A
// cell without a module is an empty filler.
#include <cstdint>
#include <memory>

#include "ui/elements/ListRow.h"

class Module;
namespace engine {
class Label;
}

class WeaponInGroupPanel : public ListRow {
public:
    struct SelectedData {
        std::shared_ptr<Module> module;
        int32_t id = 0;
    };

    WeaponInGroupPanel(const std::shared_ptr<Module>& module, int32_t groupId);
    ~WeaponInGroupPanel() override;

    // Whether the module is in group 0, 1 or 2 (never for other ids).
    static bool IsInGroup(const Module& module, int32_t groupId);
    void UpdateColors();
    // Flips the module's membership of this cell's group (fillers: nothing).
    void ChangeState();

    int32_t groupId_ = 0;
    engine::Label* ClassLable = nullptr;
    engine::Label* NameLabel = nullptr;
    std::shared_ptr<Module> module_;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
