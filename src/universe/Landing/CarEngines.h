#pragma once
// The rover's engine flames: an idle nozzle and a flame whose alpha shows the
// thrust. It has no body; the rover places and turns it every frame.
#include <cstdint>
#include <memory>

#include "universe/Landing/GameObjectBox2D.h"

namespace engine { class Image; }

class LandingArt;

class CarEngines : public GameObjectBox2D {
public:
    explicit CarEngines(int32_t scale, const LandingArt& art);
    void Destroy() override;

    std::shared_ptr<engine::Image> enginesOff, enginesOn;
};
