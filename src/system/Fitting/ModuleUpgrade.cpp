/*
 * Checks and charges the cost of one recipe against the craft materials in the loaded save. The
 * level picks a band, and CheckResourcesAvailable and UseResources walk the same list for it. Call
 * the check first: UseResources does not refuse as a whole, but takes what is there and skips the
 * rest.
 */
#include "system/Fitting/ModuleUpgrade.h"

#include "engine/Log.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Save.h"

namespace {

// Points into the save loaded at this moment, so fetch it again for each use instead of keeping it
// across a load.
std::vector<uint32_t>* playerMaterials() {
    if (!Save::current || !Save::current->_extra) return nullptr;
    return &Save::current->_extra->materials;
}

} // namespace

ModuleUpgrade::ModuleUpgrade(const ModuleSubType* moduleType, const std::string& upgradeTypeName, uint32_t upgradeType)
    : _upgradeType(upgradeType), _upgradeTypeName(upgradeTypeName), _moduleType(moduleType) {}

std::string ModuleUpgrade::Name() const {
    auto it = lang::dic.find("Mod" + _upgradeTypeName);
    return it != lang::dic.end() ? it->second : _upgradeTypeName;
}

// Level 0 falls into the first band, and anything above 20, even past 25, into the last. Level 12
// gives _materials_11_15.
const std::vector<const CraftMaterial*>& ModuleUpgrade::GetMaterialsByLevel(uint32_t level) const {
    if (level <= 5) return _materials_1_5;
    if (level <= 10) return _materials_6_10;
    if (level <= 15) return _materials_11_15;
    if (level <= 20) return _materials_16_20;
    return _materials_21_25;
}

bool ModuleUpgrade::CheckResourcesAvailable(uint32_t level) const {
    const std::vector<uint32_t>* stock = playerMaterials();
    if (!stock) {
        engine::Log::error("upgrade materials checked without a game loaded");
        return false;
    }
    for (const CraftMaterial* m : GetMaterialsByLevel(level)) {
        const size_t id = static_cast<size_t>(m->_id);
        // A material's id is its index in the stock; an id past the end counts as none held.
        if (id >= stock->size() || (*stock)[id] == 0) return false;
    }
    return true;
}

// Const because the save changes, not the recipe.
void ModuleUpgrade::UseResources(uint32_t level) const {
    std::vector<uint32_t>* stock = playerMaterials();
    if (!stock) {
        engine::Log::error("upgrade materials used without a game loaded");
        return;
    }
    for (const CraftMaterial* m : GetMaterialsByLevel(level)) {
        const size_t id = static_cast<size_t>(m->_id);
        if (id >= stock->size()) continue;
        if ((*stock)[id] == 0) {
            // Never wrap a counter round to four billion.
            engine::Log::error(std::string("upgrade took a craft material the player lacks: ") + m->_typeName);
            continue;
        }
        (*stock)[id] -= 1;
    }
}
