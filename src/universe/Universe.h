#pragma once
// The in-flight world: the space renderer, the managers of the current star
// system and the frame loop that drives them once per displayed frame.
// Exactly one exists per run (Universe::getInstance()).
//
// Frame loop (onEnterFrame): the step is measured from the runtime clock and
// capped at 0.1 s; while paused only the dialog queue and the side stories
// run; otherwise play time and karma advance, once a second the frame rate is
// measured, the side stories tick and (from main-story step 19) the market
// counter advances; then the dialog queue, the player-ship watch, the zoom
// target; then, divided by 10 in slow motion, every manager of MANAGERS in
// list order (the list length is re-read before every step), the renderer,
// the 60-frame checks and the sound manager.
//
// MANAGERS always has its eight places in this order: planets, ships, fleet,
// stations, particles, missions, events, own station; a place whose manager
// is not part of the game yet holds null and is skipped. The main story is
// appended as the ninth on the first arrival.
//
// Arrival: the first MAP_CURRENT_POINT and every WARPED enter a star system:
// the shared generator is seeded with the star's global id, the background is
// repainted and the planet manager rebuilds the bodies, whose announcements
// rebuild stations, gate and particles before the missions, the save and the
// autosave follow. The world also reloads another save in flight (ReLoadGame)
// and brings the player back after the ship's loss (RestorePlayer).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "base/Platform.h"
#include "base/WorldProgress.h"
#include "universe/Managers/ManagersWorld.h"
#include "universe/Managers/WorldDepths.h"
#include "universe/WorldHooks.h"

class Render;
class ManagerBase;
class PlanetDisplays;
class PlanetManager;
class ShipsManager;
class FleetManager;
class StationsManager;
class Gates;
class ParticalsManager;
class MissionManger;
class EventManager;
class OwnStationManger;
class DialogManager;
class StoryManager;
class MarketGenerator;
class RoutePoint;
class DailyTaskProcessor;
class ExpeditionProcessor;
class Achievement;
class Ship;
class ShipServices;

class Universe : public engine::Sprite, public WorldProgress, public WorldDepths, public ManagersWorld {
public:
    // Indices of the eight places of MANAGERS.
    enum ManagerSlot : int32_t {
        SlotPlanets = 0,
        SlotShips,
        SlotFleet,
        SlotStations,
        SlotParticles,
        SlotMissions,
        SlotEvents,
        SlotOwnStation,
        SlotCount
    };

    // `hooks`: what the world asks of the rest of the game (none: an empty table).
    // `bodies`: what the bodies of the game share for their looks, handed to
    // the planet manager (none: bodies without atlases, effects or display).
    // `shipServices`: what the ships of the world ask of the game, handed to
    // the ships manager; none gives the ships the shared defaults.
    explicit Universe(std::shared_ptr<WorldHooks> hooks = nullptr, std::shared_ptr<PlanetDisplays> bodies = nullptr,
                      std::shared_ptr<const ShipServices> shipServices = nullptr);
    ~Universe() override;

    static Universe* getInstance() { return _instance; }

    bool pause() const { return pause_; }
    // Stores the flag and hides the whole scene while paused.
    void setPause(bool value);

    // One displayed frame (registered for the enter-frame event).
    void onEnterFrame();
    // Teardown: listeners off, every manager destroyed in list order, renderer destroyed.
    void Destroy();

    // --- arrival, routes and random quests (bus handlers, public for callers without the bus) ---
    using QuestTrigger = WorldHooks::QuestTrigger;
    // First announcement of the map's current point: enters that system once.
    void OnMapCurrentPointChanged(const std::shared_ptr<RoutePoint>& point);
    // Every arrival: enters element 1 of `route`.
    void OnWarped();
    // A new planned route (the points as the sender holds them).
    void OnRouteChanged(const std::vector<RoutePoint*>& points);
    void OnRecalcJumpRange();
    void onWarpEnd();
    void OnPlanetScanCompleted();
    // May start a random side quest in the first free side-story slot.
    void CheckRandomSpaceQuest(QuestTrigger trigger);
    // Makes the running world match the save now in Save::current.
    void ReLoadGame();
    // The respawn after the player's ship has been lost for more than 5 s.
    void RestorePlayer();
    // Background colours of the Sol system.
    static const std::vector<uint32_t>& SolPalette();

    using RandomQuestInfo = WorldHooks::RandomQuestInfo;
    using FleetStep = WorldHooks::FleetStep;
    using ExpeditionKind = WorldHooks::ExpeditionKind;

    // --- state ---
    bool inited = false;
    bool destroyPlanet = false;
    bool slowMo = false;
    uint32_t updateCounter = 0;
    int32_t perfomanceCounter = 0;
    uint32_t marketUpdateCounterPrev = 0;
    int32_t prevPlayerStepPosition = 0;

    std::shared_ptr<Render> RENDER;
    // The typed places of the managers are the ManagersWorld's fields (owned
    // through MANAGERS or the fields below; null while that manager is not part
    // of the game).
    std::shared_ptr<ManagerBase> dialogManager;
    std::shared_ptr<ManagerBase> storyManager;
    std::shared_ptr<ManagerBase> sideStoryManager1, sideStoryManager2, sideStoryManager3;

    // The managers updated every frame, in order (entries may be null).
    std::vector<std::shared_ptr<ManagerBase>> MANAGERS;
    std::unique_ptr<MarketGenerator> Markets;
    std::string currSystemName;
    std::vector<std::shared_ptr<RoutePoint>> route;
    double lastTick = 0;
    double playerShipDestroyedTime = 0;
    double perfomanceTimer = 0;
    double prevTimeKarmaStabilize = 0;
    double musicCheckTime = 0;

    // --- statics ---
    static Universe* _instance;
    // The run's daily-task and expedition processors, made with the first world.
    static std::shared_ptr<DailyTaskProcessor> DailyTaskProcc;
    static std::shared_ptr<ExpeditionProcessor> ExpeditionTaskProcc;

    // What the world asks of the rest of the game: the table it was made with
    // (an empty one when it was made without).
    using Hooks = WorldHooks;
    WorldHooks& hooks() { return *hooks_; }
    const WorldHooks& hooks() const { return *hooks_; }
    // The galaxy map's current point (through the hook when it is set), or null.
    static std::shared_ptr<RoutePoint> galaxyCurrentPoint();
    // The jump gate of the system the world is in, or null (no world, or a
    // system without a gate): every look-up of the world's gate goes here.
    static std::shared_ptr<Gates> systemGate();
    // What the managers ask of the world (ManagersWorld).
    std::shared_ptr<RoutePoint> currentPoint() const override { return galaxyCurrentPoint(); }
    void unlockAchievement(const Achievement* a) override;

    // The manager at a place of MANAGERS, or null.
    ManagerBase* managerAt(int32_t slot) const;
    // Puts a manager at one of the eight places (tests, managers landing later).
    void setManager(int32_t slot, std::shared_ptr<ManagerBase> manager);

    // Statics back to their start values (tests); does not destroy a live world.
    static void resetStatics();

private:
    std::shared_ptr<WorldHooks> hooks_;
    bool pause_ = false;
    // Every manager this world made, kept alive for the typed fields above even
    // when a place of MANAGERS is given to another manager.
    std::vector<std::shared_ptr<ManagerBase>> made_;
    void sixtyFrameChecks();
    void onceASecond();
    void addBusListeners();
    // The story steps of the save into the main and side-story managers.
    void restoreStorySteps();
    // Gives the records of the game in play what they tell the game (the
    // notices of the extra record); a record made or loaded has none.
    void takeGameInPlay();
    // Steps shared by both kinds of arrival (ships-manager statics, stations, events,
    // seeding, background, bodies, missions).
    void enterSystem(const std::shared_ptr<RoutePoint>& p);
    int32_t mainStoryStep() const;
    // Whether entering this point enters the late story's Black Sol instead.
    bool arrivesAsBlackSol(const RoutePoint& p) const;
    // Prepares on worker threads what entering the point will paint (its sky).
    void prepareArrival(const RoutePoint& next);
    std::vector<std::shared_ptr<RoutePoint>> galaxyRoute() const;
    void setGalaxyRoute(const std::vector<std::shared_ptr<RoutePoint>>& r);
};
