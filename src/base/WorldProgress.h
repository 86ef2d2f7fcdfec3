#pragma once
// How far the player's world has come, for the packages below the world that
// must not know it: the main story's current step (-1 before a world runs)
// and the seed of the world's moving things (the stations' offers and the
// missions drawn from it; 0 before a world runs). The world is a
// WorldProgress, so these read as Universe::mainStoryID and
// Universe::movementSeed where the world is known.
#include <cstdint>

class WorldProgress {
public:
    static inline int32_t mainStoryID = -1;
    static inline uint32_t movementSeed = 0;
};
