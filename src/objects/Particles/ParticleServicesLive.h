#pragma once
// The live game's answers to what the beams, drones, seismic charges, wreckage
// and shield glows ask: the ships of the ships manager, the particle manager of
// the current world, the sound manager, the player's save, the asteroid field
// and the galaxy map. Owned by the world's particle manager, which hands them
// to its particles; what they read of the scene and the map above the objects
// comes through the links, which the particle manager fills.
#include <functional>

#include "objects/Particles/ParticleServices.h"
#include "objects/Planets/AsteroidSpace.h"

class ParticleFactory;

class ParticleServicesLive : public ParticleServices {
public:
    struct WorldLinks {
        // The belt asteroid hit at (x, y), given relative to the player's ship; null when none.
        std::function<GameObject*(double x, double y)> asteroidAt;
        // The tint of the system's asteroids.
        std::function<uint32_t()> asteroidsColor;
        // secX + secY of the galaxy map's current point; false without a map.
        std::function<bool(int32_t& sum)> sectorSum;
    };
    // Unset, a link gives the empty world's answer.
    WorldLinks links;
    // The table the world's asteroids are made with, whose current belt gives the
    // goods a blown-apart rock leaves; the world sets it (none: no belt).
    const AsteroidSpace::World* asteroids = nullptr;
    // The particle manager that the requests for further effects go to, set by
    // the manager that owns these services (none: they show nothing).
    ParticleFactory* factory = nullptr;

    bool isShip(const GameObject* obj) override;
    int32_t shipRadius(const GameObject* obj) override;
    double shipShield(const GameObject* ship) override;
    bool shieldBroken(const GameObject* ship) override;
    double hullMax(const GameObject* ship) override;
    void AddDamage(GameObject* ship, double amount, const DamageType* kind, GameObject* attacker,
                   double heat) override;
    GameObject* playerShip() override;

    int32_t freeCargo(const GameObject* ship) override;
    void addCargoByName(GameObject* ship, const std::string& name, int32_t count) override;
    bool hasDroneController(const GameObject* ship) override;
    void addDroneGood(GameObject* ship) override;
    void returnDroneCharge(GameObject* ship) override;
    void addMaterialByName(const std::string& name, int32_t count) override;

    bool isCargoBox(const GameObject* obj) override;
    bool cargoBoxContent(const GameObject* box, std::string& type, int32_t& count, bool& isMaterial) override;
    void setDroneSended(GameObject* box, bool value) override;

    void AddShipShieldDamagePart(GameObject* ship, double angle) override;
    void AddImpact(double x, double y, uint32_t colour, double imgAlpha, double scale, double lifetime) override;
    void AddBlueSmoke(GameObject* obj, double rotation, double lifetime) override;
    void AddWhiteSmokeTrace(GameObject* obj, double rotation, double lifetime) override;
    void AddCargoBox(GameObject* dropper, double x, double y, const std::string& type, int32_t count) override;
    void AddRailgunTail(double x, double y, double angle, double width) override;
    double railgunTailHeight() override;
    void AddAsteroidExplosion(GameObject* obj, double direction, double delay) override;
    void AddExplosionWaveEffect(GameObject* obj, double size) override;
    void AddColorSmoke(double x, double y, double lifetime, uint32_t colour, double scale, double peakAlpha) override;
    void AddAsteroidPart(double x, double y, double lifetime, double offset, uint32_t colour) override;
    void AddAsteroidCargo(GameObject* parent, double x, double y, const std::string& type, int32_t count,
                          uint32_t colour) override;

    void PlaySound(double x, double y, const EffectsSound& effect) override;
    void play_effect(const EffectsSound& effect, int32_t loops) override;
    void playOrContinue_effect_with_distance(double x, double y, const EffectsSound& effect, int32_t loops) override;
    void stop_effect(const EffectsSound& effect) override;
    void PlayManyLoop(const EffectsSound& effect, int32_t id, double x, double y) override;
    void StopManyLoop(const EffectsSound& effect, int32_t id) override;

    GameObject* asteroidCollision(double x, double y) override;
    uint32_t asteroidsColor() override;
    bool sectorSum(int32_t& sum) override;
    std::vector<const GoodsType*> beltMaterials() override;
    void cameraShake(double strength) override;

};
