/*
 * Keeps one shared dispatcher, built at first use; resetting drops listeners, so held references
 * stay valid.
 */
#include "engine/events/Bus.h"

namespace engine {

namespace {
EventDispatcher& instance() {
    static EventDispatcher bus;
    return bus;
}
} // namespace

EventDispatcher& Bus::get() { return instance(); }
void Bus::reset() { instance().removeEventListeners(); }

} // namespace engine
