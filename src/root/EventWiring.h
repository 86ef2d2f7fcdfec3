#pragma once
// Connects the star-system events to the live game: the arena ladder at
// start-up, the route point of each arrival, and the own station's pirate
// assault, which becomes an event of the station's system.
class EventWiring {
public:
    // Hooks already set (by tests) are kept.
    static void install();
};
