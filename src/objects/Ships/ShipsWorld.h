#pragma once
// What the ships of the current star system share, for the world's objects
// that must not know the ships manager: the player's ship, the hidden point
// target, the system the ships stand in, the ships' clock, and the ships
// manager that stands with its NPC ships and the neutron charge of the
// player's drive (the player's controls come to the ships with their
// services). The ships manager is a ShipsWorld, so these
// read as ShipsManager::player_ship where the manager is known; it keeps them
// and puts the shared ones back with its reset.
#include <memory>
#include <string>
#include <vector>

class ParticleFactory;
class Ship;
class ShipTarget;

class ShipsWorld {
public:
    static std::shared_ptr<Ship> player_ship;
    static std::shared_ptr<ShipTarget> hiddenTarget;
    static std::string currSystem;
    // Seconds of game time: the sum of the ships manager's frame times.
    static double currentTime;
    // The ships manager that stands (null without one).
    static ShipsWorld* _instance;

    // The NPC ships of the system in creation order (the player's ship is not in it).
    virtual const std::vector<std::shared_ptr<Ship>>& npcShips() const = 0;
    // The charge the player's drive takes from a neutron star's beam (1 and
    // above: a jump goes five times as far); spent by the next warp.
    double neutronCharging = 0;
    // The particle manager of the same world, which the world hands its ships
    // manager: the effects, debris and cargo the ships and gates set off go
    // there (null: they are not made).
    ParticleFactory* particles = nullptr;

protected:
    ShipsWorld() = default;
    virtual ~ShipsWorld() = default;
};
