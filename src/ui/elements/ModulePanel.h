#pragma once
// The card of one module slot of the player's ship (module shop) or of one
// stored module (storage): size class, module name, slot type with the
// module's upgrade, and the module's icon, coloured by the module's state.
// A tap sends MODULE_IN_SHOP_SELECTED with the card's index (an int32_t).
#include <cstdint>
#include <memory>
#include <string>

#include "ui/elements/ListRow.h"

class Module;
class ModuleType;
namespace engine {
class Image;
class Label;
}

class ModulePanel : public ListRow {
public:
    // `module` null: an empty slot. `forceRedColor` marks a module that cannot
    // go here (no effect on an empty slot).
    ModulePanel(int32_t index, int32_t slotSize, const std::shared_ptr<Module>& module,
                const ModuleType* modulesRestriction, bool forceRedColor);
    ~ModulePanel() override;

    // The " [level Name]" suffix of an upgraded module; empty when it has none
    // or no recipe of its kind matches.
    static std::string UpgradeSuffix(const Module& module);

    engine::Label* SlotHeader = nullptr;
    engine::Label* ModuleNameHeader = nullptr;
    engine::Label* SlotTypeHeader = nullptr;
    engine::Image* icon = nullptr;

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
