/*
 * Fires and reloads the weapons of the player's ship and the NPC ships. CheckAttack goes through
 * the ships and hands each to UpdateShipGuns, which settles on one target, walks the weapon groups
 * and, for every weapon that passes its tests, asks the particle manager for a projectile and
 * charges ammo, energy, heat and wear. UpdateExternal runs beside it for chaff and shield cells,
 * whether or not the guns fire. UpdateAmmo is not called from CheckAttack: it refills what the
 * shots emptied and compares its time with the lastShotTime stored by a shot, so both have to run
 * on the same clock.
 */
#include "universe/Managers/ShipGuns.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "engine/MathConstants.h"
#include "engine/Random.h"
#include "engine/events/Bus.h"
#include "objects/CargoBox.h"
#include "objects/Planets/AsteroidSpace.h"
#include "objects/Planets/PlanetSputAst.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipTarget.h"
#include "system/ShipType.h"
#include "objects/Stations/StationOrbital.h"
#include "render/SpaceParticalsSystem.h"
#include "base/screen.h"
#include "base/GameGlobals.h"
#include "base/globalSettings.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/EventData/MiningInfo.h"
#include "system/Events.h"
#include "system/MathE.h"
#include "base/Rndm.h"
#include "system/Save/Module.h"
#include "system/Save/SettingsSave.h"
#include "system/PlayerControls.h"
#include "system/StickControl.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CanonWeapon.h"
#include "system/modules/ChaffLauncher.h"
#include "system/modules/FragmentCanonWeapon.h"
#include "system/modules/GaussWeapon.h"
#include "system/modules/HookWeapon.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/MineWeapon.h"
#include "system/modules/MiningWeapon.h"
#include "system/modules/MissileWeapon.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PlasmaGunWeapon.h"
#include "system/modules/PulseLaserWeapon.h"
#include "system/modules/RailgunWeapon.h"
#include "system/modules/SeismicCharges.h"
#include "system/modules/TitanLanceWeapon.h"
#include "system/modules/TorpedoWeapon.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/ShipsManagerFace.h"
#include "objects/Ships/ShipsWorld.h"
#include "universe/Managers/ManagersWorld.h"

namespace {

// The per-kind figures a weapon entry declares on its own class.
struct ShipGunsEntryFigures {
    // The zeros stand for any weapon whose category or class is not recognised: such a weapon
    // draws no power and adds no heat. ammoPack is filled in just for the three magazine kinds.
    double powerDraw = 0;
    double temperatureIncr = 0;
    int32_t ammoPack = 0;
};

// The cast checks that the entry really is of class Kind; on a mismatch `out` keeps its zeros.
template <class Kind>
bool shipGunsReadKind(const BaseModule* entry, ShipGunsEntryFigures& out) {
    const auto* k = dynamic_cast<const Kind*>(entry);
    if (!k) return false;
    out.powerDraw = k->powerDraw;
    out.temperatureIncr = k->temperatureIncr;
    return true;
}

// Same cast as shipGunsReadKind, for kinds that also declare how many rounds a reload brings;
// UpdateAmmo reads that number.
template <class Kind>
bool shipGunsReadMagazine(const BaseModule* entry, ShipGunsEntryFigures& out) {
    const auto* k = dynamic_cast<const Kind*>(entry);
    if (!k) return false;
    out.powerDraw = k->powerDraw;
    out.temperatureIncr = k->temperatureIncr;
    out.ammoPack = k->ammoPack;
    return true;
}

// The category, compared by address, chooses the class to try, and the cast inside the reader
// confirms it. A new weapon kind needs a branch here as well as one in UpdateShipGuns, otherwise
// it fires at no cost.
ShipGunsEntryFigures shipGunsFigures(const BaseModule* e) {
    ShipGunsEntryFigures f;
    const ModuleSubType* c = e->category;
    if (c == &ModuleSubType::CannonWeapon) shipGunsReadMagazine<CanonWeapon>(e, f);
    else if (c == &ModuleSubType::FragmentCannonWeapon) shipGunsReadMagazine<FragmentCanonWeapon>(e, f);
    else if (c == &ModuleSubType::MineWeapon) shipGunsReadMagazine<MineWeapon>(e, f);
    else if (c == &ModuleSubType::RailgunWeapon) shipGunsReadKind<RailgunWeapon>(e, f);
    else if (c == &ModuleSubType::LaserWeapon) shipGunsReadKind<LaserWeapon>(e, f);
    else if (c == &ModuleSubType::GaussWeapon) shipGunsReadKind<GaussWeapon>(e, f);
    else if (c == &ModuleSubType::HookWeapon) shipGunsReadKind<HookWeapon>(e, f);
    else if (c == &ModuleSubType::PulseLaserWeapon) shipGunsReadKind<PulseLaserWeapon>(e, f);
    else if (c == &ModuleSubType::PlasmaGunWeapon) shipGunsReadKind<PlasmaGunWeapon>(e, f);
    else if (c == &ModuleSubType::MissileWeapon) shipGunsReadKind<MissileWeapon>(e, f);
    else if (c == &ModuleSubType::TorpedoWeapon) shipGunsReadKind<TorpedoWeapon>(e, f);
    else if (c == &ModuleSubType::TitanLanceWeapon) shipGunsReadKind<TitanLanceWeapon>(e, f);
    else if (c == &ModuleSubType::MiningWeapon) shipGunsReadKind<MiningWeapon>(e, f);
    else if (c == &ModuleSubType::SeismicCharges) shipGunsReadKind<SeismicCharges>(e, f);
    return f;
}

// A boost the figures have not computed yet counts as none.
double shipGunsBoost(double v) { return std::isnan(v) ? 0.0 : v; }

// The unsigned angle between two headings, whatever turns either carries.
double shipGunsAngleBetween(double a, double b) {
    // fmod keeps the sign of its first operand, so a negative remainder is lifted by one turn
    // before the shorter way round is taken. Headings 0.1 and 6.2 give 6.1, and the result is 2π -
    // 6.1, about 0.18. The result lies between 0 and π.
    double d = std::fmod(b - a, 2 * kPi);
    if (d < 0) d += 2 * kPi;
    return std::min(d, 2 * kPi - d);
}

// Without loaded settings stick control counts as on, which makes CheckAttack wait for the fire
// control.
bool shipGunsStickSetting() {
    const auto& s = GameGlobals::save_settings;
    return s ? s->_settings2.stickControl : true;
}

bool shipGunsAutoTargetSelect() {
    const auto& s = GameGlobals::save_settings;
    return s ? s->_settings2.autoTargetSelect : true;
}

// A negative or NaN setting fails the comparison and becomes 0, so the square root taken for
// plasma shots never gets a negative number.
double shipGunsGameDynamic() {
    const auto& s = GameGlobals::save_settings;
    const double g = s ? s->_settings2.game_dynamic : 1.0;
    return g > 0 ? g : 0.0;
}

// Asteroids of the particle field the player touches now.
int32_t shipGunsTouchedAsteroids() {
    SpaceParticalsSystem* f = SpaceParticalsSystem::_instance;
    if (!f) return 0;
    int32_t n = 0;
    for (const auto& info : f->partInfo)
        if (info.isAsteroid && info.ast && !info.ast->isBGSteroid && info.ast->touched) ++n;
    return n;
}

// Lifts the jam flag only; integrity stays as it is. A weapon below a tenth of its integrity
// therefore jams again the next time UpdateShipGuns reaches its jam test.
void shipGunsClearJams(Ship* ship) {
    if (!ship || !ship->info || !ship->modules) return;
    for (const auto& group : ship->info->weaponIDs())
        for (uint32_t idx : group)
            if (Module* m = ship->modules->at(static_cast<int32_t>(idx))) m->needReset = false;
}

// g is the zero-based index of the weapon group. Group 0 and groups above 5 take the default 1.0,
// so the first group's beam is wider than that of groups 1 to 3.
double shipGunsTitanWidth(int32_t g) {
    switch (g) {
        case 1: return 0.4;
        case 2: return 0.6;
        case 3: return 0.7;
        case 4: return 1.2;
        case 5: return 1.4;
        default: return 1.0;
    }
}

void shipGunsClamp(Module* m) {
    if (m->integrity > m->integrityMax) m->integrity = m->integrityMax;
    if (m->integrity < 0) m->integrity = 0;
}

}  // namespace

// Sideways offset of barrel k out of n in group g, spread evenly around 1. An odd count has a
// middle barrel, while an even count skips the middle: for n = 4 the steps are -2, -1, 1, 2, which
// in group 0 gives -5, -2, 4, 7. Higher groups space their barrels wider, by 3 * (g + 1). A lone
// barrel gets 1, the same as the middle of an odd row.
double ShipGuns::BarrelShift(int32_t k, int32_t n, int32_t g) {
    if (n <= 1) return 1;
    double o;
    if (n % 2 == 1) {
        o = k - (n - 1) / 2;
    } else {
        o = k - n / 2;
        if (o >= 0) o += 1;
    }
    return o * 3 * (g + 1) + 1;
}

void ShipGuns::CheckAttack(ShipsManagerFace& manager) {
    ManagersWorld* world = ManagersWorld::_world;
    ParticalsManager* particles = world ? world->particalManager : nullptr;
    const double time = ShipsWorld::currentTime;

    // The copy of the pointer keeps the ship alive through both calls, even if a shot replaces or
    // clears player_ship.
    if (std::shared_ptr<Ship> p = ShipsWorld::player_ship) {
        bool run = true;
        // With stick control the player's guns need the fire control held and no warp under way. A
        // ship whose behaivor is not Player is being flown for the player and passes without it.
        // With stick control off, the target rules in UpdateShipGuns decide alone.
        if (shipGunsStickSetting())
            run = (manager.controls().fire && !manager.playerWarping()) ||
                  p->behaivor != &NPCType::Player;
        if (run) UpdateShipGuns(manager, p.get(), particles, time);
        UpdateExternal(p.get(), particles, time);
    }

    // The count is taken once, so ships added by a shot wait for the next pass; the second bound
    // in the loop covers a list that shrinks meanwhile.
    const size_t n = manager.shipsNPC.size();
    for (size_t i = 0; i < n && i < manager.shipsNPC.size(); ++i) {
        std::shared_ptr<Ship> npc = manager.shipsNPC[i];  // held: a shot may end the ship
        if (!npc) continue;
        UpdateExternal(npc.get(), particles, time);
        UpdateShipGuns(manager, npc.get(), particles, time);
    }
}

// Steps 1 to 8 find a target or return, step 9 measures it, and step 10 tests each weapon against
// it. All weapons of a ship share the one target of this call. The costs are charged even when
// `particles` is null; just the visible shot is left out.
void ShipGuns::UpdateShipGuns(ShipsManagerFace& manager, Ship* ship, ParticalsManager* particles, double time) {
    // 1. Gaps.
    if (DialogManager::dialogCount > 0) return;
    if (!ship || ship->killMe || !ship->info || !ship->modules || ship->speed > 15) return;
    const bool playerFlown = ship->behaivor == &NPCType::Player;

    // 2. Jam recovery of NPC weapons: every NPC ship's jammed weapons come back
    //    together, not only those of the ship that happens to be processed first.
    if (manager.needResetWeapons && time - manager.needResetWeaponsStartTime > globalSettings::resetWeaponsTimeNPC &&
        !playerFlown) {
        // The ship is cleared on its own because it need not be in shipsNPC: the player's ship
        // comes through here too while its behaivor is not Player. A ship the player flies is left
        // out both here and in the loop.
        shipGunsClearJams(ship);
        for (const auto& other : manager.shipsNPC)
            if (other && other.get() != ship && other->behaivor != &NPCType::Player) shipGunsClearJams(other.get());
        manager.needResetWeapons = false;
    }

    // 3. Base target.
    std::shared_ptr<GameObject> target;
    // Both links are weak, so lock() may return null for an object already gone; step 7 then ends
    // the call unless the player has taken over the aim.
    if (ship->AttackMode) {
        target = ship->targetObject.lock();
    } else if (ship->isCaravan && !ship->CaravanAttackedBy.expired()) {
        target = ship->CaravanAttackedBy.lock();
    } else {
        return;
    }

    // 4. Spread fire over the potential targets.
    if (ship->type && ship->type->MultiTargetFire && ship->potentionalTargetsLen > 0) {
        // A new pick is made on each call, so the fire spreads over time and not over the weapons
        // of one call. The pick replaces the base target even when it turns out null, so an
        // expired entry costs an NPC ship this turn instead of falling back to the base target.
        const int32_t i = Rndm::integer(0, ship->potentionalTargetsLen);
        target = (i >= 0 && static_cast<size_t>(i) < ship->potentionalTargets.size())
                     ? ship->potentionalTargets[static_cast<size_t>(i)].lock()
                     : nullptr;
    }

    // 5. The player aims by stick.
    const bool stick = shipGunsStickSetting();
    // Manual aim lifts the narrow arc limit, lets most weapons shoot beyond their range, and is
    // required by mining lasers and seismic charges.
    bool manualAim = false;
    Ship* player = ShipsWorld::player_ship.get();
    if (playerFlown && stick) {
        // This has to come before the validShipTarget test below. CheckValidTarget may drop the
        // ship's targetObject, but the local `target` still holds the old object, and it is the
        // cleared validShipTarget that swaps it for hiddenTarget.
        if (manager.targetCheckWanted()) {
            CheckValidTarget();
            manager.targetChecked();
        }
        manualAim = true;
        if (player && (!target || !player->validShipTarget)) target = ShipsWorld::hiddenTarget;
    }

    // 6. A target on its way out is no target.
    if (target && (target->killMe || !target->rendered)) target.reset();

    // 7. Aiming at a touched asteroid.
    if (playerFlown && (!target || (player && !player->validShipTarget)) && shipGunsTouchedAsteroids() > 0) {
        // This branch gives the player manual aim even with stick control off, which the mining
        // branch needs. It does not return when hiddenTarget is null: the walk then goes on with a
        // null aimAt, and only mining weapons get past the check for it.
        target = ShipsWorld::hiddenTarget;
        manualAim = true;
    } else if (!target) {
        return;
    }

    // 8. Never shot at.
    if (target && target->hasTag(GameObject::TagStation | GameObject::TagBody | GameObject::TagCargoBox)) return;

    // 9. Aim geometry.
    manager.aimError = 0;
    // With no target these stay 0, so the arc and range tests pass for the mining weapons that are
    // still allowed to run.
    double diff = 0, dist = 0;
    bool silent = false;
    Ship* targetShip = target && target->hasTag(GameObject::TagShip) ? static_cast<Ship*>(target.get()) : nullptr;
    if (target) {
        // CalcAngle takes both x values first and then both y values; passing the points as x, y
        // pairs would compile and give a wrong angle.
        const double angle = MathE::CalcAngle(ship->x(), target->x(), ship->y(), target->y());
        diff = shipGunsAngleBetween(ship->rotation() - kPi / 2, angle);
        const double dx = target->x() - ship->x(), dy = target->y() - ship->y();
        dist = std::sqrt(dx * dx + dy * dy);
        // Range is measured to the edge of the target ship, not its centre, and stops at 0 when
        // the shooter is inside that radius.
        if (targetShip) dist -= targetShip->shipRadius;
        if (dist < 0) dist = 0;
        if (targetShip) {
            // Active chaff scatters shots by three target radii, but being close cancels it. With
            // radius 40 the error is 120, and it returns to 0 once the distance to the hull falls
            // below 1.5 * 40 = 60, or below 1.5 radii of the shooter.
            if (targetShip->ChaffActivatedTime > 0) manager.aimError = 3.0 * targetShip->shipRadius;
            silent = targetShip->silentMode;
            if (dist < 1.5 * targetShip->shipRadius || dist < 1.5 * ship->shipRadius) manager.aimError = 0;
        }
    }
    // Converts the distance to the unit of the weapon ranges: 1000 at a systemScale of 2 becomes
    // 350.
    const double scaledDist = dist / screen::systemScale * 0.7;
    const double b = manager.baseBulletScale;
    ShipInfo& info = *ship->info;
    Modules& modules = *ship->modules;
    SoundLite* sound = SoundLite::get();
    GameObject* shooter = ship;
    GameObject* aimAt = target.get();

    // 10. Weapon walk.
    const auto& groups = info.weaponIDs();
    // Counts across all groups, unlike k, which restarts in each group. Modules that are missing
    // or switched off take no number; weapons that later hold fire do. Rockets are launched with
    // it.
    int32_t ordinalCounter = -1;
    for (size_t gi = 0; gi < groups.size(); ++gi) {
        const auto g = static_cast<int32_t>(gi);
        const auto n = static_cast<int32_t>(groups[gi].size());
        for (int32_t k = 0; k < n; ++k) {
            const auto index = static_cast<int32_t>(groups[gi][static_cast<size_t>(k)]);
            Module* m = modules.at(index);
            if (!m || !modules.isOnModule(index)) continue;
            const int32_t ordinal = ++ordinalCounter;
            const BaseModule* T = m->Type();
            if (!T) continue;
            const ModuleSubType* cat = T->category;
            // The weapons other than mining ones pass aimAt on to the particle manager, so they
            // are skipped when there is nothing to aim at.
            if (!aimAt && cat != &ModuleSubType::MiningWeapon) continue;

            // Arc.
            if (T->fireAngle > 0.02) {
                // A weapon with an arc of its own keeps to it even under manual aim. Only weapons
                // at or below 0.02 use the fixed limit of 0.12 radians, about 7 degrees, which
                // manual aim removes.
                if (diff > T->fireAngle) continue;
            } else if (diff > 0.12 && !manualAim) {
                continue;
            }

            // Jam roll (unseeded; made every frame).
            if (m->integrityPercent() < 0.1 || engine::Random::next() - 0.6 > m->integrityPercent()) {
                // Below a tenth of its integrity the weapon jams without a draw. Above that, the
                // draw has to exceed integrityPercent plus 0.6: at 0.25 a draw over 0.85 jams it.
                // The flag stays set on later frames until shipGunsClearJams lifts it.
                m->needReset = true;
                if (!manager.needResetWeapons) {
                    manager.needResetWeapons = true;
                    // One timer serves all ships and starts with the first jam. Weapons that jam
                    // while it runs do not restart it, so they are freed after a shorter wait.
                    manager.needResetWeaponsStartTime = time;
                }
            }
            if (m->needReset) continue;

            const double s = BarrelShift(k, n, g);
            // Cleared for every weapon, because silentStep and rangeOverride may have set it for
            // the previous one.
            manager.aimError_single = 0;

            // Figures of this weapon.
            const ShipGunsEntryFigures fig = shipGunsFigures(T);
            const ModuleUpgradeBoost& up = m->upgrade;
            // Shots per second, upgrade included. UpdateAmmo works out its reload period from the
            // same product, so the two must change together.
            const double rate = T->speed * (1 + up.speedfire);
            // Dividing by the rate turns a steady draw into a cost per shot: a powerDraw of 20 at
            // 4 shots per second costs 5 each. H does the same for heat and adds the ship type's
            // factor.
            const double P = fig.powerDraw / rate * (1 + up.powerDraw);
            const double heatFactor = ship->type ? ship->type->shipWeaponHeat : 1.0;
            const double H = fig.temperatureIncr * (1 + up.temperatureIncr) / rate * heatFactor;
            // Heat handed over with the beam, without upgrade or ship factor; the shooter's own
            // heat is H.
            const double beamHeat = fig.temperatureIncr / rate;
            const double v = T->bulletSpeed * (1 + up.bulletSpeed);
            // The upgrade and the ship's boost are added, not multiplied: 0.2 and 0.1 give 1.3
            // times the damage.
            const double Dk = T->damage * (1 + up.damage + shipGunsBoost(info.KineticDamageBoost));
            const double De = T->damage * (1 + up.damage + shipGunsBoost(info.EnergyDamageBoost));
            const double Dx = T->damage * (1 + up.damage + shipGunsBoost(info.ExplosionDamageBoost));
            const double R =
                std::max(1.0, T->weaponrange * (1 + up.weaponrange) * globalSettings::shipAttackDistanceScale);
            const bool outOfRange = scaledDist > R;
            const bool timed = m->lastShotTime + 1 / rate < time;
            // How many times the range covers the distance: 700 against 350 gives 2. The tiny
            // divisor keeps the value finite at distance 0.
            const double rangeShare = scaledDist > 0 ? R / scaledDist : R / 1e-9;
            // A lambda, because the scatter of a single weapon is set by the steps below and has
            // to be read when the shot is made.
            auto aim = [&] { return manager.aimError + manager.aimError_single; };

            // The shared tests; each returns false when the weapon holds fire.
            auto silentStep = [&] {
                if (silent) manager.aimError_single = manager.aimError_single_default;
            };
            auto rangeOverride = [&](bool withScatter) {
                // Out of range, only manual aim may still fire, and it pays with scatter unless
                // the caller passes false, as the titan lance does.
                if (!outOfRange) return true;
                if (!manualAim) return false;
                if (withScatter) manager.aimError_single = manager.aimError_single_default;
                return true;
            };
            auto storeStep = [&] { return m->totalAmmo > 0; };
            auto powerStep = [&] {
                // This also raises the energy flag, so its place in the conditions matters:
                // weapons call it before their ammo and timing tests and report a shortage even
                // while still reloading.
                if (modules.powerWep < P) {
                    modules.notEnoughWeaponsEnergy = true;
                    return false;
                }
                return true;
            };
            // wearN is the number of shots that would use up the full integrity: with integrityMax
            // 100 and wearN 250 a shot costs 0.4, and a durability upgrade of 0.5 stretches this
            // to 375 shots. Zero means no wear. Energy is taken at once, so later weapons in the
            // walk find less.
            auto fired = [&](double wearN, bool heats) {
                m->lastShotTime = time;
                ship->lastShootTime = time;
                if (wearN > 0) m->integrity -= m->integrityMax / (wearN * (1 + up.durability));
                modules.powerWep -= P;
                if (heats) info.Temperature += H;
            };

            bool skipClamp = false;
            if (cat == &ModuleSubType::CannonWeapon) {
                silentStep();
                if (rangeOverride(true) && powerStep() && m->ammo > 0 && timed) {
                    if (particles)
                        particles->AddBullet(shooter, aimAt, v, Dk, s, 0, (0.6 + 0.2 * g) * b, aim(), dist / v);
                    m->ammo -= 1;
                    fired(8000, true);
                    skipClamp = true;
                }
            } else if (cat == &ModuleSubType::RailgunWeapon) {
                silentStep();
                // There is no `timed` test because ammo already paces the weapon: the shot empties
                // it, and UpdateAmmo loads the next round only after the firing period. Gauss,
                // plasma, rocket and seismic weapons work the same way.
                if (rangeOverride(true) && storeStep() && powerStep() && m->ammo > 0) {
                    if (particles)
                        particles->AddRailgunBullet(shooter, aimAt, v + engine::Random::next() * 200, Dk, s, 0,
                                                    (0.6 + 0.2 * g) * b, aim(), dist / v);
                    m->ammo = 0;
                    fired(350, true);
                }
            } else if (cat == &ModuleSubType::FragmentCannonWeapon) {
                if (rangeOverride(true) && powerStep() && m->ammo > 0 && timed) {
                    // Twelve pellets are laid out 35/12, about 2.9 degrees, apart, starting at
                    // -17.5 degrees. Each draws its angle from a window of one step to either
                    // side, so neighbouring windows overlap.
                    const double delta = 35.0 / 12.0 * kPi / 180.0;
                    double a = -35.0 / 2.0 * kPi / 180.0;
                    for (int32_t i = 0; i < 12; ++i) {
                        const double theta = a - delta + 2 * delta * engine::Random::next();
                        if (particles)
                            particles->AddShiftBullet(shooter, aimAt, v + engine::Random::next() * 300, Dk, s, 0,
                                                      (0.35 + 0.15 * g) * b, theta);
                        a += delta;
                    }
                    if (sound) sound->PlaySound(ship->x(), ship->y(), EffectsSound::shotGun);
                    // A blast uses up to twelve rounds but throws twelve pellets in any case: with
                    // 8 rounds left it fires in full and leaves 0.
                    m->ammo = std::max(0, m->ammo - 12);
                    fired(250, true);
                }
            } else if (cat == &ModuleSubType::LaserWeapon) {
                silentStep();
                if (rangeOverride(true) && powerStep() && timed) {
                    if (particles)
                        particles->AddBeamLaser(shooter, aimAt, De, beamHeat, s, (0.8 + 0.2 * g) * b, aim(),
                                                rangeShare);
                    // Lasers have no case in UpdateAmmo and no ammo test here; `timed` alone sets
                    // their pace.
                    m->ammo = 1;
                    fired(8000, true);
                }
            } else if (cat == &ModuleSubType::GaussWeapon) {
                silentStep();
                if (rangeOverride(true) && powerStep() && m->ammo > 0) {
                    if (particles)
                        particles->AddGauss(shooter, aimAt, De, beamHeat, s, (0.8 + 0.2 * g) * b, aim(), rangeShare);
                    m->ammo = 0;
                    fired(250, true);
                }
            } else if (cat == &ModuleSubType::HookWeapon) {
                // A target ship hotter than 100 cannot be hooked, and this is a weapon that manual
                // aim does not carry past its range. A hook costs energy, but neither wear nor
                // heat.
                const bool hot = targetShip && targetShip->info && targetShip->info->Temperature > 100;
                if (!outOfRange && !hot && powerStep() && timed) {
                    if (particles) particles->AddHook(shooter, aimAt, T->damage * (1 + up.damage), beamHeat, s,
                                                      0.8 + 0.2 * g);
                    fired(0, false);
                }
            } else if (cat == &ModuleSubType::PulseLaserWeapon) {
                silentStep();
                if (rangeOverride(true) && powerStep() && timed) {
                    if (particles)
                        particles->AddLaserBullet(shooter, aimAt, v, De, s, 0, (0.6 + 0.2 * g) * b, aim(), dist / v);
                    m->ammo = 1;
                    fired(9000, true);
                    skipClamp = true;
                }
            } else if (cat == &ModuleSubType::PlasmaGunWeapon) {
                if (rangeOverride(true) && powerStep() && m->ammo > 0) {
                    // The speed follows the root of the game_dynamic setting, so 0.25 halves it.
                    // The flag tells fixed weapons from those with an arc, by the same 0.02 limit
                    // as the arc test.
                    if (particles)
                        particles->AddPlasmaBullet(shooter, aimAt, v * std::sqrt(shipGunsGameDynamic()), De, s,
                                                   (0.4 + 0.2 * g) * b, 0, T->fireAngle <= 0.02, dist / v);
                    m->ammo = 0;
                    fired(200, true);
                }
            } else if (cat == &ModuleSubType::MissileWeapon || cat == &ModuleSubType::TorpedoWeapon) {
                silentStep();
                if (rangeOverride(true) && storeStep() && powerStep() && m->ammo > 0) {
                    if (particles)
                        particles->AddRocket(shooter, aimAt, v, Dx, (0.8 + 0.2 * g) * b, k % 2 == 0, aim(), ordinal,
                                             cat == &ModuleSubType::TorpedoWeapon);
                    m->ammo = 0;
                    fired(400, false);
                }
            } else if (cat == &ModuleSubType::MineWeapon) {
                if (storeStep() && powerStep() && m->ammo > 0) {
                    const double mineDamage = T->damage * (1 + shipGunsBoost(info.ExplosionDamageBoost));
                    // Up to three mines go out in a fan, 45 degrees apart, and the loop stops when
                    // the magazine runs dry. Energy and wear are charged once for the volley, not
                    // per mine.
                    for (int32_t j = -1; j <= 1 && m->ammo > 0; ++j) {
                        if (particles)
                            particles->AddMine(shooter, mineDamage, v,
                                               j * kPi / 4 + ship->rotation() + ship->rotationBase - kPi);
                        m->ammo -= 1;
                    }
                    if (sound) sound->PlaySound(ship->x(), ship->y(), EffectsSound::RocketLaunchShort);
                    fired(200, false);
                }
            } else if (cat == &ModuleSubType::TitanLanceWeapon) {
                if (rangeOverride(false) && powerStep() && timed) {
                    manager.widthScaleTemp = shipGunsTitanWidth(g);
                    if (particles) particles->AddTitanLance(shooter, aimAt, De, beamHeat, s, manager.widthScaleTemp * b);
                    m->ammo = 1;
                    fired(2000, true);
                }
            } else if (cat == &ModuleSubType::MiningWeapon) {
                if (manualAim) {
                    // Asteroids are looked up in coordinates relative to the player: the player's
                    // position is subtracted for the search and added back for the end of the
                    // beam.
                    const double px = player ? player->x() : 0, py = player ? player->y() : 0;
                    AsteroidSpace* rock = SpaceParticalsSystem::GetNearestAsteroidWithAngle(
                        ship->x() - px, ship->y() - py, ship->rotation() + ship->rotationBase, T->fireAngle, !stick);
                    if (rock && powerStep() && timed) {
                        // A power of exactly 0 marks a rock that is not being mined yet. The test
                        // has to come before the increase below, so that the event and the sound
                        // start once and not with every shot.
                        if (rock->miningPower == 0) {
                            engine::Bus::get().dispatchEventWith(Events::MINING_BEGIN, true,
                                                                 std::make_shared<MiningInfo>(rock));
                            if (sound) sound->playOrContinue_effect(EffectsSound::rockMining, 999999);
                        }
                        rock->miningPower = std::clamp(rock->miningPower, 0.0, 1.0);
                        // Each shot closes the same share of the gap to 1: with damage / speed =
                        // 0.1 the power goes 0, 0.1, 0.19. The clamp before it pulls in a value
                        // that an earlier step carried past the limits.
                        rock->miningPower += (1 - rock->miningPower) * T->damage / T->speed;
                        if (particles)
                            particles->AddMiningLaser(shooter, rock->x() + px, rock->y() + py, 0, 0, s,
                                                      (0.8 + 0.2 * g) * b);
                        m->ammo = 1;
                        fired(8000, true);
                    }
                }
            } else if (cat == &ModuleSubType::SeismicCharges) {
                // Needs manual aim and has no range test.
                if (manualAim && storeStep() && powerStep() && m->ammo > 0) {
                    if (particles)
                        particles->AddSesmicChargeParticle(shooter, aimAt, v + engine::Random::next() * 200, s, 0);
                    m->ammo = 0;
                    fired(8050, true);
                }
            }
            // Runs for weapons that held fire as well, so integrity changed elsewhere is also
            // brought back between 0 and its maximum.
            if (!skipClamp) shipGunsClamp(m);
        }
    }
}

// Tests the player's target against weapon reach and arc and stores the outcome in
// validShipTarget. The return value says something else: true means a target is still set, even
// one out of reach. Without a target it returns early and leaves validShipTarget unchanged.
bool ShipGuns::CheckValidTarget() {
    Ship* p = ShipsWorld::player_ship.get();
    if (!p || !p->info) return false;
    std::shared_ptr<GameObject> t = p->targetObject.lock();
    if (!t) return false;
    const double dx = t->x() - p->x(), dy = t->y() - p->y();
    // weaponDist is scaled up to map distance here, and the comparison uses squares to avoid a
    // root.
    const double reach = screen::systemScale * p->info->weaponDist;
    const double bearing = MathE::CalcAngle(p->x(), t->x(), p->y(), t->y());
    const bool out =
        dx * dx + dy * dy > reach * reach ||
        shipGunsAngleBetween(bearing, p->rotation() + p->rotationBase) > p->info->weaponAngle;
    if (out) {
        p->validShipTarget = false;
        // While the autopilot flies the ship at its target it turns to it on
        // its own: dropping the target here would only end the attack run.
        if (shipGunsAutoTargetSelect() && p->behaivor == &NPCType::Player) {
            // Dropped only with automatic target selection on and the player at the controls;
            // otherwise the target stays selected but marked as not valid.
            p->targetObject.reset();
            return false;
        }
        return true;
    }
    p->validShipTarget = true;
    return true;
}

// Runs the timed effects of one ship. An activation time of 0 means the effect is off, so clearing
// it ends the effect; for chaff this also ends the scatter that UpdateShipGuns applies to shots at
// this ship.
void ShipGuns::UpdateExternal(Ship* ship, ParticalsManager* particles, double time) {
    if (!ship || !ship->info || ship->killMe) return;

    if (ship->ChaffActivatedTime > 0) {
        // With no chaff entry loaded the duration is 0, and the effect ends on the first pass
        // after its activation.
        const double chaffTime = ChaffLauncher::ChaffE ? ChaffLauncher::ChaffE->timeSec : 0.0;
        if (time - ship->ChaffActivatedTime > chaffTime) {
            ship->ChaffActivatedTime = 0;
            if (SoundLite* sound = SoundLite::get()) sound->stop_effect(EffectsSound::flares);
        } else if (time - ship->ChaffLastEffectTime > 0.1) {
            ship->ChaffLastEffectTime = time;
            if (particles) particles->AddChaff(ship);
        }
    }

    if (ship->ShieldCellActivatedTime > 0) {
        if (time - ship->ShieldCellActivatedTime > ship->ShieldCellDurationTime) {
            ship->ShieldCellActivatedTime = 0;
        } else if (time - ship->ShieldCellLastEffectTime > 1.0) {
            // One tick, at most once a second: it adds ShieldRegPerSec up to ShieldMax. The heat
            // grows with the root of the rate, so 25 adds 6, and it is added even when the shield
            // is already full.
            ShipInfo& info = *ship->info;
            ship->ShieldCellLastEffectTime = time;
            double shield = info.Shield() + ship->ShieldRegPerSec;
            if (shield > info.ShieldMax) shield = info.ShieldMax;
            info.Shield(shield);
            info.Temperature += 1.2 * std::sqrt(std::max(0.0, ship->ShieldRegPerSec));
            if (particles) particles->AddShieldRestore(ship);
        }
    }
}

// Reloads the ship's empty weapons from their stores. Jammed or switched-off weapons are skipped
// and do not reload. Lasers, hooks, titan lances and mining weapons match no case, as their shots
// do not depend on ammo.
void ShipGuns::UpdateAmmo(Ship* ship, double time) {
    if (!ship || !ship->info || !ship->modules) return;
    Modules& modules = *ship->modules;
    for (const auto& group : ship->info->weaponIDs()) {
        for (uint32_t idx : group) {
            const auto index = static_cast<int32_t>(idx);
            Module* m = modules.at(index);
            if (!m || !modules.isOnModule(index) || m->needReset) continue;
            const BaseModule* T = m->Type();
            if (!T) continue;
            const ModuleSubType* cat = T->category;
            const double period = 1 / (T->speed * (1 + m->upgrade.speedfire));

            // A negative delay marks a weapon without a magazine; the other values are seconds of
            // reloading.
            double delay = -1;
            if (cat == &ModuleSubType::CannonWeapon) delay = 3;
            else if (cat == &ModuleSubType::FragmentCannonWeapon) delay = 8;
            else if (cat == &ModuleSubType::MineWeapon) delay = 5;

            if (delay >= 0) {
                if (m->ammo <= 0 && m->totalAmmo >= 1) {
                    // Zero means no reload is running. The countdown starts on the first pass that
                    // finds the magazine empty, not at the last shot.
                    if (m->ammoEndTime == 0) m->ammoEndTime = time;
                    if (time > m->ammoEndTime + delay) {
                        // A store smaller than the pack is loaded whole: a pack of 30 with 12 left
                        // loads 12 and leaves 0.
                        const int32_t load = std::min(shipGunsFigures(T).ammoPack, m->totalAmmo);
                        m->ammo = load;
                        m->totalAmmo -= load;
                        m->ammoEndTime = 0;
                    }
                }
            } else if (cat == &ModuleSubType::TorpedoWeapon || cat == &ModuleSubType::MissileWeapon ||
                       cat == &ModuleSubType::SeismicCharges || cat == &ModuleSubType::RailgunWeapon) {
                // These hold one round at a time, taken from the store once the firing period
                // since the last shot has passed.
                if (m->ammo <= 0 && m->totalAmmo >= 1 && m->lastShotTime + period < time) {
                    m->ammo = 1;
                    m->totalAmmo -= 1;
                }
            } else if (cat == &ModuleSubType::GaussWeapon || cat == &ModuleSubType::PlasmaGunWeapon) {
                // Gauss and plasma weapons only recharge: the round costs nothing from totalAmmo,
                // so they never run out.
                if (m->ammo <= 0 && m->lastShotTime + period < time) m->ammo = 1;
            }
        }
    }
}
