#pragma once
// Connects the star-system events to the live game: the arena ladder at
// start-up, the route point of each arrival, the own station's pirate
// assault, which becomes an event of the station's system, the names of
// event markers in the HUD's list of objects around the player, the events
// on the star-system map and the system of the next arena battle on the
// galaxy map.
class MapLinks;
class WorldHooks;

class EventWiring {
public:
    // The world's arrivals reach the event manager (the game's table for the world).
    static void linkWorld(WorldHooks& hooks);
    // The maps' view of the events and of the arena ladder.
    static void linkMaps(MapLinks& links);
};
