#pragma once
// The rover's hull sprite: the body picture, its tinted colour layer, the
// headlight and the drill that slides down while drilling.
#include <cstdint>
#include <memory>

#include "universe/Landing/GameObjectBox2D.h"

namespace engine { class Image; }

class LandingArt;

class CarBase : public GameObjectBox2D {
public:
    CarBase(b2Body* body, int32_t scale, uint32_t color, const LandingArt& art);
    void Destroy() override;

    std::shared_ptr<engine::Image> image, image_color, image_drill, image_light;
    int32_t image_drill_pathLen = 0;
    double image_drill_pathStartY = 0;
};
