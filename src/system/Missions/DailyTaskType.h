#pragma once
// The kind of a daily task, and of a progress notice towards one. A closed
// set of eleven values compared by identity; the day's task draws an index
// into Enum, so their order matters.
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

    // The language text "DailyTaskType" + type name when there is one, else the type name.
    std::string Name() const;
    // The first kind of that type name, or null.
    static const DailyTaskType* GetTypeByName(const std::string& name);

    const char* const _typeName;

    DailyTaskType(const DailyTaskType&) = delete;
    DailyTaskType& operator=(const DailyTaskType&) = delete;

private:
    constexpr explicit DailyTaskType(const char* name) : _typeName(name) {}
};
