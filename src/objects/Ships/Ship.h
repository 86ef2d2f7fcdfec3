#pragma once
// A ship in a star system, the player's or an NPC: its look (hull image, paint
// mask, engine flames), its flight with inertia driven by the two engine
// flags, its once-per-second bookkeeping (power, shields, heat, repair,
// attackers), the NPC autopilot and behaviours (pirates, police, fighters,
// escorts), damage by kind, destruction with its rewards, cargo and fighters.
//
// Ships are owned by the ships manager's list (shared_ptr); everything else
// refers to a ship or a target through weak handles, so a removed object is
// seen as gone. Update is called every frame, Destroy once after the deferred
// removal.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "objects/Ships/BaseShip.h"

namespace engine {
class Image;
class Texture;
}
class NPCType;
class ShipLevel;
class ShipSlaveAction;
class CharacterType;
class DamageType;
class Hull;
class CargoBox;
class ShipData;
class ShipServices;
class PlayerControls;
class CargoData;

class Ship : public BaseShip {
public:
    // `services`: what the ship asks of the world, handed in by the ships
    // manager that makes it; none gives the shared defaults (a ship made alone).
    Ship(const ShipType* type, bool frontEngines, std::shared_ptr<const ShipServices> services = nullptr);
    ~Ship() override;

    // --- look ---
    engine::Image* _img = nullptr;
    engine::Image* _img_color = nullptr;
    std::vector<std::weak_ptr<GameObject>> potentionalTargets;
    int32_t potentionalTargetsLen = 0;
    std::weak_ptr<GameObject> CaravanAttackedBy;
    std::shared_ptr<engine::Texture> normalTextures;
    engine::Image* ship_img_engineLeft = nullptr;
    engine::Image* ship_img_engineRight = nullptr;
    engine::Image* ship_img_engineFrontLeft = nullptr;
    engine::Image* ship_img_engineFrontRight = nullptr;

    // --- controls and state ---
    bool LeftEngineOn = false;
    bool RightEngineOn = false;
    bool NoDrop = false;
    double engineIncreaseSpeed = 2;
    double rotationBase;  // -pi/2
    std::weak_ptr<GameObject> targetObject;
    const NPCType* behaivor;
    const ShipLevel* Level;
    bool AttackMode = false;
    bool MissileDefenceActivated = false;
    double ChaffActivatedTime = -1;
    double ChaffLastEffectTime = -1;
    bool HeatsinkActivated = false;
    int32_t HeatsinkTimeDone = 0;
    double ShieldCellActivatedTime = -1;
    double ShieldRegPerSec = 0;
    double ShieldCellDurationTime = 0;
    double ShieldCellLastEffectTime = -1;
    bool RepairProcessActivated = false;
    int32_t RepairId = -1;
    int32_t RepairModuleId = -1;
    bool forcePush = false;
    int32_t AllyID = 0;
    int32_t AllyIDside = 0;
    double AFKTime = 0;
    bool Freeze = false;
    bool donePlayerCargoScan = false;
    double scannerPlayerTime = 0;
    bool WarpOutScale = false;
    double shipHalfWidth = 0;
    double shipHalfHeight = 0;
    bool silentMode = false;
    int32_t XDest = 0;
    int32_t YDest = 0;
    double angleEndPoint = 0;
    double distanceEndPoint = 0;
    std::string cargoScanned;
    bool pirateScanned = false;
    const CharacterType* charType = nullptr;
    int32_t shipRadius = 1;
    std::weak_ptr<Ship> MasterShip;
    bool hasMasterShip = false;
    // A carrier's fighters; empty when it has none.
    std::vector<std::weak_ptr<Ship>> SlaveShips;
    double autoPilotAccuracy = 0.6;
    const ShipSlaveAction* slaveShipMode = nullptr;
    bool hasFrontEngines = false;
    bool frontEngines = false;
    double rareEnginesShift = 0;
    double lastShootTime = 0;
    bool validShipTarget = false;
    double prev_speed = 0;
    bool scanCargoAnyWay = false;
    double enginesBoostAmpl = 1;
    double enginesBoost = 1;
    double enginesBoostMax = 3.5;
    double rotationInert = 0;
    double rotationInertMax = 1.2;
    double NPCUpdateDirFrameSkip = 0;
    double NPCUpdateFrameSkip = 0;
    double UpdateFrameSkip = 0;
    double EffectsUpdateFrameSkip = 0;
    double EffectsUpdateFrameDoubleSkip = 0;
    double smokeTime = 0;
    double SpeedAngle = 0;
    uint32_t rotateBeforeAttackCount = 0;
    bool toSlowToRotate = false;
    bool wantTargetCargo = false;
    bool isCaravan = false;
    bool rotateBeforeAttack = false;
    bool leftRotateEmu = false;
    bool rightRotateEmu = false;
    double shiftX_ally = 0;
    double shiftY_ally = 0;
    int32_t distanceToFly = 120;
    double autoPilotAccuracySelected = 1;
    bool frontEnginesBreak = false;
    double useNPCBoostNextTime = 15;
    double boostTimeBeforeUse = 0;
    double alienSwarmCrawl;
    double baseHeight = 0;
    double toDegr = 57.29577951308232;
    double toRad = 0.017453292519943295;
    bool NPC_Missile_Defence_checked = false;
    double damageAccepted = 0;
    bool bountyForPlayer = false;
    int32_t times = 0;
    const Hull* hull = nullptr;
    bool wasFirstAttackedMessage = false;
    int32_t droneSendCount = 0;

    static double shipBaseScale;  // 0.23
    static int32_t totalAllyCount;

    // --- operations ---
    void Update(double dt) override;
    void Destroy() override;
    // A duller version of the paint, for hull fragments.
    uint32_t _colorReduced() const;
    void DrawShip();
    // Repaints the mask (RGB); nothing without a mask.
    void SetColor(uint32_t color);
    void EnginesBoost();
    void SearchFreeCargoBox();
    // The one damage entry. attacker may be null; heat is the temperature the hit carries.
    void AddDamage(double amount, const DamageType* kind, GameObject* attacker, double heat);
    void SlowShip(double factor);
    void DropAllCargo();
    void DropCargo(const std::string& name, int32_t amount);
    void SendFighters();
    // Sends a drone to the box, or points the player to it, or says why not;
    // nothing at all while the ship moves faster than kCollectMaxSpeed.
    void SendToCollectCargo(CargoBox* box, bool automatic);
    static constexpr double kCollectMaxSpeed = 5;
    void ReturnFightersToMasterShip();
    // The save record of this ship: its type, no station, its slot row (the
    // live modules) and its paint. The player's current-ship record is always
    // made here.
    std::shared_ptr<ShipData> Save();

    // --- helpers for callers ---
    // The target, or nullptr when there is none or it is gone.
    GameObject* target() const { return targetObject.lock().get(); }
    Ship* targetShip() const;
    void setTarget(GameObject* obj);
    Ship* master() const { return MasterShip.lock().get(); }
    // The weak handle of this ship.
    std::weak_ptr<Ship> weakSelf();
    // Whether this ship is the player's (ShipsManager::player_ship).
    bool isPlayerShip() const;
    // What the ship asks of the world (effects, sounds, achievements, stations ...).
    const ShipServices& services() const { return *services_; }
    // What the player asks of the ship (its services' record; released when it has none).
    const PlayerControls& playerControls() const;
    // The ship's figures hold `hold` from now on (the player's ship takes the
    // hold of the game in play); the hold is told to tell the world of a
    // changed line, as the ship's own hold is.
    void TakeHold(std::shared_ptr<CargoData> hold);

    // The per-frame values handed from one step of Update to the next.
    struct FrameValues {
        double turnFactor = 0;
        double brakeFactor = 0;
        double velocityAngle = 0;
        int32_t targetDistance = 0;
        double rotationPrediction = 0;
        double aimAngle = 0;
        double aimDistance = 0;
        double aimAngleError = 0;
    };
    // The values of the last frame (read by tests and the ships manager).
    const FrameValues& lastFrame() const { return frame_; }

    // The steps of Update, open for tests that drive one step at a time.
    void UpdateOncePerSecond();
    void UpdateMotion(double dt);
    void UpdateCargoPickup();
    void UpdateRepair();
    void UpdateHeat();
    void UpdatePower();
    void UpdateAttackers();
    void HeatSink();
    // Automatic energy for NPCs, else the on-screen stick's engine actions.
    void UpdateAutoEnergyOrStick();
    // Stop point and rotation prediction (player formula when npc is false).
    void PredictStopPoint(bool npc);

private:
    bool UpdateStart(double dt);  // false: the frame ends here
    void UpdateEngineFlames(double dt);
    void UpdatePlayerEnd();
    bool UpdateNPCAim(double dt);  // false: the frame ends here
    // How far from a star's centre the player's flight to it stops (none for
    // a body that is not a star): see UpdateNPCAim.
    std::optional<int32_t> StarStopDistance(const GameObject* star) const;
    void UpdateNPCSteering(double dt);
    void UpdateNPCDecision(double dt);
    bool UpdatePirate();  // false: the frame ends here
    void UpdateLawForces();
    void UpdateSlaveOrders();
    void ThrusterFault();
    void TargetCandidates();
    void StickEmulation();
    void SendNoPower(bool thrusters);
    void RegisterAttack(GameObject* attacker);
    void DefensiveReflexes();
    void PlayerAttackNotices(GameObject* attacker, bool byPlayer);
    void Retaliate(GameObject* attacker, bool byPlayer);
    void ModuleWear(int32_t slot, double amount, bool byFraction, double fraction);
    void KillSteps(const DamageType* kind, bool byPlayer);
    void PirateBounty();

    FrameValues frame_;
    bool destroyed_ = false;
    std::shared_ptr<const ShipServices> services_;
};
