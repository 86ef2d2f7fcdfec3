/*
 * Flies a ship that has a target by deciding where to aim, setting the two engine flags and, about
 * once a second, reconsidering the target. The aim step fills the shared frame values and picks
 * the stopping distance, the steering step reads both, so it has to follow the aim step in the
 * same frame. The decision step runs the pirate or law-force rules first and the orders from a
 * master ship last, so those orders have the final word. The steps talk to each other through the
 * weak target handle, AttackMode and slaveShipMode, and a target flagged killMe is treated as
 * gone.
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
#include "data/PlanetType.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "objects/Ships/StarHeat.h"
#include "data/DamageType.h"
#include "objects/Ships/NPCLeaveStationInfo.h"
#include "data/NPCType.h"
#include "objects/Ships/ShipInfo.h"
#include "data/ShipLevel.h"
#include "objects/Ships/ShipServices.h"
#include "data/ShipSlaveAction.h"
#include "objects/Ships/ShipTarget.h"
#include "system/ShipType.h"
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

// The NPC autopilot: aiming, steering, decisions, pirates, the law forces
// and the orders of ships that follow a master ship.

// ---------------------------------------------------------------------------
// NPC autopilot

bool Ship::UpdateNPCAim(double dt) {
    FrameValues& f = frame_;
    // The ship grows at ten times shipBaseScale per second, so growth from zero takes about a
    // tenth of a second. The else branch then sets the exact base scale, which removes the
    // overshoot of the last step.
    if (WarpOutScale) {
        if (scale() < shipBaseScale) {
            setScale(scale() + 10 * shipBaseScale * dt);
            LeftEngineOn = RightEngineOn = true;
        } else {
            setScale(shipBaseScale);
            WarpOutScale = false;
        }
    }
    // The locked pointer is held to the end of the method because tgt and tShip below are raw
    // pointers into the same object.
    auto tgtPtr = targetObject.lock();
    if (tgtPtr && tgtPtr->killMe) {
        targetObject.reset();
        tgtPtr.reset();
    }
    // Without a target there is nothing to steer by, so returning false keeps later steps from
    // using aim values of an earlier frame. A player ship on autopilot also gets its Player
    // behaviour back with both engines off, while an NPC keeps its engine flags.
    if (!tgtPtr) {
        targetObject.reset();
        if (isPlayerShip() && behaivor != &NPCType::Player) {
            behaivor = &NPCType::Player;
            LeftEngineOn = RightEngineOn = false;
        }
        PredictStopPoint(false);
        return false;
    }
    GameObject* tgt = tgtPtr.get();
    Ship* tShip = asShip(tgt);
    const double h = rotation() + rotationBase;
    // A follower of the player aims at a slot beside the player, not at the player itself. The
    // slot lies at right angles to the heading theta: with theta 0 and AllyIDside 1 it is (x, y -
    // 80), with AllyIDside -1 it is (x, y + 80).
    const bool formation = tgt == playerShip() && behaivor->FollowPlayer;
    double theta = 0;
    if (formation) {
        shiftX_ally = 80.0 * AllyIDside;
        theta = tgt->rotation() + rotationBase;
        const double fx = tgt->x() + shiftX_ally * std::sin(theta);
        const double fy = tgt->y() - shiftX_ally * std::cos(theta);
        f.aimAngle = MathE::CalcAngle(x(), fx, y(), fy);
    } else {
        f.aimAngle = MathE::CalcAngle(x(), tgt->x(), y(), tgt->y());
    }
    const double diff = MathE::TwoAnglesSign(f.aimAngle, h);
    PredictStopPoint(true);  // also the rotation prediction
    // The range to a ship is taken to its XDest/YDest point, whereas the angle above uses its
    // present position. Outside formation shipRadius is subtracted, so the range is to the hull's
    // edge and can go below zero.
    if (tShip) {
        double dx, dy;
        if (formation) {
            dx = engine::toInt32(x() - (tShip->XDest + shiftX_ally * std::sin(theta)));
            dy = engine::toInt32(y() - (tShip->YDest - shiftX_ally * std::cos(theta)));
            f.aimDistance = std::sqrt(dx * dx + dy * dy);
        } else {
            dx = engine::toInt32(x() - tShip->XDest);
            dy = engine::toInt32(y() - tShip->YDest);
            f.aimDistance = std::sqrt(dx * dx + dy * dy) - tShip->shipRadius;
        }
    } else {
        f.aimDistance = f.targetDistance;
    }
    // Adding the predicted rotation makes steering react to spin already under way. The sum can
    // leave the half-turn range, so it is wrapped once: 3.5 rad becomes about -2.78 rad, a short
    // turn the other way instead of a long one.
    double e = diff + f.rotationPrediction;
    if (e < -PI)
        e += 2 * PI;
    else if (e > PI)
        e -= 2 * PI;
    // Stored in degrees, which is the unit of every angle threshold in UpdateNPCSteering.
    f.aimAngleError = e * toDegr;
    // A box must be touched, hence a stopping distance of 0. A target that fits none of these
    // branches leaves distanceToFly and the accuracy as they were set before.
    if (services().isCargoBox(tgt)) {
        distanceToFly = 0;
    } else if (services().isStationOrbital(tgt) || services().isGates(tgt) ||
               services().isPlanetSputAst(tgt) || services().isEventPoint(tgt)) {
        distanceToFly = 120;
        // 120 units from a star's centre lie on its disc: the player's flight
        // to a star stops where the ship can rest.
        if (isPlayerShip() && services().isPlanetSputAst(tgt))
            if (const std::optional<int32_t> stop = StarStopDistance(tgt)) distanceToFly = *stop;
        // Few frames per second mean coarser turning steps, so the tolerance widens to keep the
        // ship from swinging around its course. From the default 0.6 degrees it becomes 1.5 at 45
        // fps and 2.1 at 30 fps.
        autoPilotAccuracySelected = autoPilotAccuracy;
        if (screen::calc_fps < 35)
            autoPilotAccuracySelected *= 3.5;
        else if (screen::calc_fps < 50)
            autoPilotAccuracySelected *= 2.5;
    } else if (tShip) {
        autoPilotAccuracySelected = 2;
        distanceToFly = tShip->shipRadius;
        // A returning fighter has to come right up to its master, since UpdateSlaveOrders takes it
        // aboard only within distanceToFly + 1.
        if (master() && slaveShipMode == &ShipSlaveAction::Return) distanceToFly = 0;
        // Tested last because it overrides the values above: a follower of the player holds 30
        // units from its slot and tolerates 5 degrees of error.
        if (behaivor->FollowPlayer && tgt == playerShip()) {
            distanceToFly = 30;
            autoPilotAccuracySelected = 5;
        }
    }
    return true;
}

// The stop of the player's flight to a star: on the line from the star's
// centre to the ship, in steps of 10 units out from where the star's heat
// falls to nine tenths of what the resting ship sheds (StarHeat::ShedAtRest),
// the first point where no star of the system heats it more than that (a
// companion star close by on that side). None for a body that is not a star.
std::optional<int32_t> Ship::StarStopDistance(const GameObject* star) const {
    // The cast gives null for a null pointer as well as for another kind of object, so both end in
    // nullopt and the caller keeps its 120 units.
    const auto* body = dynamic_cast<const PlanetSputAst*>(star);
    if (!body || !body->planet || !body->planet->planetType || !body->planet->planetType->isStar()) return std::nullopt;
    const StarHeat::Disc own{body->x(), body->y(), static_cast<double>(body->planet->planetSize)};
    // The star list is an optional service. With no list, or an empty one, the target star alone
    // is tested, so the search below never passes for want of stars.
    std::vector<StarHeat::Disc> stars = services().stars ? services().stars() : std::vector<StarHeat::Disc>{};
    if (stars.empty()) stars.push_back(own);
    // A little below what the ship sheds, so that it cools where it stops.
    const double rest = StarHeat::ShedAtRest(*this) * 0.9;
    // The unit vector points from the star to the ship, so the ship stops on the side it comes
    // from. A ship exactly at the centre has no direction, and (0, 1) avoids a division by zero.
    double ux = x() - own.x, uy = y() - own.y;
    const double len = std::hypot(ux, uy);
    if (len > 0) {
        ux /= len;
        uy /= len;
    } else {
        ux = 0;
        uy = 1;
    }
    const double first = StarHeat::Reach(own, rest);
    // Up to 500 points are tried. If the search starts at 812.5 and a companion star still heats
    // the first two points too much, 832.5 is accepted and returned as 833; rounding up keeps the
    // stop from moving inwards.
    for (double d = first; d < first + 5000; d += 10) {
        const double px = own.x + ux * d, py = own.y + uy * d;
        const auto cool = [&](const StarHeat::Disc& s) { return StarHeat::At(s, px, py) <= rest; };
        if (std::all_of(stars.begin(), stars.end(), cool)) return engine::toInt32(std::ceil(d));
    }
    // When no tried point is cool enough for all stars, the distance that suits the target star
    // alone is used, so a star always yields a stop.
    return engine::toInt32(std::ceil(first));
}

// Only the engine flags, target, timers and behaviour change here, not the position. A ship turns
// by running one engine: the right one for a positive angle error, the left one for a negative
// error. A zero error leaves the flags as they are.
void Ship::UpdateNPCSteering(double dt) {
    FrameValues& f = frame_;
    GameObject* tgt = target();
    if (!tgt) return;
    // R is the range left once distanceEndPoint is taken off, so engines are cut early enough to
    // coast in. With aimDistance 400 and distanceEndPoint 300, R is 100, already inside a
    // distanceToFly of 120.
    const double R = f.aimDistance - distanceEndPoint;
    const double m = type->mnvr;
    auto turnTowards = [&] {
        if (f.aimAngleError > 0) {
            LeftEngineOn = false;
            RightEngineOn = true;
        } else if (f.aimAngleError < 0) {
            LeftEngineOn = true;
            RightEngineOn = false;
        }
    };
    auto turnAway = [&] {
        if (f.aimAngleError > 0) {
            LeftEngineOn = true;
            RightEngineOn = false;
        } else if (f.aimAngleError < 0) {
            LeftEngineOn = false;
            RightEngineOn = true;
        }
    };
    Ship* tShip = asShip(tgt);
    Ship* mst = master();
    // These targets are flown at without the arrival logic further down, so distanceToFly plays no
    // part for them.
    const bool attackRun = (AttackMode && tShip) || services().isCargoBox(tgt) ||
                           (mst && slaveShipMode == &ShipSlaveAction::Attack);
    if (attackRun) {
        // An attack run alternates between turning and thrusting. With m = 5 and a range of 250,
        // turning ends below 2.5 degrees of error and starts again above 4. Both blocks can run in
        // one frame, so a finished turn leads straight into the thrust check.
        if (rotateBeforeAttack) {
            // Counts only time spent turning and carries over from one turn to the next. With m =
            // 5 a boost comes after 25 seconds; the counter restarts even for ships that are
            // barred from boosting.
            boostTimeBeforeUse += dt;
            if (boostTimeBeforeUse > 30 - m) {
                if (!mst && !isPlayerShip() && type != ShipType::ANGLER_MOTHER && type != ShipType::ANGLER_B &&
                    type != ShipType::AUTOMATON)
                    EnginesBoost();
                boostTimeBeforeUse = 0;
            }
            // Moving the last-shot time up to now holds back the pass-by below. With m = 5 an NPC
            // has to stay within 500 units for more than 15 without a shot before it turns away.
            if (f.aimDistance > 500 || isPlayerShip()) lastShootTime = ShipsWorld::currentTime;
            // Pass-by: near an enemy for a while without a shot, the ship turns away from it and
            // flies past; decided afresh every frame, so it turns in again as soon as the enemy
            // is out of that band.
            if (ShipsWorld::currentTime - lastShootTime > 20 - m && R > 100 && R < 400)
                turnAway();
            else
                turnTowards();
            if (std::fabs(f.aimAngleError) < 1 + m * 0.2 + std::min(f.aimDistance * 0.002, 1.0))
                rotateBeforeAttack = false;
            // This close to its master a ship need not finish lining up and goes on to the thrust
            // rules.
            if (mst && tgt == mst && R < 55) rotateBeforeAttack = false;
        }
        if (!rotateBeforeAttack) {
            if (std::fabs(f.aimAngleError) > 8 * m * 0.1) rotateBeforeAttack = true;
            // Inside 70 units at a speed of 2 or more the flags are left alone, so the ship glides
            // on with whatever was set last.
            if (speed < 2 || R > 70) LeftEngineOn = RightEngineOn = true;
            // Has to come after the thrust rule, which it overrules: an escort within 300 units of
            // the player cuts its engines above speed 1.5 so as not to overrun.
            if (mst && mst == playerShip() && speed > 1.5 && tgt == mst && R < 300)
                LeftEngineOn = RightEngineOn = false;
        }
        return;
    }
    if (R > distanceToFly) {
        if (std::fabs(f.aimAngleError) > autoPilotAccuracySelected)
            turnTowards();
        else
            LeftEngineOn = RightEngineOn = true;
    } else if (services().isDestPoint(tgt) && f.aimDistance <= 90) {
        if (std::fabs(f.aimAngleError) > 10)
            turnTowards();
        else
            LeftEngineOn = RightEngineOn = false;
    } else if (behaivor == &NPCType::Pirate && services().isStationBase(tgt) && R < 2000) {
        // A pirate drops a station target while still up to 2000 units off, so it never reaches
        // the arrival code below and sends no leave-station event for it.
        targetObject.reset();
        AFKTime = 0;
    } else {
        // Arrival has two phases: engines go off as soon as the ship is in range, and the rest
        // waits for frames in which speed has fallen below 1. Gates take part in the pause and the
        // release, but send no notice.
        LeftEngineOn = RightEngineOn = false;
        const bool station = services().isStationBase(tgt);
        const bool aster = services().isPlanetSputAst(tgt);
        if ((station || services().isGates(tgt) || aster) && speed < 1) {
            const std::string stopNotice = std::string("BUTTON_SHIP_STOP_") + Name + "_at_" + tgt->Name;
            if (station) {
                sendButtonEnd(stopNotice);
                NPCLeaveStationInfo leave{weakSelf(), tgt->Name};
                bus().dispatchEventWith(Events::NPC_LEAVE_STATION, true, leave);
            } else if (aster) {
                sendButtonEnd(stopNotice);
            }
            // The later lines overrule this general pause: law forces wait 1, and the player's
            // ship waits 0 and returns to manual control.
            AFKTime = 10 + engine::Random::next() * 5;
            if (behaivor == &NPCType::LawForces) AFKTime = 1;
            if (isPlayerShip()) {
                AFKTime = 0;
                behaivor = &NPCType::Player;
            }
            // Releasing the target makes the next UpdateNPCAim take its no-target path, so the
            // arrival is handled once.
            targetObject.reset();
        } else if (!AttackMode && tShip && prev_speed > 0.1 && speed <= 0.1) {
            // The speed must cross 0.1 downwards, so the notice marks the moment of stopping and
            // does not repeat while the ship rests.
            sendButtonEnd(std::string("BUTTON_SHIP_STOP_") + Name + "_at_" + tgt->Name);
        }
    }
}

// Runs when more than one second has built up and keeps the fraction: 1.02 leaves 0.02. A long
// frame of 3.4 seconds still gives a single run. The scan counters in the pirate and law-force
// rules add 1 per run and rely on this pace to count seconds.
void Ship::UpdateNPCDecision(double dt) {
    FrameValues& f = frame_;
    NPCUpdateFrameSkip += dt;
    if (!(NPCUpdateFrameSkip > 1)) return;
    NPCUpdateFrameSkip = std::fmod(NPCUpdateFrameSkip, 1.0);
    const double R = f.aimDistance - distanceEndPoint;
    Ship* tShip = targetShip();
    // The pass-by clock in UpdateNPCSteering may only run during a close fight with a ship; in any
    // other state it is restarted here.
    if (!AttackMode || R > 500 || !tShip) lastShootTime = ShipsWorld::currentTime;
    const int32_t hi = info->FighterHangarIndex;
    Module* hangar = hi >= 0 ? modules->at(hi) : nullptr;
    // Launching needs ammo left in the hangar, recalling needs it at zero. The player's ship does
    // neither by itself.
    if (hangar && AttackMode && tShip && !isPlayerShip() && hangar->totalAmmo > 0) SendFighters();
    if (hangar && !AttackMode && !isPlayerShip() && hangar->totalAmmo == 0) ReturnFightersToMasterShip();
    if (behaivor == &NPCType::Trader || behaivor == &NPCType::Enemy) {
        tShip = targetShip();
        if (tShip && tShip == playerShip() &&
            f.targetDistance / screen::systemScale > globalSettings::toFarDistanceForNPC)
            targetObject.reset();
    } else if (behaivor == &NPCType::Pirate) {
        // A false result also skips the master's orders for this run.
        if (!UpdatePirate()) return;
    } else if (behaivor == &NPCType::LawForces) {
        UpdateLawForces();
    }
    if (info) UpdateSlaveOrders();
}

bool Ship::UpdatePirate() {
    FrameValues& f = frame_;
    Ship* pl = playerShip();
    if (pl && pl->info && !donePlayerCargoScan) {
        const double myCost = type->baseCost, plCost = pl->type->baseCost;
        // The pirate picks victims of comparable value. With a cost of 1000 it scans a player
        // whose ship costs more than 500 and less than 3100, unless scanCargoAnyWay lifts the
        // limit.
        const bool window = (myCost < 2 * plCost && myCost > plCost / 3.1) || scanCargoAnyWay;
        if (window && distanceFromCam > -5 && !services().stationClose() && !pl->silentMode &&
            WorldProgress::mainStoryID != 40 && pl->info->cargo && pl->info->cargo->cargoTotal() > 3) {
            // Four runs in a row are needed, as the message's "/4 s" shows; one run with a failed
            // condition sets the count back to zero.
            scannerPlayerTime += 1;
            services().playEffect(EffectsSound::scanProcess);
            if (!wasFirstAttackedMessage)
                sendMessage(dic("ShipScanDetected") + " [" + std::to_string(engine::toInt32(scannerPlayerTime)) +
                                "/4 s]",
                            2, TextColor::Red, "scanPirate");
            if (scannerPlayerTime > 3) {
                setTarget(pl);
                // The stored distance still belongs to the previous target, and the range check
                // further down uses it in this same call.
                f.targetDistance = GameObject::Distance(this, pl);
                wantTargetCargo = true;
                donePlayerCargoScan = true;
                scannerPlayerTime = 3;
                sendButtonEnd("BUTTON_SCANNED_ATTACKED_BY_PIRATE");
            }
        } else {
            scannerPlayerTime = 0;
        }
    }
    GameObject* tgt = target();
    // A hidden target is swapped for a random station. The clamp keeps a draw equal to the list
    // size within bounds.
    if (tgt && ShipsWorld::hiddenTarget && tgt == ShipsWorld::hiddenTarget.get() && distanceFromCam > 0) {
        auto list = services().stations();
        if (list.empty()) {
            targetObject.reset();
        } else {
            const int32_t i = Rndm::integer(0, static_cast<double>(list.size()));
            targetObject = list[static_cast<size_t>(std::clamp<int32_t>(i, 0, int32_t(list.size()) - 1))];
        }
    }
    Ship* tShip = targetShip();
    if (!tShip) return true;
    // A station nearby protects the player: the pirate takes itself off the player's MASS_LOCK
    // list, calms down and pauses. False ends the decision here.
    if (services().stationClose() && tShip == playerShip()) {
        if (tShip->info) massLockRemoveFirst(*tShip->info, this);
        AttackMode = false;
        targetObject.reset();
        wantTargetCargo = false;
        AFKTime = 5;
        return false;
    }
    if (!AttackMode) {
        AttackMode = true;
        if (tShip == playerShip() && !wasFirstAttackedMessage) {
            wasFirstAttackedMessage = true;
            sendDialog(dic("PirateWantCargo"), 5, charType, Name);
        }
    }
    if (wantTargetCargo && !donePlayerCargoScan) return true;
    const double q = f.targetDistance / screen::systemScale;
    const bool far = q > globalSettings::toFarDistanceForNPC;
    const bool nearP = q < globalSettings::toFarDistanceForNPC;
    const int32_t tCargo = tShip->info && tShip->info->cargo ? tShip->info->cargo->cargoTotal() : 0;
    // The pirate gives up when the target is too far away, or when it is not fighting and has an
    // empty hold; a missing hold counts as empty. Clearing donePlayerCargoScan allows a new scan
    // later.
    if (far || (!tShip->AttackMode && tCargo < 1)) {
        if (tShip->info) massLockRemoveFirst(*tShip->info, this);
        AttackMode = false;
        donePlayerCargoScan = false;
        if (nearP && wantTargetCargo && tShip == playerShip() && tCargo < 1) {
            targetObject.reset();
            sendDialog(dic("PirateWantCargoEnd"), 5, charType);
            wantTargetCargo = false;
            // Called after the reset, which would otherwise wipe out a target chosen by this
            // search.
            SearchFreeCargoBox();
        } else {
            targetObject.reset();
        }
    }
    return true;
}

void Ship::UpdateLawForces() {
    FrameValues& f = frame_;
    Ship* pl = playerShip();
    Ship* tShip = targetShip();
    // Looks in the current save's hold, not in a ship's, so it speaks for the player only. One
    // unit of either good is enough.
    auto illegalAboard = [] {
        auto save = Save::current;
        if (!save || !save->_cargo) return false;
        return save->_cargo->GetCargoTypeCountByName(GoodsType::Narcotics->_typeName) >= 1 ||
               save->_cargo->GetCargoTypeCountByName(GoodsType::Slaves->_typeName) >= 1;
    };
    if (!tShip) {
        // patrol
        AttackMode = false;
        if (!(distanceFromCam > -5 && pl)) return;
        Ship* P = nullptr;
        // P is the ship the player is targeting, M the first ship on the player's MASS_LOCK list.
        // An expired first entry leaves M null even if later entries are alive.
        if (Ship* pt = pl->targetShip(); pt && !pt->killMe && pt->info) P = pt;
        const bool P_hostile = P && P->behaivor->BadNPCLevel == 2;
        const bool P_engaged = P && massLockContains(*P->info, pl);
        std::shared_ptr<Ship> M;
        if (pl->info && !pl->info->MASS_LOCK.empty()) M = pl->info->MASS_LOCK.front().lock();
        const bool M_hostile = M && M->behaivor->BadNPCLevel != 0;
        bool found = false;
        if (!pl->silentMode && WorldProgress::mainStoryID != 40 && illegalAboard()) {
            scannerPlayerTime += 1;
            services().playEffect(EffectsSound::scanProcess);
            sendMessage(dic("ShipScanDetected") + " [" + std::to_string(engine::toInt32(scannerPlayerTime)) + "/4 s]",
                        2, TextColor::BlueLight, "scanLaw");
            found = scannerPlayerTime > 3;
        } else {
            scannerPlayerTime = 0;
        }
        bool lawful = false;
        // The order is the priority. Helping against a hostile ship comes first and counts as
        // lawful; only then can the player become the target, for a non-hostile M, for attacking a
        // ship that is not hostile, or for a completed scan.
        if (P_hostile && P_engaged) {
            setTarget(P);
            lawful = true;
        } else if (M_hostile) {
            setTarget(M.get());
            lawful = true;
        } else if (M) {
            setTarget(pl);
        } else if (pl->AttackMode && !P_hostile && P_engaged) {
            setTarget(pl);
        } else if (found) {
            setTarget(pl);
        } else {
            return;
        }
        Ship* t = targetShip();
        if (t && !t->killMe && t->info) {
            // The search must precede massLockPush, or the ship would find itself. Only the first
            // law ship on the target's list speaks and lowers karma, so three of them joining cost
            // the player 3 or 2 points once, not three times.
            bool first = true;
            for (const auto& w : t->info->MASS_LOCK) {
                auto s = w.lock();
                if (s && s->behaivor == &NPCType::LawForces) {
                    first = false;
                    break;
                }
            }
            massLockPush(*t->info, this);
            AttackMode = true;
            if (!lawful && first) {
                auto save = Save::current;
                if (found) {
                    sendDialog(dic("LawForcesToPlayerIllegal"), 2, charType);
                    if (save && save->_extra) save->_extra->AddKarma(-3, "");
                } else {
                    sendDialog(dic("LawForcesMessageToPlayer"), -1, charType);
                    if (save && save->_extra) save->_extra->AddKarma(-2, "");
                }
            }
        }
        return;
    }
    // pursuit
    if (tShip->killMe) {
        targetObject.reset();
        return;
    }
    if (tShip == pl && f.targetDistance / screen::systemScale > globalSettings::toFarDistanceForNPC) {
        targetObject.reset();
        return;
    }
    if (tShip != pl || pl->AttackMode) {
        AttackMode = true;
        return;
    }
    // The player gives in by switching both engines off with no illegal goods aboard. Otherwise
    // the attack goes on only while both engines run; a single running engine, as in a turn,
    // suspends it.
    if (!(!pl->LeftEngineOn && !pl->RightEngineOn && !illegalAboard())) {
        AttackMode = pl->LeftEngineOn && pl->RightEngineOn;
        return;
    }
    AttackMode = false;
    {
        auto boxes = services().cargoBoxes();
        const size_t n = boxes.size();
        for (size_t i = 0; i < n; ++i) {
            auto& b = boxes[i];
            if (b && (b->_cargoType == GoodsType::Slaves->_typeName || b->_cargoType == GoodsType::Narcotics->_typeName))
                b->killMe = true;
        }
    }
    // Once the player has nearly stopped, the ships on the list lose their targets and pause, and
    // the player is fined 4000. Releasing this ship's own target sends it back to patrol, so the
    // next run does not fine again.
    if (pl->speed < 1) {
        if (pl->info) {
            auto& list = pl->info->MASS_LOCK;
            const size_t n = list.size();
            for (size_t i = 0; i < n && i < list.size(); ++i) {
                auto s = list[i].lock();
                if (!s) continue;
                s->targetObject.reset();
                s->AFKTime = Rndm::integer(5, 10);
                list[i].reset();
            }
            pl->info->MASS_LOCK.clear();
        }
        targetObject.reset();
        sendDialog(dic("LawForcesMessageToPlayer2"), -1, charType);
        auto save = Save::current;
        if (save && save->_progress) save->_progress->AddSystemFine(services().currSystemName(), 4000);
        sendMessage(dic("NewFineInfo") + StringSupport::PriceAddDots(4000, "CR"), 4, TextColor::Red, "fine");
    }
}

void Ship::UpdateSlaveOrders() {
    auto mstPtr = MasterShip.lock();
    Ship* mst = mstPtr.get();
    if (mst) {
        auto caravanAttacker = mst->CaravanAttackedBy.lock();
        // An escort idling at its caravan switches to the caravan's attacker at once; the return
        // keeps the general rules below from changing that choice.
        if (mst->isCaravan && caravanAttacker && target() == mst) {
            targetObject = caravanAttacker;
            slaveShipMode = &ShipSlaveAction::Attack;
            AttackMode = true;
            return;
        }
        // Remembers that there was a master, so that losing it can be told apart from never having
        // had one.
        hasMasterShip = true;
        if (slaveShipMode == &ShipSlaveAction::Attack) {
            Ship* tShip = targetShip();
            std::vector<std::shared_ptr<Ship>> enemyFighters;
            if (tShip && tShip != mst)
                for (auto& w : tShip->SlaveShips)
                    if (auto s = w.lock()) enemyFighters.push_back(s);
            if (AttackMode && tShip && tShip != mst && !tShip->SlaveShips.empty()) {
                // one of the enemy carrier's fighters, drawn at random
                const int32_t i = Rndm::integer(0, static_cast<double>(tShip->SlaveShips.size()));
                // The drawn handle may already have expired. The ship then has no target ship, and
                // the checks below send it back to its master.
                targetObject = tShip->SlaveShips[static_cast<size_t>(
                    std::clamp<int32_t>(i, 0, int32_t(tShip->SlaveShips.size()) - 1))];
            } else if (!(tShip && tShip->master())) {
                if (mst->isCaravan) {
                    GameObject* t = target();
                    if (!t || t->killMe) targetObject = mst->CaravanAttackedBy;
                } else {
                    // Reached only when the ship is not already fighting another ship's fighter.
                    // It takes over the master's target, unless that is one of the master's own
                    // fighters; then it turns back to the master.
                    targetObject = mst->targetObject;
                    Ship* mt = mst->targetShip();
                    if (mt && mt->master() == mst) {
                        setTarget(mst);
                        AttackMode = false;
                    }
                }
            }
        }
        if (GameObject* t = target(); t && t->killMe) targetObject.reset();
        // A leash: beyond 50 scaled units the ship breaks off and rejoins its master. Caravan
        // escorts are exempt and may chase further.
        if (GameObject::Distance(this, mst) / screen::systemScale > 50 && !mst->isCaravan) {
            setTarget(mst);
            AttackMode = false;
        }
        if (Ship* tShip = targetShip()) {
            // Copying the master's mode makes the group open and cease fire together.
            if (slaveShipMode == &ShipSlaveAction::Attack && tShip != mst && !mst->isCaravan)
                AttackMode = mst->AttackMode;
        } else {
            setTarget(mst);
            AttackMode = false;
        }
        if (slaveShipMode == &ShipSlaveAction::Return) {
            AttackMode = false;
            if (target() == mst) {
                // UpdateNPCAim normally sets distanceToFly to 0 for a returning ship, so it is
                // taken aboard less than 1 unit from the master's edge, and killMe marks it for
                // removal.
                if (frame_.aimDistance < distanceToFly + 1) {
                    services().playSound(x(), y(), EffectsSound::cargoSound);
                    killMe = true;
                }
            } else {
                setTarget(mst);
            }
        }
    } else if (hasMasterShip) {
        // A ship that has lost its master destroys itself through the ordinary damage entry, named
        // as its own attacker so that nobody else is blamed.
        AddDamage(100000, &DamageType::Explosion, this, 0);
    }
}
