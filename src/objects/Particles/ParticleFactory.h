#pragma once
// What the world's objects ask of the particle manager: the effects, debris,
// cargo and explosions they set off. The particle manager of the world in
// play is a ParticleFactory; the world puts it here while it stands, so an
// object reaches the effects without knowing the world (null before a world
// is built and after it is gone: the effects are then not made).
#include <cstdint>
#include <memory>
#include <string>

class GameObject;
class ParticleBase;
class RocketParticle;
class Ship;

class ParticleFactory {
public:
    // The particle manager of the world in play, or null.
    static ParticleFactory* world;
    // The particle level: the settings' graphics_particles (3 without settings).
    static double particleLevel();

    virtual void AddGateParticle(GameObject* S, double N1, double N2) = 0;
    virtual std::shared_ptr<ParticleBase> AddTempShipPart(GameObject* S, int32_t count, double N1) = 0;
    virtual std::shared_ptr<ParticleBase> AddShipPartBio(GameObject* S, int32_t count, double N1) = 0;
    virtual void AddTempShipBigPart(GameObject* S, int32_t count) = 0;
    virtual void AddTempAnglerBigPart(GameObject* S, int32_t count) = 0;
    virtual void AddShipShieldDamagePart(GameObject* S, double N1) = 0;
    virtual void AddChaff(GameObject* S) = 0;
    virtual void AddChaffToCoords(double N1, double N2, double N3) = 0;
    virtual void AddDefenceParticle(GameObject* S, RocketParticle* rocket) = 0;
    virtual void AddCargoDrone(GameObject* S, GameObject* T, double N1, bool b1) = 0;
    virtual void AddSmoke(GameObject* S) = 0;
    virtual void AddSmokeToPosWithParams(double N1, double N2, double N3, double N4, double N5) = 0;
    virtual void AddImpact(double N1, double N2, uint32_t u, double N3, double N4, double N5) = 0;
    virtual void AddRailgunTail(double N1, double N2, double N3, double N4) = 0;
    virtual void AddBlueSmoke(GameObject* S, double N1, double N2) = 0;
    virtual void AddWhiteSmokeTrace(GameObject* S, double N1, double N2) = 0;
    virtual void AddShipEngineSmoke(Ship* ship, double N1, double N2) = 0;
    virtual std::shared_ptr<GameObject> AddSimpleSmokeToPos(double N1, double N2) = 0;
    virtual std::shared_ptr<GameObject> AddColorSmoke(double N1, double N2, double N3, uint32_t u, double N4, double N5) = 0;
    virtual std::shared_ptr<GameObject> AddAsteroidPart(double N1, double N2, double N3, double N4, uint32_t u) = 0;
    virtual void AddLightingParticle(double N1, double N2, double N3, double N4) = 0;
    virtual void AddBigShipWreck(double N1, double N2, double N3, double N4, bool b1, bool b2, bool b3, double N5, double N6, double N7, uint32_t u) = 0;
    virtual std::shared_ptr<GameObject> AddCargoBox(GameObject* S, double N1, double N2, const std::string& s, int32_t i) = 0;
    virtual std::shared_ptr<GameObject> AddMaterialCargo(GameObject* S, double N1, double N2, const std::string& s, int32_t i) = 0;
    virtual std::shared_ptr<GameObject> AddAsteroidCargo(GameObject* S, double N1, double N2, const std::string& s, int32_t i, uint32_t u) = 0;
    virtual void AddAsteroidExplosion(GameObject* S, double N1, double N2) = 0;
    virtual void AddExplosion(GameObject* S, double N1, double N2) = 0;
    virtual void AddTorpedoExplosionEffect(GameObject* S, double N1, double N2) = 0;
    virtual void AddExplosionWaveEffect(GameObject* S, double N1) = 0;

protected:
    ParticleFactory() = default;
    virtual ~ParticleFactory() = default;
};
