/*
 * Builds the page for running the player's own station and applies its actions directly to the
 * save: repair, warp, guards, cargo and trade. Row panels report clicks as events that carry a row
 * index; the handlers check that index against the station's parallel lists, change the data
 * through the rule methods and then call the matching Update method to refill the rows. Questions
 * are answered later through callbacks, so the selected index is kept in a member and checked
 * again. The rule methods take the station or its figures as arguments and show no messages,
 * leaving sounds and alerts to the handlers.
 */
#include "ui/screens/OwnStationScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "assets/DBs.h"
#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Goods/TradeRouteInfo.h"
#include "system/Missions/DialogText.h"
#include "system/Ranks/CombatRanks.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/Module.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "data/CharacterType.h"
#include "ui/elements/AddCargoPanel.h"
#include "ui/elements/AddGuardPanel.h"
#include "ui/elements/ColumnsLayout.h"
#include "ui/elements/OwnStationCargo.h"
#include "ui/elements/OwnStationChangeType.h"
#include "ui/elements/OwnStationGuardsPanel.h"
#include "ui/elements/OwnStationSubSystemPanel.h"
#include "ui/elements/OwnStationTradeRoute.h"
#include "ui/elements/Tools.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/ShipsManager.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

using namespace engine;

namespace {
// Prints up to 15 significant digits without trailing zeros, so 12.5 gives "12.5" and 12 gives
// "12", where std::to_string would add six decimals.
std::string ownStationDecimal(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

} // namespace

// The flags are static members of the three panels, so this sees a panel whoever opened it. The
// openers below test it to keep a second panel from being stacked on the first.
bool OwnStationScreen::AnyDialogOpened() {
    return OwnStationChangeType::isOpened || AddGuardPanel::isOpened || AddCargoPanel::isOpened;
}

OwnStationScreen::OwnStationScreen() : PortScreen("OwnStationHeader") {
    setHeaderForm(HeaderForm::Back, "MenuClose");
    onHeaderButton = [this] { backButton_triggeredHandler(); };
}

OwnStationScreen::~OwnStationScreen() = default;

// Gives null without a current save or without an own station. The result belongs to the save and
// is fetched anew by each handler instead of being kept.
OwnStationData* OwnStationScreen::Station() {
    return Save::current && Save::current->_ownStation ? Save::current->_ownStation.get() : nullptr;
}

// A guard's saved link may point to a ship that is gone. The address is only compared with the
// ships in the world and is not dereferenced unless it is found there; a ship already marked
// killMe counts as gone.
Ship* OwnStationScreen::LiveShip(Ship* link) {
    Universe* u = Universe::getInstance();
    if (!link || !u || !u->shipsManager) return nullptr;
    for (const auto& s : u->shipsManager->shipsNPC)
        if (s.get() == link && !s->killMe) return link;
    return nullptr;
}

// --- rules ---

OwnStationScreen::WarpCheck OwnStationScreen::CheckWarp(const OwnStationData& station, double distance,
                                                        const std::string& target, bool targetTaken) {
    // The first failing test decides the answer, so the order matters. With a range of 20, a
    // target 25 away gives TooFar even when it is also occupied, while a distance of exactly 20
    // passes.
    if (!station.isRepaired()) return WarpCheck::NotRepaired;
    // Zero is what GetNextJump returns when nothing is selected, and also when the selected point
    // is the current one.
    if (distance == 0) return WarpCheck::NoTarget;
    if (distance > station.SS_warpJumpDistance()) return WarpCheck::TooFar;
    if (target == station._systemName) return WarpCheck::AlreadyThere;
    if (targetTaken) return WarpCheck::Occupied;
    return WarpCheck::Go;
}

// Converts the target's map position to the station's own coordinates. With a startX of 100 and
// 0.5 light years per pixel, a secXf of 300 becomes 100. The vertical axis is turned round, so a
// point with a secYf above startY gets a negative _secY. Callers check the jump first, as nothing
// is tested here.
void OwnStationScreen::MoveStation(OwnStationData& station, const std::string& target, double secXf, double secYf) {
    station._systemName = target;
    station._secX = (secXf - GalaxyMap::startX) * GalaxyMap::yearsInPixel;
    station._secY = -((secYf - GalaxyMap::startY) * GalaxyMap::yearsInPixel);
    // Every jump wears the station.
    station.AddDamage(0.05);
}

// A guard's experience counts on the ranks' own steps (1 for the first of
// the nine, one more for each), not on the pilots' battle thresholds: a guard
// gains a little over one for each assault it helps beat off, and is fully
// seasoned at 10.
const CombatRanks* OwnStationScreen::GetGuardRank(double exp) {
    // The last rank whose level is reached wins, so AllTypes has to run from low to high.
    // Experience of 3.7 gives the rank of level 3, and anything below the first level gives null,
    // which GuardText shows as no rank.
    const CombatRanks* rank = nullptr;
    for (const CombatRanks* r : CombatRanks::AllTypes)
        if (r && r->_level <= exp) rank = r;
    return rank;
}

// The cost grows with the damage and with the square root of the ship's price. At a condition of
// 0.75 and a base cost of 1,000,000 it is 0.25 * 1000 * 10 = 2500. The clamp keeps a condition
// above 1 from producing a negative cost, and an unknown ship type costs nothing.
double OwnStationScreen::GuardRepairCost(double condition, const ShipType* type) {
    const double damage = std::clamp(1 - condition, 0.0, 1.0);
    return damage * std::sqrt(type ? static_cast<double>(type->baseCost) : 0.0) * 10;
}

// Pays for and repairs one guard, in the save and on its live ship if it is flying. The cost is
// written before the balance is tested, so the caller can name it when the credits fall short;
// with a bad index it stays as the caller set it.
bool OwnStationScreen::RepairGuard(OwnStationData& station, CargoData& cargo, size_t i, double& cost) {
    if (i >= station._guards.size() || i >= station._guardsDamage.size()) return false;
    const ShipType* type = station._guards[i] ? ShipType::GetTypeByName(station._guards[i]->Type) : nullptr;
    cost = GuardRepairCost(station._guardsDamage[i], type);
    if (cost > static_cast<double>(cargo.balance)) return false;
    // Rounded up to whole credits, so 2500.2 is charged as 2501. A whole balance that passed the
    // test above covers the rounded sum as well.
    cargo.AddBalance(-static_cast<int64_t>(std::ceil(cost)));
    // The saved condition is restored even when no live ship is found; the code below only brings
    // a flying guard into line with it.
    station._guardsDamage[i] = 1;
    Ship* ship = station._guards[i] ? LiveShip(station._guards[i]->shipLink) : nullptr;
    if (ship && ship->modules) {
        for (const auto& m : ship->modules->ModulesBlocks) {
            if (!m || !m->Type()) continue;
            const int32_t full = m->Type()->fullAmmo;
            m->needReset = false;
            m->integrity = m->integrityMax;
            m->totalAmmo = std::min(m->totalAmmo, full);
            if (m->Type()->category == &ModuleSubType::FighterHangar) {
                // A hangar's ammo is counted back into totalAmmo, up to the full amount, before
                // the refill test below.
                m->totalAmmo = std::min(wrapAdd(m->totalAmmo, m->ammo), full);
                m->ammo = 0;
            }
            // Refills only when loaded and reserve rounds together fall short. With a full amount
            // of 100, 10 loaded and 60 in reserve become 0 and 100, while 40 and 60 already make
            // 100 and stay as they are.
            if (wrapAdd(m->ammo, m->totalAmmo) < full) {
                m->totalAmmo = full;
                m->ammo = 0;
            }
        }
    }
    return true;
}

// Returns a guard to the player's ships. Its condition must be exactly 1, so a damaged guard has
// to be repaired first; on false nothing has changed.
bool OwnStationScreen::TakeBackGuard(OwnStationData& station, Save& save, size_t i) {
    if (i >= station._guards.size() || i >= station._guardsDamage.size() || station._guardsDamage[i] != 1) return false;
    // This copy keeps the ship's record alive between its removal from the guards and its
    // insertion into the save.
    std::shared_ptr<ShipData> data = station._guards[i];
    if (data) {
        // The flying copy is removed from the world and the link cleared, so the ship does not
        // exist twice and the record keeps no stale pointer.
        if (Ship* ship = LiveShip(data->shipLink)) ship->killMe = true;
        data->shipLink = nullptr;
    }
    station._guards.erase(station._guards.begin() + static_cast<std::ptrdiff_t>(i));
    // The guard lists run parallel, so the same index leaves each of them. The experience list may
    // be shorter and is checked separately; the guard's experience is lost here.
    if (i < station._guardsExp.size()) station._guardsExp.erase(station._guardsExp.begin() + static_cast<std::ptrdiff_t>(i));
    station._guardsDamage.erase(station._guardsDamage.begin() + static_cast<std::ptrdiff_t>(i));
    // Put at the front, which moves the index of every ship already in the list up by one.
    if (data) save._ships.insert(save._ships.begin(), data);
    return true;
}

// The bonus is a percentage on top of the base price: a basic cost of 100, a market factor of 2
// and a bonus of 50 give 100 * 2 * 1.5 = 300. Unknown goods are worth 0.
int32_t OwnStationScreen::TraderPrice(const GoodsType* goods, uint32_t bonusPercent) {
    if (!goods) return 0;
    return toInt32(goods->_basicCost * MarketGenerator::baseCost * (bonusPercent / 100.0 + 1));
}

// Moves as much as both sides allow and returns the amount. With 50 units in store and room for
// 30, 30 are moved; an overfull hold has negative room, which counts as 0.
int32_t OwnStationScreen::TakeCargo(OwnStationData& station, CargoData& hold, int32_t freeRoom, size_t i) {
    if (i >= station.cargoCount.size() || i >= station.cargoType.size()) return 0;
    const int64_t have = station.cargoCount[i];
    const int32_t amount = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(std::max(0, freeRoom), have)));
    // Copied, because the name is still needed while AddCargoByName changes the station's lists.
    const std::string name = station.cargoType[i];
    hold.AddCargoByName(name, amount);
    station.AddCargoByName(name, -amount);
    return amount;
}

// Removes one kind of goods from the four parallel cargo lists. Each list is checked on its own,
// so a shorter one is left alone and the others still stay in step.
void OwnStationScreen::DiscardCargo(OwnStationData& station, size_t i) {
    const auto drop = [i](auto& list) {
        if (i < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    };
    drop(station.cargoCount);
    drop(station.cargoInfoReserved);
    drop(station.cargoForSell);
    drop(station.cargoType);
}

int32_t OwnStationScreen::TradeEstimate(const std::vector<TradeRouteInfo>& routes, uint32_t bonusPercent,
                                        double updateTime) {
    // An empty route list would lead to a division by zero at the end, and so would an update time
    // of 0 in the loop.
    if (routes.empty() || updateTime <= 0) return 0;
    double t = 0;
    for (const auto& r : routes) {
        const double cost = r.CargoType ? r.CargoType->_basicCost : 0;
        // A route earns on demand above 1 plus the bonus share. With a basic cost of 100, a market
        // factor of 1, a demand of 1.25, a bonus of 25 and an update time of 60, that is 100 * 0.5
        // * 80 * 60 / 60 = 4000. Demand below 1 that the bonus does not make up for lowers the
        // sum.
        t = std::trunc(t + cost * MarketGenerator::baseCost * (r.demand - 1 + bonusPercent / 100.0) * 80 * 60 / updateTime);
    }
    // The result is the mean over the routes, not their sum: 4000 and 2000 give 3000. A route
    // without goods adds nothing but still counts in the divisor.
    return toInt32(std::trunc(t / static_cast<double>(routes.size())));
}

// Pixel distance between the map's current and selected points, scaled to light years. It returns
// 0 when the map or either point is missing, which CheckWarp reads as having no target.
double OwnStationScreen::GetNextJump() {
    GalaxyMap* map = GalaxyMap::_instance;
    if (!map || !map->PointSelected || !map->PointCurrent) return 0;
    const double dx = map->PointSelected->secXf - map->PointCurrent->secXf;
    const double dy = map->PointSelected->secYf - map->PointCurrent->secYf;
    return std::sqrt(dx * dx + dy * dy) * GalaxyMap::yearsInPixel;
}

// --- page ---

Button* OwnStationScreen::addButton(const std::string& label, void (OwnStationScreen::*handler)(), int column) {
    auto b = std::make_shared<Button>();
    b->setLabel(label);
    // Registered with this as the owner; the member function pointer lets a single lambda serve
    // all the buttons.
    b->addEventListener(EventType::TRIGGERED, this, [this, handler](Event&) { (this->*handler)(); });
    Button* raw = b.get();
    buttons.push_back(raw);
    columns->addChildToColumn(b, column);
    return raw;
}

// Builds the sections in a fixed order. Several label pointers are found by counting back from the
// end of labels, so each must be taken right after its values row is created, before another row
// adds labels of its own.
void OwnStationScreen::buildPage() {
    useEdgePaddings();
    useColumnLayout(5);
    usePicture("spaceport");
    auto blue = InterfaceTexture("bg_blue_small");
    auto tab = InterfaceTexture("bg_tab_bg");
    columns = addItem(std::make_shared<ColumnsLayout>(Landscape() ? 2 : 1, "justify", "justify"));
    OwnStationData* own = Station();
    const auto header = [&](const char* key, int column) {
        columns->addChildToColumn(CreateHeader(Upper(Text(key)), blue, 1), column);
    };
    const auto captions = [&](std::vector<std::string> keys, int column) {
        // The keys arrive by value and are replaced with their translations in place.
        for (auto& k : keys) k = Text(k);
        columns->addChildToColumn(CreateLayoutContent(keys, true, tab, 1, 0xFFFFD270, 9, false), column);
    };
    const auto values = [&](const std::vector<std::string>& texts, int column) {
        columns->addChildToColumn(CreateLayoutContent(texts, true, nullptr, 1, 0xFFFFFFFF, 9, false), column);
    };

    header("OwnStationRepairHeader", col_repair);
    captions({"OwnStationRepairH1", "OwnStationRepairH2", "OwnStationRepairH3"}, col_repair);
    // Marks where the repair rows begin in labels; once they are built, their labels are copied
    // into repairLabels_ for onRepairBTN to rewrite.
    repairLabelIndexStart = static_cast<int32_t>(labels.size());
    if (own)
        for (auto row : own->GetRepairState(Hold())) {
            if (!row.empty())
                if (const GoodsType* g = GoodsType::getByName(row[0])) row[0] = g->Name();
            // Each row must add exactly three labels, since onRepairBTN finds a cell as row * 3 +
            // column. A shorter row is padded with empty texts.
            row.resize(3);
            values(row, col_repair);
        }
    repairLabels_.assign(labels.begin() + repairLabelIndexStart, labels.end());
    addButton(Text("OwnStationRepairBtn"), &OwnStationScreen::onRepairBTN, col_repair);

    header("OwnStationWarpHeader", col_warp);
    captions({"OwnStationWarpHdr7", "OwnStationWarpHdr8", "OwnStationWarpHdr9"}, col_warp);
    const std::string selected =
        GalaxyMap::_instance && GalaxyMap::_instance->PointSelected ? GalaxyMap::_instance->PointSelected->name : "";
    values({"", JumpText(GetNextJump()), selected}, col_warp);
    // The row just added holds range, distance and target, so the third label from the end is the
    // range. It was created empty and is filled by the next call.
    JumpRangeContent = labels[labels.size() - 3];
    refreshJumpRange();
    addButton(Text("OwnStationWarpHeader"), &OwnStationScreen::onWarpBTN, col_warp);

    header("OwnStationSubsystemsHdr", col_subsys);
    for (uint32_t s : {OwnStationSubSystemPanel::_Subsystem_warpJump, OwnStationSubSystemPanel::_Subsystem_traders,
                       OwnStationSubSystemPanel::_Subsystem_guardsControlCenter,
                       OwnStationSubSystemPanel::_Subsystem_modulesStore, OwnStationSubSystemPanel::_Subsystem_storage,
                       OwnStationSubSystemPanel::_Subsystem_shipsShop, OwnStationSubSystemPanel::_Subsystem_bar,
                       OwnStationSubSystemPanel::_Subsystem_repairStation}) {
        auto panel = std::make_shared<OwnStationSubSystemPanel>(s);
        subSystemPanels.push_back(panel.get());
        columns->addChildToColumn(panel, col_subsys);
    }

    header("OwnStationTypeH6", col_stationType);
    addButton(Text("OwnStationTypeH7"), &OwnStationScreen::onChangeStationType, col_stationType);

    // Makes a container that holds a section's place in its column, so rows can be added and
    // removed later without disturbing what stands below.
    const auto group = [&](int column) {
        auto g = std::make_shared<LayoutGroup>();
        auto l = std::make_shared<VerticalLayout>();
        l->horizontalAlign = HorizontalAlign::JUSTIFY;
        l->verticalAlign = VerticalAlign::TOP;
        g->setLayout(l);
        LayoutGroup* raw = g.get();
        columns->addChildToColumn(g, column);
        return raw;
    };
    header("OwnStationGuardsHeader", col_guards);
    addButton(Text("OwnStationGuardsH1"), &OwnStationScreen::onAddGuards, col_guards);
    listen(Events::OWNSTATION_UPDATE_GUARDS, [this](Event&) { UpdateGuards(); });
    listen(Events::OWNSTATION_GUARD_SELECT, [this](Event& e) {
        if (const auto* i = e.dataAs<int32_t>()) onGuardSelect(*i);
    });
    // The group has to exist before the first UpdateGuards, because new rows are only attached to
    // a group that is set.
    guardsLayoutGroup = group(col_guards);
    UpdateGuards();

    header("OwnStationUpgrStorageHdr", col_goods);
    addButton(Text("OwnStationCargoH6"), &OwnStationScreen::onAddCargo, col_goods);
    captions({"OwnStationCargoH1", "OwnStationCargoH9", "OwnStationCargoH5", "OwnStationCargoH10"}, col_goods);
    cargoLayoutGroup = group(col_goods);
    UpdateCargo();
    listen(Events::OWNSTATION_CARGO_CHECK, [this](Event& e) {
        if (const auto* i = e.dataAs<int32_t>()) onCargoCheck(*i);
    });
    listen(Events::OWNSTATION_CARGO_SELECT, [this](Event& e) {
        if (const auto* i = e.dataAs<int32_t>()) onCargoSelect(*i);
    });
    listen(Events::OWNSTATION_UPDATE_CARGO, [this](Event&) {
        PlaySound(EffectsSound::KarmaUp);
        UpdateCargo();
        UpdateSales();
        // The sale's credits and trade points at once, beside the line that names them.
        refreshSummary();
    });

    header("OwnStationTradeHeader", col_tradeRoutes);
    captions({"OwnStationTradeH6", "MarketSellBuyBalance", "OwnStationTradeH7"}, col_tradeRoutes);
    values({"", "", ""}, col_tradeRoutes);
    // The three labels of the row just created, in the order of the captions above: profit,
    // balance and trade points.
    TradeProfitContent = labels[labels.size() - 3];
    BalanceContent = labels[labels.size() - 2];
    TradePointsContent = labels.back();
    // Filled at once rather than empty until the first refresh.
    refreshSummary();
    // The sales that brought credits in, named under the summary.
    LayoutGroup* sales = group(col_tradeRoutes);
    {
        auto caption = CreateLayoutContent({Text("OwnStationTradeSales")}, true, tab, 1, 0xFFFFD270, 9, false);
        salesCaption = caption.get();
        sales->addChild(caption);
        // All the sale rows are created once, up to the number of sales the manager keeps.
        // UpdateSales then only fills, shows or hides them.
        for (size_t i = 0; i < OwnStationManger::kSalesKept; ++i) {
            auto row = CreateLayoutContent({""}, false, nullptr, 1, 0xFFFFFFFF, 9, false);
            saleRows.push_back(row.get());
            // The row has a single text, so the newest label belongs to it; saleRows and
            // saleLabels stay parallel.
            saleLabels.push_back(labels.back());
            sales->addChild(row);
        }
    }
    UpdateSales();
    tradeLayoutGroup = group(col_tradeRoutes);
    UpdateTradeRoutes();
    listen(Events::OWNSTATION_UPDATE_TRADE_ROUTES_INFO, [this](Event&) {
        UpdateTradeRoutes();
        UpdateSales();
    });
    addEventListener(EventType::ENTER_FRAME, this, [this](Event&) { onEnterFrame(Clock::getTimer()); });

    // The notice appears once per station: the flag is set in the station's data before the
    // message goes out, so a later visit does not repeat it.
    if (own && !own->isRepaired() && !own->MsgStateGet(OwnStationData::msg_NeedToFixNewStation)) {
        own->MsgStateSet(OwnStationData::msg_NeedToFixNewStation);
        sendDialog("OwnStationNeedRepair");
    }
}

void OwnStationScreen::sendDialog(const std::string& key) {
    auto d = std::make_shared<DialogText>();
    d->character = &CharacterType::Assistant;
    d->options = "";
    d->showTimeSec = 20;
    d->text = Text(key);
    Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{d});
}

// The jump range is rewritten on every frame, the balance and trade points only about every two
// seconds. The timer value is in milliseconds.
void OwnStationScreen::onEnterFrame(double t) {
    refreshJumpRange();
    // The first frame only records the time; otherwise the whole time since the clock started
    // would count as one step.
    if (lastTick == 0) {
        lastTick = t;
        return;
    }
    updateTimer += (t - lastTick) / 1000;
    lastTick = t;
    if (updateTimer <= 2) return;
    // Keeps what is left beyond the interval: 2.3 becomes 0.3. A long pause of 7.5 seconds leaves
    // 1.5 and causes one refresh, not three.
    updateTimer = std::fmod(updateTimer, 2);
    refreshSummary();
}

void OwnStationScreen::refreshJumpRange() {
    const OwnStationData* own = Station();
    // Written as its row's other values are (the table shows its texts in capitals).
    if (JumpRangeContent)
        JumpRangeContent->setText(Upper(std::to_string(own ? own->SS_warpJumpDistance() : 0) + " ly"));
}

// Each label is tested first, since dispose sets them to null. Trade points are shown rounded
// down, so 41.9 reads as 41.
void OwnStationScreen::refreshSummary() {
    if (BalanceContent && Save::current && Save::current->_cargo)
        BalanceContent->setText(Credits(Save::current->_cargo->balance));
    if (TradePointsContent && Station())
        TradePointsContent->setText(ownStationDecimal(std::floor(Station()->_tradeExp)));
}

void OwnStationScreen::onWarpBTN() {
    PlaySound(EffectsSound::error);
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlert("StationWarpQstn", "OwnStationWarpHeader", {"OwnStationWarpHdr3", "StationSystemUpdNo"},
              [self, this](const std::string* label) {
                  if (!self.expired() && !isDisposed() && label && *label == Text("OwnStationWarpHdr3")) Warp();
              });
}

// Carries out the confirmed jump. The station, the target and its occupancy are looked up afresh,
// as the question may have been open for a while.
void OwnStationScreen::Warp() {
    OwnStationData* own = Station();
    if (!own) return;
    if (!own->isRepaired()) return ShowNeedRepair();
    PlayButton();
    const double d = GetNextJump();
    GalaxyMap* map = GalaxyMap::_instance;
    const std::string target = map && map->PointSelected ? map->PointSelected->name : "";
    // A target is taken when the charts list a station in that system or when the save reports a
    // gate there.
    bool taken = !DBs::GetStations(target).empty();
    if (Save::current && Save::current->_extra2 && Save::current->_extra2->GateAt(target, nullptr, true)) taken = true;
    switch (CheckWarp(*own, d, target, taken)) {
    case WarpCheck::NotRepaired: return ShowNeedRepair();
    case WarpCheck::NoTarget:
        ShowAlert("OwnStationWarpHdr4", "OwnStationWarpHeader", {"OkButton"});
        PlaySound(EffectsSound::error);
        return;
    case WarpCheck::TooFar:
        ShowAlertText(Text("OwnStationWarpHdr2") + std::to_string(own->SS_warpJumpDistance()) + " ly",
                      "OwnStationWarpHdr1", {"OkButton"});
        PlaySound(EffectsSound::error);
        return;
    // Ends without a message, unlike the other refusals.
    case WarpCheck::AlreadyThere: return;
    case WarpCheck::Occupied:
        ShowAlert("OwnStationCantWarpToSysWS", "OwnStationWarpHdr1", {"OkButton"});
        PlaySound(EffectsSound::error);
        return;
    case WarpCheck::Go: break;
    }
    // The map and its selected point cannot be null here: without them GetNextJump gives 0, and
    // CheckWarp would have answered NoTarget.
    MoveStation(*own, target, map->PointSelected->secXf, map->PointSelected->secYf);
    Bus::get().dispatchEventWith(Events::REDRAW_GALAXYMAP, true);
    PlaySound(EffectsSound::infoSound);
    ShowAlert("OwnStationWarpHdr10", "OwnStationWarpHeader", {"OkButton"});
    // Guards flying at the old place are removed from the world. Their records stay in _guards, so
    // the station still owns them after the jump.
    for (const auto& g : own->_guards)
        if (g)
            if (Ship* ship = LiveShip(g->shipLink)) ship->killMe = true;
    PlaySound(EffectsSound::missionCompleted);
    backButton_triggeredHandler();
    OwnStationManger::warpStationTimer = 0;
}

// Repairs with goods from the hold and then rewrites the existing labels instead of rebuilding the
// page.
void OwnStationScreen::onRepairBTN() {
    OwnStationData* own = Station();
    CargoData* hold = Hold();
    if (!own || !hold) return;
    own->Repair(*hold);
    const auto state = own->GetRepairState(hold);
    for (size_t r = 0; r < state.size(); ++r)
        for (size_t c = 0; c < 3 && c < state[r].size(); ++c) {
            // Cells are stored row by row, three to a row: row 2, column 1 is label 7. Rows beyond
            // those built with the page are skipped.
            const size_t at = r * 3 + c;
            if (at >= repairLabels_.size() || !repairLabels_[at]) continue;
            std::string text = state[r][c];
            if (c == 0)
                if (const GoodsType* g = GoodsType::getByName(text)) text = g->Name();
            repairLabels_[at]->setText(text);
        }
    // The congratulation is sent once; its flag is kept with the station's data.
    if (own->isRepaired() && !own->MsgStateGet(OwnStationData::msg_FixedFirstTime)) {
        own->MsgStateSet(OwnStationData::msg_FixedFirstTime);
        sendDialog("OwnStationRepairedFirsTime");
    }
}

void OwnStationScreen::ShowNeedRepair() {
    auto d = std::make_shared<DialogText>();
    d->character = &CharacterType::Assistant;
    d->showTimeSec = 20;
    d->text = Text("OwnStationDamaged");
    Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{d});
    PlaySound(EffectsSound::error);
}

void OwnStationScreen::onChangeStationType() {
    PlaySound(EffectsSound::btn_click);
    // Unlike guards and cargo, changing the type is not held back while the station is damaged.
    if (AnyDialogOpened()) return;
    auto panel = std::make_shared<OwnStationChangeType>();
    // The panel is given its own toast so that it can be closed later through it.
    panel->setToast(Toast::showContent(panel, 0));
}

void OwnStationScreen::onAddGuards() {
    OwnStationData* own = Station();
    // A missing station takes the same way out as a damaged one. The test comes before the click
    // sound, as ShowNeedRepair plays its own.
    if (!own || !own->isRepaired()) return ShowNeedRepair();
    PlaySound(EffectsSound::btn_click);
    if (AnyDialogOpened()) return;
    auto panel = std::make_shared<AddGuardPanel>();
    panel->setToast(Toast::showContent(panel, 0));
    // Remembered so that dispose can close the panel if the page goes away while it is open;
    // cargoDialog_ serves the same purpose.
    guardDialog_ = panel;
}

void OwnStationScreen::onAddCargo() {
    OwnStationData* own = Station();
    if (!own || !own->isRepaired()) return ShowNeedRepair();
    PlaySound(EffectsSound::btn_click);
    if (AnyDialogOpened()) return;
    auto panel = std::make_shared<AddCargoPanel>(screenFits());
    panel->setToast(Toast::showContent(panel, 0));
    cargoDialog_ = panel;
}

namespace {
// Grows or shrinks a row list to `n` rows (shrinking from the front).
template <typename Row> void ownStationFit(std::vector<Row*>& rows, LayoutGroup* group, size_t n) {
    while (rows.size() < n) {
        auto row = std::make_shared<Row>();
        rows.push_back(row.get());
        if (group) group->addChild(row);
    }
    // It does not matter which rows go, because the callers rewrite every remaining row right
    // after this, index included.
    while (rows.size() > n) {
        if (rows.front()) rows.front()->Destroy();
        rows.erase(rows.begin());
    }
}
} // namespace

// Matches the number of rows to the guards and refills them all. A guard without a damage entry is
// shown as intact and one without an experience entry as having 0; an unknown ship type gets an
// empty name.
void OwnStationScreen::UpdateGuards() {
    OwnStationData* own = Station();
    if (!own) return;
    const size_t n = own->_guards.size();
    ownStationFit(GuardsPanels, guardsLayoutGroup, n);
    for (size_t i = 0; i < n; ++i) {
        const ShipType* type = own->_guards[i] ? ShipType::GetTypeByName(own->_guards[i]->Type) : nullptr;
        const double condition = i < own->_guardsDamage.size() ? own->_guardsDamage[i] : 1;
        const std::string text = GuardText(condition, i < own->_guardsExp.size() ? own->_guardsExp[i] : 0);
        GuardsPanels[i]->Update(static_cast<int32_t>(i), type, type ? type->Name().value_or("") : "", text);
    }
}

// Cut to one decimal rather than rounded, so 12.37 reads "12.3 ly".
std::string OwnStationScreen::JumpText(double lightYears) {
    return ownStationDecimal(std::floor(lightYears * 10) / 10) + " ly";
}

// The condition is a share of 1 and is shown as a percentage rounded down: 0.856 gives 85%.
std::string OwnStationScreen::GuardText(double condition, double exp) {
    const CombatRanks* rank = GetGuardRank(exp);
    return Text("OwnStationGuardsH9") + std::to_string(toInt32(std::floor(condition * 100))) + "% " + "Rank: " +
           (rank ? rank->Name() : Text("NoneGuardRank"));
}

void OwnStationScreen::UpdateCargo() {
    OwnStationData* own = Station();
    if (!own) return;
    // The shortest of the three lists sets the number of rows, so no row reads past the end of
    // another list.
    const size_t n = std::min({own->cargoForSell.size(), own->cargoType.size(), own->cargoCount.size()});
    ownStationFit(CargoPanels, cargoLayoutGroup, n);
    for (size_t i = 0; i < n; ++i) {
        // Goods that are not found are shown under their stored name, with a price of 0 from
        // TraderPrice.
        const GoodsType* goods = GoodsType::getByName(own->cargoType[i]);
        CargoPanels[i]->Update(static_cast<int32_t>(i), own->cargoForSell[i] != 0,
                               goods ? goods->Name() : own->cargoType[i], std::to_string(own->cargoCount[i]),
                               Credits(TraderPrice(goods, own->SS_tradersPricesBonusPercent())));
    }
}

// Shows the manager's current routes and the estimated profit from them. The routes are static
// data of OwnStationManger and are only read here.
void OwnStationScreen::UpdateTradeRoutes() {
    OwnStationData* own = Station();
    if (!own) return;
    const auto& routes = OwnStationManger::routes;
    ownStationFit(TradePanels, tradeLayoutGroup, routes.size());
    for (size_t i = 0; i < routes.size(); ++i) TradePanels[i]->Update(routes[i]);
    if (TradeProfitContent)
        TradeProfitContent->setText(Credits(TradeEstimate(routes, own->SS_tradersPricesBonusPercent(),
                                                          OwnStationManger::tradeUpdateTime),
                                            " " + Text("OwnStationTradeH5")));
}

std::string OwnStationScreen::SaleText(const GoodsType* goods, uint32_t units, uint32_t credits,
                                      const std::string& station, const std::string& system) {
    // The credits first: the figure and its unit stand together at the line's
    // start however the names after them wrap.
    std::string line = "+" + Credits(credits) + ": " + std::to_string(units) + " " +
                       (goods ? goods->Name() : std::string()) + Text("OwnStationTradeSaleTo") + station;
    // The system is left out when it is empty, so no empty brackets follow the station's name.
    if (!system.empty()) line += " (" + system + ")";
    return line;
}

void OwnStationScreen::UpdateSales() {
    Universe* world = Universe::getInstance();
    const OwnStationManger* manager = world ? world->ownStationManager : nullptr;
    // Without a world or a manager the count is 0, which hides the caption and every row.
    // Otherwise it is held to the number of rows built.
    const size_t n = manager ? std::min(manager->sales.size(), saleRows.size()) : 0;
    const auto show = [](LayoutGroup* row, bool on) {
        if (!row) return;
        // Both switches are needed: a row that is only made invisible would still take up space in
        // the layout.
        row->setVisible(on);
        row->setIncludeInLayout(on);
    };
    show(salesCaption, n > 0);
    for (size_t i = 0; i < saleRows.size(); ++i) {
        if (i < n && i < saleLabels.size() && saleLabels[i]) {
            const OwnStationManger::TradeSale& sale = manager->sales[i];
            saleLabels[i]->setText(SaleText(sale.goods, sale.units, sale.credits, sale.station, sale.system));
        }
        show(saleRows[i], i < n);
    }
}

void OwnStationScreen::onGuardSelect(int32_t index) {
    OwnStationData* own = Station();
    if (!own || index < 0 || static_cast<size_t>(index) >= own->_guards.size()) return;
    // Kept for GuardSelect_closeHandler, which runs once the player has answered.
    selectedGuardIndex = index;
    PlaySound(EffectsSound::infoSound);
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlert("OwnStationGuardsH10", "OwnStationGuardsH11",
              {"OwnStationGuardsH2", "OwnStationGuardsH4", "OwnStationGuardsH5"},
              [self, this](const std::string* label) {
                  if (!self.expired() && !isDisposed()) GuardSelect_closeHandler(label);
              });
}

// Takes the guard back or repairs it, depending on the answer. The index is checked again because
// the guards may have changed in the meantime; any other button only makes a sound.
void OwnStationScreen::GuardSelect_closeHandler(const std::string* label) {
    OwnStationData* own = Station();
    if (!label || !own || selectedGuardIndex < 0 || static_cast<size_t>(selectedGuardIndex) >= own->_guardsDamage.size())
        return;
    const size_t i = static_cast<size_t>(selectedGuardIndex);
    if (*label == Text("OwnStationGuardsH2")) {
        // Fails above all when the guard is still damaged; the alert then explains it and the list
        // stays as it is.
        if (!Save::current || !TakeBackGuard(*own, *Save::current, i)) {
            PlaySound(EffectsSound::error);
            ShowAlert("OwnStationGuardsH12", "OwnStationGuardsH11", {"MissionCompletedGetAnswer"});
            return;
        }
        Bus::get().dispatchEventWith(Events::OWNSTATION_GUARD_REMOVED, true);
        PlaySound(EffectsSound::btn_click);
        UpdateGuards();
    } else if (*label == Text("OwnStationGuardsH4")) {
        CargoData* cargo = Save::current ? Save::current->_cargo.get() : nullptr;
        // Starts at 0 so that the message below has a figure even when RepairGuard gives up before
        // working out the cost.
        double cost = 0;
        if (!cargo || !RepairGuard(*own, *cargo, i, cost)) {
            PlaySound(EffectsSound::error);
            ShowAlertText(Text("OwnStationGuardsH14") + ownStationDecimal(std::trunc(cost)), "OwnStationGuardsH13",
                          {"MissionCompletedGetAnswer"});
            return;
        }
        Bus::get().dispatchEventWith(Events::OWNSTATION_GUARD_REPAIRED, true, static_cast<int32_t>(i));
        UpdateGuards();
        PlaySound(EffectsSound::repairOnStation);
    } else {
        PlaySound(EffectsSound::btn_click);
    }
}

// Switches whether one kind of goods is offered for sale. Any non-zero flag counts as on and
// becomes 0, and 0 becomes 1.
void OwnStationScreen::onCargoCheck(int32_t index) {
    OwnStationData* own = Station();
    if (!own || index < 0 || static_cast<size_t>(index) >= own->cargoForSell.size()) return;
    uint32_t& flag = own->cargoForSell[static_cast<size_t>(index)];
    flag = flag != 0 ? 0 : 1;
    UpdateCargo();
    // Announced after the flag has changed, so listeners that look at the station see the new
    // choice.
    Bus::get().dispatchEventWith(Events::OWNSTATION_UPDATE_TRADEROUTES, false);
}

void OwnStationScreen::onCargoSelect(int32_t index) {
    OwnStationData* own = Station();
    if (!own || index < 0 || static_cast<size_t>(index) >= own->cargoForSell.size() ||
        static_cast<size_t>(index) >= own->cargoType.size())
        return;
    // Kept for CargoSelect_closeHandler, which checks it again after the answer.
    selectedCargoIndex = index;
    PlaySound(EffectsSound::infoSound);
    const GoodsType* goods = GoodsType::getByName(own->cargoType[static_cast<size_t>(index)]);
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlertText(Text("OwnStationCargoH11") + (goods ? goods->Name() : own->cargoType[static_cast<size_t>(index)]) +
                      "\n" + Text("OwnStationCargoH12"),
                  "OwnStationCargoHeader", {"OwnStationCargoH4", "OwnStationCargoH3", "FleetCancel"},
                  [self, this](const std::string* label) {
                      if (!self.expired() && !isDisposed()) CargoSelect_closeHandler(label);
                  });
}

void OwnStationScreen::CargoSelect_closeHandler(const std::string* label) {
    OwnStationData* own = Station();
    if (!label || !own || selectedCargoIndex < 0 || static_cast<size_t>(selectedCargoIndex) >= own->cargoCount.size())
        return;
    const size_t i = static_cast<size_t>(selectedCargoIndex);
    if (*label == Text("OwnStationCargoH4")) {
        CargoData* hold = Hold();
        if (!hold) return;
        // Read before TakeCargo lowers the count, so the message can name the amount moved out of
        // the original stock.
        const uint32_t before = own->cargoCount[i];
        // Free room is the ship's capacity less what the hold already carries. It may be negative,
        // which TakeCargo treats as no room.
        const int32_t moved = TakeCargo(*own, *hold, FullCargo() - hold->cargoTotal(), i);
        PlaySound(EffectsSound::btn_click);
        ShowAlertText(Text("OwnStationTookCargo") + " " + std::to_string(moved) + Text("OwnStationCargoH8") +
                          std::to_string(before),
                      "OwnStationCargoHeader", {"MissionCompletedGetAnswer"});
        UpdateCargo();
    } else if (*label == Text("OwnStationCargoH3")) {
        PlaySound(EffectsSound::btn_click);
        // The goods are thrown away: they leave the station's lists without being added to the
        // hold.
        DiscardCargo(*own, i);
        UpdateCargo();
    } else {
        PlaySound(EffectsSound::btn_click);
    }
}

void OwnStationScreen::backButton_triggeredHandler() { leavePort(); }

// Takes the page down from the outside in: updates stop, then rows and dialogs close, then the
// stored pointers are dropped and the columns destroyed, with the base class last.
void OwnStationScreen::dispose() {
    // Comes first, because a frame arriving later would write to labels that are about to go.
    removeEventListener(EventType::ENTER_FRAME, this);
    for (auto* p : subSystemPanels)
        if (p) p->Destroy();
    for (auto* p : CargoPanels)
        if (p) p->Destroy();
    for (auto* p : GuardsPanels)
        if (p) p->Destroy();
    for (auto* p : TradePanels)
        if (p) p->Destroy();
    subSystemPanels.clear();
    CargoPanels.clear();
    GuardsPanels.clear();
    TradePanels.clear();
    // The dialogs are shown as toasts outside this page's columns, so they have to be closed
    // separately. The weak pointer shows whether this page's panel still exists, and the flag
    // whether a panel of that kind is open.
    if (auto cargo = cargoDialog_.lock(); cargo && AddCargoPanel::isOpened)
        if (Toast* t = cargo->toast()) t->close();
    if (auto guards = guardDialog_.lock(); guards && AddGuardPanel::isOpened)
        if (Toast* t = guards->toast()) t->close();
    buttons.clear();
    repairLabels_.clear();
    // The refresh methods test these for null, so a late call finds nothing to write to.
    TradeProfitContent = BalanceContent = TradePointsContent = JumpRangeContent = nullptr;
    cargoLayoutGroup = guardsLayoutGroup = tradeLayoutGroup = nullptr;
    salesCaption = nullptr;
    saleRows.clear();
    saleLabels.clear();
    releaseBuilt();
    if (columns) columns->Destroy();
    columns = nullptr;
    PortScreen::dispose();
}
