/*
 * Builds the docked service page and carries out what it sells: repairs, ammunition, fuel, paint
 * and drones. buildPage lays the sections out from top to bottom, and the repair list comes last
 * because the price labels must already exist when it fills them. Button handlers share one
 * pattern: price the job, compare the price with balance(), take the credits, change the ship or
 * its hold, then refresh the labels. The prices come from DockRules, so a label and its button
 * work from the same figure. The widget members are raw pointers to children of the page, valid
 * until dispose() clears them.
 */
#include "ui/screens/RepairScreen.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/input/TouchEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/Slider.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/MenuBackgroundWithImage.h"
#include "ui/elements/ShipPaintBrush.h"
#include "ui/elements/Tools.h"
#include "universe/Managers/FleetManager.h"
#include "base/ScreenFit.h"

using namespace engine;

namespace {
// The amount goes through toInt32 first, so a fractional balance is shown as whole credits.
std::string credits(double v) { return StringSupport::PriceAddDots(toInt32(v), " CR"); }
} // namespace

RepairScreen::RepairScreen() : DockScreen("RepairScreen") {
    setHeaderForm(HeaderForm::Return, "MenuClose");
    onHeaderButton = [this] { closeButton_triggeredHandler(); };
}

RepairScreen::~RepairScreen() = default;

// Without a player ship the repair list is skipped. UpdateLabels then never runs during the build,
// and the repair, supply and fuel labels keep their starting "0 CR".
void RepairScreen::buildPage() {
    building_ = true;
    dockFrame(4, 4);
    auto bg = std::make_shared<MenuBackgroundWithImage>(screenFits());
    bg->AddImage("service");
    setBackgroundSkin(bg);
    buildPrices();
    buildPaint();
    buildDrones();
    Ship* ship = playerShip();
    if (ship) buildRepairList();
    if (ship && ship->info) ship->info->Temperature = 45;
    building_ = false;
}

// Builds three rows of four equal columns: headings, amounts and buttons. The balance column has
// no button, but the button row still gets four columns so that each button stands under its own
// amount.
void RepairScreen::buildPrices() {
    auto heads = Tools::CreateColumnLayout(4, true, true, "left");
    for (const char* key : {"RepairHeader", "ResupplyHeader", "FuelHeader", "MarketSellBuyBalance"}) {
        auto box = Tools::CreateRowLayout(1, 0, 0, "center", true);
        if (auto tex = InterfaceTexture("bg_tab_bg_blue")) box->setBackgroundSkin(std::make_shared<Image>(tex));
        auto label = std::make_shared<Label>();
        StyleLabel(*label, 12, 0xFFC6F1FF);
        label->setText(Upper(Text(key)));
        labels.push_back(box->addChild(label));
        layouts.push_back(box.get());
        heads->addChild(box);
    }
    items_.push_back(addItem(heads));
    auto values = Tools::CreateColumnLayout(4, true, true, "left");
    // The order must match the heading keys above, since only the position ties an amount to its
    // heading.
    Label** slots[] = {&RepairContent, &SuppliesContent, &FuelContent, &BalanceContent};
    for (Label** slot : slots) {
        auto label = std::make_shared<Label>();
        StyleLabel(*label, 12, 0xFFFFFFFF);
        label->setText("0 CR");
        *slot = values->addChild(label);
    }
    // The balance is filled in at once because, unlike the other three amounts, it does not depend
    // on a ship.
    BalanceContent->setText(credits(balance()));
    items_.push_back(addItem(values));
    auto buttons = Tools::CreateColumnLayout(4, true, true, "left");
    // Takes the button field by reference and the handler as a member pointer, so creating a
    // button also stores it where UpdateLabels later looks for it.
    auto make = [&](const char* key, Button*& field, void (RepairScreen::*handler)()) {
        auto b = std::make_shared<Button>();
        b->setLabel(Text(key));
        b->addEventListener(EventType::TRIGGERED, this, [this, handler](Event&) { (this->*handler)(); });
        field = buttons->addChild(b);
    };
    make("RepairAllBtn", RepairAllButton, &RepairScreen::AllButton_triggeredHandler);
    make("ByShipAmmo", SupplyButton, &RepairScreen::SupplyButton_triggeredHandler);
    make("BTN_BuyFuel", FuelButton, &RepairScreen::FuelButton_triggeredHandler);
    items_.push_back(addItem(buttons));
}

// Without a ship only the header is added. The slider pointers then stay null, which setShipColor
// takes as its sign to do nothing.
void RepairScreen::buildPaint() {
    addItem(CreateHeader(Upper(Text("ShipColorHeader")), InterfaceTexture("bg_blue_small"), 1));
    Ship* ship = playerShip();
    if (!ship) return;
    auto* grid = addItem(std::make_shared<ColumnsLayout>(Landscape() ? 2 : 1, "justify", "justify"));
    grids_.push_back(grid);
    // A ship without a colour image starts the sliders at white and at the value for full alpha.
    const uint32_t rgb = ship->_img_color ? ship->_img_color->color() : 0xFFFFFF;
    const int32_t a = DockRules::AlphaSliderValue(ship->_img_color ? ship->_img_color->alpha() : 1.0);
    // The value is set before the CHANGE listener is attached, so filling in the starting colour
    // does not repaint the ship.
    auto row = [&](const char* key, Slider*& field, double min, double value, int column) {
        auto slider = std::make_shared<Slider>();
        slider->setMinimum(min);
        slider->setMaximum(255);
        slider->setStep(1);
        slider->setValue(value);
        slider->addEventListener(EventType::CHANGE, this, [this](Event&) { setShipColor(); });
        field = slider.get();
        grid->addChildToColumn(CaptionRow(Text(key), slider), column);
    };
    // Each channel is shifted down and masked to 8 bits: 0x3366CC gives red 0x33 = 51, green 0x66
    // = 102 and blue 0xCC = 204.
    row("ColorRed", slider_red, 0, (rgb >> 16) & 0xFF, 0);
    row("ColorGreed", slider_green, 0, (rgb >> 8) & 0xFF, 0);
    row("ColorBlue", slider_blue, 0, rgb & 0xFF, 0);
    // Alpha starts at 1 where the colours start at 0, so this slider cannot make the ship fully
    // transparent.
    row("ColorAlpha", slider_alpha, 1, a, 1);
    auto brush = std::make_shared<ShipPaintBrush>();
    // Alpha goes into the top byte and the colour is added below it: alpha 128 with 0x3366CC gives
    // 0x803366CC. Adding works like a bitwise OR here as long as rgb stays within 24 bits.
    brush->setColor(static_cast<uint32_t>(shl(a, 24)) + rgb);
    ColorBrushImg = brush.get();
    auto result = Tools::CreateColumnLayout(2, true, false, "left");
    auto caption = std::make_shared<Label>();
    caption->setText(Text("ColorResult"));
    result->addChild(caption);
    result->addChild(brush);
    grid->addChildToColumn(result, 1);
    const auto& palette = ShipType::commonColors();
    if (!palette || palette->empty()) return;
    auto swatches = Tools::CreateColumnLayout(static_cast<int>(palette->size()), true, false, "left");
    for (uint32_t colour : *palette) {
        auto swatch = std::make_shared<ShipPaintBrush>();
        swatch->setScale(0.7);
        swatch->setColor(colour);
        if (swatch->ColorBrushHoverImg) swatch->ColorBrushHoverImg->setAlpha(DockRules::kPaletteAlpha);
        // The listener belongs to the swatch itself, so it captures a raw pointer; a captured
        // shared_ptr would make the swatch keep itself alive.
        ShipPaintBrush* s = swatch.get();
        swatch->addEventListener(EventType::TOUCH, this, [this, s](Event& e) {
            auto* te = dynamic_cast<TouchEvent*>(&e);
            if (!te) return;
            for (const Touch& t : te->touches()) {
                // A press dims the swatch, and the release picks its colour through PickColor,
                // which sets the swatch back to full alpha.
                if (t.phase == TouchPhase::Began && s->ColorBrushImg) s->ColorBrushImg->setAlpha(0.5);
                if (t.phase == TouchPhase::Ended) PickColor(*s);
            }
        });
        swatches->addChild(swatch);
    }
    grid->addChildToColumn(swatches, 1);
}

// Copies the swatch's colour into the four sliders, then applies them through setShipColor, so a
// palette pick and a slider drag take the same path to the ship.
void RepairScreen::PickColor(ShipPaintBrush& swatch) {
    PlaySound(EffectsSound::menuClick);
    if (!swatch.ColorBrushHoverImg) return;
    // The inverse of the division by 256 in setShipColor: an image alpha of 0.5 becomes slider
    // value 128.
    const int32_t a = toInt32(swatch.ColorBrushHoverImg->alpha() * 256);
    const uint32_t c = swatch.ColorBrushHoverImg->color();
    if (slider_alpha) slider_alpha->setValue(a);
    if (slider_blue) slider_blue->setValue(c & 0xFF);
    if (slider_green) slider_green->setValue((c >> 8) & 0xFF);
    if (slider_red) slider_red->setValue((c >> 16) & 0xFF);
    setShipColor();
    if (swatch.ColorBrushImg) swatch.ColorBrushImg->setAlpha(1);
}

// Reads all four sliders and passes the colour to the ship, the preview brush and the escort. It
// needs every slider to exist, because a CHANGE could otherwise arrive with only part of the
// colour known.
void RepairScreen::setShipColor() {
    if (!slider_red || !slider_green || !slider_blue || !slider_alpha) return;
    const double a = std::trunc(slider_alpha->value());
    const uint32_t c = DockRules::PackColor(slider_red->value(), slider_green->value(), slider_blue->value(), a);
    if (Ship* ship = playerShip(); ship && ship->_img_color) {
        // The ship's image takes colour and alpha separately, so the alpha byte is masked off
        // here. Alpha is stored as a fraction of 256: slider 204 gives 0.796875, and the top value
        // 255 gives just under 1.
        ship->_img_color->setColor(c & 0xFFFFFF);
        ship->_img_color->setAlpha(a / 256);
    }
    if (ColorBrushImg) ColorBrushImg->setColor(c);
    // Comes last, once the player's ship already carries the new colour.
    FleetManager::ChangeFleetColor();
}

// Creates the drone row with placeholder figures, then lets the ordinary handlers replace them, so
// that the counts and captions are worked out in one place only.
void RepairScreen::buildDrones() {
    addItem(CreateHeader(Upper(Text("DronesHeader")), InterfaceTexture("bg_blue_small"), 1));
    auto* grid = addItem(std::make_shared<ColumnsLayout>(3, "justify", "justify"));
    grids_.push_back(grid);
    auto label = std::make_shared<Label>();
    label->setText(Text("DronesOnBoard") + ": 0 / 0");
    DronesContentLabel = label.get();
    grid->addChildToColumn(label, 0);
    auto buy = std::make_shared<Button>();
    buy->setLabel(Text("DronesBuyBtn"));
    buy->addEventListener(EventType::TRIGGERED, this, [this](Event&) { BuyDronesBtn_triggeredHandler(); });
    BuyDronesBtn = buy.get();
    grid->addChildToColumn(buy, 1);
    auto count = std::make_shared<NumericStepper>();
    // The limit of 99 is provisional: the buy handler called below replaces it with the free room
    // in the hold. It stays only when there is no ship, ship info or hold.
    count->setMinimum(0);
    count->setMaximum(99);
    count->setValue(0);
    count->setStep(1);
    ScreenFit::keepIn(screenFits(), count, [](auto& o, double W, double) { o.setWidth(W * 0.5); });
    count->addEventListener(EventType::CHANGE, this, [this](Event&) { onDroneStepperChange(); });
    BuyDroneStepper = count.get();
    grid->addChildToColumn(count, 2);
    auto note = std::make_shared<Label>();
    StyleLabel(*note, 11, 0xFFFFD270);
    note->setVisible(false);
    note->setIncludeInLayout(false);
    DronesNoteLabel = addItem(note);
    // With the stepper at 0 this buys nothing; it is called for the drone count and the stepper's
    // maximum that it sets. The next call then writes the price into the button's caption.
    BuyDronesBtn_triggeredHandler();
    onDroneStepperChange();
}

// Builds a row's caption from the module's present state, so it must be called again after a
// repair. The row is not range-checked here; callers pass only indexes within
// slotsAvaibleForRepair. A slot without a module or type gives an empty text, and a slot beyond
// ModulesSizeMax shows size 0.
std::string RepairScreen::rowText(size_t row) const {
    Ship* ship = playerShip();
    const int32_t slot = slotsAvaibleForRepair[row];
    const Module* m = ship && ship->modules ? ship->modules->at(slot) : nullptr;
    if (!m || !m->Type()) return {};
    const int32_t size = slot < static_cast<int32_t>(ship->modules->ModulesSizeMax.size())
                             ? ship->modules->ModulesSizeMax[slot]
                             : 0;
    // Integrity is a fraction and the per cent is floored, so 0.619 reads 61% and a module at
    // 0.999 reads 99%, not 100%.
    return "[" + std::to_string(size) + "] " + m->Type()->ModuleSubTypeName().value_or("") + " " +
           m->Type()->ModuleClassName() + "   " + std::to_string(toInt32(std::floor(m->integrityPercent() * 100))) +
           "%";
}

// Collects the slots of worn modules, then adds one button for each. Entry r of
// slotsAvaibleForRepair and entry r of repairRows describe the same module, and the repair
// handlers rely on that pairing. A repaired module keeps its place in both lists, so the indexes
// held by the buttons stay valid.
void RepairScreen::buildRepairList() {
    Ship* ship = playerShip();
    if (!ship->modules || !ship->info) return;
    for (int32_t i = 0; i < ship->modules->size(); ++i) {
        Module* m = ship->modules->at(i);
        if (!m || !m->Type()) continue;
        // The hull's maximum is taken from the ship before the wear test below; otherwise the hull
        // would be measured against whatever maximum the module last held.
        if (m->Type()->category == &ModuleSubType::Hull) m->integrityMax = ship->info->HullMax;
        if (m->integrityPercent() >= 1) continue;
        slotsAvaibleForRepair.push_back(i);
    }
    auto header = CreateHeader(Upper(Text("RepairScreenModulesHeader")), InterfaceTexture("bg_blue_small"), 1);
    // Has to wait until the slots are collected, because CalcTotalCost sums over that list.
    UpdateLabels();
    addItem(header);
    for (size_t r = 0; r < slotsAvaibleForRepair.size(); ++r) {
        auto b = std::make_shared<Button>();
        b->setLabel(rowText(r));
        b->setHorizontalAlign(HorizontalAlign::LEFT);
        b->addEventListener(EventType::TRIGGERED, this, [this, r](Event&) { RepairOne(r); });
        repairRows.push_back(addItem(b));
    }
}

// Unlike the price of a single row, this share also depends on the slot number and the ship's base
// cost. The shares therefore need not add up to the sum of the row prices. An empty slot adds 0.
int32_t RepairScreen::RepairShareOf(int32_t slot) {
    Ship* ship = playerShip();
    const Module* m = ship && ship->modules ? ship->modules->at(slot) : nullptr;
    if (!m || !m->Type()) return 0;
    return DockRules::RepairPrice(slot, m->Type()->cost(), m->integrityPercent(),
                                  ship->type ? ship->type->baseCost : 0);
}

int32_t RepairScreen::RowRepairPriceOf(int32_t slot) {
    Ship* ship = playerShip();
    const Module* m = ship && ship->modules ? ship->modules->at(slot) : nullptr;
    if (!m || !m->Type()) return 0;
    return DockRules::RowRepairPrice(m->Type()->cost(), m->integrityPercent());
}

// The sum is kept in 64 bits: two shares of 2,000,000,000 make 4,000,000,000, which an int32_t
// cannot hold. RepairTotal turns the sum into the 32-bit price.
int32_t RepairScreen::CalcTotalCost() const {
    int64_t total = 0;
    for (int32_t slot : slotsAvaibleForRepair) total += RepairShareOf(slot);
    return DockRules::RepairTotal(total);
}

// With `full` false this is only a quote. The supply button passes true after payment, to have the
// ammunition filled up.
int32_t RepairScreen::CalculateSupplyCost(bool full) {
    Ship* ship = playerShip();
    return ship && ship->modules ? DockRules::SupplyCost(*ship->modules, full) : 0;
}

namespace {
// The whole credits a full tank costs: the figure the table shows and the
// sum the button takes.
int32_t fuelCharge() {
    Ship* ship = DockScreen::playerShip();
    return ship && ship->info ? DockRules::FuelCharge(ship->info->FuelMax(), ship->info->Fuel()) : 0;
}
} // namespace

// Works every price out afresh from the ship, so it is called after anything that changes credits,
// wear, ammunition or fuel. A price of zero dims its button but does not disable it. Each widget
// is tested for null because a section may not have been built or may already be released.
void RepairScreen::UpdateLabels() {
    const int32_t repair = CalcTotalCost();
    const int32_t supply = CalculateSupplyCost(false);
    const int32_t fuel = fuelCharge();
    if (BalanceContent) BalanceContent->setText(credits(balance()));
    if (RepairContent) RepairContent->setText(credits(repair));
    if (FuelContent) FuelContent->setText(credits(fuel));
    if (SuppliesContent) SuppliesContent->setText(credits(supply));
    if (SupplyButton) SupplyButton->setAlpha(supply <= 0 ? 0.3 : 1);
    if (RepairAllButton) RepairAllButton->setAlpha(repair <= 0 ? 0.3 : 1);
    if (FuelButton) FuelButton->setAlpha(fuel <= 0 ? 0.3 : 1);
    UpdateDroneLook();
}

void RepairScreen::RepairOne(size_t row) {
    Ship* ship = playerShip();
    if (!ship || !ship->modules || row >= slotsAvaibleForRepair.size()) return;
    Module* m = ship->modules->at(slotsAvaibleForRepair[row]);
    if (!m) return;
    const int32_t price = RowRepairPriceOf(slotsAvaibleForRepair[row]);
    // The balance has to be greater than the price, in whole credits: with 500.9 credits the cast
    // gives 500, and a repair for 500 is refused.
    if (static_cast<int64_t>(price) < static_cast<int64_t>(balance())) {
        addCredits(-price);
        m->integrity = m->integrityMax;
        // The caption is read back from the module, so this must follow the change of integrity.
        if (row < repairRows.size() && repairRows[row]) repairRows[row]->setLabel(rowText(row));
        UpdateLabels();
        PlaySound(EffectsSound::repairOnStation);
    } else {
        Refuse("NotEnoughCreditsWarning", "NotEnoughCreditsHeader");
    }
}

void RepairScreen::AllButton_triggeredHandler() {
    Ship* ship = playerShip();
    if (!ship || !ship->modules) return;
    // The total is fixed before the loop, because restoring a module changes the integrity its
    // share is worked out from. The same figure is tested here and charged below.
    const int32_t total = CalcTotalCost();
    // As in RepairOne, a balance equal to the price is refused.
    if (static_cast<int64_t>(total) >= static_cast<int64_t>(balance())) {
        ShowAlert("NotEnoughCreditsWarning", "NotEnoughCreditsHeader", {"OkButton"});
        return;
    }
    for (size_t r = 0; r < slotsAvaibleForRepair.size(); ++r) {
        if (Module* m = ship->modules->at(slotsAvaibleForRepair[r])) {
            m->integrity = m->integrityMax;
            m->needReset = false;
        }
        if (r < repairRows.size() && repairRows[r]) repairRows[r]->setLabel(rowText(r));
    }
    addCredits(-total);
    PlaySound(EffectsSound::repairOnStation);
    Notice(ButtonNames::BUTTON_SCREEN_ACTION_REPAIR_ALL);
    UpdateLabels();
}

// Here a balance equal to the price is enough, unlike for the repairs.
void RepairScreen::SupplyButton_triggeredHandler() {
    const int32_t price = CalculateSupplyCost(false);
    if (balance() < static_cast<int64_t>(price)) {
        ShowAlert("NotEnoughCreditsWarning", "NotEnoughCreditsHeader", {"MissionCompletedGetAnswer"});
        return;
    }
    PlaySound(EffectsSound::ammoLoad);
    addCredits(-price);
    // Called for its effect, with the result dropped. The quote had to be taken earlier, while the
    // ammunition was still missing, and RecalcAmmo follows so that it sees the refilled modules.
    CalculateSupplyCost(true);
    if (Ship* ship = playerShip(); ship && ship->info) ship->info->RecalcAmmo();
    UpdateLabels();
}

void RepairScreen::FuelButton_triggeredHandler() {
    Ship* ship = playerShip();
    if (!ship || !ship->info) return;
    // Read before the tank is filled, since the charge depends on the present fuel level. A price
    // equal to the balance is accepted.
    const int32_t price = fuelCharge();
    if (balance() < static_cast<int64_t>(price)) {
        ShowAlert("NotEnoughCreditsWarning", "NotEnoughCreditsHeader", {"MissionCompletedGetAnswer"});
        return;
    }
    addCredits(-price);
    ship->info->Fuel(ship->info->FuelMax());
    Notice(ButtonNames::BUTTON_SCREEN_ACTION_REFUEL);
    UpdateLabels();
    // Sent after the fuel has been set, so that listeners work with the full tank.
    Bus::get().dispatchEventWith(Events::RECALC_JUMP, true);
    PlaySound(EffectsSound::refuelOnStation);
}

// Buys the number on the stepper, as far as DronesToBuy allows for the balance and the free room,
// then brings the count, the stepper and the button up to date. buildDrones also calls it for this
// second half alone.
void RepairScreen::BuyDronesBtn_triggeredHandler() {
    Ship* ship = playerShip();
    CargoData* hold = cargo();
    if (!ship || !ship->info || !hold || !BuyDroneStepper) return;
    const int32_t free = ship->info->fullCargo() - hold->cargoTotal();
    const int32_t n = DockRules::DronesToBuy(BuyDroneStepper->value(), balance(), free);
    // Reset only after the wanted number has been read into n.
    BuyDroneStepper->setValue(0);
    addCredits(-static_cast<double>(n) * DockRules::kDronePrice);
    hold->AddCargoByName(GoodsType::Drone->_typeName, n);
    const int32_t aboard = hold->GetCargoTypeCountByName(GoodsType::Drone->_typeName);
    const int32_t freeAfter = ship->info->fullCargo() - hold->cargoTotal();
    // The second figure is the drones aboard plus the room still free, not the size of the hold.
    // With a hold of 40 filled to 25, 5 of them drones, the label reads 5/20.
    if (DronesContentLabel)
        DronesContentLabel->setText(Text("DronesOnBoard") + ": " + std::to_string(aboard) + "/" +
                                    std::to_string(freeAfter + aboard));
    // An overfilled hold gives a negative free room, which is raised to 0 so that the maximum does
    // not fall below the minimum.
    BuyDroneStepper->setMaximum(std::max(0, freeAfter));
    if (n > 0) UpdateLabels();   // the drone button's look with them
    else UpdateDroneLook();
}

void RepairScreen::onDroneStepperChange() {
    PlaySound(EffectsSound::stepper);
    UpdateOnStepperChange();
}

void RepairScreen::UpdateOnStepperChange() {
    if (!BuyDroneStepper || !BuyDronesBtn) return;
    // The step is renewed at each change from the time of that change, as DockRules::Stepper
    // decides.
    BuyDroneStepper->setStep(stepper.change(Clock::getTimer()));
    // The caption prices the number on the stepper, not the number DronesToBuy would grant.
    BuyDronesBtn->setLabel(Text("DronesBuyBtn") + " [" + credits(BuyDroneStepper->value() * DockRules::kDronePrice) +
                           "]");
    UpdateDroneLook();
}

// Separates two reasons for a dimmed button. If no drone could be bought at all, the note says
// why; if the stepper merely stands at 0, the button is dimmed without a note.
void RepairScreen::UpdateDroneLook() {
    if (!BuyDronesBtn || !BuyDroneStepper) return;
    Ship* ship = playerShip();
    CargoData* hold = cargo();
    // A missing ship, ship info or hold counts as no free room, so it gives the same note as a
    // full hold.
    const int32_t free = ship && ship->info && hold ? ship->info->fullCargo() - hold->cargoTotal() : 0;
    std::string why;
    // Room is tested first: with a full hold and too few credits, the note speaks of room.
    if (free <= 0) why = Text("DronesNoRoom");
    else if (balance() < DockRules::kDronePrice) why = Text("DronesNoCredits");
    const bool buys = why.empty() && DockRules::DronesToBuy(BuyDroneStepper->value(), balance(), free) > 0;
    BuyDronesBtn->setAlpha(buys ? 1 : 0.3);
    if (DronesNoteLabel) {
        DronesNoteLabel->setText(why);
        DronesNoteLabel->setVisible(!why.empty());
        // Visibility alone would leave an empty gap in the column, so the hidden note is taken out
        // of the layout too.
        DronesNoteLabel->setIncludeInLayout(!why.empty());
    }
}

void RepairScreen::closeButton_triggeredHandler() {
    PlayButton();
    go(MarketMenu::SCREEN_STATION_ID);
    if (MarketMenu::_instance) MarketMenu::_instance->setVisible(false);
}

// The early return makes a second call harmless. The pointers are set to null after the children
// are released, so the null tests in UpdateLabels, setShipColor and UpdateDroneLook also hold for
// a call that comes late. The base class is disposed of last.
void RepairScreen::dispose() {
    if (isDisposed()) return;
    releaseBuilt();
    for (auto*& g : grids_) {
        if (g) g->Destroy();
        g = nullptr;
    }
    grids_.clear();
    RepairContent = SuppliesContent = FuelContent = BalanceContent = DronesContentLabel = DronesNoteLabel = nullptr;
    RepairAllButton = SupplyButton = FuelButton = BuyDronesBtn = nullptr;
    BuyDroneStepper = nullptr;
    slider_red = slider_green = slider_blue = slider_alpha = nullptr;
    ColorBrushImg = nullptr;
    repairRows.clear();
    items_.clear();
    DockScreen::dispose();
}
