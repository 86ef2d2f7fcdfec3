#pragma once
// What the beams, drones, seismic charges, wreckage and shield glows ask of
// the rest of the game: ship figures and the damage entry, the hold and the
// cargo-drone controller, cargo boxes, the particle manager's further effects,
// sounds and the asteroid field.
//
// This base answers as a world with nothing in it (no ships, no sounds, no
// effects); ParticleServicesLive is the live game's wiring, which the world's
// particle manager owns and hands to every particle it takes from a pool; tests
// hand theirs a subclass that records the calls.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DamageType;
class EffectsSound;
class GameObject;
class GoodsType;

class ParticleServices {
public:
    virtual ~ParticleServices() = default;

    // --- settings and clock ---
    // The player's particle quality, 0 (low) to 3 (very high).
    virtual double particlesQuality();
    // Game time of the current save, seconds.
    virtual double gameTime();

    // --- ships ---
    virtual bool isShip(const GameObject* obj);
    // The ship's radius in whole pixels; 0 for anything that is not a ship.
    virtual int32_t shipRadius(const GameObject* obj);
    virtual double shipShield(const GameObject* ship);
    virtual bool shieldBroken(const GameObject* ship);
    virtual double hullMax(const GameObject* ship);
    virtual void AddDamage(GameObject* ship, double amount, const DamageType* kind, GameObject* attacker,
                           double heat);
    virtual GameObject* playerShip();

    // --- hold, cargo-drone controller, material store ---
    // Free places in the hold: capacity minus goods carried.
    virtual int32_t freeCargo(const GameObject* ship);
    virtual void addCargoByName(GameObject* ship, const std::string& name, int32_t count);
    virtual bool hasDroneController(const GameObject* ship);
    // One `Drone` good back into the hold.
    virtual void addDroneGood(GameObject* ship);
    // One charge back onto the ship's cargo-drone controller (none fitted: nothing).
    virtual void returnDroneCharge(GameObject* ship);
    virtual void addMaterialByName(const std::string& name, int32_t count);

    // --- cargo boxes ---
    virtual bool isCargoBox(const GameObject* obj);
    // The box's content; false for anything that is not a cargo box.
    virtual bool cargoBoxContent(const GameObject* box, std::string& type, int32_t& count, bool& isMaterial);
    virtual void setDroneSended(GameObject* box, bool value);

    // --- requests to the particle manager ---
    virtual void AddShipShieldDamagePart(GameObject* ship, double angle);
    virtual void AddImpact(double x, double y, uint32_t colour, double imgAlpha, double scale, double lifetime);
    virtual void AddBlueSmoke(GameObject* obj, double rotation, double lifetime);
    virtual void AddWhiteSmokeTrace(GameObject* obj, double rotation, double lifetime);
    virtual void AddCargoBox(GameObject* dropper, double x, double y, const std::string& type, int32_t count);
    virtual void AddRailgunTail(double x, double y, double angle, double width);
    // Length of one rail-gun trail segment, pixels (above 0).
    virtual double railgunTailHeight();
    virtual void AddAsteroidExplosion(GameObject* obj, double direction, double delay);
    virtual void AddExplosionWaveEffect(GameObject* obj, double size);
    virtual void AddColorSmoke(double x, double y, double lifetime, uint32_t colour, double scale, double peakAlpha);
    virtual void AddAsteroidPart(double x, double y, double lifetime, double offset, uint32_t colour);
    virtual void AddAsteroidCargo(GameObject* parent, double x, double y, const std::string& type, int32_t count,
                                  uint32_t colour);

    // --- sounds ---
    virtual void PlaySound(double x, double y, const EffectsSound& effect);
    virtual void play_effect(const EffectsSound& effect, int32_t loops);
    virtual void playOrContinue_effect_with_distance(double x, double y, const EffectsSound& effect, int32_t loops);
    virtual void stop_effect(const EffectsSound& effect);
    virtual void PlayManyLoop(const EffectsSound& effect, int32_t id, double x, double y);
    virtual void StopManyLoop(const EffectsSound& effect, int32_t id);

    // --- asteroid field (asteroid positions are relative to the player's ship) ---
    // The belt asteroid hit at (x, y), given relative to the player's ship; null when none.
    virtual GameObject* asteroidCollision(double x, double y);
    virtual bool isAsteroid(const GameObject* obj);
    virtual uint32_t asteroidsColor();
    // secX + secY of the current route point; false without a galaxy map.
    virtual bool sectorSum(int32_t& sum);
    // The goods the current belt's asteroids yield (empty without a belt).
    virtual std::vector<const GoodsType*> beltMaterials();
    virtual void cameraShake(double strength);

    // --- the star system's events ---
    // Sends pirates after the miner by the star-system events' procedure;
    // without the events of a world no pirates come (logged once).
    virtual void sendPiratesToMiner();
};
