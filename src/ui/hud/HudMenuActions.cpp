#include "ui/hud/HudMenuActions.h"

#include "objects/Ships/Ship.h"
#include "system/modules/ModuleSubType.h"
#include "ui/ButtonNames.h"
#include "ui/DropDownMenu.h"
#include "ui/GameMenu.h"
#include "ui/HelpMenu.h"
#include "ui/ModuleReadiness.h"
#include "ui/RoundMenu.h"
#include "ui/SettingsMenu.h"
#include "ui/TextColor.h"
#include "ui/hud/HudScreens.h"
#include "ui/hud/HudSupport.h"
#include "ui/inGameUI.h"
#include "universe/Managers/ShipsManager.h"

namespace {

void menuActionsHide(PopOutMenu* m) {
    if (m) m->Hide();
}

// A ship-menu page: show the host, let the main page push it, close the menus.
void menuActionsShipPage(inGameUI& ui, const std::string& screenId, bool alsoPlanetMenu) {
    HudScreens::Open(HudScreens::Host::Game, GameMenu::SCREEN_MAIN_ID, screenId);
    menuActionsHide(ui.shipMenu);
    if (alsoPlanetMenu) menuActionsHide(ui.planetMenu);
}

} // namespace

bool HudMenuActions::Handle(inGameUI& ui, const std::string& name) {
    if (name == ButtonNames::BUTTON_ACTION_SHOW_EXTERNAL) ShowExternal(ui);
    else if (name == ButtonNames::BUTTON_ACTION_SHOW_SHIP_MENU) ShowShipMenu(ui);
    else if (name == ButtonNames::BUTTON_ACTION_BOTTOM_MENU) BottomMenu(ui);
    else if (name == ButtonNames::BUTTON_ACTION_SETTINGS || name == ButtonNames::BUTTON_ACTION_QUICKSAVE) {
        menuActionsHide(ui.bottomMenu);
        HudScreens::Open(HudScreens::Host::Settings, SettingsMenu::SCREEN_SETTINGS_ID,
                         name == ButtonNames::BUTTON_ACTION_SETTINGS ? SettingsMenu::SCREEN_SETTINGS_COMBO_ID
                                                                     : SettingsMenu::SCREEN_MANUAL_SAVES_ID);
    } else if (name == ButtonNames::BUTTON_ACTION_HELP) {
        // The achievements page switches to the help pages (the host's root).
        menuActionsHide(ui.bottomMenu);
        HudScreens::Open(HudScreens::Host::Help, HelpMenu::SCREEN_ACHIVES_ID, HelpMenu::SCREEN_HELP_HEADERS_ID);
    } else if (name == ButtonNames::BUTTON_ACTION_ACHIVES) {
        menuActionsHide(ui.bottomMenu);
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
    menuActionsHide(ui.shipMenu);
    menuActionsHide(ui.bottomMenu);
    menuActionsHide(ui.portMenu);
    menuActionsHide(ui.ownStationMenu);
    menuActionsHide(ui.planetMenu);
}

void HudMenuActions::ShowShipMenu(inGameUI& ui) {
    if (ui.shipMenu) ui.shipMenu->ShowHide();
    menuActionsHide(ui.portMenu);
    menuActionsHide(ui.ownStationMenu);
    menuActionsHide(ui.externalMenu);
    menuActionsHide(ui.planetMenu);
    menuActionsHide(ui.bottomMenu);
}

void HudMenuActions::BottomMenu(inGameUI& ui) {
    menuActionsHide(ui.externalMenu);
    menuActionsHide(ui.shipMenu);
    menuActionsHide(ui.portMenu);
    menuActionsHide(ui.ownStationMenu);
    menuActionsHide(ui.planetMenu);
    if (ui.bottomMenu) ui.bottomMenu->ShowHide();
}

void HudMenuActions::RepairShip(inGameUI& ui) {
    Ship* ship = ShipsManager::player_ship.get();
    if (ship && ship->modules) {
        ModuleReadiness::Row row;
        row.category = &ModuleSubType::RepairModule;
        row.threshold = 0.3;
        row.kind = "noRepair";
        if (ModuleReadiness::Run(ui, *ship, row)) {
            HudScreens::Open(HudScreens::Host::Game, GameMenu::SCREEN_MAIN_ID, GameMenu::SCREEN_REPAIR_MODULE_ID);
            menuActionsHide(ui.shipMenu);
        }
    }
    menuActionsHide(ui.planetMenu);
}
