#pragma once
// A ship's fixed row of slots built from its ship type: eight main slots
// (0 hull, 1 power plant, 2 thrusters, 3 power distributor, 4 jump drive,
// 5 life support, 6 fuel tank, 7 sensors), then the weapon, external,
// military and optional slots by size class. Holds the fitted modules, what
// kind and size each slot takes, the three energy stores with their pip
// priorities and the selected weapon group, and switches modules by power.
//
// `info` is the ship's figures, owned by the ship and linked right after the
// slot set is made; every operation that changes fittings or switches
// recalculates them through it.
#include <cstdint>
#include <memory>
#include <vector>

class BaseModule;
class FittedFigures;
class Module;
class ModuleSubType;
class ModuleType;
class ShipType;

class Modules {
public:
    explicit Modules(const ShipType& type);
    Modules(const Modules&) = delete;
    Modules& operator=(const Modules&) = delete;

    bool usePowerLimit = true;
    FittedFigures* info = nullptr; // not owned
    double powerWep = 0;
    double powerSys = 0;
    double powerEng = 0;
    double powerWepPrior = 1;
    double powerSysPrior = 3;
    double powerEngPrior = 2;
    bool notEnoughWeaponsEnergy = false;
    bool notEnoughSystemEnergy = false;
    static constexpr double minWorkingModuleSolid = 0.2;
    // An empty slot holds nullptr. The four vectors have the same length.
    std::vector<std::shared_ptr<Module>> ModulesBlocks;
    std::vector<const ModuleType*> ModulesRestriction; // nullptr: a slot that takes nothing
    std::vector<int32_t> ModulesSizeMin;
    std::vector<int32_t> ModulesSizeMax;
    bool prevWeaponsState = false;
    int32_t AttackModeWeaponGroup = 0;
    bool initCheck = true;

    // Number of slots.
    int32_t size() const { return static_cast<int32_t>(ModulesBlocks.size()); }
    // The module in slot i, or nullptr for an empty slot or an index out of range.
    Module* at(int32_t i) const;

    bool isSensorsOn() const;
    bool isPowerOn() const;
    bool isThrustersOn() const;
    bool isDSDOn() const;
    bool isPowerDistribOn() const;

    // Drops the slots and the link to the figures.
    void Destroy();

    // Power the fitted plant makes available.
    double AvailablePower() const;
    // Power drawn by the switchable modules that are on (upgrade deltas included).
    double UsingPower() const;
    // Power all switchable modules would draw.
    double TotalPowerRequired() const;

    bool isOnModule(int32_t i) const;
    // Re-evaluates the automatic switches, sheds by priority, recalculates.
    void CheckModules();
    // Fits a new module into the first slot that takes the entry; the slot or -1.
    int32_t AddToRandomSlot(const BaseModule* entry);
    // Fits a new module for the entry into slot i (no checks), recalculates and
    // re-checks power. With `weaponOff` a weapon starts switched off by hand.
    void AddToSlotNew(const BaseModule* entry, int32_t i, bool weaponOff = false);
    // Puts an existing module into slot i unchanged; a shield generator is
    // refilled. A module of an unknown type (read from a newer or damaged save)
    // leaves the slot empty.
    void AddToSlotSaved(std::shared_ptr<Module> module, int32_t i);
    // Empties slot i; the removed module is detached from its entry.
    void Remove(int32_t i, bool recalc = true);

    std::vector<const BaseModule*> GetModules(const BaseModule* entry) const;
    std::vector<const BaseModule*> GetModulesByCategory(const ModuleSubType* category) const;
    std::vector<Module*> GetModulesBlocksByCategory(const ModuleSubType* category) const;
    std::vector<int32_t> GetModulesIndexesByCategory(const ModuleSubType* category) const;
    int32_t GetModulesIndexByCategory(const ModuleSubType* category) const;

    // Switches every weapon (mining lasers aside) by hand; true when the ship has any.
    bool TurnOnOffWeapons(bool on);
    // Selects the next weapon group (or none with `noGroup`); true when a weapon is on.
    bool SwitchWeaponsGroup(bool noGroup = false);

private:
    void recalcInfo();
};
