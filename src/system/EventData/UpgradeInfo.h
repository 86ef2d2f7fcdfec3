#pragma once
// Data of MODULE_UPGRADE_SELECTED: a fitted module and the chosen upgrade
// recipe. The engineer screen keeps the record, so the module is shared; the
// recipes live in their catalogue for the whole run.
#include <memory>
#include <utility>

class Module;
class ModuleUpgrade;

class UpgradeInfo {
public:
    UpgradeInfo(std::shared_ptr<Module> module_, const ModuleUpgrade* upgrade_)
        : module(std::move(module_)), upgrade(upgrade_) {}

    std::shared_ptr<Module> module;
    const ModuleUpgrade* upgrade;
};
