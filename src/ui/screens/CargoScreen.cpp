/*
 * Draws the ship menu's cargo page and carries out jettison orders from it. A tab change or
 * opening tears the content down and builds it again for the current tab, while a jettison
 * rebuilds just the rows and refreshes the figures. A tapped row arrives as an event carrying its
 * index, is turned into a goods name, and waits for the player's answer in an alert. The
 * reservation for story goods is read afresh from the save each time it is needed. Widget pointers
 * are null while their part of the page is not drawn, so the code tests them before use.
 */
#include "ui/screens/CargoScreen.h"

#include <algorithm>

#include "base/Platform.h"
#include "engine/events/Event.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/VerticalLayout.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "ui/elements/CargoPanel.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/MaterialPanel.h"
#include "ui/elements/Tools.h"
#include "ui/screens/CargoJettison.h"
#include "base/ScreenFit.h"

using namespace engine;

namespace {
// The goods a story delivery keeps on board, none without a game.
CargoJettison::Reservation storyReserved(const Save* save) {
    return save && save->_progress ? CargoJettison::StoryReservation(save->_progress->missions)
                                   : CargoJettison::Reservation{};
}
} // namespace

CargoScreen::CargoScreen() : ShipMenuPage("CargoScreen") {
    setHeaderForm(HeaderForm::Back, "MenuClose");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

CargoScreen::~CargoScreen() = default;

std::string CargoScreen::titleKey() const { return View == 0 ? "CargoScreen" : "MaterialScreenHeader"; }

void CargoScreen::buildPage() {
    useEdgePaddings();
    usePageBackground();
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = 0;
    setLayout(layout);
    setTitle(Text(titleKey()));
    auto tabs = std::make_shared<TabBar>();
    tabs->setDataProvider(std::make_shared<ArrayCollection>(
        ArrayCollection::fromStrings({Text("CargoScreen"), Text("MaterialScreenHeader")})));
    TabControl = addItem(tabs);
    // The remembered tab is selected before the listener is attached, so restoring it cannot run
    // onTabChange, with its click sound and second redraw.
    TabControl->setSelectedIndex(View == 1 ? 1 : 0);
    TabControl->addEventListener(EventType::CHANGE, this, [this](Event&) { onTabChange(); });
    Update();
}

void CargoScreen::backButton_triggeredHandler() {
    closeShipMenu();
    PlayButton();
}

void CargoScreen::onTabChange() {
    PlayButton();
    // View has to be stored before the title and content are renewed, because both are chosen by
    // it.
    if (TabControl) View = TabControl->selectedIndex();
    Destroy();
    setTitle(Text(titleKey()));
    Update();
}

std::shared_ptr<ColumnsLayout> CargoScreen::newColumns() {
    return std::make_shared<ColumnsLayout>(Columns(), "justify", "justify");
}

// Clearing first makes this callable at any time: widgets are not doubled, and the row event,
// which Destroy stops listening to, is registered again here.
void CargoScreen::Update() {
    Destroy();
    listen(Events::CARGO_IN_SCREEN_SELECTED, [this](Event& e) {
        if (const int32_t* i = e.dataAs<int32_t>()) onCargoSelected(*i);
    });
    if (View != 0) {
        Save* save = GameSave();
        // The smaller of the two sizes bounds the rows, so a save with fewer or more entries than
        // there are known materials never indexes past either list.
        const size_t n = save && save->_extra ? std::min(save->_extra->materials.size(), CraftMaterial::Enum.size()) : 0;
        for (size_t i = 0; i < n; ++i)
            materialPanels.push_back(addItem(std::make_shared<MaterialPanel>(static_cast<int32_t>(i), screenFits())));
        // The materials tab ends here, leaving the cargo widgets null.
        return;
    }
    Ship* ship = PlayerShip();
    auto bar = std::make_shared<ProgressBar>();
    bar->setMinimum(0);
    // The maximum is at least 1, so a missing ship or a hold of no capacity does not give the bar
    // an empty range.
    bar->setMaximum(ship && ship->info ? std::max(ship->info->fullCargo(), 1) : 1);
    // The bar takes half the width left after the side shifts and 10 units: with no shifts and a
    // width of 810 it is 400. It never falls below 10.
    ScreenFit::keepIn(screenFits(), bar, [](auto& o, double W, double) {
        o.setWidth(std::max(10.0, (W - Platform::_SHIFT_LEFT - Platform::_SHIFT_RIGHT - 10) * 0.5));
    });
    auto count = std::make_shared<Label>();
    StyleLabel(*count, 11, 0xFFFFFFFF);
    count->setTouchable(false);
    auto barBlock = Tools::CreateRowLayout(2, 0, 0, "center", true);
    CargoCountLabel = barBlock->addChild(count);
    CargoBar = barBlock->addChild(bar);
    auto block = Tools::CreateColumnLayout(2, true, true, "left");
    cargoBarWithLabel = block->addChild(barBlock);
    auto dropAll = std::make_shared<Button>();
    dropAll->setLabel(Text("MenuDropAllCargo"));
    DropAllCargoBTN = block->addChild(dropAll);
    DropAllCargoBTN->addEventListener(EventType::TRIGGERED, this, [this](Event&) { DropAllCargoButton_triggeredHandler(); });
    cargoLayout = addItem(block);
    columnLayout = addItem(newColumns());
    // The columns were created just now and are empty, so there are no old rows to remove.
    SetData(false);
}

// Fills the rows, bar and count from the hold as it is now. With rebuild set, the old rows are
// destroyed and forgotten before their columns, then fresh columns are added; without it the
// caller must supply empty columns.
void CargoScreen::SetData(bool rebuild) {
    if (rebuild) {
        for (CargoPanel* row : panelsCargo)
            if (row) row->Destroy();
        panelsCargo.clear();
        if (columnLayout) columnLayout->Destroy();
        columnLayout = addItem(newColumns());
    }
    CargoData* hold = Hold();
    // The row index sent back by a tap refers to this list, so list and rows must be renewed
    // together.
    data = hold ? hold->GetCargoList() : std::vector<MarketSource>{};
    for (size_t i = 0; i < data.size(); ++i) {
        auto row = std::make_shared<CargoPanel>(static_cast<int32_t>(i), data[i]);
        panelsCargo.push_back(row.get());
        // Rows alternate between columns: indexes 0, 2, 4 go to column 0 and 1, 3, 5 to column 1.
        if (columnLayout) columnLayout->addChildToColumn(row, static_cast<int>(i % 2));
    }
    Ship* ship = PlayerShip();
    const int32_t total = hold ? hold->cargoTotal() : 0;
    const int32_t full = ship && ship->info ? ship->info->fullCargo() : 0;
    // The bar is clamped while the text is not: 25 units in a hold of 20 fill the bar and read "25
    // / 20".
    if (CargoBar) CargoBar->setValue(std::min(total, std::max(full, 1)));
    if (CargoCountLabel) CargoCountLabel->setText(std::to_string(total) + " / " + std::to_string(full));
    // Jettison all looks idle while it would put nothing into space (an empty
    // hold, or one holding only the goods a story delivery keeps on board).
    Save* save = GameSave();
    const auto reserved = storyReserved(save);
    const int32_t leaving = hold ? total - CargoJettison::KeptOfAll(*hold, reserved) : 0;
    // With 12 units aboard and 5 of them kept, 7 would leave and the button is bright; with just
    // those 5 aboard nothing would leave and it is dimmed.
    if (DropAllCargoBTN) DropAllCargoBTN->setAlpha(leaving > 0 ? 1 : 0.3);
}

void CargoScreen::onCargoSelected(int32_t index) {
    // The index comes from an event and may not match the current list, so it is checked before
    // use, as is a line without goods.
    if (index < 0 || static_cast<size_t>(index) >= data.size() || !data[static_cast<size_t>(index)].goods) return;
    cargoSelectedIndex = index;
    const GoodsType* goods = data[static_cast<size_t>(index)].goods;
    // The name is kept for the answer, which comes later, when the same index may stand for other
    // goods.
    cargoSelectedName = goods->_typeName;
    PlaySound(EffectsSound::error);
    const std::string message = Text("DropCargoMessage") + ": " + goods->Name();
    ShowAlertText(message, "DropCargoHeader", {"YesAnswer", "NoAnswer"},
                  [self = weak(), this](const std::string* chosen) {
                      // The answer can arrive after the page is gone. The weak handle must be
                      // tested first, since isDisposed() already reads the object.
                      if (self.expired() || isDisposed()) return;
                      dropCargo_alert_closeHandler(chosen);
                  });
}

void CargoScreen::dropCargo_alert_closeHandler(const std::string* chosen) {
    CargoData* hold = Hold();
    Ship* ship = PlayerShip();
    Save* save = GameSave();
    // The alert hands back the text of the pressed button, so it is compared with the translated
    // "yes"; null or another text leaves the hold alone.
    if (chosen && *chosen == Text("YesAnswer") && hold && ship && !cargoSelectedName.empty()) {
        // Read at the time of the answer, so a mission change while the alert was open counts.
        const auto reserved = storyReserved(save);
        CargoJettison::DropKind(*hold, cargoSelectedName, reserved,
                                [ship](const std::string& name, int32_t count) { ship->DropCargo(name, count); });
        // DropKind edits the hold's arrays directly, so the change has to be announced here,
        // before the page is redrawn.
        if (hold->lineChanged) hold->lineChanged();
        SetData(true);
    }
    PlayButton();
}

void CargoScreen::DropAllCargoButton_triggeredHandler() {
    PlaySound(EffectsSound::error);
    ShowAlert("DropAllCargoMessage", "DropAllCargoHeader", {"YesAnswer", "NoAnswer"},
              [self = weak(), this](const std::string* chosen) {
                  if (self.expired() || isDisposed()) return;
                  dropAllCargo_alert_closeHandler(chosen);
              });
}

void CargoScreen::dropAllCargo_alert_closeHandler(const std::string* chosen) {
    if (chosen && *chosen == Text("YesAnswer")) {
        // The ship empties the hold itself; this page then just redraws what is left.
        if (Ship* ship = PlayerShip()) ship->DropAllCargo();
        SetData(true);
    }
    PlayButton();
}

// Takes down the content of either tab but leaves the tab bar standing, since onTabChange runs
// from the bar's own event. Pointers are nulled and lists emptied, so a second call in a row, as a
// tab change makes, finds no widgets to destroy.
void CargoScreen::Destroy() {
    for (CargoPanel* row : panelsCargo)
        if (row) row->Destroy();
    panelsCargo.clear();
    if (columnLayout) columnLayout->Destroy();
    columnLayout = nullptr;
    // The listener captures this page, so it is removed while the button pointer is still valid.
    if (DropAllCargoBTN) DropAllCargoBTN->removeEventListener(EventType::TRIGGERED, this);
    DropAllCargoBTN = nullptr;
    CargoBar = nullptr;
    CargoCountLabel = nullptr;
    cargoBarWithLabel = nullptr;
    if (cargoLayout) {
        ColumnsLayout::RemoveChildElements(cargoLayout);
        cargoLayout->removeFromParent(true);
    }
    cargoLayout = nullptr;
    for (MaterialPanel* row : materialPanels)
        if (row) row->Destroy();
    materialPanels.clear();
    stopListening(Events::CARGO_IN_SCREEN_SELECTED);
}

// The content goes before the base class disposes of the page; the guard makes a repeated call do
// nothing.
void CargoScreen::dispose() {
    if (isDisposed()) return;
    Destroy();
    ShipMenuPage::dispose();
}
