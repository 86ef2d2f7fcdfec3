/*
 * Turns a docking menu's button name into an action that opens a page of the market host. Handle
 * picks the action; the action may refuse at the own station, finds the docked station through
 * ui.selected_stationID, fills the port hand-over and opens the page from the station root. Market
 * and Missions also generate the station's goods first, and send their data over the bus once the
 * page has been pushed. The own-station checks rest on inGameUI::isOwnStationSelected, which has
 * to be set before an action runs.
 */
#include "ui/hud/HudStationActions.h"

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "objects/Stations/StationBase.h"
#include "data/StationDBItem.h"
#include "system/Events.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Goods/MarketSource.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "system/chances/PlanetConfig.h"
#include "data/ButtonNames.h"
#include "ui/MarketMenu.h"
#include "ui/hud/HudScreens.h"
#include "ui/HudSupport.h"
#include "ui/inGameUI.h"
#include "universe/GalaxyMap.h"
#include "data/RealStar.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

namespace {

// The result is a plain pointer into ui.systemStations, which keeps the ownership, so it is good
// only while that list holds the station. Callers test it for null and stop.
StationBase* stationActionsDocked(inGameUI& ui) {
    if (ui.selected_stationID < 0 || static_cast<size_t>(ui.selected_stationID) >= ui.systemStations.size()) {
        engine::Log::warning("HUD: a port action without a docked station");
        return nullptr;
    }
    return ui.systemStations[static_cast<size_t>(ui.selected_stationID)].get();
}

OwnStationData* stationActionsOwn() {
    return Save::current && Save::current->_ownStation ? Save::current->_ownStation.get() : nullptr;
}

// The own station's refusal of a facility it lacks; true when refused.
bool stationActionsRefuseFacility(inGameUI& ui, uint32_t OwnStationData::*level) {
    if (!inGameUI::isOwnStationSelected) return false;
    OwnStationData* own = stationActionsOwn();
    // A missing record is refused as damaged, so own is not null when its level is read below.
    if (!own || !own->isRepaired()) {
        ui.Refuse("OwnStationDamaged", "ownStationErr");
        return true;
    }
    // Level 0 means the facility is not there. The member pointer picks which level is read, so
    // Service and Bar share this check.
    if (own->*level == 0) {
        ui.Refuse("OwnStationSubModuleNoneError", "ownStationErr");
        return true;
    }
    return false;
}

// Refuses at the own station whatever its levels or repair state, for the pages it does not offer:
// discoveries, market and missions.
bool stationActionsRefuseAtOwn(inGameUI& ui) {
    if (!inGameUI::isOwnStationSelected) return false;
    ui.Refuse("OwnStationSubModuleNoneError", "scanErr");
    return true;
}

// The id goes out from the station root page, so no page opens while another page of the market
// host is on show.
void stationActionsOpen(const std::string& screenId) {
    HudScreens::Open(HudScreens::Host::Market, MarketMenu::SCREEN_STATION_ID, screenId);
}

// The docked station's market lines; false when a piece is missing.
bool stationActionsGoods(inGameUI& ui, StationBase*& station, std::vector<MarketSource>& goods) {
    station = stationActionsDocked(ui);
    if (!station) return false;
    const int32_t pid = station->planetID;
    // The sign is tested before the cast, because a negative id would become a huge size_t.
    if (pid < 0 || static_cast<size_t>(pid) >= ui.systemPlanets.size() || !ui.systemPlanets[pid]) {
        engine::Log::warning("HUD: the docked station's body is unknown");
        return false;
    }
    const PlanetConfig& planet = *ui.systemPlanets[static_cast<size_t>(pid)];
    Universe* u = Universe::getInstance();
    auto record = DBs::GetStation(station->Name);
    if (!u || !u->Markets || !record) {
        engine::Log::warning("HUD: no market for the docked station");
        return false;
    }
    MarketGenerator::StationMarkets m;
    m.Name = record->Name;
    m.GoodsSelling = record->GoodsSelling;
    m.GoodsBuyingHigh = record->GoodsBuyingHigh;
    m.GoodsBuyingNeutral = record->GoodsBuyingNeutral;
    // Market and Missions both get their goods here, so for the same station and body position
    // they give the generator the same lists and the same seed.
    goods = u->Markets->Generate(m, HudStationActions::MarketSeed(planet.x, planet.y));
    return true;
}

} // namespace

// A body at (12.5, 300) gives 12500 + 300 = 12800.
uint32_t HudStationActions::MarketSeed(double bodyX, double bodyY) { return engine::toUint32(bodyX * 1000 + bodyY); }

// Multiplied as unsigned, so that a large index wraps instead of overflowing a signed integer,
// which is undefined. Index 3 gives 600.
int32_t HudStationActions::StationSeed(int32_t stationIndex) {
    return static_cast<int32_t>(static_cast<uint32_t>(stationIndex) * 200u);
}

// True means that the name belongs to one of these buttons, even when the action then refused or
// found no station; false leaves the name to the caller.
bool HudStationActions::Handle(inGameUI& ui, const std::string& name) {
    if (name == ButtonNames::BUTTON_SCREEN_PORT_SHIPYARD) Shipyard(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_PORT_SERVICE) Service(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_OWNSTATION) OwnStation(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_PORT_DISCOVERIES) Discoveries(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_PORT_BAR) Bar(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_PORT_MARKET) Market(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_PORT_MISSIONS) Missions(ui);
    else return false;
    return true;
}

void HudStationActions::Shipyard(inGameUI& ui) {
    ui.onSetAttack(false);
    HudScreens::ShowHost(HudScreens::Host::Market);
    StationBase* st = stationActionsDocked(ui);
    if (!st) return;
    // Filled before the page is opened, so the station's name and whole-number position are in
    // place when the page is pushed.
    if (PortHandOver* port = MarketMenu::portHandOver()) {
        port->shipyardStation = st->Name;
        port->shipyardX = engine::toInt32(st->x());
        port->shipyardY = engine::toInt32(st->y());
    }
    stationActionsOpen(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID);
}

void HudStationActions::Service(inGameUI& ui) {
    if (stationActionsRefuseFacility(ui, &OwnStationData::_level_repairStation)) return;
    stationActionsOpen(MarketMenu::SCREEN_REPAIR_ID);
}

void HudStationActions::OwnStation(inGameUI&) { stationActionsOpen(MarketMenu::SCREEN_OWNSTATION_ID); }

void HudStationActions::Discoveries(inGameUI& ui) {
    if (stationActionsRefuseAtOwn(ui)) return;
    HudScreens::ShowHost(HudScreens::Host::Market);
    StationBase* st = stationActionsDocked(ui);
    if (!st) return;
    if (PortHandOver* port = MarketMenu::portHandOver()) port->discoveriesStation = st->Name;
    stationActionsOpen(MarketMenu::SCREEN_DISCOVERIES_ID);
}

void HudStationActions::Bar(inGameUI& ui) {
    if (stationActionsRefuseFacility(ui, &OwnStationData::_level_bar)) return;
    PortHandOver* port = MarketMenu::portHandOver();
    if (port) port->barStationID = StationSeed(ui.selected_stationID);
    HudScreens::ShowHost(HudScreens::Host::Market);
    StationBase* st = stationActionsDocked(ui);
    if (!st) return;
    if (port) port->barStationName = st->Name;
    // The own station's position comes from the save, any other station's from its database
    // record. Without that source the bar page is not opened.
    if (inGameUI::isOwnStationSelected) {
        OwnStationData* own = stationActionsOwn();
        if (!own) return;
        if (port) {
            port->barXSpace = engine::toInt32(own->_secX);
            port->barYSpace = engine::toInt32(own->_secY);
        }
    } else {
        auto record = DBs::GetStation(st->Name);
        if (!record || !record->systemObject) {
            engine::Log::warning("HUD: the bar's station has no database record");
            return;
        }
        if (port) {
            port->barXSpace = engine::toInt32(record->systemObject->x);
            port->barYSpace = engine::toInt32(record->systemObject->y);
        }
    }
    stationActionsOpen(MarketMenu::SCREEN_BAR_ID);
}

void HudStationActions::Market(inGameUI& ui) {
    if (stationActionsRefuseAtOwn(ui)) return;
    StationBase* st = nullptr;
    std::vector<MarketSource> goods;
    // The goods are made before anything is opened, so a missing station, body or market leaves
    // the current page as it is.
    if (!stationActionsGoods(ui, st, goods)) return;
    stationActionsOpen(MarketMenu::SCREEN_MARKET_SHOP_ID);
    // The market page subscribes when the push makes it, so the lines follow the push.
    engine::Bus::get().dispatchEventWith(Events::SET_MARKET, true, goods);
    if (PortHandOver* port = MarketMenu::portHandOver()) port->buySellStation = st->Name;
}

void HudStationActions::Missions(inGameUI& ui) {
    if (stationActionsRefuseAtOwn(ui)) return;
    StationBase* st = nullptr;
    std::vector<MarketSource> goods;
    if (!stationActionsGoods(ui, st, goods)) return;
    std::string systemName;
    // Without a current map point the name stays empty and the offers are still made.
    if (GalaxyMap::_instance && GalaxyMap::_instance->PointCurrent) systemName = GalaxyMap::_instance->PointCurrent->name;
    std::any offers;
    if (ui.links.makeMissions)
        offers = ui.links.makeMissions(goods, systemName, st->Name, StationSeed(ui.selected_stationID));
    if (PortHandOver* port = MarketMenu::portHandOver()) port->missionsStation = st->Name;
    stationActionsOpen(MarketMenu::SCREEN_MISSIONS_ID);
    // Sent after the push for the same reason as the market lines. With no makeMissions link,
    // offers holds no value and the page opens without this event.
    if (offers.has_value()) engine::Bus::get().dispatchEventWith(Events::SET_MISSIONS, true, offers);
}
