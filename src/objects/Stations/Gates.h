#pragma once
// A jump gate leading to one other star system. Under construction it only
// shows its construction image; ready, it sends sparks along its frame; once
// the far side is repaired too, the player's ship flying through it fast enough
// and heading along it is jumped at once to the destination: the route is
// rewritten, the jump is announced with the events of a warp, and the ship
// leaves the destination's gate already moving. Touching the gate sends
// GATES_SELECTED with its id.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "objects/GameObject.h"

namespace engine {
class Event;
class Image;
}
class RoutePoint;
class Ship;

class Gates : public GameObject {
public:
    struct JumpHooks;
    // `hooks`: what a jump asks of the galaxy map and the stations, the table its
    // maker hands it (none: an empty one); it outlives the gate.
    explicit Gates(const std::string& currentSystem, const JumpHooks* hooks = nullptr);
    ~Gates() override;

    void SetState(bool ready, bool repaired, const std::string& destination);
    void Update(double dt) override;
    // Image disposed, touch handler off, then the base teardown.
    void Destroy() override;

    // The position, speed and heading tests of a jump (the gate must be visible
    // and connected, and not blocked by a recent jump).
    bool CanJump(const Ship& ship) const;
    // The jump itself, in its order of events; false when the galaxy map gives no destination.
    bool Jump(Ship& ship);

    int32_t gatesID = -1;
    bool currState = true;
    bool repairedSecondSide = false;
    engine::Image* image = nullptr;
    std::string destination;
    std::string currentSystem;
    double filterTime = 0;
    double filterMaxTime = 2;
    double lastPart = 0;
    double thisWidth = 0;
    double thisHeight = 0;
    double antiWarpDelay = 0;
    // Largest heading difference that still jumps: 10 degrees.
    static constexpr double angleDiffToWarp = 0.17453292519943295;

    // What a jump asks of the galaxy map and the stations: the game fills one
    // table in what it hands the world, which hands it to the stations manager
    // and on to every gate it makes.
    struct JumpHooks {
        // Empties the map's route, moves the map to the destination and selects it;
        // returns the new route [current system, destination], or empty when the map
        // has no selected point afterwards. Unset (no galaxy map): no route.
        std::function<std::vector<std::shared_ptr<RoutePoint>>(const std::string& destination)> planRoute;
        // The name the ship arrives under, given the first point of the planned
        // route: the system the world entered after the warp, else the first
        // point of the galaxy map's route now. Unset (no galaxy map): the planned one.
        std::function<std::string(const std::string& planned)> routeFirstName;
        // The gate the world's stations manager holds now (the destination's, after
        // the warp); unset (no stations manager): the ship keeps its place.
        std::function<GameObject*()> currentGate;
    };
    const JumpHooks& jumpHooks() const { return *jumpHooks_; }

private:
    const JumpHooks* jumpHooks_;
    void onTouch(engine::Event& event);
    void emitSpark();
    std::string plannedFirstName_;
};
