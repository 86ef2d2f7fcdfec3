#pragma once
// A step towards a daily task, the payload of DAILY_TASK_EVENT (as a
// shared_ptr): its kind, the amount and what it concerns (a goods or damage
// type name, or empty).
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
