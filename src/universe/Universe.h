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

class Render;
class ManagerBase;
class PlanetDisplays;
class PlanetManager;
class ShipsManager;
class FleetManager;
class StationsManager;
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

    // `bodies`: what the bodies of the game share for their looks, handed to
    // the planet manager (none: bodies without atlases, effects or display).
    // `shipServices`: what the ships of the world ask of the game, handed to
    // the ships manager; none gives the ships the shared defaults.
    explicit Universe(std::shared_ptr<PlanetDisplays> bodies = nullptr,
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
    enum class QuestTrigger : int32_t { WarpEnd = 0, PlanetScan = 1 };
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

    // --- what later parts of the game fill in as they land ---
    struct Hooks {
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
        // The story managers: slot -1 is the main story, 0..2 the side stories.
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
    };
    static Hooks hooks;
    // The galaxy map's current point (through the hook when it is set), or null.
    static std::shared_ptr<RoutePoint> galaxyCurrentPoint();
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
    bool pause_ = false;
    // Every manager this world made, kept alive for the typed fields above even
    // when a place of MANAGERS is given to another manager.
    std::vector<std::shared_ptr<ManagerBase>> made_;
    void sixtyFrameChecks();
    void onceASecond();
    void addBusListeners();
    // The story steps of the save into the main and side-story managers.
    void restoreStorySteps();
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
