#pragma once
// How far the player's world has come, for the packages below the world that
// must not know it: the main story's current step (-1 before a world runs).
// The world is a WorldProgress, so the step reads as Universe::mainStoryID
// where the world is known.
#include <cstdint>

class WorldProgress {
public:
    static inline int32_t mainStoryID = -1;
};
