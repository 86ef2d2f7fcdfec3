#pragma once
// Data of ASTEROID_BELT_IN: the colour of the nearest asteroid belt and the
// distance to it (0 or less inside the belt). The planet manager owns one
// record and sends that same record with every event, so a hearer that keeps
// it sees later values.
#include <cstdint>

class AsteroidInfo {
public:
    uint32_t color = 0xFFFFFFFF;
    int32_t distance = 0;
};
