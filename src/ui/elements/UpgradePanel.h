#pragma once
// One engineer upgrade recipe for the module being modified: recipe name,
// module level, the changes at the current and the next level, and the craft
// materials of the next level with the player's stock. The recipe the module
// carries is drawn in purple, the others in blue. A tap sends
// MODULE_UPGRADE_SELECTED with an UpgradeInfo of the module and the recipe.
#include <memory>
#include <string>

#include "ui/elements/ListRow.h"

namespace engine {
class Label;
}
class Module;
class ModuleUpgrade;
class ParamsPanel;

class UpgradePanel : public ListRow {
public:
    UpgradePanel(std::shared_ptr<Module> module, const ModuleUpgrade* upgrade);
    ~UpgradePanel() override;

    engine::Label* UpgradeName = nullptr;
    engine::Label* LevelLabel = nullptr;
    ParamsPanel* CurrentInfo = nullptr;
    ParamsPanel* NextInfo = nullptr;
    ParamsPanel* ReqResources = nullptr;
    engine::DisplayObject* imgBg = nullptr;
    std::shared_ptr<Module> module_;
    const ModuleUpgrade* upgrade_ = nullptr;
    std::string prevBGName = "BG_ActiveMission";

    bool isInstalled() const;
    // Refills every text and panel from the module, the recipe and the stock.
    void UpdateValues();

protected:
    void OnRowTap() override;
    void ClearFields() override;
};
