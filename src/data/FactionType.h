#pragma once
// The five factions. The type names are the internal names the station
// database uses in its "fraction" field.
#include <array>
#include <string>

class FactionType {
public:
    static const FactionType GreatEmpire, TradeFederation, StellarAlliance, Independent, Pirates;
    // In this order.
    static const std::array<const FactionType*, 5> Enum;

    const char* const _typeName;
    const char* const constName;   // the member's name, shown when the language lacks a text

    // Text of "Faction" + type name, or the member's name.
    std::string Name() const;
    // Text of "FactionShort" + type name, or Name().
    std::string NameShort() const;

    // The first faction whose type name equals `name`, or nullptr.
    static const FactionType* getByName(const std::string& name);
    // The faction of a station's "fraction" text; Independent for an unknown
    // faction or none ("None", "").
    static const FactionType* ofStation(const std::string& fraction);

    FactionType(const FactionType&) = delete;
    FactionType& operator=(const FactionType&) = delete;

private:
    constexpr FactionType(const char* typeName, const char* member) : _typeName(typeName), constName(member) {}
};
