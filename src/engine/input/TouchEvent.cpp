/*
 * Searches the event's own copy of the touches by target, phase and id, leaving the question of
 * what lies inside a target to Touch::isTouching(). The pointers handed out point into that copy,
 * so they must not outlive the event.
 */
#include "engine/input/TouchEvent.h"

namespace engine {

TouchEvent::TouchEvent(std::vector<Touch> touches, bool shift, bool ctrl)
    : Event(EventType::TOUCH, true), touches_(std::move(touches)), shift_(shift), ctrl_(ctrl) {}

// The filters combine, and the first match in list order wins. A negative id means no id filter;
// nullptr means no touch matched.
const Touch* TouchEvent::getTouch(const DisplayObject* target, const TouchPhase* phase, int id) const {
    for (const Touch& t : touches_) {
        if (id >= 0 && t.id != id) continue;
        if (phase && t.phase != *phase) continue;
        if (t.isTouching(target)) return &t;
    }
    return nullptr;
}

std::vector<const Touch*> TouchEvent::getTouches(const DisplayObject* target, const TouchPhase* phase) const {
    std::vector<const Touch*> out;
    for (const Touch& t : touches_)
        if ((!phase || t.phase == *phase) && t.isTouching(target)) out.push_back(&t);
    return out;
}

bool TouchEvent::interactsWith(const DisplayObject* target) const {
    for (const Touch& t : touches_)
        if (t.isTouching(target)) return true;
    return false;
}

} // namespace engine
