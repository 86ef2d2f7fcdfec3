#include "engine/input/Touch.h"

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

const char* touchPhaseName(TouchPhase p) {
    switch (p) {
    case TouchPhase::Hover: return "hover";
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    }
    return "?";
}

Point Touch::getLocation(DisplayObject* space) const {
    if (!space) return {globalX, globalY};
    return space->globalToLocal({globalX, globalY});
}

Point Touch::getPreviousLocation(DisplayObject* space) const {
    if (!space) return {previousGlobalX, previousGlobalY};
    return space->globalToLocal({previousGlobalX, previousGlobalY});
}

bool Touch::isTouching(const DisplayObject* object) const {
    for (const DisplayObject* o = target; o; o = o->parent())
        if (o == object) return true;
    return false;
}

} // namespace engine
