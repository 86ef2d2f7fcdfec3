/*
 * Lists the modules a station offers for one slot and acts on the module now fitted there. The
 * static fields with slot, size range, restrictions and station must be set before the page is
 * built. buildPage turns the offer into category groups of rows, and a tapped row comes back as an
 * event to onModuleSelect. Data passes on to the purchase, parameter and storage pages by filling
 * their static fields before go is called.
 */
#include "ui/screens/ModulesAvailableScreen.h"

#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/Shields.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/elements/Tools.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/ModuleAvailablePanel.h"
#include "ui/screens/BuySellModuleScreen.h"
#include "ui/screens/DockRules.h"
#include "ui/screens/ModuleInfoScreen.h"
#include "ui/screens/ModuleStorage.h"
#include "ui/screens/ModulesStorageScreen.h"
#include "system/Quests/StoryPart.h"
#include "universe/Managers/StoryManager.h"
#include "universe/Universe.h"

using namespace engine;

ModulesAvailableScreen::ModulesAvailableScreen() {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

ModulesAvailableScreen::~ModulesAvailableScreen() = default;

namespace {
Module* fittedIn(int32_t slot) {
    Ship* p = DockScreen::playerShip();
    return p && p->modules ? p->modules->at(slot) : nullptr;
}

// The ship type's largest hangar size, or -1 when it carries none.
int32_t hangarMax() {
    Ship* p = DockScreen::playerShip();
    if (!p || !p->type || !p->type->maxFighterHangar) return -1;
    return p->type->maxFighterHangar->mClass;
}
} // namespace

// Without a world, or with a story manager of another kind, the default state is returned. running
// is set even when the story has no current step; stepExists and the offers then keep their
// defaults.
GetAvailableModules::StoryState ModulesAvailableScreen::MainStory() {
    GetAvailableModules::StoryState s;
    Universe* u = Universe::getInstance();
    auto* m = u ? dynamic_cast<StoryManager*>(u->storyManager.get()) : nullptr;
    if (!m) return s;
    s.running = true;
    s.storyQuestID = m->storyQuestID;
    if (StoryPart* step = m->currentStep()) {
        s.stepExists = true;
        s.moduleOffers = step->module_on_station;
    }
    return s;
}

bool ModulesAvailableScreen::RackNeeded(int32_t slot) { return ModuleStorage::RackNeeded(slot); }

bool ModulesAvailableScreen::PutInStorage(int32_t slot, const std::string& station, bool recalc, bool checkRack) {
    return ModuleStorage::PutInStorage(slot, station, recalc, checkRack);
}

void ModulesAvailableScreen::buildPage() {
    setTitle(Text("ModuleAvailableHeader"));
    dockFrame(10, 10);
    const auto headingTexture = InterfaceTexture("bg_tab_bg_white");
    Save* s = game();
    const bool own = s && s->_ownStation && StationName == s->_ownStation->_stationName;
    std::vector<const BaseModule*> offer;
    try {
        // If reading the offer throws, the list stays empty and the page is still built, with the
        // NoModulesAvailable note and its buttons.
        offer = GetAvailableModules::Get(StationPurpose, minSlotSize, maxSlotSize, moduleSubTypeRestriction,
                                         moduleRestriction, own, MainStory());
    } catch (const std::exception& e) {
        Log::warning(std::string("module offer: the station's list could not be read: ") + e.what());
    }
    const ModuleSubType* previous = nullptr;
    const bool shipExists = playerShip() != nullptr;
    std::vector<std::shared_ptr<Label>> headings;
    std::vector<std::shared_ptr<ModuleAvailablePanel>> rows;
    std::vector<size_t> groupOf;
    for (const BaseModule* entry : offer) {
        if (!entry) continue;
        // A group starts where the category differs from the entry before. The offer is not sorted
        // here, so a category whose entries are split up would get a second heading. The empty()
        // test opens the first group even when the first entry's category is null and so equals
        // previous.
        if (modulesPanels.empty() || entry->category != previous) {
            previous = entry->category;
            auto heading = std::make_shared<Label>();
            StyleLabel(*heading, 12, 0xFFFFFFFF);
            heading->setText(Text(std::string("ModuleSubType") + (entry->category ? entry->category->_typeName : "")));
            heading->setTouchable(false);
            if (headingTexture) heading->setBackgroundSkin(Tools::TabSkin(headingTexture));
            modulesHeader.push_back(heading.get());
            headings.push_back(heading);
            modulesPanels.emplace_back();
        }
        // A module that cannot be bought still gets its row, so onModuleSelect tests the slot size
        // and the hangar limit again and answers a tap with a message.
        auto row = std::make_shared<ModuleAvailablePanel>(
            entry, DockRules::Buyable(*entry, minSlotSize, maxSlotSize, shipExists, hangarMax()));
        modulesPanels.back().push_back(row.get());
        rows.push_back(row);
        // Notes the group of this row. With categories A, A, B the list becomes 0, 0, 1, in step
        // with rows, which lets the layout loop below find where a group ends.
        groupOf.push_back(modulesPanels.size() - 1);
    }
    if (modulesPanels.empty()) note_ = addItem(CreateNote(Text("NoModulesAvailable")));

    const bool slotHolds = fittedIn(selectedModuleSlot) != nullptr;
    // A category restriction hides selling, storing and the parameter page. ModulesShopScreen sets
    // one for a filled main module slot, whose module can then be exchanged but not sold from
    // here.
    const bool sellable = !moduleSubTypeRestriction && slotHolds;
    buttons_ = addItem(std::make_shared<ColumnsLayout>(Landscape() && sellable ? 2 : 1, "justify", "justify"));
    modulePanelsLayouts.push_back(buttons_);
    if (sellable) {
        addButton("ModuleSellBTN", 0, &ModulesAvailableScreen::btnSell_triggeredHandler);
        addButton("ModuleParamBTN", 1, &ModulesAvailableScreen::ModuleParamBTN_triggeredHandler);
        addButton("ModuleToStorageBTN", 0, &ModulesAvailableScreen::btnPutInStorage_triggeredHandler);
    }
    addButton("FromStorageModules", 1, &ModulesAvailableScreen::btnOpenStorage_triggeredHandler);

    const int columns = Landscape() ? 3 : 2;
    size_t next = 0;
    for (size_t g = 0; g < modulesPanels.size(); ++g) {
        addItem(headings[g]);
        auto* grid = addItem(std::make_shared<ColumnsLayout>(columns, "justify", "justify"));
        modulePanelsLayouts.push_back(grid);
        // next runs on through rows across the groups while j restarts, so a grid begins at column
        // 0. With three columns and groupOf 0, 0, 0, 0, 1, the first four rows go to columns 0, 1,
        // 2, 0 and the fifth to column 0 of the second grid.
        for (size_t j = 0; next < rows.size() && groupOf[next] == g; ++j, ++next)
            grid->addChildToColumn(rows[next], static_cast<int>(j % columns));
    }
    headings.clear();
    listen(Events::MODULE_SHOP_AVAILABLE_SELECTED, [this](Event& e) {
        if (const auto* m = e.dataAs<const BaseModule*>()) onModuleSelect(*m);
    });
}

void ModulesAvailableScreen::addButton(const std::string& key, int column,
                                       void (ModulesAvailableScreen::*handler)()) {
    auto b = std::make_shared<Button>();
    b->setLabel(Text(key));
    b->addEventListener(EventType::TRIGGERED, this, [this, handler](Event&) { (this->*handler)(); });
    buttons_->addChildToColumn(b, column);
}

// Runs the checks in order and stops at the first failure with its message. The cargo rack comes
// first because the exchange takes the old module out of the slot.
void ModulesAvailableScreen::onModuleSelect(const BaseModule* module) {
    PlayButton();
    if (!module) return;
    if (RackNeeded(selectedModuleSlot)) {
        ShowAlert("RemoveCargoRackError", "", {"OkButton"});
        return;
    }
    if (!DockRules::FitsSlotSize(module->mClass, minSlotSize, maxSlotSize)) {
        ShowAlert("ModuleSizeTooBig", "ModuleSizeTooBigHeader", {"OkButton"});
        return;
    }
    if (module->category == &ModuleSubType::FighterHangar && playerShip()) {
        // A negative size means the ship type has no fighter hangar entry; otherwise the classes
        // are compared. With a limit of 5, class 6 is refused and class 5 goes on.
        const int32_t top = hangarMax();
        if (top < 0) return Refuse("ModuleNotSupported", "ModuleSingletonExistHeader");
        if (top < module->mClass) return Refuse("ModuleSizeTooBig", "ModuleSingletonExistHeader");
    }
    BuySellModuleScreen::StationName = StationName;
    BuySellModuleScreen::NewModule = module;
    Ship* p = playerShip();
    // The slot is range-checked because ModulesBlocks is indexed directly; one out of range counts
    // as empty.
    std::shared_ptr<Module> old = p && p->modules && selectedModuleSlot >= 0 && selectedModuleSlot < p->modules->size()
                                      ? p->modules->ModulesBlocks[selectedModuleSlot]
                                      : nullptr;
    BuySellModuleScreen::OldModule = old;
    // Upgrade and condition are written just for an occupied slot, so they have a meaning only
    // while OldModule is set.
    if (old) {
        BuySellModuleScreen::OldModuleUpgrade = old->upgrade;
        BuySellModuleScreen::OldModuleSolid = old->integrityPercent();
    }
    BuySellModuleScreen::SelectedSlot = selectedModuleSlot;
    if (module == Shields::SecondD) Notice(ButtonNames::BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS_2D);
    go(MarketMenu::SCREEN_MODULES_SHOP_BUY_ID);
}

void ModulesAvailableScreen::btnSell_triggeredHandler() {
    PlaySound(EffectsSound::error);
    if (RackNeeded(selectedModuleSlot)) {
        ShowAlert("RemoveCargoRackError", "", {"OkButton"});
        return;
    }
    Module* m = fittedIn(selectedModuleSlot);
    if (!m || !m->Type()) return;
    // integrityPercent is a fraction, turned into whole percent by rounding down: 0.876 becomes
    // 87.6 and shows as 87%.
    const std::string message = Text("SellQuestion") + " (" + ModuleName(*m->Type()) + "; " +
                                StringSupport::PriceAddDots(DockRules::ModuleSalePrice(*m), " CR") + "; " +
                                std::to_string(engine::toInt32(std::floor(m->integrityPercent() * 100))) + "%)";
    // The answer may come after this page is gone, so the callback holds a weak reference and
    // sells only while the page exists and is not disposed.
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, "ModuleSellBTN", {"YesAnswer", "NoAnswer"}, [self, this](const std::string* chosen) {
        if (!chosen) return;
        if (!self.expired() && !isDisposed()) sell_alert_closeHandler(chosen);
        PlaySound(EffectsSound::gunsInOut);
    });
}

void ModulesAvailableScreen::sell_alert_closeHandler(const std::string* chosen) {
    // The answer arrives as the caption shown, not as its key, so it is compared with the
    // translated text. A null answer counts as no.
    if (!chosen || *chosen != Text("YesAnswer")) return;
    Module* m = fittedIn(selectedModuleSlot);
    if (!m) return;
    PlaySound(EffectsSound::gunsInOut);
    // The price is read before Remove, while m still points at a fitted module.
    addCredits(DockRules::ModuleSalePrice(*m));
    playerShip()->modules->Remove(selectedModuleSlot, true);
    go(MarketMenu::SCREEN_MODULES_SHOP_ID);
}

void ModulesAvailableScreen::ModuleParamBTN_triggeredHandler() {
    ModuleInfoScreen::StationName = StationName;
    Ship* p = playerShip();
    if (!p || !p->modules || !fittedIn(selectedModuleSlot)) return;
    ModuleInfoScreen::OldModule = p->modules->ModulesBlocks[selectedModuleSlot];
    ModuleInfoScreen::OldModuleUpgrade = ModuleInfoScreen::OldModule->upgrade;
    go(MarketMenu::SCREEN_MODULES_MODULE_INFO_ID);
}

void ModulesAvailableScreen::btnPutInStorage_triggeredHandler() {
    PlaySound(EffectsSound::gunsInOut);
    // checkRack keeps its default, so a cargo rack that is needed stays fitted, and PutInStorage
    // shows the message itself.
    if (PutInStorage(selectedModuleSlot, StationName, true)) PlaySound(EffectsSound::gunsInOut);
    go(MarketMenu::SCREEN_MODULES_SHOP_ID);
}

void ModulesAvailableScreen::btnOpenStorage_triggeredHandler() {
    using S = ModulesStorageScreen;
    S::minSlotSize = minSlotSize;
    S::maxSlotSize = maxSlotSize;
    S::moduleSubTypeRestriction = moduleSubTypeRestriction;
    S::moduleRestriction = moduleRestriction;
    S::selectedModuleSlot = selectedModuleSlot;
    S::StationName = StationName;
    PlaySound(EffectsSound::btn_click);
    go(MarketMenu::SCREEN_MODULES_STORAGE_AVAILABLE_ID);
}

void ModulesAvailableScreen::backButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_MODULES_SHOP_ID);
}

void ModulesAvailableScreen::dispose() {
    if (isDisposed()) return;
    // Listening stops first so that no selection reaches a page being taken apart. Rows go before
    // the grids that hold them, and pointers are cleared as they are released. The early return
    // above makes a second call do nothing.
    stopListening(Events::MODULE_SHOP_AVAILABLE_SELECTED);
    for (auto& group : modulesPanels)
        for (auto*& row : group) {
            if (row) row->Destroy();
            row = nullptr;
        }
    modulesPanels.clear();
    for (auto*& h : modulesHeader) {
        if (h && h->parent()) h->removeFromParent(true);
        h = nullptr;
    }
    modulesHeader.clear();
    for (auto*& g : modulePanelsLayouts) {
        if (g) g->Destroy();
        g = nullptr;
    }
    modulePanelsLayouts.clear();
    // The buttons' grid was also entered in modulePanelsLayouts and destroyed there, so here the
    // pointer is just dropped.
    buttons_ = nullptr;
    note_ = nullptr;  // released with the built labels
    DockScreen::dispose();
}
