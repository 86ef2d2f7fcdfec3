#include "ui/elements/ModulePanel.h"

#include "engine/display/Image.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "base/GameAtlases.h"
#include "system/Events.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

std::string ModulePanel::UpgradeSuffix(const Module& module) {
    const BaseModule* type = module.Type();
    if (!type || module.upgradeType() == 0) return {};
    for (const auto& recipe : ModuleUpgrades::upgrades) {
        if (!recipe || recipe->_moduleType != type->category || recipe->_upgradeType != module.upgradeType()) continue;
        return " [" + std::to_string(module.level()) + " " + recipe->Name() + "]";
    }
    return {};
}

ModulePanel::ModulePanel(int32_t index, int32_t slotSize, const std::shared_ptr<Module>& module,
                         const ModuleType* modulesRestriction, bool forceRedColor) {
    _index = index;
    const BaseModule* type = module ? module->Type() : nullptr;
    RowLook::UseRowLayout(*this, 3);
    auto iconRows = Tools::CreateRowLayout(1, 3, 10, "left", true);
    auto leftRows = Tools::CreateRowLayout(1, 3, 10, "left", true);
    auto middleRows = Tools::CreateRowLayout(2, 3, 3, "left", true);
    addChild(iconRows);
    addChild(leftRows);
    addChild(middleRows);

    // A module record whose catalogue entry is unknown counts as an empty slot
    // for the name and icon, but keeps its own look.
    std::string moduleName = Tools::Text("ModulesFreeSlot");
    if (type) moduleName = type->ModuleClassName() + " " + type->ModuleSubTypeName().value_or("");

    std::string bgName = "BG_NonActiveMission";
    uint32_t textColor = RowLook::kWhite, textColorSlot = TextColorScreens::Green->_color;
    double textAlpha = 0.5;
    if (module) {
        textAlpha = 1;
        if (forceRedColor) {
            bgName = "BG_FailedMission";
            textColor = textColorSlot = TextColorScreens::Red->_color;
        } else if (module->upgradeType() == 0) {
            bgName = "BG_ActiveMission";
            textColor = TextColorScreens::Blue->_color;
        } else {
            bgName = "BG_Purple";
            textColor = TextColorScreens::Purple->_color;
            textColorSlot = TextColorScreens::White->_color;
        }
    }

    // The kind's icon, or the empty-slot icon when the kind has none.
    std::shared_ptr<engine::Texture> tex;
    if (type && type->category) {
        auto list = GameAtlases::VECTOR_INTERFACE ? GameAtlases::VECTOR_INTERFACE->getTextures(type->category->_typeName)
                                           : std::vector<std::shared_ptr<engine::Texture>>{};
        if (!list.empty()) tex = list.front();
    }
    if (!tex) tex = Tools::FirstTexture(GameAtlases::VECTOR_INTERFACE, "moduleNone");
    if (auto image = RowLook::MakeImage(tex)) {
        RowLook::ScaleToFit(image.get(), 36);
        RowLook::Tint(image.get(), textColor);
        image->setAlpha(0.8);
        icon = iconRows->addChild(image);
    }
    leftRows->setWidth(32);

    SlotHeader = leftRows->addChild(RowLook::MakeLabel(std::to_string(slotSize), 18, textColorSlot));
    ModuleNameHeader = middleRows->addChild(RowLook::MakeLabel(moduleName, 11, textColor));
    ModuleNameHeader->setAlpha(textAlpha);
    std::string slotType = modulesRestriction ? modulesRestriction->Name().value_or("") : std::string();
    if (module) slotType += UpgradeSuffix(*module);
    SlotTypeHeader = middleRows->addChild(RowLook::MakeLabel(slotType, 10, textColor));
    SlotTypeHeader->setAlpha(textAlpha / 1.2);
    RowLook::SetRowSkin(this, bgName, 0.3);
}

ModulePanel::~ModulePanel() = default;

void ModulePanel::OnRowTap() { DispatchRowEvent(Events::MODULE_IN_SHOP_SELECTED, _index); }

void ModulePanel::ClearFields() {
    SlotHeader = ModuleNameHeader = SlotTypeHeader = nullptr;
    icon = nullptr;
}
