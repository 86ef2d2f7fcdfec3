#pragma once
// The eleven kinds of daily task, in the order the day's draw indexes them.
// A closed set compared by identity; stored tasks name a kind by its type name.
#include <array>
#include <string>

class DailyTaskType {
public:
    static const DailyTaskType PiratesHunt;
    static const DailyTaskType MiningRush;
    static const DailyTaskType IllegalTrader;
    static const DailyTaskType SystemExplorer;
    static const DailyTaskType PlanetExplorer;
    static const DailyTaskType GuardsHunter;
    static const DailyTaskType ModuleUpgrader;
    static const DailyTaskType CourierWork;
    static const DailyTaskType RareCannonUser;
    static const DailyTaskType TouristWorker;
    static const DailyTaskType NPCHelper;
    static const std::array<const DailyTaskType*, 11> Enum;

    const char* const _typeName;

    // The text of "DailyTaskType" + type name, or the type name.
    std::string Name() const;
    static const DailyTaskType* GetTypeByName(const std::string& name);

    DailyTaskType(const DailyTaskType&) = delete;
    DailyTaskType& operator=(const DailyTaskType&) = delete;

private:
    constexpr explicit DailyTaskType(const char* name) : _typeName(name) {}
};
