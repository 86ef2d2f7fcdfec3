#pragma once
// What a ship asks of the rest of the world, in one place: the player's
// controls (which the game puts in when it makes the services), effects and debris
// of the particle manager, sounds, achievements, daily-task counts, the
// stations of the system, the star and station look-ups behind bounty
// vouchers, and the class tests of the objects a ship can target. Each call
// has a default that reaches the live subsystem when it exists and does
// nothing otherwise, so a ship runs headless; what lies in the world above
// the ships (the system's name and stations, achievements, tasks) holds a
// stand-in until the composition connects it.
//
// The game owns one, which its wiring fills; the world hands it to the ships
// manager, which hands it to every ship it makes. A ship made alone (a test,
// a preview) reads the shared defaults. Tests replace single calls on an
// instance of their own and hand it to the ships they make.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "objects/Ships/StarHeat.h"
#include "system/PlayerControls.h"

class GameObject;
class Ship;
class CargoBox;
class EffectsSound;

class ShipServices {
public:
    // Every call at its default.
    ShipServices();
    // The defaults refer to the instance's own calls: it is not copied.
    ShipServices(const ShipServices&) = delete;
    ShipServices& operator=(const ShipServices&) = delete;

    // The defaults, shared by every ship that is handed no services.
    static const std::shared_ptr<const ShipServices>& defaults();

    // --- the player ---
    // What the player asks of the ship: the game's one record, which every
    // input source (keys, HUD, stick, game pad, scenario steps) is handed and
    // writes, the player's ship and the ships manager read. None (a ship or
    // manager made alone): nothing is asked.
    std::shared_ptr<PlayerControls> controls;

    // --- the objects a ship can target, by class ---
    std::function<bool(const GameObject*)> isCargoBox;
    std::function<bool(const GameObject*)> isStationBase;
    std::function<bool(const GameObject*)> isStationOrbital;
    std::function<bool(const GameObject*)> isGates;
    std::function<bool(const GameObject*)> isPlanetSputAst;
    std::function<bool(const GameObject*)> isEventPoint;
    std::function<bool(const GameObject*)> isDestPoint;

    // --- particle manager ---
    std::function<void(GameObject* ship, double x, double y, const std::string& goods, int32_t count)> addCargoBox;
    std::function<void(GameObject* ship, double x, double y, const std::string& material, int32_t count)>
        addMaterialCargo;
    std::function<void(GameObject* ship, CargoBox*, double speed, bool brake)> addCargoDrone;
    std::function<void(GameObject*)> addChaff;
    // A smoke puff at the point drifting with (vx, vy): plain, or coloured (swarm fog).
    std::function<void(double x, double y, double vx, double vy)> addSimpleSmoke;
    std::function<void(double x, double y, double vx, double vy, uint32_t color)> addColorSmoke;
    std::function<void(Ship*, double shift, double halfHeight)> addShipEngineSmoke;
    std::function<void(GameObject*, double direction, double speed)> addExplosion;
    std::function<void(GameObject*, double scale)> addExplosionWaveEffect;
    std::function<void(double x, double y, double spread, double scale, bool large, bool medium, bool small,
                              double speed, double speedX, double speedY, uint32_t tint)>
        addBigShipWreck;
    std::function<void(GameObject*, int32_t count)> addTempShipBigPart;
    std::function<void(GameObject*, int32_t count)> addTempAnglerBigPart;
    std::function<void(GameObject*, int32_t count, double value)> addTempShipPart;
    std::function<void(GameObject*, int32_t count, double value)> addShipPartBio;

    // --- sound ---
    std::function<void(const EffectsSound& effect)> playEffect;
    std::function<void(const EffectsSound& effect)> playOrContinueEffect;
    // At a world position, with the camera-distance volume.
    std::function<void(double x, double y, const EffectsSound& effect)> playSound;
    std::function<void(double x, double y, const EffectsSound& effect)> playOrContinueWithDistance;
    // One random effect of a list of the sound manager ("swarmPainArray",
    // "alienAutomatonArray", "swarmAttackArray") at a world position.
    std::function<void(double x, double y, const std::string& list)> playRndSound;

    // --- saves, achievements, tasks ---
    std::function<void(const std::string& achievement)> unlockAchievement;
    std::function<void(const std::string& dailyTaskType, uint32_t count, const std::string& info)> dailyTask;

    // --- world ---
    std::function<std::string()> currSystemName;
    // A station is close to the player (read by pirates and reactions).
    std::function<bool()> stationClose;
    // The stations of the current system (null when there is no stations manager).
    std::function<std::vector<std::shared_ptr<GameObject>>()> stations;
    // The system whose stations take a bounty voucher: the current one when it
    // has stations, else that of the nearest station elsewhere (else the current).
    std::function<std::string()> bountySystem;
    // The system of the station nearest to the current star in another system, or "".
    std::function<std::string()> bonusSystem;
    // Whether the player is inside the one region where a scout carries a diamond.
    std::function<bool()> atZentarksDiamondPoint;
    // The goods and count of the player's accepted story delivery (kept through
    // the loss of the ship); an empty name when there is none.
    std::function<std::pair<std::string, int32_t>()> storyDeliveryGoods;
    // The stars of the current system (none until the composition links the
    // world's bodies).
    std::function<std::vector<StarHeat::Disc>()> stars;
    // Every cargo box of the system, in creation order.
    std::function<std::vector<std::shared_ptr<CargoBox>>()> cargoBoxes;
    // A line of a ship's hold changed: the player's ship recomputes its
    // figures, whichever ship's hold it was. Each ship gives it to its hold;
    // the ships' controls fill it (unset: nothing follows).
    std::function<void()> cargoChanged;

    // The names of the services the game's composition links (the world above
    // the ships: its system, stars and stations, achievements, tasks, the vouchers'
    // systems, the story's delivery, the hold's notice) that still hold what
    // the services were made with: a stand-in answer, the answer of the
    // current system alone, or nothing. The composition links each of them.
    std::vector<std::string> unlinked() const;
};
