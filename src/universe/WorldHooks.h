#pragma once
// What the world asks of the rest of the game: the game root fills one table
// when it starts and hands it to the world it makes (Game::worldHooks). A call
// left unset makes its step do nothing unless noted; a world made without a
// table (tests) reads an empty one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/Render.h"
#include "system/Save/ExtraData.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/MissionManger.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/StationsManager.h"
#include "universe/Managers/StoryManager.h"

class ManagerBase;
class RoutePoint;
class Achievement;
class Ship;

class WorldHooks {
public:
    enum class QuestTrigger : int32_t { WarpEnd = 0, PlanetScan = 1 };
    // One quest of the installed quest list as the random-quest check reads it.
    struct RandomQuestInfo {
        uint32_t ID = 0;
        std::string Lang;
        bool isRandomSpaceQuest = false;
        QuestTrigger RandomSpaceQuestTrigger = QuestTrigger::WarpEnd;
        double RandomSpaceQuestChance = 0;
        double RandomQuestX = 0;
        double RandomQuestY = 0;
        double RandomQuestRadius = 0;
    };
    enum class FleetStep : int32_t { Init, ReloadFromSave, Respawn };
    enum class ExpeditionKind : int32_t { NebulaExploration, FamousStarExploration };

    // Builds the renderer; unset: a new Render. Returning null runs the world without a scene.
    std::function<std::shared_ptr<Render>()> makeRender;
    // The main story's current step and its slow-motion wish; unset: -1 and false.
    std::function<int32_t()> storyQuestID;
    std::function<bool()> storySlowMo;
    // Slow-motion wish of side-story slot 0..2; unset: false.
    std::function<bool(int32_t slot)> sideStorySlowMo;
    // The player's respawn, run when the ship has been missing for more than 5 s.
    std::function<void()> respawn;
    // The market regeneration of a new market period; unset: Markets is regenerated.
    std::function<void()> updateMarkets;
    // The sound manager's frame step and music choice; unset: the sound manager of the run.
    std::function<void(double dt)> soundUpdate;
    std::function<void(bool battle)> chooseMusic;
    // Ends the planet-surface world when the player is back in space.
    std::function<void()> destroyPlanetWorld;
    // An extra application-wide pause test besides Platform::PAUSE_GLOBAL; unset: false.
    std::function<bool()> globalPause;
    // Whether the dialog board is open; unset: the dialog queue's board says.
    std::function<bool()> dialogBoardOpen;

    // --- arrival and its neighbours (unset: the step is skipped unless noted) ---
    // Unset: the cloud achievements of the game root, when signed in.
    std::function<void(const Achievement*)> unlockAchievement;
    // The star-system events and the mission tasks react to a new system.
    std::function<void(const RoutePoint&)> eventsSystemChange;
    std::function<void(const std::string& name)> missionsSystemChange;
    std::function<void(ExpeditionKind kind, const std::string& info)> expeditionEvent;
    // The story managers: slot -1 is the main story, 0..2 the side stories (each
    // handed `stories`).
    std::function<std::shared_ptr<ManagerBase>(int32_t slot)> makeStoryManager;
    // Puts a story at the save's step; `reload`: the save replaced a game in
    // play (what its runner heard belongs to that game), not a world just made.
    std::function<void(int32_t slot, int32_t step, bool reload)> setStoryStep;
    // Gives a side-story slot the quest at `questIndex` of the installed list;
    // `fresh`: a quest taken now (step -1, dialog timer unset). Otherwise the
    // quest a save holds there (kept at its step when the slot plays it
    // already); -1: the save holds none there and the slot's runner stops.
    std::function<void(int32_t slot, int32_t questIndex, bool fresh)> setSideStory;
    // The installed quest list (null: no list); its order is the quest index.
    std::function<const std::vector<RandomQuestInfo>*()> questSettings;
    // The player's language setting; unset: the settings record's.
    std::function<std::string()> playerLang;
    // The escort fleet at arrival, reload and respawn.
    std::function<void(FleetStep step)> fleet;
    // Rebuilds the player's ship from the save (true when one was made).
    std::function<bool(bool respawn)> loadPlayerShip;
    // Makes the start ship with its starting fuel scoop (save without a current ship).
    std::function<void()> makeStartShip;
    // HUD refreshes after a reload and the attack switch after a respawn.
    std::function<void(Ship* player)> hudRefresh;
    std::function<void()> hudAttackOff;
    // Forgets the daily task and expeditions and asks for the network time again.
    std::function<void()> reloadTimeServices;
    // Asks for the network time once the daily and expedition processors exist
    // (the constructor); unset: no query.
    std::function<void()> askNetworkTime;
    // Hands finished network-time queries to the game, once a frame; unset: nothing.
    std::function<void()> pumpNetworkTime;
    // Non-story missions restart after the player's death.
    std::function<void()> resetMissionsOnDeath;
    // The galaxy map's current point, its route and the point at a map position;
    // unset: the galaxy map of the run.
    std::function<std::shared_ptr<RoutePoint>()> mapCurrentPoint;
    std::function<std::vector<std::shared_ptr<RoutePoint>>()> mapRoute;
    std::function<void(const std::vector<std::shared_ptr<RoutePoint>>&)> setMapRoute;
    std::function<std::shared_ptr<RoutePoint>(double secXf, double secYf)> mapPointAt;

    // --- what the world hands on to the parts it makes ---
    Render::Hooks render;                // the renderer's view of the player's warp
    PlanetManager::Hooks planets;        // the bodies' scan drone and first discoveries
    MissionManger::Hooks missions;       // the mission runner's events and its unseeded draws
    EventManager::Hooks events;          // the star-system events' story, stations and reward cards
    OwnStationManger::Hooks ownStation;  // the own station's guards, assault, escort size and distance
    StoryManager::Hooks stories;         // the story runners' board, save, rewards and result cards
    Gates::JumpHooks gates;              // the gates' jumps on the galaxy map, to the stations' gate
    // What the extra record of the game in play tells the game (the HUD's
    // material and karma messages, the story's notice of a collected
    // material): the world gives it to that record each time it takes a game.
    ExtraData::Notices saveNotices;
};
