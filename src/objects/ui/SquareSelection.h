#pragma once
// The animated selection square of the star-system map: on a new target it
// fades in turning and shrinking, then takes its colour and plays a selection sound.
#include <cstdint>

#include "objects/GameObject.h"

namespace engine {
class Image;
}

class SquareSelection : public GameObject {
public:
    SquareSelection();

    void Update(double dt) override;
    void Destroy() override;
    void Animate(uint32_t color = 0xFF33CCFF);

    engine::Image* c = nullptr;
    GameObject* tag = nullptr;   // the selected object, set by the user; not owned
    bool anim = false;
    uint32_t endColor = 0xFF33CCFF;
};
