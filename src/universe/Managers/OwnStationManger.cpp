/*
 * Runs the player's own station over time: it sells the station's goods, keeps its guard ships in
 * space, starts and settles pirate assaults, and plays the station's warp jump. Update advances
 * the jump per frame while its timer is below 15, and on a repaired station runs the trade,
 * assault and guard checks, in that order, once more than ten seconds have gathered. Lasting state
 * sits in the save's OwnStationData, whose cargo, guard and event lists are parallel and must keep
 * their indexes in step, while guardShips holds weak links to the guards now flying. The static
 * trade routes are derived data that CheckTradeRoutes rebuilds from the cargo and nearby stations,
 * and sell pays the player through one of them. Bus events bring in departing ships, the player's
 * warps, repaired guards and route requests.
 */
#include "universe/Managers/OwnStationManger.h"
#include "base/EmptyTable.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "objects/GameObject.h"
#include "objects/Ships/NPCLeaveStationInfo.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "objects/Stations/StationBase.h"
#include "data/StationDBItem.h"
#include "base/screen.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MarketGenerator.h"
#include "system/MathE.h"
#include "system/Missions/DialogText.h"
#include "system/NameGenerator.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/Module.h"
#include "system/Save/OwnStationData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ShipData.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleType.h"
#include "system/Fitting/Modules.h"
#include "data/CharacterType.h"
#include "universe/Managers/GalaxyMapView.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "data/RealStar.h"
#include "assets/RoutePoint.h"
#include "universe/Managers/ManagersWorld.h"

std::weak_ptr<GameObject> OwnStationManger::stationlink;
// Seconds into the station's jump: 0 starts it, values below 15 keep warpOutStep running, and 16
// means no jump is under way.
double OwnStationManger::warpStationTimer = 16;
bool OwnStationManger::routesInited = false;
std::vector<TradeRouteInfo> OwnStationManger::routes;
double OwnStationManger::tradeUpdateTime = 30;

namespace {

// Index of the pirate entry in the parallel event lists (_lastEventTime, _lastNextEventTime,
// _eventInProcess, _eventParam).
constexpr size_t kOwnPirateSlot = static_cast<size_t>(OwnStationData::_eventTypePirates);

double ownNow() {
    return Save::current && Save::current->_progress ? Save::current->_progress->timeSpentInGame : 0;
}

bool ownPlayerWarping() { return ShipsManager::warpIn || ShipsManager::warpOut; }

// Without a hook or a galaxy view the distance is infinite, so the "closer than
// distFromSolToDiscover" tests fail and no assault alarm is shown.
double ownDistanceFromSol(const OwnStationManger::Hooks& hooks) {
    if (hooks.distFromSol) return hooks.distFromSol();
    return GalaxyMapView::_view ? GalaxyMapView::_view->distFromSol() : std::numeric_limits<double>::infinity();
}

// A credit to the player's account: the balance stops at its largest value
// instead of wrapping round to a small one.
void ownCredit(CargoData& cargo, double amount) {
    // The sum is made in double so that it can pass the 32-bit limit before it is compared: a
    // balance of 4294967000 plus 500 ends at 4294967295.
    const double total = static_cast<double>(cargo.balance) + amount;
    // Written as a negated "less than" so that a NaN total also lands in this branch instead of
    // reaching the integer conversion.
    if (!(total < 4294967295.0))
        cargo.balance = 4294967295u;
    else if (total <= 0)
        cargo.balance = 0;
    else
        cargo.balance = engine::toUint32(total);
}

// An index past the end is ignored, so parallel lists of unequal length can be trimmed with the
// same index.
template <class V> void ownEraseAt(V& v, size_t j) {
    if (j < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(j));
}

bool ownOneOf(const ModuleSubType* c, std::initializer_list<const ModuleSubType*> list) {
    return std::find(list.begin(), list.end(), c) != list.end();
}

} // namespace

// The address of the hooks is kept, not a copy, so the caller's table has to outlive the manager.
// Single hooks may be unset; they are tested before each call.
OwnStationManger::OwnStationManger(const Hooks* hooks) : hooks_(&orEmpty(hooks)) {
    eventPeriod = 600;
    allySidePrev = 1;
    auto& bus = engine::Bus::get();
    // The payload is accepted either as a plain NPCLeaveStationInfo or as a shared pointer to one;
    // an event with another payload is ignored.
    bus.addEventListener(Events::NPC_LEAVE_STATION, this, [this](engine::Event& e) {
        if (const auto* info = e.dataAs<NPCLeaveStationInfo>()) onNPCLeaveStation(*info);
        else if (const auto* sp = e.dataAs<std::shared_ptr<NPCLeaveStationInfo>>(); sp && *sp)
            onNPCLeaveStation(**sp);
    });
    bus.addEventListener(Events::OWNSTATION_UPDATE_TRADEROUTES, this,
                         [this](engine::Event&) { onUpdateRoutesRequest(); });
    bus.addEventListener(Events::WAPR_END, this, [this](engine::Event&) { OnMapCurrentPointChanged(); });
    bus.addEventListener(Events::WARPED, this, [this](engine::Event&) { OnWarped(); });
    bus.addEventListener(Events::OWNSTATION_GUARD_REPAIRED, this, [this](engine::Event& e) {
        if (const auto* i = e.dataAs<int32_t>()) onGuardRepaired(*i);
    });
}

// The listeners registered in the constructor capture this, so they must be gone from the bus
// before the object is.
OwnStationManger::~OwnStationManger() { engine::Bus::get().removeListenersOf(this); }

void OwnStationManger::Destroy() {
    engine::Bus::get().removeListenersOf(this);
    ManagerBase::Destroy();
}

// These statics outlive a manager instance, so without this reset a new game would start with the
// old routes or in the middle of an old jump.
void OwnStationManger::resetStatics() {
    stationlink.reset();
    warpStationTimer = 16;
    routesInited = false;
    routes.clear();
    tradeUpdateTime = 30;
}

OwnStationData* OwnStationManger::station() const {
    return Save::current && Save::current->_ownStation ? Save::current->_ownStation.get() : nullptr;
}

bool OwnStationManger::repaired() const {
    const OwnStationData* s = station();
    return s && s->isRepaired();
}

// Also false when there is no save, no station or no current galaxy point, so callers treat an
// unknown place as being away from the station.
bool OwnStationManger::inStationSystem() const {
    const OwnStationData* s = station();
    auto p = ManagersWorld::galaxyPoint();
    return s && p && p->name == s->_systemName;
}

// Looks the station up by name among the stations of the system now loaded; the result is null
// when it is not there.
std::shared_ptr<StationBase> OwnStationManger::findOwnStation() const {
    const OwnStationData* s = station();
    ManagersWorld* world = ManagersWorld::_world;
    if (!s || !world || !world->stationsManager) return nullptr;
    for (const auto& st : world->stationsManager->stations) {
        if (st && st->Name == s->_stationName) return st;
    }
    return nullptr;
}

// --- frame step ---

void OwnStationManger::Update(double dt) {
    checkTimer += dt;
    // The jump runs ahead of the ten-second gate and the repair test, because its animation needs
    // each frame and must finish whatever state the station is in.
    if (warpStationTimer < 15) warpOutStep(dt);
    if (checkTimer <= 10) return;
    if (!repaired()) {
        checkTimer = 0;
        return;
    }
    // Runs one step and logs a standard exception it throws, so that a failure in trade does not
    // keep the assault and guard checks from running.
    auto guarded = [](const char* what, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            engine::Log::error(std::string("OwnStationManger: ") + what + " failed: " + e.what());
        }
    };
    const double elapsed = checkTimer;
    guarded("trade", [&] { CheckTrade(elapsed); });
    guarded("assaults", [&] { CheckEvents(elapsed); });
    guarded("guards", [&] { CheckGuards(); });
    // Keeps the part above ten seconds for the next round: 10.4 becomes 0.4, and after a long
    // frame 25 becomes 5, with one round of checks and not two.
    checkTimer = std::fmod(checkTimer, 10);
    // The first round on a repaired station builds the routes. It comes after the trade step, so
    // that step may still find the list empty.
    if (!routesInited && repaired()) {
        routesInited = true;
        CheckTradeRoutes();
    }
}

// Plays the jump by timer value: at 0 the station is found and the preparation effect begins, past
// 12.3 the warp sound plays, from 14.5 the station shrinks, past 14.7 the warp effect appears, and
// past 15 the station is removed. The previous timer value is compared with the sound and effect
// marks so that they fire once, on the frame that crosses them.
void OwnStationManger::warpOutStep(double dt) {
    ManagersWorld* world = ManagersWorld::_world;
    SoundLite* sound = SoundLite::get();
    const double t0 = warpStationTimer;
    // Only the player's own station jumps; the system's other stations stay.
    if (t0 == 0) {
        auto own = findOwnStation();
        stationlink = own;
        if (own) {
            if (world && world->particalManager) world->particalManager->AddSpaceStationWarpPrepare(own.get());
            stationScaleBase = own->scale();
            if (sound) sound->playOrContinue_effect_with_distance(own->x(), own->y(), EffectsSound::repairModule, 0);
        }
    }
    auto link = stationlink.lock();
    // The factor falls from 1 at 14.5 to 0 at 15, for example 0.5 at 14.75. It multiplies the
    // current scale, not the starting one, so the shrinking compounds from frame to frame.
    if (t0 > 14.5 && link) link->setScale(link->scale() * 2 * std::max(0.0, 15 - t0));
    const double t = t0 + dt;
    warpStationTimer = t;
    if (t > 15) {
        if (auto own = findOwnStation()) {
            // The station is marked dead and taken out of the list before STATIONS_CHANGED is
            // sent, so listeners receive the list without it. The local shared pointer keeps the
            // object alive until this block ends.
            own->killMe = true;
            if (world && world->stationsManager) {
                auto& list = world->stationsManager->stations;
                list.erase(std::remove(list.begin(), list.end(), own), list.end());
                engine::Bus::get().dispatchEventWith(Events::STATIONS_CHANGED, true, list);
            }
        }
        CheckTradeRoutes();
        stationlink.reset();
        // Dropping the local link as well keeps the sound and the warp effect below from using the
        // removed station when one long frame jumps past their marks and 15 together.
        link.reset();
    }
    if (t > 12.3 && warpStationTimerPrev < 12.3 && link && sound)
        sound->playOrContinue_effect_with_distance(link->x(), link->y(), EffectsSound::warpIn, 0);
    if (t > 14.7 && warpStationTimerPrev < 14.7) {
        if (link && world && world->particalManager) world->particalManager->AddWarpEffect(link.get(), 0);
        if (sound) sound->stop_effect(EffectsSound::repairModule);
    }
    warpStationTimerPrev = t;
}

// --- bus handlers ---

void OwnStationManger::OnWarped() {
    warpStationTimer = 16;
    if (OwnStationData* s = station()) {
        for (auto& g : s->_guards)
            if (g) g->shipLink = nullptr;
    }
    guardShips.clear();
}

// An assault already spawned as real ships (_eventParam is 1) cannot go on after the player's
// warp, so it is settled by figures instead.
void OwnStationManger::OnMapCurrentPointChanged() {
    const OwnStationData* s = station();
    if (s && s->_eventParam.size() > kOwnPirateSlot && s->_eventParam[kOwnPirateSlot] == 1) SimulatePirateEvent();
}

// The payload is the guard's index. The hull of its flying ship is set again from the saved
// fraction; a guard without a live ship needs nothing here, since setupGuard applies the same
// fraction at its next spawn.
void OwnStationManger::onGuardRepaired(int32_t index) {
    OwnStationData* s = station();
    if (!s || !inStationSystem()) return;
    if (index < 0 || static_cast<size_t>(index) >= s->_guards.size()) return;
    const auto i = static_cast<size_t>(index);
    if (i >= guardShips.size() || i >= s->_guardsDamage.size()) return;
    auto ship = guardShips[i].lock();
    if (!ship || !ship->info) return;
    ship->info->Hull(ship->info->HullMax * s->_guardsDamage[i]);
}

void OwnStationManger::onUpdateRoutesRequest() { CheckTradeRoutes(); }

// A ship leaving the player's station buys goods there, up to its full cargo capacity. Ships
// leaving stations of another name are ignored.
void OwnStationManger::onNPCLeaveStation(const NPCLeaveStationInfo& info) {
    const OwnStationData* s = station();
    auto ship = info.ship.lock();
    if (!s || !ship || info.stationName != s->_stationName || !ship->info) return;
    TradeRouteSellRandom(ship->info->fullCargo());
}

// --- guards ---

void OwnStationManger::CheckGuards() {
    OwnStationData* s = station();
    if (!s || !inStationSystem()) return;
    const size_t n = s->_guards.size();
    // Sides are handed out in the order 3, -3, 4, -4, 5 and so on: a positive value flips its
    // sign, a negative one becomes 1 minus itself. The sequence restarts here on each check, so a
    // guard gets the same side whenever it is respawned.
    allySidePrev = 3;
    if (n == 0) return;
    // The parallel lists follow the guard list (a guard without figures is intact and new).
    if (s->_guardsDamage.size() < n) s->_guardsDamage.resize(n, 1.0);
    if (s->_guardsExp.size() < n) s->_guardsExp.resize(n, 0.0);
    if (guardShips.size() < n) guardShips.resize(n);
    for (size_t i = 0; i < n; ++i) {
        ShipData* g = s->_guards[i].get();
        if (g) {
            auto ship = guardShips[i].lock();
            if (!ship && g->shipLink) {
                // The ship left the ships manager since the last check: it was lost.
                g->shipLink = nullptr;
                s->_guardsDamage[i] = 0;
            } else if (!ship && s->_guardsDamage[i] > 0) {
                GuardSpawn request;
                request.shipType = ShipType::GetTypeByName(g->Type);
                if (!request.shipType) {
                    engine::Log::errorOnce("OwnStationManger: guard of unknown ship type \"" + g->Type +
                                           "\" is not spawned");
                    // The side advances here too, because continue skips the step at the end of
                    // the loop and the guards that follow would otherwise shift sides.
                    allySidePrev = allySidePrev < 0 ? 1 - allySidePrev : -allySidePrev;
                    continue;
                }
                request.charType = &CharacterType::PoliceForces;
                request.shipName = lang::textOr("GuardPartName", "GuardPartName") + std::to_string(guardIndex + 1);
                request.straightX = s->_stationPosX;
                request.straightY = s->_stationPosY;
                guardIndex += 1;
                std::shared_ptr<Ship> spawned = hooks_->spawnGuard ? hooks_->spawnGuard(request) : nullptr;
                if (spawned) setupGuard(*g, i, spawned);
            } else if (ship && (ship->killMe || (ship->info && ship->info->Hull() == 0))) {
                g->shipLink = nullptr;
                guardShips[i].reset();
                s->_guardsDamage[i] = 0;
            }
        }
        allySidePrev = allySidePrev < 0 ? 1 - allySidePrev : -allySidePrev;
    }
}

void OwnStationManger::setupGuard(ShipData& g, size_t i, const std::shared_ptr<Ship>& ship) {
    OwnStationData* s = station();
    if (ship->modules) {
        // The ship flies the guard's own module records (wear and ammunition reach
        // the save), but its slot list is its own: mining lasers stay in the
        // saved record and are only left out of the ship.
        std::vector<std::shared_ptr<Module>> fitted = g.Modules;
        const size_t slots = ship->modules->ModulesBlocks.size();
        if (slots != 0 && fitted.size() != slots) {
            engine::Log::warning("OwnStationManger: guard \"" + g.Type + "\" has " + std::to_string(fitted.size()) +
                                 " module records for " + std::to_string(slots) + " slots");
            // Makes the list match the ship's slots: surplus records are left out of the ship, and
            // missing ones become empty slots. The saved list keeps its own length.
            fitted.resize(slots);
        }
        for (auto& m : fitted) {
            if (!m || !m->Type()) continue;
            const BaseModule* entry = m->Type();
            if (entry->category == &ModuleSubType::MiningWeapon) {
                // Empties the slot in the copied list only. The other changes in this loop go
                // through shared pointers and so reach the saved modules as well.
                m = nullptr;
                continue;
            }
            if (entry->type == &ModuleType::Weapon) {
                m->weaponGroupOne(1);
                m->priority(2);
            } else if (ownOneOf(entry->category,
                             {&ModuleSubType::ShieldsBooster, &ModuleSubType::DeepSpaceDrive,
                              &ModuleSubType::RepairModule, &ModuleSubType::CargoDroneController,
                              &ModuleSubType::ShieldCellBank, &ModuleSubType::FuelScoop,
                              &ModuleSubType::SpectrumAnalyzer, &ModuleSubType::PlanetScanner,
                              &ModuleSubType::PlanetaryVehicle})) {
                m->priority(3);
            } else if (ownOneOf(entry->category, {&ModuleSubType::Thrusters, &ModuleSubType::PowerPlant})) {
                m->priority(1);
            }
            m->IsOnManual(true);
        }
        ship->modules->ModulesBlocks = std::move(fitted);
    }
    g.shipLink = ship.get();
    guardShips[i] = ship;
    if (ship->info) {
        // The figures are recalculated after the modules are in place, and the hull is set last,
        // as a share of the HullMax that then holds. A fraction of 0.5 with a HullMax of 400 gives
        // 200.
        ship->info->recalc(true, false);
        ship->info->Hull(ship->info->HullMax * (s && i < s->_guardsDamage.size() ? s->_guardsDamage[i] : 1.0));
    }
    ship->AllyID = static_cast<int32_t>(i) + 3;
    ship->AllyIDside = allySidePrev;
}

// Sums damage times speed over the guard's weapon modules, so 12 damage at speed 2 adds 24.
// Entries with a NaN figure, negative damage or zero speed are left out, since one NaN would spoil
// the whole sum and the assault ratio built on it.
double OwnStationManger::CalcDamage(const ShipData& guard) {
    double sum = 0;
    for (const auto& m : guard.Modules) {
        if (!m || !m->Type()) continue;
        const BaseModule& e = *m->Type();
        if (e.type != &ModuleType::Weapon) continue;
        if (std::isnan(e.damage) || std::isnan(e.speed) || e.damage < 0 || e.speed == 0) continue;
        sum += e.damage * e.speed;
    }
    return sum;
}

// --- assaults ---

void OwnStationManger::CheckEvents(double elapsed) {
    if (ownPlayerWarping()) return;
    eventCheckTimer += elapsed;
    if (eventCheckTimer < 10) return;
    eventCheckTimer = std::fmod(eventCheckTimer, 10);
    OwnStationData* s = station();
    if (!s) return;
    const double t = ownNow();
    for (size_t i = 0; i < 2; ++i) {
        // Saved lists that are too short end the check before the references below are taken,
        // which would otherwise point outside them.
        if (s->_lastEventTime.size() <= i || s->_lastNextEventTime.size() <= i || s->_eventInProcess.size() <= i ||
            s->_eventParam.size() <= i)
            return;
        double& last = s->_lastEventTime[i];
        double& next = s->_lastNextEventTime[i];
        uint32_t& running = s->_eventInProcess[i];
        uint32_t& spawned = s->_eventParam[i];
        // A next time of 0 means the slot has not been set up yet; its first period starts now.
        if (next == 0) {
            last = t;
            next = t + eventPeriod;
        }
        if (next == 0 || (next < t && running == 0)) next = t + eventPeriod;
        if (i != kOwnPirateSlot) continue;
        if (running == 0) {
            if (std::trunc(next) < t && s->cargoTotal() > 50) {
                running = 1;
                last = t;
                next = t + eventPeriod;
                if (!inStationSystem() && ownDistanceFromSol(*hooks_) < globalSettings::distFromSolToDiscover)
                    showAssistant("StationAssaultAlarm");
            }
        } else {
            if (spawned == 0 && inStationSystem() && s->cargoTotal() >= 51 && !ownPlayerWarping()) {
                startLiveAssault();
            } else if (!inStationSystem() && t > last + (next - last) * 2 / 3) {
                SimulatePirateEvent();
            }
        }
    }
}

// Builds the attack request, hands it to the star-system events and marks the assault as spawned,
// which keeps CheckEvents from launching it a second time.
void OwnStationManger::startLiveAssault() {
    OwnStationData* s = station();
    if (!s) return;
    PirateAttack a;
    a.Pirate_char = CharacterType::GetRandomPirateChar();
    a.namePirate = NameGenerator::GetName();
    a.shipPirateSupport = 1;
    const int32_t fleet = hooks_->fleetSize ? hooks_->fleetSize() : 0;
    // One supporting ship is certain and the fleet size can add more, but the number is held to 5:
    // a draw of 7 gives 8, which is cut to 5.
    if (fleet > 0) a.shipPirateSupport += Rndm::integer(1, fleet);
    if (a.shipPirateSupport >= 6) a.shipPirateSupport = 5;
    a.dangerousLevel = Rndm::integer(5, 5);
    Ship* player = ShipsManager::player_ship.get();
    a.shipPirate = player && player->type ? ShipType::GetEqualShip(*player->type) : nullptr;
    const double theta = MathE::CalcAngle(0, s->_stationPosX, 0, s->_stationPosY);
    // Puts the attack at the given distance from the station along theta, in units of systemScale.
    // With theta 0, scale 2 and the station at x 1000, 50 gives x 1100 and 160 gives 1320.
    auto place = [&](double dist) {
        a.x = engine::toInt32(s->_stationPosX + screen::systemScale * dist * std::cos(theta));
        a.y = engine::toInt32(s->_stationPosY + screen::systemScale * dist * std::sin(theta));
    };
    place(50);
    // If the player is within 80 units of the first point, the attack is moved out to 160 so that
    // it does not appear beside the player. The zero test guards the division.
    if (player && screen::systemScale != 0 &&
        GameObject::DistanceToPoint(player->x(), player->y(), a.x, a.y) / screen::systemScale < 80)
        place(160);
    if (hooks_->createPirateAttack)
        hooks_->createPirateAttack(a);
    else
        engine::Log::errorOnce("OwnStationManger: no star-system events to run the assault on the station");
    s->_eventParam[kOwnPirateSlot] = 1;
    if (ownDistanceFromSol(*hooks_) < globalSettings::distFromSolToDiscover) showAssistant("StationAssaultAlarm");
}

// Settles an assault by figures, without ships. Guards lose hull in proportion to attack over
// defence; if none is left, or there were none, the cargo is lost and the station damaged.
void OwnStationManger::SimulatePirateEvent() {
    OwnStationData* s = station();
    if (!s) return;
    // The flags are cleared before the early exits, so the assault ends even when there is too
    // little cargo, no route or an unrepaired station.
    if (s->_eventInProcess.size() > kOwnPirateSlot) s->_eventInProcess[kOwnPirateSlot] = 0;
    if (s->_eventParam.size() > kOwnPirateSlot) s->_eventParam[kOwnPirateSlot] = 0;
    if (s->cargoTotal() < 50 || routes.empty() || !s->isRepaired()) return;
    const size_t n = s->_guards.size();
    if (s->_guardsDamage.size() < n) s->_guardsDamage.resize(n, 1.0);
    if (s->_guardsExp.size() < n) s->_guardsExp.resize(n, 0.0);
    // Starts at 1 so that a station without armed guards does not divide by zero; the ratio is
    // then the whole attack value.
    double defence = 1;
    for (const auto& g : s->_guards)
        if (g) defence += CalcDamage(*g);
    const double attack = Rndm::Float(50, 150);
    const double ratio = attack / defence;
    bool survived = false;
    for (size_t i = 0; i < n; ++i) {
        const double r = Rndm::Float(0.4, 0.6);
        // Experience lowers the loss and stops counting at 10. With a ratio of 0.5 and r at 0.5, a
        // new guard loses 0.5 * (0.5 + 0.5) = 0.5 of its hull, and one with experience 10 loses
        // 0.25.
        const double e = std::clamp(1 - s->_guardsExp[i] / 10, 0.0, 1.0);
        s->_guardsDamage[i] -= ratio * (0.5 * e + r);
        if (s->_guardsDamage[i] > 0) {
            survived = true;
            s->_guardsExp[i] += ratio;
        } else {
            s->_guardsDamage[i] = 0;
        }
    }
    if (survived) return;
    // Plundered: every goods line goes and the station needs repair again.
    const size_t lines = s->cargoCount.size();
    // The line count is taken before the loop because cargoCount shrinks inside it; the first
    // entry of the four lists goes on each turn.
    for (size_t k = 0; k < lines; ++k) {
        ownEraseAt(s->cargoType, 0);
        ownEraseAt(s->cargoForSell, 0);
        ownEraseAt(s->cargoInfoReserved, 0);
        ownEraseAt(s->cargoCount, 0);
    }
    s->AddDamage(Rndm::Float(0.1, 0.13));
    showAssistant("StationAssaultFailed");
}

// The key itself serves as the text when the language has none for it.
void OwnStationManger::showAssistant(const std::string& key) {
    auto line = std::make_shared<DialogText>();
    line->character = &CharacterType::Assistant;
    line->options = "";
    line->text = lang::textOr(key, key);
    line->showTimeSec = 3;
    engine::Bus::get().dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{line});
}

// --- trade ---

void OwnStationManger::CheckTradeRoutes() {
    routes.clear();
    OwnStationData* s = station();
    if (!s || !s->isRepaired()) return;
    try {
        const double range = s->SS_tradersMaxDistance();
        // Coordinates of 0, 0 count as not yet known and are filled in from the star's entry,
        // since both the search and the distances below start from them.
        if (s->_secX == 0 && s->_secY == 0) {
            if (auto star = DBs::GetSystem(s->_systemName)) {
                s->_secX = star->x;
                s->_secY = star->y;
            }
        }
        const DBs::Stations candidates = DBs::GetNearestStations(s->_systemName, s->_secX, s->_secY, range);
        for (size_t j = 0; j < s->cargoForSell.size(); ++j) {
            if (j >= s->cargoType.size() || j >= s->cargoCount.size()) break;
            const GoodsType* goods = GoodsType::getByName(s->cargoType[j]);
            if (s->cargoForSell[j] == 0 || s->cargoCount[j] == 0 || !goods) continue;
            for (const auto& st : candidates) {
                if (!st || !st->systemObject) continue;
                double demand = 0;
                if (st->GoodsBuyingNeutral == goods->_market)
                    demand = 1.2;
                else if (st->GoodsBuyingHigh == goods->_market)
                    demand = 1.4;
                else
                    continue;
                const double dx = s->_secX - st->systemObject->x;
                const double dy = s->_secY - st->systemObject->y;
                TradeRouteInfo r;
                r.SystemName = st->system;
                r.StationName = st->Name;
                r.demand = demand;
                r.CargoType = goods;
                r.Destionation = engine::toInt32(std::sqrt(dx * dx + dy * dy));
                routes.push_back(std::move(r));
            }
        }
        // One route per goods kind: the highest demand, the last of equals.
        auto n = static_cast<std::ptrdiff_t>(routes.size());
        // Routes already passed have no rival of the same goods left, so a match lies after i and
        // erasing it does not shift i. Demands of 1.2, 1.4 and 1.4 lose the first, then the
        // second, and the last remains. The counters are signed because --i may reach -1 before
        // the loop raises it.
        for (std::ptrdiff_t i = 0; i < n; ++i) {
            for (std::ptrdiff_t j = 0; j < n; ++j) {
                if (j == i) continue;
                if (routes[static_cast<size_t>(i)].CargoType != routes[static_cast<size_t>(j)].CargoType) continue;
                if (routes[static_cast<size_t>(i)].demand > routes[static_cast<size_t>(j)].demand) {
                    routes.erase(routes.begin() + j);
                    --j;
                    --n;
                } else {
                    routes.erase(routes.begin() + i);
                    --i;
                    --n;
                    break;
                }
            }
        }
    } catch (const std::exception& e) {
        engine::Log::error(std::string("OwnStationManger: trade routes not complete: ") + e.what());
    }
    engine::Bus::get().dispatchEventWith(Events::OWNSTATION_UPDATE_TRADE_ROUTES_INFO, false);
}

// Sells up to the wanted amount from the first line of the route's goods that is marked for sale,
// and pays the player. It returns false when no such line exists; true can also mean that nothing
// was sold, for instance when 0 was wanted.
bool OwnStationManger::sell(const TradeRouteInfo& route, int32_t wanted) {
    OwnStationData* s = station();
    if (!s || !route.CargoType) return false;
    const size_t lines = std::min({s->cargoType.size(), s->cargoCount.size(), s->cargoForSell.size()});
    size_t j = lines;
    for (size_t k = 0; k < lines; ++k) {
        if (s->cargoType[k] == route.CargoType->_typeName && s->cargoForSell[k] != 0) {
            j = k;
            break;
        }
    }
    if (j == lines) return false;
    const uint32_t want = wanted < 0 ? 0u : static_cast<uint32_t>(wanted);
    const uint32_t sold = std::min(s->cargoCount[j], want);
    s->cargoCount[j] -= sold;
    if (Save::current && Save::current->_cargo) {
        CargoData& cargo = *Save::current->_cargo;
        const uint32_t before = cargo.balance;
        const double bonus = static_cast<double>(s->SS_tradersPricesBonusPercent()) / 100;
        // The trader bonus is added to the demand, not multiplied with it: 50 units of basic cost
        // 100 at demand 1.2 with a 10 percent bonus give 50 * 100 * 1.3 = 6500, times baseCost.
        ownCredit(cargo, static_cast<double>(sold) * route.CargoType->_basicCost * MarketGenerator::baseCost *
                             (route.demand + bonus));
        if (sold > 0) {
            // Records what the balance really gained, which is less than the price when the
            // account reached its limit. The newest sale stands first and the oldest drop off the
            // end.
            sales.insert(sales.begin(), {route.CargoType, sold, cargo.balance - before, route.StationName,
                                         route.SystemName});
            if (sales.size() > kSalesKept) sales.resize(kSalesKept);
        }
    }
    s->_tradeExp += sold;
    // An emptied line leaves the four cargo lists together so that their indexes still match, and
    // the routes are rebuilt because they may still offer these goods.
    if (s->cargoCount[j] == 0) {
        ownEraseAt(s->cargoForSell, j);
        ownEraseAt(s->cargoCount, j);
        ownEraseAt(s->cargoInfoReserved, j);
        ownEraseAt(s->cargoType, j);
        CheckTradeRoutes();
    }
    return true;
}

// Sales made while the player is in another system; in the station's own system the departing
// ships do the buying. The timer restarts before the exits, so a round without a sale also uses up
// its interval.
void OwnStationManger::CheckTrade(double elapsed) {
    tradeSpentTime += elapsed;
    if (tradeSpentTime < tradeUpdateTime) return;
    tradeSpentTime = 0;
    const OwnStationData* s = station();
    auto p = ManagersWorld::galaxyPoint();
    if (!s || !p || p->name == s->_systemName) return;
    if (routes.empty()) return;
    const int32_t index = Rndm::integer(0, static_cast<double>(routes.size()));
    // The roll picks the size of the sale, with small ones as likely as middling ones: 20 or less
    // picks 8 to 20 units, 45 picks 30 to 80, 70 picks 100 to 160, and 90 picks 170 to 250.
    const int32_t roll = Rndm::integer(0, 100);
    int32_t wanted = 0;
    if (roll <= 29)
        wanted = Rndm::integer(8, 20);
    else if (roll <= 59)
        wanted = Rndm::integer(30, 80);
    else if (roll <= 79)
        wanted = Rndm::integer(100, 160);
    else
        wanted = Rndm::integer(170, 250);
    if (index < 0 || static_cast<size_t>(index) >= routes.size()) return;
    // A copy is needed here, because sell may empty a cargo line and call CheckTradeRoutes, which
    // clears the vector the route came from.
    const TradeRouteInfo route = routes[static_cast<size_t>(index)];
    sell(route, wanted);
}

void OwnStationManger::TradeRouteSellRandom(int32_t capacity) {
    if (routes.empty()) return;
    const int32_t index = Rndm::integer(0, static_cast<double>(routes.size()));
    if (index < 0 || static_cast<size_t>(index) >= routes.size()) return;
    // The capacity is held between 0 and 400: a hold of 900 asks for 400, and a negative figure
    // asks for nothing.
    const int32_t wanted = std::min(std::max(capacity, 0), 400);
    const TradeRouteInfo route = routes[static_cast<size_t>(index)];
    // The cargo notice goes out when a matching line was found, even if the amount sold was 0.
    if (sell(route, wanted)) engine::Bus::get().dispatchEventWith(Events::OWNSTATION_UPDATE_CARGO, false);
}
