#pragma once
// A named point of the galaxy map (light-years from Sol, y toward the top).
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

class MapMarkerItem {
public:
    MapMarkerItem() = default;
    // From one database row; a null row sets nothing.
    explicit MapMarkerItem(const nlohmann::json* row);

    std::string Name;
    int32_t x = 0;
    int32_t y = 0;
    std::string Description;
};
