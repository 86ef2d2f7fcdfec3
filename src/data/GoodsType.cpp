/*
 * Holds the goods catalogue and the draws made from it. Everything rests on one compile-time
 * table: Enum and the named pointers are addresses into it, and the category lists are filtered
 * from Enum on first use, so a good is the same pointer wherever it is met. GetRandomGoods turns
 * prices into weights through GetGoodsDropChances and draws with engine::Random, while
 * GetRandomMaterials takes goods out of a shrinking pool with Rndm, where the order and number of
 * calls shape the outcome.
 */
#include "data/GoodsType.h"

#include <algorithm>

#include "engine/Random.h"
#include "base/lang.h"
#include "base/Rndm.h"

// Price factors: a market price is the factor x 1000 credits before the
// station's coefficient; minerals are multiplied by the mining factor (40),
// so 0.005 for Bouxite is 200 credits and 0.6 for Musgravite 24,000.
#define G(name, market, cost, show) GoodsType(name, market, cost, show, false)
// Enum and the named pointers below refer to rows by position, so inserting or moving a row means
// renumbering both. Too few rows do not compile, as GoodsType has no default constructor. Minerals
// must stay common first, since enumMinerals keeps this order. Rows with a false market flag are
// still found through Enum, getByName and enumOther. constinit makes the table ready before any
// dynamic initialiser runs.
constinit const GoodsType GoodsType::table_[GoodsType::COUNT] = {
    G("BasicMedicines", MarketType::Medicines, 0.2, true), // 0
    G("AdvancedMedicines", MarketType::Medicines, 0.6, true), // 1
    G("CombatStimulants", MarketType::Medicines, 0.9, true), // 2
    G("NanoMedicines", MarketType::Medicines, 1.4, true), // 3
    G("Explosives", MarketType::Weapons, 0.3, true), // 4
    G("PersonalWeapons", MarketType::Weapons, 0.5, true), // 5
    G("ReactiveArmour", MarketType::Weapons, 0.9, true), // 6
    G("BattleWeapons", MarketType::Weapons, 1.5, true), // 7
    G("Water", MarketType::Food, 0.05, true), // 8
    G("Grain", MarketType::Food, 0.1, true), // 9
    G("FruitsAndVegetables", MarketType::Food, 0.12, true), // 10
    G("Fish", MarketType::Food, 0.15, true), // 11
    G("AnimalMeat", MarketType::Food, 0.25, true), // 12
    G("HydroponicSystems", MarketType::Technology, 0.7, true), // 13
    G("Computers", MarketType::Technology, 0.8, true), // 14
    G("Robotics", MarketType::Technology, 1.0, true), // 15
    G("AutoFabricators", MarketType::Technology, 1.6, true), // 16
    G("TerraformingUnits", MarketType::Technology, 2.0, true), // 17
    GoodsType("Bouxite", MarketType::Minerals, 0.005, true, true), // 18
    GoodsType("Coltan", MarketType::Minerals, 0.01, true, true), // 19
    GoodsType("Lepidolite", MarketType::Minerals, 0.02, true, true), // 20
    GoodsType("Rutile", MarketType::Minerals, 0.025, true, true), // 21
    GoodsType("Uraninite", MarketType::Minerals, 0.03, true, true), // 22
    GoodsType("LithiumHydroxide", MarketType::Minerals, 0.04, true, true), // 23
    GoodsType("Gallite", MarketType::Minerals, 0.05, true, true), // 24
    GoodsType("Bromellite", MarketType::Minerals, 0.06, true, true), // 25
    GoodsType("Monazite", MarketType::Minerals, 0.08, true, true), // 26
    GoodsType("Alexandrite", MarketType::Minerals, 0.1, true, true), // 27
    GoodsType("Painite", MarketType::Minerals, 0.15, true, true), // 28
    GoodsType("Diamonds", MarketType::Minerals, 0.2, true, true), // 29
    GoodsType("VoidOpal", MarketType::Minerals, 0.5, true, true), // 30
    GoodsType("Musgravite", MarketType::Minerals, 0.6, true, true), // 31
    G("Aluminium", MarketType::Metals, 0.2, true), // 32
    G("Copper", MarketType::Metals, 0.3, true), // 33
    G("Titanium", MarketType::Metals, 0.5, true), // 34
    G("Silver", MarketType::Metals, 0.9, true), // 35
    G("Gold", MarketType::Metals, 1.2, true), // 36
    G("Platinum", MarketType::Metals, 1.8, true), // 37
    G("SyntheticFabrics", MarketType::Textiles, 0.25, true), // 38
    G("NaturalFabrics", MarketType::Textiles, 0.3, true), // 39
    G("Leather", MarketType::Textiles, 0.5, true), // 40
    G("Clothing", MarketType::ConsumerItems, 0.3, true), // 41
    G("DomesticAppliances", MarketType::ConsumerItems, 0.4, true), // 42
    G("ConsumerElectronics", MarketType::ConsumerItems, 0.6, true), // 43
    G("LuxuryGoods", MarketType::ConsumerItems, 2.0, true), // 44
    G("HydrogenFuel", MarketType::Chemicals, 0.1, true), // 45
    G("Pesticides", MarketType::Chemicals, 0.2, true), // 46
    G("MineralOil", MarketType::Chemicals, 0.25, true), // 47
    G("Narcotics", MarketType::NonLegal, 2.0, true), // 48
    G("Slaves", MarketType::NonLegal, 2.5, true), // 49
    G("IllegalImplants", MarketType::NonLegal, 3.0, true), // 50
    G("Drone", MarketType::Other, 0.5, false), // 51
    G("EscapePod", MarketType::Other, 0.3, false), // 52
    G("EscapePodRare", MarketType::Other, 1.0, false), // 53
    G("EscapePodPirate", MarketType::Other, 0.2, false), // 54
    G("EscapePodRarePirate", MarketType::Other, 0.8, false), // 55
    G("ZentarksDiamond", MarketType::Other, 5.0, false), // 56
    G("AnglerEye", MarketType::Other, 1.5, false), // 57
    G("AnglerFang", MarketType::Other, 1.0, false), // 58
    G("AutomatonComponent", MarketType::Other, 2.5, false), // 59
};
#undef G

// Entry i must point to row i. Unlike in the table, a forgotten entry here still compiles and
// leaves a null pointer at the end, which listOf and getByName would dereference.
constinit const std::array<const GoodsType*, GoodsType::COUNT> GoodsType::Enum = {
    &table_[0], &table_[1], &table_[2], &table_[3], &table_[4], &table_[5], &table_[6], &table_[7], &table_[8], &table_[9], &table_[10], &table_[11], &table_[12], &table_[13], &table_[14], &table_[15], &table_[16], &table_[17], &table_[18], &table_[19], &table_[20], &table_[21], &table_[22], &table_[23], &table_[24], &table_[25], &table_[26], &table_[27], &table_[28], &table_[29], &table_[30], &table_[31], &table_[32], &table_[33], &table_[34], &table_[35], &table_[36], &table_[37], &table_[38], &table_[39], &table_[40], &table_[41], &table_[42], &table_[43], &table_[44], &table_[45], &table_[46], &table_[47], &table_[48], &table_[49], &table_[50], &table_[51], &table_[52], &table_[53], &table_[54], &table_[55], &table_[56], &table_[57], &table_[58], &table_[59]};

// The index must be that of the row with the same name, as any index in range compiles: Gold is 36
// because its row is.
constinit const GoodsType* const GoodsType::BasicMedicines = &table_[0];
constinit const GoodsType* const GoodsType::AdvancedMedicines = &table_[1];
constinit const GoodsType* const GoodsType::CombatStimulants = &table_[2];
constinit const GoodsType* const GoodsType::NanoMedicines = &table_[3];
constinit const GoodsType* const GoodsType::Explosives = &table_[4];
constinit const GoodsType* const GoodsType::PersonalWeapons = &table_[5];
constinit const GoodsType* const GoodsType::ReactiveArmour = &table_[6];
constinit const GoodsType* const GoodsType::BattleWeapons = &table_[7];
constinit const GoodsType* const GoodsType::Water = &table_[8];
constinit const GoodsType* const GoodsType::Grain = &table_[9];
constinit const GoodsType* const GoodsType::FruitsAndVegetables = &table_[10];
constinit const GoodsType* const GoodsType::Fish = &table_[11];
constinit const GoodsType* const GoodsType::AnimalMeat = &table_[12];
constinit const GoodsType* const GoodsType::HydroponicSystems = &table_[13];
constinit const GoodsType* const GoodsType::Computers = &table_[14];
constinit const GoodsType* const GoodsType::Robotics = &table_[15];
constinit const GoodsType* const GoodsType::AutoFabricators = &table_[16];
constinit const GoodsType* const GoodsType::TerraformingUnits = &table_[17];
// From here to Musgravite, _basicCost already includes the mining factor: Painite's 0.15 is stored
// as 0.15 x 40 = 6, so callers must not multiply it again.
constinit const GoodsType* const GoodsType::Bouxite = &table_[18];
constinit const GoodsType* const GoodsType::Coltan = &table_[19];
constinit const GoodsType* const GoodsType::Lepidolite = &table_[20];
constinit const GoodsType* const GoodsType::Rutile = &table_[21];
constinit const GoodsType* const GoodsType::Uraninite = &table_[22];
constinit const GoodsType* const GoodsType::LithiumHydroxide = &table_[23];
constinit const GoodsType* const GoodsType::Gallite = &table_[24];
constinit const GoodsType* const GoodsType::Bromellite = &table_[25];
constinit const GoodsType* const GoodsType::Monazite = &table_[26];
constinit const GoodsType* const GoodsType::Alexandrite = &table_[27];
constinit const GoodsType* const GoodsType::Painite = &table_[28];
constinit const GoodsType* const GoodsType::Diamonds = &table_[29];
constinit const GoodsType* const GoodsType::VoidOpal = &table_[30];
constinit const GoodsType* const GoodsType::Musgravite = &table_[31];
constinit const GoodsType* const GoodsType::Aluminium = &table_[32];
constinit const GoodsType* const GoodsType::Copper = &table_[33];
constinit const GoodsType* const GoodsType::Titanium = &table_[34];
constinit const GoodsType* const GoodsType::Silver = &table_[35];
constinit const GoodsType* const GoodsType::Gold = &table_[36];
constinit const GoodsType* const GoodsType::Platinum = &table_[37];
constinit const GoodsType* const GoodsType::SyntheticFabrics = &table_[38];
constinit const GoodsType* const GoodsType::NaturalFabrics = &table_[39];
constinit const GoodsType* const GoodsType::Leather = &table_[40];
constinit const GoodsType* const GoodsType::Clothing = &table_[41];
constinit const GoodsType* const GoodsType::DomesticAppliances = &table_[42];
constinit const GoodsType* const GoodsType::ConsumerElectronics = &table_[43];
constinit const GoodsType* const GoodsType::LuxuryGoods = &table_[44];
constinit const GoodsType* const GoodsType::HydrogenFuel = &table_[45];
constinit const GoodsType* const GoodsType::Pesticides = &table_[46];
constinit const GoodsType* const GoodsType::MineralOil = &table_[47];
constinit const GoodsType* const GoodsType::Narcotics = &table_[48];
constinit const GoodsType* const GoodsType::Slaves = &table_[49];
constinit const GoodsType* const GoodsType::IllegalImplants = &table_[50];
constinit const GoodsType* const GoodsType::Drone = &table_[51];
constinit const GoodsType* const GoodsType::EscapePod = &table_[52];
constinit const GoodsType* const GoodsType::EscapePodRare = &table_[53];
constinit const GoodsType* const GoodsType::EscapePodPirate = &table_[54];
constinit const GoodsType* const GoodsType::EscapePodRarePirate = &table_[55];
constinit const GoodsType* const GoodsType::ZentarksDiamond = &table_[56];
constinit const GoodsType* const GoodsType::AnglerEye = &table_[57];
constinit const GoodsType* const GoodsType::AnglerFang = &table_[58];
constinit const GoodsType* const GoodsType::AutomatonComponent = &table_[59];
namespace {

// Matches on the address of the static MarketType member, so a copy of a category would match
// nothing. Metals gives rows 32 to 37, Aluminium to Platinum.
std::vector<const GoodsType*> listOf(const MarketType& market) {
    std::vector<const GoodsType*> out;
    for (const GoodsType* g : GoodsType::Enum)
        if (g->_market == &market) out.push_back(g);
    return out;
}

} // namespace

std::string GoodsType::Name() const {
    // The std::string is needed because two char pointers cannot be added. Gold looks up
    // "GoodsGold" and falls back to "Gold".
    return lang::textOr(std::string("Goods") + _typeName, std::string(_typeName));
}

// Each generated method builds its list on the first call, which C++ guards against concurrent
// entry, and then returns the same vector, so callers may keep the reference.
#define LIST(fn, market)                                                       \
    const std::vector<const GoodsType*>& GoodsType::fn() {                     \
        static const std::vector<const GoodsType*> list = listOf(MarketType::market); \
        return list;                                                           \
    }
// The first argument must be a method declared in the class, the second a member of MarketType. A
// new category needs a line here and a branch in enumOf.
LIST(enumMedicines, Medicines)
LIST(enumWeapons, Weapons)
LIST(enumFood, Food)
LIST(enumTechnology, Technology)
LIST(enumMinerals, Minerals)
LIST(enumMetals, Metals)
LIST(enumTextiles, Textiles)
LIST(enumConsumerItems, ConsumerItems)
LIST(enumChemicals, Chemicals)
LIST(enumNonLegal, NonLegal)
LIST(enumOther, Other)
#undef LIST

const std::vector<const GoodsType*>& GoodsType::enumOf(const MarketType* market) {
    // Static, so that the returned reference outlives the call.
    static const std::vector<const GoodsType*> none;
    // Categories are told apart by address, and just the list asked for gets built.
    if (market == &MarketType::Medicines) return enumMedicines();
    if (market == &MarketType::Weapons) return enumWeapons();
    if (market == &MarketType::Food) return enumFood();
    if (market == &MarketType::Technology) return enumTechnology();
    if (market == &MarketType::Minerals) return enumMinerals();
    if (market == &MarketType::Metals) return enumMetals();
    if (market == &MarketType::Textiles) return enumTextiles();
    if (market == &MarketType::ConsumerItems) return enumConsumerItems();
    if (market == &MarketType::Chemicals) return enumChemicals();
    if (market == &MarketType::NonLegal) return enumNonLegal();
    if (market == &MarketType::Other) return enumOther();
    // Reached by nullptr and also by a category that has no branch above.
    return none;
}

// Compares the internal type name exactly, case included, not the displayed text: "gold" finds
// nothing. Type names in the table are all different, so the scan order does not affect the
// result.
const GoodsType* GoodsType::getByName(const std::string& name) {
    for (const GoodsType* g : Enum)
        if (name == g->_typeName) return g;
    return nullptr;
}

std::vector<double> GoodsType::GetGoodsDropChances(const std::vector<const GoodsType*>& list) {
    std::vector<double> weights;
    double lo = 0, hi = 0;
    // Lets the first real entry set both bounds. Starting from 0 would hold lo at 0, and the
    // dearest good would then weigh nothing and not be drawn.
    bool any = false;
    for (const GoodsType* g : list) {
        if (!g) continue;
        lo = any ? std::min(lo, g->_basicCost) : g->_basicCost;
        hi = any ? std::max(hi, g->_basicCost) : g->_basicCost;
        any = true;
    }
    weights.reserve(list.size());
    // A null entry keeps its place with weight 0, so weights[i] belongs to list[i]; GetRandomGoods
    // relies on that.
    for (const GoodsType* g : list) weights.push_back(g ? lo + hi - g->_basicCost : 0.0);
    return weights;
}

const GoodsType* GoodsType::GetRandomGoods(const std::vector<const GoodsType*>& list) {
    // Also protects list.size() - 1 and list.back() below, which need at least one entry.
    if (list.empty()) return nullptr;
    const std::vector<double> weights = GetGoodsDropChances(list);
    double total = 0;
    for (double w : weights) total += w;
    // With the table's positive prices the sum is 0 just when the list holds nothing but nulls,
    // and the pick is then null. The negated test would catch NaN as well.
    if (!(total > 0)) {
        // Equal prices: every entry is as likely.
        size_t i = static_cast<size_t>(engine::Random::next() * static_cast<double>(list.size()));
        // The clamp keeps the index on the list even if the product reaches list.size().
        return list[std::min(i, list.size() - 1)];
    }
    // Walks the weights laid end to end. With 24, 23.8 and 0.2 the total is 48; a draw of 0.75
    // gives r = 36, which passes the first weight, leaves 12 and stops at the second entry.
    double r = engine::Random::next() * total;
    for (size_t i = 0; i < list.size(); ++i) {
        // Null entries have no share of the range and are passed over.
        if (weights[i] <= 0) continue;
        if (r < weights[i]) return list[i];
        r -= weights[i];
    }
    // Rounding left a remainder: the last weighted entry.
    for (size_t i = list.size(); i-- > 0;)
        if (weights[i] > 0) return list[i];
    // A positive total means some weight is positive, so the loop above has returned by now.
    return list.back();
}

// Draws without replacement, so results are distinct as long as the list itself has no duplicates.
// A count of 0 or less gives an empty result, even when `first` is set.
std::vector<const GoodsType*> GoodsType::GetRandomMaterials(const std::vector<const GoodsType*>& list, int32_t count,
                                                            const GoodsType* first, int32_t limit) {
    std::vector<const GoodsType*> out;
    // A negative limit must be caught before the cast, which would turn it into a huge number and
    // let the whole list in.
    const size_t n = limit < 0 ? 0 : std::min(static_cast<size_t>(limit), list.size());
    std::vector<const GoodsType*> pool(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    // `first` counts towards `count` and need not be among the first `limit` entries, or in the
    // list at all.
    if (first && count > 0) {
        out.push_back(first);
        // Removes every occurrence of `first`, so it cannot be drawn again. This also shrinks the
        // range of the following draws.
        pool.erase(std::remove(pool.begin(), pool.end(), first), pool.end());
    }
    while (static_cast<int32_t>(out.size()) < count && !pool.empty()) {
        // One call for each pick; an extra or skipped call would shift later results from the same
        // generator.
        int32_t i = Rndm::integer(0, static_cast<double>(pool.size()));
        // An index outside the pool becomes 0 rather than causing another draw, which keeps the
        // number of calls fixed.
        if (i < 0 || static_cast<size_t>(i) >= pool.size()) i = 0;
        out.push_back(pool[static_cast<size_t>(i)]);
        // Erasing keeps the remaining goods in order. Swapping in the last one would be quicker
        // but would map later draws to different goods.
        pool.erase(pool.begin() + i);
    }
    return out;
}
