/*
 * Refreshes the flight HUD frame by frame, keeps its controls clear of open pop-out menus,
 * switches it between flight and galaxy map, and draws the ship's status panel. onEnterFrame
 * drives the frame: it follows the selected target, runs slower jobs off frame counters, applies
 * the mode through SetVisibility and ends with stepAsideForMenus, which hides what the menus would
 * cover. The settings last applied are remembered in members, so the layout work is skipped while
 * nothing changes. The status panel's widgets are created once by initInfo, sized by
 * placeStatusPanel and refilled from shipInfo by DrawInfo.
 */
#include "ui/inGameUI.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/TimedSection.h"
#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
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

// The in-flight interface's panels: the per-frame refresh of its widgets and
// the status panel.

// ------------------------------------------------------------------ per-frame refresh

void inGameUI::onEnterFrame() {
    ORVANDEL_TIMED_SECTION("HUD frame");
    // 1. Time step.
    const double now = engine::Clock::getTimer();
    // A lastTick of 0 marks the first frame. Taking the current time for it makes dt 0 there,
    // instead of a jump as long as the time already on the clock.
    if (lastTick == 0) lastTick = now;
    const double prev = lastTick;
    lastTick = now;
    ++updateCounterSpectrum;
    ++updateCounterBoxPanel;
    // The clock counts milliseconds and the widgets are updated in seconds: 16 ms between two
    // frames gives 0.016.
    const double dt = (now - prev) / 1000.0;

    // 2. Target frame and arrow.
    std::shared_ptr<GameObject> target = arrowTarget ? arrowTarget->arrowObject.lock() : nullptr;
    // Borrowed for this frame only; the ship stays owned by ShipsManager and may be null, so the
    // target branch below tests it.
    Ship* ship = ShipsManager::player_ship.get();
    if (selection) {
        if (target && target->visible() && ship) {
            const double vs = Render::viewScale;
            // The player's ship is taken as the middle of the screen, so the target's offset from
            // it is scaled by the zoom and added to half the screen. With a view scale of 0.5 and
            // a screen 800 wide, a target 100 units to the right lands at x = 450.
            selection->setX((target->x() - ship->x()) * vs + screen::width * 0.5);
            selection->setY((target->y() - ship->y()) * vs + screen::height * 0.5);
            selection->Update(dt * 8);
            if (auto* targetShip = dynamic_cast<Ship*>(target.get())) {
                const double ax = (target->x() - ship->x()) * vs;
                double ay = (target->y() - ship->y()) * vs;
                // Puts the arrow on the side of the frame that faces the middle of the screen:
                // above the frame when the target is in the lower half, below it otherwise. Unlike
                // the frame, the arrow is placed relative to the ship, without the half-screen
                // offset.
                ay += selection->y() > screen::height * 0.5 ? -selectionDiam - 5 : selectionDiam + 5;
                if (arrow) arrow->SetPos(ax, ay);
                const NPCType* b = targetShip->behaivor;
                // This colour stays for a behaviour that none of the cases below names. Behaviours
                // are told apart by address, since each NPCType named here is a single shared
                // object.
                uint32_t color = 0xFF4CB6C9;
                if (b == &NPCType::Ally)
                    color = 0xFF9FC94C;
                else if (b == &NPCType::Enemy)
                    color = 0xFFFF0000;
                else if (b == &NPCType::Pirate)
                    color = 0xFFEB2121;
                else if (b == &NPCType::LawForces)
                    color = 0xFFFFFFFF;
                selection->SetColor(color);
                selection->SetHullShieldsBarSize();
            } else {
                // A target that is not a ship has no behaviour, hull or shields to show, so it
                // gets one fixed colour.
                selection->SetColor(0xFF21BEEB);
            }
            // The frame's wanted size follows the zoom, so it is set again each frame for ships
            // and other targets alike.
            selection->destSize = selection->tagSize * vs;
        } else {
            selection->setVisible(false);
        }
    }

    // 3. About ten times a second.
    if (updateCounterSpectrum > screen::calc_fps / 10.0) {
        // The counter must exceed a tenth of the frame rate before the work runs. At 60 frames a
        // second the threshold is 6, so this happens on every seventh frame.
        updateCounterSpectrum = 0;
        if (spectrum && spectrum->visible()) {
            spectrum->DrawSpectr();
            if (signalWaves) signalWaves->Draw();
        }
        if (miniMap && miniMap->visible()) miniMap->Update();
    }
    // The flight or map controls follow the galaxy map at once: on the ten-a-second
    // tick, a tap on Menu just after the map closed fell on a hidden button.
    SetVisibility(GalaxyMap::visibility);

    // 4. About once a second.
    if (updateCounterBoxPanel > static_cast<double>(screen::calc_fps)) {
        // Same scheme as the faster counter, but with the whole frame rate as threshold: at 60
        // frames a second the work runs on every 61st frame.
        updateCounterBoxPanel = 0;
        if (cargoPanel) cargoPanel->Update();
        if (enemyInfo) enemyInfo->UpdateInfo(ShipsManager::player_ship);
        if (fpsCounter) {
            char fps[32];
            // Cuts the rate down to one decimal instead of rounding it: 59.97 gives 59.9. The %g
            // format drops a trailing zero, so 60.0 is shown as 60.
            std::snprintf(fps, sizeof fps, "%g", std::floor(screen::calc_fps * 10.0) / 10.0);
            fpsCounter->setText(std::string("fps:") + fps + " mem:" + std::to_string(ingameMemoryMiB()) + " free:0");
        }
    }

    // 5. Spectrum slide.
    if (spectrum && spectrum->y() != spectrum->spectrumY) {
        // Covers half of the remaining distance per frame, so the slide is quick at first and then
        // eases out: from 600 towards 500 it passes 550, 525 and 512.5. Its speed depends on the
        // frame rate, not on dt.
        spectrum->setY(spectrum->y() + (spectrum->spectrumY - spectrum->y()) * 0.5);
        // The spectrum and its waves count as out of view once their top is within two pixels of
        // the bottom edge, so they are hidden without waiting for the last tiny steps of the
        // slide. SetVisibility uses the same test.
        const bool shown = !(spectrum->y() > screen::height - 2);
        if (signalWaves) signalWaves->setVisible(shown);
        spectrum->setVisible(shown);
    }

    // 6. Animated widgets.
    if (messages) messages->Update(dt);
    for (PopOutMenu* m : radialMenus())
        if (m) m->Update(dt);
    // prevVis already holds this frame's map state here, because SetVisibility ran earlier in the
    // frame. Moving that call below these updates would hand them the state of the frame before.
    if (weaponsInfo) weaponsInfo->Update(dt, prevVis);
    if (enemyInfo) enemyInfo->Update(dt, prevVis);
    // Runs last. SetVisibility may just have shown all the flight controls again, and the menus
    // have just moved on to their new state, so what they cover has to be hidden after both.
    stepAsideForMenus();
}

// Collects the controls that may have to make way for a menu. Those not created are left out, so
// callers need no null checks. The casts give the braced list one common element type, which the
// loop over it requires.
std::vector<engine::DisplayObject*> inGameUI::flightControls() const {
    std::vector<engine::DisplayObject*> out;
    for (engine::DisplayObject* o :
         {static_cast<engine::DisplayObject*>(mapBtn), static_cast<engine::DisplayObject*>(bottomMenuBtn),
          static_cast<engine::DisplayObject*>(externalBtn), static_cast<engine::DisplayObject*>(fireBtn),
          static_cast<engine::DisplayObject*>(pwrWepBtn), static_cast<engine::DisplayObject*>(pwrEngBtn),
          static_cast<engine::DisplayObject*>(pwrSysBtn), static_cast<engine::DisplayObject*>(fire2Btn),
          static_cast<engine::DisplayObject*>(boostBtn), static_cast<engine::DisplayObject*>(FN1Btn),
          static_cast<engine::DisplayObject*>(FN2Btn), static_cast<engine::DisplayObject*>(FN3Btn),
          static_cast<engine::DisplayObject*>(Stick), static_cast<engine::DisplayObject*>(sprite_quickPanel),
          static_cast<engine::DisplayObject*>(cargoPanel), static_cast<engine::DisplayObject*>(enemyInfo)})
        if (o) out.push_back(o);
    return out;
}

// Returns the boxes a menu's entries take up, in the coordinates of the menu's parent.
// stepAsideForMenus compares them with bounds in the HUD's own space, so the menu has to stand
// directly in that space. A closed menu gives an empty list; one still opening or closing gives
// its full list.
std::vector<engine::Rectangle> inGameUI::openEntries(const PopOutMenu& menu) const {
    std::vector<engine::Rectangle> out;
    if (menu.state() == PopOutMenu::Closed) return out;
    const auto& list = menu.buttons();
    // Stops at the shortest of the three lists, so a button without an end point yet is passed
    // over instead of reading beyond endX or endY.
    for (size_t i = 0; i < list.size() && i < menu.endX.size() && i < menu.endY.size(); ++i) {
        CanvasButton* b = list[i];
        for (engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(b->_bg),
                                            static_cast<engine::DisplayObject*>(b->_labelFrame)}) {
            if (!part) continue;
            // At its end point, where it stands open, scaled with its menu.
            engine::Rectangle r = part->getBounds(b);
            // The part's bounds are relative to its button, so the button's end point is added
            // first, then the menu's scale and position are applied. With the menu at 100, scale
            // 2, an end point of 30 and a left edge of -10, the box starts at 100 + 2 * 20 = 140.
            r.x = menu.x() + menu.scaleX() * (menu.endX[i] + r.x);
            r.y = menu.y() + menu.scaleY() * (menu.endY[i] + r.y);
            r.width *= menu.scaleX();
            r.height *= menu.scaleY();
            out.push_back(r);
        }
    }
    return out;
}

namespace {

// Whether a box meets a disc.
bool boxMeetsDisc(const engine::Rectangle& r, double cx, double cy, double radius) {
    // Clamping the centre into the box gives the box's nearest point, which is the centre itself
    // when it lies inside. The box must not have a negative width or height, or the clamp's limits
    // would be reversed.
    const double nx = std::clamp(cx, r.left(), r.right()), ny = std::clamp(cy, r.top(), r.bottom());
    // Compares squares to spare a root, and mere touching does not count. For a box from 0 to 10
    // both ways and a disc at (13, 14) of radius 5, the nearest point is (10, 10) and 9 + 16 = 25
    // is not below 25.
    return (nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) < radius * radius;
}

// What of a control (or a read-out) an entry lies over, in `space`: a round
// button's disc (it takes taps on it alone) or its caption, the words of a
// text, the bounds of anything else.
struct Under {
    // The two are kept apart because a menu's own button gives up only its caption, while other
    // controls step aside when either one is covered.
    bool body = false, caption = false;
};
Under underEntries(engine::DisplayObject* c, engine::DisplayObject* space, const std::vector<engine::Rectangle>& entries) {
    Under u;
    if (auto* b = dynamic_cast<CanvasButton*>(c); b && b->_round && b->_bg) {
        // A round button's origin is its centre, and it goes through global coordinates because
        // the button may sit at another depth of the display tree than `space`.
        const engine::Point centre = b->localToGlobal(engine::Point{0, 0});
        const engine::Point at = space->globalToLocal(centre);
        const engine::Rectangle disc = b->_bg->getBounds(space);
        const engine::Rectangle caption = b->_labelFrame ? b->_labelFrame->getBounds(space) : engine::Rectangle{};
        for (const engine::Rectangle& e : entries) {
            // The radius is half of the background's width as measured in `space`, so any scaling
            // on the way is already included. Results add up over the entries: one hit is enough.
            u.body = u.body || boxMeetsDisc(e, at.x, at.y, disc.width / 2);
            u.caption = u.caption || e.intersects(caption);
        }
        return u;
    }
    // For text fields these bounds are replaced below by those of the drawn words. A read-out's
    // box can span half the screen, and an entry over its blank part hides nothing.
    engine::Rectangle r = c->getBounds(space);
    if (auto* t = dynamic_cast<engine::TextField*>(c))
        r = t->text().empty() ? engine::Rectangle{} : t->getTransformationMatrix(space).transformRect(t->textBounds());
    for (const engine::Rectangle& e : entries) u.body = u.body || e.intersects(r);
    return u;
}

} // namespace

// Works out afresh each frame what has to be out of the way, compares it with what was hidden last
// time and changes only the difference. On the map both lists stay empty, so everything hidden
// earlier goes through stepBack or gets its caption back.
void inGameUI::stepAsideForMenus() {
    // What the open menus' entries lie over (the menus are hidden on the map):
    // the controls, and the status panel's read-outs their captions would hide.
    std::vector<engine::DisplayObject*> under;
    std::vector<CanvasButton*> captions;
    if (!prevVis) {
        std::vector<engine::DisplayObject*> candidates = flightControls();
        for (engine::TextField* t : {text_temperature, text_speed, text_fuel, text_shields, text_hull})
            if (t) candidates.push_back(t);
        // The button that opens and closes a menu stays for it: only its
        // caption steps aside where the menu's own entries lie over it.
        const std::pair<PopOutMenu*, CanvasButton*> openers[] = {{externalMenu, externalBtn}, {bottomMenu, bottomMenuBtn}};
        for (PopOutMenu* m : radialMenus()) {
            if (!m) continue;
            const std::vector<engine::Rectangle> entries = openEntries(*m);
            if (entries.empty()) continue;
            CanvasButton* own = nullptr;
            for (const auto& [menu, button] : openers)
                if (menu == m) own = button;
            for (engine::DisplayObject* c : candidates) {
                // A control hidden for some other reason, such as a setting, is skipped. If it
                // were taken in here, stepBack would later treat it as something this method had
                // hidden.
                const bool wasAside = std::find(aside_.begin(), aside_.end(), c) != aside_.end();
                if (!c->visible() && !wasAside) continue;
                // Where it stands, whether drawn now or waiting aside.
                const bool shown = c->visible();
                // A control already aside is made visible just while it is measured, then hidden
                // again within the same pass, so the state between the two calls is never left
                // standing.
                if (!shown) c->setVisible(true);
                const Under u = underEntries(c, this, entries);
                if (!shown) c->setVisible(false);
                // Compares with the button of this menu only. When another menu's entries cover
                // the same button, it steps aside whole like any other control.
                if (c == own) {
                    if (u.caption) captions.push_back(own);
                } else if ((u.body || u.caption) && std::find(under.begin(), under.end(), c) == under.end()) {
                    under.push_back(c);
                }
            }
        }
        // The Menu list hangs down by the nearby ships' list: the list waits.
        if (enemyInfo && bottomMenu && bottomMenu->state() != PopOutMenu::Closed &&
            std::find(under.begin(), under.end(), enemyInfo) == under.end())
            under.push_back(enemyInfo);
    }
    // Back, those no entry lies over any more; out of view, those one does.
    std::vector<engine::DisplayObject*> back;
    for (engine::DisplayObject* c : aside_)
        if (std::find(under.begin(), under.end(), c) == under.end()) back.push_back(c);
    // The new list is stored first, then controls are brought back, then the covered ones are
    // hidden. This order matters: stepBack may lay out the whole button cluster and so show
    // buttons that are still covered, and the loop after it hides them again.
    aside_ = under;
    for (engine::DisplayObject* c : back) stepBack(c);
    for (engine::DisplayObject* c : aside_)
        if (c->visible()) c->setVisible(false);
    auto showCaption = [](CanvasButton* b, bool show) {
        for (engine::DisplayObject* part : {static_cast<engine::DisplayObject*>(b->_label),
                                            static_cast<engine::DisplayObject*>(b->_labelFrame),
                                            static_cast<engine::DisplayObject*>(b->_labelPlate)})
            if (part && part->visible() != show) part->setVisible(show);
    };
    // Only captions that were hidden and are no longer covered are restored here, so the labels of
    // other buttons are not touched.
    for (CanvasButton* b : captionsAside_)
        if (std::find(captions.begin(), captions.end(), b) == captions.end()) showCaption(b, true);
    captionsAside_ = captions;
    for (CanvasButton* b : captionsAside_) showCaption(b, false);
}

void inGameUI::stepBack(engine::DisplayObject* control) {
    // On the map the flight's controls stay hidden; its closing shows them.
    const bool mapHidden =
        std::find(MapHideElements.begin(), MapHideElements.end(), control) != MapHideElements.end();
    if (prevVis && mapHidden) return;
    // The cluster and the stick as the settings want them; the rest shown.
    if (control == Stick || control == fire2Btn || control == boostBtn || control == FN1Btn || control == FN2Btn ||
        control == FN3Btn)
        layoutControlCluster();
    else
        control->setVisible(true);
}

// Entries may be null, so callers check each one. A new pop-out menu has to be added here to be
// updated by onEnterFrame and to make controls step aside.
std::array<PopOutMenu*, 6> inGameUI::radialMenus() const {
    return {shipMenu, portMenu, ownStationMenu, planetMenu, externalMenu, bottomMenu};
}

// Applies the map or flight mode together with the settings that affect the layout. It is called
// every frame, so it compares all of its inputs with the values last applied. A setting that
// should take effect at once needs both a stored copy and a place in that comparison.
void inGameUI::SetVisibility(bool vis) {
    const SettingsData* s1 = ingameSettings();
    const SettingsData2* s2 = ingameSettings2();
    // Each setting has a fallback for when no settings are loaded: stick, assist, minimap and
    // gamepad UI on, statistics off and no quick action bound.
    const bool stickControl = s2 ? s2->stickControl : true;
    const bool assist = s1 ? s1->gameplay_assist : true;
    const bool showStats = s2 ? s2->showStats : false;
    const bool minimap = s2 ? s2->minimap : true;
    const bool showUI = s2 ? s2->showUIWithGamepad : true;
    const int32_t bind1 = s2 ? static_cast<int32_t>(s2->bindedButton) : 0;
    const int32_t bind2 = s2 ? static_cast<int32_t>(s2->binded2Button) : 0;
    const int32_t bind3 = s2 ? static_cast<int32_t>(s2->binded3Button) : 0;

    // 1. Nothing changed: nothing to do.
    if (prevVis == vis && visInited && stickControl == prevStickVisControl && assist == prevFlAssistVis &&
        showStats == prevShowFPS && minimap == prevMinimapVis && showUI == gamePadShowUI && bind1 == prevBindButton &&
        bind2 == prevBindButton2 && bind3 == prevBindButton3 && GamePad::Active == gamePadActive)
        return;

    // 2. The icons of the bound quick actions.
    auto icon = [](CanvasButton* btn, int32_t bound, int32_t stored) {
        // Changes the picture only when the binding differs from the stored one, so this must run
        // before the stored values are overwritten below. A number outside the table is ignored
        // and leaves the old picture in place.
        if (!btn || bound == stored || bound < 0 || bound >= static_cast<int32_t>(BindButtons::Enum.size())) return;
        btn->ChangeImage(BindButtons::Enum[static_cast<size_t>(bound)]->_texture);
    };
    icon(FN1Btn, bind1, prevBindButton);
    icon(FN2Btn, bind2, prevBindButton2);
    icon(FN3Btn, bind3, prevBindButton3);

    // 3. Record what is applied.
    prevStickVisControl = stickControl;
    prevFlAssistVis = assist;
    prevShowFPS = showStats;
    prevMinimapVis = minimap;
    gamePadShowUI = showUI;
    prevBindButton = bind1;
    prevBindButton2 = bind2;
    prevBindButton3 = bind3;
    gamePadActive = GamePad::Active;
    // Until this is set the early return above cannot happen, so the first call applies everything
    // even if the values happen to equal the members' initial ones.
    visInited = true;
    prevVis = vis;

    // 4. Map or flight.
    if (vis) {
        for (engine::DisplayObject* o : MapShowElements) o->setVisible(true);
        for (engine::DisplayObject* o : MapHideElements) o->setVisible(false);
    } else {
        for (engine::DisplayObject* o : MapShowElements) o->setVisible(false);
        // Shows the whole flight list without regard to settings. The cluster layout and the
        // minimap line that follow then hide what the settings exclude, so they have to come after
        // this loop.
        for (engine::DisplayObject* o : MapHideElements) o->setVisible(true);
        layoutControlCluster();
        if (miniMap) miniMap->setVisible(minimap);
    }

    // 7. Both modes.
    SetTopButtons(vis);
    if (fpsCounter) fpsCounter->setVisible(showStats);
    if (spectrum) {
        const bool shown = !(spectrum->y() > screen::height - 2);
        if (signalWaves) signalWaves->setVisible(shown);
        spectrum->setVisible(shown);
    }
}

// Shows and places the engine, fire, boost and quick-action buttons for the current control mode.
// Hidden buttons are placed too, because others take their position from them. The buttons must
// already exist; only the stick and the hull read-out may be missing.
void inGameUI::layoutControlCluster() {
    const SettingsData2* s2 = ingameSettings2();
    const bool stickControl = s2 ? s2->stickControl : true;
    // The controls disappear only when a gamepad is active and the setting does not ask for them
    // to stay.
    const bool v = (s2 ? s2->showUIWithGamepad : true) || !GamePad::Active;
    // Binding 0 means that no action is assigned, so the button is not shown. Without settings the
    // same holds for all three.
    const bool fn1 = s2 && s2->bindedButton != 0;
    const bool fn2 = s2 && s2->binded2Button != 0;
    const bool fn3 = s2 && s2->binded3Button != 0;
    const double W = screen::width, b = borderOffset, d = canvasButtonD;
    const double R = Platform::_SHIFT_RIGHT, A = additionalShiftRightBTNS;
    if (stickControl) {
        if (Stick) Stick->setVisible(v);
        leftEngineButton->setAlpha(0);
        rightEngineButton->setAlpha(0);
        rightEngineButton->setVisible(false);
        fire2Btn->setVisible(v);
        boostBtn->setVisible(v);
        iconFire->setVisible(false);
        FN1Btn->setVisible(fn1 && v);
        FN2Btn->setVisible(fn2 && v);
        FN3Btn->setVisible(fn3 && v);
        // The cluster stands on the status panel, so it is measured from the top of the hull
        // read-out. Placing that panel again calls for this layout again too.
        const double h = text_hull ? text_hull->y() : screen::height;
        // With b = 10 and d = 40 the boost button lies 45 + R from the right edge and 49 + A above
        // the read-out.
        boostBtn->setPosition(W - 20 - b - 0.3 * (b + d) - R, h - 0.7 * (b + 1.5 * d) - A);
        FN3Btn->setPosition(W - 20 - b - 1.7 * (b + 1.5 * d) - R, h - 0.4 * (b + 1.5 * d) - A);
        // FN1 stands straight above FN3 and reads its position, so FN3 has to be placed first.
        FN1Btn->setPosition(FN3Btn->x(), FN3Btn->y() - b - d - A);
    } else {
        if (Stick) Stick->setVisible(false);
        leftEngineButton->setAlpha(0.3);
        rightEngineButton->setAlpha(0.3);
        rightEngineButton->setVisible(true);
        fire2Btn->setVisible(false);
        boostBtn->setVisible(v);
        iconFire->setVisible(false);
        FN1Btn->setVisible(fn1 && v);
        FN2Btn->setVisible(false);
        FN3Btn->setVisible(fn3 && v);
        const double e = rightEngineButton->y();
        // Without the stick the buttons form a chain from the right engine button: FN3 is placed
        // from it, boost from FN3, and FN1 from both or from boost. With d = 40, landscape puts
        // boost 40 and FN1 80 to the left of FN3, while portrait puts them 40 and 80 above it.
        FN3Btn->setPosition(W - 20 - b - R, e - 0.7 * d);
        if (ingameLandscape()) {
            boostBtn->setPosition(FN3Btn->x() - d, FN3Btn->y());
            FN1Btn->setPosition(boostBtn->x() - d, boostBtn->y());
        } else {
            boostBtn->setPosition(FN3Btn->x(), FN3Btn->y() - d);
            FN1Btn->setPosition(FN3Btn->x(), boostBtn->y() - d);
        }
    }
}

// Arranges the top row in landscape; in portrait the buttons stay where they are. On the map only
// the map button moves, to the left edge. Back in flight it makes room for the minimap, and the
// menu and external buttons follow at steps of d + b.
void inGameUI::SetTopButtons(bool vis) {
    if (!ingameLandscape()) return;
    const double L = Platform::_SHIFT_LEFT, b = borderOffset, d = canvasButtonD;
    if (vis) {
        mapBtn->setX(L + b + 0.5 * d);
        return;
    }
    const SettingsData2* s2 = ingameSettings2();
    const bool minimap = s2 ? s2->minimap : true;
    // Without a minimap (a portrait build switched to landscape) the row starts at the left.
    if (minimap && miniMap)
        mapBtn->setX(miniMap->x() + 2.6 * d + b);
    else
        mapBtn->setX(L + b + 0.5 * d);
    mapBtn->setY(fireBtn->y());
    if (bottomMenuBtn) {
        bottomMenuBtn->setPosition(mapBtn->x() + d + b, fireBtn->y());
        externalBtn->setPosition(bottomMenuBtn->x() + b + d, fireBtn->y());
    }
    // The menu has its own position, so it is moved along with its button; openEntries also works
    // from that position.
    if (bottomMenu && bottomMenuBtn) bottomMenu->setX(bottomMenuBtn->x());
}

// ------------------------------------------------------------------ status panel

namespace {

// Where a read-out's text is drawn across the screen.
double drawnLeft(engine::TextField& t) { return t.x() + t.textBounds().x; }
// Both helpers add the text's bounds to the field's x without a transform, so they hold for
// read-outs that are neither scaled nor given a pivot.
double drawnRight(engine::TextField& t) { return drawnLeft(t) + t.textBounds().width; }

// The room kept between two read-outs of one row.
constexpr double kReadoutGap = 4;

// The read-outs' own sizes, above the console font's: fuel, temperature and
// speed are a size larger than the shields and the hull.
constexpr int32_t kReadoutLarger = 8;
constexpr int32_t kReadoutSmaller = 7;

void setReadoutSize(engine::TextField& t, double size) {
    // DrawInfo gets here repeatedly through fitReadoutRow, so an unchanged size returns before a
    // new format is set.
    if (t.format().size == size) return;
    engine::TextFormat f = t.format();
    f.size = size;
    t.setFormat(f);
}

// Two read-outs of a row: `left` drawn from its x, `right` ending at its box's
// right edge. On a screen too narrow for both they are drawn smaller, a size at
// a time and together, until they part; where even the smallest text size does
// not part them, `left` moves leftwards up to `leftLimit`. Nothing grows back
// until the panel is placed again, so the figures changing do not make the
// texts jump between sizes.
void fitReadoutRow(engine::TextField& left, engine::TextField& right, double leftLimit) {
    auto meet = [&] { return drawnRight(left) + kReadoutGap > drawnLeft(right); };
    // The usual case on a wide enough screen: nothing is resized or moved.
    if (!meet()) return;
    // Never below 1, even if the smallest text size is reported lower. The loop ends because each
    // pass takes both sizes one step towards this floor and it stops once both have reached it.
    const double floor = std::max(1.0, engine::TextField::smallestSize());
    while (meet() && (left.format().size > floor || right.format().size > floor)) {
        setReadoutSize(left, std::max(floor, left.format().size - 1));
        setReadoutSize(right, std::max(floor, right.format().size - 1));
    }
    if (meet()) {
        const double shift = drawnRight(left) + kReadoutGap - drawnLeft(right);
        // Moves no further than leftLimit allows. If the left text ends at 205 and the right one
        // starts at 199, the shift wanted is 10; with the left text starting at 184 and a limit of
        // 180 it moves by only 4.
        left.setX(std::max(left.x() - shift, left.x() + leftLimit - drawnLeft(left)));
    }
}

} // namespace

void inGameUI::initInfo() {
    // DrawInfo calls this each time, so the flag keeps the widgets from being created twice.
    if (infoInited) return;
    const double W = screen::width;
    const double o = img_screen_offset;
    const double SL = Platform::_SHIFT_LEFT, SR = Platform::_SHIFT_RIGHT;
    auto panel = std::make_shared<engine::Sprite>();
    panel->setTouchable(false);
    // The raw pointer stays valid because the sprite is handed to the HUD's display list at the
    // end of this method.
    sprite_hud = panel.get();
    MapHideElements.push_back(sprite_hud);

    auto image = [&](const char* name) {
        auto img = std::make_shared<engine::Image>(MapTextures::First(GameAtlases::MAIN_SPRITES, name, "MAIN_SPRITES"));
        img->setTouchable(false);
        allImages.push_back(img.get());
        return img;
    };
    auto bg = image("panelBG");
    auto bgFuel = image("barBG");
    auto fuel = image("barGreen");
    auto jump = image("barOrange");
    auto bgHull = image("barBG");
    auto hull = image("barBlue");
    auto shields = image("barWhite");
    // The order of adding is the drawing order: the background lies at the back, each bar over its
    // frame, and the jump bar over the fuel bar whose end it covers.
    for (const auto& img : {bg, bgFuel, fuel, jump, bgHull, hull, shields}) panel->addChild(img);
    img_bg_fuel1 = bgFuel.get();
    img_fuel = fuel.get();
    img_fuel_jump = jump.get();
    img_bg_hull1 = bgHull.get();
    img_hull = hull.get();
    img_shields = shields.get();

    // The read-outs; placeStatusPanel sizes and places them with the bars.
    auto fuelT = ingameReadout(W * 0.5 - SL, "", engine::Align::Left, kReadoutLarger, TextColor::Green._color);
    auto hullT = ingameReadout(W * 0.5 - o - SR, "", engine::Align::Right, kReadoutSmaller, TextColor::Blue._color);
    auto shieldsT = ingameReadout(W * 0.5 - o - SR, "", engine::Align::Left, kReadoutSmaller, TextColor::BlueLight._color);
    auto tempT = ingameReadout(W * 0.5, "", engine::Align::Left, kReadoutLarger, TextColor::BlueLight._color);
    auto speedT = ingameReadout(W * 0.5 - o - SR, "", engine::Align::Right, kReadoutLarger, TextColor::BlueLight._color);
    text_fuel = fuelT.get();
    text_hull = hullT.get();
    text_shields = shieldsT.get();
    text_temperature = tempT.get();
    text_speed = speedT.get();
    panelBg_ = bg.get();
    bg->setAlpha(0.7);
    // The bars stay empty, and the read-outs blank, until the ship's first figures arrive.
    for (engine::Image* img : {img_fuel, img_fuel_jump, img_hull, img_shields}) img->setWidth(0);
    placeStatusPanel();

    // The texts are added after the images so that they are drawn over the background and the
    // bars.
    panel->addChild(fuelT);
    panel->addChild(hullT);
    panel->addChild(speedT);
    panel->addChild(tempT);
    panel->addChild(shieldsT);
    addChild(std::move(panel));
    infoInited = true;
}

void inGameUI::placeStatusPanel() {
    if (!infoInited) return;
    const double W = screen::width, H = screen::height;
    const double o = img_screen_offset;
    const double SL = Platform::_SHIFT_LEFT, SR = Platform::_SHIFT_RIGHT, SB = Platform::_SHIFT_BOTTOM;
    const bool landscape = ingameLandscape();
    // One length serves both bars, and DrawInfo scales its figures to it through fuelLenMax. In
    // landscape a width of 900 gives 333.3 - 120 = 213.3; in portrait a width of 450 gives 225 -
    // 60 = 165.
    const double Lbar = landscape ? W / 2.7 - 0.4 * W / 3 : W * 0.5 - 0.4 * W / 3;
    fuelLenMax = Lbar;
    const double barY = H - o - 10 - SB;
    // The frames of the bars at their full length; the bars themselves follow the figures (DrawInfo).
    for (engine::Image* img : {img_bg_fuel1, img_fuel, img_fuel_jump}) {
        if (img == img_bg_fuel1) img->setWidth(Lbar);
        img->setHeight(12);
        img->setPosition(o + SL, barY);
    }
    for (engine::Image* img : {img_bg_hull1, img_hull, img_shields}) {
        if (img == img_bg_hull1) img->setWidth(Lbar);
        img->setHeight(12);
        img->setPosition(W - o - Lbar - SR, barY);
    }
    const double y0 = img_bg_fuel1->y();
    auto readout = [](engine::TextField* t, double width, double x, double y) {
        // The screen shifts can exceed the share of the width meant for a box, so a negative width
        // is cut to 0.
        t->setBoxSize(std::max(0, engine::toInt32(width)), 16);
        t->setPosition(x, y);
    };
    // Two rows, each 16 high, stand on the bars: fuel, shields and hull in the lower one,
    // temperature and speed in the upper one. The background then reaches from the top of the
    // upper row to the bottom of the screen.
    readout(text_fuel, W * 0.5 - SL, img_bg_fuel1->x(), y0 - 16);
    readout(text_hull, W * 0.5 - o - SR, W * 0.5, y0 - 16);
    readout(text_shields, W * 0.5 - o - SR, img_bg_hull1->x(), y0 - 16);
    readout(text_temperature, W * 0.5, img_bg_fuel1->x(), y0 - 32);
    readout(text_speed, W * 0.5 - o - SR, W * 0.5, y0 - 32);
    // Each read-out at its own size again; DrawInfo draws them smaller where the screen is too narrow.
    setReadoutSize(*text_fuel, Platform::ConsoleFontSizePlus + kReadoutLarger);
    setReadoutSize(*text_hull, Platform::ConsoleFontSizePlus + kReadoutSmaller);
    setReadoutSize(*text_shields, Platform::ConsoleFontSizePlus + kReadoutSmaller);
    setReadoutSize(*text_temperature, Platform::ConsoleFontSizePlus + kReadoutLarger);
    setReadoutSize(*text_speed, Platform::ConsoleFontSizePlus + kReadoutLarger);
    panelBg_->setPosition(0, text_temperature->y());
    panelBg_->setWidth(W);
    panelBg_->setHeight(H - text_temperature->y());
    // The bars' lengths for the new frames.
    if (shipInfo) DrawInfo();
}

// Builds the row of quick-action buttons with a counter under each. The buttons and counters
// belong to sprite_quickPanel, and the members keep plain pointers to them. DrawInfo writes to the
// counters without checking them, so this has to run before there is a live ship to show.
void inGameUI::InitQuickBtns() {
    const bool landscape = ingameLandscape();
    sprite_quickPanel = addChild(std::make_shared<engine::Sprite>());
    MapHideElements.push_back(sprite_quickPanel);

    double w = 0;
    {
        // A throwaway image gives the icons' natural width, from which the scale to 16 pixels
        // follows: an icon 32 wide is drawn at 0.5. The other icons share this scale, so they
        // should be as wide as this one.
        auto probe = MapTextures::MakeImage(GameAtlases::VECTOR_SPRITES, "icon_chaffLauncher2", false, "VECTOR_SPRITES");
        w = probe->width();
        probe->dispose();
    }
    // Keeps the division below valid if the picture reports no width; the scale is then 1.
    if (w <= 0) w = 16;
    const int32_t r = landscape ? 20 : 16;
    auto quick = [&](const char* id, const char* icon) {
        auto btn = std::make_shared<CanvasButton>(id, r, icon, 16 / w, "", CanvasButton::smallBTN, true);
        allElements.push_back(btn.get());
        return btn;
    };
    auto chaff = quick(ButtonNames::BUTTON_ACTION_CHAFF_LAUNCHER, "icon_chaffLauncher2");
    auto missile = quick(ButtonNames::BUTTON_ACTION_MISSILE_DEF, "icon_missileDefence");
    auto fighters = quick(ButtonNames::BUTTON_ACTION_FIGHTERS, "icon_fighter");
    auto heat = quick(ButtonNames::BUTTON_ACTION_HEATSINK, "icon_heatSink");
    auto cells = quick(ButtonNames::BUTTON_ACTION_SHIELD_CELL, "icon_shieldcellbank");
    for (const auto& b : {chaff, missile, fighters, heat, cells}) {
        b->setAlpha(1);
        sprite_quickPanel->addChild(b);
    }
    icon_chaff = chaff.get();
    icon_missileDef = missile.get();
    icon_fighters = fighters.get();
    icon_heatsink = heat.get();
    icon_shieldcells = cells.get();

    const double s = icon_chaff->buttonWidth() * 0.8;
    icon_chaff->setX(r);
    CanvasButton* previous = icon_chaff;
    // This list sets the order on screen, from left to right, and each button is placed from the
    // one before it. With a button width of 40 the step is 32, so a row starting at 20 goes on at
    // 52, 84, 116 and 148.
    for (CanvasButton* b : {icon_missileDef, icon_fighters, icon_shieldcells, icon_heatsink}) {
        b->setPosition(previous->x() + s, previous->y());
        previous = b;
    }

    auto counter = [&](CanvasButton* btn) {
        engine::TextFormat f;
        f.font = Platform::Console2_name;
        f.size = Platform::ConsoleFontSizePlus + 7;
        f.color = 0xFFFFFF;
        f.horizontalAlign = engine::Align::Center;
        auto t = std::make_shared<engine::TextField>(engine::toInt32(s), 16, "", f);
        // With the pivot at half the width, the field can take its button's x as it is and the
        // number is centred under the button.
        t->setPivotX(s * 0.5);
        t->setPosition(btn->x(), icon_chaff->y() + 8 + 1);
        t->setAlpha(0.8);
        t->setTouchable(false);
        engine::TextField* raw = sprite_quickPanel->addChild(std::move(t));
        texts.push_back(raw);
        return raw;
    };
    text_chaff = counter(icon_chaff);
    text_turret = counter(icon_missileDef);
    text_fighters = counter(icon_fighters);
    text_heatsink = counter(icon_heatsink);
    text_shieldcells = counter(icon_shieldcells);
    // Read-outs that initInfo has not created yet are null and do not get into the list.
    for (engine::TextField* t : {text_fuel, text_hull, text_temperature, text_speed, text_shields})
        if (t) texts.push_back(t);

    allElements.push_back(sprite_quickPanel);
}

// Fills the panel from shipInfo and raises the ship's warnings. Three sources are in use: shipInfo
// for bars, read-outs and power, the live ship's own info for the quick buttons, and
// ShipsManager's player ship for mass lock and autopilot. The alert images and the power bars must
// exist by the time shipInfo is set.
void inGameUI::DrawInfo() {
    initInfo();
    if (!shipInfo) return;
    const ShipInfo& info = *shipInfo;
    const double W = screen::width;
    const double o = img_screen_offset, SR = Platform::_SHIFT_RIGHT;
    const double L = fuelLenMax;
    Ship* ship = HudSupport::LivePlayer();

    // 2. Quick buttons, one call in four.
    if (ship && ship->info) {
        // Lets skipShipExternalIconUpdate calls go by and then updates once, so a value of 3 means
        // one call in four.
        if (skippedShipExternalIconUpdate < skipShipExternalIconUpdate) {
            ++skippedShipExternalIconUpdate;
        } else {
            skippedShipExternalIconUpdate = 0;
            const ShipInfo& si = *ship->info;
            text_chaff->setText(std::to_string(si.chaffCountT + si.chaffCount));
            text_turret->setText(std::to_string(si.turretCountT + si.turretCount));
            text_fighters->setText(std::to_string(si.fightersCountT));
            text_heatsink->setText(std::to_string(si.heatCountT + si.heatCount));
            text_shieldcells->setText(std::to_string(si.cellsCountT + si.cellsCount));
            bool fightersOut = false;
            // The list holds weak references, so launched ships that are gone stay in it as
            // expired entries. The icon lights up while at least one is still alive.
            for (const auto& f : ship->SlaveShips) fightersOut = fightersOut || !f.expired();
            auto tint = [this](CanvasButton* b, bool active) {
                if (b) b->SetIconColor(active ? iconActiveColor : iconNonActiveColor);
            };
            tint(icon_chaff, ship->ChaffActivatedTime > 0);
            tint(icon_missileDef, ship->MissileDefenceActivated);
            tint(icon_fighters, fightersOut);
            tint(icon_heatsink, ship->HeatsinkActivated);
            tint(icon_shieldcells, ship->ShieldCellActivatedTime > 0);
        }
    }

    // 3. Bars (a ship without tank or hull shows them empty).
    const double fuelMax = info.FuelMax();
    // A maximum of 0 gives a share of 0 instead of a division by zero; hull and shields are
    // treated alike below.
    const double f = fuelMax > 0 ? info.Fuel() / fuelMax : 0;
    const double j = fuelMax > 0 ? info.FuelJump / fuelMax : 0;
    img_fuel->setWidth(std::max(0.0, f * L));
    // The jump bar covers the last part of the fuel bar. With L = 200, a tank of 8, fuel 6 and
    // FuelJump 2, the fuel is 150 wide and the jump bar 50, starting 100 into it. When FuelJump is
    // more than the fuel left, the bar is not shown.
    img_fuel_jump->setWidth(j > f ? 0 : std::max(0.0, j * L));
    img_fuel_jump->setX(img_fuel->x() + img_fuel->width() - img_fuel_jump->width());
    const double hullMax = info.HullMax, shieldMax = info.ShieldMax;
    const double h = hullMax > 0 ? info.Hull() / hullMax : 0;
    const double sh = shieldMax > 0 ? info.Shield() / shieldMax : 0;
    const double total = hullMax + shieldMax;
    // Hull and shields share one bar in proportion to their maxima. With a hull of 100, shields of
    // 300 and L + 1 = 200, a full hull takes 50 and half-charged shields take 0.75 * 0.5 * 200 =
    // 75.
    const double hullLen = total > 0 ? hullMax / total * h * (L + 1) : 0;
    const double shieldLen = total > 0 ? shieldMax / total * sh * (L + 1) : 0;
    img_hull->setWidth(std::max(0.0, hullLen));
    img_shields->setWidth(std::max(0.0, shieldLen));
    // The hull is fixed to the right edge and the shields join on at its left, so the hull's x
    // must be set first. As either value falls, the free space appears on the left.
    img_hull->setX(W - img_hull->width() - o - SR);
    img_shields->setX(img_hull->x() - img_shields->width());

    // 4. Read-outs.
    text_fuel->setText(HudSupport::Text("HUD_Fuel") + " " + ingameWhole(f * 100) + " %");
    text_hull->setText(ingameWhole(h * 100) + "% " + HudSupport::Text("HUD_Hull"));
    text_shields->setText(HudSupport::Text("HUD_Shields") + " " +
                          std::to_string(static_cast<int64_t>(std::floor(std::min(sh, 1.0) * 100))) + "%");
    text_temperature->setText(HudSupport::Text("HUD_Temperature") + " " + ingameWhole(info.Temperature) + " C");
    text_speed->setText(ingameWhole(info.Speed) + " Ls " + HudSupport::Text("HUD_Speed"));
    // The shields' figure sits between the fuel's and the hull's, the speed beside the temperature.
    fitReadoutRow(*text_shields, *text_hull, drawnRight(*text_fuel) + kReadoutGap);
    // The limit is the temperature's own left edge, so this text may shrink but does not move left
    // out of the panel.
    fitReadoutRow(*text_temperature, *text_speed, drawnLeft(*text_temperature));

    // 5. Over-temperature alert.
    if (info.Temperature > 96) {
        AddMessage(HudSupport::Text("HighTemperatureAlert"), 2, &TextColor::Red, "TEMPERATURE");
        if (SoundLite* s = SoundLite::get()) s->playOrContinue_effect(EffectsSound::damagedShip, 0);
        // The flashing is timed by calls, not by the clock: a sixth is added per call, so the
        // images are bright for about a dozen calls, dim for about a dozen more, and then the
        // cycle starts again.
        redAlertVisibleTime += 0.16666666666666666;
        if (redAlertVisibleTime < 2) {
            redAlertLeft->setVisible(true);
            redAlertRight->setVisible(true);
            redAlertLeft->setAlpha(1);
            redAlertRight->setAlpha(1);
        } else if (redAlertVisibleTime < 4) {
            redAlertLeft->setAlpha(0.4);
            redAlertRight->setAlpha(0.4);
        } else {
            redAlertVisibleTime = 0;
        }
    } else {
        redAlertLeft->setVisible(false);
        redAlertRight->setVisible(false);
        redAlertLeft->setAlpha(0);
        redAlertRight->setAlpha(0);
    }

    // 6. Fuel scoop.
    if (info.FuelScoping > 0)
        AddMessage(HudSupport::Text("HUD_FuelScoop") + " " + ingameWhole(info.FuelScoping * 1000) + " /s", 0.5, &TextColor::Green,
                   "fuel");

    // 7. Mass lock.
    Ship* player = ShipsManager::player_ship.get();
    // The notice comes only when the ship runs into its limit, from 95 percent of the permitted
    // speed: with a limit of 200, from 190 on. Attack mode is tested first, so its text wins when
    // both causes apply.
    if (info.Speed >= 0.95 * info.SpeedMaxWithPriority) {
        if (player && player->AttackMode)
            AddMessage(HudSupport::Text("MASS_LOCK_ATTACKMODE"), 0.5, &TextColor::Red, "masslock");
        else if (info.MASS_LOCK_enabled)
            AddMessage(HudSupport::Text("MASS_LOCK"), 0.5, &TextColor::Red, "masslock");
    }

    // 8. Autopilot.
    if (player && player->behaivor == &NPCType::Trader && player->target())
        AddMessage(HudSupport::Text("BTN_Autopilot"), 0.5, &TextColor::Blue, "autopilot");

    // 9. Weapons.
    if (weaponsInfo) {
        weaponsInfo->UpdateInfo(false);
        if (weaponsInfo->WeaponError) AddMessage(HudSupport::Text("HUD_WeaponsError"), 0.5, &TextColor::Red, "wpnerr");
    }

    // 10. Shields.
    if (shieldMax > 0 && ship && ship->rendered && ship->info && ship->info->ShieldIsBroken()) {
        AddMessage(HudSupport::Text("SHIELDSOFFLINE"), 0.5, &TextColor::Red, "shield");
        img_shields->setAlpha(0.5);
    } else {
        // The bar's alpha also serves as memory: 0.5 says the shields were reported down. The
        // notice of their return and its sound therefore come once, because the alpha is back at 1
        // right after.
        if (img_shields->alpha() < 1) {
            AddMessage(HudSupport::Text("SHIELDSONLINE"), 2, &TextColor::BlueLight, "shieldOnLine");
            HudSupport::Play(EffectsSound::infoSound, 0);
        }
        img_shields->setAlpha(1);
    }

    // 11. Power.
    pwrSysPriorPrBr->SetValue(info.PowerPrioritySystem(), false);
    pwrEngPriorPrBr->SetValue(info.PowerPriorityEngines(), false);
    pwrWepPriorPrBr->SetValue(info.PowerPriorityWeapons(), false);
    pwrSysPrBr->SetValue(std::floor(info.PowerSystem() * barsMaxValue), false);
    pwrEngPrBr->SetValue(std::floor(info.PowerEngines() * barsMaxValue), false);
    pwrWepPrBr->SetValue(std::floor(info.PowerWeapons() * barsMaxValue), false);
}
