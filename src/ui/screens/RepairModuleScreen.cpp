/*
 * Runs the field repair page: it makes repair parts from cargo, lists the damaged modules and
 * switches the ship's repair process on or off. The page does not repair anything itself; it sets
 * three fields on the ship and then follows MODULE_REPAIRED events to refresh its figures. A list
 * position links the row buttons, the value labels and the module slots, so those three vectors
 * must stay in step.
 */
#include "ui/screens/RepairModuleScreen.h"

#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "objects/Ships/Ship.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/RepairModule.h"
#include "ui/elements/Tools.h"
#include "ui/screens/RepairPrices.h"

using namespace engine;

RepairModuleScreen::RepairModuleScreen() : ShipMenuPage("RepairModuleHeader") {
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

RepairModuleScreen::~RepairModuleScreen() = default;

int32_t RepairModuleScreen::RepairSlot() {
    Modules* modules = PlayerModules();
    // The slot is looked up on each call instead of being cached, so callers have to handle -1
    // each time.
    return modules ? modules->GetModulesIndexByCategory(&ModuleSubType::RepairModule) : -1;
}

void RepairModuleScreen::showParts() {
    // The label exists only between buildPage and dispose. Without a fitted repair module the
    // count reads 0.
    if (!PartsLabel) return;
    Modules* modules = PlayerModules();
    const int32_t r = RepairSlot();
    const Module* m = modules && r >= 0 ? modules->at(r) : nullptr;
    PartsLabel->setText(std::to_string(m ? m->totalAmmo : 0));
}

void RepairModuleScreen::buildPage() {
    usePlainPage(10, 10);
    auto title = std::make_shared<Label>();
    title->setText(Text("RepairModuleHeader"));
    labels.push_back(addItem(title));
    auto refuel = std::make_shared<Button>();
    refuel->setLabel(Text("MakeRepairParts"));
    refuel->setHorizontalAlign(HorizontalAlign::LEFT);
    RefuelButton = addItem(refuel);
    RefuelButton->addEventListener(EventType::TRIGGERED, this, [this](Event&) { RefuelButton_triggeredHandler(); });

    auto partsRow = Tools::CreateColumnLayout(2, true, true, "left");
    auto partsName = std::make_shared<Label>();
    partsName->setText(Text("RepairParts"));
    labels.push_back(partsRow->addChild(partsName));
    auto parts = std::make_shared<Label>();
    PartsLabel = partsRow->addChild(parts);
    labels.push_back(PartsLabel);
    layouts.push_back(addItem(partsRow));
    showParts();

    auto damaged = std::make_shared<Label>();
    damaged->setText(Text("DamagedModulesHeader"));
    labels.push_back(addItem(damaged));

    Modules* modules = PlayerModules();
    for (int32_t i = 0; modules && i < modules->size(); ++i) {
        const Module* m = modules->at(i);
        // Only modules below full integrity get a row. The list is built once here, so a module
        // that becomes fully repaired keeps its row and just shows new figures.
        if (!m || !(m->integrityPercent() < 1)) continue;
        // The position is taken before the slot is pushed, so it equals the index this row gets in
        // all three vectors. If slots 1 and 4 are damaged, their positions are 0 and 1, and the
        // button's handler captures the position, not the slot.
        const int32_t position = static_cast<int32_t>(slotsAvaibleForRepair.size());
        std::string text = "[" + std::to_string(modules->ModulesSizeMax[static_cast<size_t>(i)]) + "]";
        if (const BaseModule* t = m->Type()) text += " " + t->ModuleSubTypeName().value_or("") + " " + t->ModuleClassName();
        auto row = Tools::CreateColumnLayout(2, true, true, "left");
        auto button = std::make_shared<Button>();
        button->setLabel(text);
        button->setHorizontalAlign(HorizontalAlign::LEFT);
        rowButtons.push_back(row->addChild(button));
        rowButtons.back()->addEventListener(EventType::TRIGGERED, this,
                                            [this, position](Event&) { onChangeEvent(position); });
        auto value = std::make_shared<Label>();
        value->setText(RepairPrices::IntegrityText(*m));
        AvaibleForRepairLabels.push_back(row->addChild(value));
        labels.push_back(AvaibleForRepairLabels.back());
        slotsAvaibleForRepair.push_back(i);
        layouts.push_back(addItem(row));
    }
    listen(Events::MODULE_REPAIRED, [this](Event& e) {
        if (const int32_t* slot = e.dataAs<int32_t>()) onModuleRepaired(*slot);
    });
}

void RepairModuleScreen::onChangeEvent(int32_t position) {
    if (position == selectedModuleIndex) return;
    selectedModuleIndex = position;
    // The chosen row is drawn fully opaque and the others are dimmed to 0.7.
    for (size_t k = 0; k < rowButtons.size(); ++k)
        if (rowButtons[k]) rowButtons[k]->setAlpha(static_cast<int32_t>(k) == position ? 1.0 : 0.7);
    onTriggerEvent();
}

void RepairModuleScreen::onTriggerEvent() {
    // Covers the initial -1 as well as a position beyond the list.
    if (selectedModuleIndex < 0 || static_cast<size_t>(selectedModuleIndex) >= slotsAvaibleForRepair.size()) return;
    const int32_t slot = slotsAvaibleForRepair[static_cast<size_t>(selectedModuleIndex)];
    Ship* ship = PlayerShip();
    if (!ship || !ship->modules) return;
    const int32_t r = RepairSlot();
    const Module* repair = r >= 0 ? ship->modules->at(r) : nullptr;
    // A repair needs a fitted module holding at least one part; otherwise the player gets an alert
    // and the ship's fields stay as they are.
    if (!repair || repair->totalAmmo < 1) {
        ShowAlert("RepairNotEnoughParts", "RepairNotEnoughPartsHeader", {"OkButton"});
        return;
    }
    // Works as a toggle on the ship, whichever row was chosen: if tapping row 0 started a repair,
    // tapping row 1 stops it and does not move it to row 1. The three fields change together:
    // RepairId is the damaged slot, RepairModuleId the slot of the repair module, and both are -1
    // when idle.
    if (ship->RepairProcessActivated) {
        ship->RepairProcessActivated = false;
        ship->RepairId = -1;
        ship->RepairModuleId = -1;
    } else {
        ship->RepairProcessActivated = true;
        ship->RepairId = slot;
        ship->RepairModuleId = r;
    }
}

void RepairModuleScreen::onModuleRepaired(int32_t slot) {
    Modules* modules = PlayerModules();
    if (!modules) return;
    // The event carries a module slot, so the list position has to be searched for. Each slot is
    // listed once, which is why the loop ends at the first match.
    for (size_t k = 0; k < slotsAvaibleForRepair.size(); ++k) {
        if (slotsAvaibleForRepair[k] != slot) continue;
        if (const Module* m = modules->at(slot); m && AvaibleForRepairLabels[k])
            AvaibleForRepairLabels[k]->setText(RepairPrices::IntegrityText(*m));
        break;
    }
    // The parts count is refreshed even when the slot has no row on this page.
    showParts();
}

void RepairModuleScreen::RefuelButton_triggeredHandler() {
    CargoData* hold = Hold();
    // A missing hold counts as zero of both goods and so ends in the alert below, which means hold
    // is not null once that check has passed.
    const int32_t c = hold ? hold->GetCargoTypeCountByName(GoodsType::Coltan->_typeName) : 0;
    const int32_t b = hold ? hold->GetCargoTypeCountByName(GoodsType::Bouxite->_typeName) : 0;
    if (c < 1 || b < 1) {
        std::string message = Text("RepairNotEnoughMaterials");
        // Each missing material is named, so the message can list one or both.
        if (c < 1) message += "[" + GoodsType::Coltan->Name() + "]";
        if (b < 1) message += "[" + GoodsType::Bouxite->Name() + "]";
        ShowAlertText(message, "RepairNotEnoughMaterialsHeader", {"OkButton"});
        return;
    }
    Modules* modules = PlayerModules();
    const int32_t r = RepairSlot();
    Module* m = modules && r >= 0 ? modules->at(r) : nullptr;
    const auto* entry = m ? dynamic_cast<const RepairModule*>(m->Type()) : nullptr;
    if (!m || !entry) return;
    // Every check comes before the first change, so a full module costs the player no cargo. A
    // batch cut short by the capacity still uses one unit of each material.
    if (m->totalAmmo >= entry->repairMaterials) return;
    m->totalAmmo = RepairPrices::PartsAfterBatch(m->totalAmmo, entry->repairMaterials);
    showParts();
    hold->AddCargoByName(GoodsType::Bouxite->_typeName, -1);
    hold->AddCargoByName(GoodsType::Coltan->_typeName, -1);
    // The callback is optional and runs after both goods are taken, so it sees the final amounts.
    if (hold->lineChanged) hold->lineChanged();
    PlaySound(EffectsSound::cargoSound);
}

void RepairModuleScreen::closeButton_triggeredHandler() {
    PlayButton();
    // The repair is stopped on the ship before the menu closes, because these fields belong to the
    // ship and would outlast the page.
    if (Ship* ship = PlayerShip()) {
        ship->RepairProcessActivated = false;
        ship->RepairId = -1;
        ship->RepairModuleId = -1;
    }
    closeShipMenu();
}

void RepairModuleScreen::dispose() {
    if (isDisposed()) return;
    // Listening ends before the labels are cleared: onModuleRepaired indexes them by positions
    // from slotsAvaibleForRepair, which is not emptied here. The pointers are dropped before the
    // base class disposes of the page.
    stopListening(Events::MODULE_REPAIRED);
    rowButtons.clear();
    AvaibleForRepairLabels.clear();
    PartsLabel = nullptr;
    RefuelButton = nullptr;
    ShipMenuPage::dispose();
}
