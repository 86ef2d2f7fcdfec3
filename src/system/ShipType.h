#pragma once
// One kind of ship: hull figures, slot layout, default fit, art, engine
// flames, price, purpose, faction requirement and pick weight. The 44 types
// are built once by Init at start-up from the rows of data in ShipTypeRow,
// after the module catalogue, and never change; ships, fleet records, mission cards and the ship shop point to them.
// Only the 37 types of Enum() can be found by name or picked by weight; the
// others are reached through their statics (fighters, swarm craft, guardians).
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BaseModule;
class DeepSpaceDrive;
class FighterHangar;
class Thrusters;
class PowerPlant;
class PowerDistributor;
class LifeSupport;
class Sensors;
class FuelTank;
class Shields;
class Hull;
class ShipPurposeType;
class NPCType;
class FactionType;
class FactionLevel;

class ShipType {
    struct Key {
        explicit Key() = default;
    };

public:
    using Palette = std::shared_ptr<const std::vector<uint32_t>>;

    ShipType(Key, const std::string& name, int32_t hull, int32_t shields, int32_t mass, int32_t rare);
    ShipType(const ShipType&) = delete;
    ShipType& operator=(const ShipType&) = delete;

    double timeSec = std::numeric_limits<double>::quiet_NaN();
    std::string _typeName;
    bool onlyDefaultModules = false;
    int32_t hull = 1;
    int32_t mass = 1;
    int32_t shields = 1;
    double mnvr = 1;
    double speedMax = 1;
    int32_t baseOvercharge = 1;
    int32_t temperatureBase = 45;
    double TemperatureDecrease = 1.3;
    int32_t maxDSD = 1;
    int32_t maxThrusters = 1;
    int32_t maxPowerPlant = 1;
    int32_t maxPowerDistributor = 1;
    int32_t maxTank = 1;
    // Slot counts by size class: element i counts the slots whose largest size class is i + 1.
    std::vector<uint32_t> optional;
    std::vector<uint32_t> optionalMilitary;
    std::vector<const BaseModule*> optionalDefault;
    std::vector<uint32_t> weapons;
    std::vector<const BaseModule*> weaponsDefault;
    std::vector<uint32_t> external;
    std::vector<const BaseModule*> externalDefault;
    const DeepSpaceDrive* defaultDSD = nullptr;
    // The largest fighter hangar the type takes; nullptr when it takes none.
    const FighterHangar* maxFighterHangar = nullptr;
    const Thrusters* defaultThrusters = nullptr;
    const PowerPlant* defaultPowerPlant = nullptr;
    const PowerDistributor* defaultPowerDistributor = nullptr;
    const LifeSupport* defaultLifeSupport = nullptr;
    const Sensors* defaultSensors = nullptr;
    const FuelTank* defaultTank = nullptr;
    const Shields* defaultShields = nullptr;
    const Hull* defaultHull = nullptr;
    std::string spriteName;
    const ShipPurposeType* shipPurpose = nullptr;
    int32_t baseCost = 0;
    int32_t shipSize_p = 1;
    double shipWeaponHeat = 1;
    std::string enginesFrontSprite;
    uint32_t enginesFrontColor = 0xFFFFFFFF;
    double enginesFrontScale = 1;
    double enginesFrontXShift = 0;
    double enginesFrontYShift = 0;
    double enginesFrontRotation = 0;
    double rareEnginesShift = 0;
    double MinBoostEnergy = 0;
    bool MultiTargetFire = false;
    // Armour rating; the ship's armour factor is 11.25 / hullRating + 0.55.
    int32_t hullRating = 0;
    bool allowSeismicCharges = false;
    bool swarmMove = false;
    bool swarmFog = false;
    bool smokeOnLowHull = true;
    // The faction whose stations sell the type and the standing it needs; nullptr: none.
    const FactionType* fractionReq = nullptr;
    const FactionLevel* fractionReqLevel = nullptr;
    // Paint colours (ARGB); rows share one palette object.
    Palette colors;
    // Pick weight; 0 is never picked by weight.
    int32_t rare = 1;

    int32_t shipSize() const { return shipSize_p; }
    // Also sets the weapon heat factor: 1.0 for size 1 down to 0.5556 for size 5.
    void shipSize(int32_t value);

    // Display text under "ShipType" + type name; empty when the language lacks it.
    std::optional<std::string> Name() const;
    std::optional<std::string> shipName() const { return Name(); }

    // --- the table ---
    // Builds the module catalogue if needed, then the 44 types; later calls do nothing.
    static void Init();
    static bool isInited();
    // Drops the table (tests, benchmarks); the module catalogue stays.
    static void reset();
    // Where hull prices of the catalogue read the player's current ship type
    // (null while there is no player ship); unset: hulls keep their own price.
    static void setPlayerShipTypeSource(std::function<const ShipType*()> source);

    // The first type of Enum() whose type name equals `name` (exact), or nullptr.
    static const ShipType* GetTypeByName(const std::string& name);
    // A type for an NPC ship of this behaviour, weighted by `rare`; uses the
    // unseeded random source. Never nullptr once Init has run.
    static const ShipType* GetRandom(const NPCType* behaviour);
    // The weighted walk behind GetRandom: the first type after whose weight the
    // running sum reaches w (0 <= w < the list's total).
    static const ShipType* PickWeighted(const std::vector<const ShipType*>& list, int32_t w);
    // A combat type priced strictly between 0.7 and 1.3 times `type`'s price,
    // drawn with the seeded generator; nullptr (and no draw) when none is.
    static const ShipType* GetEqualShip(const ShipType& type);
    // Whether `price` lies strictly between 0.7 and 1.3 times `basePrice`.
    static bool IsEqualPrice(int32_t basePrice, int32_t price);
    // Types without a faction, then those of `faction` (nullptr: only the former),
    // in table order. The station name does not change the result.
    static std::vector<const ShipType*> GetAvailableShips(const FactionType* faction,
                                                          const std::string& stationName);

    static const std::vector<const ShipType*>& Enum();
    static const std::vector<const ShipType*>& enumMiners();
    static const std::vector<const ShipType*>& enumBattle();
    static const std::vector<const ShipType*>& enumForFleet();
    static const std::vector<const ShipType*>& enumExplorers();
    static int32_t rare_global();
    static int32_t rare_miners();
    static int32_t rare_battle();
    static int32_t rare_explorers();
    static const Palette& commonColors();
    static const Palette& darkColors();
    static constexpr const char* enginesFrontSpriteBlue = "ship_blue_eng";
    static constexpr const char* enginesFrontSpriteFire = "ship_fire_eng";


    static const ShipType* ION;
    static const ShipType* ATOM;
    static const ShipType* VERTEX;
    static const ShipType* HAWK;
    static const ShipType* KLA6;
    static const ShipType* FALCON;
    static const ShipType* KLA8M;
    static const ShipType* KLA9;
    static const ShipType* WASP;
    static const ShipType* SCORPION;
    static const ShipType* MANTIS;
    static const ShipType* CARDINAL;
    static const ShipType* AVANT;
    static const ShipType* ZEUS;
    static const ShipType* GOLIATH;
    static const ShipType* SPECTER;
    static const ShipType* OVERSEER;
    static const ShipType* PORTER;
    static const ShipType* HYPERION;
    static const ShipType* ROGUE;
    static const ShipType* THORN;
    static const ShipType* ANGLER_B;
    static const ShipType* ANGLER_MOTHER;
    static const ShipType* AUTOMATON;
    static const ShipType* NEMESIS;
    static const ShipType* CHASER;
    static const ShipType* VIKING;
    static const ShipType* PANGOLINMK2;
    static const ShipType* VALKIRIA;
    static const ShipType* BURAN;
    static const ShipType* SARF_SCOUT;
    static const ShipType* PHASIS;
    static const ShipType* PHOENIX;
    static const ShipType* KRAKEN;
    static const ShipType* GLADIATOR;
    static const ShipType* THERION;
    static const ShipType* PILGRIM;
    static const ShipType* TITAN;
    static const ShipType* DISCORDIA;
    static const ShipType* VERTEX_F;
    static const ShipType* GRINDER;
    static const ShipType* DELVER;
    static const ShipType* VALKIRIA_PIRATES;
    static const ShipType* KEEPER;
private:
    static ShipType* make(const std::string& name, int32_t hull, int32_t shields, int32_t mass, int32_t rare);
};
