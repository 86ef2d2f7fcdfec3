#pragma once
// One row of the ship-type table, as plain data: the figures, slot layout and
// default fit of one kind of ship. table() holds the 44 rows in table order;
// ShipType::Init builds a type from each. A row names its default modules by
// the catalogue statics that will point to them, so the table can be read
// before the catalogue is built. Fields left out keep a type's defaults.
#include <cstdint>
#include <vector>

class BaseModule;
class DeepSpaceDrive;
class FactionLevel;
class FactionType;
class FighterHangar;
class FuelTank;
class Hull;
class LifeSupport;
class PowerDistributor;
class PowerPlant;
class Sensors;
class Shields;
class ShipPurposeType;
class ShipType;
class Thrusters;

struct ShipTypeRow {
    // A catalogue static of any module kind, read once the catalogue is built.
    class ModuleEntry {
    public:
        template <class Kind>
        ModuleEntry(const Kind* const* entry) : at(entry), read(&readAs<Kind>) {} // NOLINT: rows list them bare
        const BaseModule* get() const { return read(at); }

    private:
        template <class Kind>
        static const BaseModule* readAs(const void* at) {
            return *static_cast<const Kind* const*>(at);
        }
        const void* at;
        const BaseModule* (*read)(const void*);
    };

    // The paint colours a row shares with others.
    enum class Palette { Common, Dark, Swarm };

    const char* name = "";
    // The named static that points to the type once it is built.
    const ShipType** handle = nullptr;
    int32_t hull = 1;
    int32_t shields = 1;
    int32_t mass = 1;
    int32_t rare = 1;
    double mnvr = 1;
    double speedMax = 1;
    double TemperatureDecrease = 1.3;
    int32_t hullRating = 0;
    int32_t baseCost = 0;
    const ShipPurposeType* shipPurpose = nullptr;
    const FactionType* fractionReq = nullptr;
    const FactionLevel* fractionReqLevel = nullptr;
    bool onlyDefaultModules = false;
    bool swarmMove = false;
    bool swarmFog = false;
    bool smokeOnLowHull = true;
    int32_t baseOvercharge = 1;
    bool MultiTargetFire = false;
    bool allowSeismicCharges = false;
    int32_t shipSize = 1;
    const PowerPlant* const* defaultPowerPlant = nullptr;
    int32_t maxPowerPlant = 1;
    const Thrusters* const* defaultThrusters = nullptr;
    int32_t maxThrusters = 1;
    const PowerDistributor* const* defaultPowerDistributor = nullptr;
    int32_t maxPowerDistributor = 1;
    const DeepSpaceDrive* const* defaultDSD = nullptr;
    int32_t maxDSD = 1;
    const LifeSupport* const* defaultLifeSupport = nullptr;
    const FuelTank* const* defaultTank = nullptr;
    int32_t maxTank = 1;
    const Sensors* const* defaultSensors = nullptr;
    const Shields* const* defaultShields = nullptr;
    const Hull* const* defaultHull = nullptr;
    std::vector<uint32_t> weapons{};
    std::vector<uint32_t> external{};
    std::vector<uint32_t> optional{};
    std::vector<uint32_t> optionalMilitary{};
    std::vector<ModuleEntry> weaponsDefault{};
    std::vector<ModuleEntry> optionalDefault{};
    std::vector<ModuleEntry> externalDefault{};
    const FighterHangar* const* maxFighterHangar = nullptr;
    const char* spriteName = "";
    Palette colors = Palette::Common;
    const char* enginesFrontSprite = "";
    double enginesFrontScale = 1;
    double enginesFrontXShift = 0;
    double enginesFrontYShift = 0;
    double enginesFrontRotation = 0;
    double rareEnginesShift = 0;
    // The lists the type belongs to: findable by name and picked by weight, then
    // the NPC pools and the escort fleet's choice.
    bool findable = false;
    bool miners = false;
    bool battle = false;
    bool fleet = false;
    bool explorers = false;

    static const std::vector<ShipTypeRow>& table();
};
