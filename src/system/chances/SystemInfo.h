#pragma once
// A star global id taken apart: the sector and the star's index in it.
#include <cstdint>

class SystemInfo {
public:
    uint32_t secX = 0;
    uint32_t secY = 0;
    // The star's index in its sector's star list (not a planet).
    uint32_t planetId = 0;
};
