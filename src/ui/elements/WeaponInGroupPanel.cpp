/*
 * Shows one weapon and toggles its membership of one fire group. The membership lives in the
 * module as three separate values, so the cell keeps no copy: ChangeState writes the module and
 * UpdateColors reads it back through IsInGroup. Code that changes a group elsewhere has to call
 * UpdateColors for the cell to follow.
 */
#include "ui/elements/WeaponInGroupPanel.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Events.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

WeaponInGroupPanel::WeaponInGroupPanel(const std::shared_ptr<Module>& module, int32_t groupId)
    : groupId_(groupId), module_(module) {
    RowLook::UseRowLayout(*this, 3, true);
    auto column = Tools::CreateRowLayout(2, 3, 3, "center", true);
    addChild(column);
    // A filler has no module and so no type; both labels are still made, with empty texts, and the
    // cell keeps its layout.
    const BaseModule* type = module ? module->Type() : nullptr;
    ClassLable = column->addChild(RowLook::MakeLabel(type ? type->ModuleClassName() : std::string(), 18,
                                                     RowLook::kWhite));
    NameLabel = column->addChild(RowLook::MakeLabel(type ? type->ModuleSubTypeName().value_or("") : std::string(),
                                                    11, RowLook::kWhite));
    UpdateColors();
}

WeaponInGroupPanel::~WeaponInGroupPanel() = default;

// Only the value 1 means membership; anything else counts as outside.
bool WeaponInGroupPanel::IsInGroup(const Module& module, int32_t groupId) {
    switch (groupId) {
    case 0: return module.weaponGroupOne() == 1;
    case 1: return module.weaponGroupTwo() == 1;
    case 2: return module.weaponGroupThird() == 1;
    default: return false;
    }
}

void WeaponInGroupPanel::UpdateColors() {
    if (destroyed()) return;
    // These defaults are the look of a filler. A weapon outside the group keeps the 0.5 alpha but
    // gets another skin and colour.
    std::string bg = "BG_NonActiveMission";
    uint32_t color = TextColorScreens::White->_color;
    double alpha = 0.5;
    if (module_) {
        if (IsInGroup(*module_, groupId_)) {
            bg = "BG_ActiveMission";
            color = TextColorScreens::Blue->_color;
            alpha = 1;
        } else {
            bg = "BG_FailedMission";
            color = RowLook::kWhite;
        }
    }
    for (auto* l : {ClassLable, NameLabel}) {
        RowLook::SetColor(l, color);
        if (l) l->setAlpha(alpha);
    }
    RowLook::SetRowSkin(this, bg, 0.3);
}

void WeaponInGroupPanel::ChangeState() {
    if (!module_) return;
    // Each group has its own value, so a weapon can be in several groups at once. A value other
    // than 1 becomes 1, in line with IsInGroup.
    switch (groupId_) {
    case 0: module_->weaponGroupOne(module_->weaponGroupOne() == 1 ? 0 : 1); break;
    case 1: module_->weaponGroupTwo(module_->weaponGroupTwo() == 1 ? 0 : 1); break;
    case 2: module_->weaponGroupThird(module_->weaponGroupThird() == 1 ? 0 : 1); break;
    default: break;
    }
}

void WeaponInGroupPanel::OnRowTap() {
    // Keep the cell alive through the listeners: one of them may rebuild the list.
    auto self = weak_from_this().lock();
    // Listeners run before the toggle and read the old membership; one that keeps the shared
    // module sees the new value later. If a listener clears this cell, module_ is null afterwards
    // and ChangeState does nothing.
    DispatchRowEvent(Events::WEAPON_IN_GROUP_SELECTED, SelectedData{module_, groupId_});
    if (auto* sound = SoundLite::get()) sound->play_effect(EffectsSound::button, 0);
    ChangeState();
    UpdateColors();
}

void WeaponInGroupPanel::ClearFields() {
    ClassLable = NameLabel = nullptr;
    module_.reset();
}
