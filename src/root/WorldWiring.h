#pragma once
// Connects what the ships, the maps and the own station ask of the live
// world: achievements through the game services, the system the ships fly
// in with its stations and whether one is near, the guards of the own
// station and the size of the escort fleet, the jump gate of the system and
// the route of a gate's jump on the galaxy map, the
// engineers' stars and the player's warp on the maps, the system of a bonus
// voucher, the scouts' diamond point, the faction standing, and the paid
// scans that count for daily tasks and expeditions. Every answer looks the
// live part up when it is asked, so a part that is not there gives nothing.
// Hooks already set (by tests, or by a part that installs its own) are kept.
class MapLinks;
class ShipServices;
class WorldHooks;

class WorldWiring {
public:
    // What the ships ask of the world: achievements, the system and its
    // stations, the bonus voucher's system, the scouts' diamond point.
    static void linkShips(ShipServices& ships);
    // The world's achievements through the game services and the gates' jumps on
    // the galaxy map (the game's table for the world).
    static void linkWorld(WorldHooks& hooks);
    // The maps' view of the system's gate, of the engineers' stars and of the player's warp.
    static void linkMaps(MapLinks& links);
};
