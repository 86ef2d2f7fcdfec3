/*
 * Shows one module as a sheet of text rows, read from static fields that must be set before the
 * page is built. The first column describes the catalogue entry, the second lists its parameters.
 * Each numeric parameter passes through ValueText, which applies the upgrade by way of
 * AddUpgradeBoost and adds the unit; text parameters are shown as they are. Without a module or
 * its catalogue entry only the frame is built.
 */
#include "ui/screens/ModuleInfoScreen.h"

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "system/Save/Module.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleParams.h"
#include "system/modules/ModuleSubType.h"
#include "ui/MarketMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/screens/DockRules.h"

using namespace engine;

ModuleInfoScreen::ModuleInfoScreen() : DockScreen("ModuleParamBTN") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

ModuleInfoScreen::~ModuleInfoScreen() = default;

double ModuleInfoScreen::AddUpgradeBoost(const std::string& name, double value) const {
    // An empty optional becomes a null pointer, which stands for "no upgrade" in the shared dock
    // rule.
    return DockRules::AddUpgradeBoost(OldModuleUpgrade ? &*OldModuleUpgrade : nullptr, name, value);
}

std::string ModuleInfoScreen::ValueText(const std::string& name, double value) const {
    // The unit is looked up by parameter name. A boosted figure of 12 with the unit "t" reads "12
    // t"; an empty unit text leaves "12" with no trailing space.
    const std::string unit = Text("Unit_" + name);
    return NumberFormat::toString(AddUpgradeBoost(name, value)) + (unit.empty() ? "" : " " + unit);
}

void ModuleInfoScreen::buildPage() {
    const bool wide = Landscape();
    dockFrame(wide ? 20 : 10, 10);
    const BaseModule* entry = OldModule ? OldModule->Type() : nullptr;
    // Leaves columnLayout null, which is why disposal tests it.
    if (!entry) return;
    columnLayout = addItem(std::make_shared<ColumnsLayout>(wide ? 2 : 1, "justify", "justify"));
    auto add = [this](std::shared_ptr<DisplayObject> item, int column) { columnLayout->addChildToColumn(item, column); };
    // An entry without a category gives an empty name, and the icon and description lookups below
    // then run with that.
    const std::string category = entry->category ? entry->category->_typeName : "";
    add(CreateHeader(entry->ModuleSubTypeName().value_or(""), InterfaceTexture("bg_blue_small"), 1), 0);
    auto icons = std::make_shared<ColumnsLayout>(1, "top", "center");
    // Only a view of the nested layout, which is handed to the first column on the next line.
    iconsLayout = icons.get();
    add(icons, 0);
    // No texture for the category means no icon; the rest of the sheet is unaffected.
    if (auto tex = InterfaceTexture(category)) {
        auto img = std::make_shared<Image>(tex);
        img->setWidth(48);
        img->setHeight(48);
        iconsLayout->addChildToColumn(img, 0);
    }
    add(CreateNote(Text("ModuleSubType" + category + "Description")), 0);
    add(CreateTable({"", Text("OldModuleLabel")}, true, InterfaceTexture("bg_tab_bg"), 1, 0xFFFFD270, 9, true), 0);
    add(CreateTable({Text("ModuleTypeOverviewHeader"), ModuleName(*entry)}, true, nullptr, 1, 0xFFFFFFFF, 9, true),
        0);
    add(CreateTable({Text("OldModuleSolid"), "100%"}, true, nullptr, 1, 0xFFFFFFFF, 9, true), 0);
    add(CreateTable({Text("MarketSellBuyPrice"), StringSupport::PriceAddDots(toInt32(entry->cost()), " CR")},
                           true, nullptr, 1, 0xFFFFFFFF, 9, true),
        0);
    add(CreateHeader(Upper(Text("ModuleParameters")), InterfaceTexture("bg_blue_small"), 1), 1);
    add(CreateTable({Text("ModuleProperty"), Text("ModulePropertyValue")}, true,
                           InterfaceTexture("bg_tab_bg_white"), 1, 0xFFFFFFFF, 10, true),
        1);
    // Modules of this one category take their figures from the fitted module itself, all others
    // from the catalogue entry. The test compares addresses, so it holds only for the shared
    // category object, not for a copy of it.
    const ModuleParams map = entry->category == &ModuleSubType::Experimental2Booster ? OldModule->GetParamsIndividual()
                                                                                    : entry->GetParams();
    for (const auto& [name, value] : map.items) {
        std::string text;
        // A value that is neither a number nor a string leaves the text empty, but its row is
        // still added.
        if (const double* v = std::get_if<double>(&value)) text = ValueText(name, *v);
        else if (const std::string* s = std::get_if<std::string>(&value)) text = *s;
        add(CreateTable({Text("param_" + name), text}, true, nullptr, 1, DockRules::kNeutral, 9, true), 1);
    }
}

void ModuleInfoScreen::backButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID);
}

void ModuleInfoScreen::dispose() {
    if (isDisposed()) return;
    // Cleared before the release, as it points into the layout about to be taken down.
    iconsLayout = nullptr;
    releaseBuilt();  // the rows first: the columns below hold them
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    DockScreen::dispose();
}
