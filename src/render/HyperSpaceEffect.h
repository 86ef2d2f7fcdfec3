#pragma once
// The title screen's hyperspace: streaks flying out from one centre.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

class HyperSpacePartical;

class HyperSpaceEffect : public engine::Sprite {
public:
    // `random`: the unseeded draws in [0, 1), read while the streaks are made
    // (none: a generator of its own).
    HyperSpaceEffect(int32_t count, double centerX, double centerY, std::function<double()> random = {});
    void Update(double dt);
    void Destroy();
    // The point the particles fly out from.
    void setCentre(double x, double y);

    std::vector<HyperSpacePartical*> parts;
};
