#include "root/WiringCheck.h"
#include "ui/DialogBoard.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "objects/Particles/ParticleServices.h"
#include "objects/Particles/ParticleServicesLive.h"
#include "objects/Planets/AsteroidSpace.h"
#include "system/modules/BaseModule.h"
#include "objects/Planets/PlanetDisplays.h"
#include "objects/Ships/ShipServices.h"
#include "objects/Stations/Gates.h"
#include "objects/ui/MapLinks.h"
#include "render/Render.h"
#include "render/SpaceBackground.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "root/Game.h"
#include "root/Main.h"
#include "system/Factions/FactionInfo.h"
#include "system/Save/CargoData.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/CloudLeaderboards.h"
#include "system/Save/CloudSave.h"
#include "system/Save/GoogleGameServices.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/SaveStore.h"
#include "system/Save/ScanData.h"
#include "system/StickControl.h"
#include "ui/MainMenu.h"
#include "ui/inGameUI.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/MissionManger.h"
#include "universe/Managers/StoryManager.h"
#include "system/Quests/StoryMod.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/ParticalsManager.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"
#include "ui/MapMenu.h"

// A hook by the expression that names it, set when it holds a callable.
#define HOOK(expr) WiringCheck::Hook{#expr, static_cast<bool>(expr)}
// A link of the maps, in the links the game hands them (none while there is no game).
#define MAP_LINK(field) WiringCheck::Hook{"MapLinks::" #field, maps && static_cast<bool>(maps->field)}
// A link of the HUD, in the links the game hands it (none while there is no game).
#define HUD_LINK(field) WiringCheck::Hook{"HudLinks::" #field, hud && static_cast<bool>(hud->links.field)}
// What the game's bodies share, in the game (none while there is no game).
#define BODIES(field) WiringCheck::Hook{"PlanetDisplays::" #field, bodies && static_cast<bool>(bodies->field)}
// A link of the particles' live services, which the world's particle manager hands its
// particles (none without a world).
#define LIVE_LINK(field) WiringCheck::Hook{"ParticleServicesLive::links." #field, live && static_cast<bool>(live->links.field)}
// A service of the ships, in the services the game hands its world (none while there is no game).
#define SHIP_SERVICE(field) WiringCheck::Hook{"ShipServices::" #field, ships && static_cast<bool>(ships->field)}
// What the world asks of the game, in the table the game hands it (none while there is no game).
#define WORLD_HOOK(field) WiringCheck::Hook{"WorldHooks::" #field, world && static_cast<bool>(world->field)}
// A key of the running application's table (none while there is none).
#define KEY_HOOK(field) WiringCheck::Hook{"Platform::keyHooks." #field, Main::_instance && static_cast<bool>(Main::_instance->keyHooks.field)}
// A part the game was made with (none while there is no game).
#define GAME_PART(field) WiringCheck::Hook{"GameParts::" #field, parts && static_cast<bool>(parts->field)}
// What an asteroid asks, in the table the particle field of the world's scene hands its rocks (none without a scene).
#define ROCK(field) WiringCheck::Hook{"AsteroidSpace::world." #field, rocks && static_cast<bool>(rocks->field)}
// What a gate's jump asks, in the table the world's stations manager hands its gates (none without a world).
#define GATE_HOOK(field) WiringCheck::Hook{"Gates::jumpHooks." #field, gates && static_cast<bool>(gates->field)}
// What the store of the game in play asks of the world (the game's store while
// no game is in play; none while there is no game).
#define SAVE_STORE(field) WiringCheck::Hook{"SaveStore::" #field, saves && static_cast<bool>(saves->field)}
#define STICK_LINK(field) WiringCheck::Hook{"StickControl::links." #field, stick && static_cast<bool>(stick->links.field)}

std::vector<WiringCheck::Hook> WiringCheck::hooks() {
    const MapLinks* maps = Game::instance ? Game::instance->mapLinks.get() : nullptr;
    const GameParts* parts = Game::instance ? &Game::instance->parts : nullptr;
    const StickControl* stick = inGameUI::_instance ? inGameUI::_instance->Stick : nullptr;
    const inGameUI* hud = Game::instance ? inGameUI::_instance : nullptr;
    const PlanetDisplays* bodies = Game::instance ? Game::instance->planetDisplays.get() : nullptr;
    const WorldHooks* world = Game::instance ? Game::instance->worldHooks.get() : nullptr;
    // The sky of the world in play (none while there is no world).
    const Universe* universe = Universe::getInstance();
    const SpaceBackground* sky = universe && universe->RENDER ? universe->RENDER->spaceBg : nullptr;
    // The services the world's particle manager hands its particles (none without a world).
    const ParticleServicesLive* live =
        universe && universe->particalManager ? &universe->particalManager->services() : nullptr;
    const ShipServices* ships = Game::instance ? Game::instance->shipServices.get() : nullptr;
    const SpaceParticalsSystem* field = universe && universe->RENDER ? universe->RENDER->front_particals : nullptr;
    const AsteroidSpace::World* rocks = field ? field->hooks.asteroids : nullptr;
    const Gates::JumpHooks* gates =
        universe && universe->stationsManager ? &universe->stationsManager->gateHooks() : nullptr;
    const SaveStore* saves = Save::current && Save::current->store ? Save::current->store.get()
                             : Game::instance                      ? Game::instance->saves.get()
                                                                   : nullptr;
    // The extra record of the game in play, which the world gives its notices (none without a game).
    const ExtraData* extra = Save::current ? Save::current->_extra.get() : nullptr;
    const CargoData* hold = Save::current ? Save::current->_cargo.get() : nullptr;
    std::vector<Hook> list{
        // objects/Planets/AsteroidSpace.h: the table the scene's particle field hands its rocks
        ROCK(playerShip),
        ROCK(AddSimpleSmokeToPos),
        ROCK(currentBeltMaterials),
        ROCK(GetRandomGoods),
        ROCK(AddAsteroidCargo),
        ROCK(goodsDisplayName),
        ROCK(showMessage),
        ROCK(stopMiningSound),
        ROCK(vectorSprite),
        ROCK(stickControl),
        // objects/Planets/PlanetNew.h
        BODIES(atlases.displacement),
        BODIES(atlases.main),
        BODIES(atlases.planets),
        BODIES(effects.AddNeutronPart),
        BODIES(effects.AddBlackHoleDisk),
        BODIES(effects.AddStarTailPart),
        // objects/Particles/ParticleServicesLive.h
        LIVE_LINK(asteroidAt),
        LIVE_LINK(asteroidsColor),
        LIVE_LINK(sectorSum),
        WiringCheck::Hook{"ParticleServicesLive::asteroids.currentBeltMaterials",
                          live && live->asteroids && static_cast<bool>(live->asteroids->currentBeltMaterials)},
        // objects/Ships/ShipServices.h (the services the game hands its ships)
        SHIP_SERVICE(controls),
        SHIP_SERVICE(isCargoBox),
        SHIP_SERVICE(isStationBase),
        SHIP_SERVICE(isStationOrbital),
        SHIP_SERVICE(isGates),
        SHIP_SERVICE(isPlanetSputAst),
        SHIP_SERVICE(isEventPoint),
        SHIP_SERVICE(isDestPoint),
        SHIP_SERVICE(addCargoBox),
        SHIP_SERVICE(addMaterialCargo),
        SHIP_SERVICE(addCargoDrone),
        SHIP_SERVICE(addChaff),
        SHIP_SERVICE(addSimpleSmoke),
        SHIP_SERVICE(addColorSmoke),
        SHIP_SERVICE(addShipEngineSmoke),
        SHIP_SERVICE(addExplosion),
        SHIP_SERVICE(addExplosionWaveEffect),
        SHIP_SERVICE(addBigShipWreck),
        SHIP_SERVICE(addTempShipBigPart),
        SHIP_SERVICE(addTempAnglerBigPart),
        SHIP_SERVICE(addTempShipPart),
        SHIP_SERVICE(addShipPartBio),
        SHIP_SERVICE(playEffect),
        SHIP_SERVICE(playOrContinueEffect),
        SHIP_SERVICE(playSound),
        SHIP_SERVICE(playOrContinueWithDistance),
        SHIP_SERVICE(playRndSound),
        SHIP_SERVICE(unlockAchievement),
        SHIP_SERVICE(dailyTask),
        SHIP_SERVICE(currSystemName),
        SHIP_SERVICE(stationClose),
        SHIP_SERVICE(stations),
        SHIP_SERVICE(stars),
        SHIP_SERVICE(bountySystem),
        SHIP_SERVICE(bonusSystem),
        SHIP_SERVICE(atZentarksDiamondPoint),
        SHIP_SERVICE(storyDeliveryGoods),
        SHIP_SERVICE(cargoBoxes),
        SHIP_SERVICE(cargoChanged),
        // objects/Stations/Gates.h: the table the world hands its stations manager for its gates
        GATE_HOOK(planRoute),
        GATE_HOOK(routeFirstName),
        GATE_HOOK(currentGate),
        // objects/ui/MapLinks.h (the links the game hands its maps)
        MAP_LINK(playSelectSound),
        MAP_LINK(playErrorSound),
        MAP_LINK(scannerSound),
        MAP_LINK(setWorldVisible),
        MAP_LINK(isWarping),
        MAP_LINK(playerBaseOvercharge),
        MAP_LINK(missions),
        MAP_LINK(isQuestInSystem),
        MAP_LINK(questStartsIn),
        MAP_LINK(engineerIn),
        MAP_LINK(nextArenaSystem),
        MAP_LINK(showJourney),
        MAP_LINK(journey),
        MAP_LINK(coveredAreas),
        MAP_LINK(systemEvents),
        MAP_LINK(systemGate),
        // ui/MapMenu.h: the map pages' host, as the game made it (none while there is no game)
        WiringCheck::Hook{"MapMenu::keyboard",
                          Game::instance && MapMenu::_instance && static_cast<bool>(MapMenu::_instance->keyboard)},
        // ui/DialogBoard.h: the board's place (ui/BoardPlace) and what takes a
        // drag begun on it over the galaxy map (none while there is no game)
        WiringCheck::Hook{"DialogBoard::place_",
                          Game::instance && Game::instance->dialogBoard && Game::instance->dialogBoard->hasPlace()},
        WiringCheck::Hook{"DialogBoard::dragThrough_",
                          Game::instance && Game::instance->dialogBoard && Game::instance->dialogBoard->hasDragThrough()},
        // render/Render.h
        // (the renderer's, in the table the game hands the world)
        WiringCheck::Hook{"Render::hooks.warpIn", world && static_cast<bool>(world->render.warpIn)},
        WiringCheck::Hook{"Render::hooks.warpOut", world && static_cast<bool>(world->render.warpOut)},
        WiringCheck::Hook{"Render::hooks.playerWarpSize", world && static_cast<bool>(world->render.playerWarpSize)},
        WiringCheck::Hook{"Render::hooks.spectrumActive", world && static_cast<bool>(world->render.spectrumActive)},
        WiringCheck::Hook{"Render::hooks.currentSectorSum", world && static_cast<bool>(world->render.currentSectorSum)},
        // render/SpaceBackground.h
        WiringCheck::Hook{"SpaceBackground::currentSystemName", sky && static_cast<bool>(sky->currentSystemName)},
        // root/Game.h, root/GameParts.h (the parts the game was made with)
        GAME_PART(makeMenuHosts),
        GAME_PART(makeInGameUI),
        GAME_PART(playKeyboardClick),
        GAME_PART(onSoundStart),
        GAME_PART(onTitleMusic),
        GAME_PART(onSoundOff),
        GAME_PART(onSoundOn),
        GAME_PART(playMenuClick),
        GAME_PART(makeTitleMenu),
        GAME_PART(onPrepareModules),
        GAME_PART(onLoadDB),
        GAME_PART(onLoadStoryMod),
        // the title menu's builder of the world (nothing calls it once the title is gone)
        WiringCheck::Hook{"MainMenu::loadUniverse",
                          MainMenu::_instance ? static_cast<bool>(MainMenu::_instance->loadUniverse)
                                              : Game::instance && Game::instance->universe},
        // system/Save: the game service the root made, in its worker and its front ends
        WiringCheck::Hook{"GoogleGameServices::extension",
                          Game::GameServicesWorker && Game::GameServicesWorker->extension},
        WiringCheck::Hook{"CloudSave::service", Game::CloudSaves && Game::CloudSaves->service},
        WiringCheck::Hook{"CloudSave::saves", Game::CloudSaves && Game::CloudSaves->saves},
        WiringCheck::Hook{"CloudAchievements::service", Game::CloudAchives && Game::CloudAchives->service},
        WiringCheck::Hook{"CloudLeaderboards::service", Game::CloudLeaderbords && Game::CloudLeaderbords->service},
        GAME_PART(onLoadExternalRMR),
        GAME_PART(questCount),
        GAME_PART(onArenaLevels),
        GAME_PART(sheetLoader),
        // base/Platform.h
        KEY_HOOK(mainStoryID),
        KEY_HOOK(stopWarpOut),
        KEY_HOOK(engine),
        KEY_HOOK(zoomIn),
        KEY_HOOK(zoomOut),
        KEY_HOOK(calcPath),
        KEY_HOOK(visibleChange),
        KEY_HOOK(boost),
        KEY_HOOK(flightKeys),
        KEY_HOOK(systemMapZoom),
        KEY_HOOK(wheelZoom),
        KEY_HOOK(debugCompleteQuests),
        KEY_HOOK(debugSideStoryStep),
        // system/Save/CargoData.h (the player's ship gives the hold of the game in play its call)
        WiringCheck::Hook{"CargoData::lineChanged", hold && static_cast<bool>(hold->lineChanged)},
        // system/Save/ExtraData.h (the notices the world gives the record of the game in play)
        WiringCheck::Hook{"ExtraData::notices.materialCollected", extra && static_cast<bool>(extra->notices.materialCollected)},
        WiringCheck::Hook{"ExtraData::notices.materialAdded", extra && static_cast<bool>(extra->notices.materialAdded)},
        WiringCheck::Hook{"ExtraData::notices.karmaMessage", extra && static_cast<bool>(extra->notices.karmaMessage)},
        // system/Save/SaveStore.h (the store of the game in play)
        SAVE_STORE(refreshFromWorld),
        SAVE_STORE(newStartShip),
        SAVE_STORE(writeFailed),
        // system/StickControl.h (what the HUD's stick steers, while the HUD exists)
        STICK_LINK(controls),
        STICK_LINK(isWarpOut),
        STICK_LINK(stopWarp),
        // ui/HudLinks.h (the links the game hands its HUD)
        HUD_LINK(createPlanetUniverse),
        HUD_LINK(prepareLanding),
        HUD_LINK(makeMissions),
        // system/modules/BaseModule.h (the player's hull type, through ShipType::setPlayerShipTypeSource)
        WiringCheck::Hook{"BaseModule::setHullCostBase", BaseModule::hasHullCostBase()},
        // universe/Managers/EventManager.h
        WiringCheck::Hook{"EventManager::hooks.sideStoryWaits", world && static_cast<bool>(world->events.sideStoryWaits)},
        // universe/Managers/StoryManager.h
        WiringCheck::Hook{"StoryManager::hooks.dialogOpen", world && static_cast<bool>(world->stories.dialogOpen)},
        WiringCheck::Hook{"StoryManager::hooks.currentSystem", world && static_cast<bool>(world->stories.currentSystem)},
        WiringCheck::Hook{"StoryManager::hooks.playerShipType", world && static_cast<bool>(world->stories.playerShipType)},
        WiringCheck::Hook{"StoryManager::hooks.saveGame", world && static_cast<bool>(world->stories.saveGame)},
        WiringCheck::Hook{"StoryManager::hooks.unlockFinalAchievement", world && static_cast<bool>(world->stories.unlockFinalAchievement)},
        WiringCheck::Hook{"StoryManager::hooks.fleetReward", world && static_cast<bool>(world->stories.fleetReward)},
        WiringCheck::Hook{"StoryManager::hooks.questHeader", world && static_cast<bool>(world->stories.questHeader)},
        WiringCheck::Hook{"StoryManager::hooks.showResult", world && static_cast<bool>(world->stories.showResult)},
        WiringCheck::Hook{"StoryManager::hooks.playRewardSound", world && static_cast<bool>(world->stories.playRewardSound)},
        WiringCheck::Hook{"StoryManager::hooks.stepChanged", world && static_cast<bool>(world->stories.stepChanged)},
        WiringCheck::Hook{"EventManager::hooks.stations", world && static_cast<bool>(world->events.stations)},
        WiringCheck::Hook{"EventManager::hooks.showReward", world && static_cast<bool>(world->events.showReward)},
        // universe/Managers/OwnStationManger.h
        WiringCheck::Hook{"OwnStationManger::hooks.spawnGuard", world && static_cast<bool>(world->ownStation.spawnGuard)},
        WiringCheck::Hook{"OwnStationManger::hooks.createPirateAttack", world && static_cast<bool>(world->ownStation.createPirateAttack)},
        WiringCheck::Hook{"OwnStationManger::hooks.fleetSize", world && static_cast<bool>(world->ownStation.fleetSize)},
        WiringCheck::Hook{"OwnStationManger::hooks.distFromSol", world && static_cast<bool>(world->ownStation.distFromSol)},
        // universe/Managers/PlanetManager.h
        WiringCheck::Hook{"PlanetManager::hooks.startScanDrone", world && static_cast<bool>(world->planets.startScanDrone)},
        WiringCheck::Hook{"PlanetManager::hooks.systemExplored", world && static_cast<bool>(world->planets.systemExplored)},
        // universe/WorldHooks.h (the table the game hands the world)
        WORLD_HOOK(makeRender),
        WORLD_HOOK(storyQuestID),
        WORLD_HOOK(storySlowMo),
        WORLD_HOOK(sideStorySlowMo),
        WORLD_HOOK(respawn),
        WORLD_HOOK(updateMarkets),
        WORLD_HOOK(soundUpdate),
        WORLD_HOOK(chooseMusic),
        WORLD_HOOK(destroyPlanetWorld),
        WORLD_HOOK(globalPause),
        WORLD_HOOK(dialogBoardOpen),
        WORLD_HOOK(unlockAchievement),
        WORLD_HOOK(eventsSystemChange),
        WORLD_HOOK(missionsSystemChange),
        WORLD_HOOK(expeditionEvent),
        WORLD_HOOK(makeStoryManager),
        WORLD_HOOK(setStoryStep),
        WORLD_HOOK(setSideStory),
        WORLD_HOOK(questSettings),
        WORLD_HOOK(playerLang),
        WORLD_HOOK(fleet),
        WORLD_HOOK(loadPlayerShip),
        WORLD_HOOK(makeStartShip),
        WORLD_HOOK(hudRefresh),
        WORLD_HOOK(hudAttackOff),
        WORLD_HOOK(reloadTimeServices),
        WORLD_HOOK(resetMissionsOnDeath),
        WORLD_HOOK(mapCurrentPoint),
        WORLD_HOOK(mapRoute),
        WORLD_HOOK(setMapRoute),
        WORLD_HOOK(mapPointAt),
        WORLD_HOOK(askNetworkTime),
        WORLD_HOOK(pumpNetworkTime),
        // universe/Managers/MissionManger.h
        WiringCheck::Hook{"MissionManger::hooks.raiseSystemEvent", world && static_cast<bool>(world->missions.raiseSystemEvent)},
        WiringCheck::Hook{"MissionManger::hooks.unseeded", world && static_cast<bool>(world->missions.unseeded)},
    };
    // Ship services the composition links that still hold what the services
    // were made with (a stand-in, or an answer that reaches no further than the
    // ships) are not connected.
    for (const std::string& name : ships ? ships->unlinked() : std::vector<std::string>{})
        for (Hook& h : list)
            if (h.name == "ShipServices::" + name) h.set = false;
    // The particles' services: the live game's, which the world's particle manager hands out.
    list.push_back({"ParticalsManager::services", live != nullptr});
    // The shots' and explosions' world sends its requests for further effects to the world's particle manager.
    list.push_back({"ParticleServicesLive::factory",
                    live && live->factory == static_cast<ParticleFactory*>(universe->particalManager)});
    // The ships and gates set off their effects through the world's ships manager.
    list.push_back({"ShipsWorld::particles", universe && universe->shipsManager && universe->particalManager &&
                                                 universe->shipsManager->particles ==
                                                     static_cast<ParticleFactory*>(universe->particalManager)});
    list.push_back({"ParticleWorld::factory", universe && universe->particalManager &&
                                                  universe->particalManager->particleWorld().factory() ==
                                                      static_cast<ParticleFactory*>(universe->particalManager)});
    return list;
}

#undef HOOK
#undef MAP_LINK
#undef BODIES
#undef LIVE_LINK
#undef SHIP_SERVICE
#undef GAME_PART
#undef STICK_LINK
#undef GATE_HOOK
#undef ROCK
#undef HUD_LINK
#undef WORLD_HOOK
#undef KEY_HOOK

const std::vector<WiringCheck::Waiting>& WiringCheck::waiting() {
    static const std::vector<Waiting> list{};
    return list;
}

const std::vector<WiringCheck::Replaceable>& WiringCheck::replaceable() {
    static const std::vector<Replaceable> list{
        {"MapLinks::playSelectSound", "the sound manager's selection sound"},
        {"WorldHooks::missionsSystemChange", "the world's mission runner (MissionManger::CheckSystemChange)"},
        {"MissionManger::hooks.unseeded", "the platform's unseeded random source"},
        {"StoryManager::hooks.dialogOpen", "the dialog board's own flag"},
        {"StoryManager::hooks.currentSystem", "the system the world entered, else the galaxy map's current point"},
        {"StoryManager::hooks.playerShipType", "the ships manager's player ship"},
        {"StoryManager::hooks.saveGame", "the game in play saved into the next autosave slot"},
        {"StoryManager::hooks.unlockFinalAchievement", "the world's achievement unlock (WorldHooks::unlockAchievement)"},
        {"StoryManager::hooks.fleetReward", "the escort fleet's share (FleetManager::GetFleetReward)"},
        {"StoryManager::hooks.questHeader", "the installed quests' headers"},
        {"StoryManager::hooks.playRewardSound", "the sound manager's mission reward effect"},
        {"MapLinks::playErrorSound", "the sound manager's error sound"},
        {"MapLinks::scannerSound", "the sound manager's scanner loop"},
        {"MapLinks::playerBaseOvercharge", "the player's hull type's overcharge"},
        {"GameParts::sheetLoader", "the vector sheets are loaded from the assets"},
        {"EventManager::hooks.stations", "the world's stations manager"},
        {"OwnStationManger::hooks.distFromSol", "the galaxy map's distance from Sol"},
        {"PlanetManager::hooks.startScanDrone", "the particle factory of the world"},
        {"PlanetManager::hooks.systemExplored", "DAILY_TASK_EVENT with \"SystemExplorer\""},
        {"WorldHooks::makeRender", "a new renderer"},
        {"WorldHooks::respawn", "the world restores the player (RestorePlayer)"},
        {"WorldHooks::updateMarkets", "the markets are regenerated"},
        {"WorldHooks::soundUpdate", "the sound manager of the run"},
        {"WorldHooks::chooseMusic", "the sound manager of the run"},
        {"WorldHooks::globalPause", "only the application's pause flag counts"},
        {"WorldHooks::dialogBoardOpen", "the dialog board's own flag"},
        {"WorldHooks::playerLang", "the language of the settings"},
        {"WorldHooks::mapCurrentPoint", "the galaxy map of the run"},
        {"WorldHooks::mapRoute", "the galaxy map of the run"},
        {"WorldHooks::setMapRoute", "the galaxy map of the run"},
        {"WorldHooks::mapPointAt", "the galaxy map of the run"},
    };
    return list;
}

std::vector<std::string> WiringCheck::problems() {
    std::vector<std::string> out;
    const std::vector<Hook> all = hooks();
    auto waits = [](const std::string& name) {
        const auto& w = waiting();
        return std::any_of(w.begin(), w.end(), [&](const Waiting& x) { return name == x.name; });
    };
    auto replaceableHook = [](const std::string& name) {
        const auto& r = replaceable();
        return std::any_of(r.begin(), r.end(), [&](const Replaceable& x) { return name == x.name; });
    };
    for (const Hook& h : all) {
        if (!h.set && !waits(h.name) && !replaceableHook(h.name)) out.push_back(h.name + " is not set");
        if (h.set && waits(h.name)) out.push_back(h.name + " is set: take it off the waiting list");
    }
    auto known = [&](const char* name) {
        return std::any_of(all.begin(), all.end(), [&](const Hook& h) { return h.name == name; });
    };
    for (const Waiting& w : waiting())
        if (!known(w.name)) out.push_back(std::string(w.name) + " is waiting but is no hook of the game");
    for (const Replaceable& r : replaceable())
        if (!known(r.name)) out.push_back(std::string(r.name) + " is replaceable but is no hook of the game");
    return out;
}
