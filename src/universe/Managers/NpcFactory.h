#pragma once
// Making NPC ships: the one factory every NPC comes from (behaviour, hull and
// level drawn where the caller leaves them open, name, portrait, power
// priorities, placement, cargo), the fitting of a ship's modules by its level
// and purpose, and the catalogue look-up by category, grade and size.
// Seeded draws are made in a fixed order, so the same seed gives the same ship.
#include <cstdint>
#include <memory>
#include <vector>

class ShipsManagerFace;
class Ship;
class ShipType;
class NPCType;
class ShipLevel;
class SystemSafety;
class GoodsType;
class BaseModule;
class ModuleGrade;
class ModuleSubType;

class NpcFactory {
public:
    // What a ship of a given level and type should carry, before it is put
    // into slots.
    struct FittingPlan {
        const ModuleGrade* mainGrade = nullptr;
        const ModuleGrade* weaponGrade = nullptr;
        std::vector<const BaseModule*> optionalList;
        std::vector<const BaseModule*> externalList;
        std::vector<const BaseModule*> militaryList;
        const BaseModule* hullEntry = nullptr;
        // Entry k: the weapon category for weapon slots of size class k + 1.
        std::vector<const ModuleSubType*> weaponCategories;
    };

    // Makes one NPC ship, registers it with the manager (object list and
    // shipsNPC), fits it by level and fills it up. type, behaviour and level
    // may be null (drawn here); goods and count are a trader's cargo wish.
    // Never null once the ship-type table exists.
    static std::shared_ptr<Ship> MakeSingleNPC(ShipsManagerFace& manager, bool warpIn, const SystemSafety* security,
                                               const ShipType* type, const NPCType* behaviour,
                                               const ShipLevel* level, const GoodsType* goods = nullptr,
                                               int32_t count = -1);

    // Refits a stock ship to match its level (nothing for a type that keeps
    // its default modules; only priorities and a recalculation at Level1).
    static void ApplyShipModulesByLevel(Ship& ship);

    // The fitting plan of a ship above Level1 (makes the plan's seeded draws).
    static FittingPlan MakeFittingPlan(const Ship& ship);

    // The largest catalogue entry of the category and grade whose size class
    // is at most `size`, else the largest of any grade, else null.
    static const BaseModule* GetModuleByGrade(const ModuleSubType* subType, const ModuleGrade* grade, int32_t size);
};
