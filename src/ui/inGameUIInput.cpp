/*
 * Touches and button names turn into writes to the shared controls record (turn, brake, fire,
 * boost) or into direct changes to the player's ship, its weapons and the settings. A press comes
 * in through OnButtonStartTouch and its release through OnButtonEndTouch; held inputs such as fire
 * and brake are set by the first and cleared by the second, so the two have to come in pairs. The
 * engine areas have their own path, onTouchEngine, which feeds the stick or the turn flags and
 * shares AttackManual with the fire button. Bound quick buttons are looked up in the settings and
 * mostly sent back out on the bus under the name of the button they stand for. Names not handled
 * here go to actionHandlers in order until one returns true.
 */
#include "ui/inGameUI.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/geom/Point.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "objects/GameObject.h"
#include "data/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/ui/MapTextures.h"
#include "render/LinesBatch.h"
#include "render/Render.h"
#include "base/Text.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "base/lang.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/BindButtons.h"
#include "system/Events.h"
#include "system/Input/GamePad.h"
#include "system/PlayerControls.h"
#include "system/Save/ExtraData.h"
#include "system/Save/Module.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/StickControl.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "data/ArrowTarget.h"
#include "data/ButtonNames.h"
#include "render/CanvasButton.h"
#include "ui/CargoBoxPanel.h"
#include "ui/DropDownMenu.h"
#include "ui/HudProgressBar.h"
#include "data/MessageInfo.h"
#include "ui/ModuleReadiness.h"
#include "ui/RoundMenu.h"
#include "ui/SignalCircle.h"
#include "ui/Spectrum.h"
#include "data/TextColor.h"
#include "data/DialogAnswer.h"
#include "ui/enemiesControl.h"
#include "ui/HudSupport.h"
#include "render/MessagePanel.h"
#include "ui/MiniMap.h"
#include "ui/PlanetArrowInactive.h"
#include "ui/SelectionSQ.h"
#include "ui/weaponControl.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"
#include "ui/inGameUIParts.h"

// The in-flight interface's input: touches of the engine areas and buttons
// routed to the HUD's actions, and the actions themselves.

// ------------------------------------------------------------------ input routing

void inGameUI::OnButtonStartTouch(const std::string& name) {
    // The settings can be absent (null); the three bound buttons then do nothing, while fire,
    // brake and attack work without them.
    const SettingsData2* s2 = ingameSettings2();
    if (name == ButtonNames::BUTTON_ACTION_FIRE) {
        AttackManual(engine::TouchPhase::Began);
    } else if (name == ButtonNames::BUTTON_ACTION_BRAKE) {
        controls->brake = true;
    } else if (name == ButtonNames::BUTTON_ACTION_ATTACK) {
        // Only the moment of the press is kept here. The weapons are drawn or put away on release,
        // when ActionAttack measures how long the button was held.
        attackButtonStartTime = engine::Clock::getTimer();
    } else if (name == ButtonNames::BUTTON_ACTION_FN1) {
        if (s2) RunBindActionStart(s2->bindedButton);
    } else if (name == ButtonNames::BUTTON_ACTION_FN2) {
        if (s2) RunBindActionStart(s2->binded2Button);
    } else if (name == ButtonNames::BUTTON_ACTION_FN3) {
        if (s2) RunBindActionStart(s2->binded3Button);
    }
}

// Works in one of two modes, chosen by the stickControl setting (stick mode when there are no
// settings). In stick mode the left area drives the stick and the right one fires; otherwise each
// area is a held turn button and the stick is hidden.
void inGameUI::onTouchEngine(engine::TouchEvent& e) {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship || !ship->info) return;
    const SettingsData* s1 = ingameSettings();
    const SettingsData2* s2 = ingameSettings2();
    const bool stickMode = s2 ? s2->stickControl : true;
    if (stickMode) {
        // With an active pad the stick is shown only if the settings ask for the interface
        // alongside it; without settings an active pad hides it.
        if (Stick) Stick->setVisible((s2 && s2->showUIWithGamepad) || !GamePad::Active);
        const auto& touches = e.touches();
        for (size_t i = 0; i < touches.size(); ++i) {
            TouchTemp = touches[i];
            // Each area hears every touch of the frame: it acts on its own only.
            if (TouchTemp.target != e.currentTarget()) continue;
            if (TouchTemp.target == leftEngineButton) {
                if (!Stick) continue;
                // The stick sits in the HUD's own space, which the game's layer
                // scales: the finger's screen point is taken into that space, so
                // the stick appears under the finger and its radius is the HUD's.
                engine::Point at{TouchTemp.globalX, TouchTemp.globalY};
                if (Stick->parent()) at = Stick->parent()->globalToLocal(at);
                switch (TouchTemp.phase) {
                    case engine::TouchPhase::Began:
                        Stick->SetStart(at.x, at.y, 30, TouchTemp.id);
                        Stick->Update(at.x, at.y);
                        break;
                    case engine::TouchPhase::Ended: Stick->End(); break;
                    case engine::TouchPhase::Moved:
                    case engine::TouchPhase::Hover: Stick->Update(at.x, at.y); break;
                    // A resting finger sends nothing, so the stick keeps the position last given
                    // to it.
                    case engine::TouchPhase::Stationary: break;
                }
            } else if (TouchTemp.target == rightEngineButton) {
                // AttackManual reacts to Began and Ended alone, so a finger sliding within the
                // area keeps firing until it is lifted.
                AttackManual(TouchTemp.phase);
            }
        }
        return;
    }
    if (Stick) Stick->setVisible(false);
    const bool invert = s1 && s1->gameplay_control_invert;
    const auto& touches = e.touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        TouchTemp = touches[i];
        if (TouchTemp.target != e.currentTarget()) continue;
        const bool isLeft = TouchTemp.target == leftEngineButton;
        const bool isRight = TouchTemp.target == rightEngineButton;
        if (!isLeft && !isRight) continue;
        // A reference to the member, so the assignments below change leftEngine or rightEngine
        // itself.
        bool& held = isLeft ? leftEngine : rightEngine;
        engine::Image* area = isLeft ? leftEngineButton : rightEngineButton;
        const char* notice = isLeft ? ButtonNames::BUTTON_ENGINE_LEFT : ButtonNames::BUTTON_ENGINE_RIGHT;
        // Cleared first, so an Ended touch leaves the area released without a line of its own. The
        // state is worked out afresh for each touch: with several touches on one area, the last in
        // the list decides.
        held = false;
        switch (TouchTemp.phase) {
            case engine::TouchPhase::Began:
                held = true;
                // The bus hears of these touches only while the main story id is 9 or lower. The
                // turning below does not depend on the notices.
                if (Universe::mainStoryID <= 9)
                    engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, std::string(notice));
                break;
            case engine::TouchPhase::Ended:
                // Lifting a finger from either area while the ship is warping out also stops the
                // warp.
                if (ShipsManager::warpOut) ShipsManager::StopWarp(true);
                if (Universe::mainStoryID <= 9)
                    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(notice));
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Hover: held = true; break;
            // On iOS a finger that rests still counts as held; on other platforms this phase
            // leaves the area released and dimmed.
            case engine::TouchPhase::Stationary: held = Platform::isIOS; break;
        }
        area->setAlpha(held ? 1.0 : 0.5);
        // On a PC the area still brightens and its held flag still changes, but the turn flags are
        // left alone. Elsewhere a left touch gives true != false, so turnLeft, with normal
        // controls, and true != true, so turnRight, with inverted ones.
        if (!Platform::isPC) {
            // With the controls swapped the right area turns the ship left.
            if (isLeft != invert)
                controls->turnLeft = held;
            else
                controls->turnRight = held;
        }
    }
}

// Began and Ended must both arrive: the fire flag and needCheckValid are raised by one and lowered
// by the other. Releasing does not put the weapons away.
void inGameUI::AttackManual(engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::Began) {
        // Set before the ship is looked at, so the request to fire stands even when one of the
        // checks below returns early.
        controls->fire = true;
        ShipsManager::needCheckValid = true;
        Ship* ship = HudSupport::LivePlayer();
        if (!ship || !ship->info) return;
        // Group 0 means no weapons are out, so they are drawn first. If that is refused, the
        // target stays as it was.
        if (ship->modules && ship->modules->AttackModeWeaponGroup == 0) {
            if (!onSetAttack(true)) return;
        }
        // onSetAttack has already done this when it drew the weapons; this covers a ship whose
        // weapons were out before the press. If the arrow's object is gone, the ship keeps its
        // former target.
        if (arrowTarget) {
            if (auto target = arrowTarget->arrowObject.lock()) ship->targetObject = target;
        }
    } else if (phase == engine::TouchPhase::Ended) {
        controls->fire = false;
        ShipsManager::needCheckValid = false;
    }
}

// True means that the weapons were asked for and are now out. Putting them away returns false even
// when it succeeds, so false alone does not tell a refusal.
bool inGameUI::onSetAttack(bool on) {
    Ship* ship = HudSupport::LivePlayer();
    // Checked before the sound, so a refusal, during a warp for example, is silent and leaves
    // AttackMode as it was.
    if (!ship || !ship->rendered || ShipsManager::warpOut || ShipsManager::warpIn) return false;
    HudSupport::Play(EffectsSound::gunsInOut, 0);
    // The switch is made for drawing and for putting away alike, and it takes the opposite of
    // `on`.
    const bool weaponOn = ship->modules ? ship->modules->SwitchWeaponsGroup(!on) : false;
    if (!on || !weaponOn) {
        ship->AttackMode = false;
        return false;
    }
    ship->AttackMode = true;
    if (arrowTarget) {
        if (auto target = arrowTarget->arrowObject.lock()) ship->targetObject = target;
    }
    return true;
}

// Brings the weapons panel and AttackMode into line with the group the ship's modules report. The
// modules' group is the source; nothing is written back to it.
void inGameUI::onChangedWeaponsAttack() {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship || !ship->modules) return;
    const int32_t group = ship->modules->AttackModeWeaponGroup;
    if (group != 0) {
        if (weaponsInfo) {
            weaponsInfo->SetWeaponGroup(group);
            weaponsInfo->Show(ShipsManager::player_ship);
        }
        ship->AttackMode = true;
    } else {
        if (weaponsInfo) weaponsInfo->Hide();
        ship->AttackMode = false;
    }
}

void inGameUI::RunBindActionStart(int64_t index) {
    // The index comes from the settings, so a negative one or one past the end of the list is
    // ignored.
    if (index < 0 || index >= static_cast<int64_t>(BindButtons::Enum.size())) return;
    const BindButtons* row = BindButtons::Enum[static_cast<size_t>(index)];
    // Brake is the one bound action that needs the press as well as the release; the other rows
    // act in RunBindActionEnd. Rows are compared by address, so the list has to hold pointers to
    // the static objects themselves.
    if (row == &BindButtons::brake)
        engine::Bus::get().dispatchEventWith(Events::BUTTON_START_TOUCH, true, std::string(row->_button));
}

void inGameUI::RunBindActionEnd(int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(BindButtons::Enum.size())) return;
    const BindButtons* row = BindButtons::Enum[static_cast<size_t>(index)];
    SettingsData* s1 = ingameSettings();
    if (row == &BindButtons::flightAssist) {
        if (!s1) return;
        // The new value is stored at once, unlike the zoom step further down, which changes only
        // the settings in memory here.
        s1->gameplay_assist = !s1->gameplay_assist;
        // A failed write is told by the store; the switch holds for this run.
        (void)GameGlobals::save_settings->SaveSettings();
        if (s1->gameplay_assist)
            AddMessage(HudSupport::Text("FlightAssistOn"), 2, &TextColor::Green, "flightAss");
        else
            AddMessage(HudSupport::Text("FlightAssistOff"), 2, &TextColor::Red, "flightAss");
        return;
    }
    if (row == &BindButtons::zoom) {
        if (!s1) return;
        // Done before the step is chosen, so a press ends automatic zoom even when the zoom value
        // itself stays the same.
        s1->gameplay_autoZoom = false;
        const double z = s1->gameplay_zoom;
        double next = z;
        int32_t percent = -1;
        // Each press goes one step down and wraps at the end: 0.3, 0.2, 0.1, 0, -0.1, -0.2 and
        // back to 0.3, shown as 100, 80, 60, 40, 20 and 0 percent. The tests are bands, not
        // equalities, so a value between steps falls to the next one: 0.25 becomes 0.2 and shows
        // 80%.
        if (z > 0.2 && z <= 0.3) {
            next = 0.2;
            percent = 80;
        } else if (z > 0.1 && z <= 0.2) {
            next = 0.1;
            percent = 60;
        } else if (z > 0 && z <= 0.1) {
            next = 0;
            percent = 40;
        } else if (z > -0.1 && z <= 0) {
            next = -0.1;
            percent = 20;
        } else if (z > -0.2 && z <= -0.1) {
            next = -0.2;
            percent = 0;
        } else if (z <= -0.2) {
            next = 0.3;
            percent = 100;
        }
        if (percent < 0) return;   // above the closest step (or not a number): unchanged
        s1->gameplay_zoom = next;
        AddMessage(HudSupport::Text("ZoomValue") + std::to_string(percent) + "%", 2, &TextColor::Blue, "zoomVal");
        return;
    }
    // The remaining rows, brake among them, go out as a release under their own button name; for
    // brake this is the counterpart of the press sent by RunBindActionStart.
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(row->_button));
}

void inGameUI::OnShowMessage(engine::Event& e) {
    const std::any& d = e.data();
    // The message may come as a shared pointer or as a plain value. The pointer form of any_cast
    // gives null on a type mismatch instead of throwing, so any other payload, like an empty
    // pointer, is ignored.
    if (const auto* p = std::any_cast<std::shared_ptr<MessageInfo>>(&d)) {
        if (*p) AddMessage((*p)->msg, (*p)->duration, (*p)->color, (*p)->type);
    } else if (const auto* m = std::any_cast<MessageInfo>(&d)) {
        AddMessage(m->msg, m->duration, m->color, m->type);
    }
}

void inGameUI::AddMessage(const std::string& text, double seconds, const TextColor* color, const std::string& kind) {
    // A null colour falls back to blue.
    if (messages) messages->AddMessage(text, seconds, color ? *color : TextColor::Blue, kind);
}

bool inGameUI::ModuleReady(Ship& ship, const ModuleReadiness::Row& row) {
    // Evaluate is handed `work`, whose module slot ActionShieldCell reads after a Ready verdict.
    const ModuleReadiness::Verdict v = ModuleReadiness::Evaluate(work, ship, row);
    if (v == ModuleReadiness::Verdict::Ready) return true;
    AddMessage(ModuleReadiness::Text(v, row), 2, &TextColor::Red, row.kind);
    return false;
}

void inGameUI::Refuse(const std::string& key, const std::string& kind) {
    HudSupport::Play(EffectsSound::error, 0);
    AddMessage(HudSupport::Text(key), 2, &TextColor::Red, kind);
}

void inGameUI::HideMenusBut(const PopOutMenu* keep) {
    // Passing null spares none of the menus.
    for (PopOutMenu* m : radialMenus())
        if (m != keep) HudSupport::Hide(m);
}

// ------------------------------------------------------------------ action dispatch

void inGameUI::OnButtonEndTouch(const std::string& data) {
    // Reset before anything else, even for an empty name, so that no hold time or module slot from
    // an earlier action is reused.
    work = EndTouchValues{};
    if (data.empty()) return;
    const SettingsData2* s2 = ingameSettings2();
    if (data == ButtonNames::BUTTON_ACTION_BOOST) {
        // Boost is asked for on release, whereas the release of brake or fire clears its flag.
        controls->boost = true;
    } else if (data == ButtonNames::BUTTON_ACTION_BRAKE) {
        controls->brake = false;
    } else if (data == ButtonNames::BUTTON_ACTION_FIRE) {
        AttackManual(engine::TouchPhase::Ended);
    } else if (data == ButtonNames::BUTTON_ACTION_HEATSINK) {
        ActionHeatsink();
    } else if (data == ButtonNames::BUTTON_ACTION_POWER_SYS) {
        ActionPower(0);
    } else if (data == ButtonNames::BUTTON_ACTION_POWER_ENG) {
        ActionPower(1);
    } else if (data == ButtonNames::BUTTON_ACTION_POWER_WEP) {
        ActionPower(2);
    } else if (data == ButtonNames::BUTTON_ACTION_ATTACK) {
        ActionAttack();
    } else if (data == ButtonNames::BUTTON_ACTION_AUTOPILOT) {
        ActionAutopilot();
    } else if (data == ButtonNames::BUTTON_ACTION_SILENT_MODE) {
        ActionSilentMode();
    } else if (data == ButtonNames::BUTTON_SET_AS_TARGET || data == ButtonNames::BUTTON_SCAN_CARGO ||
               data == ButtonNames::BUTTON_ATTACK_NPC) {
        // Target names: nothing in the game sets selectedNPC, so these change nothing.
    } else if (data == ButtonNames::BUTTON_ACTION_SHIELD_CELL) {
        ActionShieldCell();
    } else if (data == ButtonNames::BUTTON_ACTION_FN1) {
        if (s2) RunBindActionEnd(s2->bindedButton);
    } else if (data == ButtonNames::BUTTON_ACTION_FN2) {
        if (s2) RunBindActionEnd(s2->binded2Button);
    } else if (data == ButtonNames::BUTTON_ACTION_FN3) {
        if (s2) RunBindActionEnd(s2->binded3Button);
    } else {
        // Devices, maps, planets, stations, menus and screens.
        for (ActionHandler handle : actionHandlers)
            if (handle(*this, data)) return;
    }
}

void inGameUI::ActionAttack() {
    // The timer counts milliseconds. A press at 10000 released at 10500 gives 0.5 and draws the
    // weapons; released at 10800 it gives 0.8 and puts them away. Exactly 0.7 still draws.
    work.holdTime = (engine::Clock::getTimer() - attackButtonStartTime) / 1000.0;
    if (work.holdTime > 0.7)
        onSetAttack(false);
    else
        onSetAttack(true);
}

// Any value other than 0 and 1 raises the weapons.
void inGameUI::ActionPower(int32_t which) {
    Ship* ship = HudSupport::LivePlayer();
    if (!ship || !ship->info) return;
    if (which == 0)
        ship->info->addPowerPrioritySystem();
    else if (which == 1)
        ship->info->addPowerPriorityEngines();
    else
        ship->info->addPowerPriorityWeapons();
}

void inGameUI::ActionAutopilot() {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship || ShipsManager::warpIn || ShipsManager::warpOut) return;
    // The lock keeps the target alive until the method ends, so it cannot vanish between the check
    // and the assignment.
    auto target = arrowTarget ? arrowTarget->arrowObject.lock() : nullptr;
    // Nothing (alive) to fly to: nothing happens, and the ship menu stays open.
    if (!target || target->killMe) return;
    // Autopilot is the Trader behaviour put on the player's own ship, with the arrow's object as
    // its target.
    ship->behaivor = &NPCType::Trader;
    ship->targetObject = target;
    if (shipMenu) shipMenu->Hide();
}

void inGameUI::ActionSilentMode() {
    Ship* ship = HudSupport::LivePlayer();
    if (ship && ship->info) {
        ship->silentMode = !ship->silentMode;
        if (ship->silentMode) {
            // Slot 0 holds the hull: shields are looked for from slot 1 on, as
            // the ship's own shield regeneration does.
            const int32_t id = ship->info->ShieldsId();
            // An id of 0 or below means no shield slot to act on; the upper bound is tested before
            // the slot is read.
            if (id > 0 && ship->modules && id < static_cast<int32_t>(ship->modules->ModulesBlocks.size())) {
                const auto& module = ship->modules->ModulesBlocks[static_cast<size_t>(id)];
                // The slot's type is confirmed before the shield is emptied and marked broken.
                // While that mark stands, ActionShieldCell refuses to start. Leaving silent mode
                // flips the flag back but restores no shield here.
                if (module && dynamic_cast<const Shields*>(module->Type())) {
                    ship->info->Shield(0);
                    ship->info->ShieldIsBroken(true);
                }
            }
            HudSupport::Play(EffectsSound::PowerOff, 0);
            AddMessage(HudSupport::Text("SilentModeActive"), 2, &TextColor::Red, "silent");
        } else {
            AddMessage(HudSupport::Text("SilentModeDeactive"), 2, &TextColor::Green, "silent");
            HudSupport::Play(EffectsSound::moduleOn, 0);
        }
    }
    // The menu closes whether or not there was a ship to switch.
    if (externalMenu) externalMenu->Hide();
}

void inGameUI::ActionHeatsink() {
    Ship* ship = ShipsManager::player_ship.get();
    if (ship && ship->info) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::Heatsink;
        row.threshold = 0.7;
        // The row's checks read the ship's info without testing it, so they rely on the null test
        // made before the row is built.
        row.noAmmo = [](Ship& s) { return s.info->heatCount < 1; };
        row.already = [](Ship& s) { return s.HeatsinkActivated; };
        row.kind = "noHeatsink";
        if (ModuleReady(*ship, row)) {
            ship->info->ActivateExternal(&ModuleSubType::Heatsink);
            // Raised once the device has been started, so that a further press is stopped by the
            // `already` check while the flag stays up.
            ship->HeatsinkActivated = true;
        }
    }
    if (externalMenu) externalMenu->Hide();
}

void inGameUI::ActionShieldCell() {
    Ship* ship = HudSupport::LivePlayer();
    if (ship && ship->info) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::ShieldCellBank;
        row.threshold = 0.7;
        row.noAmmo = [](Ship& s) { return s.info->cellsCount < 1; };
        row.already = [](Ship& s) { return s.ShieldCellActivatedTime > 0; };
        // A cell needs a shield to refill: a broken one, or a maximum below 1, is refused with the
        // text of extraKey.
        row.extraFails = [](Ship& s) { return s.info->ShieldIsBroken() || s.info->ShieldMax < 1; };
        row.extraKey = "NoActiveShields";
        row.kind = "noShieldCell";
        if (ModuleReady(*ship, row)) {
            // Valid only after a Ready verdict, since neither the modules nor the slot number is
            // tested again here.
            const auto& module = ship->modules->ModulesBlocks[static_cast<size_t>(work.module)];
            // If the slot holds another type, nothing is started and ActivateExternal is not
            // called.
            if (const auto* entry = dynamic_cast<const ShieldCellBank*>(module->Type())) {
                ship->ShieldCellDurationTime = entry->duration;
                ship->ShieldRegPerSec = entry->shieldPerSec;
                // Marks the start of the refill. As `already` tests this field for a value above
                // 0, it also blocks a second cell until the field is back at 0 or below.
                ship->ShieldCellActivatedTime = ShipsManager::currentTime;
                ship->info->ActivateExternal(&ModuleSubType::ShieldCellBank);
            }
        }
    }
    if (externalMenu) externalMenu->Hide();
}
