#pragma once
// Filter category bits of the surface physics world: each kind of fixture on a
// planet's surface has its own bit, and masks combine them.
#include <cstdint>

class CollisionTypes {
public:
    CollisionTypes() = delete;

    static constexpr uint16_t RockCollisionBits = 1;
    static constexpr uint16_t CarCollisionBits = 2;
    static constexpr uint16_t CarBodyCollisionBits = 8;
    static constexpr uint16_t FloorCollisionBits = 4;
    static constexpr uint16_t Wheel1CollisionBits = 16;
    static constexpr uint16_t Wheel2CollisionBits = 32;
    static constexpr uint16_t Wheel3CollisionBits = 64;
};
