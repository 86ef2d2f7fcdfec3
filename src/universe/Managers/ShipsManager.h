#pragma once
// The ships of the current star system: the player's ship, the NPC ships,
// their per-frame update and deferred removal, and the statics the ships,
// projectiles, HUD and world read (engine inputs, warp state, manager clock,
// the hidden point target). The fuller behaviour (spawning NPCs, weapons,
// warp, fleet) grows here; the contract below stays.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "universe/Managers/VisualManager.h"

class Render;
class Ship;
class ShipTarget;
class ShipType;
class SystemSafety;
class GameObject;
class ParticalsManager;

class ShipsManager : public VisualManager {
public:
    // render may be null (headless): ships then leave at the first pass that sees killMe.
    explicit ShipsManager(Render* render = nullptr);
    ~ShipsManager() override;

    // --- statics read across the game ---
    static std::shared_ptr<Ship> player_ship;
    // Seconds of game time: the sum of this manager's frame times.
    static double currentTime;
    static std::shared_ptr<ShipTarget> hiddenTarget;
    static bool MANUAL_BRAKE;
    static double neutronCharging;
    // Engine inputs of the player's ship for this frame.
    static bool LEFT_ENGINE;
    static bool RIGHT_ENGINE;
    static bool BOOST;
    static bool warpOut;
    static bool warpIn;
    // The player's departure through a jump gate is under way.
    static bool jumpOut;
    static double inWarpTime;
    static double playerWarpSize;
    static bool initialized;
    static const SystemSafety* security;
    static std::string currSystem;
    static ShipsManager* _instance;

    // The NPC ships of the system (owned here); entries may be null.
    std::vector<std::shared_ptr<Ship>> shipsNPC;

    // Adds a ship to the list; any ship but the player's also goes into shipsNPC.
    void AddShip(const std::shared_ptr<Ship>& ship);
    void AddObject(std::shared_ptr<GameObject> object) override;
    // Every live ship, the player's first.
    std::vector<std::shared_ptr<Ship>> AllShips() const;
    // The first ship of the list (player's included) with this Name, or null.
    std::shared_ptr<Ship> GetShipByName(const std::string& name) const;
    // The owning handle of a ship of this manager, or null.
    std::shared_ptr<Ship> Find(const Ship* ship) const;

    // One frame: advances the clock, feeds the player's engine inputs, updates
    // every ship, and removes (calling Destroy once) the ships marked killMe.
    void Update(double dt) override;
    // Marks every ship; they leave at the next Update.
    void Destroy() override;

    // Builds the player's ship of this type with full hull, shields and fuel.
    static std::shared_ptr<Ship> MakePlayerShip(const ShipType* type);
    // The emergency stop of the player's warp departure.
    static void StopWarp(bool damage);
    // The per-ship weapon step; fires nothing yet beyond bookkeeping.
    static void UpdateShipGuns(Ship* ship, ParticalsManager* particles, double dt);

    // Statics back to their start values (tests).
    static void reset();

private:
    void pruneNPCList();
};
