#pragma once
// The anomaly table, loaded once per run from the asset "AnomaliesDB".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class AnomalyDBItem;

class AnomaliesDB {
public:
    AnomaliesDB();
    // Loads from a parsed object; rows naming no known star are skipped with a
    // warning once the star table exists.
    static void LoadFrom(const nlohmann::json* root, const std::string& source = "AnomaliesDB");
    static void reset();

    static uint32_t anomalies_count;
    static bool inited;
    static std::vector<std::shared_ptr<AnomalyDBItem>> ANOMALIES;
};
