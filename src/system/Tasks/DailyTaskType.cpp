/*
 * Defines the fixed set of task kinds and finds one by its type name, handing back the address of
 * the shared instance so that kinds can be compared by pointer.
 */
#include "system/Tasks/DailyTaskType.h"

#include "root/lang.h"

// The string is what GetTypeByName matches and also the tail of the text key in Name, so renaming
// it cuts off stored tasks of that kind.
const DailyTaskType DailyTaskType::PiratesHunt("PiratesHunt");
const DailyTaskType DailyTaskType::MiningRush("MiningRush");
const DailyTaskType DailyTaskType::IllegalTrader("IllegalTrader");
const DailyTaskType DailyTaskType::SystemExplorer("SystemExplorer");
const DailyTaskType DailyTaskType::PlanetExplorer("PlanetExplorer");
const DailyTaskType DailyTaskType::GuardsHunter("GuardsHunter");
const DailyTaskType DailyTaskType::ModuleUpgrader("ModuleUpgrader");
const DailyTaskType DailyTaskType::CourierWork("CourierWork");
const DailyTaskType DailyTaskType::RareCannonUser("RareCannonUser");
const DailyTaskType DailyTaskType::TouristWorker("TouristWorker");
const DailyTaskType DailyTaskType::NPCHelper("NPCHelper");

const std::array<const DailyTaskType*, 11> DailyTaskType::Enum = {
    &PiratesHunt,  &MiningRush,  &IllegalTrader,  &SystemExplorer, &PlanetExplorer, &GuardsHunter,
    &ModuleUpgrader, &CourierWork, &RareCannonUser, &TouristWorker, &NPCHelper};

std::string DailyTaskType::Name() const { return lang::textOr(std::string("DailyTaskType") + _typeName, _typeName); }

// Only kinds listed in Enum can be found. The match is exact, case included, and any other name
// gives null.
const DailyTaskType* DailyTaskType::GetTypeByName(const std::string& name) {
    for (const DailyTaskType* t : Enum)
        if (name == t->_typeName) return t;
    return nullptr;
}
