/*
 * Gives the ship menu's pages their common ground: null-tolerant access to the player's ship, the
 * save and the settings, column sizes, page set-ups and ways to hide the menus. The getters look
 * up the global state on each call and hand out bare pointers, so pages should ask again rather
 * than keep the result.
 */
#include "ui/screens/ShipMenuPage.h"

#include "base/GameGlobals.h"
#include <algorithm>

#include "base/Platform.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/FeathersControl.h"
#include "base/screen.h"
#include "objects/Ships/Ship.h"
#include "system/Events.h"
#include "system/Save/Save.h"
#include "system/Save/SettingsSave.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "ui/MapMenu.h"
#include "universe/Managers/ShipsManager.h"

SoftKeyboard* ShipMenuPage::SoftKeyboardNow() {
    const MapMenu* host = MapMenu::_instance;
    return host && host->keyboard ? host->keyboard() : nullptr;
}

ShipMenuPage::ShipMenuPage(const std::string& titleKey) : ScreenFrame(titleKey) {}

// 800 wide without shifts, two columns: 800 / 2 - 6 = 394. A count below 1 is treated as 1, which
// avoids dividing by zero, and the result never falls under 40.
double ShipMenuPage::ColumnWidth(int columns) {
    const double usable = screen::width - Platform::_SHIFT_LEFT - Platform::_SHIFT_RIGHT;
    return std::max(40.0, usable / std::max(columns, 1) - 6);
}

void ShipMenuPage::FitColumn(engine::DisplayObject& item, int columns) {
    if (auto* fc = dynamic_cast<engine::FeathersControl*>(&item)) fc->setWidth(ColumnWidth(columns));
}

bool ShipMenuPage::Landscape() { return GameGlobals::save_settings ? GameGlobals::save_settings->_settings2.landscape : true; }

// A ship marked killMe counts as no ship, although the manager still holds it.
Ship* ShipMenuPage::PlayerShip() {
    Ship* s = ShipsManager::player_ship.get();
    return s && !s->killMe ? s : nullptr;
}

Modules* ShipMenuPage::PlayerModules() {
    Ship* s = PlayerShip();
    return s ? s->modules.get() : nullptr;
}

Save* ShipMenuPage::GameSave() { return Save::current.get(); }

CargoData* ShipMenuPage::Hold() {
    Save* save = GameSave();
    return save ? save->_cargo.get() : nullptr;
}

void ShipMenuPage::usePlainPage(double gap, double paddingTop) {
    useEdgePaddings();
    usePageBackground();
    useColumnLayout(gap, paddingTop);
}

void ShipMenuPage::Notice(const std::string& actionName) {
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, actionName);
}

// The first call only sets the starting time. With an interval of 1, calls at 5000, 5600 and 6200
// ms add up to 0, 0.6 and 1.2, so the third returns true; the extra 0.2 is dropped.
bool ShipMenuPage::Ticker::step(int32_t nowMs) {
    if (lastTick == 0) lastTick = nowMs;
    timeSpent += (nowMs - lastTick) / 1000.0;
    lastTick = nowMs;
    if (timeSpent > interval) {
        timeSpent = 0;
        return true;
    }
    return false;
}

// Switching to the main page before hiding means the menu isn't left on this page.
void ShipMenuPage::closeShipMenu() {
    go(GameMenu::SCREEN_MAIN_ID);
    if (GameMenu::_instance) GameMenu::_instance->setVisible(false);
}

void ShipMenuPage::hideMapMenu() {
    if (MapMenu::_instance) MapMenu::_instance->setVisible(false);
}

void ShipMenuPage::hideHelpMenu() {
    if (HelpMenu::_instance) HelpMenu::_instance->setVisible(false);
}

void ShipMenuPage::useButtonList(const std::vector<std::pair<const char*, std::function<void()>>>& entries) {
    usePageBackground();
    useMiddleColumnLayout();
    for (const auto& [key, entryAction] : entries) {
        auto button = std::make_shared<engine::Button>();
        button->setLabel(Text(key));
        button->setHorizontalAlign(engine::HorizontalAlign::LEFT);
        // The listener needs its own copy, since the caller's list may be gone when the button is
        // pressed.
        std::function<void()> action = entryAction;
        button->addEventListener(engine::EventType::TRIGGERED, this, [action](engine::Event&) {
            // An entry may come without an action; calling an empty std::function would throw.
            if (action) action();
        });
        addItem(button);
    }
}
