/*
 * Defines the fixed set of expedition kinds and finds one by name, returning the shared instance,
 * so that pointer comparison is enough to tell kinds apart.
 */
#include "system/Tasks/ExpeditionType.h"

#include "base/lang.h"

const ExpeditionType ExpeditionType::NebulaExploration("NebulaExploration");
const ExpeditionType ExpeditionType::FamousStarExploration("FamousStarExploration");
const ExpeditionType ExpeditionType::StarHunter("StarHunter");
const ExpeditionType ExpeditionType::PlanetHunter("PlanetHunter");
const ExpeditionType ExpeditionType::LifeSearcher("LifeSearcher");

const std::array<const ExpeditionType*, 5> ExpeditionType::Enum = {&NebulaExploration, &FamousStarExploration,
                                                                   &StarHunter, &PlanetHunter, &LifeSearcher};

std::string ExpeditionType::Name() const { return lang::textOr(std::string("ExpeditionType") + _typeName, _typeName); }

// A new kind must also be entered in Enum, or its stored goals come back as null and the month's
// set is redrawn.
const ExpeditionType* ExpeditionType::GetTypeByName(const std::string& name) {
    for (const ExpeditionType* t : Enum)
        if (name == t->_typeName) return t;
    return nullptr;
}
