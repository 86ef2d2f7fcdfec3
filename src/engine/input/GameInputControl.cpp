/*
 * Stores the new value before dispatching, so a listener reading value() sees it.
 */
#include "engine/input/GameInputControl.h"

namespace engine {

void GameInputControl::sample(double v) {
    if (v == value_) return;
    value_ = v;
    dispatchEventWith(EventType::CHANGE);
}

} // namespace engine
