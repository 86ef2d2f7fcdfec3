#pragma once
// One flake of a planet's weather: a picture on the weather layer drifting in
// screen space, changing its direction every couple of seconds.
#include <memory>

namespace engine { class Image; }

class weatherPart {
public:
    void Destroy();

    double timeNoChange = 0;
    // Pixels per frame.
    double speedX = 0;
    double speedY = 0;
    std::shared_ptr<engine::Image> img;
    double scale = 1;
    double X = 0;
    double Y = 0;
};
