/*
 * Shows the flown ship's figures and its module slots, grouped under headings by slot type, and
 * opens the offer for the slot tapped. The station and its purpose come from the hand-over data. A
 * row's tap arrives as an event with the slot index; onSlotSelected derives size limits and
 * restrictions from the slot and its module, writes them into ModulesAvailableScreen's static
 * fields and goes there. The scroll position is saved on leaving and restored at the next build.
 */
#include "ui/screens/ModulesShopScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/io/NumberFormat.h"
#include "engine/ui/Label.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "system/Events.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/elements/Tools.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/ModulePanel.h"
#include "ui/PortHandOver.h"
#include "ui/screens/ModulesAvailableScreen.h"

using namespace engine;
using engine::NumberFormat;

const StationPurposeType* ModulesShopScreen::StationPurpose() { return handedOver().modulesShopPurpose; }
const std::string& ModulesShopScreen::StationName() { return handedOver().modulesShopStation; }

ModulesShopScreen::ModulesShopScreen() {
    if (Ship* p = playerShip(); p && p->type)
        setTitle(p->type->shipName().value_or(p->type->_typeName) + " " + Text("ModulesStoreHeader"));
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

ModulesShopScreen::~ModulesShopScreen() = default;

void ModulesShopScreen::addTotals() {
    Ship* p = playerShip();
    if (!p || !p->info) return;
    ShipInfo& info = *p->info;
    const std::string unitSpace = " ";
    // Headings and values are separate tables matched by position, so whatever is pushed to one
    // must be pushed to the other at the same point.
    std::vector<std::string> heads = {Text("ModuleSubTypeHull"), Text("ModuleSubTypeShields"), Text("MaxJumpRange")};
    // The jump range is cut to one decimal by scaling, as is the speed below: 23.47 becomes 234.7,
    // then 234, then 23.4. Rounding down keeps the figure shown from exceeding the real one.
    std::vector<std::string> values = {
        NumberFormat::toString(std::floor(info.HullMax)),
        NumberFormat::toString(std::floor(info.ShieldMax)) + unitSpace + Text("Unit_shields"),
        NumberFormat::toString(std::floor(info.CalcJump(info.FuelMax(), -1) * 10) / 10) + unitSpace +
            Text("Unit_distanceYears"),
    };
    if (Landscape()) {
        const double cargoNow = info.cargo ? info.cargo->cargoTotal() : 0;
        heads.push_back(Text("TotalMass"));
        // Mass now against mass fully loaded. With MassTotal 100, cargo 10 of 32 and fuel 8 of 16
        // it reads 118/148.
        values.push_back(NumberFormat::toString(std::floor(info.MassTotal + cargoNow + info.Fuel())) + "/" +
                         NumberFormat::toString(std::floor(info.MassTotal + info.fullCargo() + info.FuelMax())) +
                         unitSpace + Text("Unit_mass"));
    }
    heads.push_back(Text("HUD_Speed"));
    values.push_back(NumberFormat::toString(std::floor(info.SpeedMax * 10) / 10) + unitSpace + Text("Unit_speed"));
    addItem(CreateTable(heads, true, InterfaceTexture("bg_tab_bg"), 1, 0xFFFFD270, 9));
    addItem(CreateTable(values, true, nullptr, 1, 0xFFFFFFFF, 9));
}

void ModulesShopScreen::buildPage() {
    dockFrame(2, 10);
    addTotals();
    Ship* p = playerShip();
    const int columns = Landscape() ? 2 : 1;
    if (p && p->modules) {
        const Modules& m = *p->modules;
        std::string previous;
        ColumnsLayout* grid = nullptr;
        int counter = 0;
        for (int32_t i = 0; i < m.size(); ++i) {
            // The restriction and size lists may be shorter than the slot list; a slot past their
            // end has no type and size 0.
            const ModuleType* kind = i < static_cast<int32_t>(m.ModulesRestriction.size()) ? m.ModulesRestriction[i]
                                                                                          : nullptr;
            const std::string kindName = kind ? kind->_typeName : "";
            // A heading starts where the type name changes. The grid test is needed for a first
            // slot without a type, whose empty name equals the initial previous.
            if (!grid || kindName != previous) {
                previous = kindName;
                auto heading = std::make_shared<Label>();
                StyleLabel(*heading, 12, 0xFFFFFFFF, true);
                heading->setText(kind ? kind->Name().value_or(kindName) : std::string());
                heading->setTouchable(false);
                heading->setPadding(10);
                if (auto tex = InterfaceTexture("bg_tab_bg_white")) heading->setBackgroundSkin(Tools::TabSkin(tex));
                headings_.push_back(addItem(heading));
                grid = addItem(std::make_shared<ColumnsLayout>(columns, "justify", "justify"));
                modulePanelsLayouts.push_back(grid);
                counter = 0;
            }
            const int32_t size = i < static_cast<int32_t>(m.ModulesSizeMax.size()) ? m.ModulesSizeMax[i] : 0;
            auto row = std::make_shared<ModulePanel>(i, size, m.ModulesBlocks[i], kind, false);
            panels.push_back(row.get());
            grid->addChildToColumn(row, counter % columns);
            ++counter;
        }
    }
    listen(Events::MODULE_IN_SHOP_SELECTED, [this](Event& e) {
        if (const auto* slot = e.dataAs<int32_t>()) onSlotSelected(*slot);
    });
    // The layout is brought up to date first, as the scroll limit depends on it. A saved position
    // of 900 on a page that now scrolls to 640 is cut to 640.
    validate();
    setVerticalScrollPosition(std::min(verticalScrollPositionSaved, maxVerticalScrollPosition()));
}

void ModulesShopScreen::onSlotSelected(int32_t slot) {
    Ship* p = playerShip();
    if (!p || !p->modules || slot < 0 || slot >= p->modules->size()) return;
    const Modules& m = *p->modules;
    const Module* fitted = m.ModulesBlocks[slot].get();
    const BaseModule* entry = fitted ? fitted->Type() : nullptr;
    const ModuleType* kind = slot < static_cast<int32_t>(m.ModulesRestriction.size()) ? m.ModulesRestriction[slot]
                                                                                     : nullptr;
    using Offer = ModulesAvailableScreen;
    Offer::maxSlotSize = slot < static_cast<int32_t>(m.ModulesSizeMax.size()) ? m.ModulesSizeMax[slot] : 0;
    Offer::minSlotSize = 1;
    // For sensors and life support the fitted module's class becomes the lower limit, so a smaller
    // one does not fit: class 3 in a slot of size 5 gives a range of 3 to 5. Other slots start at
    // 1.
    if (entry && (entry->category == &ModuleSubType::Sensors || entry->category == &ModuleSubType::LifeSupport))
        Offer::minSlotSize = entry->mClass;
    Offer::StationPurpose = StationPurpose();
    Offer::StationName = StationName();
    Offer::selectedModuleSlot = slot;
    // A filled main module slot is held to its present category, which also makes the next page
    // leave out selling and storing. An empty one has no category to hold to and gets null.
    Offer::moduleSubTypeRestriction = entry && kind == &ModuleType::MainModule ? entry->category : nullptr;
    Offer::moduleRestriction = kind;
    // Read before go, while this page still has its scroll position.
    verticalScrollPositionSaved = verticalScrollPosition();
    if (entry && entry->category == &ModuleSubType::Shields) Notice(ButtonNames::BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS);
    go(MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID);
}

void ModulesShopScreen::closeButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
}

void ModulesShopScreen::dispose() {
    if (isDisposed()) return;
    stopListening(Events::MODULE_IN_SHOP_SELECTED);
    // The rows are destroyed before the grids they were added to, and the base class cleans up
    // last.
    for (auto*& row : panels) {
        if (row) row->Destroy();
        row = nullptr;
    }
    panels.clear();
    for (auto*& h : headings_) {
        if (h && h->parent()) h->removeFromParent(true);
        h = nullptr;
    }
    headings_.clear();
    for (auto*& g : modulePanelsLayouts) {
        if (g) g->Destroy();
        g = nullptr;
    }
    modulePanelsLayouts.clear();
    DockScreen::dispose();
}
