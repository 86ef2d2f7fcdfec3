#include "universe/ShipsControls.h"

#include <functional>

#include "engine/ui/FocusManager.h"
#include "objects/Ships/BaseShip.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipServices.h"
#include "system/ShipType.h"
#include "base/Platform.h"
#include "system/Fitting/Modules.h"
#include "system/Save/CargoData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/ShipData.h"
#include "system/StickControl.h"
#include "universe/GalaxyMap.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

bool ShipsControls::RefreshSaveShip() {
    Ship* p = ShipsManager::player_ship.get();
    Save* save = Save::current.get();
    // A ship on its way out (destroyed, awaiting the respawn) is not saved.
    if (!p || p->killMe || !save) return false;
    // The game and the live ship share one hold.
    if (p->info && p->info->cargo) save->_cargo = p->info->cargo;
    save->_shipCurrent = p->Save();
    return true;
}

StickControl::Links ShipsControls::stickLinks(PlayerControls* controls) {
    StickControl::Links links;
    links.controls = controls;
    links.isWarpOut = [] { return ShipsManager::warpOut; };
    links.stopWarp = [](bool damage) { ShipsManager::StopWarp(damage); };
    return links;
}

namespace {

// In flight the live player's ship and the escort fleet go into the save
// before it is written; without a ship (lost, awaiting the respawn) nothing
// is written. What was installed before runs after.
struct ShipsRefresh {
    std::function<bool(Save&)> previous;
    bool operator()(Save& save) const {
        if (&save == Save::current.get() && Universe::getInstance()) {
            if (!ShipsControls::RefreshSaveShip()) return false;
            FleetManager::WriteToSave(save);
        }
        return previous ? previous(save) : true;
    }
};

}  // namespace

void ShipsControls::linkSaves(SaveStore& saves) {
    // The save's refresh before a full write: the ship first, then whatever was
    // installed before (once: a refresh that is already the ships' own is kept).
    if (!saves.refreshFromWorld.target<ShipsRefresh>()) saves.refreshFromWorld = ShipsRefresh{saves.refreshFromWorld};
    // A game read back without its ship flies a new start ship: a new ION
    // hull with the modules it is built with, its tank full and its shields
    // charged. The hull is built without the ship around it, so that reading
    // a game draws from no random source (a ship draws its paint and the
    // phase of its swarm).
    if (!saves.newStartShip) saves.newStartShip = []() -> std::shared_ptr<ShipData> {
        if (!ShipType::ION) return nullptr;
        BaseShip hull(ShipType::ION, nullptr);
        auto record = std::make_shared<ShipData>();
        record->Type = hull.type->_typeName;
        record->TakeSlots(hull.modules->ModulesBlocks);
        record->color = 0xFFFFFF;   // unpainted, as a ship without its paint saves
        hull.Destroy();
        return record;
    };
}

void ShipsControls::linkWorld(WorldHooks& h) {
    if (!h.loadPlayerShip) h.loadPlayerShip = [](bool respawn) {
        ShipsManager::LoadShip(respawn);
        return ShipsManager::player_ship != nullptr;
    };
    if (!h.makeStartShip) h.makeStartShip = [] {
        if (ShipsManager::MakeStartShip(ShipType::ION)) RefreshSaveShip();
    };
}

void ShipsControls::linkShips(ShipServices& ships) {
    // The new mass is announced (the galaxy map plans the route again for it)
    // and the long-jump achievement is checked.
    if (!ships.cargoChanged) ships.cargoChanged = [] {
        if (Ship* p = ShipsManager::player_ship.get(); p && p->info) p->info->recalc(false, true);
    };
}

void ShipsControls::linkKeys(Platform::KeyHooks& k, std::shared_ptr<PlayerControls> controls) {
    if (!k.mainStoryID) k.mainStoryID = [] { return Universe::mainStoryID; };
    if (!k.stopWarpOut) k.stopWarpOut = [] {
        if (ShipsManager::warpOut) ShipsManager::StopWarp(true);
    };
    if (controls && !k.engine) k.engine = [controls](bool left, bool on) {
        if (left)
            controls->turnLeft = on;
        else
            controls->turnRight = on;
    };
    if (controls && !k.boost) k.boost = [controls] { controls->boost = true; };
    if (!k.zoomIn) k.zoomIn = [] { GalaxyMap::zoomIn = true; };
    if (!k.zoomOut) k.zoomOut = [] { GalaxyMap::zoomOut = true; };
    if (!k.calcPath) k.calcPath = [] { GalaxyMap::calcPath = true; };
    if (!k.visibleChange) k.visibleChange = [] { GalaxyMap::visibleChange = true; };
}

void ShipsControls::install() {
    // In flight the arrows steer and Space fires; the keyboard focus keeps to alerts.
    engine::FocusManager::setGameKeys([] { return Universe::getInstance() != nullptr; });
}
