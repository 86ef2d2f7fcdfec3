/*
 * Turns a ship's weapon modules into two parallel lists: bars_ holds each weapon's state and
 * views_ the display objects that draw it, matched by index. Show builds both lists, UpdateInfo
 * refreshes the state from the modules, and paint copies it to the views and ends in fitWidth,
 * which sets the panel's width. Movement is separate: the other methods mostly set destX, and
 * Update brings x towards it, so it has to be called repeatedly for the panel to slide.
 */
#include "ui/weaponControl.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "objects/GameObject.h"
#include "objects/Ships/Ship.h"
#include "base/screen.h"
#include "base/Platform.h"
#include "base/globalSettings.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"

namespace {

constexpr uint32_t kWeaponLabelColor = 0xC7EDFF;
constexpr uint32_t kWeaponErrorColor = 0xFF9393;
constexpr uint32_t kWeaponRangeColor = 0x30B4FF;
constexpr uint32_t kWeaponGroupColor = 0x3DCEFF;

double weaponScreenW() { return screen::width > 0 ? screen::width : 480; }

// Groups outside 1 to 3 match no weapon, so the initial group_ of 0 highlights nothing.
bool weaponInGroup(const Module& m, int32_t group) {
    switch (group) {
    case 1: return m.weaponGroupOne() != 0;
    case 2: return m.weaponGroupTwo() != 0;
    case 3: return m.weaponGroupThird() != 0;
    default: return false;
    }
}

} // namespace

weaponControl::weaponControl(int32_t width) : setWidth(std::max<int32_t>(20, width)) {
    setTouchable(false);
    panelWidth_ = setWidth;
    destX = weaponScreenW() + 2;
    setX(destX);
}

weaponControl::~weaponControl() = default;

void weaponControl::Show(const std::shared_ptr<Ship>& ship) {
    ship_ = ship;
    shown_ = ship != nullptr;
    rebuild();
    UpdateInfo(true);
    // Needed for a ship without modules: UpdateInfo then returns before paint, and destX would
    // stay off screen.
    fitWidth();
}

void weaponControl::Hide() {
    shown_ = false;
    destX = weaponScreenW() + 2;
}

void weaponControl::Update(double dt, bool mapShown) {
    (void)dt;
    if (!mapShown) setVisible(true);
    const double dx = destX - x();
    // Each call covers a quarter of the gap, 100 to 75 to 56.25, which alone would never reach
    // zero; the last half unit is jumped.
    if (std::fabs(dx) < 0.5) setX(destX);
    else setX(x() + dx * kSlideRate);
}

void weaponControl::fitToScreen() {
    destX = shown_ ? weaponScreenW() - panelWidth_ - 2 : weaponScreenW() + 2;
    setX(destX);
}

void weaponControl::SetWeaponGroup(int32_t group) {
    group_ = group;
    paint();
}

void weaponControl::rebuild() {
    // The views are raw pointers to children of this sprite, so they leave the display list before
    // the pointers are dropped.
    for (BarView& v : views_) {
        if (v.bg) removeChild(v.bg, true);
        if (v.range) removeChild(v.range, true);
        if (v.label) removeChild(v.label, true);
    }
    views_.clear();
    bars_.clear();
    auto ship = ship_.lock();
    if (!ship || !ship->modules) return;
    const Modules& mods = *ship->modules;
    for (int32_t i = 0; i < mods.size(); ++i) {
        Module* m = mods.at(i);
        if (!m || !m->Type() || m->Type()->type != &ModuleType::Weapon) continue;
        Bar b;
        // The module's index, not the bar's: other modules are skipped, so weapons at 1 and 4
        // become bars 0 and 1.
        b.slot = i;
        const BaseModule* t = m->Type();
        std::string kind = t->ModuleSubTypeNameShort().value_or(t->ModuleSubTypeName().value_or(""));
        if (kind.empty() && t->category) kind = t->category->_typeName;
        b.label = kind + " " + t->Name();
        bars_.push_back(b);
    }
    engine::TextFormat fmt;
    fmt.font = Platform::Console2_name;
    fmt.size = 6 + Platform::ConsoleFontSizePlus;
    fmt.color = kWeaponLabelColor;
    fmt.horizontalAlign = engine::Align::Left;
    for (size_t k = 0; k < bars_.size(); ++k) {
        BarView v;
        const double y = static_cast<double>(k) * (kBarHeight + 2);
        v.bg = addChild(std::make_shared<engine::Quad>(panelWidth_, kBarHeight, 0x0A1624));
        v.bg->setY(y);
        v.bg->setAlpha(0.7);
        v.range = addChild(std::make_shared<engine::Quad>(3, kBarHeight, kWeaponRangeColor));
        v.range->setY(y);
        v.label = addChild(std::make_shared<engine::TextField>(panelWidth_ - 8, kBarHeight, bars_[k].label, fmt));
        v.label->setPosition(6, y);
        v.label->setWordWrap(false);
        v.label->setTouchable(false);
        views_.push_back(v);
    }
}

void weaponControl::UpdateInfo(bool force) {
    auto ship = ship_.lock();
    if (!ship || !ship->modules) return;
    // Outside attack mode the bars keep their last state unless force is set, as Show does.
    if (!ship->AttackMode && !force) return;
    const Modules& mods = *ship->modules;
    // A negative distance means no target, and then no weapon counts as in range.
    double dist = -1;
    if (GameObject* t = ship->target()) {
        const double dx = t->x() - ship->x();
        const double dy = t->y() - ship->y();
        // With offsets 300 and 400 and a scale of 1, this gives 500 * 0.7 = 350.
        dist = std::sqrt(dx * dx + dy * dy) / (screen::systemScale > 0 ? screen::systemScale : 1) * 0.7;
    }
    WeaponError = false;
    for (Bar& b : bars_) {
        Module* m = mods.at(b.slot);
        if (!m || !m->Type()) {
            // The slot has been emptied since rebuild; the bar stays, marked as an error, with its
            // other fields unchanged.
            b.error = true;
            WeaponError = true;
            continue;
        }
        b.on = mods.isOnModule(b.slot);
        const bool wanted = m->IsOnManual();
        // An error is a weapon switched on manually but not on automatically, or one whose
        // integrity is below the working minimum.
        b.error = (wanted && !m->IsOnAuto()) || m->integrityPercent() < Modules::minWorkingModuleSolid;
        if (b.error) WeaponError = true;
        const double reach = m->Type()->weaponrange * (1 + m->upgrade.weaponrange) *
                             globalSettings::shipAttackDistanceScale;
        b.inRange = dist >= 0 && dist <= reach;
        b.alpha = b.on ? 1.0 : 0.45;
        // The lowest group wins: a weapon in groups 2 and 3 is labelled [2].
        b.group = weaponInGroup(*m, 1) ? 1 : weaponInGroup(*m, 2) ? 2 : weaponInGroup(*m, 3) ? 3 : 0;
    }
    paint();
}

void weaponControl::paint() {
    auto ship = ship_.lock();
    const Modules* mods = ship && ship->modules ? ship->modules.get() : nullptr;
    for (size_t k = 0; k < bars_.size() && k < views_.size(); ++k) {
        const Bar& b = bars_[k];
        BarView& v = views_[k];
        Module* m = mods ? mods->at(b.slot) : nullptr;
        // Membership is read from the module here, so SetWeaponGroup can repaint without
        // UpdateInfo.
        const bool active = m && group_ > 0 && weaponInGroup(*m, group_);
        v.bg->setColor(active ? 0x123048 : 0x0A1624);
        v.range->setColor(b.inRange ? kWeaponRangeColor : 0x3A4450);
        v.range->setAlpha(b.inRange ? 1 : 0.5);
        engine::TextFormat fmt;
        fmt.font = Platform::Console2_name;
        fmt.size = 6 + Platform::ConsoleFontSizePlus;
        fmt.color = b.error ? kWeaponErrorColor : (active ? kWeaponGroupColor : kWeaponLabelColor);
        fmt.horizontalAlign = engine::Align::Left;
        v.label->setFormat(fmt);
        v.label->setText(b.group > 0 ? "[" + std::to_string(b.group) + "] " + b.label : b.label);
        v.label->setAlpha(b.alpha);
    }
    fitWidth();
}

void weaponControl::fitWidth() {
    double need = setWidth;
    for (BarView& v : views_)
        if (v.label) need = std::max(need, std::ceil(v.label->textBounds().width) + 14);
    // On a 480 wide screen with setWidth 100, a 120 wide label gives 134, while a 200 wide one is
    // capped at 160. The cap never falls below setWidth.
    need = std::min(need, std::max<double>(setWidth, std::floor(weaponScreenW() / 3)));
    if (need != panelWidth_) {
        panelWidth_ = need;
        for (BarView& v : views_) {
            if (v.bg) v.bg->setWidth(panelWidth_);
            if (v.label) v.label->setBoxSize(panelWidth_ - 8, kBarHeight);
        }
    }
    // The right edge stays 2 units from the screen's edge, so a wider panel grows to the left.
    if (shown_) destX = weaponScreenW() - panelWidth_ - 2;
}

void weaponControl::Destroy() {
    ship_.reset();
    bars_.clear();
    // Cleared before the children are removed, so no view is left pointing at a removed object.
    views_.clear();
    removeChildren(0, -1, true);
    removeFromParent(true);
}
