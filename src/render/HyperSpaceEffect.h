#pragma once
// The title screen's hyperspace: streaks flying out from one centre.
#include <cstdint>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

class HyperSpacePartical;

class HyperSpaceEffect : public engine::Sprite {
public:
    HyperSpaceEffect(int32_t count, double centerX, double centerY, double (*random)() = nullptr);
    void Update(double dt);
    void Destroy();
    // The point the particles fly out from.
    void setCentre(double x, double y);

    std::vector<HyperSpacePartical*> parts;
};
