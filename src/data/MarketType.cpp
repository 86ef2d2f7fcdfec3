/*
 * Defines the eleven market categories and answers questions about them by walking fixed tables.
 * Goods are matched by the address of their category, body types by text. The body names must
 * therefore equal the type names in the PlanetType table letter for letter, as no compiler check
 * ties the two together.
 */
#include "data/MarketType.h"

#include "base/lang.h"
#include "data/GoodsType.h"

// Body types by their type names ("RockPlanet", "WaterWorld", ...): a market
// is typical of the stations that orbit such bodies.
constinit const MarketType MarketType::Medicines{"Medicines", {"EarthLikePlanet", "WaterWorld", nullptr, nullptr}};
constinit const MarketType MarketType::Weapons{"Weapons", {"HighMetalPlanet", "MetalRichPlanet", nullptr, nullptr}};
constinit const MarketType MarketType::Food{"Food", {"EarthLikePlanet", "WaterWorld", "GasGiantwithWaterLife", nullptr}};
constinit const MarketType MarketType::Technology{"Technology", {"RockPlanet", "HighMetalPlanet", nullptr, nullptr}};
constinit const MarketType MarketType::Minerals{"Minerals", {"RockPlanet", "IcePlanet", "Asteroids", nullptr}};
constinit const MarketType MarketType::Metals{"Metals", {"MetalRichPlanet", "HighMetalPlanet", "Asteroids", nullptr}};
constinit const MarketType MarketType::Textiles{"Textiles", {"EarthLikePlanet", "AmmoniaPlanet", nullptr, nullptr}};
constinit const MarketType MarketType::ConsumerItems{"ConsumerItems", {"EarthLikePlanet", "RockPlanet", nullptr, nullptr}};
constinit const MarketType MarketType::Chemicals{"Chemicals", {"AmmoniaPlanet", "GasGiantwithAmmoniaLife", "HeliumRichGasGiant", nullptr}};
// With four empty places this category, like Other, gives an empty list from BodyTypeNames.
constinit const MarketType MarketType::NonLegal{"NonLegal", {nullptr, nullptr, nullptr, nullptr}};
constinit const MarketType MarketType::Other{"Other", {nullptr, nullptr, nullptr, nullptr}};

// A new category needs COUNT raised and its address added here; a place left out would hold a null
// pointer, which getByName would dereference.
constinit const std::array<const MarketType*, MarketType::COUNT> MarketType::Enum = {
    &Medicines, &Weapons, &Food, &Technology, &Minerals, &Metals,
    &Textiles,  &ConsumerItems, &Chemicals, &NonLegal, &Other};

// For Food the language key is "MarketTypeFood" and the fallback is "Food".
std::string MarketType::Name() const {
    return lang::textOr(std::string("MarketType") + _typeName, std::string(_typeName));
}

std::vector<const GoodsType*> MarketType::Goods() const {
    std::vector<const GoodsType*> out;
    for (const GoodsType* g : GoodsType::Enum)
        if (g->_market == this) out.push_back(g);
    return out;
}

std::vector<std::string> MarketType::BodyTypeNames() const {
    std::vector<std::string> out;
    for (const char* b : bodyTypes)
        if (b) out.emplace_back(b);
    return out;
}

// Compares exact text, so "food" finds nothing.
const MarketType* MarketType::getByName(const std::string& name) {
    for (const MarketType* m : Enum)
        if (name == m->_typeName) return m;
    return nullptr;
}
