/*
 * Moves a ship through one frame and runs its slower upkeep about once a second. Update first lets
 * UpdateStart settle which engines may run, then UpdateMotion turns the two engine flags into
 * spin, thrust and braking, and the tail either steers from the player's stick or hands over to
 * the NPC steps. The engine flags, speedX and speedY, rotationInert and the frame_ values carry
 * the state from step to step, so the order of the calls matters. The upkeep charges the energy
 * stores, feeds the shields, and handles heat, repair and the list of attackers. Boost is a factor
 * above 1 that EnginesBoost sets and UpdateStart lets decay.
 */
#include "objects/Ships/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/rendering/BlendMode.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/CargoBox.h"
#include "data/DamageType.h"
#include "objects/Ships/NPCLeaveStationInfo.h"
#include "data/NPCType.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipServices.h"
#include "data/ShipSlaveAction.h"
#include "objects/Ships/ShipTarget.h"
#include "system/ShipType.h"
#include "base/CameraShake.h"
#include "sound/EffectsSound.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "system/Events.h"
#include "data/GoodsType.h"
#include "system/Goods/MiningCargoInfo.h"
#include "system/MathE.h"
#include "system/Missions/DialogText.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/ShipData.h"
#include "system/StickControl.h"
#include "system/StringSupport.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CargoDroneController.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/Hull.h"
#include "system/modules/ModuleSubType.h"
#include "system/modules/ModuleUpgradeBoost.h"
#include "system/Fitting/Modules.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/RepairModule.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "data/ArrowTarget.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "objects/Ships/ShipsWorld.h"
#include "base/WorldProgress.h"
#include "objects/Ships/ShipParts.h"

// A ship's piloting: the frame update, power, heat and repair, the flight
// with its two engines, boost and braking (the NPC autopilot is in ShipAutopilot.cpp).

// ---------------------------------------------------------------------------
// Frame update

void Ship::Update(double dt) {
    // A false result from UpdateStart ends the frame here, so a frozen ship neither moves nor
    // steers.
    if (!info || destroyed_) return;
    if (!UpdateStart(dt)) return;
    UpdateEngineFlames(dt);
    UpdateCargoPickup();
    UpdateMotion(dt);
    // The test is on the behaviour, not on isPlayerShip(): the player's own ship takes the NPC
    // branch while another behaviour flies it.
    if (behaivor == &NPCType::Player) {
        UpdatePlayerEnd();
        return;
    }
    if (!UpdateNPCAim(dt)) return;
    UpdateNPCSteering(dt);
    UpdateNPCDecision(dt);
}

// Settles the engine flags before UpdateMotion reads them. The later steps can overrule the
// earlier ones, so a boost that switches the engines on in step 5 can still be cut by the speed
// limit or the power check. Returns false when the rest of the frame must be skipped.
bool Ship::UpdateStart(double dt) {
    if (!info) return false;
    auto stopEngines = [this] { LeftEngineOn = RightEngineOn = false; };
    // 2. frozen
    if (Freeze) {
        if (ship_img_engineLeft) ship_img_engineLeft->setAlpha(0);
        if (ship_img_engineRight) ship_img_engineRight->setAlpha(0);
        if (WarpOutScale) {
            if (scale() < shipBaseScale) {
                // Grows by ten times the base scale a second, so a ship that starts at scale 0
                // reaches full size in about 0.1 s. The engine flags set here move nothing yet,
                // because the frozen frame returns before UpdateMotion.
                setScale(scale() + 10 * shipBaseScale * dt);
                LeftEngineOn = RightEngineOn = true;
            } else {
                setScale(shipBaseScale);
                WarpOutScale = false;
            }
        }
        return false;
    }
    // 3. overheated wreck
    if (info->Temperature > 100 && info->Hull() <= 0) {
        // Brings a negative hull back to 0 and marks the ship for removal; the rest of the frame
        // still runs.
        info->Hull(0);
        killMe = true;
    }
    const double P = info->SpeedMaxWithPriority;
    // 4. swarm crawl
    if (type->swarmMove && !WarpOutScale && (LeftEngineOn || RightEngineOn)) {
        // The height swings between 0.90 and 1.00 of the base scale.
        setScaleY(shipBaseScale * 0.95 + std::sin(alienSwarmCrawl) * shipBaseScale * 0.05);
        // The phase advances by PI a second at rest and slows to a stop at top speed. The P > 0
        // test keeps the division from a zero speed limit.
        if (P > 0) alienSwarmCrawl += PI * (P - std::min(speed, P)) / P * dt;
    }
    const bool stickHeld = playerControls().stickR != 0;
    // 5. boost holds the engines
    if (enginesBoost > 1 && ((stickControl() && !stickHeld) || (!LeftEngineOn && !RightEngineOn))) {
        if (isPlayerShip() || !AttackMode) LeftEngineOn = RightEngineOn = true;
        // Past this speed the boost ends at once instead of decaying, which brings the limit in
        // step 6 back down to P.
        if (speed > P * (1 + enginesBoostMax / 3)) enginesBoost = 1;
    }
    // 6. over-speed brake
    if (speed > P * (1 + (enginesBoost - 1) / 3) && ShipsWorld::player_ship) {
        // The lock holds when there are attackers and the heaviest one near enough weighs at least
        // as much as this ship. Both figures come from UpdateAttackers, so they can be about a
        // second old.
        info->MASS_LOCK_enabled = info->MASS_LOCK_len > 0 && info->MASS_LOCK_maxWeight >= type->mass;
        if (isPlayerShip()) {
            if (info->MASS_LOCK_enabled || AttackMode) {
                // With the assist the engines are cut and UpdateMotion does the braking. Without
                // it the engines stay on and only 2% of the speed is taken off.
                if (gameplayAssist())
                    stopEngines();
                else
                    SlowShip(0.02);
            }
        } else {
            Ship* pl = playerShip();
            bool held = info->MASS_LOCK_enabled || AttackMode;
            // An NPC is also held to the limit while the player targets it with a cargo or pirate
            // scanner that has a range.
            if (!held && pl && pl->info && pl->target() == this &&
                (pl->info->scannerCargoDist > 0 || pl->info->scannerPirateDist > 0))
                held = true;
            if (held && LeftEngineOn && RightEngineOn) {
                stopEngines();
                SlowShip(0.02);
            }
        }
    }
    // 7. caravan
    if (isCaravan && !AttackMode && speed > P * 0.6 && LeftEngineOn && RightEngineOn) {
        // Holds a caravan to about 60% of its speed limit. If step 6 has already stopped the
        // engines, the condition fails and the ship is not slowed twice.
        stopEngines();
        SlowShip(0.02);
    }
    // 8. automaton
    if (behaivor == &NPCType::Automaton && !AttackMode && speed > 6) stopEngines();
    // 9. power check
    if (!modules->isThrustersOn() || !modules->isPowerDistribOn()) {
        // The message goes out only for the player's ship and only when an engine was asked for.
        // The argument tells whether the thrusters are the cause, rather than the power
        // distributor.
        if (isPlayerShip() && (LeftEngineOn || RightEngineOn)) SendNoPower(!modules->isThrustersOn());
        stopEngines();
    }
    // 10. boost smoke
    if (visible() && enginesBoost > 1 && speed > 0) {
        // Counts in milliseconds. The gap between puffs shrinks with speed: 150 / 3 is 50 ms at
        // speed 3.
        smokeTime += dt * 1000;
        if (smokeTime > 150 / speed) {
            const double period = std::floor(150 / speed);
            // Above speed 150 the period floors to 0, and fmod by 0 would leave smokeTime as NaN
            // for good.
            smokeTime = period > 0 ? std::fmod(smokeTime, period) : 0;
            if (speed > 1.5 && speed < 8) services().addShipEngineSmoke(this, rareEnginesShift, shipHalfHeight);
        }
    }
    // 11. boost decay
    if (enginesBoost > 1) {
        // Loses 0.5 a second, so a boost of 3 would last four seconds. The limit in step 6 sinks
        // with it: a boost of 2.5 allows 1.5 P, a boost of 1 just P.
        enginesBoost -= dt / 2;
        enginesBoostAmpl = forcePush ? 1.05 : 1.5;
    } else {
        enginesBoost = 1;
        enginesBoostAmpl = 1;
    }
    // 12. low-hull smoke
    EffectsUpdateFrameSkip += dt;
    if (EffectsUpdateFrameSkip > 0.2) {
        // Keeps the remainder, so the rhythm stays near five a second at any frame rate. One long
        // frame still gives a single puff.
        EffectsUpdateFrameSkip = std::fmod(EffectsUpdateFrameSkip, 0.2);
        if (info->HullMax > 0 && info->Hull() / info->HullMax < 0.5 && type->smokeOnLowHull && speed < 10) {
            // A quarter turn from the sprite's rotation, spread by up to half a radian to either
            // side; the ship's own velocity is added below.
            const double a = rotation() + PI / 2 + (engine::Random::next() - 0.5);
            services().addSimpleSmoke(x(), y(), std::cos(a) + speedX, std::sin(a) + speedY);
        }
    }
    // 13. swarm fog
    EffectsUpdateFrameDoubleSkip += dt;
    if (EffectsUpdateFrameDoubleSkip > 0.4) {
        EffectsUpdateFrameDoubleSkip = std::fmod(EffectsUpdateFrameDoubleSkip, 0.4);
        if (type->swarmFog && speed < 3 && particlesQuality() >= 2) {
            const double a = rotation() + PI / 2 + (engine::Random::next() - 0.5);
            services().addColorSmoke(x(), y(), std::cos(a) + speedX, std::sin(a) + speedY, 0xFF915A32);
        }
    }
    // 14. once-per-second gate
    UpdateFrameSkip += dt;
    if (UpdateFrameSkip > 1) {
        // After a frame of 2.3 s the upkeep runs once and 0.3 s is carried over; missed seconds
        // are not made up.
        UpdateFrameSkip = std::fmod(UpdateFrameSkip, 1.0);
        UpdateOncePerSecond();
    }
    // Tested again after the upkeep, because UpdateMotion reads info without a check of its own.
    return info != nullptr;
}

// The order matters. UpdateAttackers prunes the list that TargetCandidates reads, and UpdatePower
// sets the shortage flag that UpdateAutoEnergyOrStick uses and clears at the end.
void Ship::UpdateOncePerSecond() {
    if (!info) return;
    if (isPlayerShip()) ThrusterFault();
    // stop point
    if (speed > 0) {
        // Turns the polar stop point left by PredictStopPoint into whole world coordinates. A ship
        // at rest uses its own position.
        XDest = engine::toInt32(distanceEndPoint * std::cos(angleEndPoint) + x());
        YDest = engine::toInt32(distanceEndPoint * std::sin(angleEndPoint) + y());
    } else {
        XDest = engine::toInt32(x());
        YDest = engine::toInt32(y());
    }
    UpdateAttackers();
    if (modules->isPowerDistribOn()) UpdatePower();
    UpdateHeat();
    // Two engine pips give a bonus of 0, none gives -0.5 and four give +0.5. UpdateMotion
    // multiplies turning, normal thrust and braking by 1 plus this value.
    info->AccelerationBonus = info->PowerPriorityEngines() * 0.25 - 0.5;
    HeatSink();
    UpdateRepair();
    TargetCandidates();
    UpdateAutoEnergyOrStick();
}

void Ship::ThrusterFault() {
    Module* m = modules->at(2);
    if (!m) return;  // no thrusters: nothing to fail
    if (m->integrityPercent() < 0.7 && (LeftEngineOn || RightEngineOn)) {
        const double r = engine::Random::next();
        // The chance of a failure grows with the damage: at integrity 0.6, a draw spread evenly
        // over 0 to 1 fails about four times in ten.
        if (m->integrityPercent() < r) {
            LeftEngineOn = RightEngineOn = false;
            AFKTime = 0.5;
            sendMessage(dic("ModuleError") + dic(std::string("ModuleSubType") + ModuleSubType::Thrusters._typeName), 2,
                        TextColor::Red, "trustEr");
            // A failure also ends any automatic flight and gives the ship back to the player's
            // controls.
            if (behaivor != &NPCType::Player) behaivor = &NPCType::Player;
        }
    }
}

// Drops the attackers that are gone, dying or aiming at something else, then refreshes the count
// and the heaviest weight for the speed limit in UpdateStart. Distant attackers stay in the list
// and in the count but add no weight.
void Ship::UpdateAttackers() {
    auto& list = info->MASS_LOCK;
    int32_t n = static_cast<int32_t>(list.size());
    info->MASS_LOCK_maxWeight = 0;
    const double L = static_cast<double>(globalSettings::toFarDistanceForNPC) * screen::systemScale;
    const double L2 = L * L;
    for (int32_t i = 0; i < n; ++i) {
        auto s = list[static_cast<size_t>(i)].lock();
        if (!s || !s->info || s->killMe || s->target() != this) {
            list.erase(list.begin() + i);
            // The next entry has moved into this index, so step back to test it as well.
            --i;
            --n;
            continue;
        }
        // Compared with the square of L, so distanceFromCamRAW has to hold a squared distance; no
        // root is needed.
        if (info->MASS_LOCK_maxWeight < s->type->mass && s->distanceFromCamRAW < L2)
            info->MASS_LOCK_maxWeight = s->type->mass;
    }
    info->MASS_LOCK_len = n;
}

void Ship::TargetCandidates() {
    if (!AttackMode) return;
    const auto& list = info->MASS_LOCK;
    const size_t n = list.size();
    if (n > 0) {
        potentionalTargetsLen = 0;
        potentionalTargets.clear();
        for (size_t i = 0; i < n; ++i) {
            auto s = list[i].lock();
            if (!s) continue;
            const double d = dist(this, s.get());
            // The distance is measured to the edge of the attacker, not its centre, and must be
            // under 20 units of systemScale.
            if ((d - s->shipRadius) / screen::systemScale < 20) {
                potentionalTargets.push_back(s);
                ++potentionalTargetsLen;
            }
        }
    } else if (!potentionalTargets.empty()) {
        potentionalTargetsLen = 0;
        potentionalTargets.clear();
    }
}

// Runs once a second, so the rates are amounts per second. It charges the three stores first and
// then spends from the system store on the shields.
void Ship::UpdatePower() {
    Modules& m = *modules;
    Module* pdm = m.at(3);
    const auto* pd = pdm ? dynamic_cast<const PowerDistributor*>(pdm->Type()) : nullptr;
    if (pd) {
        const ModuleUpgradeBoost& up = pdm->upgrade;
        // The pips scale the charge: with a rate of 2 and no upgrade, four pips add 2 and two pips
        // add 1. A store that has reached its capacity gets nothing.
        if (m.powerSys < pd->powerCapacitySys)
            m.powerSys += pd->powerDistSys * m.powerSysPrior * 0.25 * (1 + up.powerDistribSys);
        if (m.powerWep < pd->powerCapacityWep)
            m.powerWep += pd->powerDistWep * m.powerWepPrior * 0.25 * (1 + up.powerDistribWep);
        if (m.powerEng < pd->powerCapacityEng)
            m.powerEng += pd->powerDistEng * m.powerEngPrior * 0.25 * (1 + up.powerDistribEng);
    }
    // Cleared before the early return below, so a ship without a working shield, or in silent
    // mode, never asks for system pips here.
    m.notEnoughSystemEnergy = false;
    const int32_t sid = info->ShieldsId();
    Module* sm = sid > 0 ? m.at(sid) : nullptr;
    if (!sm || !dynamic_cast<const Shields*>(sm->Type()) || !m.isOnModule(sid) || silentMode) return;
    if (!info->ShieldIsBroken() && m.powerSys > info->ShieldReg && info->Shield() < info->ShieldMax) {
        // The energy is spent before the draw, so a damaged generator pays in full even when it
        // restores nothing.
        m.powerSys -= info->ShieldReg;
        if (engine::Random::next() < sm->integrityPercent()) info->Shield(info->Shield() + info->ShieldReg);
    } else if (info->ShieldIsBroken() && m.powerSys > info->ShieldRegBroken) {
        m.powerSys -= info->ShieldRegBroken;
        if (engine::Random::next() < sm->integrityPercent()) {
            info->Shield(info->Shield() + info->ShieldRegBroken);
            if (isPlayerShip()) services().playEffect(EffectsSound::shieldsCharge);
        }
        // A broken shield stays broken until it is above half of its maximum, and until then it
        // charges at the ShieldRegBroken rate.
        if (info->Shield() > info->ShieldMax * 0.5) info->ShieldIsBroken(false);
    } else if (m.powerSys < info->ShieldRegBroken) {
        m.notEnoughSystemEnergy = true;
    }
}

void Ship::UpdateHeat() {
    if (silentMode) {
        // Silent mode replaces cooling altogether. From 50 degrees, 26 calls take the ship past
        // the 100 that UpdateStart tests, unless a heatsink runs as well.
        info->Temperature += 2;
        sendMessage(dic("SilentModeActive"), 2, TextColor::Red, "silent");
        return;
    }
    // NaN stands for a ship without this bonus and must not reach the sum, since it would turn the
    // temperature into NaN.
    const double boost = std::isnan(info->OverheatCoolingBoost) ? 0 : info->OverheatCoolingBoost;
    if (info->Temperature > info->TemperatureBase) info->Temperature -= type->TemperatureDecrease * (1 + boost);
    if (info->Temperature < info->TemperatureBase) info->Temperature += info->TemperatureIncrease * 2;
}

void Ship::HeatSink() {
    if (!HeatsinkActivated) return;
    // The drop grows with the square of the temperature: 20 degrees at 100, but only 5 at 50. It
    // comes on top of the change UpdateHeat has just made.
    info->Temperature -= 0.2 * info->Temperature * info->Temperature / 100;
    HeatsinkTimeDone += 1;
    if (info->Temperature >= 10 && info->Temperature < 15) services().playSound(x(), y(), EffectsSound::IceCrack);
    // A heatsink ends on its eleventh call, or as soon as the temperature falls below 0, which is
    // then clamped.
    if (info->Temperature < 0 || HeatsinkTimeDone > 10) {
        if (info->Temperature < 0) info->Temperature = 0;
        HeatsinkTimeDone = 0;
        HeatsinkActivated = false;
        services().playSound(x(), y(), EffectsSound::cargoSound);
        services().addChaff(this);
    }
}

// One repair step a second. RepairId is the slot of the module being mended, RepairModuleId the
// slot of the unit that does the work and pays with its ammo. Both slots and the unit's type are
// looked up afresh, because the fittings may have changed since the last step.
void Ship::UpdateRepair() {
    if (!RepairProcessActivated) return;
    Modules& mods = *modules;
    const int32_t n = mods.size();
    auto stop = [this] {
        RepairProcessActivated = false;
        RepairModuleId = -1;
        RepairId = -1;
    };
    Module* R = (RepairId >= 0 && RepairId < n) ? mods.at(RepairId) : nullptr;
    Module* U = (RepairModuleId >= 0 && RepairModuleId < n) ? mods.at(RepairModuleId) : nullptr;
    const auto* unit = U ? dynamic_cast<const RepairModule*>(U->Type()) : nullptr;
    if (!R || !U || !unit || !mods.isOnModule(RepairModuleId) || U->totalAmmo <= 0 || R->integrityPercent() >= 1) {
        stop();
        return;
    }
    // With 14 units of material left, one step uses 10 and the next uses 4.
    const int32_t take = std::min(U->totalAmmo, 10);
    if (take <= 0) {
        stop();
        return;
    }
    auto recheck = [] {
        if (Ship* p = playerShip(); p && p->modules) p->modules->CheckModules();
    };
    // The module is switched off while it is mended, except the power plant. Once it is off, this
    // block is skipped in later steps.
    if (R->IsOnManual() && R->Type() && R->Type()->category != &ModuleSubType::PowerPlant) {
        R->IsOnManual(false);
        services().playEffect(EffectsSound::moduleOff);
        recheck();
    }
    U->totalAmmo -= take;
    R->integrity += take * unit->repairPerOneMaterial;
    if (R->integrity >= R->integrityMax) {
        R->integrity = R->integrityMax;
        // Sent before stop(), which resets RepairId to -1; listeners need the real slot.
        bus().dispatchEventWith(Events::MODULE_REPAIRED, true, RepairId);
        services().playOrContinueEffect(EffectsSound::repairModule);
        if (!R->IsOnManual()) {
            R->IsOnManual(true);
            services().playEffect(EffectsSound::moduleOn);
            recheck();
        }
        stop();
        return;
    }
    bus().dispatchEventWith(Events::MODULE_REPAIRED, true, RepairId);
    services().playOrContinueEffect(EffectsSound::repairModule);
}

void Ship::UpdateAutoEnergyOrStick() {
    // Automatic pips serve the NPCs, and the player's ship only while it is not under manual
    // control and the setting is on. In the other cases the stick is looked after instead.
    const bool cond = behaivor != &NPCType::Player && behaivor != &NPCType::Automaton &&
                      (autoEnergySetting() || !isPlayerShip());
    if (cond) {
        bool w = true;
        if (modules->notEnoughWeaponsEnergy) {
            // A weapon shortage gets two steps and a system shortage one. The engines gain a step
            // only when neither store ran short.
            info->addPowerPriorityWeapons();
            info->addPowerPriorityWeapons();
            w = false;
        }
        if (modules->notEnoughSystemEnergy) {
            info->addPowerPrioritySystem();
            w = false;
        }
        if (w) info->addPowerPriorityEngines();
        modules->notEnoughWeaponsEnergy = false;
        modules->notEnoughSystemEnergy = false;
    } else {
        StickEmulation();
    }
}

// Turns the stick into presses of the two engine buttons while mainStoryID is below 4. The two
// flags remember which button is held, so that a press is sent once and later matched by its
// release.
void Ship::StickEmulation() {
    if (!(WorldProgress::mainStoryID < 4 && stickControl())) return;
    if (playerControls().stickR > 0) {
        // 0.32 radians is about 18 degrees. Inside that band both buttons are held; outside it,
        // one of them.
        const double d = MathE::TwoAnglesSign(playerControls().stickAngle, rotation() + rotationBase);
        if (d > 0.32 && !leftRotateEmu) {
            sendButtonStart("BUTTON_ENGINE_LEFT");
            leftRotateEmu = true;
        } else if (d < -0.32 && !rightRotateEmu) {
            sendButtonStart("BUTTON_ENGINE_RIGHT");
            rightRotateEmu = true;
        } else if (leftRotateEmu && rightRotateEmu) {
            // Reached with both buttons held. If d grows from 0.1 to 0.5, the left button is
            // already down, so the first branch is passed over and the right one is let go here.
            if (d > 0.32) {
                rightRotateEmu = false;
                sendButtonEnd("BUTTON_ENGINE_RIGHT");
            }
            if (d < -0.32) {
                leftRotateEmu = false;
                sendButtonEnd("BUTTON_ENGINE_LEFT");
            }
        } else if (d > -0.32 && d < 0.32) {
            if (!leftRotateEmu) {
                sendButtonStart("BUTTON_ENGINE_LEFT");
                leftRotateEmu = true;
            }
            if (!rightRotateEmu) {
                sendButtonStart("BUTTON_ENGINE_RIGHT");
                rightRotateEmu = true;
            }
        }
    } else {
        // The stick is released: let go of whatever is still held, or the engines would stay
        // pressed.
        if (leftRotateEmu) sendButtonEnd("BUTTON_ENGINE_LEFT");
        if (rightRotateEmu) sendButtonEnd("BUTTON_ENGINE_RIGHT");
        leftRotateEmu = rightRotateEmu = false;
    }
}

// Fades each main flame towards its engine flag, which UpdateStart has just settled.
void Ship::UpdateEngineFlames(double dt) {
    auto fade = [&](engine::Image* img, bool on) {
        if (!img) return;
        if (on && img->alpha() < 1)
            img->setAlpha(img->alpha() + engineIncreaseSpeed * dt);
        else if (!on && img->alpha() > 0)
            img->setAlpha(img->alpha() - engineIncreaseSpeed * dt);
    };
    fade(ship_img_engineLeft, LeftEngineOn);
    fade(ship_img_engineRight, RightEngineOn);
}

void Ship::UpdateMotion(double dt) {
    // The factors stored here outlive this call: PredictStopPoint reads brakeFactor afterwards.
    // The position above moves first, with the velocity of the last frame; a speed of 1 is 60
    // units a second.
    FrameValues& f = frame_;
    // B. position
    setX(x() + speedX * dt * 20 * 3);
    setY(y() + speedY * dt * 20 * 3);
    // C. turning and thrust
    const double A = info->AccelerationBonus;
    const double step = info->Rotation * dt * (1 + A);
    const double h = rotation() + rotationBase;
    // Brings the spin back towards zero at the same rate at which one engine builds it up.
    auto decay = [&] {
        if (rotationInert < 0)
            rotationInert += step;
        else if (rotationInert > 0)
            rotationInert -= step;
    };
    if (LeftEngineOn && !RightEngineOn) {
        // A single engine only turns the ship and adds no thrust. The spin limit rises with the
        // engine pips, as the turn rate does.
        if (rotationInert < rotationInertMax * (1 + A) * 1.5) rotationInert += step;
        f.turnFactor = 1;
    } else if (RightEngineOn && !LeftEngineOn) {
        if (rotationInert > -rotationInertMax * (1 + A) * 1.5) rotationInert -= step;
        f.turnFactor = 1;
    } else if (LeftEngineOn && RightEngineOn) {
        double k;
        // Without a boost the thrust follows how far the stick is pushed. During a boost a fixed
        // 1.75 replaces the pip bonus, so with an amplifier of 1.5 the thrust is 2.625 times
        // Acceleration whatever the pips are.
        if (isPlayerShip() && stickControl() && playerControls().stickR > 0 && enginesBoost == 1)
            k = info->Acceleration * dt * (1 + A) * enginesBoostAmpl * playerControls().stickR;
        else if (enginesBoost > 1)
            k = info->Acceleration * dt * 1.75 * enginesBoostAmpl;
        else
            k = info->Acceleration * dt * (1 + A) * enginesBoostAmpl;
        speedX += std::cos(h) * k;
        speedY += std::sin(h) * k;
        decay();
        f.turnFactor = 0;
    } else {
        // Only a player who has the assist off, does not brake and flies at speed 1 or more keeps
        // drifting with the engines off.
        const bool damped = behaivor != &NPCType::Player || gameplayAssist() || playerControls().brake || speed < 1;
        if (damped) {
            decay();
            f.turnFactor = 1.5;
        } else {
            f.turnFactor = 0;
        }
    }
    // D. brake factor
    if (behaivor == &NPCType::Player && f.turnFactor > 0) {
        // The same freedom while turning: without assist or brake, a single engine turns the ship
        // above speed 1 and leaves its course alone.
        f.brakeFactor = (!gameplayAssist() && !playerControls().brake && speed > 1) ? 0 : f.turnFactor;
    } else {
        f.brakeFactor = f.turnFactor;
    }
    // A forced push overrides whatever was chosen above and lets the speed fade slowly.
    if (forcePush) f.brakeFactor = 0.2;
    // E. braking flames
    f.velocityAngle = std::atan2(speedY, speedX);
    const bool noEngine = !LeftEngineOn && !RightEngineOn;
    if (hasFrontEngines) {
        const double a = f.brakeFactor > 0 ? MathE::TwoAngles(f.velocityAngle, h) : 0;
        auto grow = [&](engine::Image* img, double rate) {
            if (img && img->alpha() < 1) img->setAlpha(img->alpha() + rate * dt);
        };
        auto shrink = [&](engine::Image* img) {
            if (img && img->alpha() > 0) img->setAlpha(img->alpha() - engineIncreaseSpeed * dt);
        };
        // Within a quarter turn of the heading the ship flies forwards, so the front engines
        // brake. Otherwise it drifts backwards and the main engines do it.
        if (noEngine && f.brakeFactor > 0 && speed > 0.9 && std::fabs(a) < 1.57) {
            grow(ship_img_engineFrontLeft, engineIncreaseSpeed);
            grow(ship_img_engineFrontRight, engineIncreaseSpeed);
            frontEnginesBreak = true;
        } else {
            shrink(ship_img_engineFrontLeft);
            shrink(ship_img_engineFrontRight);
        }
        if (noEngine && f.brakeFactor > 0 && speed > 0.9 && std::fabs(a) >= 1.57) {
            // Twice the usual rate, because UpdateEngineFlames lowers these same flames at the
            // single rate while the engine flags are off.
            grow(ship_img_engineLeft, engineIncreaseSpeed * 2);
            grow(ship_img_engineRight, engineIncreaseSpeed * 2);
            frontEnginesBreak = false;
        }
    }
    // F. braking
    if (AttackMode && behaivor != &NPCType::Player && rotateBeforeAttack && speed < info->SpeedMax / 5)
        f.brakeFactor = 0;
    if (f.brakeFactor > 0) {
        // Braking is as strong as the engines that do it. frontEnginesBreak keeps its last value
        // when neither case above applied.
        const double d = frontEnginesBreak ? info->DeAcceleration : info->Acceleration;
        // Splits the braking along the direction of flight, so the course is kept. The amounts are
        // absolute; the sign of each speed component decides which way they count, and stopping at
        // 0 keeps the brake from pushing the ship backwards.
        const double bx = std::fabs(std::cos(f.velocityAngle) * d * (1 + A) * dt * f.brakeFactor);
        const double by = std::fabs(std::sin(f.velocityAngle) * d * (1 + A) * dt * f.brakeFactor);
        if (speedX > 0) {
            speedX -= bx;
            if (speedX < 0) speedX = 0;
        }
        if (speedX < 0) {
            speedX += bx;
            if (speedX > 0) speedX = 0;
        }
        if (speedY > 0) {
            speedY -= by;
            if (speedY < 0) speedY = 0;
        }
        if (speedY < 0) {
            speedY += by;
            if (speedY > 0) speedY = 0;
        }
    }
    // G. rotation
    if (std::fabs(rotationInert) < 1e-6) rotationInert = 0;
    setRotation(rotation() + rotationInert * dt);
    // H. speed bookkeeping
    prev_speed = speed;
    // Computed last, so that speed includes the thrust and braking of this frame; the limits in
    // UpdateStart compare with it in the next one.
    speed = std::sqrt(speedX * speedX + speedY * speedY);
    if (AFKTime > 0) AFKTime -= dt;
    SpeedAngle = MathE::CalcAngle(0, speedX, 0, speedY);
}

// Estimates where the ship would come to rest. For the player it must follow UpdateMotion, whose
// brakeFactor selects the braking figure. UpdateOncePerSecond turns the result into XDest and
// YDest.
void Ship::PredictStopPoint(bool npc) {
    FrameValues& f = frame_;
    const double A = info->AccelerationBonus;
    const double h = rotation() + rotationBase;
    const double rot = info->Rotation * (1 + A);
    // The time until the spin has died away; without a turn rate it is 0 rather than a division by
    // zero.
    const double t = rot != 0 ? std::fabs(rotationInert / rot) : 0;
    const double s = rotationInert < 0 ? -1 : 1;
    f.rotationPrediction = rotationInert * t + s * rot * t * t * 0.5;
    double den;
    if (npc)
        den = info->DeAcceleration * (1.5 + A);
    else
        den = (f.brakeFactor != 0 ? info->DeAcceleration : info->Acceleration) * (1 + A);
    // A ship that cannot brake (no thrust figure) has no finite stop point; keep it at the ship.
    distanceEndPoint = (den > 0 && speed > 0) ? speed * screen::systemScale * 3 * 0.5 * (speed / den) : 0;
    // The distance above is half the speed times the braking time. With speed 4 and den 2 that
    // time is 2 s, and the distance is 12 times systemScale.
    angleEndPoint = h + f.rotationPrediction;
}

void Ship::UpdatePlayerEnd() {
    PredictStopPoint(false);
    const double h = rotation() + rotationBase;
    // The hidden target is kept at a fixed distance straight ahead, with or without the stick.
    if (auto ht = ShipsWorld::hiddenTarget) {
        const double r = 13 * globalSettings::shipAttackDistanceScale * screen::systemScale;
        ht->setX(x() + std::cos(h) * r);
        ht->setY(y() + std::sin(h) * r);
    }
    if (!(stickControl() && playerControls().stickR > 0)) return;
    const double diff = MathE::TwoAnglesSign(playerControls().stickAngle, h);
    // Steers by the heading the ship will have once its spin has faded, so it stops turning early
    // enough. The wrap below keeps the shorter way round: 3.5 becomes about -2.78.
    double e = diff + frame_.rotationPrediction;
    if (e < -PI)
        e += 2 * PI;
    else if (e > PI)
        e -= 2 * PI;
    const double deg = e * toDegr;
    if (rotateBeforeAttack) {
        if (deg > 0) {
            LeftEngineOn = false;
            RightEngineOn = true;
        } else if (deg < 0) {
            LeftEngineOn = true;
            RightEngineOn = false;
        }
        // Close enough to fly straight: the block below switches both engines on in the same
        // frame.
        if (std::fabs(deg) < 15) rotateBeforeAttack = false;
    }
    if (!rotateBeforeAttack) {
        // Arms the turn for the next frame. At 20 degrees both engines still run now and a single
        // one takes over next time; at 12 degrees the test above clears the flag again and the
        // thrust goes on.
        if (std::fabs(deg) > 10) rotateBeforeAttack = true;
        LeftEngineOn = RightEngineOn = true;
    }
    // The engines were switched on after the power check in UpdateStart, so the check is repeated.
    // Only one reason is reported, the thrusters first.
    if (!modules->isThrustersOn()) {
        SendNoPower(true);
        LeftEngineOn = RightEngineOn = false;
    } else if (!modules->isPowerDistribOn()) {
        SendNoPower(false);
        LeftEngineOn = RightEngineOn = false;
    }
}

// ---------------------------------------------------------------------------
// Boost and braking

void Ship::EnginesBoost() {
    // A running boost can't be renewed, so no energy is spent twice on it.
    if (enginesBoost > 1) return;
    const bool player = isPlayerShip();
    if (modules->powerEng < info->AfterburnerPowerRequements) {
        if (player) {
            services().playEffect(EffectsSound::enginesError);
            sendMessage(dic("BoostNoEnergy"), 2, TextColor::Red, "nopower");
        }
        return;
    }
    // The same limit at which UpdateStart cancels a boost, so energy isn't spent on one that would
    // end at once.
    if (speed > info->SpeedMaxWithPriority * (enginesBoostMax / 3 + 1)) {
        if (player) {
            services().playEffect(EffectsSound::enginesError);
            sendMessage(dic("BoostToFast"), 2, TextColor::Red, "nopower");
        }
        return;
    }
    services().playOrContinueWithDistance(x(), y(), EffectsSound::EnginesBoost);
    if (player) CameraShake::SHAKE = 4;
    // Paid only after both refusals are passed; a refused boost costs nothing.
    modules->powerEng -= info->AfterburnerPowerRequements;
    enginesBoost = enginesBoostMax;
    enginesBoostAmpl = 1.5;
}

// Takes the fraction k off the velocity and keeps its direction. At speedX 6 and speedY 8 with k
// 0.02, the parts lose 0.12 and 0.16. The speed field itself is not updated until the end of
// UpdateMotion, and below speed 1 nothing happens.
void Ship::SlowShip(double k) {
    if (speed < 1) return;
    const double a = std::atan2(speedY, speedX);
    const double bx = std::fabs(std::cos(a) * speed * k);
    const double by = std::fabs(std::sin(a) * speed * k);
    auto reduce = [](double& v, double b) {
        if (v > 0)
            v = std::max(0.0, v - b);
        else if (v < 0)
            v = std::min(0.0, v + b);
    };
    reduce(speedX, bx);
    reduce(speedY, by);
}
