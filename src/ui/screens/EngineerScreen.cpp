/*
 * Builds the engineer's page and carries out the upgrades chosen on it. buildPage matches the
 * flown ship's fitted modules against the engineer's categories and adds one UpgradePanel for each
 * recipe. A MODULE_UPGRADE_SELECTED event brings the choice to onSlotSelected, where DockRules
 * decides between a refusal and a question. The question's subject waits in savedInfo until one of
 * the two close handlers spends the materials and changes the module. Both handlers finish in
 * installed, which refreshes the rows and reports the daily task.
 */
#include "ui/screens/EngineerScreen.h"

#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "sound/EffectsSound.h"
#include "system/EventData/UpgradeInfo.h"
#include "system/Events.h"
#include "system/Missions/DailyEvent.h"
#include "system/Missions/DailyTaskType.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/Engineer.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/ModuleUpgrade.h"
#include "system/Fitting/ModuleUpgrades.h"
#include "system/Fitting/Modules.h"
#include "ui/MarketMenu.h"
#include "ui/elements/CharacterPanel.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/UpgradePanel.h"
#include "ui/screens/DockRules.h"

using namespace engine;

EngineerScreen::EngineerScreen() : DockScreen("ModMenu") {
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

EngineerScreen::~EngineerScreen() = default;

// The two lists run in parallel: levels_max[i] belongs to upgrades[i], and a value of 3 allows
// level 15. Categories are compared by pointer, and one without a matching levels_max entry gets
// 0.
uint32_t EngineerScreen::LevelLimit(const Engineer& engineer, const ModuleSubType* category) {
    for (size_t i = 0; i < engineer.upgrades.size(); ++i)
        if (engineer.upgrades[i] == category) return i < engineer.levels_max.size() ? engineer.levels_max[i] * 5 : 0;
    return 0;
}

void EngineerScreen::buildPage() {
    dockFrame(3, 3);
    Ship* ship = playerShip();
    // Without an engineer the page keeps its empty frame: no rows are added and no listener is
    // registered.
    if (!_Engineer) return;
    const Engineer& e = *_Engineer;
    const auto blue = InterfaceTexture("bg_blue_small");
    auto portrait = std::make_shared<CharacterPanel>(e.Character, e.Text, e.ColorFilter, screenFits());
    charPanel = addItem(portrait);
    addItem(CreateHeader(Upper(Text("AvailableModsLabel")), blue, 1));
    addItem(CreateTable({Text("ModuleOverviewHeader"), Text("MaxLevelLabel")}, true,
                                InterfaceTexture("bg_tab_bg_white"), 1, 0xFFFFFFFF, 10));
    for (size_t i = 0; i < e.upgrades.size(); ++i) {
        const ModuleSubType* c = e.upgrades[i];
        // The same factor of 5 as in LevelLimit, so the table shows the limit that onSlotSelected
        // later enforces.
        const uint32_t top = i < e.levels_max.size() ? e.levels_max[i] * 5 : 0;
        addItem(CreateTable({Text(std::string("ModuleSubType") + (c ? c->_typeName : "")), std::to_string(top)},
                                    true, nullptr, 1, 0xFFFFFFFF, 10));
    }
    const int columns = Landscape() ? 2 : 1;
    if (ship && ship->modules) {
        for (const auto& m : ship->modules->ModulesBlocks) {
            if (!m || !m->Type()) continue;
            const BaseModule& kind = *m->Type();
            size_t at = 0;
            while (at < e.upgrades.size() && e.upgrades[at] != kind.category) ++at;
            // Skips a module whose category the engineer does not list, or lists with no level to
            // offer, so no recipe is shown that his limit would rule out entirely.
            if (at == e.upgrades.size() || at >= e.levels_max.size() || e.levels_max[at] < 1) continue;
            const std::vector<const ModuleUpgrade*> recipes = ModuleUpgrades::ForCategory(kind.category);
            if (recipes.empty()) continue;
            addItem(CreateHeader(kind.ModuleClassName() + " " + kind.ModuleSubTypeName().value_or(""), blue, 1));
            auto grid = std::make_shared<ColumnsLayout>(columns, "justify", "justify");
            grids_.push_back(grid.get());
            for (size_t r = 0; r < recipes.size(); ++r) {
                auto row = std::make_shared<UpgradePanel>(m, recipes[r]);
                panels.push_back(row.get());
                // Deals the recipes out in turn: with two columns, recipes 0, 2 and 4 go left and
                // 1 and 3 go right. The column count is 1 or 2, so the remainder is always
                // defined.
                grid->addChildToColumn(row, static_cast<int>(r % columns));
            }
            addItem(grid);
        }
    }
    // The handler captures this, which is why dispose stops listening before it takes the page
    // apart. An event with another kind of payload is ignored.
    listen(Events::MODULE_UPGRADE_SELECTED, [this](Event& ev) {
        if (const auto* info = ev.dataAs<std::shared_ptr<UpgradeInfo>>()) onSlotSelected(*info);
    });
    UpdateValues();
}

// The ship's figures are recalculated before the rows refresh. This also runs after each
// installation.
void EngineerScreen::UpdateValues() {
    if (Ship* p = playerShip(); p && p->info) p->info->recalc(false, false);
    for (UpgradePanel* row : panels)
        if (row) row->UpdateValues();
}

// Joins three translated fragments around the recipe's name and the module's class and category. A
// missing part becomes empty text, so the question can still be built.
std::string EngineerScreen::installText(const UpgradeInfo& info) const {
    const BaseModule* kind = info.module ? info.module->Type() : nullptr;
    return Text("ModInstallQuestion") + (info.upgrade ? info.upgrade->Name() : "") + Text("ModInstallQuestion2") +
           (kind ? kind->ModuleClassName() : "") + " " + (kind ? kind->ModuleSubTypeName().value_or("") : "") +
           Text("ModInstallQuestion3");
}

void EngineerScreen::onSlotSelected(const std::shared_ptr<UpgradeInfo>& info) {
    if (!info || !info->module || !info->upgrade || !_Engineer) return;
    const ModuleUpgrade& recipe = *info->upgrade;
    const Module& m = *info->module;
    const uint32_t limit = LevelLimit(*_Engineer, recipe._moduleType);
    // The rule receives the fitted kind, the chosen kind, the current level and the engineer's
    // limit. The material test is passed as a function because the level to be paid for depends on
    // which case applies.
    const auto answer = DockRules::EngineerChoice(m.upgradeType(), recipe._upgradeType, m.level(), limit,
                                                  [&](uint32_t level) { return recipe.CheckResourcesAvailable(level); });
    using A = DockRules::EngineerAnswer;
    // The answer arrives later, when the page may be gone. The callback therefore holds a weak
    // reference and tests it before it touches this, and it also ignores an answer for a disposed
    // page.
    std::weak_ptr<FeathersControl> self = weak();
    auto ask = [&](const std::string& message, void (EngineerScreen::*handler)(const std::string*)) {
        // Stored before the alert opens because the close handlers receive only the chosen button
        // and read the module and recipe from here.
        savedInfo = info;
        PlaySound(EffectsSound::error);
        ShowAlertText(message, "ModOverrideH", {"ModOverrideYes", "ModOverrideNo"},
                      [self, this, handler](const std::string* chosen) {
                          if (!self.expired() && !isDisposed()) (this->*handler)(chosen);
                      });
    };
    switch (answer) {
    case A::TopLevel: return Refuse("ModMaxLevel", "ModMaxLevelHdr");
    case A::Limit: return Refuse("ModEngineerMaxLevel", "ModMaxLevelHdr");
    case A::NoMaterials: return Refuse("ModNoRes", "ModMaxLevelHdr");
    case A::AskNext: return ask(installText(*info), &EngineerScreen::installModNEXT_closeHandler);
    case A::AskReplace: return ask(Text("ModOverride_"), &EngineerScreen::overrideModule_closeHandler);
    // A first installation shares the handler of a replacement, since both end at level 1 of the
    // chosen kind; only the question differs.
    case A::AskFirst: return ask(installText(*info), &EngineerScreen::overrideModule_closeHandler);
    }
}

// Call this after the module's new level and kind are set, because the rows are refreshed here.
void EngineerScreen::installed() {
    PlaySound(EffectsSound::moduleInstalled);
    UpdateValues();
    if (Ship* p = playerShip(); p && p->info) p->info->recalc(false, true);
    Bus::get().dispatchEventWith(Events::DAILY_TASK_EVENT, true,
                                 std::make_shared<DailyEvent>(&DailyTaskType::ModuleUpgrader, 1, ""));
}

// The answer is compared with the translated button text, not its key; a null answer or any other
// button changes nothing. A module at level 4 pays the materials of level 5 and then becomes level
// 5.
void EngineerScreen::installModNEXT_closeHandler(const std::string* chosen) {
    if (!chosen || *chosen != Text("ModOverrideYes") || !savedInfo || !savedInfo->module || !savedInfo->upgrade) return;
    Module& m = *savedInfo->module;
    const uint32_t next = m.level() + 1;
    savedInfo->upgrade->UseResources(next);
    m.level(next);
    m.upgradeType(savedInfo->upgrade->_upgradeType);
    installed();
}

// The old level is not carried over: a level 7 module switched to another kind starts again at
// level 1. The level 1 materials are checked before anything is spent, so a refusal leaves the
// module as it was.
void EngineerScreen::overrideModule_closeHandler(const std::string* chosen) {
    if (!chosen || *chosen != Text("ModOverrideYes") || !savedInfo || !savedInfo->module || !savedInfo->upgrade) return;
    const ModuleUpgrade& recipe = *savedInfo->upgrade;
    if (!recipe.CheckResourcesAvailable(1)) return Refuse("ModNoRes", "ModMaxLevelHdr");
    recipe.UseResources(1);
    savedInfo->module->level(1);
    savedInfo->module->upgradeType(recipe._upgradeType);
    installed();
}

void EngineerScreen::closeButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
}

// The guard makes a repeated call harmless. The listener goes first, so no selection can reach a
// page that is partly taken down, and the panels are destroyed before the grids that contain them.
void EngineerScreen::dispose() {
    if (isDisposed()) return;
    stopListening(Events::MODULE_UPGRADE_SELECTED);
    // Iterates by reference so that each slot is nulled as soon as its panel is destroyed;
    // UpdateValues skips null entries.
    for (auto*& p : panels) {
        if (p) p->Destroy();
        p = nullptr;
    }
    panels.clear();
    releaseBuilt();
    for (auto*& g : grids_) {
        if (g) g->Destroy();
        g = nullptr;
    }
    grids_.clear();
    if (charPanel) charPanel->Destroy();
    charPanel = nullptr;
    savedInfo.reset();
    DockScreen::dispose();
}
