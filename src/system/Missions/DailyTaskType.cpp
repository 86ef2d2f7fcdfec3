/*
 * Defines the fixed daily task kinds, their ordered table and the look-ups that work on it. Code
 * passes pointers to these objects around, and GetTypeByName turns a name back into the matching
 * pointer.
 */
#include "system/Missions/DailyTaskType.h"

#include "base/lang.h"

// constinit makes the kinds ready before any dynamic initialiser runs, so other static objects may
// refer to them.
constinit const DailyTaskType DailyTaskType::PiratesHunt{"PiratesHunt"};
constinit const DailyTaskType DailyTaskType::MiningRush{"MiningRush"};
constinit const DailyTaskType DailyTaskType::IllegalTrader{"IllegalTrader"};
constinit const DailyTaskType DailyTaskType::SystemExplorer{"SystemExplorer"};
constinit const DailyTaskType DailyTaskType::PlanetExplorer{"PlanetExplorer"};
constinit const DailyTaskType DailyTaskType::GuardsHunter{"GuardsHunter"};
constinit const DailyTaskType DailyTaskType::ModuleUpgrader{"ModuleUpgrader"};
constinit const DailyTaskType DailyTaskType::CourierWork{"CourierWork"};
constinit const DailyTaskType DailyTaskType::RareCannonUser{"RareCannonUser"};
constinit const DailyTaskType DailyTaskType::TouristWorker{"TouristWorker"};
constinit const DailyTaskType DailyTaskType::NPCHelper{"NPCHelper"};

constinit const std::array<const DailyTaskType*, 11> DailyTaskType::Enum = {
    &PiratesHunt,    &MiningRush,  &IllegalTrader,  &SystemExplorer, &PlanetExplorer, &GuardsHunter,
    &ModuleUpgrader, &CourierWork, &RareCannonUser, &TouristWorker,  &NPCHelper};

// PiratesHunt, for example, looks for the text "DailyTaskTypePiratesHunt".
std::string DailyTaskType::Name() const { return lang::textOr(std::string("DailyTaskType") + _typeName, _typeName); }

const DailyTaskType* DailyTaskType::GetTypeByName(const std::string& name) {
    // The comparison is exact, including upper and lower case.
    for (const DailyTaskType* t : Enum)
        if (name == t->_typeName) return t;
    return nullptr;
}
