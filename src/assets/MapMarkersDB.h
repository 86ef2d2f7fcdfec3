#pragma once
// The named map points, loaded once per run from the asset "MapPointsDB".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class MapMarkerItem;

class MapMarkersDB {
public:
    MapMarkersDB();
    static void LoadFrom(const nlohmann::json* root, const std::string& source = "MapPointsDB");
    static void reset();

    static uint32_t markersCount;
    static bool inited;
    static std::vector<std::shared_ptr<MapMarkerItem>> markers;
};
