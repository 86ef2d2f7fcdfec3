#pragma once
// The TOUCH event: every touch that changed (or is held) this frame. It bubbles
// from the touched object up to the stage.
#include <vector>

#include "engine/events/Event.h"
#include "engine/input/Touch.h"

namespace engine {

class TouchEvent : public Event {
public:
    TouchEvent(std::vector<Touch> touches, bool shift = false, bool ctrl = false);

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch over the target (or its children) in the phase; any phase when none given.
    const Touch* getTouch(const DisplayObject* target, const TouchPhase* phase = nullptr, int id = -1) const;
    const Touch* getTouch(const DisplayObject* target, TouchPhase phase) const { return getTouch(target, &phase); }
    std::vector<const Touch*> getTouches(const DisplayObject* target, const TouchPhase* phase = nullptr) const;
    bool interactsWith(const DisplayObject* target) const;
    bool shiftKey() const { return shift_; }
    bool ctrlKey() const { return ctrl_; }

private:
    std::vector<Touch> touches_;
    bool shift_, ctrl_;
};

} // namespace engine
