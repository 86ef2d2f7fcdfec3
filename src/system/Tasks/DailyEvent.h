#pragma once
// A notice of progress toward the daily task (the DAILY_TASK_EVENT payload):
// its kind, the amount (units traded, else 1) and what was mined, traded or
// fired with.
#include <cstdint>
#include <string>

class DailyTaskType;

class DailyEvent {
public:
    DailyEvent(const DailyTaskType* type, uint32_t count, std::string info)
        : type(type), count(count), info(std::move(info)) {}
    const DailyTaskType* type = nullptr;
    uint32_t count = 0;
    std::string info;
};
