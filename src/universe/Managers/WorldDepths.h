#pragma once
// The display depths of the world's kinds of objects, lowest drawn first, for
// the managers that place objects and must not know the world. The world is
// a WorldDepths, so these read as Universe::depthShips where the world is known.
#include <cstdint>

class WorldDepths {
public:
    static constexpr int32_t depthPlanets = 0;
    static constexpr int32_t depthStations = 1;
    static constexpr int32_t depthShips = 2;
    static constexpr int32_t depthEffects = 3;
};
