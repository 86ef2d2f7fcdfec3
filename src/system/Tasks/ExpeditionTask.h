#pragma once
// One expedition goal of a UTC month: reach a nebula, visit a famous star,
// scan bodies of a type or life-bearing giants. The month's set of three is
// drawn from the month seed, stored in the save as text ("|" between fields,
// "#" between goals) and shown in the pilot log.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/Tasks/UtcDate.h"

class ExpeditionType;
class ExpeditionTasksItem;

class ExpeditionTask {
public:
    ExpeditionTask();

    uint32_t seed = 0;
    const ExpeditionType* type = nullptr;
    uint32_t count = 0;
    // The target: a nebula's or star's name, or a body type's type name.
    std::string info;
    uint32_t done = 0;
    UtcDate lastTimeChecked;

    bool isCompleted() const;
    // The progress line; a body type shows its display name (info keeps the type name).
    std::string TaskDone() const;
    // Days, hours, minutes and seconds left in the month, from `now`.
    std::string timeLeft(const UtcDate& now) const;

    // The seed of the month: month (0-11) x 10,000 + year, in UTC.
    static uint32_t GetTodaySeed(const UtcDate& date);
    // The month's three goals (an entry is null when its making failed).
    static std::vector<std::shared_ptr<ExpeditionTask>> GetTodayEvents(const UtcDate& date);
    static std::string PackTask(const ExpeditionTask& task);
    static std::string PackTasks(ExpeditionTasksItem& set);
    // A stored goal: an empty one for fewer than 5 fields, null for an unknown kind.
    static std::shared_ptr<ExpeditionTask> UnpackTask(const std::string& text);

private:
    static std::shared_ptr<ExpeditionTask> GetTodayEvent(const ExpeditionType& type);
};
