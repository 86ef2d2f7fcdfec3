#pragma once
// The player's hired escorts. Each escort is a record (Fleet) kept in the save;
// while it is in the player's system it also has a live NPC ship, made through
// the SPAWN_SHIP order of the ships manager (the ship lives in that manager's
// list, never in this one). The manager puts the escorts into the system when
// the game starts, drops their ships when the player warps out, brings them
// back one by one after the warp with a delay that grows with the jump length
// and each escort's own jump range, hands out formation places once a second,
// and forgets an escort whose ship is shot down.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "universe/Managers/ManagerBase.h"

class Fleet;
class RoutePoint;
class Save;
class Ship;

class FleetManager : public ManagerBase {
public:
    FleetManager();
    ~FleetManager() override;

    // Removes the four bus listeners, then the base teardown.
    void Destroy() override;
    // The once-a-second tick (every screen::fps-th frame): delays run down,
    // arriving escorts are spawned, formation places are handed out.
    void Update(double dt) override;

    // First placement of the escorts that are with the player (once while needInit).
    void InitFleet();
    // WARPED: each record takes its figures from its ship and lets it go.
    void onWarp();
    // WAPR_END: the exit point is kept and every escort's delay grows by the jump.
    void onWarpEnd();
    // MAP_CURRENT_POINT: remembers the galaxy position of the system.
    void OnMapCurrentPointChanged(const RoutePoint* point);
    // SHIP_DESTROYED: a shot-down escort leaves the fleet; one that left keeps its figures.
    void onShipDestroyed(Ship* ship);

    // Repaints every live escort ship in the player ship's colour.
    static void ChangeFleetColor();
    // Makes the live ship of escort f at (x, y) in star-system units; its spawn
    // point is jittered by `draws` (unset: the unseeded generator).
    static void SpawnFleet(const std::shared_ptr<Fleet>& f, double x, double y, double rotation, double speedX,
                           double speedY, bool warpEffect, const std::function<double()>& draws = {});
    // The escorts' share of a reward, at most 0.9.
    static double GetFleetReward();
    // Drops record i (ignored when out of range).
    static void RemoveShipFromFleet(int32_t i);
    // A live escort within 80 units of the player, picked at random, or the player's ship.
    static std::shared_ptr<Ship> GetNearestFleetShip();

    // The record's figures from its live ship (hull and shields in percent,
    // ammunition left, jump range, firepower); nothing while it is away.
    static void UpdateParams(Fleet& f);
    // Share of ammunition left: the mean over the weapons holding at least 2
    // rounds of (loaded + store) / full, each clamped to 0..1; 1 when no weapon
    // holds rounds; 0 without a ship or its figures.
    static double CalcAmmoLeft(const Ship* ship);
    // Sets every weapon that holds rounds to that share of its full load
    // (loaded rounds kept as far as they fit, the rest in the store).
    static void SetAmmoByPercent(Ship& ship, double fraction);
    // Firepower of the fitted weapons, damage per second.
    static int32_t CalcDamage(Ship* ship);

    // What the world asks of the fleet: on arrival (0) the first placement; on
    // the reload of a save (1) the records of that save, placed at the next
    // arrival; after the respawn (2) a fresh placement at the player's ship.
    static void OnWorldStep(int32_t step);
    // Takes every record's figures from its ship and writes the packed escort
    // text into the save (before the save is written).
    static void WriteToSave(Save& save);

    // The escorts in hire order.
    static std::vector<std::shared_ptr<Fleet>> fleet;

    bool needInit = true;
    uint32_t checkCounter = 0;
    bool canUpdate = true;
    std::shared_ptr<Fleet> fleetTemp;
    double warpOutPosX = 0;
    double warpOutPosY = 0;
    double warpOutRotation = 0;
    double warpOutSpeedX = 0;
    double warpOutSpeedY = 0;
    double prevSecXf = std::numeric_limits<double>::max();
    double prevSecYf = std::numeric_limits<double>::max();

    // The unseeded draws in [0, 1) of this manager's placements; unset: the
    // unseeded generator (tests set it).
    std::function<double()> unseededRandom;
    // Statics back to their start values (tests).
    static void resetStatics();
};
