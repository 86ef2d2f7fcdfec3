/*
 * Keeps the escort records in one static list and turns them into ships and back. SpawnFleet sends
 * a record out as a spawn order and links the ship that comes back; UpdateParams copies that
 * ship's state into the record, and WriteToSave packs the records. A warp runs in two halves:
 * onWarp reads and unlinks the ships, then onWarpEnd uses the jump range read there to set each
 * delay. Update counts the delays down and spawns at zero. Loops over the list skip null records.
 */
#include "universe/Managers/FleetManager.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "base/screen.h"
#include "system/Events.h"
#include "system/Fleet.h"
#include "system/Missions/ShipSpawn.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/modules/BaseModule.h"
#include "system/Fitting/Modules.h"
#include "data/GalaxyScale.h"
#include "objects/Ships/ShipsWorld.h"
#include "assets/RoutePoint.h"
#include "universe/Managers/ManagersWorld.h"

// Static, so other managers can read it without an instance; MissionManger sizes its enemy groups
// from it. It is refilled from the save by the constructor and by step 1 of OnWorldStep.
std::vector<std::shared_ptr<Fleet>> FleetManager::fleet;

namespace {

// Equals the start value of prevSecXf and prevSecYf, so comparing with it tells whether a
// departure point was ever recorded.
constexpr double kFleetNoPoint = std::numeric_limits<double>::max();

double fleetRandom(const std::function<double()>& draws) { return draws ? draws() : engine::Random::next(); }

void fleetChanged() { engine::Bus::get().dispatchEventWith(Events::FLEET_CHANGED, true); }

// The live ship of an escort, or null while it is away or its ship is leaving.
std::shared_ptr<Ship> fleetLiveShip(const Fleet& f) {
    std::shared_ptr<Ship> s = f.shipLink.lock();
    return (s && !s->killMe) ? s : nullptr;
}

}  // namespace

FleetManager::FleetManager() {
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::SHIP_DESTROYED, this, [this](engine::Event& e) {
        if (const auto* s = e.dataAs<std::shared_ptr<Ship>>()) onShipDestroyed(s->get());
    });
    bus.addEventListener(Events::MAP_CURRENT_POINT, this, [this](engine::Event& e) {
        if (const auto* p = e.dataAs<std::shared_ptr<RoutePoint>>()) OnMapCurrentPointChanged(p->get());
    });
    bus.addEventListener(Events::WAPR_END, this, [this](engine::Event&) { onWarpEnd(); });
    bus.addEventListener(Events::WARPED, this, [this](engine::Event&) { onWarp(); });

    // Without a save, or without its extra data, the fleet starts empty instead of keeping the
    // records of an earlier manager.
    const Save* save = Save::current.get();
    fleet = (save && save->_extra) ? Fleet::GetFleet(save->_extra->Fleet) : std::vector<std::shared_ptr<Fleet>>{};
    // One record per name: the first of each name stays.
    for (size_t i = 0; i < fleet.size(); ++i) {
        if (!fleet[i]) continue;
        for (size_t j = 0; j < i; ++j) {
            if (fleet[j] && fleet[j]->Name == fleet[i]->Name) {
                fleet.erase(fleet.begin() + static_cast<std::ptrdiff_t>(i));
                // The erase moved the next record into slot i, so the index steps back to check it
                // too. It cannot wrap below zero, since j < i means i is at least 1. With names A,
                // B, A, C the second A goes at i = 2, and C is then tested at 2.
                --i;
                break;
            }
        }
    }
}

// The bus callbacks capture this, so they must be gone before the object is.
FleetManager::~FleetManager() { engine::Bus::get().removeListenersOf(this); }

void FleetManager::Destroy() {
    engine::Bus::get().removeListenersOf(this);
    ManagerBase::Destroy();
}

void FleetManager::Update(double dt) {
    ++checkCounter;
    // A target frame rate of 0 (not set) ticks as at 60 frames a second.
    const uint32_t every = screen::fps > 0 ? static_cast<uint32_t>(screen::fps) : 60u;
    // Frames are counted, not dt: at a target of 60 the code below runs on frames 60, 120 and so
    // on, which makes awayFromPlayer a count of such ticks.
    if (checkCounter % every != 0) return;
    ManagerBase::Update(dt);
    // During a warp the base pass above still runs, but delays stand still and nobody is spawned.
    if (!canUpdate) return;
    // Only live ships use up a place, so the formation has no gaps for absent escorts. The sides
    // run 1, -1, 2, -2, 3, alternating and moving outward.
    int32_t place = 0, side = 1;
    // By index: a spawn announces FLEET_CHANGED, whose hearers may change the list.
    for (size_t i = 0; i < fleet.size(); ++i) {
        // The copied pointer keeps the record alive even if a listener erases it from the list
        // during the spawn.
        std::shared_ptr<Fleet> f = fleet[i];
        if (!f) continue;
        fleetTemp = f;
        if (f->awayFromPlayer > 0) {
            f->awayFromPlayer -= 1;
            // The spawn hangs on the step from 1 to 0, so an escort already at 0 is not spawned
            // again. A delay of 3 brings the ship on the third tick.
            if (f->awayFromPlayer == 0)
                SpawnFleet(f, warpOutPosX, warpOutPosY, warpOutRotation, warpOutSpeedX, warpOutSpeedY, true, unseededRandom);
        }
        // Looked up after the spawn, so an escort that arrived in this tick gets its place at
        // once.
        if (std::shared_ptr<Ship> s = fleetLiveShip(*f)) {
            s->AllyID = place;
            s->AllyIDside = side;
            ++place;
            side = side < 0 ? 1 - side : -side;
        }
    }
    fleetTemp.reset();
}

void FleetManager::InitFleet() {
    if (!needInit) return;
    Ship* player = ShipsWorld::player_ship.get();
    if (!player) return;  // placed at the first call that finds the player's ship
    // Ship positions are in scaled units while SpawnFleet takes unscaled ones, hence the division.
    const double scale = screen::systemScale;
    const double px = player->x() / scale, py = player->y() / scale;
    for (size_t i = 0; i < fleet.size(); ++i) {
        std::shared_ptr<Fleet> f = fleet[i];
        // Escorts with a delay still running are left to Update.
        if (!f || f->awayFromPlayer >= 1) continue;
        SpawnFleet(f, px, py, 2 * kPi * fleetRandom(unseededRandom), 0, 0, false, unseededRandom);
    }
    needInit = false;
}

void FleetManager::onWarp() {
    // Stops the countdown until onWarpEnd, so no escort is spawned in mid-warp.
    canUpdate = false;
    for (const auto& f : fleet) {
        if (!f) continue;
        // Must come before the link is dropped, because UpdateParams reads the ship through it.
        // The jump range stored here decides the delay in onWarpEnd.
        UpdateParams(*f);
        f->shipLink.reset();
    }
    fleetChanged();
}

void FleetManager::OnMapCurrentPointChanged(const RoutePoint* point) {
    if (!point) return;
    prevSecXf = point->secXf;
    prevSecYf = point->secYf;
}

void FleetManager::onWarpEnd() {
    canUpdate = true;
    // The exit position, heading and speed are stored because the escorts come later, from Update,
    // when the player has already moved on.
    if (Ship* player = ShipsWorld::player_ship.get()) {
        warpOutPosX = player->x() / screen::systemScale;
        warpOutPosY = player->y() / screen::systemScale;
        warpOutRotation = player->rotation();
        warpOutSpeedX = player->speedX;
        warpOutSpeedY = player->speedY;
    }
    std::shared_ptr<RoutePoint> c = ManagersWorld::galaxyPoint();
    if (!c) {
        engine::Log::debug("FleetManager: warp end without a current galaxy point; escort delays unchanged");
        return;
    }
    // The first warp without a recorded departure point has no length, so the delays stay as they
    // are.
    if (prevSecXf != kFleetNoPoint && prevSecYf != kFleetNoPoint && !fleet.empty()) {
        const double d = std::sqrt((prevSecXf - c->secXf) * (prevSecXf - c->secXf) +
                                   (prevSecYf - c->secYf) * (prevSecYf - c->secYf));
        const double L = d * GalaxyScale::yearsInPixel;
        for (const auto& f : fleet) {
            if (!f) continue;
            // Number of jumps the escort needs: with a range of 10 and a distance of 25 it is
            // floor(2.5) + 1 = 3. A range of zero counts as one jump, which also avoids dividing
            // by it.
            const int32_t jumps = (f->maxJump > 0 && L < f->maxJump)
                                      ? 1
                                      : engine::toInt32(std::floor(f->maxJump > 0 ? L / f->maxJump : 0) + 1);
            // The delay is added to what is left of an earlier one, so an escort still on its way
            // falls further behind. Each jump after the first costs 15 ticks: 3 jumps give 30 plus
            // the random draw.
            if (jumps == 1)
                f->awayFromPlayer += Rndm::integer(2, 6);
            else
                f->awayFromPlayer = engine::toInt32(f->awayFromPlayer + (jumps - 1) * 15.0 + Rndm::integer(2, 6));
            // At least 2, so that the countdown in Update still has to pass through 1 to 0, where
            // the spawn happens.
            if (f->awayFromPlayer <= 1) f->awayFromPlayer = 2;
        }
    }
    prevSecXf = c->secXf;
    prevSecYf = c->secYf;
}

void FleetManager::onShipDestroyed(Ship* ship) {
    if (!ship) return;
    for (size_t i = 0; i < fleet.size(); ++i) {
        const std::shared_ptr<Fleet>& f = fleet[i];
        // A record is matched by name and ship type together, and the search ends at the first
        // match.
        if (!f || f->Name != ship->Name || f->shipType != ship->type) continue;
        // Hull left means the ship went away without being shot down, so its record is refreshed
        // and stays.
        if (!ship->info || ship->info->Hull() == 0) {
            RemoveShipFromFleet(static_cast<int32_t>(i));
        } else {
            UpdateParams(*f);
            fleetChanged();
        }
        return;
    }
}

void FleetManager::RemoveShipFromFleet(int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= fleet.size()) {
        engine::Log::error("FleetManager::RemoveShipFromFleet: no escort at index " + std::to_string(i));
        return;
    }
    // Later records move down by one, so an index taken before this call no longer fits.
    fleet.erase(fleet.begin() + i);
    fleetChanged();
}

void FleetManager::SpawnFleet(const std::shared_ptr<Fleet>& f, double x, double y, double rotation, double speedX,
                              double speedY, bool warpEffect, const std::function<double()>& draws) {
    Ship* player = ShipsWorld::player_ship.get();
    if (!f || !player) return;
    auto s = std::make_shared<ShipSpawn>();
    s->Name = f->Name;
    uint32_t color = player->_img_color ? player->_img_color->color() : 0u;
    // A colour of 0, also used when the player has no _img_color, is replaced by this fixed one.
    if (color == 0) color = 0xFF111111u;
    s->color = color;
    s->colorAlpha = player->_img_color ? player->_img_color->alpha() : 1.0;
    s->seed = f->seed;
    s->shipLevel = f->Level;
    // Records hold hull and shields in percent, the order takes fractions: 75 becomes 0.75.
    s->hull = f->Hull / 100.0;
    s->shipModel = f->shipType;
    s->shield = f->Shields / 100.0;
    s->charType = f->Char;
    s->shipBehaivor = &NPCType::Mercenary;
    s->linkRequest = true;
    // With draws in [0, 1) the point lies up to 10 units below x: for x = 100 and a draw of 0.5 it
    // is 95.
    s->spawnX = engine::toInt32(x - 10 + 10 * fleetRandom(draws));
    s->spawnY = engine::toInt32(y - 10 + 10 * fleetRandom(draws));
    s->warpEffect = warpEffect;

    // The hearer has to create the ship and fill shipLink before this call returns, as the link is
    // read right after it.
    engine::Bus::get().dispatchEventWith(Events::SPAWN_SHIP, true, s);

    std::shared_ptr<Ship> ship = s->shipLink;
    if (!ship) return;
    f->shipLink = ship;
    if (ship->info) ship->info->recalc(false, false);
    // Must precede UpdateParams, which overwrites f->Ammo with what the ship holds.
    SetAmmoByPercent(*ship, f->Ammo);
    // The order owns its link, while the record's is weak; clearing it keeps the order from
    // holding the ship alive.
    s->shipLink.reset();
    ship->setRotation(rotation);
    ship->speedX = speedX * 1.5;
    ship->speedY = speedY * 1.5;
    UpdateParams(*f);
    fleetChanged();
}

double FleetManager::GetFleetReward() {
    double sum = 0;
    for (const auto& f : fleet)
        if (f) sum += f->RewardPercent();
    return std::min(sum, 0.9);
}

std::shared_ptr<Ship> FleetManager::GetNearestFleetShip() {
    std::shared_ptr<Ship> player = ShipsWorld::player_ship;
    if (fleet.empty() || !player) return player;
    std::vector<std::shared_ptr<Ship>> near;
    for (const auto& f : fleet) {
        if (!f) continue;
        std::shared_ptr<Ship> s = fleetLiveShip(*f);
        if (s && GameObject::Distance(s.get(), player.get()) / screen::systemScale < 80) near.push_back(s);
    }
    if (near.empty()) return player;
    const int32_t i = Rndm::integer(0, static_cast<double>(near.size()));
    // The clamp keeps the index inside the list at either end of the draw: with three ships near,
    // 0 to 2.
    return near[static_cast<size_t>(std::clamp<int32_t>(i, 0, static_cast<int32_t>(near.size()) - 1))];
}

void FleetManager::ChangeFleetColor() {
    Ship* player = ShipsWorld::player_ship.get();
    if (!player || !player->_img_color) return;
    const uint32_t color = player->_img_color->color();
    const double alpha = player->_img_color->alpha();
    for (const auto& f : fleet) {
        if (!f) continue;
        std::shared_ptr<Ship> s = fleetLiveShip(*f);
        if (!s || !s->_img_color) continue;
        s->_img_color->setColor(color);
        s->_img_color->setAlpha(alpha);
    }
}

void FleetManager::UpdateParams(Fleet& f) {
    // Locks the link directly instead of using fleetLiveShip, so a ship already marked with killMe
    // can still give its last figures.
    std::shared_ptr<Ship> s = f.shipLink.lock();
    if (!s || !s->info) return;
    ShipInfo& info = *s->info;
    // Stored in percent, 0 when the maximum is not positive: 45 of 60 gives 75. Ammo below stays a
    // fraction, which is why SpawnFleet divides only hull and shields.
    f.Shields = info.ShieldMax > 0 ? engine::toInt32(info.Shield() / info.ShieldMax * 100) : 0;
    f.Hull = info.HullMax > 0 ? engine::toInt32(info.Hull() / info.HullMax * 100) : 0;
    f.Ammo = CalcAmmoLeft(s.get());
    f.maxJump = info.JumpMaxFullFuel;
    f.damage = CalcDamage(s.get());
}

double FleetManager::CalcAmmoLeft(const Ship* ship) {
    if (!ship || !ship->info || !ship->modules) return 0;
    double sum = 0;
    int32_t weapons = 0, counted = 0;
    for (const auto& group : ship->info->weaponIDs()) {
        for (uint32_t idx : group) {
            const Module* m = ship->modules->at(static_cast<int32_t>(idx));
            if (!m || !m->Type()) continue;
            ++weapons;
            const int32_t full = m->Type()->fullAmmo;
            if (full < 2) continue;
            ++counted;
            // 10 loaded and 40 in store of 100 count as 0.5; with a second, full weapon the mean
            // is 0.75.
            sum += std::clamp(static_cast<double>(m->ammo + m->totalAmmo) / full, 0.0, 1.0);
        }
    }
    if (weapons == 0 || counted == 0) return 1;
    return sum / counted;
}

void FleetManager::SetAmmoByPercent(Ship& ship, double fraction) {
    if (!ship.info || !ship.modules) return;
    // A fraction that is not a number counts as a full load.
    const double share = std::clamp(std::isnan(fraction) ? 1.0 : fraction, 0.0, 1.0);
    for (const auto& group : ship.info->weaponIDs()) {
        for (uint32_t idx : group) {
            Module* m = ship.modules->at(static_cast<int32_t>(idx));
            if (!m || !m->Type()) continue;
            const int32_t full = m->Type()->fullAmmo;
            if (full < 2) continue;
            const int32_t left = engine::toInt32(full * share);
            // Loaded rounds are cut first so that the store cannot go negative. For a full load of
            // 30 and a share of 0.5, left is 15: 20 loaded become 15 with 0 in store, 6 loaded
            // stay with 9 in store.
            m->ammo = std::clamp(m->ammo, 0, left);
            m->totalAmmo = left - m->ammo;
        }
    }
    ship.info->RecalcAmmo();
}

int32_t FleetManager::CalcDamage(Ship* ship) {
    if (!ship || !ship->info || !ship->modules) return 0;
    double dps = 0;
    for (const auto& group : ship->info->weaponIDs()) {
        for (uint32_t idx : group) {
            const Module* m = ship->modules->at(static_cast<int32_t>(idx));
            if (!m || !m->Type()) continue;
            const BaseModule* t = m->Type();
            // Upgrades are added shares: damage 10 with 0.2 and speed 2 with 0.5 give 12 * 3 = 36.
            const double d = t->damage * (1 + m->upgrade.damage) * t->speed * (1 + m->upgrade.speedfire);
            // One infinite or undefined product would spoil the whole sum, so it is left out.
            if (std::isfinite(d)) dps += d;
        }
    }
    return engine::toInt32(dps);
}

void FleetManager::OnWorldStep(int32_t step) {
    ManagersWorld* world = ManagersWorld::_world;
    FleetManager* fm = world ? world->fleetManager : nullptr;
    if (!fm) return;
    switch (step) {
        case 0:
            fm->InitFleet();
            break;
        case 1: {
            const Save* save = Save::current.get();
            fleet = (save && save->_extra) ? Fleet::GetFleet(save->_extra->Fleet)
                                           : std::vector<std::shared_ptr<Fleet>>{};
            // Only asks for a placement; the ships come when step 0 calls InitFleet.
            fm->needInit = true;
            break;
        }
        default:
            fm->needInit = true;
            fm->InitFleet();
            // A warp may have switched the tick off, so it is switched on again here.
            fm->canUpdate = true;
            break;
    }
}

void FleetManager::WriteToSave(Save& save) {
    if (!save._extra) return;
    // Ships are read before packing. An escort that is away keeps the figures of its last reading.
    for (const auto& f : fleet)
        if (f) UpdateParams(*f);
    save._extra->Fleet = Fleet::PackFleet(fleet);
}

void FleetManager::resetStatics() {
    fleet.clear();
}
