/*
 * Runs the star system the player is in: builds the scene and the managers, drives them once per
 * frame, and moves the player between systems. Each enter-frame event leads to onEnterFrame, which
 * measures the time step and hands it to the dialogs, the managers in list order, the scene and
 * the sound. Bus events bring the rest: a changed route prepares the next sky, a finished warp
 * enters the second point of the route, and scans or warp ends may start a random quest. Reloading
 * and respawning reuse that arrival by placing one point twice in the route and sending the warp
 * event themselves. Progress lives in Save::current, which can be null or replaced, so methods
 * look it up again on each call. Many steps go through an optional callable in hooks_, some with a
 * built-in fallback, others skipped when it is not set.
 */
#include "universe/Universe.h"

#include <cmath>
#include <iterator>
#include <exception>
#include <string>
#include <utility>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TimedSection.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/geom/Point.h"
#include "assets/DBs.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "system/ShipType.h"
#include "objects/Stations/StationBase.h"
#include "data/StationDBItem.h"
#include "objects/Ships/ShipInfo.h"
#include "render/Render.h"
#include "render/SpaceBackground.h"
#include "base/screen.h"
#include "base/GameGlobals.h"
#include "system/Save/GameServicesState.h"
#include "base/Platform.h"
#include "base/lang.h"
#include "base/globalSettings.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "system/Goods/MarketGenerator.h"
#include "system/Missions/DialogText.h"
#include "system/Quests/LoadedQuests.h"
#include "system/Save/Achievement.h"
#include "system/Save/CargoData.h"
#include "system/Save/CloudAchievements.h"
#include "system/Save/ExtraData.h"
#include "system/Save/PlayerInfo.h"
#include "system/Save/ProgressData.h"
#include "system/Save/QuestSaveData.h"
#include "system/Save/QuestsSave.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/Save/SettingsSave.h"
#include "system/Save/SystemProgressData.h"
#include "base/Rndm.h"
#include "system/StringSupport.h"
#include "data/SystemSafety.h"
#include "data/CharacterType.h"
#include "data/MessageInfo.h"
#include "data/TextColor.h"
#include "universe/Galaxy/GalaxyCoords.h"
#include "universe/GalaxyMap.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "universe/Managers/DialogManager.h"
#include "universe/Managers/DialogView.h"
#include "universe/Managers/EventManager.h"
#include "universe/Managers/FleetManager.h"
#include "universe/Managers/ManagerBase.h"
#include "universe/Managers/MissionManger.h"
#include "system/Tasks/DailyTaskProcessor.h"
#include "system/Tasks/ExpeditionProcessor.h"
#include "universe/Managers/OwnStationManger.h"
#include "universe/Managers/ParticalsManager.h"
#include "objects/Particles/ParticleServicesLive.h"
#include "universe/Managers/PlanetManager.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Managers/StationsManager.h"
#include "data/NebulaItem.h"
#include "universe/PlanetSystemMap.h"
#include "data/RealStar.h"
#include "assets/RoutePoint.h"

// The constructor sets this before it builds the managers, and the destructor clears it only if it
// still points to the world being destroyed. The static accessors below test it for null first.
Universe* Universe::_instance = nullptr;
std::shared_ptr<DailyTaskProcessor> Universe::DailyTaskProcc;
std::shared_ptr<ExpeditionProcessor> Universe::ExpeditionTaskProcc;

namespace {

// Button-channel notice of the player's distance step from the star (completed with the distance).
constexpr const char* kPlayerDistAction = "BUTTON_ACTION_PLAYER_DIST_";

// Guards the zoom target in onEnterFrame. Without loaded settings the zoom there falls back to
// 0.1, which gives a target of 0.1 + 0.7 = 0.8.
bool settingsLoaded() { return GameGlobals::save_settings != nullptr; }

// The live services of the world's projectiles and effects: a blown-apart
// asteroid draws its pirates through the star-system events' procedure while
// the event manager stands.
class WorldParticleServices final : public ParticleServicesLive {
public:
    // The choice is made on each call, not when the services are built, because the particle
    // manager is constructed before the event manager.
    void sendPiratesToMiner() override {
        if (EventManager::_instance)
            EventManager::SpawnPirateToMiner();
        else
            ParticleServicesLive::sendPiratesToMiner();
    }
};

} // namespace

// A missing hooks object is replaced by a default one, so the rest of the class can use hooks_
// without a null check and only has to test the single callable. The build order matters: the
// scene comes before the managers that take its raw pointer, and the particle manager before the
// ships manager is linked to it.
Universe::Universe(std::shared_ptr<WorldHooks> hooks, std::shared_ptr<PlanetDisplays> bodies,
                   std::shared_ptr<const ShipServices> shipServices)
    : hooks_(hooks ? std::move(hooks) : std::make_shared<WorldHooks>()) {
    takeGameInPlay();
    // 1. Root state.
    currSystemName.clear();
    Markets = std::make_unique<MarketGenerator>();
    // The markets follow the game in play: its market period and the player's trade progress.
    Markets->gamePeriod = [] {
        // The lambda reads Save::current when it is called and captures nothing, so after a load
        // the markets follow the new game without being rebuilt. With no game or no extra data the
        // period is 0.
        const auto& game = Save::current;
        return game && game->_extra ? game->_extra->MarketPeriod() : 0u;
    };
    Markets->gameTradeProgress = [] {
        const auto& game = Save::current;
        return game && game->_progress ? game->_progress->tradeProgress : 0.0;
    };
    _instance = this;
    _world = this;
    // 2. A fresh extra seed for the bar and the mission generator.
    movementSeed = engine::toUint32(engine::Random::next() * 4294967295.0);
    // 3. The eight places of the manager list.
    MANAGERS.assign(SlotCount, nullptr);
    // 4. The scene.
    if (hooks_->makeRender)
        RENDER = hooks_->makeRender();
    else
        RENDER = std::make_shared<Render>(&hooks_->render);
    // The sky's lens doubles in the galaxy's centre: it reads the name of the system the world is in.
    if (RENDER && RENDER->spaceBg) RENDER->spaceBg->currentSystemName = [this] { return currSystemName; };
    // 5. Managers, in list order. The fleet, mission and event managers join as
    //    they become part of the game; their places stay empty until then.
    auto planets = std::make_shared<PlanetManager>(RENDER.get(), std::move(bodies), &hooks_->planets);
    // The list owns the manager, while this raw pointer gives typed access to it. setManager
    // changes only the list, so the raw pointer goes on naming the manager built here.
    planetManager = planets.get();
    MANAGERS[SlotPlanets] = planets;
    auto ships = std::make_shared<ShipsManager>(RENDER.get(), std::move(shipServices));
    shipsManager = ships.get();
    MANAGERS[SlotShips] = ships;
    if (auto fleet = std::make_shared<FleetManager>()) { fleetManager = fleet.get(); MANAGERS[SlotFleet] = fleet; }
    auto stations = std::make_shared<StationsManager>(RENDER.get(), &hooks_->gates);
    stationsManager = stations.get();
    MANAGERS[SlotStations] = stations;
    // The particles read the belt of the asteroids the renderer's field makes with the game's table.
    auto particleServices = std::make_shared<WorldParticleServices>();
    // This is an address inside the object hooks_ owns, like those passed to the planet, station,
    // mission, event and own-station managers. hooks_ must therefore not be exchanged while these
    // managers live.
    particleServices->asteroids = &hooks_->render.asteroids;
    auto particles = std::make_shared<ParticalsManager>(RENDER.get(), std::move(particleServices));
    particalManager = particles.get();
    // The ships and gates set off their effects through the ships manager.
    ships->particles = particalManager;
    MANAGERS[SlotParticles] = particles;
    auto missions = std::make_shared<MissionManger>(&hooks_->missions);
    missionManager = missions.get();
    MANAGERS[SlotMissions] = missions;
    auto eventsMgr = std::make_shared<EventManager>(&hooks_->events);
    eventManager = eventsMgr.get();
    MANAGERS[SlotEvents] = eventsMgr;
    auto own = std::make_shared<OwnStationManger>(&hooks_->ownStation);
    ownStationManager = own.get();
    MANAGERS[SlotOwnStation] = own;
    dialogManager = std::make_shared<DialogManager>();
    // Holds a second reference to the managers named here, so that raw pointers such as
    // planetManager stay valid after setManager has put something else in their place.
    made_ = {planets, ships, stations, particles, missions, eventsMgr, own, dialogManager};
    // 6. The scene is our child; the frame handler runs on our enter-frame event.
    if (RENDER) addChild(RENDER);
    // The handler captures this, so it has to be removed before the object goes. Both Destroy and
    // the destructor do that.
    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event&) { onEnterFrame(); });
    // 7. Arrival, routes and scans.
    addBusListeners();
    // 8. Music: the title track gives way to the in-game list.
    if (SoundLite* sound = SoundLite::get()) sound->StartWorldMusic();
    // 9. The daily task and the expeditions (one processor each per run), then the network date.
    try {
        // The processors are static and made only when absent. An exception here is logged and the
        // world is still built, but the steps after the failing one in this block are skipped: if
        // the daily task throws, neither the expeditions nor the network time are started.
        if (!DailyTaskProcc) DailyTaskProcc = std::make_shared<DailyTaskProcessor>();
        if (!ExpeditionTaskProcc) ExpeditionTaskProcc = std::make_shared<ExpeditionProcessor>();
        if (hooks_->askNetworkTime) hooks_->askNetworkTime();
    } catch (const std::exception& e) {
        engine::Log::warning(std::string("Universe: daily tasks: ") + e.what());
    }
    // 10. Karma drift starts from the play time of the save.
    if (Save::current && Save::current->_progress)
        prevTimeKarmaStabilize = Save::current->_progress->timeSpentInGame;
}

// The order counts: the sky's callback and the bus listeners capture this and are taken away
// first, and the global pointers are cleared at the end.
Universe::~Universe() {
    if (RENDER && RENDER->spaceBg) RENDER->spaceBg->currentSystemName = nullptr;
    // The processors live with the run's one world and leave with it, while the bus still exists.
    DailyTaskProcc.reset();
    ExpeditionTaskProcc.reset();
    engine::Bus::get().removeListenersOf(this);
    removeListenersOf(this);
    // The ships manager outlives this body: it no longer reaches the particle manager that goes with it.
    if (shipsManager) shipsManager->particles = nullptr;
    // Compares before clearing, so destroying an older world does not erase the pointer to a newer
    // one that has already registered itself.
    if (_instance == this) _instance = nullptr;
    if (_world == this) _world = nullptr;
}

// Hides the world as well as stopping it. onEnterFrame still runs while paused, but returns after
// the dialogs and side stories.
void Universe::setPause(bool value) {
    pause_ = value;
    setVisible(!value);
}

// Returns null both for a slot outside the list and for a place that is still empty, so the caller
// needs one check for both.
ManagerBase* Universe::managerAt(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(MANAGERS.size())) return nullptr;
    return MANAGERS[static_cast<size_t>(slot)].get();
}

// Grows the list when needed and leaves the places in between null. With eight places, setting
// slot 10 makes the size 11 and keeps 8 and 9 empty, which the loops over MANAGERS skip. A
// negative slot is ignored.
void Universe::setManager(int32_t slot, std::shared_ptr<ManagerBase> manager) {
    if (slot < 0) return;
    if (static_cast<size_t>(slot) >= MANAGERS.size()) MANAGERS.resize(static_cast<size_t>(slot) + 1);
    MANAGERS[static_cast<size_t>(slot)] = std::move(manager);
}

// Called when perfomanceTimer has reached one second. The frames counted in that time become the
// frame rate, held within 10 to 120. As each step is capped at 0.1 s, a game running at 5 frames
// per second needs about two real seconds to get here.
void Universe::onceASecond() {
    int32_t fps = perfomanceCounter;
    if (fps <= 9) fps = 10;
    if (fps >= 121) fps = 120;
    screen::calc_fps = fps;
    perfomanceCounter = 0;
    perfomanceTimer = 0;
    if (sideStoryManager1) {
        // Side stories are not in MANAGERS. While the world is not paused this is where they get
        // their time, in whole seconds; while it is paused, onEnterFrame updates them every frame
        // with the real step.
        sideStoryManager1->Update(1);
        if (sideStoryManager2) sideStoryManager2->Update(1);
        if (sideStoryManager3) sideStoryManager3->Update(1);
    }
    const int32_t story = hooks_->storyQuestID ? hooks_->storyQuestID() : -1;
    // The market counter stands still until the main story has reached step 19, so before that no
    // timed market update happens either.
    if (story >= 19 && Save::current && Save::current->_extra) {
        ExtraData& extra = *Save::current->_extra;
        marketUpdateCounterPrev = extra.marketCounter;
        extra.marketCounter += 1;
        const uint32_t period = globalSettings::marketUpdateSec;
        // Integer division finds the moment a period boundary is crossed. With a period of 600,
        // for example, going from 599 to 600 gives 0 < 1 and updates the markets, while 600 to 601
        // gives 1 < 1 and does not. The test for zero keeps the very first count from triggering
        // an update. The period is a divisor and has to be above zero.
        if (marketUpdateCounterPrev / period < extra.marketCounter / period && marketUpdateCounterPrev != 0) {
            if (hooks_->updateMarkets)
                hooks_->updateMarkets();
            else if (Markets)
                Markets->Regenarate();
        }
    }
}

// Slow checks that need a player ship; without one none of them runs, so drunkenness does not wear
// off while the player is dead.
void Universe::sixtyFrameChecks() {
    Ship* player = ShipsManager::player_ship.get();
    if (!player) return;
    if (player->speed > 5 && ShipsManager::inWarpTime > 0) movementSeed = updateCounter;
    if (Save::current && Save::current->_extra) {
        uint32_t& drunk = Save::current->_extra->drunk;
        // Falls by one per call, then is limited to 100: a value of 150 becomes 149 and then 100.
        // The test for zero keeps the unsigned value from wrapping round.
        if (drunk > 0) drunk -= 1;
        if (drunk > 100) drunk = 100;
        // The level sets a minimum of camera shake: 81 to 100 gives 3, 41 to 80 gives 2, 11 to 40
        // gives 1, and less gives none. A stronger shake already running is left alone, since
        // SHAKE is only ever raised here.
        double floor = 0;
        if (drunk >= 81)
            floor = 3;
        else if (drunk >= 41)
            floor = 2;
        else if (drunk >= 11)
            floor = 1;
        if (Render::SHAKE < floor) Render::SHAKE = floor;
    }
    // A system scale of zero would divide by zero below, so 1 is used in its place.
    const double scale = screen::systemScale != 0 ? screen::systemScale : 1;
    const double dist = std::sqrt(player->x() * player->x() + player->y() * player->y());
    // The star is at the origin, and the distance is cut into steps of 200 scaled units. At scale
    // 1 a distance of 450 gives 450 / 200 = 2.25, so step 2, and the notice ends in 400.
    const int32_t step = engine::toInt32(std::floor(dist / scale / 200));
    // The notice goes out only when the step changes. Because the check runs every 60th frame, a
    // fast ship can skip steps, and no notice is sent for the skipped ones.
    if (step != prevPlayerStepPosition) {
        prevPlayerStepPosition = step;
        engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                             std::string(kPlayerDistAction) + std::to_string(step * 200));
    }
}

namespace {

// The frame report's names of the places of MANAGERS (the main story is the ninth).
const char* managerSection(size_t slot) {
    // The order has to match the slot order of MANAGERS. A slot past the end of the table gets the
    // general name instead of reading outside it.
    static constexpr const char* names[] = {"planets.Update",   "ships.Update",    "fleet.Update",
                                            "stations.Update",  "particles.Update", "missions.Update",
                                            "events.Update",    "own station.Update", "story.Update"};
    return slot < std::size(names) ? names[slot] : "manager.Update";
}

} // namespace

// The order of the steps is part of the behaviour. Time is measured before any early return, so a
// pause does not pile up into one large step, and slow motion is applied late, so play time,
// dialogs and the respawn delay run at full speed.
void Universe::onEnterFrame() {
    ORVANDEL_TIMED_SECTION("Universe frame");
    if (hooks_->pumpNetworkTime) hooks_->pumpNetworkTime();
    // 1. The step, from the millisecond clock, capped at 0.1 s.
    const double t = engine::Clock::getTimer();
    // Zero means that no frame has been measured yet. The first frame thus gets a step of 0 and
    // not the whole time since the clock started.
    if (lastTick == 0) lastTick = t;
    double dt = (t - lastTick) / 1000.0;
    lastTick = t;
    // After a stall of 250 ms the world advances by only 0.1 s, so objects do not leap ahead. Play
    // time uses the same capped step.
    if (dt > 0.1) dt = 0.1;

    // 2. Paused (the planet surface): only the dialogs and side stories run.
    if (pause_) {
        ORVANDEL_TIMED_SECTION("dialogs and side stories");
        if (dialogManager) dialogManager->Update(dt);
        if (sideStoryManager1) sideStoryManager1->Update(dt);
        if (sideStoryManager2) sideStoryManager2->Update(dt);
        if (sideStoryManager3) sideStoryManager3->Update(dt);
        return;
    }
    // 3. Back from the surface: its world goes.
    if (destroyPlanet) {
        ORVANDEL_TIMED_SECTION("take-off");
        if (hooks_->destroyPlanetWorld) hooks_->destroyPlanetWorld();
        // The flag is lowered after the hook has run, so the surface world is removed once, on the
        // first frame that is not paused.
        destroyPlanet = false;
    }
    // 4. The application is in the background.
    if (Platform::PAUSE_GLOBAL || (hooks_->globalPause && hooks_->globalPause())) return;

    // 5. Play time and karma drift.
    if (Save::current && Save::current->_progress) {
        ProgressData& progress = *Save::current->_progress;
        progress.timeSpentInGame += dt;
        // The drift comes every 480 seconds of play time and only moves negative karma towards
        // zero: -3 becomes -2, while 0 and above stay. The mark moves on even when karma does not
        // change.
        if (progress.timeSpentInGame - prevTimeKarmaStabilize > 480) {
            prevTimeKarmaStabilize = progress.timeSpentInGame;
            if (Save::current->_extra && Save::current->_extra->karma < 0) Save::current->_extra->karma += 1;
        }
    }
    // 6. Counters.
    updateCounter += 1;
    perfomanceCounter += 1;
    perfomanceTimer += dt;
    // Refreshed before the dialogs and managers run, so all of them see the same story step within
    // one frame. It is -1 when there is no story hook.
    mainStoryID = hooks_->storyQuestID ? hooks_->storyQuestID() : -1;
    // 7. Once a second.
    if (perfomanceTimer >= 1) {
        ORVANDEL_TIMED_SECTION("once a second");
        onceASecond();
    }
    // 8. Dialog queue, with the full step.
    if (dialogManager) {
        ORVANDEL_TIMED_SECTION("dialogs.Update");
        dialogManager->Update(dt);
    }
    // 9. The player's ship: respawn when missing, music when present.
    Ship* player = ShipsManager::player_ship.get();
    // The delay grows by the step that slow motion has not touched. Once past 5 seconds the
    // respawn is called on every frame until the ship is back or the timer is reset; RestorePlayer
    // resets it itself.
    if (!player) {
        playerShipDestroyedTime += dt;
        if (playerShipDestroyedTime > 5) {
            if (hooks_->respawn)
                hooks_->respawn();
            else
                RestorePlayer();
        }
    } else {
        playerShipDestroyedTime = 0;
        musicCheckTime += dt;
        // Music is chosen about once a second, not on every frame. A ship with a non-empty
        // MASS_LOCK counts as being in battle.
        if (musicCheckTime > 1) {
            const bool battle = player->info && !player->info->MASS_LOCK.empty();
            if (hooks_->chooseMusic) {
                hooks_->chooseMusic(battle);
            } else if (SoundLite* sound = SoundLite::get()) {
                if (battle)
                    sound->PlayBattleMusic();
                else
                    sound->PlayNormalMusic();
            }
            musicCheckTime = 0;
        }
    }
    // 10. Zoom target.
    Render::viewScaleDest = (settingsLoaded() ? GameGlobals::save_settings->_settings.gameplay_zoom : 0.1) + 0.7;
    // 11. Slow motion.
    bool slow = hooks_->dialogBoardOpen ? hooks_->dialogBoardOpen() : DialogManager::board && DialogManager::board->isOpen();
    // The sources are joined with or, and each later one is asked only while the earlier ones said
    // no. The step is divided by ten once, however many of them ask for it: 0.016 s becomes 0.0016
    // s.
    slow = slow || slowMo;
    slow = slow || (hooks_->storySlowMo && hooks_->storySlowMo());
    for (int32_t slot = 0; slot < 3 && !slow; ++slot) slow = hooks_->sideStorySlowMo && hooks_->sideStorySlowMo(slot);
    if (slow) dt = dt / 10;
    // 12. Managers in list order; a handler may append to the list during the pass.
    for (size_t i = 0; i < MANAGERS.size(); ++i) {
        // Walking by index survives an append that moves the list in memory, where an iterator
        // would not. The copied pointer keeps the manager alive until its Update returns, even if
        // its slot is replaced meanwhile.
        std::shared_ptr<ManagerBase> manager = MANAGERS[i];
        ORVANDEL_TIMED_SECTION(managerSection(i));
        if (manager) manager->Update(dt);
    }
    // 13. The scene.
    if (RENDER) {
        ORVANDEL_TIMED_SECTION("Render.Update");
        RENDER->Update(dt);
    }
    // 14. Every 60th frame.
    if (updateCounter % 60 == 0) sixtyFrameChecks();
    // 15. Sound.
    ORVANDEL_TIMED_SECTION("sound");
    // The sound gets the slowed step too, since dt was already divided above.
    if (hooks_->soundUpdate)
        hooks_->soundUpdate(dt);
    else if (SoundLite* sound = SoundLite::get())
        sound->Update(dt);
}

// Listeners go first, so no frame or bus event reaches this object while its managers are being
// torn down. The objects are not released here and the global pointers stay set; that is the
// destructor's part.
void Universe::Destroy() {
    removeListenersOf(this);
    engine::Bus::get().removeListenersOf(this);
    for (size_t i = 0; i < MANAGERS.size(); ++i) {
        if (MANAGERS[i]) MANAGERS[i]->Destroy();
    }
    if (RENDER) RENDER->Destroy();
}

// Puts the static state back to its starting values, including the current task and expeditions
// kept by the processor classes. It does not destroy a living world, which would merely no longer
// be found through the static pointers.
void Universe::resetStatics() {
    _instance = nullptr;
    _world = nullptr;
    mainStoryID = -1;
    movementSeed = 0;
    isReload = false;
    DailyTaskProcc.reset();
    ExpeditionTaskProcc.reset();
    DailyTaskProcessor::CurrentTask = nullptr;
    ExpeditionProcessor::CurrentExpeditions = nullptr;
}

// --- arrival, routes and random quests ---

namespace {

// Marks an empty place in questsActiveID. It is the largest 32-bit number, so no quest can use it
// as its ID.
constexpr uint32_t universeFreeQuestSlot = 4294967295u;

// Turns the sender's raw pointers into shared ones. The result has as many entries as the input,
// and a null point stays as a null entry, which is why callers test route[0] and route[1] before
// using them.
std::vector<std::shared_ptr<RoutePoint>> universeRouteFromRaw(const std::vector<RoutePoint*>& points,
                                                       const std::vector<std::shared_ptr<RoutePoint>>& mapRoute) {
    // The sender's points are the galaxy map's own when it has them: keep sharing those.
    std::vector<std::shared_ptr<RoutePoint>> out;
    for (RoutePoint* raw : points) {
        std::shared_ptr<RoutePoint> shared;
        if (raw) {
            for (const auto& q : mapRoute) {
                // Compares addresses, not names or positions. A shared point matters because a
                // change made on arrival, such as Sol becoming Black Sol, then shows in the galaxy
                // map as well.
                if (q.get() == raw) {
                    shared = q;
                    break;
                }
            }
        }
        // A point the map does not own is cloned, so the route does not depend on how long the
        // sender keeps it.
        if (!shared && raw) shared = raw->Clone();
        out.push_back(shared);
    }
    return out;
}

// Finds the lowest free slot. When it returns false, slot is left as it was, so the result has to
// be checked first.
bool universeFreeSlot(const QuestsSave& quests, int32_t& slot) {
    for (size_t k = 0; k < quests.questsActiveID.size(); ++k) {
        if (quests.questsActiveID[k] == universeFreeQuestSlot) {
            slot = static_cast<int32_t>(k);
            return true;
        }
    }
    return false;
}

} // namespace

// The palette is static because enterSystem and prepareArrival pass its address to the renderer.
const std::vector<uint32_t>& Universe::SolPalette() {
    static const std::vector<uint32_t> palette{0xFF0A0D10u, 0xFF1B2F3Eu, 0xFF1B3F5Du, 0xFF246E8Cu};
    return palette;
}

// All listeners are registered with this as owner, so a single removeListenersOf(this) takes them
// off the bus.
void Universe::addBusListeners() {
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::WAPR_END, this, [this](engine::Event&) { onWarpEnd(); });
    bus.addEventListener(Events::WARPED, this, [this](engine::Event&) { OnWarped(); });
    bus.addEventListener(Events::ROUTE_CHANGED, this, [this](engine::Event& e) {
        const std::any& d = e.data();
        // The route may arrive by value or in a shared pointer, and both are accepted. The pointer
        // form of any_cast returns null on a different type instead of throwing, so unknown data
        // falls through to the log message.
        if (const auto* v = std::any_cast<ROUTE_Data>(&d)) {
            OnRouteChanged(v->route);
        } else if (const auto* sp = std::any_cast<std::shared_ptr<ROUTE_Data>>(&d); sp && *sp) {
            OnRouteChanged((*sp)->route);
        } else {
            engine::Log::errorOnce("Universe: ROUTE_CHANGED without a route; ignored");
        }
    });
    bus.addEventListener(Events::MAP_CURRENT_POINT, this, [this](engine::Event& e) {
        if (const auto* p = e.dataAs<std::shared_ptr<RoutePoint>>())
            OnMapCurrentPointChanged(*p);
        else if (!inited)
            engine::Log::error("Universe: MAP_CURRENT_POINT without a route point; no system entered");
    });
    bus.addEventListener(Events::RECALC_JUMP, this, [this](engine::Event&) { OnRecalcJumpRange(); });
    bus.addEventListener(Events::PLANET_SCAN_COMPLETED_ID, this, [this](engine::Event&) { OnPlanetScanCompleted(); });
}

// Returns -1 when no story hook is set, which lies below every step limit used in this class.
int32_t Universe::mainStoryStep() const { return hooks_->storyQuestID ? hooks_->storyQuestID() : -1; }

// Returns a copy of the list whose entries are still the shared points. Changing the list here
// does not alter the map's route, but changing a point does.
std::vector<std::shared_ptr<RoutePoint>> Universe::galaxyRoute() const {
    if (hooks_->mapRoute) return hooks_->mapRoute();
    return GalaxyMap::_instance ? GalaxyMap::_instance->route : std::vector<std::shared_ptr<RoutePoint>>{};
}

// Counterpart of galaxyRoute, with the same preference for the hook over the map. With neither
// present the route is dropped silently.
void Universe::setGalaxyRoute(const std::vector<std::shared_ptr<RoutePoint>>& r) {
    if (hooks_->setMapRoute)
        hooks_->setMapRoute(r);
    else if (GalaxyMap::_instance)
        GalaxyMap::_instance->route = r;
}

std::shared_ptr<Gates> Universe::systemGate() {
    return _instance && _instance->stationsManager ? _instance->stationsManager->gate : nullptr;
}

// Static, so it also has to work without a world: it then asks the galaxy map directly, and
// returns null if there is no map either.
std::shared_ptr<RoutePoint> Universe::galaxyCurrentPoint() {
    if (_instance && _instance->hooks_->mapCurrentPoint) return _instance->hooks_->mapCurrentPoint();
    return GalaxyMap::_instance ? GalaxyMap::_instance->PointCurrent : nullptr;
}

namespace {

// "Sol" late in the main story is a black hole. The point itself changes, the
// one the galaxy map shares, so the map's current point, its route and every
// reader of them (the mission board, the own station) stand in Black Sol.
void universeBlackSol(RoutePoint& p) {
    // The new name also makes the change happen once: arrivesAsBlackSol looks for "Sol" and no
    // longer matches. For the same reason the point does not get the Sol palette afterwards.
    p.name = "Black Sol";
    p.star = PlanetType::BlackHole;
    p.security = &SystemSafety::Anarchy;
}

// When the hook is set it replaces the cloud service rather than adding to it. A null achievement
// is ignored, so callers need not check.
void universeUnlock(const WorldHooks& hooks, const Achievement* a) {
    if (!a) return;
    if (hooks.unlockAchievement)
        hooks.unlockAchievement(a);
    else if (GameServicesState::CloudAchives)
        GameServicesState::CloudAchives->Unlock(a);
}

} // namespace

void Universe::unlockAchievement(const Achievement* a) {
    if (hooks_->unlockAchievement) hooks_->unlockAchievement(a);
}

// The part of an arrival shared by the first entry into the game and every warp. The point must
// not be null, and any change to Black Sol has to be made beforehand, because name, star type and
// security are read straight away.
void Universe::enterSystem(const std::shared_ptr<RoutePoint>& p) {
    ORVANDEL_TIMED_SECTION("arrival");
    ShipsManager::security = p->security;
    ShipsManager::currSystem = p->name;
    if (stationsManager) stationsManager->SetSystemName(p->name);
    if (hooks_->eventsSystemChange) {
        ORVANDEL_TIMED_SECTION("arrival.events");
        hooks_->eventsSystemChange(*p);
    }
    // Everything seeded from here on repeats for the same star.
    const uint32_t id =
        GalaxyCoords::GetStarGlobalId(static_cast<uint32_t>(p->secX), static_cast<uint32_t>(p->secY), p->starId);
    // The event hook above runs before the seeding, so random numbers it may draw from Rndm do not
    // shift what is generated for this star. The sky, the bodies and the missions have to stay
    // after it.
    Rndm::seed(id);
    Rndm::reset();
    if (RENDER) {
        ORVANDEL_TIMED_SECTION("arrival.sky");
        // Only the exact name "Sol" gets the special palette. All other systems, Black Sol among
        // them, pass null.
        const std::vector<uint32_t>* palette = p->name == "Sol" ? &SolPalette() : nullptr;
        // A negative density is turned into 0 first, since a plain cast of -1 would give
        // 4294967295.
        const uint32_t density = p->density < 0 ? 0u : static_cast<uint32_t>(p->density);
        if (p->Nebula)
            RENDER->SetNebulaBG(p->Nebula.get(), p->star, density, palette);
        else
            RENDER->SetNebulaBG(nullptr, p->star, density, palette);
    }
    if (planetManager) {
        ORVANDEL_TIMED_SECTION("arrival.bodies");
        planetManager->MakePlanets(p->star, id, p->name, p->secX, p->secY);
    }
    ORVANDEL_TIMED_SECTION("arrival.missions");
    if (hooks_->missionsSystemChange)
        hooks_->missionsSystemChange(p->name);
    else if (missionManager)
        missionManager->CheckSystemChange(p->name);
}

// True from step 67 on; at step 66 Sol is still the normal system. Without a story step the value
// is -1 and the answer is no.
bool Universe::arrivesAsBlackSol(const RoutePoint& p) const {
    return p.name == "Sol" && (storyManager || hooks_->storyQuestID) && mainStoryStep() > 66;
}

// Lets the renderer start on the sky while the ship is still under way. Star ID, palette and
// density are worked out exactly as in enterSystem, and the two have to be changed together, or
// the prepared sky would not be the one the arrival asks for.
void Universe::prepareArrival(const RoutePoint& next) {
    if (!RENDER) return;
    ORVANDEL_TIMED_SECTION("arrival ahead");
    // As OnWarped and enterSystem will enter it.
    // The point is changed when it is entered, not ahead of it: a copy is painted.
    const RoutePoint* p = &next;
    std::shared_ptr<RoutePoint> changed;
    if (arrivesAsBlackSol(next)) {
        // Changing the shared point here would turn Sol into Black Sol on the galaxy map before
        // the ship gets there.
        changed = next.Clone();
        universeBlackSol(*changed);
        p = changed.get();
    }
    const uint32_t id =
        GalaxyCoords::GetStarGlobalId(static_cast<uint32_t>(p->secX), static_cast<uint32_t>(p->secY), p->starId);
    const std::vector<uint32_t>* palette = p->name == "Sol" ? &SolPalette() : nullptr;
    const uint32_t density = p->density < 0 ? 0u : static_cast<uint32_t>(p->density);
    if (p->Nebula)
        RENDER->PrepareNebulaBG(p->Nebula.get(), p->star, density, palette, id);
    else
        RENDER->PrepareNebulaColors(nullptr, 0, p->star, density, palette, id);
}

// Handles WARPED, whether it comes from a flight, a reload or a respawn. The first route entry is
// the start and the second the destination: with A, B, C the ship enters B. The route itself is
// not shortened here.
void Universe::OnWarped() {
    if (route.size() < 2 || !route[1]) {
        engine::Log::error("Universe::OnWarped: the route holds no system to enter; arrival skipped");
        return;
    }
    // Holds its own reference, so the point stays alive if a hook or listener replaces the route
    // during the arrival.
    std::shared_ptr<RoutePoint> p = route[1];
    // 1. Black Sol.
    if (arrivesAsBlackSol(*p)) universeBlackSol(*p);
    // 2. Achievements.
    if (p->name == "Sagittarius A*") universeUnlock(*hooks_, Achievement::MassiveAndDangerous);
    // This one is matched by sector and not by name, so every star in that sector counts.
    if (p->secX == 974 && p->secY == 1682) universeUnlock(*hooks_, Achievement::NewWorld);
    // 3-8.
    currSystemName = p->name;
    enterSystem(p);
    // 9. The save's position.
    if (Save* save = Save::current.get()) {
        if (save->_player) {
            // The position is stored before the autosave further down, which would otherwise write
            // the system the ship has just left.
            save->_player->secXf = p->secXf;
            save->_player->secYf = p->secYf;
        }
        if (save->_extra) save->_extra->lastVisitedSystem = p->name;
    }
    // 10. Expeditions.
    if (hooks_->expeditionEvent) {
        if (p->Nebula) hooks_->expeditionEvent(ExpeditionKind::NebulaExploration, p->Nebula->Name);
        hooks_->expeditionEvent(ExpeditionKind::FamousStarExploration, p->name);
    }
    // 11. Autosave (writes nothing while saving is held).
    if (Save::current) {
        ORVANDEL_TIMED_SECTION("arrival.autosave");
        // ReLoadGame lowers canSave around its own WARPED event to hold this save back.
        Save::current->SaveGame(-1, true);
    }
    // 12. The system map closes and recentres.
    if (PlanetSystemMap* map = PlanetSystemMap::_instance) {
        map->setVisible(false);
        map->zoom = 1;
        map->currPositionX = 0;
        map->currPositionY = 0;
    }
}

// Enters the very first system, the one the galaxy map starts at. Later changes of the map's point
// return at once, as travelling is handled by OnWarped.
void Universe::OnMapCurrentPointChanged(const std::shared_ptr<RoutePoint>& point) {
    if (inited) return;
    if (!point) {
        engine::Log::error("Universe: MAP_CURRENT_POINT without a route point; no system entered");
        return;
    }
    std::shared_ptr<RoutePoint> p = point;
    currSystemName = p->name;
    if (p->name == "Sol") {
        int32_t step = -1;
        if (storyManager || hooks_->storyQuestID)
            step = mainStoryStep();
        // At this point the story managers have not been made yet, so the live step can still be
        // -1. The save's step is then used: with -1 live and 70 saved the result is 70, which is
        // above 66 and turns Sol into Black Sol.
        if (step <= 66 && Save::current && Save::current->_progress) step = std::max(step, Save::current->_progress->storyQuestID);
        if (step > 66) universeBlackSol(*p);
    }
    enterSystem(p);
    // Raised before the story managers are made, so a further MAP_CURRENT_POINT sent during their
    // construction does not enter the system a second time.
    inited = true;
    // Story managers: the main story joins the list as the ninth manager.
    if (hooks_->makeStoryManager) {
        // The number passed picks the story: -1 is the main one, 0 to 2 are the side stories. Only
        // the main story joins MANAGERS and so is updated every frame.
        storyManager = hooks_->makeStoryManager(-1);
        if (storyManager) MANAGERS.push_back(storyManager);
        sideStoryManager1 = hooks_->makeStoryManager(0);
        sideStoryManager2 = hooks_->makeStoryManager(1);
        sideStoryManager3 = hooks_->makeStoryManager(2);
    }
    // Side quests of the save: a quest that is no longer installed frees its slot.
    Save* save = Save::current.get();
    // Without a quest list this whole part is skipped. Going on would make every saved quest look
    // uninstalled and delete its progress.
    if (save && save->_quests && hooks_->questSettings && hooks_->questSettings()) {
        QuestsSave& quests = *save->_quests;
        const size_t slots = std::min<size_t>(3, quests.questsActiveID.size());
        std::vector<int32_t> index(slots, -1);
        // All indexes are looked up before the second loop starts, because that loop calls hooks
        // and edits the same slots.
        for (size_t k = 0; k < slots; ++k) index[k] = quests.FindQuestIndex(quests.questsActiveID[k], LoadedQuests());
        for (size_t k = 0; k < slots; ++k) {
            const uint32_t id = quests.questsActiveID[k];
            const auto slot = static_cast<int32_t>(k);
            if (index[k] >= 0) {
                // The quest is set first and its saved step second, since the step belongs to the
                // quest now in the slot. A quest without a record keeps whatever step the first
                // call gave it.
                if (hooks_->setSideStory) hooks_->setSideStory(slot, index[k], false);
                if (auto record = quests.FindQuestSaveData(id); record && hooks_->setStoryStep)
                    hooks_->setStoryStep(slot, record->step, false);
            } else if (id != universeFreeQuestSlot) {
                // Uses the ID copied above, as the slot is overwritten on the next line. A slot
                // that was already free has no record and does not come here.
                quests.DeleteQuestSave(id, slot);
                quests.questsActiveID[k] = universeFreeQuestSlot;
            }
        }
    }
    if (save && save->_extra) save->_extra->lastVisitedSystem = p->name;
    if (hooks_->fleet) hooks_->fleet(FleetStep::Init);
}

// A missing or dying ship leaves the old route in place. The sky is prepared before the ship's
// info is checked, so it does not depend on the jump data.
void Universe::OnRouteChanged(const std::vector<RoutePoint*>& points) {
    Ship* player = ShipsManager::player_ship.get();
    if (!player || player->killMe) return;
    route = universeRouteFromRaw(points, galaxyRoute());
    // The next system's sky is painted while the ship flies there.
    if (route.size() >= 2 && route[1]) prepareArrival(*route[1]);
    if (!player->info) return;
    if (route.size() >= 2 && route[0] && route[1]) {
        // Straight distance on the galaxy map in pixels, turned into light years by yearsInPixel.
        // Offsets of 3 and 4 pixels give 5 pixels, so 5 * yearsInPixel is passed to CalcJump.
        const double d = std::sqrt(std::pow(route[0]->secYf - route[1]->secYf, 2) +
                                   std::pow(route[0]->secXf - route[1]->secXf, 2));
        player->info->CalcJump(player->info->FuelMax(), d * GalaxyCoords::yearsInPixel);
    } else {
        // With no next system there is no jump, and the cost of an earlier route must not remain.
        player->info->FuelJump = 0;
    }
}

// Repeats the jump calculation for the route the galaxy map holds now, without changing the
// world's own route or preparing a sky.
void Universe::OnRecalcJumpRange() {
    Ship* player = ShipsManager::player_ship.get();
    if (!player || player->killMe || !player->info) return;
    const auto r = galaxyRoute();
    if (r.size() >= 2 && r[0] && r[1]) {
        const double d = std::sqrt(std::pow(r[0]->secYf - r[1]->secYf, 2) + std::pow(r[0]->secXf - r[1]->secXf, 2));
        player->info->CalcJump(player->info->FuelMax(), d * GalaxyCoords::yearsInPixel);
    } else {
        player->info->FuelJump = 0;
    }
}

void Universe::onWarpEnd() { CheckRandomSpaceQuest(QuestTrigger::WarpEnd); }

void Universe::OnPlanetScanCompleted() { CheckRandomSpaceQuest(QuestTrigger::PlanetScan); }

// Collects the quests that fit language, trigger, chance and place, then starts one of them at
// random. At most one quest starts per call, and none without a free slot, which is checked before
// any random number is drawn.
void Universe::CheckRandomSpaceQuest(QuestTrigger trigger) {
    const std::vector<RandomQuestInfo>* settings = hooks_->questSettings ? hooks_->questSettings() : nullptr;
    if (!settings) return;
    Save* save = Save::current.get();
    if (!save || !save->_quests || !save->_player) return;
    QuestsSave& quests = *save->_quests;
    int32_t slot = -1;
    if (!universeFreeSlot(quests, slot)) return;
    if (settings->empty()) return;
    std::string language;
    if (hooks_->playerLang)
        language = hooks_->playerLang();
    else if (GameGlobals::save_settings)
        language = GameGlobals::save_settings->_settings.lang;
    // Turns the saved map position into light years from the start point, the unit the quest
    // positions are compared in. The y axis is reversed, hence the minus sign: 10 pixels further
    // down the map gives -10 * yearsInPixel.
    const double px = (save->_player->secXf - GalaxyCoords::startX) * GalaxyCoords::yearsInPixel;
    const double py = -(save->_player->secYf - GalaxyCoords::startY) * GalaxyCoords::yearsInPixel;
    std::vector<int32_t> candidates;
    for (size_t j = 0; j < settings->size(); ++j) {
        const RandomQuestInfo& q = (*settings)[j];
        if (q.Lang != language || !q.isRandomSpaceQuest || q.RandomSpaceQuestTrigger != trigger) continue;
        // A quest with a chance of 0.25 is dropped by a roll of 0.3 and kept by 0.2. The roll
        // comes after the language and trigger tests, so quests that cannot apply use up no random
        // numbers; moving it would change the sequence for everything drawn later.
        if (Rndm::Float(0, 1) > q.RandomSpaceQuestChance) continue;
        bool active = false;
        for (uint32_t id : quests.questsActiveID) active = active || id == q.ID;
        if (active) continue;
        // A completed quest is not offered again, while a quest with an unfinished record still
        // can be.
        if (auto record = quests.FindQuestSaveData(q.ID); record && record->isCompleted) continue;
        const double dist = std::sqrt(std::pow(q.RandomQuestX - px, 2) + std::pow(q.RandomQuestY - py, 2));
        // Written as a negated less-than so that a distance that is not a number is rejected as
        // well. A quest exactly on the radius is outside.
        if (!(dist < q.RandomQuestRadius)) continue;
        candidates.push_back(static_cast<int32_t>(j));
    }
    if (candidates.empty()) return;
    const int32_t pick = Rndm::integer(0, static_cast<double>(candidates.size()));
    // Protects the lookup below: a pick outside the list starts nothing instead of reading past
    // the end.
    if (pick < 0 || static_cast<size_t>(pick) >= candidates.size()) return;
    const int32_t chosen = candidates[static_cast<size_t>(pick)];
    // The save keeps the quest's ID, while the hook takes its index in the list. The index can
    // change when other quests are installed, so only the ID is fit for saving.
    quests.questsActiveID[static_cast<size_t>(slot)] = (*settings)[static_cast<size_t>(chosen)].ID;
    // Only the first three slots have a side story to run them. A quest placed in a higher slot is
    // recorded in the save but not started here.
    if (slot <= 2 && hooks_->setSideStory) hooks_->setSideStory(slot, chosen, true);
}

// Puts the main and side stories back to the positions in the save, for both a reload and a
// respawn. Unlike the first entry it removes nothing from the save. Without the step hook it does
// nothing at all, the side stories included.
void Universe::restoreStorySteps() {
    Save* save = Save::current.get();
    if (!save || !hooks_->setStoryStep) return;
    if (save->_progress) hooks_->setStoryStep(-1, save->_progress->storyQuestID, true);
    if (!save->_quests) return;
    const QuestsSave& quests = *save->_quests;
    for (size_t k = 0; k < quests.questsActiveID.size() && k < 3; ++k) {
        const auto slot = static_cast<int32_t>(k);
        // Each runner plays what the save holds in its slot: the game left
        // behind may have dropped that quest, taken another or none.
        const int32_t index = quests.FindQuestIndex(quests.questsActiveID[k], LoadedQuests());
        // The index is passed on even when no quest was found, so that a story still running from
        // the previous game is not left in the slot unnoticed.
        if (hooks_->setSideStory) hooks_->setSideStory(slot, index, false);
        if (auto record = quests.FindQuestSaveData(quests.questsActiveID[k]))
            hooks_->setStoryStep(slot, record->step, true);
    }
}

void Universe::takeGameInPlay() {
    // The notices hang on the save's extra data and not on the world, so this has to be repeated
    // whenever another game takes the place of Save::current. The constructor and ReLoadGame both
    // do so.
    if (Save* game = Save::current.get(); game && game->_extra) game->_extra->notices = hooks_->saveNotices;
}

// Brings the running world into line with the game now in Save::current, which has to be loaded
// before the call. Story positions come before the ship, and the ship before the arrival, so
// listeners of the events sent later find both in place.
void Universe::ReLoadGame() {
    // Whatever fails on the way, the reload ends with saving allowed again and
    // the reload flag down, so the run never stays unable to save.
    struct Restore {
        // Runs on every way out, exceptions included. It looks up Save::current again, so it frees
        // whichever game is in play at the end.
        ~Restore() {
            Universe::isReload = false;
            if (Save::current && Save::current->_player) Save::current->_player->canSave = true;
        }
    } restore;
    engine::FrameReport::markLoading();
    ORVANDEL_TIMED_SECTION("reload");
    isReload = true;
    takeGameInPlay();
    try {
        // 2. Daily task, expeditions, network time.
        if (hooks_->reloadTimeServices) hooks_->reloadTimeServices();
        // 3. The old ship (one already marked is its manager's).
        if (auto old = ShipsManager::player_ship; old && !old->killMe) {
            old->removeEventListeners();
            old->Destroy();
            ShipsManager::player_ship.reset();
        }
        // 4-5. Fleet and story positions.
        if (hooks_->fleet) hooks_->fleet(FleetStep::ReloadFromSave);
        restoreStorySteps();
        // 6. The new ship.
        Save* save = Save::current.get();
        if (save && save->_shipCurrent) {
            if (hooks_->loadPlayerShip) hooks_->loadPlayerShip(false);
        } else if (hooks_->makeStartShip) {
            hooks_->makeStartShip();
        }
        // 7. The saved galaxy position, entered without its nebula.
        std::shared_ptr<RoutePoint> ps;
        if (save && save->_player) {
            if (hooks_->mapPointAt) {
                ps = hooks_->mapPointAt(save->_player->secXf, save->_player->secYf);
            } else if (GalaxyMap::_instance) {
                GalaxyMap::_instance->MoveToPoint(save->_player->secXf, save->_player->secYf);
                ps = GalaxyMap::_instance->PointSelected;
            }
        }
        if (!ps) {
            engine::Log::error("Universe::ReLoadGame: no galaxy point at the saved position; the system is not entered");
        } else {
            // A new point is built instead of using the map's own, so leaving out the nebula, or a
            // change to Black Sol on arrival, does not touch the point the map selected.
            auto r = std::make_shared<RoutePoint>(ps->secX, ps->secY, ps->secXf, ps->secYf, ps->name, ps->star,
                                                  ps->starId, nullptr, ps->security, ps->density);
            // OnWarped enters the second entry and refuses a route with fewer than two. Using the
            // same point twice satisfies it and describes a jump of no distance.
            const std::vector<std::shared_ptr<RoutePoint>> twice{r, r};
            setGalaxyRoute(twice);
            route = twice;
            // 8. Arrival without autosave.
            Ship* player = ShipsManager::player_ship.get();
            // Without this the autosave in OnWarped would overwrite the loaded game while it is
            // only half restored.
            if (save && save->_player) save->_player->canSave = false;
            if (player && player->info) player->info->Temperature = 101;
            engine::Bus::get().dispatchEventWith(Events::WARPED, true);
            if (save && save->_player) save->_player->canSave = true;
            // Fetched again, because a listener of WARPED may have replaced or removed the ship.
            player = ShipsManager::player_ship.get();
            if (player && player->info) player->info->Temperature = 45;
        }
        // 9. The ship enters the system.
        auto& bus = engine::Bus::get();
        bus.dispatchEventWith(Events::SPAWN_PLAYER_SHIP, true);
        playerShipDestroyedTime = 0;
        bus.dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true);
        // 10-11. HUD, fleet, neutron charge, trade routes.
        if (hooks_->hudRefresh) hooks_->hudRefresh(ShipsManager::player_ship.get());
        if (hooks_->fleet) hooks_->fleet(FleetStep::Init);
        if (ShipsWorld::_instance) ShipsWorld::_instance->neutronCharging = 0;
        OwnStationManger::routesInited = false;
        // 12. End-of-warp notices.
        bus.dispatchEventWith(Events::WAPR_END, true);
        bus.dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string("BUTTON_ACTION_WARP_END"));
        const auto r = galaxyRoute();
        // The galaxy map's route is asked first, then the world's own, and the name stays empty if
        // neither has a point. A system called Lave, for instance, gives
        // BUTTON_ACTION_WARP_END_SYSTEM_Lave.
        const std::string entered = !r.empty() && r[0] ? r[0]->name : (route.empty() || !route[0] ? std::string() : route[0]->name);
        bus.dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string("BUTTON_ACTION_WARP_END_SYSTEM_") + entered);
        if (RENDER) RENDER->prepareTexturesAhead();
    } catch (const std::exception& e) {
        // A failure skips the remaining steps of the reload and is logged, not passed on to the
        // caller. What was already changed stays changed.
        engine::Log::error(std::string("Universe::ReLoadGame: the reload stopped: ") + e.what());
    }
}

// Brings the player back after losing the ship, normally called by onEnterFrame when the delay has
// passed. The losses are written into the save before the arrival, because the arrival saves the
// game.
void Universe::RestorePlayer() {
    Save* save = Save::current.get();
    auto& bus = engine::Bus::get();
    // 1-2. Missions restart; unsold scans, vouchers and fines are gone.
    if (hooks_->resetMissionsOnDeath) hooks_->resetMissionsOnDeath();
    if (save) {
        if (save->_scan) {
            // Both lists are emptied together, so no value is left behind without its scan.
            save->_scan->FreshData.clear();
            save->_scan->FreshDataValue.clear();
        }
        if (save->_progress) {
            save->_progress->bounty.clear();
            for (auto& sp : save->_progress->systemProgress)
                if (sp) sp->Fine = 0;
        }
    }
    // 3-4. Story positions of the save; the saved ship.
    restoreStorySteps();
    if (hooks_->loadPlayerShip) hooks_->loadPlayerShip(true);
    // 5-6. The nearest station in another system (never this one, never Sol).
    std::shared_ptr<RoutePoint> r;
    std::shared_ptr<RoutePoint> p = galaxyCurrentPoint();
    // The destination of the last route stands in when the galaxy map has no current point.
    if (!p && route.size() >= 2) p = route[1];
    if (p) {
        const double x = (p->secXf - GalaxyCoords::startX) * GalaxyCoords::yearsInPixel;
        const double y = -(p->secYf - GalaxyCoords::startY) * GalaxyCoords::yearsInPixel;
        // The current system's name is passed along so that the search can leave that system out.
        // x and y use the same conversion as the random quests, with y reversed.
        auto station = DBs::GetNearestStation(p->name, x, y);
        if (station && station->systemObject) {
            const RealStar& s = *station->systemObject;
            const int32_t sx = engine::toInt32(s.x_pixel);
            const int32_t sy = engine::toInt32(s.y_pixel);
            int32_t density = 1;
            // The map is read only when the pixel lies inside it; otherwise the density stays at
            // 1.
            if (GalaxyStars::densityMap.inside(sx, sy)) density = static_cast<int32_t>(GalaxyStars::densityMap.at(sx, sy));
            r = std::make_shared<RoutePoint>(sx, sy, s.x_pixel, s.y_pixel, s.Name, s.type, 0, nullptr, s.security,
                                             density);
        } else {
            // With no other station the player returns to the same system through a new point, so
            // the arrival below still runs in full.
            engine::Log::warning("Universe: no station in another system for the respawn; the player returns to \"" +
                                 p->name + "\"");
            r = std::make_shared<RoutePoint>(p->secX, p->secY, p->secXf, p->secYf, p->name, p->star, p->starId,
                                             nullptr, p->security, p->density);
        }
    }
    if (r) {
        const std::vector<std::shared_ptr<RoutePoint>> twice{r, r};
        // Both routes are set: OnWarped reads the world's own, while the galaxy map and its
        // readers use the other.
        setGalaxyRoute(twice);
        route = twice;
        // 7. Arrival (its autosave comes before the fee).
        bus.dispatchEventWith(Events::WARPED, true);
    } else {
        engine::Log::error("Universe: respawn without a galaxy position; the player returns where the ship was lost");
    }
    // 8. At the first station of the system, or by the star when it has none.
    std::shared_ptr<StationBase> first;
    // Read after the arrival, so this is the new system's list and not that of the system where
    // the ship was lost.
    if (stationsManager && !stationsManager->stations.empty()) first = stationsManager->stations.front();
    if (first)
        bus.dispatchEventWith(Events::SPAWN_PLAYER_SHIP, true, engine::Point(first->x(), first->y()));
    else
        bus.dispatchEventWith(Events::SPAWN_PLAYER_SHIP, true);
    // 9.
    if (SoundLite* sound = SoundLite::get()) sound->play_effect(EffectsSound::out_of_station, 0);
    // Stops onEnterFrame from calling the respawn again on the next frame.
    playerShipDestroyedTime = 0;
    if (hooks_->hudAttackOff) hooks_->hudAttackOff();
    // 10. The fee: a tenth of the ship's price, never below a floor of 20000 afterwards.
    if (save && save->_cargo) {
        // Taken only now, as the ship was loaded and spawned above. Without a ship or a type the
        // price is 0 and so is the fee.
        Ship* player = ShipsManager::player_ship.get();
        const int64_t price = player && player->type ? player->type->baseCost : 0;
        // A ship of 1000000 costs 100000. With a balance of 150000 that leaves 50000; with 60000
        // the fee is cut to 60000, the balance drops to 0 and is then lifted to 20000.
        int64_t fee = engine::toInt32(static_cast<double>(price) * 0.1);
        if (fee < 0) fee = 0;
        // The balance is unsigned, so a fee above it would wrap round to a huge sum when
        // subtracted.
        if (fee > save->_cargo->balance) fee = save->_cargo->balance;
        bus.dispatchEventWith(Events::SHOW_MESSAGE, true,
                              std::make_shared<MessageInfo>(
                                  "-" + StringSupport::PriceAddDots(engine::toInt32(static_cast<double>(fee)), " CR"),
                                  2, &TextColor::Red, "deadCost"));
        save->_cargo->balance -= static_cast<uint32_t>(fee);
        // The floor applies whatever the fee was, so a player who had less than 20000 before ends
        // up with more.
        if (save->_cargo->balance < 20000) save->_cargo->balance = 20000;
    }
    // 11-12. The police explain; the pointer arrow is cleared.
    auto line = std::make_shared<DialogText>();
    line->showTimeSec = 2;
    // The second argument is the fallback, so a language without this text shows the key itself.
    line->text = lang::textOr("PlayerShipRestoreMessage", "PlayerShipRestoreMessage");
    line->character = &CharacterType::PoliceForces;
    bus.dispatchEventWith(Events::SHOW_DIALOG, true, std::vector<std::shared_ptr<DialogText>>{line});
    bus.dispatchEventWith(Events::SET_ARROW_TO_OBJECT, true);
    // 13. The escort fleet.
    if (hooks_->fleet) hooks_->fleet(FleetStep::Respawn);
}
