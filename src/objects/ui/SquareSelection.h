#pragma once
// The animated selection square of the star-system map: on a new target it
// fades in turning and shrinking, then takes its colour and plays a selection sound.
#include <cstdint>
#include <memory>

#include "objects/GameObject.h"

namespace engine {
class Image;
}
class MapLinks;

class SquareSelection : public GameObject {
public:
    // `links` gives the selection sound (none when null).
    explicit SquareSelection(std::shared_ptr<const MapLinks> links);

    void Update(double dt) override;
    void Destroy() override;
    void Animate(uint32_t color = 0xFF33CCFF);

    engine::Image* c = nullptr;
    GameObject* tag = nullptr;   // the selected object, set by the user; not owned
    bool anim = false;
    uint32_t endColor = 0xFF33CCFF;

private:
    std::shared_ptr<const MapLinks> links_;
};
