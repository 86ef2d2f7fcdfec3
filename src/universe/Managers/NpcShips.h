#pragma once
// The NPC side of the ships manager: the low-rate decision pass over every NPC
// ship (targets, escorts, enemies, idle ships heading for stations or leaving),
// the miners' cycle, the replacement of ships that left, the clean-up and
// population of a star system, and the spawn, pirate, control and fighter
// orders that arrive over the bus. Every operation works on the manager's face
// it is given (ShipsManagerFace); the manager's own operations of the same
// names forward here.
#include <cstdint>
#include <memory>

class ShipsManagerFace;
class Ship;
class ShipSpawn;
class ShipControl;
class MissionTask;

class NpcShips {
public:
    // What a per-behaviour rule tells the pass to do next.
    enum class RuleEnd { Tail, NextShip };

    // The NPC part of the low-rate pass (run last in the frame), with `step`
    // the pass's accumulated time. Also sends the no-enemy notice and, every
    // 31st pass, sets the engine sound group's volume.
    static void UpdateNPC(ShipsManagerFace& manager, double step);

    // The miner's rule for one live miner of the pass.
    static RuleEnd UpdateMiner(ShipsManagerFace& manager, Ship& ship, double step);

    // Takes the removed ship at `index` out of shipsNPC (n drops by one) and
    // makes its replacements, appended at the end of the list.
    static void ReplaceRemoved(ShipsManagerFace& manager, int32_t index, int32_t& n);

    // PLANETS_CREATED: removes every NPC ship of the old system.
    static void DestroyNPC(ShipsManagerFace& manager);
    // STATIONS_CHANGED (after manager.stations is set): peoples the system.
    // An error in one step ends the population quietly, keeping what was made.
    static void MakeNPC(ShipsManagerFace& manager);

    // SPAWN_SHIP: one named ship near the player or at a fixed point; the new
    // ship is written into spawn.shipLink when spawn.linkRequest is set.
    static void onSpawnShip(ShipsManagerFace& manager, ShipSpawn& spawn);
    // SPAWN_PIRATE: a hostile (or caravan) ship with its escorts; fills
    // task.link when task.linkRequest is set.
    static void onSpawnPirateRequest(ShipsManagerFace& manager, MissionTask& task);
    // CONTROL_SHIP: retarget, re-task, set attacking or destroy a named ship.
    static void onShipControl(ShipsManagerFace& manager, const ShipControl& control);
    // MAKE_FIGHTERS: launches every fighter of the carrier's hangar.
    static void onFightersMake(ShipsManagerFace& manager, const std::shared_ptr<Ship>& carrier);
};
