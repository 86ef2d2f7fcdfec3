#pragma once
// The one factory of every short-lived world object of a star system:
// projectiles and beams, explosions, smoke and sparks, hull fragments and
// wrecks, cargo boxes, drones, autopilot markers and the effects of stars,
// black holes and gates. Each kind comes from its class's own pool; the
// factory asks the class for an instance, sets what the class leaves open,
// plays the sound, and puts the instance into its list and onto the renderer
// (unless it is still on the display). Every object it makes draws in the
// effects layer.
//
// The particle level L is the settings' graphics_particles (0..3), read afresh
// on every call; the frequent effects are trimmed or halved below 3.
//
// On a change of star system every object of the list is marked for removal
// and the idle instances of the pools are dropped, except those of the big
// hull fragments, the big bio fragments, the cargo and scan drones and the two
// autopilot markers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "objects/ParticleFactory.h"
#include "objects/Particles/ParticleWorld.h"
#include "universe/Managers/VisualManager.h"

class EffectsSound;
class GameObject;
class ParticleBase;
class PlanetSputAst;
class RocketParticle;
class Ship;
class ParticleServicesLive;

class ParticalsManager : public VisualManager, public ParticleFactory {
public:
    // `services`: what the projectiles and effects ask of the world, handed to
    // every particle the manager takes from a pool (none: the live services of
    // the objects).
    explicit ParticalsManager(Render* render, std::shared_ptr<ParticleServicesLive> services = nullptr);
    ~ParticalsManager() override;

    // The services and the world this manager hands its particles.
    ParticleServicesLive& services() const { return *services_; }
    ParticleWorld& particleWorld() { return world_; }

    void Destroy() override;
    // Sets the object's depth to the effects layer, then the visual manager's add.
    void AddObject(std::shared_ptr<GameObject> object) override;
    void Update(double dt) override;

    // Handler of SYSTEM_CHANGED.
    void SystemChanged();
    // Drops the idle instances of the 40 pools that a change of system empties.
    static void clearParticials();

    // --- projectiles and beams ---
    void AddBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5, double N6,
                   double N7);
    void AddRailgunBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5,
                          double N6, double N7);
    void AddSesmicChargeParticle(GameObject* S, GameObject* T, double N1, double N2, double N3);
    void AddShiftBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5,
                        double N6);
    void AddLaserBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5,
                        double N6, double N7);
    void AddPlasmaBullet(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5,
                         bool b1, double N6);
    void AddRocket(GameObject* S, GameObject* T, double N1, double N2, double N3, bool b1, double N4, int32_t i,
                   bool b2);
    void AddGateParticle(GameObject* S, double N1, double N2) final;
    void AddMine(GameObject* S, double N1, double N2, double N3);
    void AddBeamLaser(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5,
                      double N6);
    void AddTitanLance(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4);
    void AddHook(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4);
    void AddGauss(GameObject* S, GameObject* T, double N1, double N2, double N3, double N4, double N5, double N6);
    void AddMiningLaser(GameObject* S, double N1, double N2, double N3, double N4, double N5, double N6);

    // --- fragments, markers, sparks ---
    std::shared_ptr<ParticleBase> AddTempShipPart(GameObject* S, int32_t count, double N1) final;
    std::shared_ptr<ParticleBase> AddShipPartBio(GameObject* S, int32_t count, double N1) final;
    void AddTempShipBigPart(GameObject* S, int32_t count) final;
    void AddTempAnglerBigPart(GameObject* S, int32_t count) final;
    void AddShipShieldDamagePart(GameObject* S, double N1) final;
    void AddWayPoint(Ship* ship);
    std::shared_ptr<GameObject> AddDestPoint(Ship* ship);
    void AddChaff(GameObject* S) final;
    void AddChaffToCoords(double N1, double N2, double N3) final;
    void AddSpark(uint32_t u, GameObject* S, GameObject* T);
    void AddShieldRestore(GameObject* S);
    void AddDefenceParticle(GameObject* S, RocketParticle* rocket) final;
    void AddCargoDrone(GameObject* S, GameObject* T, double N1, bool b1) final;

    // --- stars, black holes, scans ---
    void AddNeutronPart(double N1, double N2, double N3, double N4, bool b1);
    void AddStarTailPart(double N1, double N2, double N3, double N4, bool b1, double N5, uint32_t u);
    void AddBlackHolePart(double N1, double N2, double N3, double N4, double N5, double N6, bool b1);
    void AddBlackHoleDisk(GameObject* S, double N1, double N2, double N3, double N4, double N5, bool b1, uint32_t u);
    void AddPlanetScanDrone(GameObject* ship, PlanetSputAst* body);

    // --- smoke and impacts ---
    void AddSmoke(GameObject* S) final;
    void AddSmokeToPosWithParams(double N1, double N2, double N3, double N4, double N5) final;
    void AddImpact(double N1, double N2, uint32_t u, double N3, double N4, double N5) final;
    void AddGunFire(GameObject* S, double N1, double N2, uint32_t u, double N3, double N4, double N5);
    void AddRailgunTail(double N1, double N2, double N3, double N4) final;
    void AddBlueSmoke(GameObject* S, double N1, double N2) final;
    void AddWhiteSmokeTrace(GameObject* S, double N1, double N2) final;
    void AddShipEngineSmoke(Ship* ship, double N1, double N2) final;
    std::shared_ptr<GameObject> AddSmokeToPos(double N1, double N2);
    std::shared_ptr<GameObject> AddSimpleSmokeToPos(double N1, double N2) final;
    std::shared_ptr<GameObject> AddColorSmoke(double N1, double N2, double N3, uint32_t u, double N4,
                                              double N5) final;
    std::shared_ptr<GameObject> AddAsteroidPart(double N1, double N2, double N3, double N4, uint32_t u) final;
    void AddSpaceStationWarpPrepare(GameObject* S);
    void AddLightingParticle(double N1, double N2, double N3, double N4) final;

    // --- wrecks, cargo, explosions ---
    void AddBigShipWreck(double N1, double N2, double N3, double N4, bool b1, bool b2, bool b3, double N5, double N6,
                         double N7, uint32_t u) final;
    void AddShipwreck(double N1, double N2);
    std::shared_ptr<GameObject> AddCargoBox(GameObject* S, double N1, double N2, const std::string& s,
                                            int32_t i) final;
    std::shared_ptr<GameObject> AddMaterialCargo(GameObject* S, double N1, double N2, const std::string& s,
                                                 int32_t i) final;
    std::shared_ptr<GameObject> AddAsteroidCargo(GameObject* S, double N1, double N2, const std::string& s,
                                                 int32_t i, uint32_t u) final;
    void AddAsteroidExplosion(GameObject* S, double N1, double N2) final;
    void AddExplosion(GameObject* S, double N1, double N2) final;
    void AddWarpEffect(GameObject* S, double N1);
    void AddTorpedoExplosionEffect(GameObject* S, double N1, double N2) final;
    void AddExplosionWaveEffect(GameObject* S, double N1) final;
    void AddTempShipSparkle(GameObject* S);

    // --- counters and alternation flags (never reset) ---
    int32_t TempShipBigPart = 0;
    int32_t TempAnglerBigPart = 0;
    bool chafHalfUsed = true;
    bool sparkHalfUsed = true;
    int32_t prevFlare = 0;
    bool smokeHalfUsed = false;
    bool smokeSimpleHalfUsed = false;
    std::vector<const EffectsSound*> hullImpactSounds;
    std::vector<const EffectsSound*> shieldImpactSounds;
    double xError = 0;

    // --- sprite names (a name is a prefix: the first texture beginning with it is used) ---
    static constexpr const char* _name_asteroidCargoBox = "AsteroidCargoPack";
    static constexpr const char* _name_ChaffLauncherPart = "ChaffLauncherPart2";
    static constexpr const char* _name_ShieldCellBankPart = "particalShieldCellBank";
    static constexpr const char* _name_antiRocketPart = "antiRocketPart";
    static constexpr const char* _name_SparkParticle = "fuelScoopPart";
    static constexpr const char* _name_neutronStarPart = "neutronStarPart";


private:
    // Puts a made instance into the list unless it is still on the display.
    void addIfNotShown(const std::shared_ptr<GameObject>& object);

    static constexpr const char* _name_weaponLaserBeam = "weaponLaserBeam";
    static constexpr const char* _name_weaponMiningLaserBeam = "weaponMiningLaserBeam";
    static constexpr const char* _name_weaponLaserBeamOrange = "weaponLaserBeamOrange";
    static constexpr const char* _name_weaponCanon = "weaponCanon";
    static constexpr const char* _name_railgunBullet = "railgunBullet";
    static constexpr const char* _name_sesmicCharge = "seimicMineOff";
    static constexpr const char* _name_weaponPulseLaser = "pulseWeapon";
    static constexpr const char* _name_weaponPlasma = "plasmaBullet";
    static constexpr const char* _name_weaponMissle = "weaponTorpedo";
    static constexpr const char* _name_weaponRailgun = "weaponRailgun";
    static constexpr const char* _name_particalShipPart = "particalShipPart";
    static constexpr const char* _name_particalShipBigPart = "shipBigDestroyedPart";
    static constexpr const char* _name_particalAnglerBigPart = "anglerBigDestroyedPart";
    static constexpr const char* _name_particalSparkle = "particalSparkle";
    static constexpr const char* _name_particleShieldDamage = "particleShieldDamage";
    static constexpr const char* _name_particalExplosion = "ExplosionPartical";
    static constexpr const char* _name_particalAsteroidExplosion = "asteroidBoomEffect";
    static constexpr const char* _name_warpEffect = "WarpEffect";
    static constexpr const char* _name_smoke = "rocketSmoke";
    static constexpr const char* _name_impactBase = "impactBase";
    static constexpr const char* _name_simple_smoke = "rocketSmoke";
    static constexpr const char* _name_cargoBox = "CargoBox";
    static constexpr const char* _name_materialBox = "MaterialBox";
    static constexpr const char* _name_smokeTrace = "smokeTrace";
    static constexpr const char* _name_hook = "weaponHook";
    static constexpr const char* _name_gauss = "weaponGauss";
    static constexpr const char* _name_gunFire1 = "fireEffect1";
    static constexpr const char* _name_gunFire2 = "fireEffect2";

    // What this world's particles ask of it; handed to each one it takes from a pool.
    std::shared_ptr<ParticleServicesLive> services_;
    ParticleWorld world_{this};
};
