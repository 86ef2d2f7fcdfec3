#pragma once
// What the world's objects ask of the particle manager: the effects, debris,
// cargo and explosions they set off. The particle manager of the world in
// play is a ParticleFactory; the world hands it to its ships manager (for the
// ships and gates) and it hands itself to its particles through their world,
// so an object reaches the effects without knowing the world.
#include <cstdint>
#include <memory>
#include <string>

class GameObject;
class ParticleBase;
class RocketParticle;
class Ship;

class ParticleFactory {
public:
    // The particle level: the settings' graphics_particles (3 without settings).
    static double particleLevel();

    // --- sparks, fragments, chaff, drones ---
    virtual void AddGateParticle(GameObject* gate, double x, double y) = 0;
    virtual std::shared_ptr<ParticleBase> AddTempShipPart(GameObject* ship, int32_t count, double lifetime) = 0;
    virtual std::shared_ptr<ParticleBase> AddShipPartBio(GameObject* ship, int32_t count, double lifetime) = 0;
    virtual void AddTempShipBigPart(GameObject* ship, int32_t count) = 0;
    virtual void AddTempAnglerBigPart(GameObject* ship, int32_t count) = 0;
    virtual void AddShipShieldDamagePart(GameObject* ship, double angle) = 0;
    virtual void AddChaff(GameObject* ship) = 0;
    virtual void AddChaffToCoords(double x, double y, double spread) = 0;
    virtual void AddDefenceParticle(GameObject* ship, RocketParticle* rocket) = 0;
    virtual void AddCargoDrone(GameObject* ship, GameObject* box, double speed, bool brake) = 0;

    // --- smoke, impacts, trails ---
    virtual void AddSmoke(GameObject* obj) = 0;
    virtual void AddSmokeToPosWithParams(double x, double y, double imgAlpha, double scale, double lifetime) = 0;
    virtual void AddImpact(double x, double y, uint32_t colour, double imgAlpha, double scale, double lifetime) = 0;
    virtual void AddRailgunTail(double x, double y, double angle, double width) = 0;
    virtual void AddBlueSmoke(GameObject* obj, double rotation, double lifetime) = 0;
    virtual void AddWhiteSmokeTrace(GameObject* obj, double rotation, double lifetime) = 0;
    virtual void AddShipEngineSmoke(Ship* ship, double shift, double halfHeight) = 0;
    virtual std::shared_ptr<GameObject> AddSimpleSmokeToPos(double x, double y) = 0;
    virtual std::shared_ptr<GameObject> AddColorSmoke(double x, double y, double lifetime, uint32_t colour,
                                                      double scale, double peakAlpha) = 0;
    virtual std::shared_ptr<GameObject> AddAsteroidPart(double x, double y, double lifetime, double offset,
                                                        uint32_t colour) = 0;
    virtual void AddLightingParticle(double x, double y, double rotation, double scale) = 0;

    // --- wrecks, cargo, explosions ---
    virtual void AddBigShipWreck(double x, double y, double spread, double scale, bool large, bool medium,
                                 bool small, double speed, double speedX, double speedY, uint32_t tint) = 0;
    virtual std::shared_ptr<GameObject> AddCargoBox(GameObject* dropper, double x, double y, const std::string& type,
                                                    int32_t count) = 0;
    virtual std::shared_ptr<GameObject> AddMaterialCargo(GameObject* dropper, double x, double y,
                                                         const std::string& material, int32_t count) = 0;
    virtual std::shared_ptr<GameObject> AddAsteroidCargo(GameObject* parent, double x, double y,
                                                         const std::string& type, int32_t count, uint32_t colour) = 0;
    virtual void AddAsteroidExplosion(GameObject* obj, double direction, double delay) = 0;
    virtual void AddExplosion(GameObject* obj, double direction, double delay) = 0;
    virtual void AddTorpedoExplosionEffect(GameObject* obj, double ignored, double size) = 0;
    virtual void AddExplosionWaveEffect(GameObject* obj, double size) = 0;

protected:
    ParticleFactory() = default;
    virtual ~ParticleFactory() = default;
};
