/*
 * Converts a touch's stage position to an object's space and keeps track of what the touch is on.
 * setTarget() records the target and its parents, and isTouching() checks both the current display
 * tree and that record, so the old parents of an object removed during the touch still count as
 * touched.
 */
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
    if (!object) return false;
    for (const DisplayObject* o = target; o; o = o->parent())
        if (o == object) return true;
    if (!target) return false;
    for (const auto& w : bubbleChain)
        if (auto sp = w.lock(); sp.get() == object) return true;
    return chainRoot == object;
}

void Touch::setTarget(DisplayObject* object) {
    target = object;
    // weak_from_this() is empty for an object that no shared_ptr owns. targetShared therefore
    // separates "was not shared" from "freed since", which an expired targetRef alone cannot.
    targetRef = object ? object->weak_from_this() : std::weak_ptr<DisplayObject>();
    targetShared = !targetRef.expired();
    bubbleChain.clear();
    chainRoot = nullptr;
    // A parent that is not shared is recorded only when it is the topmost one; in the middle of
    // the chain it is left out.
    for (DisplayObject* o = object ? object->parent() : nullptr; o; o = o->parent()) {
        auto w = o->weak_from_this();
        if (!w.expired()) bubbleChain.push_back(std::move(w));
        else if (!o->parent()) chainRoot = o;
    }
}

} // namespace engine
