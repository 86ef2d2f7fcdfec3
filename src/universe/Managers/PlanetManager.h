#pragma once
// The bodies of the current star system: its stars, planets, remnants and
// asteroid belts. On every arrival MakePlanets throws the previous system
// away, seeds the shared generator with the system's seed, takes the bodies
// from the planets database (real systems) or from the system generator,
// makes one display object per body (belts have none), merges the player's
// saved discoveries and announces the new system on the bus:
// PLANETS_CREATED, SYSTEM_ID_CHANGED, SYSTEM_CHANGED, ASTEROID_BELT_IN.
//
// While a system stands, the manager follows the player's ship (SHIP_POSITION):
// it sends the background of the nearest star group (BG_COLOR_CHANGED) when
// that group changes and the distance to the nearest belt (ASTEROID_BELT_IN)
// on every move; it starts one scan drone at a time (PLANET_START_SCAN) and
// turns a finished scan into the body's index (PLANET_SCAN_COMPLETED_ID).
//
// Discoveries: the save keeps one bit per body for the first 32 bodies of a
// system; discoveries of later bodies are kept beside it for the rest of the
// run (see MarkDiscovered), never folded onto another body's bit.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "universe/Managers/VisualManager.h"

class AnomalyDBItem;
class AsteroidInfo;
class GameObject;
class PlanetConfig;
class PlanetDisplays;
class PlanetSputAst;
class PlanetType;
class RealPlanetDBItem;

class PlanetManager : public VisualManager {
public:
    using Bodies = std::vector<std::shared_ptr<PlanetConfig>>;

    // Reads the planets database into DBs::PLANETS (appending when rows are
    // already there). Registers no listener. `displays`, what the bodies of
    // the game share for their looks, goes to every body it makes.
    struct Hooks;
    // `hooks`: the table the world hands it (none: an empty one); it outlives the manager.
    explicit PlanetManager(Render* render, std::shared_ptr<PlanetDisplays> displays = nullptr,
                           const Hooks* hooks = nullptr);
    ~PlanetManager() override;

    // Removes the current system: listeners off, lists cleared, bodies marked.
    void Destroy() override;
    // The visible bodies first, then the contract's list pass.
    void Update(double dt) override;

    // The bodies of the database system `name` whose primary has type `star`;
    // empty when the database has no row for it (the system is generated then).
    Bodies MakePlanetsFromDB(const PlanetType* star, const std::string& name);
    // Builds the system (seed: the star's global id; x, y: its map position).
    void MakePlanets(const PlanetType* star, uint32_t seed, const std::string& name, int32_t x, int32_t y);

    // Bus handlers (public for tests and callers that have no bus event).
    void onScanStart(int32_t index);
    void onScanCompleted(const PlanetSputAst* body);
    void onShipPositionChanged(double sx, double sy);

    // --- state ---
    std::vector<std::shared_ptr<PlanetSputAst>> Stars;
    Bodies systemObjects;
    // The display object of body `index` of systemObjects, or null.
    std::shared_ptr<GameObject> bodyObject(size_t index) const;
    std::vector<std::shared_ptr<AnomalyDBItem>> anomalies;
    std::vector<std::string> SystemGroupNames;
    std::vector<std::shared_ptr<RealPlanetDBItem>> planetsDB_orig;
    std::vector<uint32_t> habitableZones;
    std::shared_ptr<AsteroidInfo> asteroidInfo;
    int32_t nearestStarGroup = 0;
    bool scanInProcess = false;
    bool onShipInitBgChange = false;

    // --- statics read across the game ---
    static bool initialized;
    static bool AsteroidsExist;
    static int32_t warpOutDist;
    static uint32_t systemSeed;
    static std::shared_ptr<PlanetConfig> currentAsteroidBelt;
    static double currentAsteroidBeltDistance;
    static PlanetManager* _instance;

    // Records that body `index` of the system `systemId` is discovered in the
    // game in play: bodies 0..31 set their bit of the save's fresh scan record,
    // later bodies go to the scan record's moreDiscovered (the saved word has
    // no room for them). Negative indices are refused.
    static void MarkDiscovered(uint32_t systemId, int32_t index);
    // Whether the game in play knows that body as discovered.
    static bool IsDiscoveredSaved(uint32_t systemId, int32_t index);

    // What the manager asks of parts of the game that may be absent.
    struct Hooks {
        // Starts the scan drone of the player's ship at the body; unset: the
        // particle factory of the world, when there is one.
        std::function<void(PlanetSputAst* body)> startScanDrone;
        // Reports a system whose first body was not yet discovered (daily
        // tasks); unset: DAILY_TASK_EVENT with the text "SystemExplorer".
        std::function<void()> systemExplored;
    };
    // What this manager was made with (an empty table when none was given).
    const Hooks& hooks() const { return *hooks_; }

    // Statics back to their start values (tests).
    static void resetStatics();

private:
    std::shared_ptr<PlanetDisplays> displays_;
    const Hooks* hooks_;
    void addListeners();
    void removeListeners();
    bool listening_ = false;
};
