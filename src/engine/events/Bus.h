#pragma once
// The game's one event bus: a dispatcher that is not a display object. Every
// subsystem sends and hears its named events here.
#include "engine/events/EventDispatcher.h"

namespace engine {

class Bus {
public:
    static EventDispatcher& get();
    // Drops every listener; tests call it between cases.
    static void reset();
};

} // namespace engine
