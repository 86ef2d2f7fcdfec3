#pragma once
// The payload of the row events that carry an object with the row's index
// (quest, mercenary, fitted-module, garage and arena rows).
#include <cstdint>

struct RowIndexData {
    int32_t index = 0;
};
