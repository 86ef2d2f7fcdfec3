#pragma once
// Connects the star-system events to the live game: the arena ladder at
// start-up, the route point of each arrival, the own station's pirate
// assault, which becomes an event of the station's system, and the names of
// event markers in the HUD's list of objects around the player.
class EventWiring {
public:
    // Hooks already set (by tests) are kept.
    static void install();
};
