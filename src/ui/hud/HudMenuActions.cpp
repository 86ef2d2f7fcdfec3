/*
 * Leads from the HUD to the full-screen pages and toggles the three pop-out menus. A page is
 * opened by naming its host, the page to start from and the page to reach, and the menu the button
 * sits in is hidden so it does not stay over the screen. Most page buttons need no conditions and
 * are settled inside Handle; field repair goes through the module readiness test first. The
 * pop-out buttons toggle their own menu and have ui.HideMenusBut deal with the others.
 */
#include "ui/hud/HudMenuActions.h"

#include "objects/Ships/Ship.h"
#include "system/modules/ModuleSubType.h"
#include "data/ButtonNames.h"
#include "ui/DropDownMenu.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "ui/HelpPictures.h"
#include "ui/ModuleReadiness.h"
#include "ui/RoundMenu.h"
#include "ui/SettingsMenu.h"
#include "data/TextColor.h"
#include "ui/hud/HudScreens.h"
#include "ui/HudSupport.h"
#include "ui/inGameUI.h"
#include "universe/Managers/ShipsManager.h"

namespace {

// A ship-menu page: show the host, let the main page push it, close the menus.
void menuActionsShipPage(inGameUI& ui, const std::string& screenId, bool alsoPlanetMenu) {
    HudScreens::Open(HudScreens::Host::Game, GameMenu::SCREEN_MAIN_ID, screenId);
    HudSupport::Hide(ui.shipMenu);
    // Ship information and fleet pass true here and close the planet menu as well; the other pages
    // leave it as it is.
    if (alsoPlanetMenu) HudSupport::Hide(ui.planetMenu);
}

} // namespace

bool HudMenuActions::Handle(inGameUI& ui, const std::string& name) {
    if (name == ButtonNames::BUTTON_ACTION_SHOW_EXTERNAL) ShowExternal(ui);
    else if (name == ButtonNames::BUTTON_ACTION_SHOW_SHIP_MENU) ShowShipMenu(ui);
    else if (name == ButtonNames::BUTTON_ACTION_BOTTOM_MENU) BottomMenu(ui);
    else if (name == ButtonNames::BUTTON_ACTION_SETTINGS || name == ButtonNames::BUTTON_ACTION_QUICKSAVE) {
        // Settings and quick save share the host and its root page and differ only in the page
        // they reach, so one branch serves both and the name is compared again to choose it.
        HudSupport::Hide(ui.bottomMenu);
        HudScreens::Open(HudScreens::Host::Settings, SettingsMenu::SCREEN_SETTINGS_ID,
                         name == ButtonNames::BUTTON_ACTION_SETTINGS ? SettingsMenu::SCREEN_SETTINGS_COMBO_ID
                                                                     : SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    } else if (name == ButtonNames::BUTTON_ACTION_HELP) {
        // The achievements page switches to the help pages (the host's root).
        HudSupport::Hide(ui.bottomMenu);
        HudScreens::Open(HudScreens::Host::Help, HelpMenu::SCREEN_ACHIVES_ID, HelpMenu::SCREEN_HELP_HEADERS_ID);
    } else if (name == ButtonNames::BUTTON_ACTION_ACHIVES) {
        HudSupport::Hide(ui.bottomMenu);
        // The mirror of the help branch: the two pages swap places as start and target.
        HudScreens::Open(HudScreens::Host::Help, HelpMenu::SCREEN_HELP_HEADERS_ID, HelpMenu::SCREEN_ACHIVES_ID);
    } else if (name == ButtonNames::BUTTON_SCREEN_SYSTEM_OBJECTS) menuActionsShipPage(ui, GameMenu::SCREEN_OBJECTs_ID, false);
    else if (name == ButtonNames::BUTTON_SCREEN_CARGO) menuActionsShipPage(ui, GameMenu::SCREEN_CARGO_ID, false);
    else if (name == ButtonNames::BUTTON_SCREEN_MODULES) menuActionsShipPage(ui, GameMenu::SCREEN_MODULES_ID, false);
    else if (name == ButtonNames::BUTTON_SCREEN_MISSIONS_SHIP)
        menuActionsShipPage(ui, GameMenu::SCREEN_SHIP_MISSIONS_ID, false);
    else if (name == ButtonNames::BUTTON_SCREEN_SPECS) menuActionsShipPage(ui, GameMenu::SCREEN_INFO_ID, true);
    else if (name == ButtonNames::BUTTON_SCREEN_FLEET_SHIP) menuActionsShipPage(ui, GameMenu::SCREEN_FLEET_ID, true);
    else if (name == ButtonNames::BUTTON_SCREEN_REPAIR_SHIP) RepairShip(ui);
    else return false;
    return true;
}

void HudMenuActions::ShowExternal(inGameUI& ui) {
    if (ui.externalMenu) ui.externalMenu->ShowHide();
    // Runs after the toggle and excludes this menu, so the state just set is kept.
    ui.HideMenusBut(ui.externalMenu);
}

void HudMenuActions::ShowShipMenu(inGameUI& ui) {
    if (ui.shipMenu) ui.shipMenu->ShowHide();
    ui.HideMenusBut(ui.shipMenu);
}

void HudMenuActions::BottomMenu(inGameUI& ui) {
    // Comes before the null test, so the other menus are dealt with even when there is no bottom
    // menu.
    ui.HideMenusBut(ui.bottomMenu);
    if (!ui.bottomMenu) return;
    ui.bottomMenu->ShowHide();
    // Help is one tap away: its pictures are made ahead of its first page.
    if (ui.bottomMenu->isOpen()) HelpPictures::prepareAhead();
}

void HudMenuActions::RepairShip(inGameUI& ui) {
    Ship* ship = ShipsManager::player_ship.get();
    if (ship && ship->modules) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::RepairModule;
        row.threshold = 0.3;
        row.kind = "noRepair";
        // The ship menu closes only when the repair page really opens; after a refusal it stays,
        // so the player can pick something else. The planet menu below is closed in both cases,
        // even without a ship.
        if (ui.ModuleReady(*ship, row)) {
            HudScreens::Open(HudScreens::Host::Game, GameMenu::SCREEN_MAIN_ID, GameMenu::SCREEN_REPAIR_MODULE_ID);
            HudSupport::Hide(ui.shipMenu);
        }
    }
    HudSupport::Hide(ui.planetMenu);
}
