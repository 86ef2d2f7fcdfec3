#pragma once
// Tuning values of mining; constants in effect, read by name.
#include <cstdint>

class globalSettings2 {
public:
    static constexpr int32_t timeCoreMining = 40;
    static constexpr int32_t uncommonMineralsCount = 2;
    static constexpr double mining = 40;
    static constexpr double MaxSpeedFireCorrect = 2.5;
    static constexpr double coreMiningAsteroidChance = 0.05;
};
