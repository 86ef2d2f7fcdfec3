#pragma once
// The player's own station while the player flies: its guard ships, the pirate
// assaults on it (fought live in its system, simulated while the player is
// away), the short warp-out animation when it jumps to another system, and
// its trade: one route per goods kind to the best buying station in range,
// sold to by a simulated trader every 30 s while the player is away and by
// every NPC ship that undocks from it while the player is there.
//
// All lasting state is the save's own-station record; the manager keeps only
// timers, counters, the routes, which it rebuilds, and the traders' last
// sales of the run, which the station's page names. It holds no world
// objects of its own: guards belong to the ships manager, the station object
// to the stations manager.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "system/Goods/TradeRouteInfo.h"
#include "universe/Managers/ManagerBase.h"

class CharacterType;
class GameObject;
class GoodsType;
class OwnStationData;
class Ship;
class ShipData;
class ShipType;
class StationBase;
struct NPCLeaveStationInfo;

class OwnStationManger : public ManagerBase {
public:
    // `hooks`: the table the world hands it (none: an empty one); it outlives the manager.
    struct Hooks;
    explicit OwnStationManger(const Hooks* hooks = nullptr);
    ~OwnStationManger() override;

    // Listeners off, then the base teardown.
    void Destroy() override;
    // Warp-out animation while it runs; every 10 s trade, assaults and guards.
    void Update(double dt) override;

    // --- bus handlers (public for callers without the bus) ---
    // WARPED: the warp-out ends and the guard ships of the left system are forgotten.
    void OnWarped();
    // WAPR_END: an assault whose pirates were spawned is resolved by simulation.
    void OnMapCurrentPointChanged();
    // OWNSTATION_GUARD_REPAIRED: the live guard gets the repaired hull.
    void onGuardRepaired(int32_t index);
    // OWNSTATION_UPDATE_TRADEROUTES.
    void onUpdateRoutesRequest();
    // NPC_LEAVE_STATION: a ship leaving our station buys goods.
    void onNPCLeaveStation(const NPCLeaveStationInfo& info);

    // --- guards and assaults ---
    void CheckGuards();
    // A guard's firepower: damage x rate of fire over its weapons.
    static double CalcDamage(const ShipData& guard);
    void CheckEvents(double elapsed);
    void SimulatePirateEvent();

    // --- trade ---
    void CheckTradeRoutes();
    void CheckTrade(double elapsed);
    void TradeRouteSellRandom(int32_t capacity);

    // --- state ---
    double warpStationTimerPrev = 0;
    double stationScaleBase = 0;
    double checkTimer = 0;
    int32_t guardIndex = 0;
    int32_t allySidePrev = 1;
    double tradeSpentTime = 0;
    double eventCheckTimer = 0;
    double eventPeriod = 600;
    // One sale of the station's traders: what went, for how much, on the
    // route to which station. The page names them, since the credits reach
    // the account unannounced.
    struct TradeSale {
        const GoodsType* goods = nullptr;
        uint32_t units = 0;
        uint32_t credits = 0;
        std::string station;
        std::string system;
    };
    // The traders' last sales of this run, the newest first.
    std::vector<TradeSale> sales;
    static constexpr size_t kSalesKept = 3;
    // The live guard ships, parallel to the guard records; a lost ship reads as expired.
    std::vector<std::weak_ptr<Ship>> guardShips;

    // --- statics shared with the own-station screens ---
    static std::weak_ptr<GameObject> stationlink;
    // Seconds into the warp-out; 15 or more: none running. Set to 0 to start one.
    static double warpStationTimer;
    static bool routesInited;
    static std::vector<TradeRouteInfo> routes;
    static double tradeUpdateTime;

    // What a guard spawn asks of the ships manager.
    struct GuardSpawn {
        const ShipType* shipType = nullptr;
        const CharacterType* charType = nullptr;
        std::string shipName;
        double straightX = 0;
        double straightY = 0;
        uint32_t color = 0xFFFFFFFF;
    };
    // What a live assault on the station hands the star-system events.
    struct PirateAttack {
        const CharacterType* Pirate_char = nullptr;
        std::string namePirate;
        int32_t shipPirateSupport = 1;
        int32_t dangerousLevel = 5;
        const ShipType* shipPirate = nullptr;
        int32_t x = 0;
        int32_t y = 0;
    };
    struct Hooks {
        // Spawns one guard ship (a police mercenary of level 4 at the station);
        // returns it, or null when none was made. Unset: no guard appears.
        std::function<std::shared_ptr<Ship>(const GuardSpawn&)> spawnGuard;
        // Starts the live attack as a star-system event. Unset: logged, nothing starts.
        std::function<void(const PirateAttack&)> createPirateAttack;
        // Ships in the player's escort fleet; unset: 0.
        std::function<int32_t()> fleetSize;
        // Light-years of the galaxy map's point from Sol; unset: the galaxy map's.
        std::function<double()> distFromSol;
    };
    // What this manager was made with (an empty table when none was given).
    const Hooks& hooks() const { return *hooks_; }

    // Statics back to their start values (tests).
    static void resetStatics();

private:
    const Hooks* hooks_;
    OwnStationData* station() const;
    bool inStationSystem() const;
    bool repaired() const;
    std::shared_ptr<StationBase> findOwnStation() const;
    void warpOutStep(double dt);
    void startLiveAssault();
    void showAssistant(const std::string& key);
    void setupGuard(ShipData& g, size_t i, const std::shared_ptr<Ship>& ship);
    // One sale on a route; true when a goods line was sold from.
    bool sell(const TradeRouteInfo& route, int32_t wanted);
};
