/*
 * Builds the table of ship types from plain data rows and answers lookups and random picks from
 * it. Init first makes sure the module catalogue exists, then creates one object per row,
 * publishes it through the row's static handle and sorts it into the selection lists. A second
 * pass derives the fields and weight totals that need finished rows. The queries read those lists
 * and totals, so before Init and after reset they find nothing. All state sits in one Tables
 * object and the static handles, and reset clears both together.
 */
#include "system/ShipType.h"

#include "engine/Convert.h"
#include "engine/Random.h"
#include "data/NPCType.h"
#include "system/ShipTypeRow.h"
#include "base/lang.h"
#include "base/Rndm.h"
#include "system/modules/BaseModule.h"
#include "system/modules/ModuleCatalogue.h"
#include "system/modules/PowerDistributor.h"

namespace {

// owned alone keeps the ships alive; the other lists and the static handles only point into it.
// Each total must match the list it was summed from, or weighted picks go wrong.
struct Tables {
    std::vector<std::unique_ptr<ShipType>> owned;
    std::vector<const ShipType*> all;
    std::vector<const ShipType*> miners;
    std::vector<const ShipType*> battle;
    std::vector<const ShipType*> fleet;
    std::vector<const ShipType*> explorers;
    int32_t rareGlobal = 0;
    int32_t rareMiners = 0;
    int32_t rareBattle = 0;
    int32_t rareExplorers = 0;
    ShipType::Palette common;
    ShipType::Palette dark;
    bool inited = false;
};

// A function-local static is built on first use, so the table does not depend on the
// initialization order of other source files.
Tables& tables_() {
    static Tables t;
    return t;
}

int32_t sumRare(const std::vector<const ShipType*>& list) {
    int32_t sum = 0;
    for (const ShipType* t : list) sum += t->rare;
    return sum;
}

// A row holds the address of a catalogue static, not the module itself. The static is read here,
// at call time, so this must run after the catalogue is built. A null address means that the row
// names no module.
template <class Kind>
const Kind* entry(const Kind* const* at) {
    return at ? *at : nullptr;
}

// Gives one pointer per entry in the same order. Unlike entry(), it has no null check on the
// address, so rows must list real catalogue statics.
std::vector<const BaseModule*> entries(const std::vector<ShipTypeRow::ModuleEntry>& list) {
    std::vector<const BaseModule*> out;
    out.reserve(list.size());
    for (const ShipTypeRow::ModuleEntry& e : list) out.push_back(e.get());
    return out;
}

// Copies a row's figures, layout and fit onto its type (the palette and the lists are the table's).
void fill(ShipType& t, const ShipTypeRow& row) {
    t.mnvr = row.mnvr;
    t.speedMax = row.speedMax;
    t.TemperatureDecrease = row.TemperatureDecrease;
    t.hullRating = row.hullRating;
    t.baseCost = row.baseCost;
    t.shipPurpose = row.shipPurpose;
    t.fractionReq = row.fractionReq;
    t.fractionReqLevel = row.fractionReqLevel;
    t.onlyDefaultModules = row.onlyDefaultModules;
    t.swarmMove = row.swarmMove;
    t.swarmFog = row.swarmFog;
    t.smokeOnLowHull = row.smokeOnLowHull;
    t.baseOvercharge = row.baseOvercharge;
    t.MultiTargetFire = row.MultiTargetFire;
    t.allowSeismicCharges = row.allowSeismicCharges;
    // The setter also derives shipWeaponHeat; assigning shipSize_p directly would leave the heat
    // factor at its old value.
    t.shipSize(row.shipSize);
    t.defaultPowerPlant = entry(row.defaultPowerPlant);
    t.maxPowerPlant = row.maxPowerPlant;
    t.defaultThrusters = entry(row.defaultThrusters);
    t.maxThrusters = row.maxThrusters;
    t.defaultPowerDistributor = entry(row.defaultPowerDistributor);
    t.maxPowerDistributor = row.maxPowerDistributor;
    t.defaultDSD = entry(row.defaultDSD);
    t.maxDSD = row.maxDSD;
    t.defaultLifeSupport = entry(row.defaultLifeSupport);
    t.defaultTank = entry(row.defaultTank);
    t.maxTank = row.maxTank;
    t.defaultSensors = entry(row.defaultSensors);
    t.defaultShields = entry(row.defaultShields);
    t.defaultHull = entry(row.defaultHull);
    t.weapons = row.weapons;
    t.external = row.external;
    t.optional = row.optional;
    t.optionalMilitary = row.optionalMilitary;
    t.weaponsDefault = entries(row.weaponsDefault);
    t.optionalDefault = entries(row.optionalDefault);
    t.externalDefault = entries(row.externalDefault);
    t.maxFighterHangar = entry(row.maxFighterHangar);
    t.spriteName = row.spriteName;
    t.enginesFrontSprite = row.enginesFrontSprite;
    t.enginesFrontScale = row.enginesFrontScale;
    t.enginesFrontXShift = row.enginesFrontXShift;
    t.enginesFrontYShift = row.enginesFrontYShift;
    t.enginesFrontRotation = row.enginesFrontRotation;
    t.rareEnginesShift = row.rareEnginesShift;
}

} // namespace

// Each handle stays null until Init writes it through its row's handle field. A new one also needs
// a line in reset, or it would keep pointing to a freed ship.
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

// Key is private to the class, so only its members can create a ship, while make_unique can still
// reach the public constructor. colors starts as an empty palette rather than a null pointer, so
// it can be dereferenced before Init assigns the real one.
ShipType::ShipType(Key, const std::string& name, int32_t hull_, int32_t shields_, int32_t mass_, int32_t rare_)
    : _typeName(name), hull(hull_), mass(mass_), shields(shields_),
      colors(std::make_shared<const std::vector<uint32_t>>()), rare(rare_) {}

void ShipType::shipSize(int32_t value) {
    shipSize_p = value;
    // Each size step above 1 takes off 0.25 * 0.4444 = 0.1111, so size 3 gives 0.7778.
    shipWeaponHeat = (value - 1) * -0.25 * 0.4444 + 1;
}

// The text is looked up on each call, so it follows changes to lang::dic. Using find keeps a
// missing key from being inserted.
std::optional<std::string> ShipType::Name() const {
    const auto it = lang::dic.find("ShipType" + _typeName);
    if (it == lang::dic.end()) return std::nullopt;
    return it->second;
}

// The ship lives on the heap under its unique_ptr, so the returned pointer stays valid when owned
// grows. It is non-const so that Init can fill the ship before others see it as const.
ShipType* ShipType::make(const std::string& name, int32_t hull, int32_t shields, int32_t mass, int32_t rare) {
    auto row = std::make_unique<ShipType>(Key{}, name, hull, shields, mass, rare);
    ShipType* raw = row.get();
    tables_().owned.push_back(std::move(row));
    return raw;
}

bool ShipType::isInited() { return tables_().inited; }

void ShipType::Init() {
    Tables& tables = tables_();
    if (tables.inited) return;
    // The rows name catalogue entries as their default fit; the table goes with them.
    ModuleCatalogue::Init();
    // Registers reset with the catalogue, because the ships hold raw pointers to its modules.
    ModuleCatalogue::setDependentReset(&ShipType::reset);
    // This only saves regrowth; a different number of rows would still work.
    tables.owned.reserve(44);

    tables.common = std::make_shared<const std::vector<uint32_t>>(std::vector<uint32_t>{
        0xFF669900, 0xFF336666, 0xFF66CCCC, 0xFF666699, 0xFF33CCFF, 0xFFCC3333, 0xFFCC9966, 0xFFF5E81A,
        0xFF555555, 0xFF222222});
    tables.dark = std::make_shared<const std::vector<uint32_t>>(
        std::vector<uint32_t>{0xFF333333, 0xFF222222, 0xFF001F33, 0xFF392222});
    // Not kept in Tables: the ships that use this palette share its ownership and keep it alive.
    const Palette swarm = std::make_shared<const std::vector<uint32_t>>(std::vector<uint32_t>{0xFF73963D});
    // The types that can be found by name and picked, finished after the rows.
    std::vector<ShipType*> all;
    for (const ShipTypeRow& row : ShipTypeRow::table()) {
        ShipType* t = make(row.name, row.hull, row.shields, row.mass, row.rare);
        *row.handle = t;
        // fill leaves colors alone, so the palette is chosen separately below.
        fill(*t, row);
        t->colors = row.colors == ShipTypeRow::Palette::Dark    ? tables.dark
                    : row.colors == ShipTypeRow::Palette::Swarm ? swarm
                                                                : tables.common;
        // The flags are independent: a type can be in several lists or in none, and is then
        // reached only through its handle. Lists keep row order, which decides the first match in
        // GetTypeByName and the walk in PickWeighted.
        if (row.findable) all.push_back(t);
        if (row.miners) tables.miners.push_back(t);
        if (row.battle) tables.battle.push_back(t);
        if (row.fleet) tables.fleet.push_back(t);
        if (row.explorers) tables.explorers.push_back(t);
    }

    tables.inited = true;

    // Only findable types are finished here; the others keep the default flame colour and a
    // MinBoostEnergy of 0.
    for (ShipType* t : all) {
        tables.all.push_back(t);
        tables.rareGlobal += t->rare;
        if (t->enginesFrontSprite == enginesFrontSpriteBlue) t->enginesFrontColor = 0xFF7DDDFC;
        else if (t->enginesFrontSprite == enginesFrontSpriteFire) t->enginesFrontColor = 0xFFFFCA66;
        // The distributor is dereferenced unchecked, so every findable row must name a default
        // one. A capacity of 20 gives 18.
        t->MinBoostEnergy = t->defaultPowerDistributor->powerCapacityEng * 0.9;
    }
    // The totals are taken once, so a later change to a type's rare would put them out of step.
    // The fleet list has no total.
    tables.rareMiners = sumRare(tables.miners);
    tables.rareBattle = sumRare(tables.battle);
    tables.rareExplorers = sumRare(tables.explorers);
}

// An empty source removes the hook. Otherwise the source is moved into the new callback, which
// calls it at each price query and so follows a change of player ship.
void ShipType::setPlayerShipTypeSource(std::function<const ShipType*()> source) {
    if (!source) {
        BaseModule::setHullCostBase(nullptr);
        return;
    }
    BaseModule::setHullCostBase([source = std::move(source)] {
        const ShipType* player = source();
        // NaN tells the catalogue that there is no player ship to take a price from.
        return player ? static_cast<double>(player->baseCost) : BaseModule::NaN;
    });
}

// Frees every ship, so pointers kept elsewhere dangle afterwards. The handles are nulled for that
// reason, and inited falls back to false so that Init can build the table again. The source set by
// setPlayerShipTypeSource is not touched.
void ShipType::reset() {
    Tables& tables = tables_();
    tables = Tables{};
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

// Searches the findable types only: the name of any other type gives nullptr although the type
// exists.
const ShipType* ShipType::GetTypeByName(const std::string& name) {
    for (const ShipType* t : tables_().all)
        if (t->_typeName == name) return t;
    return nullptr;
}

// With weights 5, 3 and 2, w from 0 to 5 gives the first type, 6 to 8 the second and 9 the third.
// A w above the total falls through to the last entry, and an empty list gives nullptr.
const ShipType* ShipType::PickWeighted(const std::vector<const ShipType*>& list, int32_t w) {
    int32_t sum = 0;
    for (const ShipType* t : list) {
        sum += t->rare;
        if (sum >= w) return t;
    }
    return list.empty() ? nullptr : list.back();
}

// Behaviours are compared by address, so the argument must point to the NPCType statics
// themselves. Any other pointer, null included, draws from all findable types.
const ShipType* ShipType::GetRandom(const NPCType* behaviour) {
    const Tables& tables = tables_();
    const std::vector<const ShipType*>* list = &tables.all;
    // list and total must be switched together: a total from another list would make some types
    // unreachable or favour the last one.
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
    const int32_t w = engine::toInt32(engine::Random::next() * total);
    return PickWeighted(*list, w);
}

// The order of the arguments matters, as the band is scaled by basePrice: 1000 accepts 710, but
// 710 accepts only prices below 923. A base price of 0 accepts nothing.
bool ShipType::IsEqualPrice(int32_t basePrice, int32_t price) {
    const double base = basePrice;
    return price < base * 1.3 && price > base * 0.7;
}

// Candidates are equally likely, as rare plays no part here. The given type can itself be drawn if
// it is in the battle list.
const ShipType* ShipType::GetEqualShip(const ShipType& type) {
    std::vector<const ShipType*> candidates;
    for (const ShipType* t : tables_().battle)
        if (IsEqualPrice(type.baseCost, t->baseCost)) candidates.push_back(t);
    if (candidates.empty()) return nullptr;
    const int32_t i = Rndm::integer(0, static_cast<double>(candidates.size()));
    // The draw is used as an index as it stands, so it must stay below the list size.
    return candidates[static_cast<std::size_t>(i)];
}

// The standing in fractionReqLevel is not tested here, so the result can hold ships the player
// does not yet qualify for.
std::vector<const ShipType*> ShipType::GetAvailableShips(const FactionType* faction,
                                                        const std::string& /*stationName*/) {
    std::vector<const ShipType*> out;
    for (const ShipType* t : tables_().all)
        if (t->fractionReq == nullptr) out.push_back(t);
    // Without this check a null faction would match the factionless types again and list them
    // twice.
    if (faction != nullptr)
        for (const ShipType* t : tables_().all)
            if (t->fractionReq == faction) out.push_back(t);
    return out;
}

// These return references into the shared table, not copies, so reset empties a list that a caller
// still holds by reference.
const std::vector<const ShipType*>& ShipType::Enum() { return tables_().all; }
const std::vector<const ShipType*>& ShipType::enumMiners() { return tables_().miners; }
const std::vector<const ShipType*>& ShipType::enumBattle() { return tables_().battle; }
const std::vector<const ShipType*>& ShipType::enumForFleet() { return tables_().fleet; }
const std::vector<const ShipType*>& ShipType::enumExplorers() { return tables_().explorers; }
int32_t ShipType::rare_global() { return tables_().rareGlobal; }
int32_t ShipType::rare_miners() { return tables_().rareMiners; }
int32_t ShipType::rare_battle() { return tables_().rareBattle; }
int32_t ShipType::rare_explorers() { return tables_().rareExplorers; }
// Both palette pointers are null until Init has run and again after reset, so check before
// dereferencing.
const ShipType::Palette& ShipType::commonColors() { return tables_().common; }
const ShipType::Palette& ShipType::darkColors() { return tables_().dark; }
