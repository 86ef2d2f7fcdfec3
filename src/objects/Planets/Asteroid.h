#pragma once
// A small satellite rock circling a body on a flat ellipse; drawn behind the
// body on the far half of its orbit and in front of it on the near half.
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "objects/GameObject.h"

namespace engine {
class Image;
}

class PlanetDisplays;

class Asteroid : public GameObject {
public:
    // Takes one shared seeded draw for its tint.
    // Its picture comes from the planets atlas of `displays` (none: no picture).
    Asteroid(int32_t size, int32_t radius, double speed, double angle, const PlanetDisplays* displays);

    void Update(double dt) override;
    void Destroy() override;
    // Turns the rock's picture about its centre (radians); its orbit stays.
    void setImageRotation(double radians);

    std::shared_ptr<engine::Image> img; // "Sputnic" art; none when the atlas lacks it
    int32_t radius = 0;
    int32_t size = 0;
    double angle = std::numeric_limits<double>::quiet_NaN();
    uint32_t tint = 0;
    // Position of the rock on its orbit: the top left of its unturned image.
    double imgX = 0;
    double imgY = 0;

    static constexpr int32_t DEPTH_BEHIND = -2;
    static constexpr int32_t DEPTH_FRONT = 14;
    static const std::vector<uint32_t> colors;
};
