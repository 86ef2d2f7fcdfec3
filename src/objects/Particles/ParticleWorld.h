#pragma once
// What the effects and projectiles ask of the rest of the game: the player's
// particle quality, a few facts about ships and their damage entry, the
// particle manager's requests for further effects, and sounds. This base class
// is the live game's wiring (ships, the particle manager it is made for, the
// sound manager), which the world's particle manager owns and hands to every
// shot and explosion it takes from a pool; tests hand theirs a subclass that
// records the calls.
#include <cstdint>
#include <memory>

class DamageType;
class EffectsSound;
class GameObject;
class RocketParticle;

class ParticleFactory;

class ParticleWorld {
public:
    // `factory`: the particle manager that the requests for further effects go
    // to (none: they show nothing).
    explicit ParticleWorld(ParticleFactory* factory = nullptr) : factory_(factory) {}
    virtual ~ParticleWorld() = default;

    // The particle manager the requests go to (null: none).
    ParticleFactory* factory() const { return factory_; }

    // --- settings ---
    // The player's particle quality, 0 (low) to 3 (very high); 3 without settings.
    virtual double particlesQuality();

    // --- ships ---
    virtual bool isShip(const GameObject* obj);
    // The ship's radius in pixels; 0 for anything that is not a ship.
    virtual double shipRadius(const GameObject* obj);
    // Shields up: the shield above 0 and not broken.
    virtual bool shieldUp(const GameObject* ship);
    // The ship type leaves smoke at low hull (hull fragments of metal, else organic ones).
    virtual bool smokeOnLowHull(const GameObject* ship);
    virtual void AddDamage(GameObject* ship, double amount, const DamageType* kind, GameObject* attacker);
    // Missile defence on and at least one turret: fires a defence turret and gives true.
    virtual bool ActivateMissileDefence(GameObject* ship);
    // The ship's travel destination; false for anything that is not a ship.
    virtual bool shipDestination(const GameObject* ship, double& x, double& y);

    // --- requests to the particle manager ---
    virtual void AddImpact(double x, double y, uint32_t colour, double imgAlpha, double scale, double lifetime);
    virtual void AddShipShieldDamagePart(GameObject* ship, double angle);
    virtual void AddTempShipPart(GameObject* ship, int32_t count, double lifetime);
    virtual void AddShipPartBio(GameObject* ship, int32_t count, double lifetime);
    virtual void AddRailgunTail(double x, double y, double angle, double width);
    virtual void AddExplosion(GameObject* obj, double direction, double delay);
    virtual void AddTorpedoExplosionEffect(GameObject* obj, double ignored, double size);
    virtual void AddDefenceParticle(GameObject* ship, RocketParticle* missile);
    virtual void AddSmoke(GameObject* obj);
    virtual void AddBlueSmoke(GameObject* obj, double rotation, double lifetime);
    virtual void AddChaffToCoords(double x, double y, double spread);
    virtual void AddSmokeToPosWithParams(double x, double y, double imgAlpha, double scale, double lifetime);
    virtual void AddColorSmoke(double x, double y, double lifetime, uint32_t colour, double scale, double peakAlpha);
    virtual void AddLightingParticle(double x, double y, double rotation, double scale);

    // --- sounds ---
    virtual void PlaySound(double x, double y, const EffectsSound& effect);
    // A random member of the explosion list.
    virtual void PlayExplosionSound(double x, double y);
    // A thunder clap of the storm list (one seeded draw for the pick).
    virtual void PlayStormSound(double x, double y);

private:
    ParticleFactory* factory_;
};
