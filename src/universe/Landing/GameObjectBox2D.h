#pragma once
// Base of the surface's world objects (rover parts, rocks, dust): a sprite with
// a run-wide id, the two flags of the two-phase removal and an optional physics
// body that the sprite follows every frame.
#include <cstdint>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

class b2Body;

class GameObjectBox2D : public engine::Sprite {
public:
    GameObjectBox2D(int32_t x, int32_t y, b2Body* body);

    int32_t _id = 0;
    std::string Name;
    double speed = 0;
    double speedX = 0;
    double speedY = 0;
    double distanceFromCam = 0;
    // Draw order on the renderer's object layer (ascending).
    int32_t depth = 0;
    int32_t X = 0;
    int32_t Y = 0;
    bool killMe = false;
    // Set and cleared only by the renderer.
    bool rendered = false;
    std::string DisplacmentFilter;
    b2Body* b2Body_ = nullptr;
    bool b2Body_use = false;

    // Puts the sprite on its body's centre of mass (times worldScale) at the body's angle.
    virtual void Update(double dt, double worldScale);
    // Takes the sprite off its parent; the body is the renderer's to destroy.
    virtual void Destroy();

    // Distance of two display positions, each difference and the result truncated.
    static int32_t Distance(const GameObjectBox2D& a, const GameObjectBox2D& b);

    // Objects made whose base Destroy has not run yet.
    static int32_t _total_count;

private:
    static int32_t _global_id;
};
