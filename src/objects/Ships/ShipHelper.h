#pragma once
// Services on one ship that the fleet screen sells: the price of repairing
// every damaged module and the repair, the price of refilling ammunition and
// the refill, and whether the ship is close enough to a station for them.
#include <cstdint>

class Modules;
class Ship;
class ShipInfo;
class ShipServices;
class ShipType;

class ShipHelper {
public:
    ShipHelper() = default;

    // Credits to repair every damaged module: 0 with nothing to repair, else
    // at least 100. Also sets the hull module's maximum to the ship's HullMax.
    static int32_t CalculateRepairCost(Ship* ship);
    static void RepairShip(Ship* ship);
    // With `apply` false the price of refilling every module's ammunition; with
    // `apply` true the refill itself (the caller then recounts the charges) and 0.
    static int32_t CalculateResupplyCost(Ship* ship, bool apply);
    // True when the ship lies strictly within the near-station distance of a
    // station of the current system.
    static bool CheckShipNearStation(Ship* ship);

    // The same on the parts of a ship (the figures give HullMax; the type its price).
    static int32_t CalculateRepairCost(Modules& modules, const ShipInfo& info, const ShipType& type);
    static void RepairShip(Modules& modules, const ShipInfo& info);
    static int32_t CalculateResupplyCost(Modules& modules, bool apply);
    // Smallest distance from (x, y) to the stations the services name, in
    // star-system units, below the near-station distance.
    static bool IsNearStation(const ShipServices& services, double x, double y);
};
