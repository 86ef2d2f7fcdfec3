/*
 * Builds the fixed catalogue of ship types and answers look-ups and random picks from it. Init()
 * builds the module catalogue, then creates 44 rows through make(), publishes each through its
 * static pointer and enters 37 of them into the pick lists; a last loop derives values from the
 * finished rows. All state lives in the one Tables object behind tables_(), so queries find empty
 * lists until Init() has run. Rows are handed out as raw pointers, which stay valid until reset()
 * destroys them, nulls the statics and allows a new Init().
 */
#include "objects/Ships/ShipType.h"

#include <numbers>

#include "engine/Convert.h"
#include "engine/Random.h"
#include "objects/Ships/NPCType.h"
#include "objects/Ships/ShipPurposeType.h"
#include "base/lang.h"
#include "system/Factions/FactionLevel.h"
#include "system/Factions/FactionType.h"
#include "system/Rndm.h"
#include "system/modules/BaseModule.h"
#include "system/modules/CanonWeapon.h"
#include "system/modules/CargoRack.h"
#include "system/modules/DeepSpaceDrive.h"
#include "system/modules/FighterHangar.h"
#include "system/modules/FuelTank.h"
#include "system/modules/GaussWeapon.h"
#include "system/modules/HookWeapon.h"
#include "system/modules/Hull.h"
#include "system/modules/LaserWeapon.h"
#include "system/modules/LifeSupport.h"
#include "system/modules/PlanetScanner.h"
#include "system/modules/PowerDistributor.h"
#include "system/modules/PowerPlant.h"
#include "system/modules/PulseLaserWeapon.h"
#include "system/modules/Sensors.h"
#include "system/modules/ShieldCellBank.h"
#include "system/modules/Shields.h"
#include "system/modules/ShieldsBooster.h"
#include "system/modules/Thrusters.h"
#include "system/modules/TitanLanceWeapon.h"

namespace {

// Holds the catalogue's whole state, so that reset() can drop everything by assigning a fresh
// Tables. Only owned keeps the rows alive; the lists hold borrowed pointers into it. The rare
// totals are sums over the matching lists, kept so that a random pick can scale its draw without
// another pass.
struct Tables {
    std::vector<std::unique_ptr<ShipType>> owned;
    // The rows that can be found by name, offered by faction or drawn when no narrower list
    // applies. Rogue, Thorn, Angler-B, Mother, Automaton, sarffScout and VertexF stay out and are
    // reached through their static pointers.
    std::vector<const ShipType*> all;
    std::vector<const ShipType*> miners;
    std::vector<const ShipType*> battle;
    // Has no rare total beside it, because no weighted draw here uses it. Kraken is its one member
    // that isn't in battle as well.
    std::vector<const ShipType*> fleet;
    std::vector<const ShipType*> explorers;
    // With the rows below, the totals come to 148 over all types, 76 over miners, 102 over battle
    // and 47 over explorers. Any change to a row's rare or to its lists shifts the odds of every
    // other type in those lists.
    int32_t rareGlobal = 0;
    int32_t rareMiners = 0;
    int32_t rareBattle = 0;
    int32_t rareExplorers = 0;
    // Shared pointers to immutable colour lists. The rows copy the pointer and not the colours, so
    // a palette survives reset() for as long as someone still holds it.
    ShipType::Palette common;
    ShipType::Palette dark;
    // Init() returns at once while this is true. reset() brings it back to false by replacing the
    // whole object.
    bool inited = false;
};

// A function-local static is built on first use, so the tables exist even when a static
// initialiser in another file asks for them.
Tables& tables_() {
    static Tables t;
    return t;
}

// Adds up rare over a list; an empty list gives 0. It has to run after the list is complete, since
// a row pushed later would be missing from the total that GetRandom() scales by.
int32_t sumRare(const std::vector<const ShipType*>& list) {
    int32_t sum = 0;
    for (const ShipType* t : list) sum += t->rare;
    return sum;
}

} // namespace

// These are null until Init() and again after reset(), so code that reads one too early gets no
// row. Comparing addresses is enough to identify a type, because each row exists once. A new type
// needs three things: its definition here, its row in Init() and its line in reset().
const ShipType* ShipType::ION = nullptr;
const ShipType* ShipType::ATOM = nullptr;
const ShipType* ShipType::VERTEX = nullptr;
const ShipType* ShipType::HAWK = nullptr;
const ShipType* ShipType::KLA6 = nullptr;
const ShipType* ShipType::FALCON = nullptr;
const ShipType* ShipType::KLA8M = nullptr;
const ShipType* ShipType::KLA9 = nullptr;
const ShipType* ShipType::WASP = nullptr;
const ShipType* ShipType::SCORPION = nullptr;
const ShipType* ShipType::MANTIS = nullptr;
const ShipType* ShipType::CARDINAL = nullptr;
const ShipType* ShipType::AVANT = nullptr;
const ShipType* ShipType::ZEUS = nullptr;
const ShipType* ShipType::GOLIATH = nullptr;
const ShipType* ShipType::SPECTER = nullptr;
const ShipType* ShipType::OVERSEER = nullptr;
const ShipType* ShipType::PORTER = nullptr;
const ShipType* ShipType::HYPERION = nullptr;
const ShipType* ShipType::ROGUE = nullptr;
const ShipType* ShipType::THORN = nullptr;
const ShipType* ShipType::ANGLER_B = nullptr;
const ShipType* ShipType::ANGLER_MOTHER = nullptr;
const ShipType* ShipType::AUTOMATON = nullptr;
const ShipType* ShipType::NEMESIS = nullptr;
const ShipType* ShipType::CHASER = nullptr;
const ShipType* ShipType::VIKING = nullptr;
const ShipType* ShipType::PANGOLINMK2 = nullptr;
const ShipType* ShipType::VALKIRIA = nullptr;
const ShipType* ShipType::BURAN = nullptr;
const ShipType* ShipType::SARF_SCOUT = nullptr;
const ShipType* ShipType::PHASIS = nullptr;
const ShipType* ShipType::PHOENIX = nullptr;
const ShipType* ShipType::KRAKEN = nullptr;
const ShipType* ShipType::GLADIATOR = nullptr;
const ShipType* ShipType::THERION = nullptr;
const ShipType* ShipType::PILGRIM = nullptr;
const ShipType* ShipType::TITAN = nullptr;
const ShipType* ShipType::DISCORDIA = nullptr;
const ShipType* ShipType::VERTEX_F = nullptr;
const ShipType* ShipType::GRINDER = nullptr;
const ShipType* ShipType::DELVER = nullptr;
const ShipType* ShipType::VALKIRIA_PIRATES = nullptr;
const ShipType* ShipType::KEEPER = nullptr;

// The numbers come as hull, shields, mass, rare: Ion's 110, 53, 25, 10 gives hull 110, shields 53
// and mass 25. colors starts as an empty list and not as null, so it can be read before a row
// assigns its palette.
ShipType::ShipType(Key, const std::string& name, int32_t hull_, int32_t shields_, int32_t mass_, int32_t rare_)
    : _typeName(name), hull(hull_), mass(mass_), shields(shields_),
      colors(std::make_shared<const std::vector<uint32_t>>()), rare(rare_) {}

// Sets the size together with the heat factor derived from it, so the two can't drift apart. Each
// step above 1 takes off 0.25 * 0.4444, about 0.1111: size 1 gives 1, size 2 about 0.889, size 3
// about 0.778, size 4 about 0.667 and size 5, the largest used below, about 0.556.
void ShipType::shipSize(int32_t value) {
    shipSize_p = value;
    shipWeaponHeat = (value - 1) * -0.25 * 0.4444 + 1;
}

// Looks the display name up on each call, so it follows the dictionary's current content. Ion asks
// for the key ShipTypeIon. A missing key gives nullopt and not the raw type name, which leaves the
// fallback to the caller.
std::optional<std::string> ShipType::Name() const {
    const auto it = lang::dic.find("ShipType" + _typeName);
    if (it == lang::dic.end()) return std::nullopt;
    return it->second;
}

// Creates a row, hands it to the tables and returns it as non-const, so that Init() can go on
// filling it. The raw pointer is taken before the move, since row is null afterwards. It stays
// good while owned grows, because the vector relocates only the unique_ptr objects and not the
// types they point to.
ShipType* ShipType::make(const std::string& name, int32_t hull, int32_t shields, int32_t mass, int32_t rare) {
    auto row = std::make_unique<ShipType>(Key{}, name, hull, shields, mass, rare);
    ShipType* raw = row.get();
    tables_().owned.push_back(std::move(row));
    return raw;
}

bool ShipType::isInited() { return tables_().inited; }

void ShipType::Init() {
    Tables& tables = tables_();
    // Makes a repeated call do nothing; without it a second run would append the same 44 rows and
    // double every list. Call reset() first to rebuild.
    if (tables.inited) return;
    // The rows name catalogue entries as their default fit.
    BaseModule::Init();
    // Room for exactly the rows below. This only saves regrowth: a 45th row would still work, as
    // no row's address depends on the vector's storage.
    tables.owned.reserve(44);

    // Kept out of Tables, so there is no accessor for it. The two rows that use it, Angler-B and
    // Mother, keep it alive through their own shared pointers after Init() returns.
    const Palette swarm = std::make_shared<const std::vector<uint32_t>>(std::vector<uint32_t>{0xFF73963D});
    // Ten colours, used by each row that takes neither dark nor swarm. One const vector serves
    // them all, so no type can recolour the others by changing its own list.
    tables.common = std::make_shared<const std::vector<uint32_t>>(std::vector<uint32_t>{
        0xFF669900, 0xFF336666, 0xFF66CCCC, 0xFF666699, 0xFF33CCFF, 0xFFCC3333, 0xFFCC9966, 0xFFF5E81A,
        0xFF555555, 0xFF222222});
    // Used by Mantis, Hyperion, Viking, Gladiator, Therion, Titan and Discordia. Its second colour
    // is also the last one of the common palette.
    tables.dark = std::make_shared<const std::vector<uint32_t>>(
        std::vector<uint32_t>{0xFF333333, 0xFF222222, 0xFF001F33, 0xFF392222});
    const Palette& common = tables.common;
    const Palette& dark = tables.dark;
    // The types that can be found by name and picked, finished after the rows.
    std::vector<ShipType*> all;

    {
        // 1: Ion
        ShipType* t = make("Ion", 110, 53, 25, 10);
        // The rows share one pattern: make the type, publish it through its static, fill in the
        // fields, then push it to its lists. The static points to the same object, so it sees the
        // fields set after this line. A field that a row leaves out keeps the initial value of the
        // type.
        ION = t;
        t->mnvr = 5;
        t->speedMax = 220;
        t->TemperatureDecrease = 1.7;
        t->hullRating = 20;
        t->baseCost = 32000;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        // Copies the catalogue pointer as it stands now, which is why the modules have to be built
        // before the rows. In each row the class of the default plant agrees with maxPowerPlant,
        // here SecondE and 2; keep the pair in step when changing one.
        t->defaultPowerPlant = PowerPlant::SecondE;
        t->maxPowerPlant = 2;
        t->defaultThrusters = Thrusters::SecondE;
        t->maxThrusters = 2;
        t->defaultPowerDistributor = PowerDistributor::FirstE;
        t->maxPowerDistributor = 1;
        t->defaultDSD = DeepSpaceDrive::SecondE;
        t->maxDSD = 2;
        // Life support, sensors and shields get a default but no maximum in these rows, unlike the
        // plant, thrusters, distributor, drive and tank.
        t->defaultLifeSupport = LifeSupport::FirstE;
        t->defaultTank = FuelTank::FirstC;
        t->maxTank = 1;
        t->defaultSensors = Sensors::SecondE;
        t->defaultShields = Shields::SecondE;
        t->defaultHull = Hull::Light;
        // The slot arrays and the default fits are separate lists, and nothing in Init() checks
        // one against the other. They have to be matched by hand: here the 2 in the first position
        // goes with the two FirstD lasers below.
        t->weapons = {2, 0, 0};
        t->external = {2, 0, 0};
        t->optional = {5, 2, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FirstD, PlanetScanner::D};
        t->spriteName = "ship_ion";
        t->colors = common;
        // This choice also decides enginesFrontColor. The closing loop gives the blue sprite
        // 0xFF7DDDFC and the fire sprite 0xFFFFCA66, so the rows don't set a colour themselves.
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.7;
        t->enginesFrontXShift = 0.4;
        t->enginesFrontYShift = -0.4;
        // An angle in radians: pi / 6 is 30 degrees, and the pi / 16 of many later rows is 11.25
        // degrees.
        t->enginesFrontRotation = std::numbers::pi / 6;
        // The order of the pushes matters. PickWeighted() walks a list adding up rare, so Ion,
        // first with 10, answers a w from 0 to 10, and Atom after it 11 to 20. Moving a row
        // changes which type a given draw yields.
        all.push_back(t);
        tables.miners.push_back(t);
        tables.battle.push_back(t);
    }
    {
        // 2: Atom
        ShipType* t = make("Atom", 162, 78, 35, 10);
        ATOM = t;
        t->mnvr = 4;
        t->speedMax = 220;
        t->TemperatureDecrease = 1.6;
        t->hullRating = 35;
        t->baseCost = 87000;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::ThirdE;
        t->maxPowerPlant = 3;
        t->defaultThrusters = Thrusters::ThirdE;
        t->maxThrusters = 3;
        t->defaultPowerDistributor = PowerDistributor::SecondE;
        t->maxPowerDistributor = 2;
        t->defaultDSD = DeepSpaceDrive::ThirdE;
        t->maxDSD = 3;
        t->defaultLifeSupport = LifeSupport::FirstE;
        t->defaultTank = FuelTank::ThirdC;
        t->maxTank = 3;
        t->defaultSensors = Sensors::ThirdE;
        t->defaultShields = Shields::ThirdE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 1, 0};
        t->external = {2, 0, 0};
        t->optional = {4, 1, 2, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::SecondD, CargoRack::FirstD, PlanetScanner::D};
        t->spriteName = "ship_atom";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.6;
        t->enginesFrontXShift = 0.43;
        t->enginesFrontYShift = -0.44;
        t->enginesFrontRotation = std::numbers::pi / 16;
        all.push_back(t);
        tables.miners.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
        // Atom, Cardinal and Overseer are the three types found in all five lists. Atom also heads
        // the explorers, so with its 10 of 47 it answers the lowest draws there.
        tables.explorers.push_back(t);
    }
    {
        // 3: Vertex
        ShipType* t = make("Vertex", 126, 137, 50, 8);
        VERTEX = t;
        t->mnvr = 4;
        t->speedMax = 315;
        t->TemperatureDecrease = 1.5;
        t->hullRating = 35;
        // In GetEqualShip() this price accepts anything above 80500 and below 149500, so a Vertex
        // can be matched with Atom at 87000, Chaser at 118000 or Vertex itself.
        t->baseCost = 115000;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::ThirdE;
        t->maxPowerPlant = 3;
        t->defaultThrusters = Thrusters::ThirdE;
        t->maxThrusters = 3;
        t->defaultPowerDistributor = PowerDistributor::ThirdE;
        t->maxPowerDistributor = 3;
        t->defaultDSD = DeepSpaceDrive::ThirdE;
        t->maxDSD = 3;
        t->defaultLifeSupport = LifeSupport::SecondE;
        t->defaultTank = FuelTank::SecondC;
        t->maxTank = 2;
        t->defaultSensors = Sensors::ThirdE;
        t->defaultShields = Shields::ThirdE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 2, 0};
        t->external = {2, 0, 0};
        t->optional = {4, 1, 2, 0, 0, 0};
        t->optionalMilitary = {0, 0, 1, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::SecondD, PlanetScanner::D};
        t->spriteName = "ship_vertex";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.6;
        t->enginesFrontXShift = 0.78;
        t->enginesFrontYShift = 0.19;
        t->enginesFrontRotation = -(std::numbers::pi / 16);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 4: Hawk
        ShipType* t = make("Hawk", 270, 131, 260, 6);
        HAWK = t;
        t->mnvr = 4;
        t->speedMax = 251;
        t->TemperatureDecrease = 2;
        t->hullRating = 42;
        // No battle type costs between 1099623 and 2042157, the 70% and 130% marks of this price,
        // so GetEqualShip() returns null for Hawk. Callers have to expect that.
        t->baseCost = 1570890;
        t->shipPurpose = &ShipPurposeType::Explorer;
        t->defaultPowerPlant = PowerPlant::FourE;
        t->maxPowerPlant = 4;
        t->defaultThrusters = Thrusters::FourE;
        t->maxThrusters = 4;
        t->defaultPowerDistributor = PowerDistributor::FourE;
        t->maxPowerDistributor = 4;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::ThirdE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::ThirdE;
        t->defaultShields = Shields::FourE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 1};
        t->external = {4, 0, 0};
        t->optional = {3, 2, 2, 2, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::ThirdD, CargoRack::SecondD, PlanetScanner::D};
        t->spriteName = "ship_hawk";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.65;
        t->enginesFrontXShift = 0.31;
        t->enginesFrontYShift = -0.6;
        t->enginesFrontRotation = 0;
        all.push_back(t);
        // Apart from all, the explorers are Hawk's only list, so GetRandom() never yields it for
        // miners, pirates, traders or law forces.
        tables.explorers.push_back(t);
    }
    {
        // 5: KLA-6
        ShipType* t = make("KLA-6", 216, 92, 180, 8);
        // The row's name has a hyphen, KLA-6, while KLA8M and KLA9 have none. GetTypeByName() and
        // the dictionary key need exactly that text.
        KLA6 = t;
        t->mnvr = 5;
        t->speedMax = 286;
        t->TemperatureDecrease = 1.6;
        t->hullRating = 35;
        t->baseCost = 367990;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::FourE;
        t->maxPowerPlant = 4;
        t->defaultThrusters = Thrusters::FourE;
        t->maxThrusters = 4;
        t->defaultPowerDistributor = PowerDistributor::ThirdE;
        t->maxPowerDistributor = 3;
        t->defaultDSD = DeepSpaceDrive::FourE;
        t->maxDSD = 4;
        t->defaultLifeSupport = LifeSupport::ThirdE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::ThirdE;
        t->defaultShields = Shields::FourE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 2, 0};
        t->external = {2, 0, 0};
        t->optional = {3, 3, 0, 3, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::ThirdD, CargoRack::ThirdD, CargoRack::SecondD, PlanetScanner::D};
        t->spriteName = "ship_kla6";
        t->colors = common;
        // One of seven rows with the fire sprite, the others being KLA8M, KLA9, Avant, Viking,
        // PangolinMK2 and Keeper.
        t->enginesFrontSprite = enginesFrontSpriteFire;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.43;
        t->enginesFrontYShift = -0.29;
        t->enginesFrontRotation = 0;
        all.push_back(t);
        tables.miners.push_back(t);
        tables.battle.push_back(t);
    }
    {
        // 6: Falcon
        ShipType* t = make("Falcon", 378, 152, 280, 6);
        FALCON = t;
        t->mnvr = 4;
        t->speedMax = 254;
        t->TemperatureDecrease = 1.5;
        t->hullRating = 52;
        // The window of 4094930 to 7604870 holds a single battle type, Wasp at 4320780.
        // GetEqualShip() therefore gives Wasp each time, and never a Falcon, which isn't in the
        // battle list.
        t->baseCost = 5849900;
        t->shipPurpose = &ShipPurposeType::Explorer;
        t->defaultPowerPlant = PowerPlant::FiveE;
        t->maxPowerPlant = 5;
        t->defaultThrusters = Thrusters::FiveE;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::FourE;
        t->maxPowerDistributor = 4;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::FiveE;
        t->defaultShields = Shields::FiveE;
        t->defaultHull = Hull::Light;
        t->weapons = {4, 2, 0};
        t->external = {4, 0, 0};
        t->optional = {2, 2, 3, 0, 1, 1};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FiveD, CargoRack::SecondD, CargoRack::FirstD, PlanetScanner::D};
        t->spriteName = "ship_falcon";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.6;
        t->enginesFrontYShift = -0.45;
        t->enginesFrontRotation = std::numbers::pi / 10;
        // Lowers shipWeaponHeat to about 0.889. Rows without this call, such as Ion or Hawk, keep
        // the size and heat factor the type starts with.
        t->shipSize(2);
        all.push_back(t);
        tables.explorers.push_back(t);
    }
    {
        // 7: KLA8M
        ShipType* t = make("KLA8M", 468, 294, 350, 4);
        KLA8M = t;
        t->mnvr = 2;
        t->speedMax = 234;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 65;
        t->baseCost = 42950711;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::SevenE;
        t->maxPowerPlant = 7;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::SevenE;
        t->maxPowerDistributor = 7;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::SixE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 3};
        t->external = {4, 0, 0};
        t->optional = {2, 1, 2, 1, 2, 3};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FiveD, CargoRack::FiveD, CargoRack::FourD, PlanetScanner::D};
        // KLA8M draws ship_avant, while the Avant row draws ship_kla8m. A type's name doesn't tell
        // its picture, so follow spriteName when replacing artwork.
        t->spriteName = "ship_avant";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteFire;
        t->enginesFrontScale = 0.65;
        t->enginesFrontXShift = 0.4;
        t->enginesFrontYShift = -0.6;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        tables.miners.push_back(t);
        tables.battle.push_back(t);
    }
    {
        // 8: KLA9
        ShipType* t = make("KLA9", 864, 110, 850, 4);
        KLA9 = t;
        // Zero is a value in use here and not a mark for unset: KLA9, Hyperion and Discordia all
        // have it. Code that divides by mnvr or tests it has to allow for that.
        t->mnvr = 0;
        t->speedMax = 131;
        t->TemperatureDecrease = 1.2;
        t->hullRating = 65;
        // The nearest battle prices are 45130980 below and 119240890 above, both outside this
        // type's window of 52843525 to 98137975. GetEqualShip() returns null for KLA9.
        t->baseCost = 75490750;
        t->shipPurpose = &ShipPurposeType::Freighter;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::SevenE;
        t->maxThrusters = 7;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::SixE;
        t->maxDSD = 6;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::SixC;
        t->maxTank = 6;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 3, 0};
        t->external = {4, 0, 0};
        t->optional = {2, 1, 2, 2, 1, 1, 1, 2};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::SevenD, CargoRack::SevenD, CargoRack::SixD, CargoRack::FourD, CargoRack::ThirdD, CargoRack::SecondD, PlanetScanner::D};
        // This limit is a catalogue entry and not a number like maxTank, so it too depends on the
        // modules being built first. Rows that leave it out keep the type's initial value.
        t->maxFighterHangar = FighterHangar::FighterHangarSix;
        t->spriteName = "ship_kla9";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteFire;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.6;
        t->enginesFrontYShift = 0.15;
        t->enginesFrontRotation = 0;
        t->shipSize(3);
        all.push_back(t);
        tables.miners.push_back(t);
    }
    {
        // 9: Wasp
        ShipType* t = make("Wasp", 288, 293, 230, 5);
        WASP = t;
        t->mnvr = 5;
        t->speedMax = 215;
        t->TemperatureDecrease = 2;
        t->hullRating = 55;
        // Within its window of 3024546 to 5617014 Wasp is the only battle type, so its equal ship
        // is always Wasp again.
        t->baseCost = 4320780;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::FourE;
        t->maxPowerPlant = 4;
        t->defaultThrusters = Thrusters::FiveE;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::FiveE;
        t->maxPowerDistributor = 5;
        t->defaultDSD = DeepSpaceDrive::FourE;
        t->maxDSD = 4;
        t->defaultLifeSupport = LifeSupport::ThirdE;
        t->defaultTank = FuelTank::ThirdC;
        t->maxTank = 3;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FiveE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 0, 2};
        t->external = {4, 0, 0};
        t->optional = {5, 1, 0, 1, 1, 0, 0, 0};
        t->optionalMilitary = {0, 0, 0, 0, 1, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::ThirdD, PlanetScanner::D};
        t->spriteName = "ship_wasp";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.8;
        t->enginesFrontXShift = 0.44;
        t->enginesFrontYShift = -0.55;
        t->enginesFrontRotation = 0;
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 10: Scorpion
        ShipType* t = make("Scorpion", 405, 271, 250, 3);
        SCORPION = t;
        t->mnvr = 4;
        t->speedMax = 265;
        t->TemperatureDecrease = 1.5;
        t->hullRating = 70;
        t->baseCost = 34260920;
        t->shipPurpose = &ShipPurposeType::Combat;
        // The requirement is a pair, but GetAvailableShips() compares only the faction, by
        // address. A caller that wants the level respected has to test fractionReqLevel itself.
        // Scorpion is offered only when StellarAlliance is passed in.
        t->fractionReq = &FactionType::StellarAlliance;
        t->fractionReqLevel = &FactionLevel::Level4;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::FiveE;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::FourE;
        t->maxDSD = 4;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::ThirdC;
        t->maxTank = 3;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FourE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 4, 0, 1};
        t->external = {6, 0, 0};
        t->optional = {3, 1, 0, 2, 1, 0, 0, 0};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD, CargoRack::ThirdD, PlanetScanner::D};
        t->spriteName = "ship_scorpion";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.7;
        t->enginesFrontXShift = 0.59;
        t->enginesFrontYShift = 0.01;
        t->enginesFrontRotation = std::numbers::pi / 14;
        t->shipSize(2);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 11: Mantis
        ShipType* t = make("Mantis", 666, 516, 900, 2);
        MANTIS = t;
        t->mnvr = 2;
        t->speedMax = 198;
        t->TemperatureDecrease = 1.4;
        t->hullRating = 70;
        // The window of 99638399 to 185042741 takes in Cardinal at 119240890, Mantis itself and
        // Goliath at 183150000, which lies close to the upper end.
        t->baseCost = 142340570;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::EightE;
        t->maxPowerPlant = 8;
        t->defaultThrusters = Thrusters::SevenE;
        t->maxThrusters = 7;
        t->defaultPowerDistributor = PowerDistributor::EightE;
        t->maxPowerDistributor = 8;
        t->defaultDSD = DeepSpaceDrive::SixE;
        t->maxDSD = 6;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::EightE;
        t->defaultShields = Shields::SevenE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 1, 3};
        t->external = {8, 0, 0};
        t->optional = {2, 0, 1, 2, 2, 2, 3, 0};
        t->optionalMilitary = {0, 0, 0, 0, 2, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::SixD, CargoRack::ThirdD, CargoRack::SecondD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarSix;
        // The sprite called ship_mantis belongs to the Therion row, not to this one.
        t->spriteName = "ship_corvete";
        t->colors = dark;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 1;
        t->enginesFrontXShift = 0.5;
        t->enginesFrontYShift = 0.07;
        t->enginesFrontRotation = 0;
        t->shipSize(3);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 12: Cardinal
        ShipType* t = make("Cardinal", 945, 362, 400, 3);
        CARDINAL = t;
        t->mnvr = 1;
        t->speedMax = 183;
        t->TemperatureDecrease = 1.35;
        t->hullRating = 65;
        t->baseCost = 119240890;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::EightE;
        t->maxPowerPlant = 8;
        t->defaultThrusters = Thrusters::SevenE;
        t->maxThrusters = 7;
        t->defaultPowerDistributor = PowerDistributor::EightE;
        t->maxPowerDistributor = 8;
        t->defaultDSD = DeepSpaceDrive::SixE;
        t->maxDSD = 6;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::EightE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 2, 3, 1};
        t->external = {8, 0, 0};
        t->optional = {2, 1, 0, 3, 3, 3, 1, 0};
        t->optionalMilitary = {0, 0, 0, 0, 1, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FiveD, CargoRack::FourD, CargoRack::FirstD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarSix;
        // The sprite called ship_cardinal is used by Pilgrim, so renaming or replacing it doesn't
        // touch this type.
        t->spriteName = "ship_anaconda";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.22;
        t->enginesFrontYShift = -0.7;
        // Given as a plain number and not as a fraction of pi; in the same radians it is about
        // 17.2 degrees.
        t->enginesFrontRotation = 0.3;
        t->shipSize(3);
        all.push_back(t);
        tables.miners.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
        // The same rare of 3 weighs differently from list to list: roughly 2% over all types, 3 of
        // 148, but about 6% among the explorers, 3 of 47.
        tables.explorers.push_back(t);
    }
    {
        // 13: Avant
        ShipType* t = make("Avant", 396, 262, 320, 4);
        AVANT = t;
        t->mnvr = 3;
        t->speedMax = 245;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 55;
        t->baseCost = 39100310;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::SevenE;
        t->maxPowerPlant = 7;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::SevenE;
        t->maxPowerDistributor = 7;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::SixE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 3};
        t->external = {4, 0, 0};
        t->optional = {1, 1, 2, 1, 2, 2};
        t->optionalMilitary = {0, 0, 0, 0, 1, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FiveD, CargoRack::FiveD, CargoRack::FourD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarFive;
        t->spriteName = "ship_kla8m";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteFire;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.28;
        t->enginesFrontYShift = -0.66;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
        // The lists set Avant apart from KLA8M, whose plant, thrusters, tank and rare it shares:
        // Avant is entered for fleets and explorers, KLA8M for miners.
        tables.explorers.push_back(t);
    }
    {
        // 14: Zeus
        ShipType* t = make("Zeus", 414, 244, 250, 3);
        ZEUS = t;
        t->mnvr = 3;
        t->speedMax = 316;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 70;
        // Five battle types fall between 31591686 and 58670274: KLA8M, Scorpion, Avant, Specter
        // and Zeus itself. GetEqualShip() picks among them without regard to rare.
        t->baseCost = 45130980;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::FiveE;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::FourE;
        t->maxDSD = 4;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::ThirdC;
        t->maxTank = 3;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FiveE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 0, 2, 1};
        t->external = {6, 0, 0};
        t->optional = {1, 2, 1, 1, 1, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD, CargoRack::SecondD, PlanetScanner::D};
        t->spriteName = "ship_zeus";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.6;
        t->enginesFrontYShift = -0.59;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 15: Goliath
        ShipType* t = make("Goliath", 720, 703, 1100, 1);
        GOLIATH = t;
        t->mnvr = 1;
        t->speedMax = 202;
        t->TemperatureDecrease = 1.2;
        t->hullRating = 70;
        t->baseCost = 183150000;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::EightE;
        t->maxPowerPlant = 8;
        t->defaultThrusters = Thrusters::EightD;
        t->maxThrusters = 8;
        t->defaultPowerDistributor = PowerDistributor::SevenD;
        t->maxPowerDistributor = 7;
        t->defaultDSD = DeepSpaceDrive::SevenD;
        t->maxDSD = 7;
        t->defaultLifeSupport = LifeSupport::FiveD;
        t->defaultTank = FuelTank::SixC;
        t->maxTank = 6;
        t->defaultSensors = Sensors::SevenD;
        t->defaultShields = Shields::EightD;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 4, 2, 1};
        t->external = {8, 0, 0};
        t->optional = {1, 0, 1, 1, 2, 3, 0, 2};
        t->optionalMilitary = {0, 0, 0, 0, 2, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::SevenD, CargoRack::FiveD, CargoRack::SecondD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarSix;
        // Goliath draws ship_cutter; the sprite named ship_goliath belongs to Gladiator.
        t->spriteName = "ship_cutter";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.9;
        // The one negative x shift in the rows, where the others run from 0.22 to 0.78. Code that
        // uses this offset can't assume that it is positive.
        t->enginesFrontXShift = -0.25;
        t->enginesFrontYShift = -0.59;
        t->enginesFrontRotation = 0;
        t->shipSize(3);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 16: Specter
        ShipType* t = make("Specter", 360, 260, 260, 2);
        SPECTER = t;
        t->mnvr = 3;
        t->speedMax = 260;
        t->TemperatureDecrease = 1.7;
        t->hullRating = 60;
        t->baseCost = 38500320;
        t->shipPurpose = &ShipPurposeType::Explorer;
        // Independent is a faction of its own and not the absence of a requirement. Specter is
        // therefore missing from the general offer, which takes only rows whose fractionReq is
        // null.
        t->fractionReq = &FactionType::Independent;
        t->fractionReqLevel = &FactionLevel::Level3;
        t->defaultPowerPlant = PowerPlant::SevenE;
        t->maxPowerPlant = 7;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::SevenE;
        t->maxPowerDistributor = 7;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::SixE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 2};
        t->external = {4, 0, 0};
        t->optional = {1, 1, 3, 0, 3, 1};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FiveD, CargoRack::FiveD, CargoRack::FiveD, PlanetScanner::D};
        t->spriteName = "ship_specter";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.7;
        t->enginesFrontXShift = 0.47;
        t->enginesFrontYShift = -0.48;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.explorers.push_back(t);
    }
    {
        // 17: Overseer
        ShipType* t = make("Overseer", 486, 186, 400, 4);
        OVERSEER = t;
        t->mnvr = 5;
        t->speedMax = 308;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 55;
        // The window runs from 16380623 to 30421157. Gladiator at 30190240 is just inside and
        // Therion at 30490500 just outside, so a small price change here alters the candidates.
        t->baseCost = 23400890;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->fractionReq = &FactionType::GreatEmpire;
        t->fractionReqLevel = &FactionLevel::Level3;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::FiveE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 2};
        t->external = {4, 0, 0};
        t->optional = {1, 2, 2, 2, 0, 1, 1};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FiveD, CargoRack::ThirdD, PlanetScanner::D};
        t->spriteName = "ship_overseer";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.8;
        t->enginesFrontXShift = 0.4;
        t->enginesFrontYShift = -0.37;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        tables.miners.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
        tables.explorers.push_back(t);
    }
    {
        // 18: Porter
        ShipType* t = make("Porter", 612, 99, 350, 5);
        PORTER = t;
        t->mnvr = 2;
        t->speedMax = 182;
        t->TemperatureDecrease = 1.2;
        t->hullRating = 54;
        // Porter isn't a battle type, so GetEqualShip() never returns it for itself. Its window of
        // 12523350 to 23257650 gives Viking or Valkyrie, while Overseer at 23400890 misses
        // narrowly.
        t->baseCost = 17890500;
        t->shipPurpose = &ShipPurposeType::Freighter;
        t->fractionReq = &FactionType::TradeFederation;
        t->fractionReqLevel = &FactionLevel::Level3;
        t->defaultPowerPlant = PowerPlant::FourE;
        t->maxPowerPlant = 4;
        t->defaultThrusters = Thrusters::FiveE;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::ThirdE;
        t->maxPowerDistributor = 3;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::ThirdE;
        t->defaultShields = Shields::FourE;
        t->defaultHull = Hull::Light;
        t->weapons = {4, 0, 0};
        t->external = {4, 0, 0};
        t->optional = {1, 1, 2, 0, 3, 3, 0};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        // This fit has no PlanetScanner::D, and neither have those of Chaser, Viking, Buran and
        // several others. Code can't count on a new ship having a scanner.
        t->optionalDefault = {CargoRack::FiveD, CargoRack::FiveD, CargoRack::ThirdD};
        t->spriteName = "ship_porter";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.8;
        t->enginesFrontXShift = 0.58;
        t->enginesFrontYShift = -0.28;
        t->enginesFrontRotation = std::numbers::pi / 16;
        t->shipSize(3);
        all.push_back(t);
        tables.miners.push_back(t);
    }
    {
        // 19: Hyperion
        ShipType* t = make("Hyperion", 6800, 3700, 3200, 1);
        HYPERION = t;
        t->mnvr = 0;
        t->speedMax = 130;
        t->TemperatureDecrease = 2;
        t->hullRating = 80;
        // Hyperion is the one row that switches this on. Titan and Discordia set it to false
        // outright, and the remaining rows leave the initial value.
        t->MultiTargetFire = true;
        t->baseCost = 392170990;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->fractionReq = &FactionType::GreatEmpire;
        t->fractionReqLevel = &FactionLevel::Level5;
        t->defaultPowerPlant = PowerPlant::NineE;
        t->maxPowerPlant = 9;
        t->defaultThrusters = Thrusters::EightE;
        t->maxThrusters = 8;
        t->defaultPowerDistributor = PowerDistributor::EightE;
        t->maxPowerDistributor = 8;
        t->defaultDSD = DeepSpaceDrive::EightE;
        t->maxDSD = 8;
        t->defaultLifeSupport = LifeSupport::SixE;
        t->defaultTank = FuelTank::SixC;
        t->maxTank = 6;
        t->defaultSensors = Sensors::NineE;
        t->defaultShields = Shields::EightD;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 5, 3};
        t->external = {8, 0, 0};
        t->optional = {1, 0, 1, 1, 2, 1, 0, 8};
        t->optionalMilitary = {0, 0, 0, 0, 4, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::EightD, CargoRack::FiveD, CargoRack::SecondD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarSeven;
        t->spriteName = "ship_hyperion";
        t->colors = dark;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 1.2;
        t->enginesFrontXShift = 0.4;
        t->enginesFrontYShift = -0.55;
        t->enginesFrontRotation = 0;
        // Size 5, shared with Titan and Discordia, gives the lowest heat factor in the catalogue:
        // 1 - 4 * 0.1111, about 0.556.
        t->shipSize(5);
        all.push_back(t);
        tables.battle.push_back(t);
    }
    {
        // 20: Rogue
        ShipType* t = make("Rogue", 110, 60, 25, 1);
        // Rogue is pushed to no list. GetTypeByName() doesn't find it, no draw or faction offer
        // yields it, and the closing loop passes it by; ROGUE is the way to reach it.
        ROGUE = t;
        t->mnvr = 8;
        t->speedMax = 370;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 20;
        t->baseCost = 16200;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::SecondE;
        t->maxPowerPlant = 2;
        t->defaultThrusters = Thrusters::SecondE;
        t->maxThrusters = 2;
        t->defaultPowerDistributor = PowerDistributor::SecondD;
        t->maxPowerDistributor = 2;
        t->defaultDSD = DeepSpaceDrive::SecondE;
        t->maxDSD = 2;
        t->defaultLifeSupport = LifeSupport::FirstE;
        t->defaultTank = FuelTank::FirstC;
        t->maxTank = 1;
        t->defaultSensors = Sensors::SecondD;
        t->defaultShields = Shields::SecondB;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 0};
        t->external = {0, 0, 0};
        t->optional = {0, 2, 0, 0, 0, 0};
        // Rogue and Thorn are the two rows that set no optionalDefault, so that list stays as the
        // type starts out.
        t->weaponsDefault = {PulseLaserWeapon::SecondD, PulseLaserWeapon::SecondD};
        t->spriteName = "ship_rogue";
        t->colors = common;
    }
    {
        // 21: Thorn
        ShipType* t = make("Thorn", 150, 65, 27, 1);
        THORN = t;
        // Replaces the 27 handed to make(), so the mass in use is 26. To change Thorn's mass,
        // change this line.
        t->mass = 26;
        t->mnvr = 5;
        t->speedMax = 320;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 25;
        t->baseCost = 16200;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::SecondE;
        t->maxPowerPlant = 2;
        t->defaultThrusters = Thrusters::SecondE;
        t->maxThrusters = 2;
        t->defaultPowerDistributor = PowerDistributor::SecondD;
        t->maxPowerDistributor = 2;
        t->defaultDSD = DeepSpaceDrive::SecondE;
        t->maxDSD = 2;
        t->defaultLifeSupport = LifeSupport::FirstE;
        t->defaultTank = FuelTank::FirstC;
        t->maxTank = 1;
        t->defaultSensors = Sensors::SecondD;
        t->defaultShields = Shields::SecondB;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 0};
        t->external = {0, 0, 0};
        t->optional = {0, 2, 0, 0, 0, 0};
        t->weaponsDefault = {CanonWeapon::SecondD, CanonWeapon::SecondD};
        t->spriteName = "ship_thorn";
        t->colors = common;
    }
    {
        // 22: Angler-B
        ShipType* t = make("Angler-B", 220, 0, 48, 1);
        ANGLER_B = t;
        t->mnvr = 8;
        t->speedMax = 370;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 20;
        // Set on four types: Angler-B, Mother, Automaton and sarffScout. None of them is in a pick
        // list.
        t->onlyDefaultModules = true;
        // The two swarm types, Angler-B and Mother, set this together with smokeOnLowHull = false;
        // Mother alone adds swarmFog.
        t->swarmMove = true;
        t->smokeOnLowHull = false;
        t->baseCost = 16200;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::SecondE;
        t->maxPowerPlant = 2;
        t->defaultThrusters = Thrusters::SecondE;
        t->maxThrusters = 2;
        t->defaultPowerDistributor = PowerDistributor::SecondD;
        t->maxPowerDistributor = 2;
        t->defaultDSD = DeepSpaceDrive::SecondE;
        t->maxDSD = 2;
        t->defaultLifeSupport = LifeSupport::FirstE;
        t->defaultTank = FuelTank::FirstC;
        t->maxTank = 1;
        t->defaultSensors = Sensors::SecondD;
        // No defaultShields is set in this row or in Mother's, in step with the 0 shields both
        // give to make(). Code that reads a type's default shields has to allow for a field that
        // was never filled.
        t->defaultHull = Hull::Light;
        // The single 1 in the second position goes with the single SecondD hook in weaponsDefault.
        // Giving this type another weapon means changing both lines.
        t->weapons = {0, 1, 0};
        t->external = {0, 0, 0};
        t->optional = {0, 2, 0, 0, 0, 0};
        t->weaponsDefault = {HookWeapon::SecondD};
        t->optionalDefault = {CargoRack::SecondD};
        t->spriteName = "shipSwarmBaby";
        t->colors = swarm;
    }
    {
        // 23: Mother
        ShipType* t = make("Mother", 3266, 0, 2000, 1);
        ANGLER_MOTHER = t;
        t->mnvr = 3;
        t->speedMax = 290;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 50;
        t->onlyDefaultModules = true;
        t->swarmMove = true;
        t->swarmFog = true;
        t->smokeOnLowHull = false;
        t->baseCost = 142340570;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::EightD;
        t->maxPowerPlant = 8;
        t->defaultThrusters = Thrusters::SevenB;
        t->maxThrusters = 7;
        t->defaultPowerDistributor = PowerDistributor::EightE;
        t->maxPowerDistributor = 8;
        t->defaultDSD = DeepSpaceDrive::SixE;
        t->maxDSD = 6;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::EightE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 0, 0, 1};
        t->external = {0, 0, 0};
        t->optional = {1, 2, 2, 3, 2, 2, 1, 0};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {HookWeapon::FourD};
        // Mother and Discordia are the two rows that start with a fighter hangar fitted. Here it
        // is the same module that maxFighterHangar names on the next line, so lowering that limit
        // means changing this fit as well.
        t->optionalDefault = {FighterHangar::FighterHangarSeven, CargoRack::FourD};
        t->maxFighterHangar = FighterHangar::FighterHangarSeven;
        t->spriteName = "shipSwarmMother";
        t->colors = swarm;
        t->shipSize(4);
    }
    {
        // 24: Automaton
        ShipType* t = make("Automaton", 1400, 1500, 1200, 1);
        AUTOMATON = t;
        // Overrides the 1200 given to make(); Automaton's mass is 1400.
        t->mass = 1400;
        t->mnvr = 8;
        t->speedMax = 350;
        t->TemperatureDecrease = 3;
        t->hullRating = 60;
        t->onlyDefaultModules = true;
        // The same price as Goliath's, so a price doesn't identify a type. Passed to
        // GetEqualShip(), Automaton is matched with Mantis, Goliath or Grinder, never with itself,
        // as it isn't a battle type.
        t->baseCost = 183150000;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::EightA;
        t->maxPowerPlant = 8;
        t->defaultThrusters = Thrusters::EightA;
        t->maxThrusters = 8;
        t->defaultPowerDistributor = PowerDistributor::EightA;
        t->maxPowerDistributor = 8;
        // The one row whose default drive is of another class than its maximum, SecondD beside
        // maxDSD 7. The limit therefore can't be read off the default module.
        t->defaultDSD = DeepSpaceDrive::SecondD;
        t->maxDSD = 7;
        t->defaultLifeSupport = LifeSupport::FiveD;
        t->defaultTank = FuelTank::SixC;
        t->maxTank = 6;
        t->defaultSensors = Sensors::SevenD;
        t->defaultShields = Shields::EightB;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 0, 2, 2};
        t->external = {0, 0, 0};
        t->optional = {1, 0, 1, 1, 2, 3, 0, 2};
        t->optionalMilitary = {0, 0, 0, 2, 2, 2};
        t->weaponsDefault = {GaussWeapon::FourD, GaussWeapon::FourD};
        t->optionalDefault = {ShieldCellBank::FiveA, CargoRack::FourD};
        t->spriteName = "shipGuardian";
        t->colors = common;
        t->shipSize(4);
    }
    {
        // 25: Nemesis
        ShipType* t = make("Nemesis", 1400, 700, 1400, 1);
        NEMESIS = t;
        t->mnvr = 2;
        t->speedMax = 250;
        t->TemperatureDecrease = 1.45;
        t->hullRating = 50;
        // Three rows set this themselves: Nemesis with 5, Phasis with 3 and Grinder with 1.
        t->baseOvercharge = 5;
        t->baseCost = 289223500;
        t->shipPurpose = &ShipPurposeType::Explorer;
        t->fractionReq = &FactionType::Independent;
        t->fractionReqLevel = &FactionLevel::Level5;
        t->defaultPowerPlant = PowerPlant::EightE;
        t->maxPowerPlant = 8;
        t->defaultThrusters = Thrusters::EightE;
        t->maxThrusters = 8;
        t->defaultPowerDistributor = PowerDistributor::EightE;
        t->maxPowerDistributor = 8;
        t->defaultDSD = DeepSpaceDrive::EightE;
        t->maxDSD = 8;
        t->defaultLifeSupport = LifeSupport::FiveD;
        t->defaultTank = FuelTank::SixC;
        t->maxTank = 6;
        t->defaultSensors = Sensors::EightE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 0, 2, 2};
        t->external = {6, 0, 0};
        t->optional = {1, 0, 1, 1, 2, 3, 0, 0};
        t->optionalMilitary = {0, 0, 0, 0, 1, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarFive;
        // The capital N is part of the sprite's name; keep the case when looking it up by text.
        t->spriteName = "ship_Nemesis";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 1.1;
        t->enginesFrontXShift = 0.54;
        t->enginesFrontYShift = -0.63;
        t->enginesFrontRotation = 0;
        // Nemesis and Grinder, the two listed types of size 4, set this, both to 0.45. The other
        // rows leave it alone.
        t->rareEnginesShift = 0.45;
        t->shipSize(4);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.explorers.push_back(t);
    }
    {
        // 26: Chaser
        ShipType* t = make("Chaser", 72, 104, 50, 4);
        CHASER = t;
        t->mnvr = 8;
        // The highest speedMax among the listed types. Only sarffScout goes beyond it, with 402,
        // and that one can't be drawn.
        t->speedMax = 398;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 30;
        t->baseCost = 118000;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::ThirdE;
        t->maxPowerPlant = 3;
        t->defaultThrusters = Thrusters::ThirdE;
        t->maxThrusters = 3;
        t->defaultPowerDistributor = PowerDistributor::SecondE;
        t->maxPowerDistributor = 2;
        t->defaultDSD = DeepSpaceDrive::ThirdE;
        t->maxDSD = 3;
        t->defaultLifeSupport = LifeSupport::FirstE;
        t->defaultTank = FuelTank::SecondC;
        t->maxTank = 2;
        t->defaultSensors = Sensors::SecondE;
        t->defaultShields = Shields::ThirdE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 1, 0};
        t->external = {1, 0, 0};
        t->optional = {4, 2, 1, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FirstD};
        t->spriteName = "ship_chaser";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.8;
        t->enginesFrontXShift = 0.54;
        t->enginesFrontYShift = -0.18;
        t->enginesFrontRotation = std::numbers::pi / 16;
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 27: Viking
        ShipType* t = make("Viking", 540, 133, 480, 4);
        VIKING = t;
        t->mnvr = 4;
        t->speedMax = 214;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 60;
        t->baseCost = 18430700;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->fractionReq = &FactionType::StellarAlliance;
        t->fractionReqLevel = &FactionLevel::Level3;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FiveE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 2};
        t->external = {4, 0, 0};
        t->optional = {1, 2, 1, 1, 2, 0};
        t->optionalMilitary = {0, 0, 0, 2, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD};
        t->spriteName = "ship_viking";
        // Palette and engine sprite are independent choices: Viking is the only row that joins the
        // dark palette with the fire sprite.
        t->colors = dark;
        t->enginesFrontSprite = enginesFrontSpriteFire;
        t->enginesFrontScale = 1;
        t->enginesFrontXShift = 0.54;
        t->enginesFrontYShift = -0.18;
        t->enginesFrontRotation = std::numbers::pi / 16;
        t->shipSize(2);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 28: PangolinMK2
        ShipType* t = make("PangolinMK2", 216, 125, 210, 7);
        PANGOLINMK2 = t;
        t->mnvr = 3;
        t->speedMax = 200;
        t->TemperatureDecrease = 1.5;
        t->hullRating = 35;
        // The window of 537040 to 997360 includes Phoenix at 552990, so PangolinMK2 can be matched
        // with it. The reverse doesn't hold, because Phoenix's own window ends at 718887.
        t->baseCost = 767200;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::FourE;
        t->maxPowerPlant = 4;
        t->defaultThrusters = Thrusters::FourE;
        t->maxThrusters = 4;
        t->defaultPowerDistributor = PowerDistributor::ThirdE;
        t->maxPowerDistributor = 3;
        t->defaultDSD = DeepSpaceDrive::FourE;
        t->maxDSD = 4;
        t->defaultLifeSupport = LifeSupport::ThirdE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::ThirdE;
        t->defaultShields = Shields::FourE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 5, 0};
        t->external = {2, 0, 0};
        t->optional = {2, 2, 2, 4, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::ThirdD, CargoRack::ThirdD, CargoRack::SecondD, PlanetScanner::D};
        t->spriteName = "ship_pangolinMK2";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteFire;
        t->enginesFrontScale = 0.65;
        t->enginesFrontXShift = 0.54;
        t->enginesFrontYShift = -0.15;
        t->enginesFrontRotation = std::numbers::pi / 16;
        all.push_back(t);
        tables.miners.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 29: Valkyrie
        ShipType* t = make("Valkyrie", 504, 162, 400, 3);
        // The static and the sprite are spelled with an i, but the row's name is Valkyrie.
        // GetTypeByName() and the dictionary key ShipTypeValkyrie go by the row's name.
        VALKIRIA = t;
        t->mnvr = 4;
        t->speedMax = 235;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 65;
        t->baseCost = 19600930;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->fractionReq = &FactionType::TradeFederation;
        t->fractionReqLevel = &FactionLevel::Level3;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FiveE;
        t->defaultHull = Hull::Light;
        t->weapons = {3, 1, 2};
        t->external = {4, 0, 0};
        t->optional = {1, 2, 0, 1, 1, 1};
        t->optionalMilitary = {0, 0, 0, 3, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD};
        t->spriteName = "ship_valkiria";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.7;
        t->enginesFrontXShift = 0.27;
        t->enginesFrontYShift = -0.26;
        t->enginesFrontRotation = std::numbers::pi / 16;
        t->shipSize(2);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 30: Buran
        ShipType* t = make("Buran", 486, 99, 180, 9);
        BURAN = t;
        t->mnvr = 2;
        t->speedMax = 202;
        t->TemperatureDecrease = 1.2;
        t->hullRating = 45;
        // Between 2079315 and 3861585 there is no battle type, so GetEqualShip() returns null for
        // Buran as it does for Hawk.
        t->baseCost = 2970450;
        t->shipPurpose = &ShipPurposeType::Freighter;
        t->defaultPowerPlant = PowerPlant::FourE;
        t->maxPowerPlant = 4;
        t->defaultThrusters = Thrusters::FourE;
        t->maxThrusters = 4;
        t->defaultPowerDistributor = PowerDistributor::ThirdE;
        t->maxPowerDistributor = 3;
        t->defaultDSD = DeepSpaceDrive::FourE;
        t->maxDSD = 4;
        t->defaultLifeSupport = LifeSupport::FirstE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::SecondE;
        t->defaultShields = Shields::ThirdE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 2, 0};
        t->external = {3, 0, 0};
        t->optional = {2, 2, 1, 1, 2, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD, CargoRack::FourD};
        t->spriteName = "ship_buran";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.8;
        t->enginesFrontXShift = 0.5;
        t->enginesFrontYShift = -0.55;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        // With a rare of 9, next only to the 10 of Ion and Atom, Buran makes up 9 of the miners'
        // total of 76.
        tables.miners.push_back(t);
    }
    {
        // 31: sarffScout
        ShipType* t = make("sarffScout", 420, 450, 290, 6);
        // Left out of the lists like Rogue. The static, SARF_SCOUT, and the row's name,
        // sarffScout, are spelled differently, and GetTypeByName() finds neither.
        SARF_SCOUT = t;
        t->mnvr = 9;
        t->speedMax = 402;
        t->TemperatureDecrease = 4;
        t->hullRating = 45;
        t->onlyDefaultModules = true;
        t->baseCost = 10902560;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::FiveA;
        t->maxPowerPlant = 5;
        t->defaultThrusters = Thrusters::FiveE;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::FiveA;
        t->maxPowerDistributor = 5;
        t->defaultDSD = DeepSpaceDrive::FiveA;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::ThirdE;
        t->defaultTank = FuelTank::ThirdC;
        t->maxTank = 3;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FiveA;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 0, 0, 2};
        t->external = {4, 0, 0};
        t->optional = {5, 1, 0, 1, 2, 0, 0, 0};
        t->optionalMilitary = {0, 0, 0, 0, 1, 0};
        t->weaponsDefault = {LaserWeapon::FourD, LaserWeapon::FourD};
        t->optionalDefault = {CargoRack::ThirdD};
        t->spriteName = "ship_sarffScout";
        t->colors = common;
    }
    {
        // 32: Phasis
        ShipType* t = make("Phasis", 320, 260, 270, 2);
        PHASIS = t;
        t->mnvr = 2;
        t->speedMax = 210;
        t->TemperatureDecrease = 1.5;
        t->hullRating = 40;
        t->baseOvercharge = 3;
        t->baseCost = 51630970;
        t->shipPurpose = &ShipPurposeType::Explorer;
        t->fractionReq = &FactionType::Independent;
        // The three Independent types ask for different levels: Specter for Level3, Phasis for
        // Level4 and Nemesis for Level5. GetAvailableShips() returns all three together
        // regardless.
        t->fractionReqLevel = &FactionLevel::Level4;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::FiveE;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::SixE;
        t->defaultShields = Shields::ThirdE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 2, 0};
        t->external = {4, 0, 0};
        t->optional = {1, 1, 2, 0, 2, 0};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FiveD, PlanetScanner::D};
        t->spriteName = "ship_phasis";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.8;
        t->enginesFrontXShift = 0.48;
        t->enginesFrontYShift = -0.58;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        tables.explorers.push_back(t);
    }
    {
        // 33: Phoenix
        ShipType* t = make("Phoenix", 216, 93, 170, 6);
        PHOENIX = t;
        t->mnvr = 5;
        t->speedMax = 283;
        t->TemperatureDecrease = 1.4;
        t->hullRating = 40;
        t->baseCost = 552990;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::FourE;
        t->maxPowerPlant = 4;
        t->defaultThrusters = Thrusters::FourE;
        t->maxThrusters = 4;
        t->defaultPowerDistributor = PowerDistributor::ThirdE;
        t->maxPowerDistributor = 3;
        t->defaultDSD = DeepSpaceDrive::FourE;
        t->maxDSD = 4;
        t->defaultLifeSupport = LifeSupport::SecondE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::SecondE;
        t->defaultShields = Shields::ThirdE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 2, 0};
        t->external = {4, 0, 0};
        t->optional = {2, 1, 3, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::ThirdD, CargoRack::SecondD, PlanetScanner::D};
        // This picture has nothing to do with sarffScout, whose sprite is ship_sarffScout.
        t->spriteName = "ship_scout";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.6;
        t->enginesFrontXShift = 0.46;
        t->enginesFrontYShift = -0.2;
        t->enginesFrontRotation = 0;
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
        tables.explorers.push_back(t);
    }
    {
        // 34: Kraken
        ShipType* t = make("Kraken", 1044, 99, 1200, 3);
        KRAKEN = t;
        t->mnvr = 1;
        t->speedMax = 179;
        t->TemperatureDecrease = 1.25;
        t->hullRating = 75;
        // GetEqualShip() gives Cardinal or Mantis for this price, the two battle types between
        // 87218131 and 161976529. Kraken can't come back itself.
        t->baseCost = 124597330;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::EightE;
        t->maxPowerPlant = 8;
        t->defaultThrusters = Thrusters::SevenE;
        t->maxThrusters = 7;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::SixE;
        t->maxDSD = 6;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::SixC;
        t->maxTank = 6;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 3, 4};
        t->external = {8, 0, 0};
        t->optional = {1, 1, 2, 2, 3, 1, 1, 1};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::SevenD, CargoRack::SevenD, CargoRack::SixD, CargoRack::FourD, CargoRack::ThirdD, CargoRack::SecondD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarSix;
        t->spriteName = "ship_kraken";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 1;
        t->enginesFrontXShift = 0.5;
        t->enginesFrontYShift = -0.13;
        t->enginesFrontRotation = 0;
        t->shipSize(3);
        all.push_back(t);
        tables.miners.push_back(t);
        // shipPurpose doesn't decide the lists, these pushes do: Kraken is marked Combat, yet it
        // is entered for miners and fleets and not for battle.
        tables.fleet.push_back(t);
    }
    {
        // 35: Gladiator
        ShipType* t = make("Gladiator", 540, 208, 680, 3);
        GLADIATOR = t;
        t->mnvr = 4;
        t->speedMax = 204;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 65;
        // Avant at 39100310 is just under the upper end of 39247312. The window holds six battle
        // types in all, the others being Scorpion, Specter, Overseer, Therion and Gladiator.
        t->baseCost = 30190240;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->fractionReq = &FactionType::TradeFederation;
        t->fractionReqLevel = &FactionLevel::Level3;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {3, 3, 1};
        t->external = {4, 0, 0};
        t->optional = {1, 2, 2, 3, 0, 2};
        t->optionalMilitary = {0, 0, 0, 3, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD};
        t->spriteName = "ship_goliath";
        t->colors = dark;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.55;
        t->enginesFrontYShift = -0.5;
        t->enginesFrontRotation = std::numbers::pi / 10;
        t->shipSize(2);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 36: Therion
        ShipType* t = make("Therion", 630, 186, 580, 3);
        THERION = t;
        t->mnvr = 2;
        t->speedMax = 171;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 60;
        t->baseCost = 30490500;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->fractionReq = &FactionType::StellarAlliance;
        t->fractionReqLevel = &FactionLevel::Level3;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        // The module limits are independent of each other: Therion takes a class 7 distributor
        // beside a class 6 plant and class 6 thrusters.
        t->defaultPowerDistributor = PowerDistributor::SevenE;
        t->maxPowerDistributor = 7;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::FiveE;
        t->defaultShields = Shields::SixE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 4, 1};
        t->external = {4, 0, 0};
        t->optional = {1, 2, 0, 0, 1, 2};
        t->optionalMilitary = {0, 0, 0, 3, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD};
        t->spriteName = "ship_mantis";
        t->colors = dark;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 1;
        t->enginesFrontXShift = 0.5;
        t->enginesFrontYShift = 0.07;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        tables.battle.push_back(t);
        tables.fleet.push_back(t);
    }
    {
        // 37: Pilgrim
        ShipType* t = make("Pilgrim", 400, 233, 290, 3);
        PILGRIM = t;
        t->mnvr = 2;
        t->speedMax = 308;
        t->TemperatureDecrease = 1.45;
        t->hullRating = 55;
        t->baseCost = 46570800;
        t->shipPurpose = &ShipPurposeType::Multipurpose;
        t->defaultPowerPlant = PowerPlant::FiveE;
        t->maxPowerPlant = 5;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::FiveE;
        t->maxPowerDistributor = 5;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::SixE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FiveE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 2, 2, 0};
        t->external = {4, 0, 0};
        t->optional = {1, 2, 1, 1, 3, 1, 0, 0};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD, PlanetScanner::D};
        t->spriteName = "ship_cardinal";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.4;
        t->enginesFrontYShift = -0.75;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        // Closes the explorer list and brings its total to 47. Being Multipurpose doesn't enter
        // Pilgrim for miners or battle.
        tables.explorers.push_back(t);
    }
    {
        // 38: Titan
        ShipType* t = make("Titan", 5400, 3850, 3000, 1);
        TITAN = t;
        t->mnvr = 1;
        t->speedMax = 145;
        t->TemperatureDecrease = 2;
        t->hullRating = 75;
        t->MultiTargetFire = false;
        t->baseCost = 393800500;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->fractionReq = &FactionType::StellarAlliance;
        t->fractionReqLevel = &FactionLevel::Level5;
        t->defaultPowerPlant = PowerPlant::NineE;
        t->maxPowerPlant = 9;
        t->defaultThrusters = Thrusters::EightE;
        t->maxThrusters = 8;
        t->defaultPowerDistributor = PowerDistributor::EightE;
        t->maxPowerDistributor = 8;
        t->defaultDSD = DeepSpaceDrive::EightE;
        t->maxDSD = 8;
        t->defaultLifeSupport = LifeSupport::SixE;
        t->defaultTank = FuelTank::SevenC;
        // The largest tank limit in the catalogue; the next rows down stop at 6.
        t->maxTank = 7;
        t->defaultSensors = Sensors::NineE;
        t->defaultShields = Shields::EightD;
        t->defaultHull = Hull::Light;
        // The only row with a fifth position. Its 1 goes with the single FiveD lance in
        // weaponsDefault, so code that walks the weapon slots can't stop at four.
        t->weapons = {0, 1, 2, 4, 1};
        t->external = {8, 0, 0};
        t->optional = {1, 0, 1, 2, 1, 0, 0, 5};
        t->optionalMilitary = {0, 0, 0, 0, 6, 0};
        t->weaponsDefault = {TitanLanceWeapon::FiveD};
        t->optionalDefault = {CargoRack::EightD, CargoRack::FiveD, CargoRack::SecondD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarSeven;
        t->spriteName = "ship_titan";
        t->colors = dark;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 1.2;
        t->enginesFrontXShift = 0.59;
        t->enginesFrontYShift = 0.1;
        t->enginesFrontRotation = 0;
        t->shipSize(5);
        all.push_back(t);
        tables.battle.push_back(t);
    }
    {
        // 39: Discordia
        ShipType* t = make("Discordia", 5200, 4250, 2950, 1);
        DISCORDIA = t;
        t->mnvr = 0;
        t->speedMax = 135;
        t->TemperatureDecrease = 2;
        t->hullRating = 65;
        t->MultiTargetFire = false;
        t->baseCost = 292190560;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->fractionReq = &FactionType::TradeFederation;
        t->fractionReqLevel = &FactionLevel::Level5;
        t->defaultPowerPlant = PowerPlant::NineE;
        t->maxPowerPlant = 9;
        t->defaultThrusters = Thrusters::EightE;
        t->maxThrusters = 8;
        t->defaultPowerDistributor = PowerDistributor::EightE;
        t->maxPowerDistributor = 8;
        t->defaultDSD = DeepSpaceDrive::EightE;
        t->maxDSD = 8;
        t->defaultLifeSupport = LifeSupport::SixE;
        t->defaultTank = FuelTank::SixC;
        t->maxTank = 6;
        t->defaultSensors = Sensors::EightE;
        t->defaultShields = Shields::EightD;
        t->defaultHull = Hull::Light;
        t->weapons = {1, 2, 2, 2};
        t->external = {8, 0, 0};
        t->optional = {1, 0, 1, 1, 1, 3, 1, 4};
        t->optionalMilitary = {0, 0, 0, 1, 3, 0};
        t->weaponsDefault = {PulseLaserWeapon::ThirdD, PulseLaserWeapon::ThirdD};
        // FighterHangarEight appears in this row alone, both as part of the starting fit and as
        // the limit on the next line. Change the two together.
        t->optionalDefault = {CargoRack::EightD, CargoRack::FiveD, CargoRack::SecondD, PlanetScanner::D, FighterHangar::FighterHangarEight};
        t->maxFighterHangar = FighterHangar::FighterHangarEight;
        t->spriteName = "ship_discordia";
        t->colors = dark;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 1.2;
        t->enginesFrontXShift = 0.63;
        t->enginesFrontYShift = -0.33;
        t->enginesFrontRotation = 0;
        t->shipSize(5);
        all.push_back(t);
        tables.battle.push_back(t);
    }
    {
        // 40: VertexF
        ShipType* t = make("VertexF", 126, 137, 50, 8);
        // Shares hull, shields, mass, rare and sprite with Vertex but is pushed to no list. Its
        // rare of 8 therefore enters no total, and asking GetTypeByName() for VertexF gives null.
        VERTEX_F = t;
        t->mnvr = 4;
        t->speedMax = 315;
        t->TemperatureDecrease = 1.5;
        t->hullRating = 35;
        // The window of 63000 to 117000 matches Atom at 87000 and Vertex at 115000; Chaser at
        // 118000 falls just outside.
        t->baseCost = 90000;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->defaultPowerPlant = PowerPlant::ThirdA;
        t->maxPowerPlant = 3;
        t->defaultThrusters = Thrusters::ThirdD;
        t->maxThrusters = 3;
        t->defaultPowerDistributor = PowerDistributor::ThirdA;
        t->maxPowerDistributor = 3;
        t->defaultDSD = DeepSpaceDrive::ThirdD;
        t->maxDSD = 3;
        t->defaultLifeSupport = LifeSupport::SecondD;
        t->defaultTank = FuelTank::SecondC;
        t->maxTank = 2;
        t->defaultSensors = Sensors::ThirdD;
        t->defaultShields = Shields::ThirdB;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 2, 0};
        t->external = {2, 0, 0};
        t->optional = {4, 1, 2, 0, 0, 0};
        t->optionalMilitary = {0, 0, 1, 0, 0, 0};
        // Fills the slot counts {2, 2, 0} exactly, with two FirstD lasers and two SecondD canons.
        // The other rows name at most two default weapons, even where they have more slots.
        t->weaponsDefault = {LaserWeapon::FirstD, LaserWeapon::FirstD, CanonWeapon::SecondD, CanonWeapon::SecondD};
        // VertexF is the only row that sets externalDefault.
        t->externalDefault = {ShieldsBooster::BoosterA};
        t->optionalDefault = {CargoRack::SecondD, PlanetScanner::D, ShieldCellBank::ThirdD};
        t->spriteName = "ship_vertex";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.6;
        t->enginesFrontXShift = 0.78;
        t->enginesFrontYShift = 0.19;
        // The engine scale, shifts and angle repeat those of Vertex, which draws the same sprite.
        // If the artwork changes, both rows have to follow.
        t->enginesFrontRotation = -(std::numbers::pi / 16);
    }
    {
        // 41: Grinder
        ShipType* t = make("Grinder", 1500, 300, 2100, 1);
        GRINDER = t;
        t->mnvr = 1;
        t->speedMax = 200;
        t->TemperatureDecrease = 1.45;
        t->hullRating = 80;
        t->baseOvercharge = 1;
        // Grinder and Delver are the two types that set this; the others keep the initial value.
        t->allowSeismicCharges = true;
        t->baseCost = 215060890;
        t->shipPurpose = &ShipPurposeType::Freighter;
        t->defaultPowerPlant = PowerPlant::EightE;
        t->maxPowerPlant = 8;
        t->defaultThrusters = Thrusters::EightE;
        t->maxThrusters = 8;
        t->defaultPowerDistributor = PowerDistributor::EightE;
        t->maxPowerDistributor = 8;
        t->defaultDSD = DeepSpaceDrive::EightE;
        t->maxDSD = 8;
        t->defaultLifeSupport = LifeSupport::SixD;
        t->defaultTank = FuelTank::SixC;
        t->maxTank = 6;
        t->defaultSensors = Sensors::EightE;
        t->defaultShields = Shields::EightE;
        t->defaultHull = Hull::Light;
        t->weapons = {0, 0, 3, 3};
        t->external = {6, 0, 0};
        t->optional = {1, 1, 0, 0, 5, 2, 2, 2};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::EightD, CargoRack::FiveD, PlanetScanner::D};
        t->maxFighterHangar = FighterHangar::FighterHangarSeven;
        t->spriteName = "ship_grinder";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 1.1;
        t->enginesFrontXShift = 0.5;
        t->enginesFrontYShift = -0.63;
        t->enginesFrontRotation = std::numbers::pi / 16;
        t->rareEnginesShift = 0.45;
        t->shipSize(4);
        all.push_back(t);
        tables.miners.push_back(t);
        tables.battle.push_back(t);
    }
    {
        // 42: Delver
        ShipType* t = make("Delver", 750, 110, 400, 4);
        DELVER = t;
        t->mnvr = 1;
        t->speedMax = 210;
        t->TemperatureDecrease = 1.4;
        t->hullRating = 45;
        t->allowSeismicCharges = true;
        // Delver is a miners' type, so its equal ship is always another one: Scorpion, Overseer,
        // Gladiator or Therion, which lie between 20615630 and 38286170.
        t->baseCost = 29450900;
        t->shipPurpose = &ShipPurposeType::Freighter;
        t->defaultPowerPlant = PowerPlant::FiveE;
        t->maxPowerPlant = 5;
        t->defaultThrusters = Thrusters::FiveE;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::FourE;
        t->maxPowerDistributor = 4;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FourE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FourE;
        t->defaultHull = Hull::Light;
        t->weapons = {3, 2, 0};
        t->external = {4, 0, 0};
        t->optional = {1, 1, 2, 1, 4, 3, 0};
        t->optionalMilitary = {0, 0, 0, 0, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FiveD, CargoRack::FiveD, CargoRack::ThirdD};
        t->spriteName = "ship_delver";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.8;
        t->enginesFrontXShift = 0.58;
        t->enginesFrontYShift = -0.28;
        t->enginesFrontRotation = std::numbers::pi / 16;
        t->shipSize(2);
        all.push_back(t);
        tables.miners.push_back(t);
    }
    {
        // 43: MValkyrie
        ShipType* t = make("MValkyrie", 650, 162, 390, 0);
        // The rare of 0 keeps this type out of random draws. In the list of all types the running
        // sum is 144 before it and still 144 after it, so a w up to 144 has already been answered
        // by Delver or an earlier row. It can still be found by name and is offered to Pirates.
        VALKIRIA_PIRATES = t;
        t->mnvr = 4;
        t->speedMax = 245;
        t->TemperatureDecrease = 1.3;
        t->hullRating = 70;
        t->baseCost = 22500800;
        t->shipPurpose = &ShipPurposeType::Combat;
        t->fractionReq = &FactionType::Pirates;
        t->fractionReqLevel = &FactionLevel::Level2;
        t->defaultPowerPlant = PowerPlant::SixE;
        t->maxPowerPlant = 6;
        t->defaultThrusters = Thrusters::SixE;
        t->maxThrusters = 6;
        t->defaultPowerDistributor = PowerDistributor::SixE;
        t->maxPowerDistributor = 6;
        t->defaultDSD = DeepSpaceDrive::FiveE;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::FiveE;
        t->defaultTank = FuelTank::FourC;
        t->maxTank = 4;
        t->defaultSensors = Sensors::FourE;
        t->defaultShields = Shields::FiveE;
        t->defaultHull = Hull::Light;
        t->weapons = {2, 1, 3};
        t->external = {2, 0, 0};
        t->optional = {1, 2, 0, 1, 1, 1};
        t->optionalMilitary = {0, 0, 0, 3, 0, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::FourD};
        t->spriteName = "ship_valkiria";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteBlue;
        t->enginesFrontScale = 0.7;
        t->enginesFrontXShift = 0.27;
        t->enginesFrontYShift = -0.26;
        // Engine placement repeats Valkyrie's, as both rows draw ship_valkiria.
        t->enginesFrontRotation = std::numbers::pi / 16;
        t->shipSize(2);
        all.push_back(t);
    }
    {
        // 44: Keeper
        ShipType* t = make("Keeper", 792, 122, 400, 4);
        KEEPER = t;
        t->mnvr = 2;
        t->speedMax = 238;
        t->TemperatureDecrease = 1.2;
        t->hullRating = 63;
        t->baseCost = 35700450;
        t->shipPurpose = &ShipPurposeType::Freighter;
        t->defaultPowerPlant = PowerPlant::FiveE;
        t->maxPowerPlant = 5;
        t->defaultThrusters = Thrusters::FiveD;
        t->maxThrusters = 5;
        t->defaultPowerDistributor = PowerDistributor::FourE;
        t->maxPowerDistributor = 4;
        t->defaultDSD = DeepSpaceDrive::FiveD;
        t->maxDSD = 5;
        t->defaultLifeSupport = LifeSupport::ThirdE;
        t->defaultTank = FuelTank::FiveC;
        t->maxTank = 5;
        t->defaultSensors = Sensors::ThirdE;
        t->defaultShields = Shields::FourE;
        t->defaultHull = Hull::Light;
        t->weapons = {5, 1, 0};
        t->external = {4, 0, 0};
        t->optional = {1, 1, 0, 1, 2, 2, 2, 0};
        t->weaponsDefault = {PulseLaserWeapon::FirstD, PulseLaserWeapon::FirstD};
        t->optionalDefault = {CargoRack::SevenD, CargoRack::FiveD, CargoRack::FourD};
        t->spriteName = "ship_keeper";
        t->colors = common;
        t->enginesFrontSprite = enginesFrontSpriteFire;
        t->enginesFrontScale = 0.9;
        t->enginesFrontXShift = 0.7;
        t->enginesFrontYShift = -0.3;
        t->enginesFrontRotation = 0;
        t->shipSize(2);
        all.push_back(t);
        // Keeper is last in all and in miners and completes their totals of 148 and 76. That also
        // makes it the type PickWeighted() falls back to in those two lists.
        tables.miners.push_back(t);
    }

    tables.inited = true;

    // Runs after the rows because it reads what they set. The local list is needed because the one
    // in the tables holds const pointers, through which these fields couldn't be written. Only the
    // 37 listed types pass through; the other seven keep the initial enginesFrontColor and
    // MinBoostEnergy.
    for (ShipType* t : all) {
        tables.all.push_back(t);
        tables.rareGlobal += t->rare;
        // A sprite that matches neither branch leaves the colour at its initial value, so a third
        // engine sprite needs a branch of its own here.
        if (t->enginesFrontSprite == enginesFrontSpriteBlue) t->enginesFrontColor = 0xFF7DDDFC;
        else if (t->enginesFrontSprite == enginesFrontSpriteFire) t->enginesFrontColor = 0xFFFFCA66;
        // Nine tenths of the default distributor's engine capacity: a capacity of 10 would give 9.
        // The value is fixed from the default fit and doesn't follow a distributor fitted later.
        // The pointer is used unchecked, so each type pushed to all has to name a
        // defaultPowerDistributor.
        t->MinBoostEnergy = t->defaultPowerDistributor->powerCapacityEng * 0.9;
    }
    // Taken from the finished lists in one place, so a row needs only its push to be counted.
    // rareGlobal was summed in the loop above.
    tables.rareMiners = sumRare(tables.miners);
    tables.rareBattle = sumRare(tables.battle);
    tables.rareExplorers = sumRare(tables.explorers);
}

void ShipType::reset() {
    Tables& tables = tables_();
    // Destroys the rows and clears the lists, totals, palettes and inited in one step. Row
    // pointers kept elsewhere dangle from here on, so whoever holds one has to let go of it before
    // reset() is called. The module catalogue isn't touched.
    tables = Tables{};
    // The statics would still point at the freed rows, so each is nulled by hand. This block has
    // to match the definitions at the top, one line for each type.
    ION = nullptr;
    ATOM = nullptr;
    VERTEX = nullptr;
    HAWK = nullptr;
    KLA6 = nullptr;
    FALCON = nullptr;
    KLA8M = nullptr;
    KLA9 = nullptr;
    WASP = nullptr;
    SCORPION = nullptr;
    MANTIS = nullptr;
    CARDINAL = nullptr;
    AVANT = nullptr;
    ZEUS = nullptr;
    GOLIATH = nullptr;
    SPECTER = nullptr;
    OVERSEER = nullptr;
    PORTER = nullptr;
    HYPERION = nullptr;
    ROGUE = nullptr;
    THORN = nullptr;
    ANGLER_B = nullptr;
    ANGLER_MOTHER = nullptr;
    AUTOMATON = nullptr;
    NEMESIS = nullptr;
    CHASER = nullptr;
    VIKING = nullptr;
    PANGOLINMK2 = nullptr;
    VALKIRIA = nullptr;
    BURAN = nullptr;
    SARF_SCOUT = nullptr;
    PHASIS = nullptr;
    PHOENIX = nullptr;
    KRAKEN = nullptr;
    GLADIATOR = nullptr;
    THERION = nullptr;
    PILGRIM = nullptr;
    TITAN = nullptr;
    DISCORDIA = nullptr;
    VERTEX_F = nullptr;
    GRINDER = nullptr;
    DELVER = nullptr;
    VALKIRIA_PIRATES = nullptr;
    KEEPER = nullptr;
}

// Searches the listed types for an exact, case-sensitive name and returns the first match. An
// unknown name gives null, as does any name before Init() or the name of an unlisted row: Rogue
// isn't found even though ROGUE is set.
const ShipType* ShipType::GetTypeByName(const std::string& name) {
    for (const ShipType* t : tables_().all)
        if (t->_typeName == name) return t;
    return nullptr;
}

// Returns the first type at which the running sum of rare reaches w. For the explorers, w = 10
// gives Atom, whose 10 is enough; w = 11 passes Atom and stops at Hawk, where the sum is 16. A
// type with rare 0 adds nothing, so it can win only at the head of a list.
const ShipType* ShipType::PickWeighted(const std::vector<const ShipType*>& list, int32_t w) {
    int32_t sum = 0;
    for (const ShipType* t : list) {
        sum += t->rare;
        if (sum >= w) return t;
    }
    // Reached when w is larger than the whole sum, or when the list is empty. The last type then
    // stands in, and null is left for the empty list, which is also what a pick before Init()
    // gets.
    return list.empty() ? nullptr : list.back();
}

// Chooses a list and its total by behaviour, draws a w scaled to that total and leaves the choice
// to PickWeighted(). The list and the total must always be switched together: a total from a
// longer list would send many draws past the end and onto the last type.
const ShipType* ShipType::GetRandom(const NPCType* behaviour) {
    const Tables& tables = tables_();
    // The starting choice also serves a null behaviour and each one not named below. Behaviours
    // are compared by address, so only the shared NPCType objects match.
    const std::vector<const ShipType*>* list = &tables.all;
    int32_t total = tables.rareGlobal;
    if (behaviour == &NPCType::Miner) {
        list = &tables.miners;
        total = tables.rareMiners;
    } else if (behaviour == &NPCType::Pirate || behaviour == &NPCType::Trader || behaviour == &NPCType::LawForces) {
        list = &tables.battle;
        total = tables.rareBattle;
    } else if (behaviour == &NPCType::Explorer) {
        list = &tables.explorers;
        total = tables.rareExplorers;
    }
    // For a miner the total is 76, so a draw of 0.5 gives w = 38. The sums then run 10, 20, 28,
    // 32, 36, 39, and the pick is Cardinal, the first to reach 38.
    const int32_t w = engine::toInt32(engine::Random::next() * total);
    return PickWeighted(*list, w);
}

// Tells whether price lies strictly between 70% and 130% of basePrice: 32000 accepts 22401 to
// 41599. The test isn't symmetric. From Hyperion's 392170990 the window starts at 274519693 and
// takes Discordia's 292190560, but from Discordia's price it ends at 379847728 and leaves Hyperion
// out. A base of 0 accepts nothing.
bool ShipType::IsEqualPrice(int32_t basePrice, int32_t price) {
    const double base = basePrice;
    return price < base * 1.3 && price > base * 0.7;
}

// Picks a battle type of similar price, each candidate with the same chance whatever its rare. The
// given type may come back if it is a battle type itself. It need not be in any list, as only its
// baseCost is read.
const ShipType* ShipType::GetEqualShip(const ShipType& type) {
    std::vector<const ShipType*> candidates;
    for (const ShipType* t : tables_().battle)
        if (IsEqualPrice(type.baseCost, t->baseCost)) candidates.push_back(t);
    // Has to be checked before the draw, since there is no element to index in an empty list.
    // Hawk, KLA9, Buran and Rogue all end here.
    if (candidates.empty()) return nullptr;
    // The number is used as an index without a further check, so the draw has to stay below the
    // count passed as its upper bound.
    const int32_t i = Rndm::integer(0, static_cast<double>(candidates.size()));
    return candidates[static_cast<std::size_t>(i)];
}

// Lists the types open to everyone first, then those of the given faction, each group in catalogue
// order. No type can appear twice, because fractionReq is either null or one faction. For
// TradeFederation the second group is Porter, Valkyrie, Gladiator and Discordia.
std::vector<const ShipType*> ShipType::GetAvailableShips(const FactionType* faction,
                                                        const std::string& /*stationName*/) {
    std::vector<const ShipType*> out;
    for (const ShipType* t : tables_().all)
        if (t->fractionReq == nullptr) out.push_back(t);
    // Without a faction only the general types are returned. The check also keeps the loop below
    // from matching null against null, which would add the general types a second time.
    if (faction != nullptr)
        for (const ShipType* t : tables_().all)
            if (t->fractionReq == faction) out.push_back(t);
    return out;
}

// The accessors from here on hand out references to the live lists, which are empty before Init().
// reset() empties them in place, so don't hold an iterator or a row from them across it.
const std::vector<const ShipType*>& ShipType::Enum() { return tables_().all; }
const std::vector<const ShipType*>& ShipType::enumMiners() { return tables_().miners; }
const std::vector<const ShipType*>& ShipType::enumBattle() { return tables_().battle; }
const std::vector<const ShipType*>& ShipType::enumForFleet() { return tables_().fleet; }
const std::vector<const ShipType*>& ShipType::enumExplorers() { return tables_().explorers; }
// Totals are 0 before Init(). Each belongs to the list of the same kind and is meant to be used
// only with that list.
int32_t ShipType::rare_global() { return tables_().rareGlobal; }
int32_t ShipType::rare_miners() { return tables_().rareMiners; }
int32_t ShipType::rare_battle() { return tables_().rareBattle; }
int32_t ShipType::rare_explorers() { return tables_().rareExplorers; }
// Null before Init() and after reset(), unlike a row's own colors, which starts as an empty list.
// Copy the pointer to keep a palette beyond a reset().
const ShipType::Palette& ShipType::commonColors() { return tables_().common; }
const ShipType::Palette& ShipType::darkColors() { return tables_().dark; }
