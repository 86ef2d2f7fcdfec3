#pragma once
// One engineer upgrade recipe: a module category, a kind (1 to 3) within it,
// the two craft materials each level of a five-level band costs, and the
// delta a module gains at the full level 25.
#include <cstdint>
#include <string>
#include <vector>

#include "system/modules/ModuleUpgradeBoost.h"

class CraftMaterial;
class ModuleSubType;

class ModuleUpgrade {
public:
    ModuleUpgrade(const ModuleSubType* moduleType, const std::string& upgradeTypeName, uint32_t upgradeType);

    std::vector<const CraftMaterial*> _materials_1_5;
    std::vector<const CraftMaterial*> _materials_6_10;
    std::vector<const CraftMaterial*> _materials_11_15;
    std::vector<const CraftMaterial*> _materials_16_20;
    std::vector<const CraftMaterial*> _materials_21_25;
    uint32_t _upgradeType;
    std::string _upgradeTypeName;
    const ModuleSubType* _moduleType;
    ModuleUpgradeBoost _upgradeMax;

    // The display text under "Mod" + name, or the name itself when the language lacks it.
    std::string Name() const;
    // The materials of the band `level` falls into (the recipe's own list).
    const std::vector<const CraftMaterial*>& GetMaterialsByLevel(uint32_t level) const;
    // True when the player holds at least one unit of each material of the band.
    // False (with a logged error) when no game is loaded.
    bool CheckResourcesAvailable(uint32_t level) const;
    // Takes one unit of each material of the band from the player's stock.
    void UseResources(uint32_t level) const;
};
