/*
 * Carries out the map and warp buttons, mostly by raising static flags or opening pages rather
 * than doing the work on the spot. The galaxy map is driven through visibleChange, calcPath and
 * addPoint, and the jump through ShipsManager::jumpOut, so these handlers only request the change.
 * The bookmark page gets its input through the static fields of HudScreenData, which have to be
 * filled before the page is opened. Opening the galaxy map or jumping also moves the spectrum
 * panel off the screen.
 */
#include "ui/hud/HudMapActions.h"

#include "objects/Ships/Ship.h"
#include "objects/Stations/StationBase.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "data/ButtonNames.h"
#include "ui/MapMenu.h"
#include "ui/RoundMenu.h"
#include "ui/Spectrum.h"
#include "ui/hud/HudScreenData.h"
#include "ui/hud/HudScreens.h"
#include "ui/HudSupport.h"
#include "ui/inGameUI.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/PlanetSystemMap.h"
#include "assets/RoutePoint.h"
#include "universe/Universe.h"

bool HudMapActions::Handle(inGameUI& ui, const std::string& name) {
    if (name == ButtonNames::BUTTON_SCREEN_SYSTEM_OBJECTS_MAP) SystemObjectsMap(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_GALAXY_MAP) ToggleGalaxyMap(ui);
    else if (name == ButtonNames::BUTTON_ACTION_WARP_JUMP) WarpJump(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_ACTION_MAP_ROUTE) MapRoute(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_ACTION_MAP_ADD_POINT) MapAddPoint(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_GALAXY_MAP_FILTERS) MapFilters(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_MAP_BOOKMARKS) MapBookmarks(ui);
    else if (name == ButtonNames::BUTTON_SCREEN_MAP_BOOKMARK_ADD) MapBookmarkAdd(ui);
    else return false;
    return true;
}

void HudMapActions::SystemObjectsMap(inGameUI& ui) {
    HudSupport::Play(EffectsSound::open3, 0);
    if (PlanetSystemMap* map = PlanetSystemMap::_instance) {
        map->setVisible(true);
        Universe* u = Universe::getInstance();
        // The map is already visible here; without a universe or one of its managers it is shown
        // but not redrawn.
        if (u && u->planetManager && u->stationsManager)
            map->Draw(u->planetManager->systemObjects, u->stationsManager->stations);
        map->SetZoom(map->zoom);
    }
    // The ship menu's entry closes its menu, map or no map; from a quick key
    // the menu is closed already and stays so.
    HudSupport::Hide(ui.shipMenu);
}

void HudMapActions::ToggleGalaxyMap(inGameUI& ui) {
    GalaxyMap::visibleChange = true;
    // The marks are refreshed on every press, whether it shows or hides the map, since the flag
    // above only asks for a change.
    if (GalaxyMap::_instance) GalaxyMap::_instance->RefreshMarks();
    if (ui.spectrum) ui.spectrum->spectrumY = screen::height;
    HudSupport::Play(EffectsSound::open3, 0);
}

void HudMapActions::WarpJump(inGameUI& ui) {
    Ship* ship = ShipsManager::player_ship.get();
    if (!ship) return;
    // A jump in either phase blocks a second request.
    if (ShipsManager::warpOut || ShipsManager::warpIn) return;
    // Attack mode is dropped before the speed test, so pressing the button while moving ends it
    // even though the jump is then refused.
    if (ship->AttackMode) ui.onSetAttack(false);
    // The ship must stand still: any speed above zero is refused, and nothing below has been
    // touched by then.
    if (ship->speed > 0) {
        ui.Refuse("WarpSpeedError", "warp");
        return;
    }
    ShipsManager::jumpOut = true;
    // Placing the panel at the screen height is its closed state, so its background sound has to
    // be stopped along with it.
    if (ui.spectrum) ui.spectrum->spectrumY = screen::height;
    HudSupport::Stop(EffectsSound::scannerBg);
    if (ui.shipMenu) ui.shipMenu->Hide();
}

void HudMapActions::MapRoute(inGameUI&) { GalaxyMap::calcPath = true; }

void HudMapActions::MapAddPoint(inGameUI&) { GalaxyMap::addPoint = true; }

void HudMapActions::MapFilters(inGameUI&) {
    HudScreens::Open(HudScreens::Host::Map, MapMenu::MAP_MAIN_SCREEN_ID, MapMenu::FILTER_SCREEN_ID);
}

void HudMapActions::MapBookmarks(inGameUI&) {
    // Clears the star name left by an earlier MapBookmarkAdd, so the page does not open with that
    // star again. The X and Y fields keep their old values.
    HudScreenData::newBookmarkStarName.clear();
    HudScreens::Open(HudScreens::Host::Map, MapMenu::MAP_MAIN_SCREEN_ID, MapMenu::BOOKMARKS_SCREEN_ID);
}

void HudMapActions::MapBookmarkAdd(inGameUI&) {
    const RoutePoint* p = GalaxyMap::_instance ? GalaxyMap::_instance->PointSelected.get() : nullptr;
    if (!p) return;   // nothing selected: nothing changes
    // The name and coordinates are copied out of the selected point, so the page does not depend
    // on the point staying selected.
    HudScreenData::newBookmarkStarName = p->name;
    HudScreenData::newBookmarkStarX = p->secXf;
    HudScreenData::newBookmarkStarY = p->secYf;
    HudScreens::Open(HudScreens::Host::Map, MapMenu::MAP_MAIN_SCREEN_ID, MapMenu::BOOKMARKS_SCREEN_ID);
}
