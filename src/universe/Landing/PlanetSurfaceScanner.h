#pragma once
// The scanner strip of the surface HUD: one column per ground point around the
// rover, lit where the point holds a deposit, a marker over the rover's own
// point, and the speed, altitude and gravity read-outs.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
class TextField;
}

class LandingArt;

class PlanetSurfaceScanner : public engine::Sprite {
public:
    PlanetSurfaceScanner(int32_t columns, uint32_t color, const LandingArt& art);
    void SetData(const std::vector<int32_t>& profile);
    void Destroy();

    double noise = 0.3;
    std::shared_ptr<engine::TextField> text, text2, textUpRight;
    std::vector<std::shared_ptr<engine::Image>> parts;
    std::shared_ptr<engine::Image> arrow;

private:
    std::vector<double> dim_;
};
