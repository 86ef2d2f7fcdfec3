#include "universe/Managers/ShipsManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "objects/Ships/NPCType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "objects/Ships/ShipTarget.h"
#include "objects/Ships/ShipType.h"
#include "root/Game.h"
#include "system/Save/SettingsSave.h"
#include "system/StickControl.h"
#include "system/modules/Modules.h"

std::shared_ptr<Ship> ShipsManager::player_ship;
double ShipsManager::currentTime = 0;
std::shared_ptr<ShipTarget> ShipsManager::hiddenTarget;
bool ShipsManager::MANUAL_BRAKE = false;
double ShipsManager::neutronCharging = 0;
bool ShipsManager::LEFT_ENGINE = false;
bool ShipsManager::RIGHT_ENGINE = false;
bool ShipsManager::BOOST = false;
bool ShipsManager::warpOut = false;
bool ShipsManager::warpIn = false;
bool ShipsManager::jumpOut = false;
double ShipsManager::inWarpTime = 0;
double ShipsManager::playerWarpSize = 1;
bool ShipsManager::initialized = false;
const SystemSafety* ShipsManager::security = nullptr;
std::string ShipsManager::currSystem;
ShipsManager* ShipsManager::_instance = nullptr;

namespace {
// The figures of the player's ship, for the figures' own look-ups.
const ShipInfo* playerInfoLink() {
    Ship* p = ShipsManager::player_ship.get();
    return p ? p->info.get() : nullptr;
}
const ShipType* playerTypeLink() {
    Ship* p = ShipsManager::player_ship.get();
    return p ? p->type : nullptr;
}
}  // namespace

ShipsManager::ShipsManager(Render* render) : VisualManager(render) {
    _instance = this;
    hiddenTarget = std::make_shared<ShipTarget>();
    VisualManager::AddObject(hiddenTarget);
    ShipInfo::playerInfo = playerInfoLink;
    ShipInfo::playerType = playerTypeLink;
    ShipInfo::neutronCharging = [] { return ShipsManager::neutronCharging; };
}

ShipsManager::~ShipsManager() {
    if (_instance == this) _instance = nullptr;
}

void ShipsManager::AddObject(std::shared_ptr<GameObject> object) {
    if (!object) {
        engine::Log::error("ShipsManager: a null object was not added");
        return;
    }
    VisualManager::AddObject(object);
    if (auto ship = std::dynamic_pointer_cast<Ship>(object); ship && ship != player_ship) shipsNPC.push_back(ship);
}

void ShipsManager::AddShip(const std::shared_ptr<Ship>& ship) { AddObject(ship); }

std::vector<std::shared_ptr<Ship>> ShipsManager::AllShips() const {
    std::vector<std::shared_ptr<Ship>> all;
    if (player_ship && !player_ship->killMe) all.push_back(player_ship);
    for (const auto& s : shipsNPC)
        if (s && !s->killMe && s != player_ship) all.push_back(s);
    return all;
}

std::shared_ptr<Ship> ShipsManager::GetShipByName(const std::string& name) const {
    if (player_ship && player_ship->Name == name) return player_ship;
    for (const auto& s : shipsNPC)
        if (s && s->Name == name) return s;
    return nullptr;
}

std::shared_ptr<Ship> ShipsManager::Find(const Ship* ship) const {
    if (!ship) return nullptr;
    if (player_ship.get() == ship) return player_ship;
    for (const auto& s : shipsNPC)
        if (s.get() == ship) return s;
    return nullptr;
}

void ShipsManager::Update(double dt) {
    currentTime += dt;
    if (Ship* p = player_ship.get(); p && p->behaivor == &NPCType::Player) {
        const bool stickSteers = Game::save_settings && Game::save_settings->_settings2.stickControl && StickControl::R > 0;
        if (!stickSteers) {
            p->LeftEngineOn = LEFT_ENGINE;
            p->RightEngineOn = RIGHT_ENGINE;
        }
        if (BOOST && p->info) p->EnginesBoost();
    }
    VisualManager::Update(dt);
    pruneNPCList();
}

void ShipsManager::pruneNPCList() {
    // Ships the pass removed are no longer in obj; drop them from shipsNPC too.
    shipsNPC.erase(std::remove_if(shipsNPC.begin(), shipsNPC.end(),
                                  [this](const std::shared_ptr<Ship>& s) {
                                      if (!s) return true;
                                      return std::none_of(obj.begin(), obj.end(),
                                                          [&](const auto& o) { return o.get() == s.get(); });
                                  }),
                   shipsNPC.end());
}

void ShipsManager::Destroy() { VisualManager::Destroy(); }

std::shared_ptr<Ship> ShipsManager::MakePlayerShip(const ShipType* type) {
    if (!type) {
        engine::Log::error("ShipsManager::MakePlayerShip: no hull type");
        return nullptr;
    }
    auto ship = std::make_shared<Ship>(type, true);
    ship->setScale(Ship::shipBaseScale);
    ship->behaivor = &NPCType::Player;
    if (ship->info) {
        ship->info->Hull(ship->info->HullMax);
        ship->info->Shield(ship->info->ShieldMax);
        ship->info->Fuel(ship->info->FuelMax());
    }
    player_ship = ship;
    return ship;
}

void ShipsManager::StopWarp(bool) {
    Ship* p = player_ship.get();
    if (!p || p->killMe || !p->info) return;
    warpOut = false;
}

void ShipsManager::UpdateShipGuns(Ship* ship, ParticalsManager*, double) {
    (void)ship;
}

void ShipsManager::reset() {
    player_ship.reset();
    currentTime = 0;
    hiddenTarget.reset();
    MANUAL_BRAKE = false;
    neutronCharging = 0;
    LEFT_ENGINE = RIGHT_ENGINE = BOOST = false;
    warpOut = warpIn = jumpOut = false;
    inWarpTime = 0;
    playerWarpSize = 1;
    initialized = false;
    security = nullptr;
    currSystem.clear();
    _instance = nullptr;
}
