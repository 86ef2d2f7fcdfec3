#include "ui/screens/PortScenario.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "assets/DBs.h"
#include "assets/menuExtraAsset.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "engine/assets/AssetManager.h"
#include "engine/app/ScenarioHooks.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Stage.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/StackScreenNavigator.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "data/GoodsType.h"
#include "system/Missions/MissionCard.h"
#include "system/Missions/MissionType.h"
#include "system/Missions/ReputationLevel.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Fitting/Modules.h"
#include "system/Save/Module.h"
#include "system/Save/ShipData.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/SettingsSave.h"
#include "ui/MarketMenu.h"
#include "ui/hud/HudScreens.h"
#include "ui/elements/AddGuardPanel.h"
#include "ui/elements/MarketPanel_Item.h"
#include "ui/elements/MercenaryPlanel.h"
#include "ui/elements/MissionCardPanel.h"
#include "ui/elements/OwnStationCargo.h"
#include "ui/elements/OwnStationGuardsPanel.h"
#include "ui/elements/OwnStationSubSystemPanel.h"
#include "ui/screens/BarScreen.h"
#include "ui/screens/BuySellScreen.h"
#include "ui/screens/DiscoveriesPortMenu.h"
#include "ui/screens/FinesBountiesPort.h"
#include "ui/screens/MarketScreen.h"
#include "ui/screens/MissionResultScreen.h"
#include "ui/screens/MissionsScreen.h"
#include "ui/screens/OwnStationScreen.h"
#include "ui/screens/PortScreen.h"
#include "ui/screens/RescueAndBlackMarketScreen.h"
#include "ui/screens/ScreenFrame.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "objects/Stations/StationBase.h"
#include "data/StationDBItem.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/Managers/FleetManager.h"
#include "assets/MarkerInfo.h"
#include "data/RealStar.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Universe.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "data/NPCType.h"
#include "data/ShipLevel.h"
#include "system/Missions/MissionTaskType.h"
#include "system/Missions/MissionTask.h"
#include "system/ShipType.h"
#include "universe/Managers/OwnStationManger.h"

using engine::ScenarioHooks;

namespace {

engine::DisplayObject* portScnPage() {
    if (!MarketMenu::_instance || !MarketMenu::_instance->navigator()) return nullptr;
    return MarketMenu::_instance->navigator()->activeScreen();
}

template <typename T> T* portScnPageAs() { return dynamic_cast<T*>(portScnPage()); }

// The first accepted delivery, or null.
std::shared_ptr<MissionCard> portScnDelivery() {
    if (!Save::current) return nullptr;
    for (const auto& card : MissionsScreen::Accepted(*Save::current))
        if (card && card->Type == &MissionType::TransferGoods && card->TargetStation) return card;
    return nullptr;
}

// The station of this system the accepted delivery goes to (once handed in,
// the station it went to, kept in `lastTarget`), or null.
StationBase* portScnDeliveryStation(std::string& lastTarget) {
    if (auto card = portScnDelivery()) lastTarget = card->TargetStation->Name;
    Universe* u = Universe::getInstance();
    if (lastTarget.empty() || !u || !u->stationsManager) return nullptr;
    for (const auto& s : u->stationsManager->stations)
        if (s && s->Name == lastTarget) return s.get();
    return nullptr;
}

// "" when the port shows the page of this id; else why not (the page it was
// asked from has no way to it).
std::string portScnReached(const std::string& id, const std::string& from) {
    auto* nav = MarketMenu::_instance ? MarketMenu::_instance->navigator() : nullptr;
    if (nav && nav->activeScreenID() == id) return "";
    return from + " has no way to " + id + (nav ? " (the port shows " + nav->activeScreenID() + ")" : std::string());
}

std::optional<double> portScnFlag(bool on) { return on ? 1.0 : 0.0; }

// 1 while the port shows a page of that kind.
template <typename T> std::optional<double> portScnShows() { return portScnFlag(portScnPageAs<T>()); }

int portScnArg(const std::vector<std::string>& args, size_t i, int fallback) {
    return args.size() > i ? std::stoi(args[i]) : fallback;
}

// The card of the first offer the player may take now on the board on show (a
// delivery when one can be taken), or null with the reason.
engine::DisplayObject* portScnTakeableOffer(std::string& why) {
    auto* b = portScnPageAs<MissionsScreen>();
    if (!b || !Save::current) {
        why = "not on the mission board";
        return nullptr;
    }
    const CargoData* hold = PortScreen::Hold();
    const int32_t room = PortScreen::FullCargo() - (hold ? hold->cargoTotal() : 0);
    const uint32_t balance = hold ? hold->balance : 0;
    for (const bool deliveryOnly : {true, false})
        for (size_t i = 0; i < b->offersShown.size() && i < b->cardsNew.size(); ++i) {
            const MissionCard& offer = *b->offersShown[i];
            if (!b->cardsNew[i] || !b->cardsNew[i]->touchable()) continue;   // above the player's standing
            if (deliveryOnly && offer.Type != &MissionType::TransferGoods) continue;
            bool r = false, m = false;
            double v = 0;
            if (MissionsScreen::AcceptRefusal(offer, MissionsScreen::Accepted(*Save::current), room, balance, r, m, v) !=
                MissionsScreen::Refusal::None)
                continue;
            return b->cardsNew[i];
        }
    why = "no offer can be taken";
    return nullptr;
}

// The card of the pirate hunt on the board on show whose target system lies
// nearest (of that reputation level, when one is named), or null with the reason.
engine::DisplayObject* portScnHuntCard(const std::vector<std::string>& args, std::string& why) {
    auto* b = portScnPageAs<MissionsScreen>();
    if (!b) {
        why = "not on the mission board";
        return nullptr;
    }
    engine::DisplayObject* best = nullptr;
    double bestDistance = 0;
    for (size_t i = 0; i < b->offersShown.size() && i < b->cardsNew.size(); ++i) {
        const MissionCard& c = *b->offersShown[i];
        if (c.Type != &MissionType::PirateHunt || !c.TargetSystem || !b->cardsNew[i]) continue;
        if (!args.empty() && (!c.Level || c.Level->Name() != args[0])) continue;
        if (!best || c.Distance < bestDistance) {
            best = b->cardsNew[i];
            bestDistance = c.Distance;
        }
    }
    if (!best) why = args.empty() ? "no pirate hunt on the board" : "no " + args[0] + " pirate hunt on the board";
    return best;
}

// Where an object of a port page is drawn: its centre as a stage point (it may
// lie off the screen on a page scrolled elsewhere); why not, when it is not drawn.
std::string portScnPlace(engine::DisplayObject* object, double& x, double& y) {
    if (!object || !object->stage()) return "not on the stage";
    if (!engine::ScenarioHooks::shownNow(object)) return "not drawn now";
    engine::ScenarioHooks::centreOf(object, x, y);
    return "";
}

// Where row I of a page's list is drawn, I being the step's first word (0 when
// none); `none` and I when the list has no such row.
template <typename Row>
std::string portScnRowPlace(const std::vector<Row*>* rows, const std::vector<std::string>& args, const char* none,
                            double& x, double& y) {
    const int i = portScnArg(args, 0, 0);
    if (!rows || i < 0 || static_cast<size_t>(i) >= rows->size()) return none + std::to_string(i);
    return portScnPlace((*rows)[static_cast<size_t>(i)], x, y);
}

std::optional<double> portScnPortOpen() {
    return portScnFlag(MarketMenu::_instance && MarketMenu::_instance->visible());
}

std::optional<double> portScnMarketRows() {
    auto* m = portScnPageAs<MarketScreen>();
    return m ? std::optional<double>(static_cast<double>(m->GridRows.size())) : std::nullopt;
}

std::optional<double> portScnTradeUnits() {
    auto* t = portScnPageAs<BuySellScreen>();
    return t && t->SellBuyStepper ? std::optional<double>(t->SellBuyStepper->value()) : std::nullopt;
}

std::optional<double> portScnHoldRoom() { return std::optional<double>(PortScreen::FullCargo()); }

std::optional<double> portScnMarketCounter() {
    if (!Save::current || !Save::current->_extra) return std::nullopt;
    return static_cast<double>(Save::current->_extra->marketCounter);
}

std::optional<double> portScnMarketPeriods() {
    const PortHandOver* port = MarketMenu::portHandOver();
    return std::optional<double>(port ? port->newPeriods : 0);
}

std::optional<double> portScnHeavyCargoSales() {
    const PortHandOver* port = MarketMenu::portHandOver();
    return std::optional<double>(port ? port->heavySales : 0);
}

std::optional<double> portScnBoardOffersShown() {
    auto* b = portScnPageAs<MissionsScreen>();
    return b ? std::optional<double>(static_cast<double>(b->cardsNew.size())) : std::nullopt;
}

std::optional<double> portScnBoardActiveShown() {
    auto* b = portScnPageAs<MissionsScreen>();
    return b ? std::optional<double>(static_cast<double>(b->cardsActive.size())) : std::nullopt;
}

std::optional<double> portScnTradeProgress() {
    if (!Save::current || !Save::current->_progress) return std::nullopt;
    return Save::current->_progress->tradeProgress;
}

std::optional<double> portScnSystemFine() {
    if (!Save::current || !Save::current->_progress) return std::nullopt;
    return static_cast<double>(Save::current->_progress->GetSystemFine(FinesBountiesPort::CurrentSystem()));
}

std::optional<double> portScnDrunk() {
    if (!Save::current || !Save::current->_extra) return std::nullopt;
    return static_cast<double>(Save::current->_extra->drunk);
}

std::optional<double> portScnEscortRecords() { return std::optional<double>(FleetManager::fleet.size()); }

// 1 while the bar's talk offers a side quest (the player may take it).
std::optional<double> portScnBarQuestOffered() {
    auto* b = portScnPageAs<BarScreen>();
    return b ? portScnFlag(b->questIndexShowed >= 0) : std::nullopt;
}

// How far the port page on show is scrolled down, in points (0: at its top).
std::optional<double> portScnPortPageScroll() {
    auto* page = dynamic_cast<engine::Scroller*>(portScnPage());
    return page ? std::optional<double>(page->verticalScrollPosition()) : std::nullopt;
}

std::optional<double> portScnBarPilots() {
    auto* b = portScnPageAs<BarScreen>();
    return b ? std::optional<double>(static_cast<double>(b->fleet.size())) : std::nullopt;
}

// stock-hold N: the hold gets N units of the goods of market row 0 (a game value).
std::string portScnStockHold(const std::vector<std::string>& args) {
    CargoData* c = PortScreen::Hold();
    if (!c || !MarketScreen::marketData || MarketScreen::marketData->empty() ||
        !MarketScreen::marketData->front().goods)
        return "no hold or no market lines";
    const std::string name = MarketScreen::marketData->front().goods->_typeName;
    c->AddCargoByName(name, portScnArg(args, 0, 0) - c->GetCargoTypeCountByName(name));
    return "";
}

// complete-missions: every accepted mission's goal is met, as the mission
// tasks mark it in flight.
std::string portScnCompleteMissions(const std::vector<std::string>&) {
    if (!Save::current) return "no save";
    for (const auto& card : MissionsScreen::Accepted(*Save::current)) card->Complete = true;
    return "";
}

std::optional<double> portScnDeliveriesAccepted() {
    if (!Save::current) return std::nullopt;
    double n = 0;
    for (const auto& card : MissionsScreen::Accepted(*Save::current))
        if (card->Type == &MissionType::TransferGoods) n += 1;
    return n;
}

std::optional<double> portScnMissionResultShown() {
    const PortHandOver* port = MarketMenu::portHandOver();
    auto card = port ? port->resultShown.lock() : nullptr;
    return portScnFlag(card && card->stage() && card->visible());
}

// log-board: one report line per offer on the board (kind, goods, target).
std::string portScnLogBoard(const std::vector<std::string>&) {
    auto* b = portScnPageAs<MissionsScreen>();
    if (!b) return "not on the mission board";
    for (size_t i = 0; i < b->offersShown.size(); ++i) {
        const MissionCard& c = *b->offersShown[i];
        engine::Log::info("offer " + std::to_string(i) + ": " + (c.Type ? c.Type->_typeName : "?") + " x" +
                          std::to_string(c.TargetGoodsCount) + " to " +
                          (c.TargetStation ? c.TargetStation->Name + " (" + c.TargetStation->system + ")"
                                           : std::string("-")) +
                          " reward " + std::to_string(c.Reward));
    }
    return "";
}

// The accepted delivery's station lies in this system.
std::optional<double> portScnDeliveryHere(std::string& deliveryTarget) {
    return portScnFlag(portScnDeliveryStation(deliveryTarget) != nullptr);
}

// move-near-delivery [DISTANCE]: the player's ship beside the delivery's station.
std::string portScnMoveNearDelivery(std::string& deliveryTarget, const std::vector<std::string>& args) {
    StationBase* station = portScnDeliveryStation(deliveryTarget);
    Ship* ship = ShipsManager::player_ship.get();
    if (!station || !ship) return "the delivery's station is not in this system";
    ship->setPosition(station->x() + portScnArg(args, 0, 160), station->y());
    return "";
}

// 1 when the last autosave holds the game in play's balance and accepted missions.
std::optional<double> portScnAutosaveCurrent() {
    if (!Save::current || !Save::current->_cargo || Save::CurrSession < 0) return std::nullopt;
    auto saved = Save::LoadGame(Save::CurrSession, Save::current->store);
    if (!saved || !saved->_cargo) return 0.0;
    return portScnFlag(saved->_cargo->balance == Save::current->_cargo->balance &&
                       MissionsScreen::Accepted(*saved).size() == MissionsScreen::Accepted(*Save::current).size());
}

// port-page ID: the port opened at the page of that id (SCREEN_BAR_ID ...),
// for pages the player reaches from elsewhere (screenshots of every page).
std::string portScnPortPage(const std::vector<std::string>& args) {
    if (args.empty()) return "port-page needs a page id";
    HudScreens::Open(HudScreens::Host::Market, MarketMenu::SCREEN_STATION_ID, args[0]);
    return portScnReached(args[0], "the station menu");
}

// port-go ID: the page on show moves to the page of that id, as its own
// buttons move it (the board to the result page, the dock hub to the pods).
std::string portScnPortGo(const std::vector<std::string>& args) {
    engine::DisplayObject* page = portScnPage();
    if (args.empty() || !page) return "port-go needs a page id and a port page on show";
    const std::string from = MarketMenu::_instance->navigator()->activeScreenID();
    page->dispatchEventWith(args[0]);
    return portScnReached(args[0], from);
}

// best-detail: the planet detail set to its best and the menu pictures
// loaded, as a restart after choosing it in the settings would do.
std::string portScnBestDetail(const std::vector<std::string>&) {
    if (!GameGlobals::save_settings || !GameAtlases::AM) return "no settings or no asset manager";
    GameGlobals::save_settings->_settings.graphics_planets_displ = 1;
    if (!GameAtlases::AM->getTextureAtlas("menuImages")) GameAtlases::AM->loadCatalogueNow(menuExtraAsset::catalogue());
    return GameAtlases::AM->getTextureAtlas("menuImages") ? "" : "the menu pictures did not load";
}

// own-station-stock: the player's own station repaired and furnished, as
// after hours of play: a few facility levels, two guards (ships of the
// player's hull, fitted as the player's own, parked at the station and
// taken on there, then worn and seasoned by assaults beaten off), stored
// goods (one line offered to the traders) and its traders' routes worked out.
std::string portScnOwnStationStock(const std::vector<std::string>&) {
    OwnStationData* own = OwnStationScreen::Station();
    Universe* u = Universe::getInstance();
    const auto& player = ShipsManager::player_ship;
    Save* save = Save::current.get();
    if (!own || !u || !u->ownStationManager || !player || !player->info || !player->info->type() ||
        !player->modules || !save)
        return "no own station or no ship";
    own->_repair_Bouxite = own->_repair_Coltan = own->_repair_Uraninite = 0;
    own->_repair_Bromellite = own->_repair_Lepidolite = own->_repair_reserved = 0;
    own->_level_traders = own->_level_storage = own->_level_warpJump = own->_level_guardsControlCenter = 2;
    own->_level_bar = 1;
    own->_tradeExp = 1250;
    if (!own->_guards.empty()) return "";   // furnished before
    // Condition and experience as beaten-off assaults leave them (a guard
    // gains less than the attack's share of the station's firepower each time).
    const std::pair<double, double> seasoned[] = {{0.8, 3.4}, {1.0, 5.2}};
    for (const auto& [condition, exp] : seasoned) {
        auto ship = std::make_shared<ShipData>();
        ship->Type = player->info->type()->_typeName;
        ship->Station = own->_stationName;
        std::vector<std::shared_ptr<Module>> slots;
        for (const auto& m : player->modules->ModulesBlocks)
            slots.push_back(m && m->Type() ? Module::setModule(m->Type()) : nullptr);
        ship->TakeSlots(slots);
        save->_ships.push_back(ship);
        if (!AddGuardPanel::TakeOnGuard(*save, ship)) return "the station took no more guards";
        own->_guardsDamage.back() = condition;
        own->_guardsExp.back() = exp;
    }
    own->AddCargoByName(GoodsType::Water->_typeName, 120);
    own->AddCargoByName(GoodsType::Gold->_typeName, 15);
    if (!own->cargoForSell.empty()) own->cargoForSell.front() = 1;
    u->ownStationManager->CheckTradeRoutes();
    OwnStationManger::routesInited = true;
    return "";
}

// own-station-in SYSTEM: the player's own station, found long before,
// stands in that system, where its own drive took it (its galaxy place
// follows the system's star).
std::string portScnOwnStationIn(const std::vector<std::string>& args) {
    OwnStationData* own = OwnStationScreen::Station();
    const std::string name = ScenarioHooks::joined(args);
    if (!own || name.empty()) return "own-station-in needs a system and a game";
    if (!DBs::GetSystem(name)) return "no charted system " + name;
    own->_systemName = name;
    own->_secX = own->_secY = 0;
    own->MsgStateSet(OwnStationData::msg_isFoundNew);   // the finding's line was read then
    return "";
}

// trader-at-own-station TYPE: a trader in a ship of that type, called up at
// the player's own station as its traffic comes; standing there, it leaves
// as every ship leaves a station, telling the station so (whose traders sell
// to it on their routes).
std::string portScnTraderAtOwnStation(const std::vector<std::string>& args) {
    OwnStationData* own = OwnStationScreen::Station();
    if (!own || args.empty()) return "trader-at-own-station needs a ship type and an own station";
    auto task = std::make_shared<MissionTask>();
    task->TaskType = &MissionTaskType::SpawnPirate;
    task->shipName = "Scripted trader";
    task->shipType = ShipType::GetTypeByName(args[0]);
    if (!task->shipType) return "unknown ship type " + args[0];
    task->shipBehavior = &NPCType::Trader;
    task->shipLevel = &ShipLevel::Level1;
    task->straightX = own->_stationPosX;
    task->straightY = own->_stationPosY;
    task->linkRequest = true;
    engine::Bus::get().dispatchEventWith(Events::SPAWN_PIRATE, true, task);
    if (task->link.empty() || !task->link.front() || !task->link.front()->info) return "the trader was not spawned";
    return "";
}

// own-station-owes ORE N: the own station, hit in an assault long before,
// still owes N units of that ore for its repair.
std::string portScnOwnStationOwes(const std::vector<std::string>& args) {
    OwnStationData* own = OwnStationScreen::Station();
    if (!own || args.size() < 2) return "own-station-owes needs an ore, a number and a game";
    uint32_t* owed = args[0] == "Bouxite"      ? &own->_repair_Bouxite
                     : args[0] == "Coltan"     ? &own->_repair_Coltan
                     : args[0] == "Uraninite"  ? &own->_repair_Uraninite
                     : args[0] == "Bromellite" ? &own->_repair_Bromellite
                     : args[0] == "Lepidolite" ? &own->_repair_Lepidolite
                                               : nullptr;
    if (!owed) return "no repair ore " + args[0];
    *owed = static_cast<uint32_t>(std::stoul(args[1]));
    return "";
}

// own-station-store GOODS N: N more units of those goods stored in the own
// station long before (not offered to its traders, so they stay).
std::string portScnOwnStationStore(const std::vector<std::string>& args) {
    OwnStationData* own = OwnStationScreen::Station();
    const GoodsType* goods = args.empty() ? nullptr : GoodsType::getByName(args[0]);
    if (!own || !goods || args.size() < 2) return "own-station-store needs goods, a number and a game";
    own->AddCargoByName(goods->_typeName, std::stoi(args[1]));
    return "";
}

// own-station-alarm: pirates set out for the own station while the player
// was away (the alarm heard then): the assault is on its way, to be met
// live once the player is in the station's system.
std::string portScnOwnStationAlarm(const std::vector<std::string>&) {
    OwnStationData* own = OwnStationScreen::Station();
    const auto slot = static_cast<size_t>(OwnStationData::_eventTypePirates);
    if (!own || own->_eventInProcess.size() <= slot || own->_eventParam.size() <= slot) return "no own station";
    own->_eventInProcess[slot] = 1;
    own->_eventParam[slot] = 0;
    return "";
}

// The assault on the own station: 0 none, 1 pirates on their way, 2 their
// band come to the station's system while the player is there.
std::optional<double> portScnOwnAssault() {
    OwnStationData* own = OwnStationScreen::Station();
    const auto slot = static_cast<size_t>(OwnStationData::_eventTypePirates);
    if (!own || own->_eventInProcess.size() <= slot || own->_eventParam.size() <= slot) return std::nullopt;
    if (own->_eventInProcess[slot] == 0) return 0.0;
    return own->_eventParam[slot] != 0 ? 2.0 : 1.0;
}

// A figure of the player's own station, none while there is none.
template <typename Read> std::optional<double> portScnOwn(Read read) {
    OwnStationData* own = OwnStationScreen::Station();
    if (!own) return std::nullopt;
    return static_cast<double>(read(*own));
}

// The own station's guards' experience, summed (each fight they come out of adds to it).
std::optional<double> portScnOwnGuardsExp() {
    return portScnOwn([](const OwnStationData& own) {
        return std::accumulate(own._guardsExp.begin(), own._guardsExp.end(), 0.0);
    });
}

// The own station's guards lost (condition 0: destroyed, waiting for repair).
std::optional<double> portScnOwnGuardsLost() {
    return portScnOwn([](const OwnStationData& own) {
        return std::count(own._guardsDamage.begin(), own._guardsDamage.end(), 0.0);
    });
}

std::optional<double> portScnOwnRepaired() {
    OwnStationData* own = OwnStationScreen::Station();
    return own ? portScnFlag(own->isRepaired()) : std::nullopt;
}

// 1 while the own station stands in the system the player is in.
std::optional<double> portScnOwnStationHere() {
    OwnStationData* own = OwnStationScreen::Station();
    Universe* u = Universe::getInstance();
    if (!own || !u) return std::nullopt;
    return portScnFlag(own->_systemName == u->currSystemName);
}

// The own station's facility levels, summed.
std::optional<double> portScnOwnLevels() {
    return portScnOwn([](const OwnStationData& own) {
        return own._level_modulesStore + own._level_traders + own._level_storage + own._level_warpJump +
               own._level_guardsControlCenter + own._level_bar + own._level_repairStation + own._level_shipsShop;
    });
}

// The drive's range as the own station's page shows it, in light years.
std::optional<double> portScnOwnRangeShown() {
    auto* page = portScnPageAs<OwnStationScreen>();
    if (!page || !page->JumpRangeContent) return std::nullopt;
    const std::string& text = page->JumpRangeContent->text();
    char* end = nullptr;
    const double ly = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    return ly;
}

// Guards of the own station below full condition.
std::optional<double> portScnOwnGuardsWorn() {
    return portScnOwn([](const OwnStationData& own) {
        return std::count_if(own._guardsDamage.begin(), own._guardsDamage.end(), [](double d) { return d < 1; });
    });
}

// Goods stored in the own station, in units.
std::optional<double> portScnOwnCargoUnits() {
    return portScnOwn([](const OwnStationData& own) {
        return std::accumulate(own.cargoCount.begin(), own.cargoCount.end(), 0.0);
    });
}

// The traders' routes of the own station, as worked out now.
std::optional<double> portScnOwnTradeRoutes() { return std::optional<double>(OwnStationManger::routes.size()); }

// The sales the own station's page on show names, each row with the line of
// a sale the traders made (-1 when a shown row names no sale of theirs).
std::optional<double> portScnOwnSalesShown() {
    auto* page = portScnPageAs<OwnStationScreen>();
    Universe* u = Universe::getInstance();
    if (!page || !u || !u->ownStationManager) return std::nullopt;
    const auto& sales = u->ownStationManager->sales;
    double shown = 0;
    for (size_t i = 0; i < page->saleRows.size(); ++i) {
        if (!page->saleRows[i] || !page->saleRows[i]->visible()) continue;
        if (i >= sales.size() || i >= page->saleLabels.size() || !page->saleLabels[i]) return -1.0;
        const auto& sale = sales[i];
        if (page->saleLabels[i]->text() !=
            OwnStationScreen::SaleText(sale.goods, sale.units, sale.credits, sale.station, sale.system))
            return -1.0;
        ++shown;
    }
    return shown;
}

// Places of the own station's page: own-facility I (a facility's row),
// own-guard I, own-cargo I (a stored goods line), own-cargo-check I (its
// traders' box), own-button TEXT (a button of the form by its label).
std::string portScnOwnFacility(const std::vector<std::string>& args, double& x, double& y) {
    auto* page = portScnPageAs<OwnStationScreen>();
    return portScnRowPlace(page ? &page->subSystemPanels : nullptr, args, "no facility row ", x, y);
}

std::string portScnOwnGuard(const std::vector<std::string>& args, double& x, double& y) {
    auto* page = portScnPageAs<OwnStationScreen>();
    return portScnRowPlace(page ? &page->GuardsPanels : nullptr, args, "no guard row ", x, y);
}

std::string portScnOwnCargo(const std::vector<std::string>& args, double& x, double& y) {
    auto* page = portScnPageAs<OwnStationScreen>();
    return portScnRowPlace(page ? &page->CargoPanels : nullptr, args, "no goods row ", x, y);
}

std::string portScnOwnCargoCheck(const std::vector<std::string>& args, double& x, double& y) {
    auto* page = portScnPageAs<OwnStationScreen>();
    const int i = portScnArg(args, 0, 0);
    if (!page || i < 0 || static_cast<size_t>(i) >= page->CargoPanels.size() ||
        !page->CargoPanels[static_cast<size_t>(i)])
        return "no goods row " + std::to_string(i);
    return portScnPlace(page->CargoPanels[static_cast<size_t>(i)]->isOnCheckbox, x, y);
}

std::string portScnOwnButton(const std::vector<std::string>& args, double& x, double& y) {
    auto* page = portScnPageAs<OwnStationScreen>();
    const std::string label = ScenarioHooks::joined(args);
    if (!page) return "not on the own station's page";
    for (engine::Button* b : page->buttons)
        if (b && b->label() == label) return portScnPlace(b, x, y);
    return "no button " + label + " on the own station's page";
}

// port-scroll F: the page on show scrolled to F (0 top, 1 bottom) of its length, as a finger drags it.
std::string portScnPortScroll(const std::vector<std::string>& args) {
    auto* page = dynamic_cast<engine::Scroller*>(portScnPage());
    if (!page || args.empty()) return "port-scroll needs a fraction and a scrolling page";
    page->validate();
    page->setVerticalScrollPosition(std::clamp(std::stod(args[0]), 0.0, 1.0) * page->maxVerticalScrollPosition());
    return "";
}

// mission-result TEXT CREDITS REPUTATION STATION: what the result page reports;
// an underscore in the text or the station's name stands for a space.
std::string portScnMissionResult(const std::vector<std::string>& args) {
    if (args.size() < 4) return "mission-result needs a text, credits, reputation and a station";
    auto spaced = [](std::string s) {
        std::replace(s.begin(), s.end(), '_', ' ');
        return s;
    };
    MissionResultScreen::result_string = spaced(args[0]);
    MissionResultScreen::result_credits = std::stoi(args[1]);
    MissionResultScreen::result_reputation = std::stod(args[2]);
    MissionResultScreen::result_station = spaced(args[3]);
    return "";
}

// combat-progress N: the player's combat record (the rank a bar's pilots ask for), a game value.
std::string portScnCombatProgress(const std::vector<std::string>& args) {
    if (!Save::current || !Save::current->_progress || args.empty()) return "combat-progress needs a number and a game";
    Save::current->_progress->battleProgress = std::stod(args[0]);
    return "";
}

std::optional<double> portScnBoardHandIns() {
    const PortHandOver* port = MarketMenu::portHandOver();
    return std::optional<double>(port ? port->handIns : 0);
}

std::string portScnMarketCounterAction(const std::vector<std::string>& args) {
    if (!Save::current || !Save::current->_extra) return "no save";
    Save::current->_extra->marketCounter = static_cast<uint32_t>(portScnArg(args, 0, 0));
    return "";
}

// explored N CREDITS: unsold scans of the first N catalogue stars far
// enough from Sol to be worth something, each valued at CREDITS (exploring
// the player did long before).
std::string portScnExplored(const std::vector<std::string>& args) {
    GalaxyStars* stars = GalaxyStars::_instance;
    if (!Save::current || !Save::current->_scan || !stars) return "no save or no galaxy";
    ScanData& scan = *Save::current->_scan;
    const int wanted = portScnArg(args, 0, 1);
    const int value = portScnArg(args, 1, 1000);
    int made = 0;
    for (const auto& star : DBs::STARS()) {
        if (made >= wanted) break;
        if (!star || star->Name.empty() || GalaxyCoords::distFromSol(star->x_pixel, star->y_pixel) < 300) continue;
        const auto x = static_cast<int32_t>(std::floor(star->x_pixel));
        const auto y = static_cast<int32_t>(std::floor(star->y_pixel));
        for (const MarkerInfo& m : stars->GetStars(x, y)) {
            if (m.Name != star->Name) continue;
            const uint32_t id = GalaxyCoords::GetStarGlobalId(static_cast<uint32_t>(x), static_cast<uint32_t>(y),
                                                              static_cast<uint32_t>(m.starId));
            scan.FreshDataValue[static_cast<size_t>(scan.GetDataId(id))] = static_cast<uint32_t>(value);
            ++made;
            break;
        }
    }
    return made == wanted ? "" : "only " + std::to_string(made) + " catalogue stars far from Sol";
}

std::optional<double> portScnDiscoveryRows() {
    auto* d = portScnPageAs<DiscoveriesPortMenu>();
    return d ? std::optional<double>(static_cast<double>(d->panels.size())) : std::nullopt;
}

std::string portScnSystemFineAction(const std::vector<std::string>& args) {
    if (!Save::current || !Save::current->_progress) return "no save";
    Save::current->_progress->AddSystemFine(FinesBountiesPort::CurrentSystem(), portScnArg(args, 0, 0));
    return "";
}

// Places of the port's pages, for a click where the player would tap.
// board-offer: the card of the first offer the player may take now (a delivery when one can be taken).
std::string portScnBoardOffer(const std::vector<std::string>&, double& x, double& y) {
    std::string why;
    engine::DisplayObject* card = portScnTakeableOffer(why);
    return card ? portScnPlace(card, x, y) : why;
}

// board-hunt [LEVEL]: the card of the nearest pirate hunt (of that reputation level, "Low" for instance).
std::string portScnBoardHunt(const std::vector<std::string>& args, double& x, double& y) {
    std::string why;
    engine::DisplayObject* card = portScnHuntCard(args, why);
    return card ? portScnPlace(card, x, y) : why;
}

// board-card I [active]: an offer's card (or an accepted mission's) on the board.
std::string portScnBoardCard(const std::vector<std::string>& args, double& x, double& y) {
    auto* b = portScnPageAs<MissionsScreen>();
    if (!b) return "not on the mission board";
    const auto& cards = args.size() > 1 && args[1] == "active" ? b->cardsActive : b->cardsNew;
    return portScnRowPlace(&cards, args, "no card ", x, y);
}

// bar-pilot I|allowed: a pilot's row in the bar (allowed: the first the player's rank allows).
std::string portScnBarPilot(const std::vector<std::string>& args, double& x, double& y) {
    auto* b = portScnPageAs<BarScreen>();
    if (!b) return "not in the bar";
    if (!args.empty() && args[0] == "allowed") {
        const double progress =
            Save::current && Save::current->_progress ? Save::current->_progress->battleProgress : 0;
        for (size_t i = 0; i < b->fleet.size() && i < b->panels.size(); ++i)
            // A hired pilot's row is gone (its panel cleared) though the offer stays listed.
            if (b->fleet[i] && b->panels[i] &&
                BarScreen::MercenaryRefusal(*b->fleet[i], FleetManager::fleet, progress).empty())
                return portScnPlace(b->panels[i], x, y);
        return "no pilot may be hired";
    }
    return portScnRowPlace(&b->panels, args, "no pilot row ", x, y);
}

// Where the bar's pilot rows were drawn when a step noted them: where a
// finger aims at a pilot before the page changes under it.
struct PortScnBarAim {
    std::vector<std::pair<double, double>> centres;
};

// note-bar-pilots: the centre of every pilot row of the bar, as drawn now.
std::string portScnNoteBarPilots(PortScnBarAim& aim, const std::vector<std::string>&) {
    auto* b = portScnPageAs<BarScreen>();
    if (!b) return "not in the bar";
    aim.centres.clear();
    for (MercenaryPlanel* row : b->panels) {
        double x = 0, y = 0;
        if (const std::string why = portScnPlace(row, x, y); !why.empty()) return "a pilot row is " + why;
        aim.centres.emplace_back(x, y);
    }
    return aim.centres.empty() ? "the bar offers no pilot" : "";
}

// How far the bar's pilot rows stand from where they were noted, in points
// (the farthest of them).
std::optional<double> portScnBarPilotsMoved(PortScnBarAim& aim) {
    auto* b = portScnPageAs<BarScreen>();
    if (!b || aim.centres.empty() || b->panels.size() != aim.centres.size()) return std::nullopt;
    double farthest = 0;
    for (size_t i = 0; i < b->panels.size(); ++i) {
        double x = 0, y = 0;
        if (!portScnPlace(b->panels[i], x, y).empty()) return std::nullopt;
        farthest = std::max(farthest, std::hypot(x - aim.centres[i].first, y - aim.centres[i].second));
    }
    return farthest;
}

// aimed-bar-pilot I: where pilot row I stood when the rows were noted.
std::string portScnAimedBarPilot(PortScnBarAim& aim, const std::vector<std::string>& args, double& x, double& y) {
    const int i = portScnArg(args, 0, 0);
    if (i < 0 || static_cast<size_t>(i) >= aim.centres.size()) return "no pilot row " + std::to_string(i) + " noted";
    x = aim.centres[static_cast<size_t>(i)].first;
    y = aim.centres[static_cast<size_t>(i)].second;
    return "";
}

// The bar's pilot row tapped last (-1: none yet).
std::optional<double> portScnBarPilotTapped() {
    auto* b = portScnPageAs<BarScreen>();
    return b ? std::optional<double>(b->selectedFleetIndex) : std::nullopt;
}

// delivery-station: where the accepted delivery's station is drawn (its centre).
std::string portScnDeliveryStationPlace(std::string& deliveryTarget, const std::vector<std::string>&, double& x,
                                        double& y) {
    StationBase* station = portScnDeliveryStation(deliveryTarget);
    if (!station || !station->stage()) return "the delivery's station is not in this system";
    const engine::Point at = station->localToGlobal(engine::Point{0, 0});
    x = at.x;
    y = at.y;
    return "";
}

// market-row I: row I of the market list.
std::string portScnMarketRow(const std::vector<std::string>& args, double& x, double& y) {
    auto* m = portScnPageAs<MarketScreen>();
    const int i = portScnArg(args, 0, 0);
    if (!m || i < 0 || static_cast<size_t>(i) >= m->GridRows.size() || !m->GridRows[static_cast<size_t>(i)])
        return "no market row " + std::to_string(i);
    return portScnPlace(m->GridRows[static_cast<size_t>(i)], x, y);
}

} // namespace

void PortScenario::install() {
    // The delivery's station, remembered through this scenario run.
    auto deliveryTarget = std::make_shared<std::string>();
    // Where the bar's pilots stood when noted.
    auto barAim = std::make_shared<PortScnBarAim>();
    ScenarioHooks::addProbes({
        {"port_open", portScnPortOpen},
        {"port_page_market", portScnShows<MarketScreen>},
        {"port_page_trade", portScnShows<BuySellScreen>},
        {"port_page_board", portScnShows<MissionsScreen>},
        {"port_page_fines", portScnShows<FinesBountiesPort>},
        {"port_page_bar", portScnShows<BarScreen>},
        {"port_page_discoveries", portScnShows<DiscoveriesPortMenu>},
        {"port_page_rescue", portScnShows<RescueAndBlackMarketScreen>},
        {"port_page_result", portScnShows<MissionResultScreen>},
        {"port_page_own", portScnShows<OwnStationScreen>},
        {"market_rows", portScnMarketRows},
        {"trade_units", portScnTradeUnits},
        {"hold_room", portScnHoldRoom},
        {"market_counter", portScnMarketCounter},
        {"market_periods", portScnMarketPeriods},
        {"heavy_cargo_sales", portScnHeavyCargoSales},
        {"board_offers_shown", portScnBoardOffersShown},
        {"board_active_shown", portScnBoardActiveShown},
        {"trade_progress", portScnTradeProgress},
        {"system_fine", portScnSystemFine},
        {"drunk", portScnDrunk},
        {"escort_records", portScnEscortRecords},
        {"bar_quest_offered", portScnBarQuestOffered},
        {"port_page_scroll", portScnPortPageScroll},
        {"bar_pilots", portScnBarPilots},
        {"bar_pilot_tapped", portScnBarPilotTapped},
        {"deliveries_accepted", portScnDeliveriesAccepted},
        {"mission_result_shown", portScnMissionResultShown},
        {"autosave_current", portScnAutosaveCurrent},
        {"own_assault", portScnOwnAssault},
        {"own_guards_exp", portScnOwnGuardsExp},
        {"own_guards_lost", portScnOwnGuardsLost},
        {"own_repaired", portScnOwnRepaired},
        {"own_station_here", portScnOwnStationHere},
        {"own_levels", portScnOwnLevels},
        {"own_range_shown", portScnOwnRangeShown},
        {"own_guards_worn", portScnOwnGuardsWorn},
        {"own_cargo_units", portScnOwnCargoUnits},
        {"own_trade_routes", portScnOwnTradeRoutes},
        {"own_sales_shown", portScnOwnSalesShown},
        {"board_hand_ins", portScnBoardHandIns},
        {"discovery_rows", portScnDiscoveryRows},
    });
    ScenarioHooks::addProbes(deliveryTarget, {
        {"delivery_here", portScnDeliveryHere},
    });
    ScenarioHooks::addProbes(barAim, {
        {"bar_pilots_moved", portScnBarPilotsMoved},
    });
    ScenarioHooks::addActions(barAim, {
        {"note-bar-pilots", portScnNoteBarPilots},
    });
    ScenarioHooks::addPlaces(barAim, {
        {"aimed-bar-pilot", portScnAimedBarPilot},
    });
    ScenarioHooks::addActions({
        {"stock-hold", portScnStockHold},
        {"complete-missions", portScnCompleteMissions},
        {"log-board", portScnLogBoard},
        {"port-page", portScnPortPage},
        {"port-go", portScnPortGo},
        {"best-detail", portScnBestDetail},
        {"own-station-stock", portScnOwnStationStock},
        {"own-station-in", portScnOwnStationIn},
        {"own-station-owes", portScnOwnStationOwes},
        {"trader-at-own-station", portScnTraderAtOwnStation},
        {"own-station-store", portScnOwnStationStore},
        {"own-station-alarm", portScnOwnStationAlarm},
        {"port-scroll", portScnPortScroll},
        {"mission-result", portScnMissionResult},
        {"combat-progress", portScnCombatProgress},
        {"market-counter", portScnMarketCounterAction},
        {"explored", portScnExplored},
        {"system-fine", portScnSystemFineAction},
    });
    ScenarioHooks::addActions(deliveryTarget, {
        {"move-near-delivery", portScnMoveNearDelivery},
    });
    ScenarioHooks::addPlaces({
        {"own-facility", portScnOwnFacility},
        {"own-guard", portScnOwnGuard},
        {"own-cargo", portScnOwnCargo},
        {"own-cargo-check", portScnOwnCargoCheck},
        {"own-button", portScnOwnButton},
        {"board-offer", portScnBoardOffer},
        {"board-hunt", portScnBoardHunt},
        {"board-card", portScnBoardCard},
        {"bar-pilot", portScnBarPilot},
        {"market-row", portScnMarketRow},
    });
    ScenarioHooks::addPlaces(deliveryTarget, {
        {"delivery-station", portScnDeliveryStationPlace},
    });
}
