#pragma once
// An anomaly of a real system (a storm and the like) with its parameter and position.
#include <cstdint>
#include <limits>
#include <string>

#include <nlohmann/json_fwd.hpp>

class AnomalyDBItem {
public:
    AnomalyDBItem() = default;
    // From one database row; a null row sets nothing.
    explicit AnomalyDBItem(const nlohmann::json* row);

    std::string system;
    std::string name;
    std::string type;
    double param = std::numeric_limits<double>::quiet_NaN();
    int32_t x = 0;
    int32_t y = 0;
};
