/*
 * Builds one of two tabs into the same page and swaps them in place. View picks the tab: Draw
 * tears down the other tab's items and builds its own. On the power tab a tap comes in as an event
 * carrying a slot, changes that module, lets CheckModules decide again and updates the rows where
 * they stand. On the weapon tab a tap just sets a flag here, and dispose applies the groups at the
 * end.
 */
#include "ui/screens/ModulesScreen.h"

#include <algorithm>

#include "base/GameAtlases.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/VerticalLayout.h"
#include "objects/Ships/Ship.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "data/ButtonNames.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/ModulesPanlelItem.h"
#include "ui/elements/RowIndexData.h"
#include "ui/elements/Tools.h"
#include "ui/elements/WeaponInGroupPanel.h"
#include "ui/screens/ModulePowerTable.h"

using namespace engine;

namespace {
// Titles on the tabs, which come tinted steel blue (Tools::TabSkin): white.
constexpr uint32_t kOnTab = 0xFFFFFFFF;
} // namespace

ModulesScreen::ModulesScreen() : ShipMenuPage("MenuModules") {
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

ModulesScreen::~ModulesScreen() = default;

void ModulesScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 0;
    setLayout(layout);
    setTitle(Text(View == 1 ? "WeaponGroupsH" : "MenuModules"));
    auto tabs = std::make_shared<TabBar>();
    tabs->setDataProvider(
        std::make_shared<ArrayCollection>(ArrayCollection::fromStrings({Text("MenuModules"), Text("WeaponGroupsH")})));
    TabControl = addItem(tabs);
    // The index is set before the listener is attached, so this first selection does not reach
    // onTabChange and Draw runs once, below.
    TabControl->setSelectedIndex(View == 1 ? 1 : 0);
    TabControl->addEventListener(EventType::CHANGE, this, [this](Event&) { onTabChange(); });
    Draw();
}

void ModulesScreen::onTabChange() {
    PlayButton();
    if (TabControl) View = TabControl->selectedIndex();
    Draw();
}

// Only the other tab is cleared, so a call expects either a fresh page or a View that has changed;
// drawing the same tab twice would add its items twice. The teardown methods cope with a tab that
// was never built. A View other than 0 or 1 changes nothing.
void ModulesScreen::Draw() {
    if (View == 1) {
        DestoryPowerItems();
        setTitle(Text("WeaponGroupsH"));
        InitWeaponsItems();
    } else if (View == 0) {
        DestroyWeaponItems();
        setTitle(Text("MenuModules"));
        InitPowerItems();
    }
}

void ModulesScreen::InitPowerItems() {
    Modules* modules = PlayerModules();
    const double total = modules ? modules->TotalPowerRequired() : 0;
    auto white = InterfaceTexture("bg_tab_bg_white");
    auto blue = InterfaceTexture("bg_blue_small");
    const uint32_t size = Landscape() ? 9 : 8;
    addItem(CreateHeader(Text("PowerScreenHeadP"), blue, 1));
    addItem(CreateLayoutContent({Text("PowerScreenUsage"), Text("PowerScreenReq1"), Text("PowerScreenReq2"),
                                 Text("PowerScreenReq3")},
                                true, white, 1, kOnTab, size));
    // CreateLayoutContent adds its labels to the end of labels, one per text, so the old size is
    // the index of the first new one. If six were there, the four value cells are entries 6 to 9.
    // The dashes stay until RefreshRows writes the figures.
    const size_t first = labels.size();
    addItem(CreateLayoutContent({"---", "---", "---", "---"}, true, nullptr, 1, 0xFFFFFFFF, size));
    PowerLabel = labels[first];
    PowerLabelReq1 = labels[first + 1];
    PowerLabelReq2 = labels[first + 2];
    PowerLabelReq3 = labels[first + 3];
    addItem(CreateHeader(Text("PowerScreenHeadM"), blue, 1));
    // Without a ship's modules the page ends here: RefreshRows returns at once and the dashes
    // remain.
    if (!modules) {
        auto none = std::make_shared<Label>();
        none->setText(Text("NoShipText"));
        labels.push_back(addItem(none));
        RefreshRows();
        return;
    }
    std::vector<std::shared_ptr<ModulesPanlelItem>> made;
    // A row carries its slot number, not its place in the list, so events and RefreshRows still
    // find the module after sorting.
    for (int32_t i = 0; i < modules->size(); ++i) {
        const auto& m = modules->ModulesBlocks[static_cast<size_t>(i)];
        if (m && m->Type() && m->Type()->switchable) made.push_back(std::make_shared<ModulesPanlelItem>(i, m, total));
    }
    std::stable_sort(made.begin(), made.end(), [](const auto& a, const auto& b) { return zort(*a, *b) < 0; });
    // The row with index -1 and no module is put in front after the sort, so that sorting cannot
    // move it. RefreshRows skips it by its negative index.
    made.insert(made.begin(), std::make_shared<ModulesPanlelItem>(-1, nullptr, 0));
    rows.clear();
    for (auto& row : made) rows.push_back(addItem(row));
    listen(Events::MODULE_ITEM_SELECTED, [this](Event& e) {
        if (const auto* d = e.dataAs<RowIndexData>()) onModuleSelected(d->index);
    });
    listen(Events::MODULE_ITEM_CHECKED, [this](Event& e) {
        if (const auto* d = e.dataAs<RowIndexData>()) onModuleChecked(d->index);
    });
    RefreshRows();
}

// Orders by powerPercent, largest first: 40 against 25 gives -1, and equal values give 0. The
// sort's test for less than 0 is therefore strict, as std::stable_sort requires, and equal rows
// stay in slot order.
int ModulesScreen::zort(const ModulesPanlelItem& a, const ModulesPanlelItem& b) {
    if (a.powerPercent > b.powerPercent) return -1;
    if (a.powerPercent < b.powerPercent) return 1;
    return 0;
}

// Updates labels and rows in place without sorting again, so a row keeps its position after a tap.
void ModulesScreen::RefreshRows() {
    Modules* modules = PlayerModules();
    if (!modules) return;
    const auto req = ModulePowerTable::Requirements(*modules);
    if (PowerLabel)
        PowerLabel->setText(ModulePowerTable::Hundredths(modules->UsingPower()) + " " + Text("ModulePowerUsingOf") + " " +
                            ModulePowerTable::Hundredths(modules->AvailablePower()) + " MW");
    if (PowerLabelReq1) PowerLabelReq1->setText(ModulePowerTable::Hundredths(req[0]) + " MW");
    if (PowerLabelReq2) PowerLabelReq2->setText(ModulePowerTable::Hundredths(req[1]) + " MW");
    if (PowerLabelReq3) PowerLabelReq3->setText(ModulePowerTable::Hundredths(req[2]) + " MW");
    for (ModulesPanlelItem* row : rows) {
        if (!row || row->_index < 0) continue;
        const Module* m = modules->at(row->_index);
        if (!m || !m->Type() || !m->Type()->switchable) continue;
        row->RecheckBG(m->IsOnManual(), m->IsOnAuto(), static_cast<int32_t>(m->priority()), false);
    }
}

void ModulesScreen::onModuleChecked(int32_t slot) {
    Modules* modules = PlayerModules();
    Module* m = modules ? modules->at(slot) : nullptr;
    if (!m) return;
    m->IsOnManual(!m->IsOnManual());
    if (m->IsOnManual()) {
        PlaySound(EffectsSound::moduleOn);
        Notice(ButtonNames::BUTTON_CLICK_TURN_ON_MODULE);
    } else {
        PlaySound(EffectsSound::moduleOff);
    }
    // CheckModules runs before the refresh, because the rows show the automatic state it decides
    // as well as the manual one.
    modules->CheckModules();
    RefreshRows();
}

void ModulesScreen::onModuleSelected(int32_t slot) {
    Modules* modules = PlayerModules();
    Module* m = modules ? modules->at(slot) : nullptr;
    if (!m) return;
    m->priority(ModulePowerTable::NextPriority(m->priority()));
    PlayButton();
    Notice(ButtonNames::BUTTON_CLICK_CHANGE_MODULE_PRIORITY);
    modules->CheckModules();
    RefreshRows();
}

void ModulesScreen::DestoryPowerItems() {
    // The four pointers are dropped before releaseBuilt frees the labels they point to. Draw and
    // dispose may call this with nothing built, when rows is empty.
    PowerLabel = PowerLabelReq1 = PowerLabelReq2 = PowerLabelReq3 = nullptr;
    for (ModulesPanlelItem* row : rows)
        if (row) row->Destroy();
    rows.clear();
    releaseBuilt();
    stopListening(Events::MODULE_ITEM_SELECTED);
    stopListening(Events::MODULE_ITEM_CHECKED);
}

void ModulesScreen::closeButton_triggeredHandler() {
    closeShipMenu();
    PlayButton();
}

void ModulesScreen::InitWeaponsItems() {
    // Set before RefreshRowsWeapons runs, which divides by it to find a cell's column.
    groupColums = Landscape() ? 6 : 3;
    auto help = std::make_shared<Label>();
    if (auto skin = Tools::CreateIcon(GameAtlases::VECTOR_SPRITES, "BG_NonActiveMission")) {
        skin->setAlpha(0.3);
        help->setBackgroundSkin(skin);
    }
    help->setPadding(10);
    help->setWordWrap(true);
    help->setText(Text("CannonsBtnHelp"));
    labelsW.push_back(addItem(help));
    const char* suffixes[] = {" A", " B", " C"};
    ColumnsLayout** grids[] = {&Group1, &Group2, &Group3};
    for (int g = 0; g < 3; ++g) {
        auto label = std::make_shared<Label>();
        label->setText(Upper(Text("WeaponGroup") + suffixes[g]));
        StyleLabel(*label, 12, kOnTab);
        label->setTouchable(false);
        auto head = Tools::CreateRowLayout(1, 0, 0, "center", true);
        if (auto tex = InterfaceTexture("bg_tab_bg_white")) head->setBackgroundSkin(Tools::TabSkin(tex));
        labelsW.push_back(head->addChild(label));
        layoutsW.push_back(addItem(head));
        auto grid = std::make_shared<ColumnsLayout>(groupColums, "justify", "justify");
        *grids[g] = addItem(grid);
        layoutsW.push_back(*grids[g]);
    }
    listen(Events::WEAPON_IN_GROUP_SELECTED, [this](Event&) { onWeaponModuleSelected(); });
    RefreshRowsWeapons();
}

void ModulesScreen::RefreshRowsWeapons() {
    for (WeaponInGroupPanel* cell : PanelsWeapons)
        if (cell) cell->Destroy();
    PanelsWeapons.clear();
    Modules* modules = PlayerModules();
    ColumnsLayout* grids[] = {Group1, Group2, Group3};
    int32_t n = 0;
    // Puts one weapon, or an empty cell for null, into all three grids at the same column, then
    // counts it once. With six columns the seventh weapon has n = 6 and lands in column 0 of
    // groups A, B and C.
    auto place = [&](const std::shared_ptr<Module>& m) {
        for (int g = 0; g < 3; ++g) {
            auto cell = std::make_shared<WeaponInGroupPanel>(m, g);
            FitColumn(*cell, groupColums);
            PanelsWeapons.push_back(cell.get());
            if (grids[g]) grids[g]->addChildToColumn(cell, n % groupColums);
        }
        ++n;
    };
    if (modules) {
        for (const auto& m : modules->ModulesBlocks)
            if (m && m->Type() && m->Type()->type == &ModuleType::Weapon) place(m);
    }
    // The number is fixed before the loop, because place raises n. The empty cells carry on the
    // column count from the last weapon.
    const int32_t fillers = ModulePowerTable::FillerCells(n, groupColums);
    for (int32_t k = 0; k < fillers; ++k) place(nullptr);
}

void ModulesScreen::onWeaponModuleSelected() { weaponGroupsChanged = true; }

void ModulesScreen::DestroyWeaponItems() {
    for (WeaponInGroupPanel* cell : PanelsWeapons)
        if (cell) cell->Destroy();
    PanelsWeapons.clear();
    // Labels go before the layouts that hold some of them, while the pointers still refer to
    // living objects. The parent test skips a label that is already detached.
    for (Label* l : labelsW)
        if (l && l->parent()) l->removeFromParent(true);
    labelsW.clear();
    for (LayoutGroup* g : layoutsW) {
        if (!g) continue;
        if (auto* c = dynamic_cast<ColumnsLayout*>(g)) {
            c->Destroy();
        } else if (g->parent()) {
            g->removeFromParent(true);
        }
    }
    layoutsW.clear();
    Group1 = Group2 = Group3 = nullptr;
    stopListening(Events::WEAPON_IN_GROUP_SELECTED);
}

void ModulesScreen::dispose() {
    if (isDisposed()) return;
    DestoryPowerItems();
    DestroyWeaponItems();
    // The groups are applied once, when the page closes, and only if a cell was tapped; the early
    // return above keeps a second dispose from applying them again.
    if (weaponGroupsChanged) {
        Ship* ship = PlayerShip();
        if (ship && ship->info && ship->modules) ModulePowerTable::ApplyWeaponGroups(*ship->modules);
    }
    ShipMenuPage::dispose();
}
