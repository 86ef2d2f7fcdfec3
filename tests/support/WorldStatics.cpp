/*
 * Puts the process-wide state of the game world back between tests and swaps in parts that need no
 * screen, sound or disk. The hook table is one object shared for the whole program: a reset
 * assigns an empty table into it, so those who hold the pointer see the change. The reset also
 * drops the save, the settings and the hooks, so resetWorldStatics must come before
 * useHeadlessWorldHooks, never between it and the making of the world.
 */
#include "support/WorldStatics.h"

#include "assets/DBs.h"
#include "engine/app/PlayerNotices.h"
#include "engine/events/Bus.h"
#include "objects/ParticleBase.h"
#include "objects/Ships/Ship.h"
#include "render/Render.h"
#include "render/SpaceParticalsSystem.h"
#include "root/Game.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/SettingsSave.h"
#include "universe/Managers/DialogManager.h"
#include "system/Arena/ArenaLevel.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Universe.h"
#include "objects/Particles/ParticlePools.h"

namespace testsupport {

std::shared_ptr<WorldHooks> sharedWorldHooks() {
    // The static keeps a reference of its own, so worldHooks() stays valid when the holders let go
    // of theirs.
    static const std::shared_ptr<WorldHooks> table = std::make_shared<WorldHooks>();
    return table;
}

WorldHooks& worldHooks() { return *sharedWorldHooks(); }

void resetWorldStatics() {
    engine::Bus::reset();
    ShipsManager::player_ship.reset();
    Universe::resetStatics();
    worldHooks() = WorldHooks{};
    Render::resetStatics();
    ShipsManager::reset();
    PlanetManager::resetStatics();
    StationsManager::resetStatics();
    DialogManager::resetStatics();
    OwnStationManger::resetStatics();
    ParticlePools::clear();
    SpaceParticalsSystem::resetStatics();
    FleetManager::fleet.clear();
    EventManager::resetStatics();
    ArenaLevel::reset();
    DBs::reset();
    Save::current.reset();
    Game::save_settings.reset();
    engine::PlayerNotices::reset();
    // The bus is cleared at both ends: first so that old listeners do not hear the teardown, and
    // here for whatever the resets have added.
    engine::Bus::reset();
}

void useHeadlessWorldHooks() {
    Game::save_settings = std::make_shared<SettingsSave>();
    Save::current = std::make_shared<Save>();
    // Nothing reaches the disk: the game's store refuses every full save.
    Save::current->store = std::make_shared<SaveStore>();
    Save::current->store->refreshFromWorld = [](Save&) { return false; };
    worldHooks().makeRender = [] { return std::shared_ptr<Render>(); };
    worldHooks().soundUpdate = [](double) {};
}

} // namespace testsupport
