#include "ui/screens/DockScenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "engine/Log.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/Image.h"
#include "engine/ui/StackScreenNavigator.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "data/StationDBItem.h"
#include "data/GoodsType.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ModulesData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/modules/BaseModule.h"
#include "system/modules/Engineer.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "ui/MarketMenu.h"
#include "ui/screens/GarageScreen.h"
#include "ui/screens/ShipsModulesGarage.h"
#include "ui/screens/DockRules.h"
#include "ui/screens/DockScreen.h"
#include "ui/elements/ModulePanel.h"
#include "ui/screens/ModulesShopScreen.h"
#include "ui/screens/ModulesAvailableScreen.h"
#include "ui/screens/BuySellModuleScreen.h"
#include "ui/elements/ModuleAvailablePanel.h"

using engine::ScenarioHooks;

namespace {

// 1 while the port shows the dock's page of that id.
template <const std::string& id> std::optional<double> dockScnOn() {
    MarketMenu* m = MarketMenu::_instance;
    if (!m || !m->navigator()) return 0.0;
    return m->visible() && m->navigator()->activeScreenID() == id ? 1.0 : 0.0;
}

ModulesData* dockScnStore() {
    Save* s = Save::current.get();
    return s && s->_modulesStorage ? s->_modulesStorage.get() : nullptr;
}

// What a save must keep of the dock's work, as one line of text: the flown
// ship's type, colour word and slots (entry, priority and level word), the
// stored modules with their stations, and the parked ships with their
// stations, colours and slots.
std::string dockScnSlots(const std::vector<std::shared_ptr<Module>>& slots) {
    std::string out;
    for (const auto& m : slots) {
        out += m && m->Type() ? m->Type()->mClassName + m->Type()->category->_typeName : std::string("-");
        out += m ? ":" + std::to_string(m->priority_and_level) + " " : std::string(" ");
    }
    return out;
}

std::optional<std::string> dockScnRecords() {
    Save* s = Save::current.get();
    Ship* p = DockScreen::playerShip();
    if (!s || !p || !p->modules || !p->_img_color) return std::nullopt;
    std::string out = (p->type ? p->type->_typeName : "?") + " " +
                      std::to_string(DockRules::ShipColorWord(p->_img_color->color(), p->_img_color->alpha())) +
                      " | " + dockScnSlots(p->modules->ModulesBlocks) + "| ";
    if (ModulesData* d = dockScnStore()) {
        for (size_t i = 0; i < d->Modules.size(); ++i)
            out += dockScnSlots({d->Modules[i]}) + "@" + (i < d->Station.size() ? d->Station[i] : "?") + " ";
    }
    out += "| ";
    for (const auto& ship : s->_ships)
        if (ship) out += ship->Type + "@" + ship->Station + " " + std::to_string(ship->color) + " " +
                         dockScnSlots(ship->Modules) + "; ";
    return out;
}

// Counts the fitted modules that pass `test`.
template <typename Test> std::optional<double> dockScnFitted(Test test) {
    Ship* p = DockScreen::playerShip();
    if (!p || !p->modules) return std::nullopt;
    double n = 0;
    for (const auto& m : p->modules->ModulesBlocks)
        if (m && m->Type()) n += test(*m);
    return n;
}

// Module cards on the offer page of the slot picked (0 off that page).
std::optional<double> dockScnDockOffers() {
    MarketMenu* menu = MarketMenu::_instance;
    auto* page = menu && menu->navigator() ? dynamic_cast<ModulesAvailableScreen*>(menu->navigator()->activeScreen())
                                           : nullptr;
    double n = 0;
    if (page)
        for (const auto& group : page->modulesPanels) n += static_cast<double>(group.size());
    return n;
}

// 1 while the buying page sets the new module beside the one fitted in its slot.
std::optional<double> dockScnDockBuyCompares() {
    const auto on = dockScnOn<MarketMenu::SCREEN_MODULES_SHOP_BUY_ID>();
    return on && *on == 1 && BuySellModuleScreen::OldModule && BuySellModuleScreen::NewModule ? 1.0 : 0.0;
}

// 1 when the slot of the last module bought on the buying page holds that module.
std::optional<double> dockScnBoughtFitted() {
    Ship* p = DockScreen::playerShip();
    const int32_t slot = BuySellModuleScreen::SelectedSlot;
    if (!p || !p->modules || !BuySellModuleScreen::NewModule || slot < 0 || slot >= p->modules->size())
        return std::nullopt;
    const Module* m = p->modules->at(slot);
    return m && m->Type() == BuySellModuleScreen::NewModule ? 1.0 : 0.0;
}

std::optional<double> dockScnStoredModules() {
    ModulesData* d = dockScnStore();
    return d ? std::optional<double>(static_cast<double>(d->Modules.size())) : std::nullopt;
}

// Stored modules lying at the docked station.
std::optional<double> dockScnStoredHere() {
    ModulesData* d = dockScnStore();
    if (!d) return std::nullopt;
    double n = 0;
    for (const auto& s : d->Station) n += s == ModulesShopScreen::StationName();
    return n;
}

std::optional<double> dockScnOwnedShips() {
    Save* s = Save::current.get();
    return s ? std::optional<double>(static_cast<double>(s->_ships.size())) : std::nullopt;
}

std::optional<double> dockScnShipsHere() {
    Save* s = Save::current.get();
    if (!s) return std::nullopt;
    double n = 0;
    for (const auto& d : s->_ships) n += d && d->Station == GarageScreen::currentStation();
    return n;
}

std::optional<double> dockScnShipTypeIndex() {
    Ship* p = DockScreen::playerShip();
    const auto& all = ShipType::Enum();
    for (size_t i = 0; p && i < all.size(); ++i)
        if (all[i] == p->type) return static_cast<double>(i);
    return std::nullopt;
}

std::optional<double> dockScnFittedModules() { return dockScnFitted([](const Module&) { return 1; }); }

std::optional<double> dockScnUpgradeLevels() { return dockScnFitted([](const Module& m) { return m.level(); }); }

std::optional<double> dockScnPriorityWords() {
    return dockScnFitted([](const Module& m) { return static_cast<double>(m.priority_and_level); });
}

std::optional<double> dockScnWornModules() {
    return dockScnFitted([](const Module& m) { return m.integrityPercent() < 1 ? 1 : 0; });
}

// The alpha byte the flown ship's colour word carries (0: opaque).
std::optional<double> dockScnPaintAlphaByte() {
    Ship* p = DockScreen::playerShip();
    if (!p || !p->_img_color) return std::nullopt;
    return static_cast<double>(DockRules::ShipColorWord(p->_img_color->color(), p->_img_color->alpha()) >> 24);
}

// Ammunition (and air) missing from the fitted modules' stock.
std::optional<double> dockScnMissingAmmo() {
    return dockScnFitted([](const Module& m) {
        return std::max(0.0, static_cast<double>(m.Type()->fullAmmo) - m.ammo - m.totalAmmo);
    });
}

// The dock's records equal those noted by dock-remember (1) or not (0).
std::optional<double> dockScnDockRecordsSame(std::string& remembered) {
    const auto now = dockScnRecords();
    if (!now) return std::nullopt;
    if (*now != remembered) engine::Log::info("dock records now:  " + *now);
    return *now == remembered ? 1.0 : 0.0;
}

std::string dockScnDockRemember(std::string& remembered, const std::vector<std::string>&) {
    const auto now = dockScnRecords();
    if (!now) return "no game in flight";
    remembered = *now;
    engine::Log::info("dock records noted: " + *now);
    return "";
}

// dock-spend-ammo: the fitted modules' stock (ammunition, air) used up.
std::string dockScnDockSpendAmmo(const std::vector<std::string>&) {
    Ship* p = DockScreen::playerShip();
    if (!p || !p->modules) return "no player ship";
    int used = 0;
    for (const auto& m : p->modules->ModulesBlocks)
        if (m && m->Type() && m->Type()->fullAmmo > 0) {
            m->ammo = 0;
            m->totalAmmo = 0;
            ++used;
        }
    return used ? "" : "no fitted module holds a stock";
}

// dock-priority N: the power priority of the first fitted optional module.
std::string dockScnDockPriority(const std::vector<std::string>& args) {
    Ship* p = DockScreen::playerShip();
    if (!p || !p->modules || args.empty()) return "dock-priority N (in flight)";
    for (const auto& m : p->modules->ModulesBlocks)
        if (m && m->Type() && m->Type()->type != &ModuleType::MainModule) {
            m->priority(static_cast<uint32_t>(std::stoul(args[0])));
            return "";
        }
    return "no optional module fitted";
}

std::optional<double> dockScnDronesAboard() {
    CargoData* c = DockScreen::cargo();
    return c ? std::optional<double>(c->GetCargoTypeCountByName(GoodsType::Drone->_typeName)) : std::nullopt;
}

// dock-wear: every fitted module and the hull at half condition.
std::string dockScnDockWear(const std::vector<std::string>&) {
    Ship* p = DockScreen::playerShip();
    if (!p || !p->modules) return "no player ship";
    for (const auto& m : p->modules->ModulesBlocks)
        if (m) m->integrity = m->integrityMax / 2;
    return "";
}

// dock-materials N: N units of every craft material.
std::string dockScnDockMaterials(const std::vector<std::string>& args) {
    Save* s = Save::current.get();
    if (!s || !s->_extra) return "no game";
    const uint32_t n = args.empty() ? 10 : static_cast<uint32_t>(std::stoul(args[0]));
    for (auto& c : s->_extra->materials) c = n;
    return "";
}

// dock-burn-fuel: the tank at half.
std::string dockScnDockBurnFuel(const std::vector<std::string>&) {
    Ship* p = DockScreen::playerShip();
    if (!p || !p->info) return "no player ship";
    p->info->Fuel(p->info->FuelMax() / 2);
    return "";
}

// dock-engineer-visit: the first engineer of the table also works at the
// docked station (engineers keep to a few far systems).
std::string dockScnDockEngineerVisit(const std::vector<std::string>&) {
    if (Engineer::enum_.empty() || !Engineer::enum_.front()) return "no engineers";
    if (ShipsModulesGarage::currentStation().empty()) return "not docked at a shipyard";
    auto visitor = std::make_shared<Engineer>(*Engineer::enum_.front());
    visitor->StationName = ShipsModulesGarage::currentStation();
    Engineer::enum_.insert(Engineer::enum_.begin(), visitor);
    return "";
}

// dock-store-elsewhere STATION: the last stored module now lies at that station.
std::string dockScnDockStoreElsewhere(const std::vector<std::string>& args) {
    ModulesData* d = dockScnStore();
    if (!d || d->Modules.empty()) return "nothing in storage";
    std::string name;
    for (const auto& a : args) name += (name.empty() ? "" : " ") + a;
    if (!DBs::GetStation(name)) return "dock-store-elsewhere needs a charted station";
    d->RepairLists();
    d->Station.back() = name;
    return "";
}

// dock-slot CATEGORY: the card of the ship's slot whose module is of that
// kind ("Shields", say) on the shipyard's slots page; dock-slot empty KIND
// [SIZE]: the first empty slot of that slot kind ("Weapon", say) that takes
// modules of that size class (any size when none is given).
std::string dockScnDockSlot(const std::vector<std::string>& args, double& x, double& y) {
    if (args.empty()) return "dock-slot needs a module kind";
    MarketMenu* menu = MarketMenu::_instance;
    auto* page = menu && menu->navigator() ? dynamic_cast<ModulesShopScreen*>(menu->navigator()->activeScreen())
                                           : nullptr;
    Ship* p = DockScreen::playerShip();
    if (!page || !p || !p->modules) return "not on the shipyard's slots page";
    const auto& slots = p->modules->ModulesBlocks;
    if (args[0] == "empty") {
        const auto& kinds = p->modules->ModulesRestriction;
        const auto& sizes = p->modules->ModulesSizeMax;
        int32_t size = 0;
        if (args.size() > 2) {
            const std::string& a = args[2];
            const auto r = std::from_chars(a.data(), a.data() + a.size(), size);
            if (r.ec != std::errc() || r.ptr != a.data() + a.size()) return "dock-slot: bad size class " + a;
        }
        for (size_t i = 0; i < slots.size() && i < kinds.size() && i < page->panels.size(); ++i) {
            if (slots[i] || !kinds[i] || args.size() < 2 || args[1] != kinds[i]->_typeName) continue;
            if (i < sizes.size() && sizes[i] < size) continue;
            if (!ScenarioHooks::centreOf(page->panels[i], x, y)) return "the slot's card is not on the stage";
            return "";
        }
        return "no empty slot of that kind";
    }
    for (size_t i = 0; i < slots.size() && i < page->panels.size(); ++i) {
        const BaseModule* type = slots[i] ? slots[i]->Type() : nullptr;
        if (!type || !type->category || args[0] != type->category->_typeName) continue;
        if (!ScenarioHooks::centreOf(page->panels[i], x, y)) return "the slot's card is not on the stage";
        return "";
    }
    return "no slot holds a module of kind " + args[0];
}

// dock-offer CATEGORY CLASS: the card of the module of that kind and class
// ("MissileWeapon 1D", say) among the station's offer for the chosen slot.
std::string dockScnDockOffer(const std::vector<std::string>& args, double& x, double& y) {
    if (args.size() < 2) return "dock-offer needs a module kind and a class";
    MarketMenu* menu = MarketMenu::_instance;
    auto* page = menu && menu->navigator()
                     ? dynamic_cast<ModulesAvailableScreen*>(menu->navigator()->activeScreen())
                     : nullptr;
    if (!page) return "not on the shipyard's offer page";
    std::string offered;  // what the station does sell, for the failure's message
    for (const auto& group : page->modulesPanels)
        for (ModuleAvailablePanel* card : group) {
            const BaseModule* m = card ? card->module_ : nullptr;
            if (!m || !m->category) continue;
            if (args[0] == m->category->_typeName && m->Name() == args[1])
                return ScenarioHooks::centreOf(card, x, y) ? "" : "the offer's card is not on the stage";
            offered += std::string(" ") + m->category->_typeName + " " + m->Name();
        }
    return "the station offers no " + args[0] + " " + args[1] + " for this slot; it offers" + offered;
}

} // namespace

void DockScenario::install() {
    // The records the last dock-remember noted, for this scenario run.
    auto remembered = std::make_shared<std::string>();
    ScenarioHooks::addProbes({
        {"dock_hub", dockScnOn<MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID>},
        {"dock_slots", dockScnOn<MarketMenu::SCREEN_MODULES_SHOP_ID>},
        {"dock_offer", dockScnOn<MarketMenu::SCREEN_MODULES_SHOP_AVAILABLE_ID>},
        {"dock_module_buy", dockScnOn<MarketMenu::SCREEN_MODULES_SHOP_BUY_ID>},
        {"dock_module_info", dockScnOn<MarketMenu::SCREEN_MODULES_MODULE_INFO_ID>},
        {"dock_storage", dockScnOn<MarketMenu::SCREEN_MODULES_STORAGE_AVAILABLE_ID>},
        {"dock_ship_shop", dockScnOn<MarketMenu::SCREEN_SHIP_SHOP_ID>},
        {"dock_ship_sheet", dockScnOn<MarketMenu::SCREEN_SHIP_SHOP_OVERVIEW_ID>},
        {"dock_garage", dockScnOn<MarketMenu::SCREEN_GARAGE_ID>},
        {"dock_engineer", dockScnOn<MarketMenu::SCREEN_ENGINEER_ID>},
        {"dock_service", dockScnOn<MarketMenu::SCREEN_REPAIR_ID>},
        {"dock_offers", dockScnDockOffers},
        {"dock_buy_compares", dockScnDockBuyCompares},
        {"bought_fitted", dockScnBoughtFitted},
        {"stored_modules", dockScnStoredModules},
        {"stored_here", dockScnStoredHere},
        {"owned_ships", dockScnOwnedShips},
        {"ships_here", dockScnShipsHere},
        {"ship_type_index", dockScnShipTypeIndex},
        {"fitted_modules", dockScnFittedModules},
        {"upgrade_levels", dockScnUpgradeLevels},
        {"priority_words", dockScnPriorityWords},
        {"worn_modules", dockScnWornModules},
        {"paint_alpha_byte", dockScnPaintAlphaByte},
        {"missing_ammo", dockScnMissingAmmo},
        {"drones_aboard", dockScnDronesAboard},
    });
    ScenarioHooks::addProbes(remembered, {
        {"dock_records_same", dockScnDockRecordsSame},
    });
    ScenarioHooks::addActions({
        {"dock-spend-ammo", dockScnDockSpendAmmo},
        {"dock-priority", dockScnDockPriority},
        {"dock-wear", dockScnDockWear},
        {"dock-materials", dockScnDockMaterials},
        {"dock-burn-fuel", dockScnDockBurnFuel},
        {"dock-engineer-visit", dockScnDockEngineerVisit},
        {"dock-store-elsewhere", dockScnDockStoreElsewhere},
    });
    ScenarioHooks::addActions(remembered, {
        {"dock-remember", dockScnDockRemember},
    });
    ScenarioHooks::addPlaces({
        {"dock-slot", dockScnDockSlot},
        {"dock-offer", dockScnDockOffer},
    });
}
