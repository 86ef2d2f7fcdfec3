#pragma once
// A notice of progress toward the expeditions (the EXPEDITION_TASK_EVENT
// payload): its kind and what was reached or scanned (a nebula's or a star
// system's name, or a body type's type name).
#include <cstdint>
#include <string>

class ExpeditionType;

class ExpeditionEvent {
public:
    ExpeditionEvent(const ExpeditionType* type, uint32_t count, std::string info)
        : type(type), count(count), info(std::move(info)) {}
    const ExpeditionType* type = nullptr;
    uint32_t count = 0;
    std::string info;
};
