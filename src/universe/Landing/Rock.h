#pragma once
// A loose rock on the streamed ground: a small dynamic box with its picture.
#include <cstdint>
#include <memory>

#include "universe/Landing/GameObjectBox2D.h"

namespace engine { class Image; }

class LandingArt;

class Rock : public GameObjectBox2D {
public:
    // kind 0, 1 or 2: large flat, middle, small.
    Rock(b2Body* body, int32_t kind, uint32_t color, const LandingArt& art);
    void Destroy() override;

    std::shared_ptr<engine::Image> image;
    // The ground point it was placed on.
    int32_t id = 0;
};
