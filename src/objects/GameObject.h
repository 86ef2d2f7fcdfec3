#pragma once
// Base of everything that lives in a star system: ships, bodies, stations,
// projectiles, effects. A display container with an id, a name, speeds, the
// camera distance the renderer writes, a draw depth and the two flags of the
// deferred removal (killMe, rendered). Managers call Update every frame and
// Destroy once when they drop the object.
#include <cstdint>
#include <string>

#include "engine/display/DisplayObjectContainer.h"

class GameObject : public engine::Sprite {
public:
    GameObject(int32_t x, int32_t y);
    ~GameObject() override = default;

    // One frame; dt in seconds. Overrides do nothing while killMe is set.
    virtual void Update(double dt) {}
    // Lowers the live count and takes the object off its parent, disposing it.
    virtual void Destroy();

    // Distance between the display positions, each difference and the result truncated to int.
    static int32_t Distance(const GameObject* a, const GameObject* b);
    static int32_t DistanceToPoint(double x1, double y1, double x2, double y2);

    int32_t _id = 0;
    std::string Name;
    double speed = 0;
    double speedX = 0;
    double speedY = 0;
    double distanceFromCam = 0;
    double distanceFromCamRAW = 0;
    int32_t depth = 0;
    int32_t X = 0;
    int32_t Y = 0;
    bool killMe = false;
    bool rendered = false;
    bool discoveredAlways = false;
    // Name of a displacement image the renderer lays on the background around
    // the object; empty for none.
    std::string DisplacmentFilter;

    // What the object is, for the checks made every frame: reading a tag is
    // far cheaper than a dynamic_cast. Set by the constructors of the kinds.
    // The tags also let a ship tell what it targets without knowing the
    // classes of the things it can target.
    enum TypeTag : uint16_t {
        TagShip = 1,          // a Ship (derived kinds included)
        TagPooled = 2,        // a ParticleBase: pooled, recycled through its lifeNumber
        TagCargoBox = 4,      // a CargoBox
        TagStation = 8,       // a StationOrbital
        TagBody = 16,         // a PlanetSputAst (a body with its picture)
        TagStationBase = 32,  // a StationBase (a StationOrbital included)
        TagGates = 64,        // a Gates
        TagEventPoint = 128,  // an EventPoint
        TagDestPoint = 256,   // a DestPoint
    };
    bool hasTag(uint16_t tag) const { return (typeTags_ & tag) != 0; }

    static int32_t _global_id;
    static int32_t _total_count;
    // Counters back to 0 (tests).
    static void resetCounters() { _global_id = 0; _total_count = 0; }

protected:
    void addTag(uint16_t tag) { typeTags_ = static_cast<uint16_t>(typeTags_ | tag); }

private:
    uint16_t typeTags_ = 0;
};
