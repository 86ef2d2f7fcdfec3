/*
 * Keeps the credits and the hold as parallel lists and stores them in a save. Changes go through
 * AddBalance and AddCargoByName, which clamp rather than overflow; the queries scan the lists by
 * line. Index i must mean the same line in a name list and its count list, so reading a save trims
 * both to equal length.
 */
#include "system/Save/CargoData.h"

#include "engine/Log.h"

#include <algorithm>
#include <limits>

#include "data/GoodsType.h"
#include "system/Goods/MarketSource.h"
#include "system/Save/RecordLists.h"

namespace {

// Adds in 64 bits and then clamps: 2147483647 plus 1 stays 2147483647.
int32_t saturatingAdd(int32_t a, int32_t b) {
    const int64_t s = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(s, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

} // namespace

// The return value can be smaller than the request: with a balance of 100, a change of -150 leaves
// 0 and returns -100.
int64_t CargoData::AddBalance(int64_t change) {
    const int64_t next = std::clamp<int64_t>(static_cast<int64_t>(balance) + change, 0, 0xFFFFFFFFll);
    const int64_t applied = next - static_cast<int64_t>(balance);
    balance = static_cast<uint32_t>(next);
    return applied;
}

void CargoData::AddCargoByName(const std::string& name, int32_t amount) {
    if (amount == 0) return;
    // Gives each name a count before indexing; names without one start at 0.
    cargoCount.resize(cargoType.size(), 0);
    for (size_t i = 0; i < cargoType.size(); ++i) {
        if (cargoType[i] != name) continue;
        cargoCount[i] = saturatingAdd(cargoCount[i], amount);
        // Name and count are erased together to keep the lists aligned. Taking 5 from a line of 3
        // removes the line, and the missing 2 are not reported.
        if (cargoCount[i] <= 0) {
            cargoType.erase(cargoType.begin() + static_cast<std::ptrdiff_t>(i));
            cargoCount.erase(cargoCount.begin() + static_cast<std::ptrdiff_t>(i));
        }
        // Called after the lists are consistent again, so the callback may read them.
        if (lineChanged) lineChanged();
        return;
    }
    // Goods that are not in the hold cannot be taken, so no negative line arises.
    if (amount < 1) return;
    cargoType.push_back(name);
    cargoCount.push_back(amount);
}

int32_t CargoData::GetCargoTypeCountByName(const std::string& name) const {
    for (size_t i = 0; i < cargoType.size() && i < cargoCount.size(); ++i)
        if (cargoType[i] == name) return cargoCount[i];
    return 0;
}

// Unknown names are skipped, so an index into the result need not match the index in cargoType.
std::vector<MarketSource> CargoData::GetCargoList() const {
    std::vector<MarketSource> out;
    for (size_t i = 0; i < cargoType.size() && i < cargoCount.size(); ++i) {
        const GoodsType* goods = GoodsType::getByName(cargoType[i]);
        if (!goods) continue;
        MarketSource line(goods, cargoCount[i]);
        line.cargo = cargoCount[i];
        out.push_back(line);
    }
    return out;
}

int32_t CargoData::cargoTotal() const {
    int32_t total = 0;
    for (int32_t c : cargoCount) total = saturatingAdd(total, c);
    return total;
}

// Matches any name containing the text, so variants of the pod are left out as well.
int32_t CargoData::cargoTotalNoEscapePod() const {
    int32_t total = 0;
    for (size_t i = 0; i < cargoType.size() && i < cargoCount.size(); ++i)
        if (cargoType[i].find("EscapePod") == std::string::npos) total = saturatingAdd(total, cargoCount[i]);
    return total;
}

// The field order is the save format; readExternal must read in the same order.
void CargoData::writeExternal(engine::AmfWriter& out) {
    out.writeUnsignedInt(balance);
    saverecords::writeStrings(out, cargoType);
    saverecords::writeNumbers(out, cargoCount);
    saverecords::writeStrings(out, materials);
    saverecords::writeNumbers(out, materialsCount);
}

namespace {
// Cuts the longer list at its end: 4 names and 3 counts leave 3 lines, and the fourth name is
// lost.
void alignLines(std::vector<std::string>& names, std::vector<int32_t>& counts, const char* what) {
    if (names.size() == counts.size()) return;
    engine::Log::warning(std::string("save: the ") + what + " of the hold has " + std::to_string(names.size()) +
                         " names and " + std::to_string(counts.size()) + " counts; the lines without both are dropped");
    const size_t n = std::min(names.size(), counts.size());
    names.resize(n);
    counts.resize(n);
}
} // namespace

void CargoData::readExternal(engine::AmfReader& in) {
    balance = in.readUnsignedInt();
    cargoType = saverecords::readStrings(in, "CargoData.cargoType", false);
    cargoCount = saverecords::readNumbers<int32_t>(in, "CargoData.cargoCount", false);
    materials = saverecords::readStrings(in, "CargoData.materials", false);
    materialsCount = saverecords::readNumbers<int32_t>(in, "CargoData.materialsCount", false);
    // Names and counts are read as two lists: a damaged save may give them
    // different lengths. Only lines with both are kept.
    alignLines(cargoType, cargoCount, "cargo");
    alignLines(materials, materialsCount, "materials");
}
