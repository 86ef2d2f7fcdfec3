/*
 * Keeps the station's goods, repair debt and facility effects, and moves them through the save
 * stream. Facility levels are plain counters that the SS_ methods turn into a bonus, distance or
 * capacity, and a level outside the handled range gets the base value. The storage level caps what
 * AddCargoByName accepts, and that method relies on alignCargo having made the four goods lists
 * equally long. AddDamage raises the ore counters and Repair lowers them with goods from a
 * CargoData. writeExternal and readExternal must list the same fields in the same order.
 */
#include "system/Save/OwnStationData.h"

#include <algorithm>
#include <cmath>

#include "engine/Convert.h"
#include "engine/Random.h"
#include "base/lang.h"
#include "base/Rndm.h"
#include "system/Save/CargoData.h"
#include "system/Save/RecordLists.h"
#include "system/Save/ShipData.h"

// With draws spread evenly over 0 to 1, the first three systems get 20% each, "Wolf 1462" 10% and
// "LHS 3182" the remaining 30%. Name and type are only starting values, which readExternal
// overwrites.
OwnStationData::OwnStationData() {
    const double r = engine::Random::next();
    _systemName = r < 0.2 ? "212 Puppis" : r < 0.4 ? "HR 244" : r < 0.6 ? "GD 219" : r < 0.7 ? "Wolf 1462" : "LHS 3182";
    // Without a dictionary entry the key itself becomes the name, so the station is never nameless
    // for lack of a translation.
    auto it = lang::dic.find("OwnStationDefaultName");
    _stationName = it != lang::dic.end() ? it->second : "OwnStationDefaultName";
    // A draw below 1 gives a whole number from 0 to 6; 6 comes up slightly less often because its
    // share is 0.9 of 6.9.
    _stationType = std::floor(engine::Random::next() * 6.9);
}

// The level is the index into the table, so level 1 still gives 0, level 2 gives 2 and level 6
// gives 7. The range check keeps a level read from a save inside the array.
uint32_t OwnStationData::SS_tradersPricesBonusPercent() const {
    static const uint32_t t[] = {0, 0, 2, 4, 5, 6, 7};
    return _level_traders >= 1 && _level_traders <= 6 ? t[_level_traders] : 0;
}

// Level 1 gives 10 and level 6 gives 20; level 0 or anything above 6 gives 0.
uint32_t OwnStationData::SS_tradersMaxDistance() const {
    return _level_traders >= 1 && _level_traders <= 6 ? 8 + 2 * _level_traders : 0;
}

// Shows the level as stars, "***" for level 3.
std::string OwnStationData::SS_moduleShop() const {
    return _level_modulesStore >= 1 && _level_modulesStore <= 6 ? std::string(_level_modulesStore, '*') : "-";
}

uint32_t OwnStationData::SS_maxGuards() const {
    return _level_guardsControlCenter >= 1 && _level_guardsControlCenter <= 3 ? _level_guardsControlCenter : 0;
}

// Level 1 reaches 15 and level 6 reaches 35; unlike the traders' distance, an unhandled level
// keeps a base of 11.
uint32_t OwnStationData::SS_warpJumpDistance() const {
    return _level_warpJump >= 1 && _level_warpJump <= 6 ? 11 + 4 * _level_warpJump : 11;
}

// Capacity doubles with each level: 200 at level 0, 400 at level 1, 12800 at level 6. The bound on
// the level also bounds the shift.
uint32_t OwnStationData::SS_maxStorage_calc(uint32_t level) {
    return level >= 1 && level <= 6 ? 200u << level : 200;
}

// Adds up in 64 bits and caps at the largest int32_t, so large counts cannot turn the total
// negative.
int32_t OwnStationData::TotalCargo() const {
    int64_t s = 0;
    for (uint32_t c : cargoCount) s += c;
    return static_cast<int32_t>(std::min<int64_t>(s, 2147483647));
}

// The first line with the name counts. Checking both lengths matters because the lists are public
// and may be uneven until alignCargo runs.
int32_t OwnStationData::GetCargoTypeCountByName(const std::string& name) const {
    for (size_t i = 0; i < cargoType.size() && i < cargoCount.size(); ++i)
        if (cargoType[i] == name) return static_cast<int32_t>(std::min<uint32_t>(cargoCount[i], 2147483647u));
    return 0;
}

// cargoType decides the length: missing numbers are filled with 0 and surplus ones are cut off.
void OwnStationData::alignCargo() {
    const size_t n = cargoType.size();
    cargoCount.resize(n, 0);
    cargoForSell.resize(n, 0);
    cargoInfoReserved.resize(n, 0);
}

// With 190 of 200 stored, adding 25 moves 10. Taking 50 from a line of 30 moves -30 and removes
// the line.
int32_t OwnStationData::AddCargoByName(const std::string& name, int32_t amount) {
    if (amount == 0) return 0;
    alignCargo();
    // Worked out as a double, so subtracting the signed total from the unsigned capacity cannot
    // wrap; an overfull store gives a negative result, which becomes 0 below.
    const double free = static_cast<double>(SS_maxStorage()) - TotalCargo();
    int32_t moved = engine::toInt32(std::min(free, static_cast<double>(amount)));
    if (moved < 0) moved = 0;
    auto it = std::find(cargoType.begin(), cargoType.end(), name);
    if (it == cargoType.end()) {
        // Taking out goods that have no line also ends here with 0.
        if (amount < 1 || moved == 0) return 0;   // a full store gets no empty line
        cargoType.push_back(name);
        cargoCount.push_back(static_cast<uint32_t>(moved));
        cargoForSell.push_back(0);
        cargoInfoReserved.push_back(0);
        return moved;
    }
    const size_t i = static_cast<size_t>(it - cargoType.begin());
    const int64_t have = cargoCount[i];
    // A withdrawal ignores free space, so it replaces the value computed above; it is limited only
    // by what the line holds.
    if (amount < 0) moved = static_cast<int32_t>(std::max<int64_t>(-have, amount));
    const int64_t next = have + moved;
    cargoCount[i] = static_cast<uint32_t>(std::max<int64_t>(next, 0));
    // An emptied line leaves all four lists at the same index; skipping one would shift its
    // numbers onto other goods.
    if (cargoCount[i] == 0) {
        const auto at = static_cast<std::ptrdiff_t>(i);
        cargoType.erase(cargoType.begin() + at);
        cargoCount.erase(cargoCount.begin() + at);
        cargoInfoReserved.erase(cargoInfoReserved.begin() + at);
        cargoForSell.erase(cargoForSell.begin() + at);
    }
    return moved;
}

// All six counters must be 0, including _repair_reserved, which Repair and AddDamage leave alone.
bool OwnStationData::isRepaired() const {
    return _repair_Bouxite == 0 && _repair_Coltan == 0 && _repair_Uraninite == 0 && _repair_Bromellite == 0 &&
           _repair_Lepidolite == 0 && _repair_reserved == 0;
}

// A null cargo is allowed and shows 0 as the carried amount in every row.
std::vector<std::vector<std::string>> OwnStationData::GetRepairState(const CargoData* cargo) const {
    const std::pair<const char*, uint32_t> rows[] = {{"Bouxite", _repair_Bouxite},
                                                     {"Coltan", _repair_Coltan},
                                                     {"Bromellite", _repair_Bromellite},
                                                     {"Uraninite", _repair_Uraninite},
                                                     {"Lepidolite", _repair_Lepidolite}};
    std::vector<std::vector<std::string>> out;
    for (const auto& [name, owed] : rows)
        out.push_back({name, std::to_string(owed), std::to_string(cargo ? cargo->GetCargoTypeCountByName(name) : 0)});
    return out;
}

// Partial payment is fine: with 50 Bouxite aboard and 200 owed, 50 are taken and 150 stay owed.
// The rows hold pointers so that the loop changes the counters themselves.
void OwnStationData::Repair(CargoData& cargo) {
    const std::pair<const char*, uint32_t*> rows[] = {{"Bouxite", &_repair_Bouxite},
                                                      {"Coltan", &_repair_Coltan},
                                                      {"Bromellite", &_repair_Bromellite},
                                                      {"Uraninite", &_repair_Uraninite},
                                                      {"Lepidolite", &_repair_Lepidolite}};
    for (const auto& [name, owed] : rows) {
        const int32_t have = cargo.GetCargoTypeCountByName(name);
        // Compared in 64 bits because one side is signed and the other unsigned; paying no more
        // than is owed keeps the subtraction below from wrapping.
        const int64_t pay = std::min<int64_t>(have, *owed);
        if (have > 0 && pay > 0) {
            cargo.AddCargoByName(name, static_cast<int32_t>(-pay));
            *owed -= static_cast<uint32_t>(pay);
        }
    }
}

// Adds a share of the ore's full amount, at least 1, and never leaves the counter above that
// amount. A fraction of 0.1 on Coltan adds 18; 0.05 on Uraninite would be 0.5 and is raised to 1.
void OwnStationData::AddDamage(double fraction) {
    const int32_t k = Rndm::integer(0, 5);
    uint32_t* counter[] = {&_repair_Bouxite, &_repair_Coltan, &_repair_Uraninite, &_repair_Bromellite,
                           &_repair_Lepidolite};
    // Must follow the order of the counter array, since one index picks from both.
    const uint32_t full[] = {_repair_Bouxite_default, _repair_Coltan_default, _repair_Uraninite_default,
                             _repair_Bromellite_default, _repair_Lepidolite_default};
    // A draw outside the five entries leaves the station undamaged.
    if (k < 0 || k > 4) return;
    const double sum = *counter[k] + std::max(1.0, full[k] * fraction);
    // Clamp before converting so that a huge fraction cannot wrap to a small counter.
    *counter[k] = sum >= full[k] ? full[k] : engine::toUint32(sum);
}

// Fields carry no names here, so their order is the format; a field moved or added must change in
// readExternal too.
void OwnStationData::writeExternal(engine::AmfWriter& out) {
    using namespace saverecords;
    out.writeUTF(_systemName);
    out.writeUTF(_stationName);
    out.writeDouble(_secX);
    out.writeDouble(_secY);
    out.writeDouble(_stationType);
    out.writeUnsignedInt(_planetID);
    out.writeUnsignedInt(_distanceFromStar);
    out.writeUnsignedInt(_progressMessages);
    writeRecords(out, "ShipData", _guards);
    writeNumbers(out, _guardsExp);
    writeNumbers(out, _guardsDamage);
    writeStrings(out, cargoType);
    writeNumbers(out, cargoCount);
    writeNumbers(out, cargoForSell);
    writeNumbers(out, cargoInfoReserved);
    writeNumbers(out, materials);
    // These nineteen values follow the same order as the pointer list in readExternal, with
    // Uraninite before Bromellite, unlike the rows of GetRepairState.
    for (uint32_t v : {_level_modulesStore, _level_traders, _level_storage, _level_warpJump, _level_guardsControlCenter,
                       _level_bar, _level_repairStation, _level_shipsShop, _level_reserved1, _level_reserved2,
                       _level_reserved3, _level_reserved4, _repair_Bouxite, _repair_Coltan, _repair_Uraninite,
                       _repair_Bromellite, _repair_Lepidolite, _repair_reserved, _lastTimeTradeUpdate})
        out.writeUnsignedInt(v);
    out.writeDouble(_tradeExp);
    writeNumbers(out, _lastEventTime, true);
    writeNumbers(out, _lastNextEventTime, true);
    writeNumbers(out, _eventInProcess, true);
    writeNumbers(out, _eventParam, true);
}

void OwnStationData::readExternal(engine::AmfReader& in) {
    using namespace saverecords;
    _systemName = in.readUTF();
    _stationName = in.readUTF();
    _secX = in.readDouble();
    _secY = in.readDouble();
    _stationType = in.readDouble();
    _planetID = in.readUnsignedInt();
    _distanceFromStar = in.readUnsignedInt();
    _progressMessages = in.readUnsignedInt();
    _guards = readRecords<ShipData>(in, "OwnStationData._guards", false);
    _guardsExp = readNumbers<double>(in, "OwnStationData._guardsExp", false);
    _guardsDamage = readNumbers<double>(in, "OwnStationData._guardsDamage", false);
    // Both lists are matched to the guards just read: a guard without an entry gets experience 0
    // and damage value 1.
    _guardsExp.resize(_guards.size(), 0);
    _guardsDamage.resize(_guards.size(), 1);
    cargoType = readStrings(in, "OwnStationData.cargoType", false);
    cargoCount = readNumbers<uint32_t>(in, "OwnStationData.cargoCount", false);
    cargoForSell = readNumbers<uint32_t>(in, "OwnStationData.cargoForSell", false);
    cargoInfoReserved = readNumbers<uint32_t>(in, "OwnStationData.cargoInfoReserved", false);
    // Runs once all four goods lists are in, as it sizes the other three by cargoType.
    alignCargo();
    materials = readNumbers<uint32_t>(in, "OwnStationData.materials", false);
    for (uint32_t* v : {&_level_modulesStore, &_level_traders, &_level_storage, &_level_warpJump,
                        &_level_guardsControlCenter, &_level_bar, &_level_repairStation, &_level_shipsShop,
                        &_level_reserved1, &_level_reserved2, &_level_reserved3, &_level_reserved4, &_repair_Bouxite,
                        &_repair_Coltan, &_repair_Uraninite, &_repair_Bromellite, &_repair_Lepidolite,
                        &_repair_reserved, &_lastTimeTradeUpdate})
        *v = in.readUnsignedInt();
    _tradeExp = in.readDouble();
    // The event lists are brought to eventSlots entries whatever length the record held.
    _lastEventTime = fitLength(readNumbers<double>(in, "OwnStationData._lastEventTime", false), eventSlots);
    _lastNextEventTime = fitLength(readNumbers<double>(in, "OwnStationData._lastNextEventTime", false), eventSlots);
    _eventInProcess = fitLength(readNumbers<uint32_t>(in, "OwnStationData._eventInProcess", false), eventSlots);
    _eventParam = fitLength(readNumbers<uint32_t>(in, "OwnStationData._eventParam", false), eventSlots);
}
