#pragma once
// Scenario probes and actions of the star-system events: pick an event of the
// system by its kind, bring the player's ship to rest beside its marker, put a
// rescue request into the system as a mission would, and read the picked
// event's flags and ships, the player's balance, fuel, karma, materials and
// station reputation.
#include <functional>
#include <memory>

class StarSystemEvent;

class EventScenarioSteps {
public:
    // The event the last pick-event, rescue-request or seed-event chose (null when gone).
    using Picked = std::function<std::shared_ptr<StarSystemEvent>()>;
    // Installs the steps; returns what they picked, for the steps of other pages.
    static Picked install();
};
