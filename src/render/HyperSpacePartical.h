#pragma once
// One hyperspace streak: flies from its centre outwards along its direction,
// growing and brightening, and starts over when its cycle wraps.
#include <functional>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {
class Image;
}

class HyperSpacePartical : public engine::Sprite {
public:
    // The unseeded draws in [0, 1), read while the streak is made (tests give
    // their own; none: a generator of its own).
    explicit HyperSpacePartical(const std::function<double()>& random = {});
    void Update(double dt);
    void SetPos();
    void Destroy();

    engine::Image* _image = nullptr;
    double centerX = 0, centerY = 0;
    double direction = 0;
    double maxTime = 1;
    double fullTime = 1;
    double time = 0;
};
