/*
 * Gives the dock pages access to the save, the cargo and the flown ship, and builds the rows and
 * notes those pages are made of. The helpers that need a save look up Save::current on each call
 * and return null or zero, or do nothing, when no game is loaded. CreateNote and CreatePair are
 * instance methods because they register raw pointers in the frame's lists, while the returned
 * shared pointer carries the ownership. A page sets up its frame with dockFrame and then adds what
 * the builders return.
 */
#include "ui/screens/DockScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/VerticalLayout.h"
#include "objects/Ships/Ship.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "sound/EffectsSound.h"
#include "system/Events.h"
#include "system/Save/CargoData.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/GameServicesState.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/ShipData.h"
#include "system/modules/BaseModule.h"
#include "ui/MarketMenu.h"
#include "ui/PortHandOver.h"
#include "ui/elements/Tools.h"
#include "universe/ShipsControls.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

using namespace engine;

DockScreen::DockScreen(const std::string& titleKey) : ScreenFrame(titleKey) {}

Save* DockScreen::game() { return Save::current.get(); }

// The empty hand-over is static so that the returned reference stays valid after the call.
const PortHandOver& DockScreen::handedOver() {
    static const PortHandOver none;
    const PortHandOver* port = MarketMenu::portHandOver();
    return port ? *port : none;
}

CargoData* DockScreen::cargo() {
    Save* s = game();
    return s && s->_cargo ? s->_cargo.get() : nullptr;
}

uint32_t DockScreen::balance() {
    CargoData* c = cargo();
    return c ? c->balance : 0;
}

// Works in double so that neither a loss nor a large gain wraps the unsigned balance, then passes
// AddBalance the difference rather than the new total. With 100 credits, a change of -0.5 gives
// 99.5, truncated to 99, so -1 is booked; a change of -250 is clamped to 0, so -100 is booked.
void DockScreen::addCredits(double change) {
    CargoData* c = cargo();
    if (!c) return;
    // Whole credits: the new balance is truncated toward zero, and kept in range.
    const double next = std::trunc(static_cast<double>(c->balance) + change);
    c->AddBalance(static_cast<int64_t>(std::clamp(next, 0.0, 4294967295.0)) - static_cast<int64_t>(c->balance));
}

// A ship already marked with killMe counts as no ship, so callers need only the null test. The
// pointer is borrowed from ShipsManager and does not keep the ship alive.
Ship* DockScreen::playerShip() {
    Ship* p = ShipsManager::player_ship.get();
    return p && !p->killMe ? p : nullptr;
}

bool DockScreen::Landscape() { return GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.landscape : true; }

std::shared_ptr<Texture> DockScreen::SpriteTexture(const std::string& prefix) {
    return FirstTexture(GameAtlases::VECTOR_SPRITES, prefix);
}

std::string DockScreen::ModuleName(const BaseModule& entry) {
    return "[" + entry.mClassName + "] " + entry.ModuleSubTypeName().value_or("");
}

void DockScreen::Notice(const std::string& action) {
    Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, action);
}

// The record is refreshed from the live ship before its link is cut and before it joins the owned
// ships. _shipCurrent is not cleared here.
void DockScreen::ParkCurrentShip(const std::string& station) {
    Save* s = game();
    if (!s || !s->_shipCurrent) return;
    ShipsControls::RefreshSaveShip();
    s->_shipCurrent->Station = station;
    s->_shipCurrent->shipLink = nullptr;
    s->_ships.push_back(s->_shipCurrent);
}

// The hook takes precedence and the service is used only without it, so one call never reports to
// both.
void DockScreen::Unlock(const Achievement* achievement) {
    if (!achievement) return;
    Universe* world = Universe::getInstance();
    if (world && world->hooks().unlockAchievement) world->hooks().unlockAchievement(achievement);
    else if (GameServicesState::CloudAchives) GameServicesState::CloudAchives->Unlock(achievement);
}

void DockScreen::AutoSave() {
    Save* s = game();
    if (!s) return;
    // A failed write is only logged; the caller gets no result and carries on.
    if (!s->SaveGame(-1, true)) Log::warning("dock: the game could not be written to the autosave ring");
}

void DockScreen::Refuse(const std::string& messageKey, const std::string& titleKey, const std::string& buttonKey,
                        bool errorSound) {
    if (errorSound) PlaySound(EffectsSound::error);
    ShowAlert(messageKey, titleKey, {buttonKey});
}

std::shared_ptr<LayoutGroup> DockScreen::CreateTable(const std::vector<std::string>& texts, bool upperCase,
                                                     const std::shared_ptr<Texture>& texture, double alpha,
                                                     uint32_t colour, uint32_t fontSize, bool bareEmpty) {
    auto row = CreateLayoutContent(texts, upperCase, texture, alpha, colour, fontSize);
    // The cells follow the texts in order. They start narrow so that every
    // column fits the row, which then shares its width out among them.
    for (size_t i = 0; i < texts.size() && static_cast<int>(i) < row->numChildren(); ++i)
        if (auto* cell = dynamic_cast<LayoutGroup*>(row->getChildAt(static_cast<int>(i)))) {
            cell->setWidth(kCellStartWidth);
            // Clearing the skin affects only the backdrop: the empty cell stays in the row and
            // keeps its column aligned with the rows above and below.
            if (bareEmpty && texts[i].empty()) cell->setBackgroundSkin(nullptr);
        }
    return row;
}

// The labels list holds a bare pointer, so the caller must keep the returned label alive, normally
// by adding it to the page.
std::shared_ptr<Label> DockScreen::CreateNote(const std::string& text) {
    auto label = std::make_shared<Label>();
    label->setText(text);
    label->setWordWrap(true);
    label->setPadding(10);
    label->setTouchable(false);
    label->setBackgroundSkin(Tools::CreateRowSkin("BG_NonActiveMission", 0.3));
    labels.push_back(label.get());
    return label;
}

std::shared_ptr<LayoutGroup> DockScreen::CreatePair(const std::string& left, const std::string& right) {
    auto row = Tools::CreateColumnLayout(2, true, true, "left");
    row->setBackgroundSkin(Tools::CreateRowSkin("BG_NonActiveMission", 0.3));
    for (const std::string& t : {left, right}) {
        auto label = std::make_shared<Label>();
        label->setText(t);
        label->setTouchable(false);
        labels.push_back(label.get());
        row->addChild(label);
    }
    layouts.push_back(row.get());
    return row;
}

// The paddings are written into the layout object itself, so this step follows useColumnLayout. A
// padding of 0 leaves the sides and bottom as that call set them, and paddingTop is not touched by
// the override.
void DockScreen::dockFrame(double gap, double paddingTop, double padding) {
    useEdgePaddings();
    useColumnLayout(gap, paddingTop);
    if (padding > 0)
        if (auto* l = dynamic_cast<VerticalLayout*>(layout().get())) {
            l->paddingLeft = l->paddingRight = l->paddingBottom = padding;
        }
    usePageBackground();
}
