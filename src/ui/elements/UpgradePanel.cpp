/*
 * Stacks two labels and three parameter panels and fills them from three sources: the module's
 * upgrade type and level, the recipe's boosts and material lists, and the material counters of the
 * current save. The constructor creates the children with empty labels and a first skin; the texts
 * come with UpdateValues, which has to run after it and again when the level, the carried recipe
 * or the stock changes. Both pick their colours through isInstalled, so the state is read from the
 * module and not stored here.
 */
#include "ui/elements/UpgradePanel.h"

#include "engine/display/DisplayObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/EventData/UpgradeInfo.h"
#include "system/Events.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "system/modules/ModuleUpgradeBoost.h"
#include "system/modules/ModuleUpgradeBoostInfo.h"
#include "ui/elements/ParamsPanel.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

namespace {
// Material ids index the save's counters directly. No save, a null material or an id outside the
// list counts as a stock of 0: with 10 counters, id 9 reads the last one and id 10 gives 0.
uint32_t upgradePanelStock(const CraftMaterial* m) {
    auto save = Save::current;
    if (!m || !save || !save->_extra) return 0;
    auto& counters = save->_extra->materials;
    if (m->_id < 0 || static_cast<std::size_t>(m->_id) >= counters.size()) return 0;
    return counters[static_cast<std::size_t>(m->_id)];
}
} // namespace

UpgradePanel::UpgradePanel(std::shared_ptr<Module> module, const ModuleUpgrade* upgrade)
    : module_(std::move(module)), upgrade_(upgrade) {
    auto l = std::make_shared<engine::VerticalLayout>();
    l->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    l->verticalAlign = engine::VerticalAlign::TOP;
    l->gap = 1;
    setLayout(l);

    // The module parameter has been moved into module_ by now, so the state is asked through the
    // member.
    const bool installed = isInstalled();
    const uint32_t nameColor = installed ? TextColorScreens::Purple->_color : TextColorScreens::Blue->_color;
    UpgradeName = addChild(Tools::CreateLabel("", 12, nameColor));
    LevelLabel = addChild(Tools::CreateLabel("", 10, TextColorScreens::Green->_color));
    CurrentInfo = addChild(std::make_shared<ParamsPanel>());
    NextInfo = addChild(std::make_shared<ParamsPanel>());
    ReqResources = addChild(std::make_shared<ParamsPanel>());
    CurrentInfo->setTouchable(false);
    NextInfo->setTouchable(false);
    ReqResources->setTouchable(false);
    UpgradeName->setTouchable(false);
    // The level caption stays touchable: a touch aimed at it is not the row's.
    LevelLabel->setTouchable(true);
    LevelLabel->setTextTouchable(true);

    auto bg = Tools::CreateRowSkin(installed ? "BG_Purple" : "BG_ActiveMission", 0.3);
    imgBg = bg.get();
    setBackgroundSkin(bg);
}

UpgradePanel::~UpgradePanel() = default;

// Compares upgrade types and ignores the level; a missing module or recipe counts as not
// installed.
bool UpgradePanel::isInstalled() const {
    return module_ && upgrade_ && module_->upgradeType() == upgrade_->_upgradeType;
}

// Returns early once the row is destroyed or cleared, because the child pointers used below are
// null by then.
void UpgradePanel::UpdateValues() {
    if (destroyed() || !module_ || !upgrade_) return;
    const bool installed = isInstalled();
    const std::string bgName = installed ? "BG_Purple" : "BG_ActiveMission";
    const uint32_t nameColor = installed ? TextColorScreens::Purple->_color : TextColorScreens::Blue->_color;
    const uint32_t levelColor = installed ? TextColorScreens::Purple->_color : TextColorScreens::Green->_color;
    Tools::SetLabelColor(LevelLabel, levelColor);

    // The skin is rebuilt only when the state flips, not at each refresh. imgBg merely points at a
    // picture the group owns, so it moves to the new one before the old one goes.
    if (bgName != prevBGName) {
        auto bg = Tools::CreateRowSkin(bgName, 0.3);
        imgBg = bg.get();
        setBackgroundSkin(bg); // the old picture is disposed by the group
        Tools::SetLabelColor(UpgradeName, nameColor);
        UpgradeName->setAlpha(installed ? 1 : 0.5);
        prevBGName = bgName;
    }
    UpgradeName->setText(upgrade_->Name());

    // The level belongs to whatever recipe the module carries. On a module at level 7 the carried
    // recipe shows 7, while each other recipe shows 0 and an empty current panel.
    const uint32_t level = module_->level();
    ModuleUpgradeBoostInfo current;
    std::string levelText = "0";
    if (installed) {
        current = ModuleUpgradeBoost::GetUpgradeByLevel(upgrade_->_upgradeMax, level).GetParams();
        levelText = std::to_string(level);
    }
    LevelLabel->setText(Tools::Text("ModLevel") + " " + levelText);
    CurrentInfo->SetValues(Tools::Text("ModCurrent"), nameColor, current.params, current.colors);

    ModuleUpgradeBoostInfo next;
    // A recipe not yet carried starts at level 1. For the carried one, level 24 still previews 25;
    // from 25 on next stays empty and the panel gets its title alone.
    if (!installed) next = ModuleUpgradeBoost::GetUpgradeByLevel(upgrade_->_upgradeMax, 1).GetParams();
    else if (level <= 24) next = ModuleUpgradeBoost::GetUpgradeByLevel(upgrade_->_upgradeMax, level + 1).GetParams();
    NextInfo->SetValues(Tools::Text("ModNext"), nameColor, next.params, next.colors);

    // The band is the one the next level falls in, hence the limits at 5, 10, 15 and 20: level 4
    // leads to 5 and keeps the first list, level 5 leads to 6 and takes the second. The tests run
    // from the highest down, so the first match is the right one. At level 25 the last band stays.
    const std::vector<const CraftMaterial*>* band = &upgrade_->_materials_1_5;
    if (installed) {
        if (level >= 20) band = &upgrade_->_materials_21_25;
        else if (level >= 15) band = &upgrade_->_materials_16_20;
        else if (level >= 10) band = &upgrade_->_materials_11_15;
        else if (level >= 5) band = &upgrade_->_materials_6_10;
    }
    std::vector<std::string> lines;
    std::vector<uint32_t> colors;
    // Null entries are skipped before either list grows, which keeps one colour for each line.
    for (const CraftMaterial* m : *band) {
        if (!m) continue;
        lines.push_back(m->Name() + " [" + std::to_string(upgradePanelStock(m)) + "]");
        colors.push_back(nameColor);
    }
    ReqResources->SetValues(Tools::Text("ModReqRes"), nameColor, lines, colors);
}

void UpgradePanel::OnRowTap() {
    if (!module_ || !upgrade_) return;
    DispatchRowEvent(Events::MODULE_UPGRADE_SELECTED, std::make_shared<UpgradeInfo>(module_, upgrade_));
}

// The labels and panels are owned by the display tree, so the pointers are only dropped. With
// module_ and upgrade_ gone, UpdateValues and OnRowTap do nothing.
void UpgradePanel::ClearFields() {
    beginTouchCoords.reset();
    imgBg = nullptr;
    UpgradeName = LevelLabel = nullptr;
    CurrentInfo = NextInfo = ReqResources = nullptr;
    upgrade_ = nullptr;
    module_.reset();
}
