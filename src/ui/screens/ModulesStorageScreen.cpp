/*
 * Shows the stored modules that pass the slot's restrictions and lets the player fit, transfer or
 * sell one. DrawPanels filters the save's storage into parallel lists, and a row reports its place
 * in those lists through MODULE_IN_SHOP_SELECTED. onSlotSelected keeps that place in ind_item, and
 * linked() turns it back into a storage index at every later step, because the storage may change
 * while a question is on screen. The slot number, size range, restrictions and station name are
 * static fields that are only read here, so they must be set before the page is built.
 */
#include "ui/screens/ModulesStorageScreen.h"

#include <cmath>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Event.h"
#include "engine/io/NumberFormat.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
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
#include "ui/MarketMenu.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/ModulePanel.h"
#include "ui/screens/DockRules.h"
#include "ui/screens/ModuleStorage.h"
#include "data/RealStar.h"

using namespace engine;

ModulesStorageScreen::ModulesStorageScreen() {
    setHeaderForm(HeaderForm::Back, "MenuReturn");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

ModulesStorageScreen::~ModulesStorageScreen() = default;

void ModulesStorageScreen::buildPage() {
    setTitle(Text("FromStorageModules"));
    dockFrame(2, 10);
    DrawPanels();
    // The event carries the row's place in the filtered list, not its place in the storage; an
    // event without an int32_t is ignored.
    listen(Events::MODULE_IN_SHOP_SELECTED, [this](Event& e) {
        if (const auto* i = e.dataAs<int32_t>()) onSlotSelected(*i);
    });
}

// Drops the rows and the four parallel lists together, so that one index cannot point into lists
// of two different builds. The panel pointers are not owned here, and Columns is set to null,
// which lets both DrawPanels and dispose call this when nothing is built.
void ModulesStorageScreen::DestroyPanels() {
    for (auto*& p : panels) {
        if (p) p->Destroy();
        p = nullptr;
    }
    panels.clear();
    modulesStorage.clear();
    modulesStorageStations.clear();
    modulesStorageIndexLink.clear();
    if (Columns) Columns->Destroy();
    Columns = nullptr;
}

// Rebuilds the whole page from the save. It runs when the page opens and again after a transfer,
// since a changed station also changes which rows are dimmed.
void ModulesStorageScreen::DrawPanels() {
    DestroyPanels();
    Save* s = game();
    if (!s) return;
    // A save without a storage gets an empty one, so the reference taken next is valid.
    if (!s->_modulesStorage) s->_modulesStorage = std::make_shared<ModulesData>();
    ModulesData& store = *s->_modulesStorage;
    size_t n = store.Modules.size();
    // Station names run parallel to the modules. Surplus names are cut and missing ones filled
    // with the fallback: three modules with one name get two entries of kStorageFallback.
    if (store.Station.size() > n) store.Station.resize(n);
    while (store.Station.size() < n) store.Station.push_back(kStorageFallback);
    std::vector<std::shared_ptr<Module>> modules;
    // The loop header has no increment because erasing an entry moves the next one into place i;
    // only a kept entry advances i.
    for (size_t i = 0; i < n;) {
        const auto& m = store.Modules[i];
        if (!m || !m->Type()) {
            // An entry the game cannot read leaves the storage.
            Log::warning("module storage: an unreadable entry was dropped");
            store.Modules.erase(store.Modules.begin() + static_cast<std::ptrdiff_t>(i));
            store.Station.erase(store.Station.begin() + static_cast<std::ptrdiff_t>(i));
            --n;
            continue;
        }
        if (DockRules::StorageListed(*m->Type(), moduleSubTypeRestriction, moduleRestriction)) {
            modulesStorage.push_back(m->Type());
            modules.push_back(m);
            modulesStorageStations.push_back(store.Station[i]);
            // Remembers where the listed module lies in the full storage. If only entries 1 and 4
            // of the storage pass the filter, the links are {1, 4}, and a click on row 1 leads to
            // storage entry 4.
            modulesStorageIndexLink.push_back(static_cast<int32_t>(i));
        }
        ++i;
    }
    const int columns = Landscape() ? 2 : 1;
    Columns = addItem(std::make_shared<ColumnsLayout>(columns, "justify", "justify"));
    for (size_t j = 0; j < modulesStorage.size(); ++j) {
        const BaseModule& kind = *modulesStorage[j];
        // Dimming is only passed to the row for display. onSlotSelected does not test it, because
        // a module that lies elsewhere or does not fit can still be moved or sold.
        const bool greyed =
            DockRules::StorageGreyed(kind.mClass, minSlotSize, maxSlotSize, modulesStorageStations[j], StationName);
        auto row = std::make_shared<ModulePanel>(static_cast<int32_t>(j), kind.mClass, modules[j], kind.type, greyed);
        panels.push_back(row.get());
        // Deals the rows out in turn: with two columns, rows 0, 2 and 4 go into the first and rows
        // 1, 3 and 5 into the second.
        Columns->addChildToColumn(row, static_cast<int>(j % columns));
    }
}

// Checks the chosen row against the filtered lists and then against the storage itself, and gives
// -1 as soon as one of them does not reach that far. A result of 0 or more therefore also means
// that game() and its storage exist, which the callers rely on. ind_item is static and can outlast
// the screen that set it, so its value is not taken on faith.
int32_t ModulesStorageScreen::linked() const {
    Save* s = game();
    if (ind_item < 0 || static_cast<size_t>(ind_item) >= modulesStorage.size() || !modulesStorage[ind_item]) return -1;
    if (static_cast<size_t>(ind_item) >= modulesStorageIndexLink.size() || !s || !s->_modulesStorage) return -1;
    const int32_t k = modulesStorageIndexLink[ind_item];
    if (k < 0 || static_cast<size_t>(k) >= s->_modulesStorage->Modules.size()) return -1;
    return k;
}

void ModulesStorageScreen::onSlotSelected(int32_t index) {
    PlayButton();
    // Must be stored before linked() is called, which reads it; the dialog handlers use it later
    // too.
    ind_item = index;
    const int32_t k = linked();
    if (k < 0) return;
    const Module* m = game()->_modulesStorage->Modules[k].get();
    if (!m || !m->Type()) return;
    const std::string message = Text("SellUseModuleQ") + ModuleName(*m->Type()) + "?";
    // The question can outlive this screen. The weak pointer is tested first, so isDisposed() is
    // not called through a dangling this.
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, "SellUseModuleQH", {"GarageActionUse", "GarageActionSell", "BuyNewShipCancel"},
                  [self, this](const std::string* chosen) {
                      if (!chosen) return;
                      if (!self.expired() && !isDisposed()) use_sell_alert_closeHandler(chosen);
                      PlaySound(EffectsSound::error);
                  });
}

// Answers arrive as the translated button text, so they are compared with Text() of the same keys
// that onSlotSelected passed to the alert. The cancel button matches neither and changes nothing.
void ModulesStorageScreen::use_sell_alert_closeHandler(const std::string* chosen) {
    if (!chosen) return;
    if (*chosen == Text("GarageActionUse")) UseModule();
    else if (*chosen == Text("GarageActionSell")) SellModule();
}

// Fits the chosen module into the selected slot. All checks come before the first change, so a
// refusal leaves both the ship and the storage as they were.
void ModulesStorageScreen::UseModule() {
    const int32_t k = linked();
    Ship* ship = playerShip();
    if (k < 0 || !ship || !ship->modules || !ship->info) return;
    const BaseModule& kind = *modulesStorage[ind_item];
    const std::string station = modulesStorageStations[ind_item];
    const int32_t slot = selectedModuleSlot;
    Modules& fitted = *ship->modules;
    // A module lying at another station cannot be fitted at once; the player is offered a transfer
    // instead, and fitting has to be chosen again afterwards.
    if (!DockRules::StoredHere(station, StationName)) {
        PlaySound(EffectsSound::error);
        std::weak_ptr<FeathersControl> self = weak();
        ShowAlertText(Text("CurrStationModError") + station, "CurrStationErrorHeader",
                      {"TransferModuleBTN", "MissionCompletedGetAnswer"}, [self, this](const std::string* chosen) {
                          if (!self.expired() && !isDisposed()) WrongStation_Handler(chosen);
                      });
        return;
    }
    if (ModuleStorage::RackNeeded(slot)) {
        ShowAlert("RemoveCargoRackError", "", {"OkButton"});
        return;
    }
    if (!DockRules::FitsSlotSize(kind.mClass, minSlotSize, maxSlotSize)) {
        ShowAlert("ModuleSizeTooBig", "ModuleSizeTooBigHeader", {"OkButton"});
        return;
    }
    // The rule gets the slots that already hold this category, together with the target slot and
    // whether it is occupied, so replacing a module can be told apart from adding a second one.
    if (DockRules::SingletonBlocked(kind.singleton, fitted.GetModulesIndexByCategory(kind.category), slot,
                                    fitted.at(slot) != nullptr))
        return Refuse("ModuleSingletonExist", "ModuleSingletonExistHeader");
    // A hangar is also limited by the hull, beyond the slot's size range. A ship type without
    // maxFighterHangar takes none, and with a limit of class 5 a class 5 hangar passes while class
    // 6 is refused.
    if (kind.category == &ModuleSubType::FighterHangar) {
        const FighterHangar* top = ship->type ? ship->type->maxFighterHangar : nullptr;
        if (!top) return Refuse("ModuleNotSupported", "ModuleSingletonExistHeader");
        if (top->mClass < kind.mClass) return Refuse("ModuleSizeTooBig", "ModuleSingletonExistHeader");
    }
    PutInStorage(slot);
    ModulesData& store = *game()->_modulesStorage;
    // Holding the shared pointer keeps the stored module alive while its values are copied.
    const std::shared_ptr<Module> s = store.Modules[static_cast<size_t>(k)];
    // The ship gets a new module of the same type, and the wear, ammunition and priority are
    // carried over. Fuel is kept for Experimental2Booster alone; other categories start with 0.
    auto n = Module::setModule(s->Type());
    n->fuel = kind.category == &ModuleSubType::Experimental2Booster ? s->fuel : 0;
    n->ammo = s->ammo;
    n->totalAmmo = s->totalAmmo;
    n->integrity = s->integrity;
    n->integrityMax = s->integrityMax;
    n->priority_and_level = s->priority_and_level;
    // Shields are not carried over: the fitted module starts with none and is marked as broken.
    n->shields = 0;
    n->shieldsIsBroken = true;
    fitted.AddToSlotSaved(n, slot);
    // The module and its station name must leave at the same index, or every later name would
    // belong to the wrong module.
    store.Modules.erase(store.Modules.begin() + k);
    if (static_cast<size_t>(k) < store.Station.size()) store.Station.erase(store.Station.begin() + k);
    PlaySound(EffectsSound::moduleInstalled);
    go(MarketMenu::SCREEN_MODULES_SHOP_ID);
}

// The player's own station is measured from the coordinates in the save and other stations from
// their star. The own station may be at either end, which is why there are three cases; each one
// returns empty as soon as a star it needs cannot be found.
std::optional<double> ModulesStorageScreen::TransferDistance(const std::string& here, const std::string& there) {
    Save* s = game();
    const OwnStationData* own = s && s->_ownStation ? s->_ownStation.get() : nullptr;
    // The star of a charted station, or of its stand-in; empty when neither is charted.
    auto star = [](const std::string& name, const char* fallback) -> std::shared_ptr<RealStar> {
        auto record = DBs::GetStation(name);
        if (!record) record = DBs::GetStation(fallback);
        if (!record || !record->systemObject) {
            Log::warning("module transfer: neither \"" + name + "\" nor \"" + fallback + "\" is on the charts");
            return nullptr;
        }
        return record->systemObject;
    };
    std::shared_ptr<RealStar> a, b;
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (own && here == own->_stationName) {
        if (!(b = star(there, kStorageFallback))) return std::nullopt;
        ax = own->_secX, ay = own->_secY, bx = b->x, by = b->y;
    } else if (own && there == own->_stationName) {
        if (!(a = star(here, kDockFallback))) return std::nullopt;
        ax = a->x, ay = a->y, bx = own->_secX, by = own->_secY;
    } else {
        if (!(a = star(here, kDockFallback)) || !(b = star(there, kStorageFallback))) return std::nullopt;
        ax = a->x, ay = a->y, bx = b->x, by = b->y;
    }
    // Straight distance in the plane: from (0, 0) to (3, 4) it is 5.
    return std::sqrt((bx - ax) * (bx - ax) + (by - ay) * (by - ay));
}

// Handles the answer to the wrong-station question by working out the fee and asking for a second
// confirmation. Nothing is charged or moved yet.
void ModulesStorageScreen::WrongStation_Handler(const std::string* chosen) {
    if (!chosen) return;
    PlayButton();
    if (*chosen != Text("TransferModuleBTN") || linked() < 0) return;
    const BaseModule& kind = *modulesStorage[ind_item];
    const std::optional<double> found = TransferDistance(StationName, modulesStorageStations[ind_item]);
    if (!found) {
        ShowAlert("DockStationUnknown", "TransferModuleError", {"MissionCompletedGetAnswer"});
        return;
    }
    const double d = DockRules::TransferDistance(*found);
    const int32_t tonnes = toInt32(kind.mass);
    // Kept in the member so that ModuleTransfer_Handler charges exactly the fee named in the
    // question.
    moduleTransferCost = DockRules::ModuleTransferCost(d, kind.mass);
    const std::string message = Text("TransferModuleQ0") + "\n" + Text("TransferModuleQ1") + ModuleName(kind) + "\n" +
                                Text("TransferModuleQ2") + std::to_string(tonnes) + " T\n" + Text("TransferModuleQ3") +
                                NumberFormat::toString(std::floor(d)) + " ly\n" + Text("TransferModuleQ4") +
                                StringSupport::PriceAddDots(moduleTransferCost, "CR");
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, "TransferModuleH", {"TransferModuleBTN", "BuyNewShipCancel"},
                  [self, this](const std::string* c) {
                      if (!self.expired() && !isDisposed()) ModuleTransfer_Handler(c);
                  });
}

void ModulesStorageScreen::ModuleTransfer_Handler(const std::string* chosen) {
    if (!chosen) return;
    if (*chosen != Text("TransferModuleBTN")) {
        PlayButton();
        return;
    }
    // Resolved again, because the storage may have changed while the question was open.
    const int32_t k = linked();
    if (k < 0) return;
    // The balance must exceed the fee: with 500 credits a fee of 500 is refused. Both sides are
    // widened to 64 bits for the comparison.
    if (static_cast<int64_t>(moduleTransferCost) >= static_cast<int64_t>(balance())) {
        Refuse("NotEnoughCreditsWarning", "TransferModuleError", "MissionCompletedGetAnswer");
        return;
    }
    addCredits(-static_cast<double>(moduleTransferCost));
    ModulesData& store = *game()->_modulesStorage;
    store.RepairLists();
    // A transfer only rewrites the station name. The module keeps its place in the storage, so k
    // stays correct.
    store.Station[static_cast<size_t>(k)] = StationName;
    // Redrawn so that the row is judged against its new station. This also rebuilds the lists
    // behind ind_item.
    DrawPanels();
    PlaySound(EffectsSound::missionReward);
    ShowAlert("TransferModuleCompleted", "MissionGoToStationCompletedHeader", {"MissionCompletedGetAnswer"});
}

// Asks before selling and names the price and the condition, so an integrity share of 0.85 reads
// as 85%. The sale itself happens in sell_alert_closeHandler.
void ModulesStorageScreen::SellModule() {
    PlaySound(EffectsSound::error);
    const int32_t k = linked();
    if (k < 0) return;
    const Module& s = *game()->_modulesStorage->Modules[static_cast<size_t>(k)];
    const std::string message = Text("SellQuestion") + " (" + ModuleName(*s.Type()) + "; " +
                                StringSupport::PriceAddDots(DockRules::ModuleSalePrice(s), " CR") + "; " +
                                std::to_string(toInt32(s.integrityPercent() * 100)) + "%)";
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(message, "ModuleSellBTN", {"YesAnswer", "NoAnswer"}, [self, this](const std::string* chosen) {
        if (!chosen) return;
        if (!self.expired() && !isDisposed()) sell_alert_closeHandler(chosen);
        PlaySound(EffectsSound::gunsInOut);
    });
}

void ModulesStorageScreen::sell_alert_closeHandler(const std::string* chosen) {
    if (!chosen || *chosen != Text("YesAnswer")) return;
    const int32_t k = linked();
    if (k < 0) return;
    PlaySound(EffectsSound::gunsInOut);
    ModulesData& store = *game()->_modulesStorage;
    // The price has to be read before the erase, which may free the module.
    const int32_t price = DockRules::ModuleSalePrice(*store.Modules[static_cast<size_t>(k)]);
    store.Modules.erase(store.Modules.begin() + k);
    if (static_cast<size_t>(k) < store.Station.size()) store.Station.erase(store.Station.begin() + k);
    addCredits(price);
    go(MarketMenu::SCREEN_MODULES_SHOP_ID);
}

void ModulesStorageScreen::PutInStorage(int32_t slot) {
    // The sound follows only when the call reports success.
    if (ModuleStorage::PutInStorage(slot, StationName, true, false)) PlaySound(EffectsSound::gunsInOut);
}

void ModulesStorageScreen::backButton_triggeredHandler() {
    PlayButton();
    // Goes back to the list of available modules, whereas a completed fitting or sale leads to the
    // shop's first page.
    go(MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID);
}

// Returns at once when already disposed. Listening stops before the panels and lists go, so no
// selection can reach emptied lists, and the base class is disposed last.
void ModulesStorageScreen::dispose() {
    if (isDisposed()) return;
    stopListening(Events::MODULE_IN_SHOP_SELECTED);
    DestroyPanels();
    DockScreen::dispose();
}
