/*
 * Draws four corner marks and two bars around the sprite's origin, all laid out from one size.
 * Update eases that size and hands it to SetSize, which places the corners and then has
 * SetHullShieldsBarSize lay out the bars. New hull and shield values go through the same bar
 * layout, so the bars match the latest size and values whichever changed last.
 */
#include "ui/SelectionSQ.h"

#include <algorithm>
#include <cmath>

#include "engine/MathConstants.h"
#include "engine/display/Quad.h"
#include "objects/GameObject.h"

namespace {

constexpr double kSelArm = 7;        // length of a corner's arms
constexpr double kSelThick = 2;      // thickness of the marks and bars
constexpr uint32_t kSelHullColor = 0xFFB45A;
constexpr uint32_t kSelShieldColor = 0x30B4FF;
constexpr uint32_t kSelShieldBroken = 0x7A3030;

} // namespace

SelectionSQ::SelectionSQ() {
    setTouchable(false);
    for (int k = 0; k < 4; ++k) {
        auto corner = std::make_shared<engine::Sprite>();
        corner->addChild(std::make_shared<engine::Quad>(kSelArm, kSelThick, 0xFFFFFF));
        corner->addChild(std::make_shared<engine::Quad>(kSelThick, kSelArm, 0xFFFFFF));
        // Each corner is the same L, with arms to the right and down, turned by a further quarter.
        // The order must match the positions in SetSize: top left, top right, bottom right, bottom
        // left.
        corner->setRotation(k * kPi / 2);
        corners_[k] = addChild(corner);
    }
    // Backgrounds are added before their bars so that the bars are drawn over them.
    hullBg_ = addChild(std::make_shared<engine::Quad>(1, kSelThick, 0x202830));
    hullBar_ = addChild(std::make_shared<engine::Quad>(1, kSelThick, kSelHullColor));
    shieldBg_ = addChild(std::make_shared<engine::Quad>(1, kSelThick, 0x202830));
    shieldBar_ = addChild(std::make_shared<engine::Quad>(1, kSelThick, kSelShieldColor));
    // Must follow the creation of the bars, which the layout uses unchecked.
    SetSize(size_);
}

SelectionSQ::~SelectionSQ() = default;

// An empty or expired tag matches nothing, not even a null argument.
bool SelectionSQ::isTag(const GameObject* o) const {
    auto t = tag.lock();
    return t && t.get() == o;
}

void SelectionSQ::Update(double step) {
    // With step 1 the gap halves: from 10 towards 30 the size becomes 20, then 25.
    SetSize(size_ + (destSize - size_) * 0.5 * step);
}

void SelectionSQ::SetColor(uint32_t color) {
    color_ = color;
    for (auto* c : corners_) {
        auto* s = dynamic_cast<engine::Sprite*>(c);
        if (!s) continue;
        for (int i = 0; i < s->numChildren(); ++i)
            if (auto* q = dynamic_cast<engine::Quad*>(s->getChildAt(i))) q->setColor(color & 0xFFFFFF);
    }
}

void SelectionSQ::SetSize(double size) {
    // A size that is not finite is dropped and the last good one stays; otherwise it would spread
    // through the easing into later frames.
    if (!std::isfinite(size)) return;
    size_ = std::max(0.0, size);
    const double h = size_ / 2;
    const double pos[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    for (int k = 0; k < 4; ++k)
        if (corners_[k]) corners_[k]->setPosition(pos[k][0], pos[k][1]);
    SetHullShieldsBarSize();
}

void SelectionSQ::SetHullShieldsValues(double hull, double shields, bool shieldBroken) {
    hull_ = std::isfinite(hull) ? std::clamp(hull, 0.0, 1.0) : 0;
    shields_ = std::isfinite(shields) ? std::clamp(shields, 0.0, 1.0) : 0;
    broken_ = shieldBroken;
    SetHullShieldsBarSize();
}

void SelectionSQ::SetHullShieldsBarSize() {
    const double w = std::max(1.0, size_);
    const double left = -w / 2;
    const double top = size_ / 2 + 4;
    // With both values at zero the backgrounds are hidden too, so no empty bars are shown.
    const bool any = hull_ > 0 || shields_ > 0;
    hullBg_->setVisible(any);
    hullBar_->setVisible(any && hull_ > 0);
    shieldBg_->setVisible(any);
    shieldBar_->setVisible(any && shields_ > 0);
    hullBg_->setPosition(left, top);
    hullBg_->setWidth(w);
    hullBar_->setPosition(left, top);
    // A value just above zero still shows one point of bar. At size 40 and hull 0.5 the bar is 20
    // wide, starting at x -20 and y 24; the shield's bar lies at y 28.
    hullBar_->setWidth(std::max(1.0, w * hull_));
    shieldBg_->setPosition(left, top + kSelThick + 2);
    shieldBg_->setWidth(w);
    shieldBar_->setPosition(left, top + kSelThick + 2);
    shieldBar_->setWidth(std::max(1.0, w * shields_));
    shieldBar_->setColor(broken_ ? kSelShieldBroken : kSelShieldColor);
}
