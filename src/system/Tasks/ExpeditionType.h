#pragma once
// The five kinds of expedition goal. A closed set compared by identity;
// stored goals name a kind by its type name.
#include <array>
#include <string>

class ExpeditionType {
public:
    static const ExpeditionType NebulaExploration;
    static const ExpeditionType FamousStarExploration;
    static const ExpeditionType StarHunter;
    static const ExpeditionType PlanetHunter;
    static const ExpeditionType LifeSearcher;
    static const std::array<const ExpeditionType*, 5> Enum;

    const char* const _typeName;

    // The text of "ExpeditionType" + type name, or the type name.
    std::string Name() const;
    static const ExpeditionType* GetTypeByName(const std::string& name);

    ExpeditionType(const ExpeditionType&) = delete;
    ExpeditionType& operator=(const ExpeditionType&) = delete;

private:
    constexpr explicit ExpeditionType(const char* name) : _typeName(name) {}
};
