/*
 * Carries the player's ship from a planned route through the jump to arrival, and runs two
 * per-step checks on that ship: scanning its target and the effects of the nearest star. A route
 * change sets jumpAngle, warpRequest checks the conditions and raises warpOut, warpPrepare turns
 * the ship and counts down, and its jump swaps warpOut for warpIn, which warpInStep ends. StopWarp
 * breaks off the preparation. The star step feeds the warp too: neutronCharging built up in a beam
 * decides how the next jump wears the drive, and the jump sets it back to zero. Progress reaches
 * the rest of the game as bus events.
 */
#include "universe/Managers/ShipsManager.h"

#include "universe/Managers/ShipsManagerParts.h"
#include "objects/Ships/StarHeat.h"

// The ships manager's warp, its scans of targets and the nearest star.

// ---------------------------------------------------------------------------
// Warp

void ShipsManager::onRouteChanged(const ROUTE_Data* data) {
    // A null payload means the route was dropped, so the points and the heading go together.
    if (!data) {
        route.clear();
        jumpAngle = 0;
        return;
    }
    // Keep the galaxy map's own points where the sender gave them; copy others.
    const Route* mapRoute = GalaxyMapView::_view ? &GalaxyMapView::_view->plannedRoute() : nullptr;
    route.clear();
    for (RoutePoint* raw : data->route) {
        // A null entry in the sender's list is pushed as null, so positions in route match the
        // sender's. That is why readers test route[0] and route[1] as well as the size.
        std::shared_ptr<RoutePoint> shared;
        if (raw && mapRoute) {
            for (const auto& q : *mapRoute)
                if (q.get() == raw) shared = q;
        }
        if (!shared && raw) shared = raw->Clone();
        route.push_back(shared);
    }
    // With fewer than two usable points there is no heading to work out and jumpAngle keeps its
    // last value; warpRequest refuses such a route.
    if (route.size() < 2 || !route[0] || !route[1]) return;
    jumpAngle = MathE::CalcAngle(route[0]->secXf, route[1]->secXf, route[0]->secYf, route[1]->secYf);
    if (route.back()) shipsMgrNotice("BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_" + route.back()->name);
}

// Needs a player ship, as the pointer is used unchecked. The refusals are tested in order and only
// the first that applies is shown: route, then speed, then drive.
void ShipsManager::warpRequest() {
    Ship* p = player_ship.get();
    Module* drive = p->modules ? p->modules->at(4) : nullptr;
    const auto* driveEntry = drive ? dynamic_cast<const DeepSpaceDrive*>(drive->Type()) : nullptr;
    // The boot time, scaled by the drive's upgrade, is cut to whole seconds and held within 1 to
    // 6; warpInStep uses it as the length of the flight. A boot time of 10 with an upgrade of -0.5
    // gives 5 seconds, and one of 20 without an upgrade is held at 6.
    if (driveEntry) {
        const double boot = std::isnan(driveEntry->bootTime) ? 0 : driveEntry->bootTime;
        int32_t t = engine::toInt32(boot * (1 + drive->upgrade.bootTime));
        if (t < 1) t = 1;
        if (t > 6) t = 6;
        screen::warpTimeSec = t;
    }
    const bool routeOk = route.size() >= 2 && route[0] && route[1] && route[1]->star;
    if (!routeOk) {
        shipsMgrWarpRefusal("WarpRouteError");
    } else if (std::fabs(p->speedX) > 1 || std::fabs(p->speedY) > 1) {
        shipsMgrWarpRefusal("WarpSpeedError");
    } else if (!driveEntry || !p->modules->isDSDOn()) {
        shipsMgrWarpRefusal("WarpOffError");
    } else {
        warpOut = true;
        const PlanetType* star = route[1]->star;
        std::string msg = shipsMgrText("WarpTo") + star->Name();
        if (star->fuel) msg += " (" + shipsMgrText("ScoopableStar") + ")";
        warpMessage->msg = msg;
    }
    if (warpOut) {
        bool fightersOut = false;
        for (const auto& w : p->SlaveShips)
            if (w.lock()) fightersOut = true;
        if (fightersOut) shipsMgrWarpRefusal("FightersWarpError");
    }
    warpPrepareTimeTarget = globalSettings::warpPrepareTimeNormal;
    // The longer or shorter of the two countdowns is chosen by mass lock: the battle time applies
    // once MASS_LOCK_maxWeight reaches the mass of the ship's own type, equality included.
    if (p->info && p->type && p->info->MASS_LOCK_maxWeight >= p->type->mass)
        warpPrepareTimeTarget = globalSettings::warpPrepareTimeBattle;
    jumpOut = false;
}

// Does one step of the preparation. Returns false when there is nothing left to prepare, either
// because the fuel does not suffice or because the jump has been made, and true otherwise. The
// stages depend on their order: no countdown before the ship is aligned, and no jump before the
// countdown has passed its target.
bool ShipsManager::warpPrepare(double dt) {
    Ship* p = player_ship.get();
    ShipInfo& info = *p->info;
    // 1. Fuel.
    if (info.FuelJump == 0 || info.Fuel() < info.FuelJump || info.Fuel() <= 0) {
        warpOut = false;
        shipsMgrPlay(EffectsSound::error, 0);
        shipsMgrMessage(shipsMgrText("WarpFuelError"), 2.0, &TextColor::Red, "warp");
        return false;
    }
    // 2. Turning toward the jump heading, with the spin it still has.
    const double diff = MathE::TwoAnglesSign(jumpAngle + kPi / 2, p->rotation());
    const double a = info.Rotation * (1 + info.AccelerationBonus);
    // The remaining spin adds a term that grows with its square, so the engines react to where the
    // ship is going to point and not just to where it points now. With a = 2 and rotationInert =
    // 1, t is 0.5 and the term is 0.5 + 0.25 = 0.75 radians. A zero a would divide by zero, hence
    // the test.
    const double t = a != 0 ? std::fabs(p->rotationInert / a) : 0;
    const double s = p->rotationInert < 0 ? -1 : 1;
    const double predicted = diff + p->rotationInert * t + s * a * t * t / 2;
    // One degree of error is accepted. Until then the method leaves early, so a countdown already
    // begun is held, not reset, while the ship corrects its course.
    if (std::fabs(predicted) > kPi / 180) {
        if (predicted > 0)
            p->RightEngineOn = true;
        else
            p->LeftEngineOn = true;
        shipsMgrResend(warpMessage);
        return true;
    }
    // 3. Aligned: the countdown runs while the ship moves.
    if (p->speed < 1) {
        warpPrepareTime = 0;
        shipsMgrResend(warpMessage);
    } else {
        // The floors differ only in the step that crosses a whole second, so the beep and the 2
        // units of heat come once a second at any frame rate: 1.98 + 0.05 crosses 2. The test must
        // come before the time is added.
        if (std::floor(warpPrepareTime + dt) > std::floor(warpPrepareTime)) {
            shipsMgrPlay(EffectsSound::countDownBeep, 0);
            info.Temperature += 2;
        }
        warpPrepareTime += dt;
    }
    // 4. The countdown text, about ten times a second.
    updateCounterWarp += 1;
    // Counts calls, not time: at 60 frames a second the text is renewed on every seventh call.
    if (updateCounterWarp > screen::calc_fps / 10 && warpPrepareTime != 0) {
        updateCounterWarp = 0;
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.3f", warpPrepareTimeTarget - warpPrepareTime);
        warpMessage->msg = buf;
        shipsMgrResend(warpMessage);
    }
    // 5-6.
    if (warpPrepareTime > warpPrepareTimeTarget - 1.5 && !warpOutSound) {
        shipsMgrPlay(EffectsSound::warpIn, 0);
        warpOutSound = true;
    }
    if (p->speed < info.SpeedMax) {
        p->LeftEngineOn = true;
        p->RightEngineOn = true;
    }
    // 7.
    if (warpPrepareTime <= warpPrepareTimeTarget) return true;
    // 8. A worn drive may fail at the last moment.
    Module* drive = p->modules ? p->modules->at(4) : nullptr;
    if (drive) {
        // From 90 % integrity up the drive does not fail. Below that the chance of failure is the
        // missing share: at 0.7 a roll above 0.7, about 30 %, stops the warp before any fuel is
        // spent.
        const double ip = drive->integrityPercent();
        if (ip < 0.9 && shipsMgrUnseeded() > ip) {
            StopWarp(false);
            return true;
        }
    }
    // 9. The jump.
    warpMessage->msg = "0.000";
    shipsMgrResend(warpMessage);
    double fuel = info.Fuel() - info.FuelJump;
    if (fuel < 0) fuel = 0;
    info.Fuel(fuel);
    shipsMgrPlay(EffectsSound::hyperspace, 0);
    p->setScaleY(Ship::shipBaseScale);
    warpOut = false;
    warpIn = true;
    switch (p->type ? p->type->shipSize() : 0) {
        case 1: playerWarpSize = 0.3; break;
        case 2: playerWarpSize = 0.4; break;
        case 3: playerWarpSize = 0.5; break;
        case 4: playerWarpSize = 0.7; break;
        case 5: playerWarpSize = 0.9; break;
        default: playerWarpSize = 0.5; break;
    }
    inWarpTime = 0;
    // Fighters still out do not come along and are blown up. Each is cut from its master before
    // the damage, and the loop walks a copy, so a change to SlaveShips during these calls cannot
    // upset the iteration.
    if (!p->SlaveShips.empty()) {
        const auto fighters = p->SlaveShips;
        for (const auto& w : fighters) {
            auto f = w.lock();
            if (!f || f->killMe) continue;
            f->MasterShip.reset();
            f->AddDamage(1000000, &DamageType::Explosion, f.get(), 0);
        }
        p->SlaveShips.clear();
    }
    // Takes one percent of the full integrity; a ship without a module in the drive slot is left
    // alone. Both callers run recalc afterwards so the ship's figures follow the worn drive.
    auto wearDrive = [&] {
        if (!drive) return;
        drive->integrity -= drive->integrityMax / 100;
        if (drive->integrity < 0) drive->integrity = 1;
    };
    // The drive wears at most once a jump: for a neutron charge above 1, or else for a distance
    // beyond the full-tank range. The range is divided by yearsInPixel to compare it with the map
    // coordinates of the route points.
    if (neutronCharging > 1) {
        wearDrive();
        if (GameServicesState::CloudAchives && Achievement::RiskyRefueling) GameServicesState::CloudAchives->Unlock(Achievement::RiskyRefueling);
        info.recalc(false, false);
    } else if (route.size() >= 2 && route[0] && route[1]) {
        const double dx = route[1]->secXf - route[0]->secXf;
        const double dy = route[1]->secYf - route[0]->secYf;
        if (std::sqrt(dx * dx + dy * dy) > info.JumpMaxFullFuel / GalaxyScale::yearsInPixel) {
            wearDrive();
            info.recalc(false, false);
        }
    }
    neutronCharging = 0;
    // The ship is put far behind the origin along its own heading, so that flying on brings it
    // toward the centre. Its velocity keeps its direction and gets length 120: (3, 4) becomes (72,
    // 96). A ship at rest has no direction to keep and takes the heading instead.
    const double theta = p->rotation() + p->rotationBase;
    p->setPosition(-std::cos(theta) * 500000 * screen::systemScale, -std::sin(theta) * 500000 * screen::systemScale);
    const double len = std::hypot(p->speedX, p->speedY);
    if (len > 0) {
        p->speedX = p->speedX / len * 120;
        p->speedY = p->speedY / len * 120;
    } else {
        p->speedX = std::cos(theta) * 120;
        p->speedY = std::sin(theta) * 120;
    }
    p->speed = 120;
    // Sent last, so that listeners find the fuel, position, speed and warp flags of the finished
    // jump.
    shipsMgrBus().dispatchEventWith(Events::WARPED, true);
    return false;
}

void ShipsManager::warpInStep(double dt) {
    Ship* p = player_ship.get();
    inWarpTime += dt;
    if (inWarpTime > screen::warpTimeSec) {
        warpIn = false;
        warpOutSound = false;
        // CalcAngle takes both x values first and then both y values, so this is the direction of
        // flight. The ship is set down 150 units outside warpOutDist, on the side it comes from,
        // and drifts toward the origin at speed 2.
        const double a = MathE::CalcAngle(0, p->speedX, 0, p->speedY);
        const double r = PlanetManager::warpOutDist + 150;
        p->setPosition(-r * std::cos(a), -r * std::sin(a));
        p->speedX = 2 * std::cos(a);
        p->speedY = 2 * std::sin(a);
        p->speed = 2;
        shipsMgrPlay(EffectsSound::warpOut, 0);
        shipsMgrStop(EffectsSound::hyperspace);
        shipsMgrPlay(EffectsSound::warpStop, 0);
        shipsMgrBus().dispatchEventWith(Events::WAPR_END, true);
        shipsMgrNotice("BUTTON_ACTION_WARP_END");
        // Read after WAPR_END has gone out, so any change its listeners make to the planned route
        // shows in the name. With no route the notice ends in an empty name.
        std::string entered;
        if (GalaxyMapView* map = GalaxyMapView::_view; map && !map->plannedRoute().empty() && map->plannedRoute()[0])
            entered = map->plannedRoute()[0]->name;
        shipsMgrNotice("BUTTON_ACTION_WARP_END_SYSTEM_" + entered);
        inWarpTime = 0;
    }
    // The ship is fetched anew because listeners have run since p was taken and may have replaced
    // or dropped it.
    if (Ship* q = player_ship.get()) {
        q->LeftEngineOn = true;
        q->RightEngineOn = true;
    }
    Render::SHAKE = 6;
}

// The flags are cleared for any living ship, but the sounds, the message and the damage need a
// speed above 2, so stopping a nearly still ship is silent. The damage is one percent of the
// drive's full integrity.
void ShipsManager::StopWarp(bool damage) {
    Ship* p = player_ship.get();
    if (!p || p->killMe || !p->info) return;
    warpOut = false;
    warpOutSound = false;
    if (!(p->speed > 2)) return;
    shipsMgrStop(EffectsSound::warpPrepare);
    shipsMgrPlay(EffectsSound::warpStop, 0);
    shipsMgrStop(EffectsSound::warpIn);
    warpMessage->msg = shipsMgrText("EmergencyStopMsg");
    shipsMgrResend(warpMessage);
    if (damage && !p->killMe && p->rendered && p->modules) {
        const int32_t i = p->modules->GetModulesIndexByCategory(&ModuleSubType::DeepSpaceDrive);
        if (i > 0) {
            if (Module* m = p->modules->at(i)) m->integrity -= m->integrityMax / 100;
        }
    }
}

// Only marks the object through killMe. The effect is added before that, and the notice with the
// name is sent for ships alone.
void ShipsManager::WarpOut(GameObject* obj) {
    if (!obj) return;
    if (dynamic_cast<Ship*>(obj)) shipsMgrNotice("BUTTON_ACTION_SHIP_WARPED_" + obj->Name);
    if (ParticalsManager* pm = shipsMgrParticles()) pm->AddWarpEffect(obj, 0);
    obj->killMe = true;
}

void ShipsManager::WarpTeleport(GameObject* obj, int32_t x, int32_t y) {
    if (!obj) return;
    obj->setPosition(x, y);
    // A ship's rotation is its course plus a quarter turn, as in warpPrepare, so taking a quarter
    // turn from the outward angle makes the arrival face the origin. At (100, 0) the angle is 0
    // and the rotation -90 degrees.
    obj->setRotation(MathE::CalcAngle(0, x, 0, y) - kPi / 2);
    // The object starts at no size; for ships WarpOutScale is raised along with it.
    obj->setScale(0);
    if (auto* ship = dynamic_cast<Ship*>(obj)) ship->WarpOutScale = true;
    if (ParticalsManager* pm = shipsMgrParticles()) pm->AddWarpEffect(obj, 0);
}

// ---------------------------------------------------------------------------
// Target scans

void ShipsManager::targetScans(double step) {
    Ship* p = player_ship.get();
    if (!p || p->killMe || !p->info) return;
    Ship* t = p->targetShip();
    if (!t || t->killMe || !t->info) return;
    const int32_t d = GameObject::Distance(t, p);
    const ShipInfo& mine = *p->info;
    ShipInfo& theirs = *t->info;
    // Crime scan.
    if (mine.scannerPirateDist > 0 && mine.scannerPirateDist > d && !t->pirateScanned) {
        theirs.scannerPirateTime += step;
        shipsMgrPlay(EffectsSound::scanningModule, 0);
        if (theirs.scannerPirateTime < 5) {
            const int32_t pct = engine::toInt32(std::floor(theirs.scannerPirateTime / 5 * 100));
            shipsMgrMessage(shipsMgrText("Checking\xD0\xA1rimes") + std::to_string(pct) + "%", 1.0,
                            &TextColor::BlueLight, "scnPrt");
        } else {
            shipsMgrPlay(EffectsSound::infoSound, 0);
            theirs.scannerPirateTime = 0;
            t->pirateScanned = true;
            shipsMgrMessage(shipsMgrText("Checking\xD0\xA1rimes") + "100%", 3.0, &TextColor::Green, "scnPrt");
            // A scanned pirate turns on the player in 40 % of cases. A trader fails the first test
            // whatever the roll, so one in a combat ship has an even chance of becoming a pirate,
            // drawn from a second number.
            if (shipsMgrUnseeded() < 0.4 && t->behaivor == &NPCType::Pirate) {
                t->setTarget(p);
                t->AttackMode = true;
            } else if (shipsMgrUnseeded() < 0.5 && t->behaivor == &NPCType::Trader && t->type &&
                       t->type->shipPurpose == &ShipPurposeType::Combat) {
                t->behaivor = &NPCType::Pirate;
            }
        }
    } else {
        theirs.scannerPirateTime = 0;
    }
    // Cargo scan.
    if (mine.scannerCargoDist > 0 && mine.scannerCargoDist > d && t->cargoScanned.empty()) {
        theirs.scannerCargoTime += step;
        shipsMgrPlay(EffectsSound::scanningModule, 0);
        if (theirs.scannerCargoTime < 5) {
            const int32_t pct = engine::toInt32(std::floor(theirs.scannerCargoTime / 5 * 100));
            shipsMgrMessage(shipsMgrText("CargoScan") + std::to_string(pct) + "%", 1.0, &TextColor::BlueLight,
                            "scnCrg");
        } else {
            theirs.scannerCargoTime = 0;
            shipsMgrPlay(EffectsSound::infoSound, 0);
            std::string result;
            if (const CargoData* c = theirs.cargo.get()) {
                const std::vector<MarketSource> list = c->GetCargoList();
                if (!list.empty()) result = list.front().goods->Name() + " " + std::to_string(list.front().cargo);
            }
            // A hold that reads as nothing is marked with the empty text, so it is not scanned again.
            if (result.empty()) result = shipsMgrText("CargoEmpty");
            // The text lookup gives an empty string for a key without a translation. Without this
            // dash the scan would then start over every 5 seconds.
            if (result.empty()) result = "-";
            t->cargoScanned = result;
            shipsMgrMessage(shipsMgrText("CargoScan") + "100% (" + t->cargoScanned + ")", 4.0, &TextColor::Green,
                            "scnCrg");
        }
    } else {
        theirs.scannerCargoTime = 0;
    }
}

// ---------------------------------------------------------------------------
// The nearest star: heat, overcharge, gravity, burn, scooping, overheat

void ShipsManager::nearestStarStep(double step) {
    Ship* p = player_ship.get();
    if (!p || !p->info || !hasNearStars) return;
    ShipInfo& info = *p->info;
    // Nearest star of the group (the first of equals wins).
    std::shared_ptr<PlanetSputAst> star;
    double best = std::numeric_limits<double>::max();
    const size_t n = nearStars.size();
    // Squared distances are enough for comparing, and stars that no longer exist are skipped. The
    // shared pointer keeps the chosen star alive for the rest of the step.
    for (size_t i = 0; i < n; ++i) {
        auto s = nearStars[i].lock();
        if (!s) continue;
        const double dx = s->x() - p->x();
        const double dy = s->y() - p->y();
        const double d2 = dx * dx + dy * dy;
        if (d2 < best) {
            best = d2;
            star = s;
        }
    }
    if (!star || !star->planet || !star->planet->planetType) return;
    const PlanetNew& body = *star->planet;
    const int32_t id = body.planetType->_id;
    // Both tests rely on the order of the type ids: the compact bodies form one unbroken run from
    // StarN_Burster to BlackHole, and those up to StarN_XRay have beams.
    const bool compact = id >= PlanetType::StarN_Burster->_id && id <= PlanetType::BlackHole->_id;
    const double bearing = MathE::CalcAngle(p->x(), star->x(), p->y(), star->y());
    bool beam = false;
    if (compact && id <= PlanetType::StarN_XRay->_id) {
        // Two beams point in opposite directions. The ship is in one when its bearing lies within
        // neutronAngleDelta plus 10 degrees on either side of the axis.
        const double width = body.neutronAngleDelta + kPi / 18;
        beam = MathE::TwoAngles2(bearing, body.neutronBaseAngle) < width ||
               MathE::TwoAngles2(bearing, body.neutronBaseAngle + kPi) < width;
    }
    // Heat: 1 within the body, falling to 0 about 556 units outside it.
    const double heat = StarHeat::At({star->x(), star->y(), static_cast<double>(body.planetSize)}, p->x(), p->y());
    bool scoopable = false;
    if (heat <= 0) {
        shipsMgrStop(EffectsSound::star);
    } else {
        // Heating by distance is limited to 4 a second. Inside the body a ship slower than 2 gets
        // more on top: 2 at speed 1.5, and 3 at speed 1 or below, where the max also prevents a
        // division by zero.
        double rise = std::min(4.0, info.TemperatureIncrease * heat * 8);
        if (heat == 1 && p->speed < 2) rise += 3 / std::max(p->speed, 1.0);
        info.Temperature += rise * step;
        Render::SHAKE = 4 * heat;
        shipsMgrContinue(EffectsSound::star, 19999);
        scoopable = heat > 0.15 && body.planetType->fuel;
    }
    const bool scoopFlag = scoopable && info.Fuel() < info.FuelMax();
    // Cleared on each step and set again below only while gravity acts, so the push ends once the
    // ship is out of the zone.
    p->forcePush = false;
    if (compact && heat > 0) {
        if (beam) {
            // Six seconds in the beam bring the charge to 1. The previous value lets RECALC_JUMP
            // go out only in the step that crosses 1, not on every step after it.
            neutronCharging += step / 6;
            if (neutronChargingPrev < 1 && neutronCharging >= 1) shipsMgrBus().dispatchEventWith(Events::RECALC_JUMP, true);
            neutronChargingPrev = neutronCharging;
            if (updateCounterOvercharge > screen::calc_fps / 10) {
                updateCounterOvercharge = 0;
                // Only the shown figure stops at 100%; the charge itself goes on rising.
                const int32_t pct = engine::toInt32(std::floor(std::min(1.0, neutronCharging) * 100));
                overMessage->msg = shipsMgrText("Overcharge") + std::to_string(pct) + "%";
                shipsMgrResend(overMessage);
            }
        }
        if (heat > 0.2) {
            // Gravity: pull toward the body and spin, harder on a helpless ship.
            const double gd = shipsMgrGameDynamic();
            double pull = info.Acceleration * gd * std::min(5 * heat, 1.0);
            const double spin = step * heat;
            p->rotationInert += spin * gd;
            // Outside the body one running engine is enough to resist; inside it both must run. A
            // helpless ship gets a further full Acceleration of pull and twice the spin.
            const bool helpless = heat < 1 ? (!p->LeftEngineOn && !p->RightEngineOn)
                                           : !(p->LeftEngineOn && p->RightEngineOn);
            if (helpless) {
                pull += info.Acceleration;
                p->rotationInert += spin * gd;
            }
            const double cap = p->rotationInertMax * 1.5 * gd;
            if (p->rotationInert > cap) p->rotationInert = cap;
            double force = pull;
            // The two cases exclude each other, so the pull is reduced at most once in the outer
            // part of the zone.
            if (!beam && heat < 0.6) force = pull / 1.8;
            if (beam && heat < 0.7) force = pull / 2;
            p->speedX += force * std::cos(bearing) * step;
            p->speedY += force * std::sin(bearing) * step;
            p->forcePush = true;
            shipsMgrMessage(shipsMgrText("BlackHoleForceAlert"), 1.0, &TextColor::Red, "gravity");
            // Burn: a slow ship deep in the zone loses 1 % of its hull a second.
            if (heat > 0.5 && p->speed < 2) {
                std::shared_ptr<ParticleBase> part;
                if (shipsMgrUnseeded() < 0.2) {
                    if (ParticalsManager* pm = shipsMgrParticles()) part = pm->AddTempShipPart(p, 1, 1.0);
                }
                info.Hull(info.Hull() - info.HullMax / 100 * step);
                // On steps without a new fragment part is null and the cast gives null, so nothing
                // is set. A fragment flies toward the star.
                if (auto* fragment = dynamic_cast<ShipPartParticle*>(part.get())) fragment->_direction = bearing;
            }
        }
    }
    // Fuel scooping.
    const bool scoopOn = info.FuelScoopIndex >= 0 && p->modules && p->modules->isOnModule(info.FuelScoopIndex);
    // Out of reach, with a full tank or too little heat, the scoop closes over two seconds from
    // full flow. It must end at exactly 0, since the opening branch starts its sounds on that
    // value.
    if (!scoopFlag) {
        if (info.FuelScoping > 0) {
            info.FuelScoping -= info.FuelScopingMax * step / 2;
            if (info.FuelScoping <= 0) {
                shipsMgrStop(EffectsSound::fuelScoop);
                info.FuelScoping = 0;
                shipsMgrBus().dispatchEventWith(Events::RECALC_JUMP, true);
            }
        }
    } else {
        if (info.FuelScoping < info.FuelScopingMax && scoopOn) {
            if (info.FuelScoping == 0) {
                shipsMgrPlay(EffectsSound::fuelScoopOpen, 0);
                shipsMgrPlay(EffectsSound::fuelScoop, 9999999);
            }
            // Opening takes ten seconds to full flow, and the heat limits how far it gets: at 0.16
            // the cap is half of FuelScopingMax, from 0.32 up all of it.
            info.FuelScoping += info.FuelScopingMax * step / 10;
            const double cap = info.FuelScopingMax * std::min(heat / 0.32, 1.0);
            if (info.FuelScoping > cap) info.FuelScoping = cap;
        }
        if (info.FuelScoping > 0 && scoopOn) {
            if (ParticalsManager* pm = shipsMgrParticles()) pm->AddSpark(body.planetType->color, p, star.get());
        }
    }
    // Stands outside the branches, so a scoop that is closing but still switched on keeps
    // delivering its falling flow, up to a full tank.
    if (info.FuelScoping > 0 && scoopOn) info.Fuel(std::min(info.FuelMax(), info.Fuel() + info.FuelScoping * step));
    // Overheat.
    if (info.Temperature > 100) {
        // The loss grows in stages of 50 degrees: at 120 the factor is 1 and the hull loses 0.3 %
        // a second, at 150 it is 2 and the loss 0.6 %. The module in slot 0 gets the same value,
        // so its integrity stays in step with the hull.
        double hull = info.Hull() - info.HullMax * 0.003 * step * std::floor((info.Temperature - 50) / 50);
        if (hull < 0) hull = 0;
        info.Hull(hull);
        if (Module* h = p->modules ? p->modules->at(0) : nullptr) h->integrity = hull;
    }
}

