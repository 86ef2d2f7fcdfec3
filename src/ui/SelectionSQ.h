#pragma once
// The HUD's target frame: four corner marks around the selected object with a
// hull bar and a shield bar under it. The frame eases its size towards destSize;
// the HUD moves it onto the target every frame.
#include <cstdint>
#include <memory>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class DisplayObject;
class Quad;
}
class GameObject;

class SelectionSQ : public engine::Sprite {
public:
    SelectionSQ();
    ~SelectionSQ() override;

    // The object framed (compared by identity; empty when none).
    std::weak_ptr<GameObject> tag;
    // The target's size in world units.
    double tagSize = 1;
    // The size the frame eases towards, and the size it starts from on a new target.
    double destSize = 1;
    double CurrSizeTemp = 0;

    // size += (destSize - size) * 0.5 * step.
    void Update(double step);
    void SetColor(uint32_t color);
    // Places the corners for a frame of this size (the corner marks' outer square).
    void SetSize(double size);
    // Fractions 0..1 (clamped); a broken shield draws its bar dim red.
    void SetHullShieldsValues(double hull, double shields, bool shieldBroken);
    void SetHullShieldsBarSize();

    double size() const { return size_; }
    double hullValue() const { return hull_; }
    double shieldValue() const { return shields_; }
    bool shieldBroken() const { return broken_; }
    bool isTag(const GameObject* o) const;

private:
    double size_ = 1;
    double hull_ = 0;
    double shields_ = 0;
    bool broken_ = false;
    uint32_t color_ = 0xFFFFFFFF;
    engine::DisplayObject* corners_[4] = {};
    engine::Quad* hullBg_ = nullptr;
    engine::Quad* hullBar_ = nullptr;
    engine::Quad* shieldBg_ = nullptr;
    engine::Quad* shieldBar_ = nullptr;
};
