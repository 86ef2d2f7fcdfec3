#pragma once
// One orbit ring of the current system, used to place events: the centre of
// its group (scaled system pixels), its outer radius and the highest orbit
// index seen in the group (-1: a ring with no bodies).
#include <cstdint>

class SystemRange {
public:
    explicit SystemRange(double orbitMax) : orbitMax(orbitMax) {}

    double centerX = 0;
    double centerY = 0;
    double orbitMax = 0;
    int32_t orbitGroupId = -1;
};
