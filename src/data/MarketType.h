#pragma once
// A market category: what kind of goods a station sells or buys (medicines,
// weapons, food, ...), with the body types whose stations trade in it most.
// A closed set compared by identity; Enum lists the categories in their fixed
// order, which station market assignment walks.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GoodsType;

class MarketType {
public:
    static const MarketType Medicines;
    static const MarketType Weapons;
    static const MarketType Food;
    static const MarketType Technology;
    static const MarketType Minerals;
    static const MarketType Metals;
    static const MarketType Textiles;
    static const MarketType ConsumerItems;
    static const MarketType Chemicals;
    static const MarketType NonLegal;
    static const MarketType Other;
    static constexpr size_t COUNT = 11;
    static const std::array<const MarketType*, COUNT> Enum;

    const char* const _typeName;
    // Type names of the body types (PlanetType) this market belongs to.
    const std::array<const char*, 4> bodyTypes;

    // Text of "MarketType" + type name, or the type name when the language lacks it.
    std::string Name() const;
    // The goods of this category in table order (escape pods and drones included).
    std::vector<const GoodsType*> Goods() const;
    // The body type names without the empty places.
    std::vector<std::string> BodyTypeNames() const;

    // The first category whose type name equals `name`, or nullptr.
    static const MarketType* getByName(const std::string& name);

    MarketType(const MarketType&) = delete;
    MarketType& operator=(const MarketType&) = delete;

private:
    constexpr MarketType(const char* typeName, std::array<const char*, 4> bodies)
        : _typeName(typeName), bodyTypes(bodies) {}
};
