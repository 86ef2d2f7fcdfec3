#pragma once
// One rover wheel sprite on its wheel body.
#include <cstdint>
#include <memory>

#include "universe/Landing/GameObjectBox2D.h"

namespace engine { class Image; }

class LandingArt;

class CarWheel : public GameObjectBox2D {
public:
    CarWheel(b2Body* body, int32_t scale, const LandingArt& art);
    void Destroy() override;

    std::shared_ptr<engine::Image> image;
};
