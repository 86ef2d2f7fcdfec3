/*
 * Lists the parked ships and carries out what the player picks for one: fly it, have it moved here
 * or sell it. A tapped row stores its index in selectedShipIndex, and the answer handlers find the
 * ship again through selected(). ActionShip_Handler branches on the answer and on where the ship
 * is parked. A move passes through WrongStation_Handler, which works out the fee, and
 * ShipTransfer_Handler, which charges it. The index refers to the save's ship list, so the rows
 * are redrawn after a sale.
 */
#include "ui/screens/GarageScreen.h"

#include <cmath>

#include "assets/DBs.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Point.h"
#include "engine/io/NumberFormat.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/StringSupport.h"
#include "system/modules/CargoRack.h"
#include "ui/MarketMenu.h"
#include "ui/elements/GarageShipPanelItem.h"
#include "ui/elements/RowIndexData.h"
#include "ui/PortHandOver.h"
#include "ui/screens/DockRules.h"
#include "universe/Managers/ShipsManager.h"
#include "data/RealStar.h"

using namespace engine;

const std::string& GarageScreen::currentStation() { return handedOver().shipyardStation; }
int32_t GarageScreen::stationX() { return handedOver().shipyardX; }
int32_t GarageScreen::stationY() { return handedOver().shipyardY; }

GarageScreen::GarageScreen() : DockScreen("YourShipsHeader") {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

GarageScreen::~GarageScreen() = default;

void GarageScreen::buildPage() {
    dockFrame(0, 0);
    DrawShipsList();
    // The event may carry the index in a RowIndexData or as a bare int32_t. Other payloads are
    // ignored.
    listen(Events::GARAGE_SHIP_SELECTED, [this](Event& e) {
        if (const auto* d = e.dataAs<RowIndexData>()) onShipSelected(d->index);
        else if (const auto* i = e.dataAs<int32_t>()) onShipSelected(*i);
    });
}

// Destroys the rows and forgets them. The loop takes a reference to the pointer so that the null
// is written back into the list. A second call finds an empty list and does nothing, which lets
// both DrawShipsList and dispose use it.
void GarageScreen::Destory() {
    for (auto*& r : rows) {
        if (r) r->Destroy();
        r = nullptr;
    }
    rows.clear();
}

void GarageScreen::DrawShipsList() {
    Destory();
    Save* s = game();
    // The first row has index -1 and no ship. It is added before the save is checked, so it
    // appears even without a save.
    rows.push_back(addItem(std::make_shared<GarageShipPanelItem>(-1, nullptr, true, false)));
    if (!s) return;
    for (size_t i = 0; i < s->_ships.size(); ++i) {
        const auto& ship = s->_ships[i];
        if (!ship) continue;
        // The row carries the ship's position in the save's list, not its row number. The two
        // differ because of the first row and because empty slots are skipped. The last argument
        // is true for a ship parked at another station.
        rows.push_back(addItem(std::make_shared<GarageShipPanelItem>(static_cast<int32_t>(i), ship, false,
                                                                     ship->Station != currentStation())));
    }
    if (s->_ships.size() >= DockRules::kCollectorShips) Unlock(Achievement::Collector);
}

// Checks the index again at each use, since the list may have changed while a question was open.
// It gives null for -1, for an index past the end, for an empty slot and without a save. The save
// owns the ship, so the pointer must not be used once its list entry is erased.
ShipData* GarageScreen::selected() const {
    Save* s = game();
    if (!s || selectedShipIndex < 0 || static_cast<size_t>(selectedShipIndex) >= s->_ships.size()) return nullptr;
    return s->_ships[static_cast<size_t>(selectedShipIndex)].get();
}

void GarageScreen::onShipSelected(int32_t index) {
    PlayButton();
    selectedShipIndex = index;
    AskPage("ShipGarageActionQuestion", "ShipGarageActionQuestionHeader",
            {"GarageActionUse", "GarageActionSell", "GarageActionCancel"},
            [this](const std::string* chosen) { ActionShip_Handler(chosen); });
}

void GarageScreen::ActionShip_Handler(const std::string* chosen) {
    if (!chosen) return;
    Save* s = game();
    ShipData* ship = selected();
    if (!ship || !s) return;
    // Answers arrive as the translated caption of the button, so they are compared with Text() of
    // the key and not with the key itself.
    if (*chosen == Text("GarageActionSell")) {
        PlaySound(EffectsSound::error);
        AskPage("SellQuestion", "GarageActionSell", {"GarageActionSell", "GarageActionCancel"},
                [this](const std::string* c) { SellAction_Handler(c); });
        return;
    }
    if (*chosen != Text("GarageActionUse")) return;
    PlayButton();
    const int32_t cargoAboard = cargo() ? cargo()->cargoTotal() : 0;
    int32_t capacity = 0;
    // Adds up the cargo racks fitted to the chosen ship, because the cargo aboard has to fit them.
    // With racks of 10 and 20 the capacity is 30: a load of 30 passes and 31 is refused.
    for (const auto& m : ship->Modules)
        if (m && m->Type())
            if (const auto* rack = dynamic_cast<const CargoRack*>(m->Type())) capacity += rack->capacity;
    const OwnStationData* own = s->_ownStation.get();
    if (ship->Station == currentStation()) {
        if (capacity < cargoAboard) {
            Refuse("DropCargoToBuyShip", "DropCargoToBuyShipHeader", "MissionCompletedGetAnswer");
            return;
        }
        // A shared copy keeps the ship alive when its list entry is erased below. The erase uses
        // the index again after ParkCurrentShip, so parking must not shift the entries up to that
        // index.
        auto chosenShip = s->_ships[static_cast<size_t>(selectedShipIndex)];
        ParkCurrentShip(currentStation());
        s->_shipCurrent = chosenShip;
        s->_ships.erase(s->_ships.begin() + selectedShipIndex);
        ShipsManager::LoadShip(false);
        PlaySound(EffectsSound::out_of_station);
        Bus::get().dispatchEventWith(Events::SPAWN_PLAYER_SHIP, true,
                                     Point(static_cast<double>(stationX()), static_cast<double>(stationY())));
        go(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
        if (MarketMenu::_instance) MarketMenu::_instance->setVisible(false);
        AutoSave();
        return;
    }
    std::string name = ship->Station, system;
    // The player's own station is matched by name first and takes its system from the save. Other
    // stations are looked up on the charts.
    if (own && ship->Station == own->_stationName) {
        system = own->_systemName;
    } else if (auto record = DBs::GetStation(ship->Station)) {
        name = record->Name;
        system = record->system;
    } else {
        // A ship parked at a station the charts no longer hold cannot be moved.
        Log::warning("garage: the station \"" + ship->Station + "\" of a parked ship is not on the charts");
        Refuse("DockStationUnknown", "CurrStationErrorHeader", "MissionCompletedGetAnswer");
        return;
    }
    PlaySound(EffectsSound::error);
    // The alert can outlive this page. The weak pointer is tested first, because isDisposed() may
    // not be called on a page that is gone.
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(Text("CurrStationError") + name + " (" + system + ")", "CurrStationErrorHeader",
                  {"TransferShipBTN", "MissionCompletedGetAnswer"}, [self, this](const std::string* c) {
                      if (!self.expired() && !isDisposed()) WrongStation_Handler(c);
                  });
}

// Gives the straight-line distance between the two stars. The player's own station takes its place
// from the save, at either end, and other stations take theirs from the charts. Places (0, 0) and
// (3, 4) give the root of 9 + 16, which is 5.
std::optional<double> GarageScreen::TransferDistance(const std::string& here, const std::string& there) {
    Save* s = game();
    OwnStationData* own = s && s->_ownStation ? s->_ownStation.get() : nullptr;
    auto star = [](const std::string& name) -> std::shared_ptr<RealStar> {
        auto record = DBs::GetStation(name);
        return record ? record->systemObject : nullptr;
    };
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (own && here == own->_stationName) {
        auto b = star(there);
        if (!b) return std::nullopt;
        // A place of 0, 0 counts as not filled in yet. It is read from the charts and written to
        // the station's save data, so this call can change the save.
        if (own->_secX == 0 && own->_secY == 0)
            if (auto sys = DBs::GetSystem(own->_systemName)) {
                own->_secX = sys->x;
                own->_secY = sys->y;
            }
        ax = own->_secX, ay = own->_secY, bx = b->x, by = b->y;
    } else if (own && there == own->_stationName) {
        auto a = star(here);
        if (!a) return std::nullopt;
        ax = a->x, ay = a->y, bx = own->_secX, by = own->_secY;
    } else {
        auto a = star(here), b = star(there);
        if (!a || !b) return std::nullopt;
        ax = a->x, ay = a->y, bx = b->x, by = b->y;
    }
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

void GarageScreen::WrongStation_Handler(const std::string* chosen) {
    if (!chosen) return;
    PlayButton();
    ShipData* ship = selected();
    if (*chosen != Text("TransferShipBTN") || !ship) return;
    const ShipType* type = ShipType::GetTypeByName(ship->Type);
    const std::optional<double> found = TransferDistance(currentStation(), ship->Station);
    if (!type || !found) {
        Refuse("DockStationUnknown", "TransferShipError", "MissionCompletedGetAnswer");
        return;
    }
    const double d = DockRules::TransferDistance(*found);
    // The fee is kept in a member because ShipTransfer_Handler charges it after the player agrees.
    // It is worked out from the unrounded distance, while the message rounds down: 12.8 is shown
    // as 12.
    shipTransferCost = DockRules::ShipTransferCost(d, type->baseCost, type->shipPurpose);
    const std::string message = Text("TransferShipQ0") + "\n" + Text("TransferShipQ1") +
                                type->Name().value_or(type->_typeName) + "\n" + Text("TransferShipQ2") +
                                NumberFormat::toString(std::floor(d)) + " ly \n" + Text("TransferShipQ3") +
                                StringSupport::PriceAddDots(shipTransferCost, "CR");
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, "TransferShipH", {"TransferShipBTN", "BuyNewShipCancel"},
                  [self, this](const std::string* c) {
                      if (!self.expired() && !isDisposed()) ShipTransfer_Handler(c);
                  });
}

void GarageScreen::ShipTransfer_Handler(const std::string* chosen) {
    if (!chosen) return;
    if (*chosen != Text("TransferShipBTN")) {
        PlayButton();
        return;
    }
    ShipData* ship = selected();
    if (!ship) return;
    // The balance must be greater than the fee: a fee of 500 is refused with 500 credits and
    // accepted with 501.
    if (static_cast<int64_t>(shipTransferCost) >= static_cast<int64_t>(balance())) {
        Refuse("NotEnoughCreditsWarning", "TransferShipError", "MissionCompletedGetAnswer");
        return;
    }
    addCredits(-static_cast<double>(shipTransferCost));
    ship->Station = currentStation();
    // Redrawn after the station changes, as a row is told when it is built whether its ship is
    // elsewhere.
    DrawShipsList();
    PlaySound(EffectsSound::missionReward);
    ShowAlert("TransferShipCompleted", "MissionGoToStationCompletedHeader", {"MissionCompletedGetAnswer"});
}

void GarageScreen::SellAction_Handler(const std::string* chosen) {
    if (!chosen) return;
    PlayButton();
    Save* s = game();
    ShipData* ship = selected();
    if (*chosen != Text("GarageActionSell") || !ship || !s) return;
    // The value is worked out before the erase, which can free the ship that the plain pointer
    // refers to.
    const auto value = ShipsManager::CalcCurrShipDataCost(ship);
    s->_ships.erase(s->_ships.begin() + selectedShipIndex);
    // A negative value (default fittings dearer than the ship) is taken from
    // the credits down to 0 at most.
    if (value) addCredits(value->cost);
    PlaySound(EffectsSound::missionReward);
    AutoSave();
    DrawShipsList();
}

void GarageScreen::backButton_triggeredHandler() { go(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID); }

void GarageScreen::dispose() {
    if (isDisposed()) return;
    // Listening stops before the rows go, so a late selection can't open a question on a page
    // being taken down.
    stopListening(Events::GARAGE_SHIP_SELECTED);
    Destory();
    DockScreen::dispose();
}
