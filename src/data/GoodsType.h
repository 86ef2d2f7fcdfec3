#pragma once
// The trade goods: 60 fixed entries, each with its type name (the key under
// which cargo, missions and saves name it), its market category, its price
// factor (a market price is _basicCost x MarketGenerator::baseCost) and whether
// station markets list it. Minerals are worth globalSettings2::mining times
// their raw factor. Goods are compared by identity.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/globalSettings2.h"
#include "data/MarketType.h"

class GoodsType {
public:
    static constexpr size_t COUNT = 60;

    const char* const _typeName;
    const MarketType* const _market;
    const double _basicCost;
    const bool _showOnMarket;

    // Text of "Goods" + type name, or the type name when the language lacks it.
    std::string Name() const;

    // Every goods type in table order.
    static const std::array<const GoodsType*, COUNT> Enum;
    // The goods of one category in table order. The minerals list the common
    // ones first and the globalSettings2::uncommonMineralsCount uncommon ones last.
    static const std::vector<const GoodsType*>& enumMedicines();
    static const std::vector<const GoodsType*>& enumWeapons();
    static const std::vector<const GoodsType*>& enumFood();
    static const std::vector<const GoodsType*>& enumTechnology();
    static const std::vector<const GoodsType*>& enumMinerals();
    static const std::vector<const GoodsType*>& enumMetals();
    static const std::vector<const GoodsType*>& enumTextiles();
    static const std::vector<const GoodsType*>& enumConsumerItems();
    static const std::vector<const GoodsType*>& enumChemicals();
    static const std::vector<const GoodsType*>& enumNonLegal();
    static const std::vector<const GoodsType*>& enumOther();
    // The list of a category (empty for nullptr).
    static const std::vector<const GoodsType*>& enumOf(const MarketType* market);

    // The first goods type whose type name equals `name`, or nullptr.
    static const GoodsType* getByName(const std::string& name);

    // One goods of the list drawn with the unseeded random source, each weighted
    // by (cheapest + dearest - its own price factor): cheaper goods come more
    // often. nullptr for an empty list; an even pick when every weight is 0.
    static const GoodsType* GetRandomGoods(const std::vector<const GoodsType*>& list);
    // The same weights in list order (drop chances of a body's materials).
    static std::vector<double> GetGoodsDropChances(const std::vector<const GoodsType*>& list);
    // `count` distinct goods from the first `limit` entries of the list, drawn
    // with the seeded generator: `first`, when given and not null, is taken
    // without a draw; every other pick is one Rndm::integer(0, remaining) over
    // the entries not yet taken. Stops early when the pool runs dry.
    static std::vector<const GoodsType*> GetRandomMaterials(const std::vector<const GoodsType*>& list, int32_t count,
                                                            const GoodsType* first, int32_t limit);

    static const GoodsType* const BasicMedicines;
    static const GoodsType* const AdvancedMedicines;
    static const GoodsType* const CombatStimulants;
    static const GoodsType* const NanoMedicines;
    static const GoodsType* const Explosives;
    static const GoodsType* const PersonalWeapons;
    static const GoodsType* const ReactiveArmour;
    static const GoodsType* const BattleWeapons;
    static const GoodsType* const Water;
    static const GoodsType* const Grain;
    static const GoodsType* const FruitsAndVegetables;
    static const GoodsType* const Fish;
    static const GoodsType* const AnimalMeat;
    static const GoodsType* const HydroponicSystems;
    static const GoodsType* const Computers;
    static const GoodsType* const Robotics;
    static const GoodsType* const AutoFabricators;
    static const GoodsType* const TerraformingUnits;
    static const GoodsType* const Bouxite;
    static const GoodsType* const Coltan;
    static const GoodsType* const Lepidolite;
    static const GoodsType* const Rutile;
    static const GoodsType* const Uraninite;
    static const GoodsType* const LithiumHydroxide;
    static const GoodsType* const Gallite;
    static const GoodsType* const Bromellite;
    static const GoodsType* const Monazite;
    static const GoodsType* const Alexandrite;
    static const GoodsType* const Painite;
    static const GoodsType* const Diamonds;
    static const GoodsType* const VoidOpal;
    static const GoodsType* const Musgravite;
    static const GoodsType* const Aluminium;
    static const GoodsType* const Copper;
    static const GoodsType* const Titanium;
    static const GoodsType* const Silver;
    static const GoodsType* const Gold;
    static const GoodsType* const Platinum;
    static const GoodsType* const SyntheticFabrics;
    static const GoodsType* const NaturalFabrics;
    static const GoodsType* const Leather;
    static const GoodsType* const Clothing;
    static const GoodsType* const DomesticAppliances;
    static const GoodsType* const ConsumerElectronics;
    static const GoodsType* const LuxuryGoods;
    static const GoodsType* const HydrogenFuel;
    static const GoodsType* const Pesticides;
    static const GoodsType* const MineralOil;
    static const GoodsType* const Narcotics;
    static const GoodsType* const Slaves;
    static const GoodsType* const IllegalImplants;
    static const GoodsType* const Drone;
    static const GoodsType* const EscapePod;
    static const GoodsType* const EscapePodRare;
    static const GoodsType* const EscapePodPirate;
    static const GoodsType* const EscapePodRarePirate;
    static const GoodsType* const ZentarksDiamond;
    static const GoodsType* const AnglerEye;
    static const GoodsType* const AnglerFang;
    static const GoodsType* const AutomatonComponent;

    GoodsType(const GoodsType&) = delete;
    GoodsType& operator=(const GoodsType&) = delete;

private:
    // Minerals pass their raw factor with `mineral` set.
    constexpr GoodsType(const char* typeName, const MarketType& market, double basicCost, bool showOnMarket,
                        bool mineral)
        : _typeName(typeName), _market(&market),
          _basicCost(mineral ? basicCost * globalSettings2::mining : basicCost), _showOnMarket(showOnMarket) {}

    static const GoodsType table_[COUNT];
};
