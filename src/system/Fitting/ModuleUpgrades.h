#pragma once
// The table of the 28 engineer upgrade recipes, built once at start-up after
// the module catalogue and before the engineers.
#include <cstdint>
#include <memory>
#include <vector>

class ModuleUpgrade;
class ModuleSubType;

class ModuleUpgrades {
public:
    // Empty until MakeUpgrades runs.
    static std::vector<std::shared_ptr<const ModuleUpgrade>> upgrades;
    // Builds (or rebuilds) the table.
    static void MakeUpgrades();
    // The last recipe of that category and kind, or nullptr.
    static const ModuleUpgrade* Find(const ModuleSubType* category, uint32_t kind);
    // The recipes of a category, in table order.
    static std::vector<const ModuleUpgrade*> ForCategory(const ModuleSubType* category);
};
