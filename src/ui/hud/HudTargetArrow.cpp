/*
 * Follows the chosen target and turns its place relative to the ship into a frame, a border arrow
 * and a zoom. onSetArrowToObject stores the target; DrawArrow reads it again on each call, moves
 * the zoom, chooses near mode (0) or far mode (1) and updates the frame and arrow to match.
 * CalcSignal works apart from the target and counts the selected bodies by direction. The mode,
 * timers, averages and zoom acceleration live in inGameUI between calls, and several of them
 * advance per call, so their pace depends on how often DrawArrow runs.
 */
#include "ui/hud/HudTargetArrow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Convert.h"
#include "engine/MathConstants.h"
#include "objects/GameObject.h"
#include "objects/Planets/PlanetNew.h"
#include "objects/Planets/PlanetSputAst.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "objects/Stations/StationOrbital.h"
#include "render/Render.h"
#include "base/screen.h"
#include "base/GameGlobals.h"
#include "base/globalSettings.h"
#include "system/Save/SettingsData.h"
#include "system/Save/SettingsSave.h"
#include "system/chances/PlanetConfig.h"
#include "data/ArrowTarget.h"
#include "data/ButtonNames.h"
#include "ui/SignalCircle.h"
#include "ui/Spectrum.h"
#include "ui/HudSupport.h"
#include "ui/PlanetArrowInactive.h"
#include "ui/hud/HudScanning.h"
#include "ui/SelectionSQ.h"
#include "ui/inGameUI.h"
#include "universe/Managers/ShipsManager.h"

namespace {

// Points into the live settings, so the zoom DrawArrow writes through it changes the setting
// itself. Null until the settings save exists.
SettingsData* arrowSettings() { return GameGlobals::save_settings ? &GameGlobals::save_settings->_settings : nullptr; }

double arrowRound(double v) { return std::floor(v + 0.5); }

// A speed flown (world units a 1/60 s) in light-seconds a second, a
// light-second being `scale` world units: the arrow tells its distance in
// light-seconds, so its time to arrive is that distance over this.
double LightSecondsASecond(double speed, double scale) { return speed * 60 / scale; }

// A maximum of zero or less gives 0 instead of a division by zero. The result is not clamped, so a
// value above its maximum gives more than 1.
double arrowFraction(double v, double max) { return max > 0 ? v / max : 0; }

// Rounded down, so 100 appears only at full value: 199 of 200 reads 99.
int32_t arrowPercent(double v, double max) { return engine::toInt32(std::floor(arrowFraction(v, max) * 100)); }

void arrowMoveZoomToRest(inGameUI& ui, SettingsData& s) {
    // Closes a quarter of the remaining gap per call: with a rest zoom of 0.2, a zoom of 1.0 goes
    // to 0.8, then to 0.65.
    s.gameplay_zoom += (ui.ZoomMaxUsingPlayerShipSize - s.gameplay_zoom) / 4;
}

} // namespace

void HudTargetArrow::onSetArrowToObject(inGameUI& ui, const std::shared_ptr<ArrowTarget>& target) {
    ui.arrowTarget = target;
    Ship* player = ShipsManager::player_ship.get();
    if (!player || !target) return;
    player->targetObject = target->arrowObject;
    auto obj = target->arrowObject.lock();
    // A ship that is itself targeting the player is announced as a selected enemy.
    if (auto* ship = dynamic_cast<Ship*>(obj.get()); ship && ship->target() == player)
        HudSupport::SendButton(ButtonNames::BUTTON_CLICK_SELECT_ENEMY);
}

int HudTargetArrow::SignalBin(double shipX, double shipY, double bodyX, double bodyY, int step) {
    if (step <= 0) step = 5;
    // At least one bin, so a step above 360 cannot lead to a modulo by zero below.
    const int bins = std::max(1, 360 / step);
    const double a = std::atan2(bodyY - shipY, shipX - bodyX);
    // Bin 0 lies towards greater x and the bins run towards greater y. With step 5, a body
    // straight towards greater y has a = pi/2, so 90 / 5 = bin 18; one towards smaller x is bin
    // 36. Rounding centres each bin on its direction, so a body just short of the full turn gives
    // 72, which the modulo brings back to 0.
    const double raw = std::floor((kPi - a) * 180 / kPi / step + 0.5);
    int bin = engine::toInt32(raw);
    bin %= bins;
    if (bin < 0) bin += bins;
    return bin;
}

void HudTargetArrow::CalcSignal(inGameUI& ui) {
    if (!ui.spectrum || ui.spectrum->spectrumY == static_cast<double>(screen::height)) return;
    // The same fallback step as in SignalBin, so a returned bin always fits the vector sized here.
    const int step = ui.signalWaveStep > 0 ? ui.signalWaveStep : 5;
    const size_t bins = static_cast<size_t>(std::max(1, 360 / step));
    if (ui.signalToComponents.size() < bins) ui.signalToComponents.resize(bins, 0);
    std::fill(ui.signalToComponents.begin(), ui.signalToComponents.begin() + static_cast<std::ptrdiff_t>(bins), 0u);
    for (const auto& p : ui.selectedPlanets) {
        if (!p) continue;
        const int bin = SignalBin(ui.shipX, ui.shipY, p->x_real, p->y_real, step);
        ui.signalToComponents[static_cast<size_t>(bin)] += 1;
    }
    if (ui.signalWaves) ui.signalWaves->SetSignal(ui.signalToComponents);
}

void HudTargetArrow::DrawArrow(inGameUI& ui) {
    // Made on the first call, so the code below can use ui.arrow without a null test.
    if (!ui.arrow) {
        auto a = std::make_shared<PlanetArrowInactive>(0xFF4AA5FF);
        a->setPosition(screen::width / 2.0, screen::height / 2.0);
        a->setAlpha(0.5);
        ui.arrow = ui.arrowsSprite ? ui.arrowsSprite->addChild(a) : ui.addChild(a);
    }
    ++ui.checkMappedSkip;
    if (ui.checkMappedSkip % 10 == 0) {
        ui.checkMappedSkip = 0;
        HudScanning::CheckMappedPlanets(ui);
    }
    SettingsData* settings = arrowSettings();
    const bool autoZoom = settings && settings->gameplay_autoZoom;
    Ship* player = ShipsManager::player_ship.get();
    if (autoZoom && player) {
        if (ShipsManager::warpOut || ShipsManager::warpIn) {
            ui.ZoomMaxUsingPlayerShipSize = globalSettings::zoomMax;
        } else {
            // A ship without a type counts as size 0 and, like any size not listed, rests at
            // zoomMax.
            const int32_t size = player->type ? player->type->shipSize() : 0;
            switch (size) {
            case 1:
            case 2: ui.ZoomMaxUsingPlayerShipSize = globalSettings::zoomMax * 2 / 3; break;
            case 3: ui.ZoomMaxUsingPlayerShipSize = globalSettings::zoomMax / 3; break;
            case 4: ui.ZoomMaxUsingPlayerShipSize = 0; break;
            case 5: ui.ZoomMaxUsingPlayerShipSize = globalSettings::zoomMin * 0.5; break;
            default: ui.ZoomMaxUsingPlayerShipSize = globalSettings::zoomMax; break;
            }
        }
    }

    // The target is held weakly: no target and a target already destroyed both end in the branch
    // below, which hides the arrow and the frame.
    std::shared_ptr<GameObject> obj = ui.arrowTarget ? ui.arrowTarget->arrowObject.lock() : nullptr;
    if (!obj) {
        ui.arrow->setVisible(false);
        if (ui.selection) ui.selection->setVisible(false);
        if (player && player->info) {
            player->info->scannerPirateTime = 0;
            player->info->scannerCargoTime = 0;
        }
        if (autoZoom) arrowMoveZoomToRest(ui, *settings);
        return;
    }
    ArrowTarget& t = *ui.arrowTarget;
    t.arrowX = obj->x();
    t.arrowY = obj->y();
    // A killed object is let go, but the position copied above still serves this call. With obj
    // empty the cast below gives no ship, and the next call finds no object and hides the arrow.
    if (obj->killMe) {
        t.arrowObject.reset();
        obj.reset();
    }
    const double angle = std::atan2(t.arrowY - ui.shipY, ui.shipX - t.arrowX);
    const double dx = t.arrowX - ui.shipX;
    const double dy = t.arrowY - ui.shipY;
    const double dist = std::sqrt(dx * dx + dy * dy);
    const double viewDest = Render::viewScaleDest != 0 ? Render::viewScaleDest : 0.61;
    // The world distance that separates a near target from a far one. It shrinks as the view scale
    // grows: a smaller side of 600 at scale 0.5 gives 600 / 0.5 * 0.6 = 720.
    ui.screenDist = screen::minSide / viewDest * 0.6;
    Ship* targetShip = dynamic_cast<Ship*>(obj.get());

    if (autoZoom) {
        if (targetShip) {
            const double goal = dist < 0.8 * ui.screenDist ? ui.ZoomMaxUsingPlayerShipSize : globalSettings::zoomMin;
            // The zoom speeds up towards its goal and halves its speed within 0.03 of it. At 60
            // fps a call adds 1/60, about 0.017, and the second call already meets the limit of
            // 0.02 per call.
            const double diff = goal - settings->gameplay_zoom;
            const double fps = screen::calc_fps > 0 ? screen::calc_fps : 60;
            if (diff < -0.03) ui.ZoomAcceleration += -1 / fps;
            else if (diff > 0.03) ui.ZoomAcceleration += 1 / fps;
            else ui.ZoomAcceleration /= 2;
            ui.ZoomAcceleration = std::clamp(ui.ZoomAcceleration, -0.02, 0.02);
            settings->gameplay_zoom += ui.ZoomAcceleration;
        } else {
            arrowMoveZoomToRest(ui, *settings);
        }
    }

    // Keeps a target near the border distance from flipping the mode on each call. The timer gains
    // 5 per call, so at 60 fps it must pass 30: the next switch can come seven calls after the
    // last one.
    const bool canSwitch = ui.arrowModeSwitchTime > static_cast<double>(screen::calc_fps) * 0.5;
    if (dist < ui.screenDist && ui.arrowMode == 1 && canSwitch) {
        ui.arrowMode = 0;
        ui.arrowModeSwitchTime = 0;
    } else if (dist >= ui.screenDist && ui.arrowMode == 0 && canSwitch) {
        ui.arrowMode = 1;
        ui.arrowModeSwitchTime = 0;
    }
    ui.arrowModeSwitchTime += 5;

    ShipInfo* tInfo = targetShip ? targetShip->info.get() : nullptr;
    auto setBars = [&] {
        if (!ui.selection) return;
        if (tInfo)
            ui.selection->SetHullShieldsValues(arrowFraction(tInfo->Hull(), tInfo->HullMax),
                                               arrowFraction(tInfo->Shield(), tInfo->ShieldMax),
                                               tInfo->ShieldIsBroken());
        else ui.selection->SetHullShieldsValues(0, 0, false);
    };
    if (ui.arrowMode == 0) {
        if (targetShip) ui.arrow->SetText("", "");
        setBars();
        ui.arrow->setVisible(false);
    } else {
        const double scale = screen::systemScale != 0 ? screen::systemScale : 1;
        if (ui.shipInfo) {
            // The time to arrive at the speed flown; a ship at rest arrives at no time.
            const double lsPerSecond = LightSecondsASecond(ui.shipInfo->Speed, scale);
            if (lsPerSecond > 0) {
                // With a scale of 100, a speed of 5 is 3 light-seconds a second; a target 1200
                // units away is 12 light-seconds off and gives 4 seconds.
                ui.secToTemp = (dist / scale) / lsPerSecond;
            } else {
                ui.secToTemp = 0;
                ui.secTo = 0;
                ui.secToSum = 0;
                ui.secToSkip = 0;
            }
            // An arrival more than 100 seconds away counts as 0, and the seconds are left out of
            // the line once the average is 0.
            if (ui.secToTemp > 100) ui.secToTemp = 0;
        }
        const int32_t d = engine::toInt32(dist / scale);
        ui.secToSkip += 1;
        ui.secToSum += ui.secToTemp;
        // The time shown is the mean of ten calls, which steadies it against small changes of
        // speed and distance.
        if (ui.secToSkip >= 10) {
            ui.secTo = arrowRound(ui.secToSum / ui.secToSkip);
            ui.secToSkip = 0;
            ui.secToSum = 0;
        }
        std::string line1 = t.arrowText + " " + std::to_string(d) + "ls ";
        if (ui.secTo > 0) line1 += std::to_string(engine::toInt32(ui.secTo)) + "s";
        std::string line2;
        if (targetShip && tInfo) {
            line2 = "SHLD: " + std::to_string(arrowPercent(tInfo->Shield(), tInfo->ShieldMax)) +
                    "% HULL: " + std::to_string(arrowPercent(tInfo->Hull(), tInfo->HullMax)) + "% " +
                    targetShip->cargoScanned;
        }
        setBars();
        ui.arrow->Set(kPi - angle, line1, line2, ui.arrowShift);
        ui.arrow->setVisible(true);
    }

    SelectionSQ* sel = ui.selection;
    // Runs when the frame is hidden or still tagged to another object, so an unchanged target with
    // a visible frame does not send the select button again on each call. A target killed in this
    // call is skipped, as obj is empty.
    if (sel && obj && (!sel->visible() || !sel->isTag(obj.get())) && !inGameUI::prevVis && obj->visible()) {
        sel->setVisible(true);
        if (targetShip) sel->tagSize = 2.0 * targetShip->shipRadius;
        else if (auto* st = dynamic_cast<StationOrbital*>(obj.get())) sel->tagSize = 0.8 * st->width();
        else if (auto* moon = dynamic_cast<PlanetSputAst*>(obj.get()); moon && moon->planet)
            sel->tagSize = moon->planet->planetSize;
        else sel->tagSize = 45;
        sel->SetSize(1000);
        sel->CurrSizeTemp = 1.5 * sel->tagSize;
        sel->setAlpha(1);
        sel->tag = obj;
        if (targetShip) HudSupport::SendButton(std::string(ButtonNames::BUTTON_ACTION_SELECT_SHIP_) + targetShip->Name);
    }
}
