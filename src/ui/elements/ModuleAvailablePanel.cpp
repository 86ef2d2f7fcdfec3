#include "ui/elements/ModuleAvailablePanel.h"

#include "engine/Convert.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "system/Events.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "ui/elements/RowLook.h"
#include "ui/elements/TextColorScreens.h"
#include "ui/elements/Tools.h"

ModuleAvailablePanel::ModuleAvailablePanel(const BaseModule* module, bool canUse)
    : canUse_(canUse), module_(module) {
    RowLook::UseRowLayout(*this, 3, true);
    auto column = Tools::CreateRowLayout(2, 3, 3, "center", true);
    addChild(column);
    const uint32_t priceColor = canUse ? TextColorScreens::Blue->_color : RowLook::kWhite;
    ClassLable = column->addChild(RowLook::MakeLabel(module ? module->ModuleClassName() : std::string(), 18,
                                                     TextColorScreens::Green->_color));
    ClassLable->setAlpha(1);
    const std::string price = module ? StringSupport::PriceAddDots(engine::toInt32(module->cost()), " CR") : "";
    PriceLabel = column->addChild(RowLook::MakeLabel(price, 11, priceColor));
    PriceLabel->setAlpha(canUse ? 1 : 0.5);
    RowLook::SetRowSkin(this, canUse ? "BG_ActiveMission" : "BG_FailedMission", 0.3);
}

ModuleAvailablePanel::~ModuleAvailablePanel() = default;

void ModuleAvailablePanel::OnRowTap() { DispatchRowEvent(Events::MODULE_SHOP_AVAILABLE_SELECTED, module_); }

void ModuleAvailablePanel::ClearFields() {
    ClassLable = PriceLabel = nullptr;
    module_ = nullptr;
}
