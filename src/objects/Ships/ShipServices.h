#pragma once
// What a ship asks of the rest of the world, in one place: effects and debris
// of the particle manager, sounds, achievements, daily-task counts, the
// stations of the system, the star and station look-ups behind bounty
// vouchers, and the class tests of the objects a ship can target. Each call
// has a default that reaches the live subsystem when it exists and does
// nothing otherwise, so a ship runs headless; what lies in the world above
// the ships (the system's name and stations, achievements, tasks) holds a
// stand-in until the composition connects it. Tests replace single calls.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GameObject;
class Ship;
class CargoBox;
class EffectsSound;

class ShipServices {
public:
    ShipServices() = delete;

    // --- the objects a ship can target, by class ---
    static std::function<bool(const GameObject*)> isCargoBox;
    static std::function<bool(const GameObject*)> isStationBase;
    static std::function<bool(const GameObject*)> isStationOrbital;
    static std::function<bool(const GameObject*)> isGates;
    static std::function<bool(const GameObject*)> isPlanetSputAst;
    static std::function<bool(const GameObject*)> isEventPoint;
    static std::function<bool(const GameObject*)> isDestPoint;

    // --- particle manager ---
    static std::function<void(GameObject* ship, double x, double y, const std::string& goods, int32_t count)> addCargoBox;
    static std::function<void(GameObject* ship, double x, double y, const std::string& material, int32_t count)>
        addMaterialCargo;
    static std::function<void(GameObject* ship, CargoBox*, double speed, bool brake)> addCargoDrone;
    static std::function<void(GameObject*)> addChaff;
    // A smoke puff at the point drifting with (vx, vy): plain, or coloured (swarm fog).
    static std::function<void(double x, double y, double vx, double vy)> addSimpleSmoke;
    static std::function<void(double x, double y, double vx, double vy, uint32_t color)> addColorSmoke;
    static std::function<void(Ship*, double shift, double halfHeight)> addShipEngineSmoke;
    static std::function<void(GameObject*, double direction, double speed)> addExplosion;
    static std::function<void(GameObject*, double scale)> addExplosionWaveEffect;
    static std::function<void(double x, double y, double spread, double scale, bool large, bool medium, bool small,
                              double speed, double speedX, double speedY, uint32_t tint)>
        addBigShipWreck;
    static std::function<void(GameObject*, int32_t count)> addTempShipBigPart;
    static std::function<void(GameObject*, int32_t count)> addTempAnglerBigPart;
    static std::function<void(GameObject*, int32_t count, double value)> addTempShipPart;
    static std::function<void(GameObject*, int32_t count, double value)> addShipPartBio;

    // --- sound ---
    static std::function<void(const EffectsSound& effect)> playEffect;
    static std::function<void(const EffectsSound& effect)> playOrContinueEffect;
    // At a world position, with the camera-distance volume.
    static std::function<void(double x, double y, const EffectsSound& effect)> playSound;
    static std::function<void(double x, double y, const EffectsSound& effect)> playOrContinueWithDistance;
    // One random effect of a list of the sound manager ("swarmPainArray",
    // "alienAutomatonArray", "swarmAttackArray") at a world position.
    static std::function<void(double x, double y, const std::string& list)> playRndSound;

    // --- saves, achievements, tasks ---
    static std::function<void(const std::string& achievement)> unlockAchievement;
    static std::function<void(const std::string& dailyTaskType, uint32_t count, const std::string& info)> dailyTask;

    // --- world ---
    static std::function<std::string()> currSystemName;
    // A station is close to the player (read by pirates and reactions).
    static std::function<bool()> stationClose;
    // The stations of the current system (null when there is no stations manager).
    static std::function<std::vector<std::shared_ptr<GameObject>>()> stations;
    // The system whose stations take a bounty voucher: the current one when it
    // has stations, else that of the nearest station elsewhere (else the current).
    static std::function<std::string()> bountySystem;
    // The system of the station nearest to the current star in another system, or "".
    static std::function<std::string()> bonusSystem;
    // Whether the player is inside the one region where a scout carries a diamond.
    static std::function<bool()> atZentarksDiamondPoint;
    // The goods and count of the player's accepted story delivery (kept through
    // the loss of the ship); an empty name when there is none.
    static std::function<std::pair<std::string, int32_t>()> storyDeliveryGoods;
    // Every cargo box of the system, in creation order.
    static std::function<std::vector<std::shared_ptr<CargoBox>>()> cargoBoxes;

    // Restores every default (tests).
    static void reset();
    // The names of the services that still give their stand-in answer (no
    // achievement, no daily task, no bounty system ...) because the part of
    // the game behind them is not connected.
    static std::vector<std::string> standIns();
};
