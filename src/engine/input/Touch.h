#pragma once
// One finger (or the mouse) on the screen.
#include <memory>
#include <string>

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

    // Positions in any object's space (the stage's when null).
    Point getLocation(DisplayObject* space) const;
    Point getPreviousLocation(DisplayObject* space) const;
    // Whether the touch's target is the object or inside it.
    bool isTouching(const DisplayObject* object) const;
};

} // namespace engine
