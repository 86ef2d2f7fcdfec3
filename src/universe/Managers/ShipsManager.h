#pragma once
// The ships of the current star system: the player's ship, the NPC ships and
// one hidden point target, with everything that happens to them as a group:
// building and placing the player's ship, the per-frame control and warp, the
// low-rate pass (target scans, star hazards, the player's target and life
// support, NPC decisions), weapons and external modules, NPC creation,
// population and the spawn/control orders of events, missions and the story.
//
// The NPC decisions, creation, population, orders and module fitting live in
// NpcShips / NpcFactory; the weapons, external modules and ammunition in
// ShipGuns, which see the manager only through its face (ShipsManagerFace).
// The operations below are the one entry for all of them.
//
// The manager listens on the bus (engine::Bus) to: PLANETS_CREATED,
// STATIONS_CHANGED, ROUTE_CHANGED, SPAWN_PIRATE, SPAWN_SHIP, CONTROL_SHIP,
// MINING_BEGIN, MINING_END, SPAWN_PLAYER_SHIP, BG_COLOR_CHANGED,
// LIGHTING_FLASH, MAKE_FIGHTERS (in that order), from its construction to
// its Destroy().
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objects/Ships/ShipsWorld.h"
#include "system/PlayerControls.h"
#include "universe/Managers/ShipsManagerFace.h"
#include "universe/Managers/VisualManager.h"

namespace engine {
class Event;
}
class Render;
class Ship;
class ShipTarget;
class ShipType;
class ShipLevel;
class NPCType;
class SystemSafety;
class GameObject;
class ParticalsManager;
class StationBase;
class PlanetSputAst;
class AsteroidSpace;
class MessageInfo;
class RoutePoint;
class ROUTE_Data;
class BG_Data;
class MiningInfo;
class MissionTask;
class ShipSpawn;
class ShipControl;
class ShipData;
class BaseModule;
class ModuleSubType;
class ModuleGrade;
class GoodsType;
class ShipServices;

class ShipsManager : public VisualManager, public ShipsWorld, public ShipsManagerFace {
public:
    // render may be null (headless): ships then leave at the first pass that sees killMe.
    // Builds or loads the player's ship, places it and starts listening on the bus.
    // `services`: what the ships it makes ask of the game (none: the shared defaults).
    explicit ShipsManager(Render* render = nullptr, std::shared_ptr<const ShipServices> services = nullptr);
    ~ShipsManager() override;

    // ---------------------------------------------------------------- statics
    static bool initialized;
    static const SystemSafety* security;  // High until the world's first arrival
    static double neutronChargingPrev;
    static double playerWarpSize;
    static bool warpIn;
    static bool warpOut;
    // A jump was requested (warp key, HUD warp action); the next frame examines it.
    static bool jumpOut;
    static double lastMiningTime;
    static double miningTime;
    static std::vector<const ShipType*> copsShips;
    static bool warpOutSound;
    static std::shared_ptr<MessageInfo> warpMessage;
    static std::shared_ptr<MessageInfo> overMessage;
    static double inWarpTime;
    static bool needCheckValid;

    // -------------------------------------------------------- instance state
    // The NPC ships (shipsNPC), the stations, the enemy and fighter counters,
    // the sound counter and the weapon step's scratch stand in ShipsManagerFace,
    // which the manager's parts work on.
    const std::vector<std::shared_ptr<Ship>>& npcShips() const override { return shipsNPC; }
    double jumpAngle = 0;
    std::vector<std::shared_ptr<RoutePoint>> route;
    bool LifeSupportActivated = false;
    double prevPlayerSpeed = 0;
    bool isMiningActive = false;
    std::weak_ptr<AsteroidSpace> MiningObject;
    std::vector<std::shared_ptr<GameObject>> Planets;
    // The star group around the player (owned by the planet manager).
    std::vector<std::weak_ptr<PlanetSputAst>> nearStars;
    bool hasNearStars = false;  // a star group was announced (nearStars may still be empty)
    double warpPrepareTime = 0;
    double warpPrepareTimeTarget = 5;
    double updateCounterAmmo = 0;
    double updateCounterPos = 0;
    int32_t updateCounterWarp = 0;
    int32_t updateCounterOvercharge = 0;
    double deltaTimeSkipSum = 0;
    double lifeSupportFrameSkip = 0;
    double validationLastTime = 0;

    // ------------------------------------------------------ list and helpers
    // What every ship the manager makes is handed (never null).
    const std::shared_ptr<const ShipServices>& shipServices() const override { return services_; }
    // What the player asks of the ship: the record of its services (the
    // game's), or the manager's own when they carry none.
    PlayerControls& controls() override;
    // Adds a ship to the list; any ship but the player's also goes into shipsNPC.
    void AddShip(const std::shared_ptr<Ship>& ship) override;
    void AddObject(std::shared_ptr<GameObject> object) override;
    void RemoveObject(GameObject* object) override;
    // Every live ship, the player's first.
    std::vector<std::shared_ptr<Ship>> AllShips() const;
    // The first ship of the list (player's included) with this Name, or null.
    std::shared_ptr<Ship> GetShipByName(const std::string& name) const;
    // The owning handle of a ship of this manager, or null.
    std::shared_ptr<Ship> Find(const Ship* ship) const;

    // ------------------------------------------------------------ the frame
    // One frame: list update, counters, player control and warp, notices,
    // ammunition, weapons, life-support countdown, then (every 0.3 s) the low-rate pass.
    void Update(double dt) override;
    // Teardown: bus listeners off, every object marked, the player's ship dropped.
    void Destroy() override;

    // ------------------------------------------------------- event handlers
    void onLighting();
    // No point: 500 units from the centre, moving outward, placed by
    // StarClearance among the system's stars (by the bodies when they come,
    // for a ship brought in before they exist); with a point: there, speed kept.
    void onPlayerShipSpawnReq(std::optional<std::pair<double, double>> at = std::nullopt);
    void onMiningBegin(const MiningInfo& info);
    void onMiningEnd(const MiningInfo& info);
    void onPlanetsCreated(const std::vector<std::shared_ptr<GameObject>>& bodies);
    void onStationsChanged(const std::vector<std::shared_ptr<StationBase>>& list);
    // Null: no route.
    void onRouteChanged(const ROUTE_Data* data);
    void bgColorChanged(const BG_Data& data);

    // --------------------------------------------- NPCs (NpcShips/NpcFactory)
    void DestroyNPC();
    void MakeNPC();
    void onFightersMake(const std::shared_ptr<Ship>& carrier);
    void onSpawnPirateRequest(const std::shared_ptr<MissionTask>& task);
    void onSpawnShip(const std::shared_ptr<ShipSpawn>& order);
    void onShipControl(const std::shared_ptr<ShipControl>& order);
    // Null type, behaviour or level: the factory chooses. Never null.
    std::shared_ptr<Ship> MakeSingleNPC(bool warpIn, const SystemSafety* security, const ShipType* type,
                                        const NPCType* behaviour, const ShipLevel* level,
                                        const GoodsType* goods = nullptr, int32_t count = -1);

    // ----------------------------------------------------------------- warp
    // Makes an object leave the system with the warp flash.
    void WarpOut(GameObject* obj) override;
    // Makes an object appear at (x, y) with the warp flash.
    void WarpTeleport(GameObject* obj, int32_t x, int32_t y);

    // ------------------------------------------------- weapons (ShipGuns)
    bool CheckValidTarget();
    void UpdateShipGuns(Ship* ship, ParticalsManager* particles, double time);
    void UpdateAmmo(Ship* ship, double time);
    void UpdateExternal(Ship* ship, ParticalsManager* particles, double time);
    void CheckAttack();

    // -------------------------------------------------------------- statics
    // Rebuilds the player's ship from the save's current-ship record; full:
    // every module repaired and restocked (the respawn). Not yet placed.
    static void LoadShip(bool full);
    // Builds a new player ship of this type (start level, default fitting) and
    // a new current-ship record. Not yet placed. Returns the ship (null without a type).
    static std::shared_ptr<Ship> MakePlayerShip(const ShipType* type);
    // A start ship of the type with its starting fuel scoop; true when the scoop was fitted.
    static bool MakeStartShip(const ShipType* type);
    static void OnPlayerShipTouch(engine::Event& event);
    static void OnShipTouch(engine::Event& event);
    static void ApplyShipModulesByLevel(Ship* ship);
    static const BaseModule* GetModuleByGrade(const ModuleSubType* subType, const ModuleGrade* grade, int32_t size);
    // Cancels a warp preparation; damage: the drive also loses 1 % of its integrity.
    static void StopWarp(bool damage);
    // Trade-in value of a live ship (0 for none).
    static int32_t CalcCurrShipCost(const Ship* ship);
    struct ShipValue {
        std::string name;
        int32_t cost = 0;
    };
    // Name and value of a stored ship; empty for none or an unknown type.
    static std::optional<ShipValue> CalcCurrShipDataCost(const ShipData* data);

    // Steps 5-7 of the construction: the save's ship (or a new start ship with
    // its extra fuel scoop), the drone refill, and the placing. The world's
    // manager runs it when it is made; a manager made outside a world does not.
    void MakeStartPlayerShip();

    // The shared fields as the parts read them.
    const SystemSafety* systemSecurity() const override { return security; }
    std::vector<const ShipType*>& copShipTypes() override { return copsShips; }
    bool playerWarping() const override { return warpIn || warpOut; }
    bool targetCheckWanted() const override { return needCheckValid; }
    void targetChecked() override { needCheckValid = false; }
    TouchHandler shipTouchHandler() const override { return &ShipsManager::OnShipTouch; }

    // Statics back to their start values (tests).
    static void reset();

private:
    std::shared_ptr<const ShipServices> services_;
    PlayerControls ownControls_;
    // The services of the manager that stands (the shared defaults without one).
    static std::shared_ptr<const ShipServices> standingServices();
    bool listening_ = false;
    // The system's bodies have been announced once (the world made for a
    // game from the title brings its ship in before that).
    bool systemKnown_ = false;
    // The player's ship that came in with no place given before the bodies
    // were known: its drawn rotation and the place it was put at.
    struct PendingArrival {
        double rotation = 0;
        double x = 0;
        double y = 0;
        std::weak_ptr<Ship> ship;
    };
    std::optional<PendingArrival> pendingArrival_;
    // Puts the ship at the arrival of that drawn rotation, by StarClearance
    // among the stars of the bodies known now.
    void placeArrival(Ship& p, double drawnRotation);
    void addListeners();
    void removeListeners();
    // Frame steps.
    bool updatePlayerControl(double dt);  // false: the frame ends here
    void warpRequest();
    bool warpPrepare(double dt);  // false: the frame ends here
    void warpInStep(double dt);
    void positionNotice();
    void ammoStep();
    void lifeSupportCountdown(double dt);
    void lowRatePass(double step);
    void targetScans(double step);
    void nearestStarStep(double step);
    void playerTargetAndLifeSupport();
    void npcPass(double step);
};
