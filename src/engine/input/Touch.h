#pragma once
// One finger (or the mouse) on the screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/geom/Point.h"

namespace engine {

class DisplayObject;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };
const char* touchPhaseName(TouchPhase p);

struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    double globalX = 0, globalY = 0;
    double previousGlobalX = 0, previousGlobalY = 0;
    int tapCount = 0;
    double timestamp = 0;
    DisplayObject* target = nullptr;
    // Tells when the target has been freed, so a touch never reaches a dead object.
    std::weak_ptr<DisplayObject> targetRef;
    // The target's parents when the touch found it, nearest first. The touch's
    // events travel this chain even after the target has left it (a row taken
    // off its list in the middle of a drag), so the list still hears the touch end.
    std::vector<std::weak_ptr<DisplayObject>> bubbleChain;
    // The chain ends at a root that is not shared (a stage made on the stack).
    DisplayObject* chainRoot = nullptr;
    // The target was shared when found (so a target whose ref is gone was freed).
    bool targetShared = false;

    // Positions in any object's space (the stage's when null).
    Point getLocation(DisplayObject* space) const;
    Point getPreviousLocation(DisplayObject* space) const;
    // Whether the touch's target is the object or inside it (now, or when the touch found it).
    bool isTouching(const DisplayObject* object) const;
    // Makes the object the touch's target and records its parents.
    void setTarget(DisplayObject* object);
};

} // namespace engine
